/*
 * Watches the caption of the word button and, when its text changes, scans the dictionary for
 * words that begin with it and can be spelled from the letters at hand. Those letters come from
 * outside through the two Copy methods, and a scan uses whatever was copied last. The result goes
 * to the label on this object, in easy mode only.
 */
#include "stage/can_word_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "stage/board_model.h"
#include "stage/ignore_words.h"
#include "stage/stage_view.h"
#include "state/data_base.h"
#include "state/texts.h"

namespace {

std::string upperCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

int upperLetters(std::string_view s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// Characters, not bytes: a lead byte of UTF-8 starts one.
size_t characters(std::string_view s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

CanWordController::CanWordController() = default;
CanWordController::~CanWordController() = default;

void CanWordController::awake() {
    stage_view::setLabel(gameObject(), texts::get(TextId::AssistOn));
    if (!nowEigoTextObj)
        if (auto* button = engine().find("EigoButton", true)) nowEigoTextObj = button;
    // Taking the present caption as already seen keeps update from recounting until the caption
    // differs from it.
    beforeEigoText = selectionText();
    ignore_word = IgnoreWords::load();
    sqlDB = std::make_unique<StageDictionary>();
}

std::string CanWordController::selectionText() const {
    auto* label = nowEigoTextObj.get();
    return label ? stage_view::captionText(*label) : std::string();
}

void CanWordController::update() {
    std::string now = selectionText();
    if (now == beforeEigoText) return;
    beforeEigoText = now;
    CheckPotentialWords(now);
}

// Storing new letters recounts nothing; the label stays as it was until CheckPotentialWords runs
// again.
void CanWordController::CopyCanAlphabet(const std::array<int32_t, 26>& str) { can_alphabet = str; }
void CanWordController::CopyCanPieces(const std::vector<std::pair<std::string, int>>& pieces) { can_pieces = pieces; }

int CanWordController::CountWords(StageDictionary& dictionary, std::string_view eigostr,
                                  const std::array<int32_t, 26>& counts, const IgnoreWords::Set& ignore,
                                  const std::vector<std::pair<std::string, int>>& pieces) {
    BlockLetters budget;
    std::copy(counts.begin(), counts.end(), budget.letters.begin());
    budget.pieces = pieces;
    int count = 0;
    std::string last;
    bool haveLast = false;
    dictionary.eachPrefixWord(eigostr, [&](std::string_view w) {
        if (count >= kCountLimit) return false;
        if (upperLetters(w) >= 2) return true;  // an acronym; one capital (a name) is fine
        if (characters(w) < 2) return true;
        std::string upper = upperCase(w);
        // Only the last counted word is remembered, so a repeat is caught when no other counted
        // word lies between: "Rose" right after "rose" is skipped.
        if (haveLast && upper == last) return true;  // the same word again in another case
        // The refused words are matched in the dictionary's own spelling, not in upper case.
        if (ignore.count(std::string(w))) return true;
        if (!BoardModel::fitsLetterBudget(upper, budget)) return true;
        count += 1;
        last = std::move(upper);
        haveLast = true;
        engine::Log::info("英単語:" + std::string(w));
        return count < kCountLimit;
    });
    return count;
}

std::string CanWordController::CountText(int count, bool japanese) {
    if (count <= 0) return texts::get(TextId::NoWordPossible, japanese);
    // The scan stops at 11, so 11 means "more than ten", while exactly 10 is still shown as a
    // number.
    if (count > 10) return texts::get(TextId::TenWordsPossible, japanese);
    if (count == 1) return texts::get(TextId::OneWordPossible, japanese);
    return texts::format(TextId::WordsPossible, japanese, {std::to_string(count)});
}

void CanWordController::CheckPotentialWords(const std::string& eigostr) {
    // The label is cleared before the mode is tested, so this happens in hard mode too.
    if (eigostr.empty()) {
        stage_view::setLabel(gameObject(), "");
        return;
    }
    const int count = sqlDB ? CountWords(*sqlDB, eigostr, can_alphabet, ignore_word, can_pieces) : 0;
    engine::Log::info("マッチ数:" + std::to_string(count));
    if (!DataBase::GameMode_Easy) return;
    stage_view::setLabel(gameObject(), CountText(count, DataBase::LangJapanese));
}
