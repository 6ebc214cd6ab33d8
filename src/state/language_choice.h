#pragma once
// The player's language: 日本語, English, or the system's, stored with the
// settings under "SAVE_LANGUAGE" (0 the system's, 1 Japanese, 2 English).
// A run started with --lang speaks that language whatever is stored.
namespace LanguageChoice {

enum class Choice { System = 0, Japanese = 1, English = 2 };
inline constexpr const char* kKey = "SAVE_LANGUAGE";

Choice stored();
// Stores the choice and sets DataBase::LangJapanese to the language it gives.
void store(Choice choice);
// The language the screens speak now.
bool japanese();

}  // namespace LanguageChoice
