/*
 * Serves the player's texts from one constant table whose rows each hold an id, a Japanese string
 * and an English string. Compile-time checks tie the rows to the enum, so an id's numeric value is
 * its index and no search is needed. The first lookup copies both language columns into vectors of
 * std::string, and lookups return references into those. The format functions fetch a pattern by
 * the same route and build a new string from it. Overloads without a language flag read
 * DataBase::LangJapanese at each call, so a language change affects the next fetch, not a text
 * already handed out.
 */
#include "state/texts.h"

#include <array>
#include <cstddef>
#include <vector>

#include "state/data_base.h"

namespace texts {
namespace {

using enum TextId;

// Japanese for a child or a grown-up learner alike: short, plain, kana where
// a kanji would be hard; the English as an English speaker would say it.
constexpr Entry kEntries[] = {
    {Start, "スタート", "START"},
    {WordBook, "単語帳", "Word Book"},
    {Settings, "せってい", "Settings"},
    {HowToPlay, "あそびかた", "How to Play"},
    {Share, "シェア", "Share"},
    {Privacy, "プライバシー", "Privacy"},

    {GameMode, "ゲームモード", "Game mode"},
    {ModeEasy, "イージー", "Easy"},
    {ModeHard, "ハード", "Hard"},
    {HardModeHelp, "※ハードでは英単語アシストがオフになります", "※Hard mode turns the word assist off."},
    {Music, "おんがく", "Music"},
    {Sound, "こうかおん", "Sound"},
    {Language, "ことば", "Language"},
    {LanguageJapanese, "日本語", "日本語"},
    {LanguageEnglish, "English", "English"},
    {LanguageSystem, "端末に合わせる", "System"},
    {Credits, "クレジットとライセンス ›", "Credits and licences ›"},
    {CreditsTitle, "クレジット", "Credits"},
    {ReadAloud, "作った単語を読み上げる", "Read words aloud when made"},

    {LevelCaption, "レベル", "Level"},
    {StarsCaption, "星", "Stars"},
    {WordsCaption, "単語", "Words"},
    {MissionsCaption, "ミッション", "Missions"},
    {Play, "プレイ", "PLAY"},
    {PlayLevel, "レベル{0}", "Level {0}"},
    {BestScoreLine, "ベストスコア {0}点", "Best score: {0}"},
    {MissionClear, "クリア", "Level Clear"},
    {MissionLetter, "{0}文字以上の単語", "Letter {0}"},
    {MissionScore, "{0}点", "Score {0}"},

    {StageTitle, "ステージ", "Stage"},
    {StageLevel, "レベル{0}", "Level {0}"},
    {RescueOne, "どうぶつを1匹助けよう", "Let's rescue 1 animal."},
    {RescueMany, "どうぶつを{0}匹助けよう", "Let's rescue {0} animals."},
    {TimeLimit, "制限時間 {0}秒", "Time limit: {0} seconds"},
    {TapToStart, "画面をタップしてスタート！", "Tap the screen to start!"},
    {MovesCaption, "手数", "MOVES"},
    {LetterCaption, "文字", "Letter"},
    {AnimalsLeft, "あと{0}匹", "{0} left"},
    {LetterPoints, "{0}文字 +{1}", "Letter {0} +{1}"},
    {RescuePoints, "救出 {0} +{1}", "Rescue {0} +{1}"},
    {MovesPoints, "のこり手数 {0} +{1}", "Moves {0} +{1}"},
    {Clear, "クリア！", "CLEAR!"},
    {AssistOn, "英単語アシスト オン", "English word assist ON"},
    {NoWordPossible, "作れる単語なし", "No words possible"},
    {OneWordPossible, "1単語作れます", "1 word possible"},
    {WordsPossible, "{0}単語作れます", "{0} words possible"},
    {TenWordsPossible, "10単語以上作れます", "10+ words possible"},
    {StageUnreadable, "このステージを読みこめませんでした。\r\nマップにもどって、ほかのステージで遊んでね。",
     "This stage could not be read.\r\nGo back to the map and play another one."},
    {BackToMap, "マップへもどる", "Back to the map"},

    {Score, "スコア", "Score"},
    {BestScore, "ベストスコア", "Best score"},
    {WordsMade, "作った単語", "Words made"},
    {NewWords, "新しく覚えた単語", "New words"},
    {WordsInBook, "単語帳の単語", "Words in your book"},
    {Retry, "もう一度", "Retry"},
    {Next, "次へ", "Next"},
    {SoClose, "ざんねん…", "So close!"},
    {TryAgain, "もう一度チャレンジしよう！", "Give it another try!"},
    {AlmostThere, "あと少し！", "Almost there!"},
    {OfferQuestion, "動画を見て、続きから\r\n遊びますか？", "Watch a video\r\nand keep playing?"},
    {OfferMoves, "手数が10にもどります\r\n（スコアは救出の{0}点から）",
     "Moves back to 10\r\n(score starts again from your {0} rescue points)"},
    {OfferMovesAndTime, "手数が10に、時間が{1}秒にもどります\r\n（スコアは救出の{0}点から）",
     "Moves back to 10, time back to {1} s\r\n(score starts again from your {0} rescue points)"},
    {Yes, "はい", "Yes"},
    {No, "いいえ", "No"},
    {Pause, "ポーズ", "Pause"},
    {Resume, "つづける", "Resume"},
    {RetryStage, "やり直す", "Retry"},
    {Map, "マップ", "Map"},
    {ToMap, "マップへ", "Map"},
    {Close, "とじる", "Close"},
    {Meaning, "単語の意味", "Meaning"},
    {HowToPlayRule,
     "文字をタップして英単語を作ろう。\r\nボタンを押すと単語が消えて、\r\nどうぶつが下まで落ちたら救出！",
     "Tap letters to spell an English word.\r\nPress the word button to break it.\r\nBring every animal down to rescue "
     "it!"},
    {NextPage, "つぎへ", "Next"},

    {Back, "もどる", "Back"},
    {WordCount, "単語数", "Words"},
    {UnreadOnly, "未読のみ", "Unread only"},
    {WordDate, "{0}回・{1}", "{0} times · {1}"},
    {WordDateOnce, "{0}回・{1}", "{0} time · {1}"},
    {SearchHint, "頭文字でさがす", "Type letters to search"},
    {SortNewest, "新しい順", "Newest"},
    {SortMostMade, "よく作った順", "Most made"},
    {SortAToZ, "A→Z", "A–Z"},
    {Export, "書き出す", "Export"},
    {Exported, "書き出しました: {0}", "Saved to {0}"},
    {ExportFailed, "書き出せませんでした: {0}", "Could not export: {0}"},
    {EmptyBook, "ステージをクリアすると、作った単語がここにたまります", "Clear a stage and the words you made gather here"},

    {ReviewTitle, "ふくしゅう", "Review"},
    {ReviewPrompt, "{0} を英語で", "Find the English for {0}"},
    {ReviewButton, "ふくしゅう {0}", "Review {0}"},
    {ReviewResultTitle, "ふくしゅうの結果", "Review result"},
    {ReviewFound, "{0} / {1} 語 思い出せた", "{0} of {1} words found"},
    {ReviewNext, "次は {0}", "next {0}"},
    {ReviewWordsCaption, "単語", "Found"},

    {AdMark, "広告", "Ad"},
    {AdBanner, "Pellume ― 毎日ひとつ、英単語", "Pellume - a new word every day"},
    {AdMessage, "毎日ひとつ、\n新しい英単語を覚えよう！", "Learn a new word every day!"},
    {AdRewardIn, "ごほうびまで あと {0} 秒", "Reward in {0} s"},
    {AdCloseIn, "{0} 秒後に閉じられます", "Close in {0} s"},

    {ProgressNotSaved, "進行状況を保存できませんでした", "Your progress could not be saved."},

    {LockedHint, "レベル{0}をクリアで開きます", "Clear level {0} to open"},
    {TapToSkip, "タップで次へ", "Tap to go on"},
    {LostNoMoves, "手数がなくなりました", "Out of moves"},
    {LostTimeUp, "時間切れ", "Time is up"},
    {RescuedCount, "助けた動物 {0}/{1}", "Animals rescued {0}/{1}"},
    {WordsOfStage, "作った単語", "Words made"},
    {NoWordsMade, "単語はまだありません", "No words this time"},
};

// The enumerators count up from 0 without gaps, so the last one plus 1 is their number. This holds
// only while NoWordsMade stays last: an id appended after it must take its place here.
constexpr std::size_t kCount = static_cast<std::size_t>(NoWordsMade) + 1;
// The array takes its size from its rows, so a forgotten or surplus row changes std::size and
// stops the build.
static_assert(std::size(kEntries) == kCount, "one entry for every text");

// The count alone would miss two swapped rows: with Yes and No exchanged the size still fits, but
// get(Yes) would return the text of No. Comparing each row's id with its index catches that, and
// duplicates as well.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < std::size(kEntries); ++i)
        if (static_cast<std::size_t>(kEntries[i].id) != i) return false;
    return true;
}
static_assert(inOrder(), "entries in TextId order");

// The table holds plain character pointers, while get() hands out std::string references, so the
// strings need a lasting home. Both vectors are filled in the same pass over the table, which
// makes one index valid for either language.
struct Strings {
    std::vector<std::string> japanese, english;
    Strings() {
        for (const Entry& e : kEntries) {
            japanese.emplace_back(e.japanese);
            english.emplace_back(e.english);
        }
    }
};

// A function-local static is built on the first call, so a lookup made while other globals are
// still being initialised also finds the strings ready. The object is const from then on, which
// keeps references into it valid until the statics are destroyed at exit.
const Strings& strings() {
    static const Strings s;
    return s;
}

}  // namespace

