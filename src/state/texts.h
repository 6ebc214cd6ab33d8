#pragma once
// Every text a player can see, in Japanese and English, chosen by the
// language of the run (DataBase::LangJapanese, set from the player's choice
// or the system). "{0}", "{1}" stand for the values given to format().
#include <initializer_list>
#include <span>
#include <string>

enum class TextId {
    // home
    Start, WordBook, Settings, HowToPlay, Share, Privacy,
    // settings
    GameMode, ModeEasy, ModeHard, HardModeHelp, Music, Sound, Language, LanguageJapanese, LanguageEnglish, LanguageSystem, Credits, CreditsTitle, ReadAloud,
    // level select and its play popup
    LevelCaption, StarsCaption, WordsCaption, MissionsCaption, Play, PlayLevel, BestScoreLine,
    MissionClear, MissionLetter, MissionScore,
    // the stage
    StageTitle, StageLevel, RescueOne, RescueMany, TimeLimit, TapToStart, MovesCaption, LetterCaption,
    AnimalsLeft, LetterPoints, RescuePoints, MovesPoints, Clear, AssistOn, NoWordPossible, OneWordPossible,
    WordsPossible, TenWordsPossible, StageUnreadable, BackToMap,
    // the stage's popups
    Score, BestScore, WordsMade, NewWords, WordsInBook, Retry, Next, SoClose, TryAgain, AlmostThere,
    OfferQuestion, OfferMoves, OfferMovesAndTime, Yes, No, Pause, Resume, RetryStage, Map, ToMap, Close,
    Meaning, HowToPlayRule, NextPage,
    // the word book
    Back, WordCount, UnreadOnly, WordDate, WordDateOnce, SearchHint, SortNewest, SortMostMade, SortAToZ, Export,
    Exported, ExportFailed, EmptyBook,
    // reviews of the word book
    ReviewTitle, ReviewPrompt, ReviewButton, ReviewResultTitle, ReviewFound, ReviewNext, ReviewWordsCaption,
    // ads
    AdMark, AdBanner, AdMessage, AdRewardIn, AdCloseIn,
    // saving
    ProgressNotSaved,
    // answers to play: a locked level, a cleared or lost stage
    LockedHint, TapToSkip, LostNoMoves, LostTimeUp, RescuedCount, WordsOfStage, NoWordsMade,
};

namespace texts {

struct Entry {
    TextId id;
    const char* japanese;
    const char* english;
};

// The text in the run's language.
const std::string& get(TextId id);
const std::string& get(TextId id, bool japanese);
// The text with each "{n}" replaced by the n-th value.
std::string format(TextId id, std::initializer_list<std::string> values);
std::string format(TextId id, bool japanese, std::initializer_list<std::string> values);
// Every entry, in TextId order.
std::span<const Entry> all();

}  // namespace texts