// The index is not range-checked, so id must be a declared enumerator. For example, WordBook has
// the value 1, so get(WordBook, false) returns english[1], "Word Book".
const std::string& get(TextId id, bool japanese) {
    const Strings& s = strings();
    return (japanese ? s.japanese : s.english)[static_cast<std::size_t>(id)];
}

const std::string& get(TextId id) { return get(id, DataBase::LangJapanese); }

// Works in a single pass from left to right and never rescans an inserted value, so a value that
// itself contains "{0}" appears literally. Placeholders go by number, not position: the Japanese
// OfferMovesAndTime has {1} before {0}, yet takes the same value list as the English. ReviewFound
// in English with "3" and "5" gives "3 of 5 words found".
std::string format(TextId id, bool japanese, std::initializer_list<std::string> values) {
    const std::string& pattern = get(id, japanese);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length test must come before the read at i + 2. Only a single digit between braces
        // counts, so "{10}" or a lone brace is copied as it stands. Going byte by byte suits
        // UTF-8, where the bytes of a multibyte character are all above the ASCII range and cannot
        // look like a brace.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            // A placeholder without a matching value is dropped: with one value given, "{1}" adds
            // nothing to the result.
            if (n < values.size()) out += *(values.begin() + n);
            // Moves to the closing brace, and the loop's own increment then steps past it: from 0
            // to 2, then on to 3.
            i += 2;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

std::string format(TextId id, std::initializer_list<std::string> values) {
    return format(id, DataBase::LangJapanese, values);
}

// The span views the static table itself, so it stays valid for the whole run.
std::span<const Entry> all() { return kEntries; }

}  // namespace texts
