// The whole build on a handful of hand-made source entries.
#include "ejdict/dictionary_builder.h"
#include "ejdict/dictionary_writer.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include <set>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <unistd.h>

#include "support/test_folder.h"

using namespace ejdict;

namespace {

FreeDictEntry entry(std::string word, std::string tag, std::vector<std::vector<std::string>> senses,
                    std::vector<SenseRegister> usages = {}) {
    FreeDictEntry e{std::move(word), std::move(tag), {}};
    for (size_t i = 0; i < senses.size(); ++i)
        e.senses.push_back({std::move(senses[i]), i < usages.size() ? usages[i] : SenseRegister::Plain});
    return e;
}

DictionarySources fixture() {
    DictionarySources s;
    s.freeDict = {
        entry("cat", "n", {{"猫"}}),
        entry("go", "v", {{"行く", "動く"}}),
        entry("run", "v", {{"走る"}}),
        entry("see", "v", {{"見る"}}),
        entry("seed", "n", {{"種"}}),
        entry("big", "adj", {{"大きい"}}),
        entry("quick", "adj", {{"速い", "迅速な"}}),
        entry("London", "pn", {{"ロンドン"}}),
        entry("NASA", "pn", {{"米航空宇宙局"}}),
        entry("ing", "suffix", {{"中"}}),
        entry("1992", "n", {{"千九百九十二年"}}),
    };
    for (const char* line : {"勉強 [べんきょう] /(n,vs) study/to study/(P)/", "猫 [ねこ] /(n) cat/(P)/",
                             "犬 [いぬ] /(n) (arch) dog/"})
        s.edict.push_back(*EdictReader::parseLine(line));
    s.wordNet.addIndex(PartOfSpeech::Noun, "cat n 8 1 @ 8 1 0\nstudy n 10 1 @ 10 5 0\nseed n 1 1 @ 1 1 0\n");
    s.wordNet.addIndex(PartOfSpeech::Verb,
                       "cat v 2 1 @ 2 0 0\ngo v 30 1 @ 30 21 0\nrun v 41 1 @ 41 29 0\nsee v 24 1 @ 24 20 0\n"
                       "study v 6 1 @ 6 4 0\n");
    s.wordNet.addIndex(PartOfSpeech::Adjective, "big a 13 1 ! 13 5 0\nquick a 5 1 ! 5 3 0\n");
    s.wordNet.addIndex(PartOfSpeech::Adverb, "quickly r 3 1 ! 3 2 0\n");
    s.wordNet.addExceptions(PartOfSpeech::Verb, "went go\ngone go\nran run\nrunning run\nsaw see\nseen see\n");
    s.wordNet.addExceptions(PartOfSpeech::Adjective, "bigger big\nbiggest big\n");
    // "catted", "runned", "goed" are no real words: not listed
    s.realWords.add("cats\ngoes\ngoing\nwent\ngone\nruns\nran\nrunning\nsees\nseeing\nsaw\nseen\nseed\n"
                    "bigger\nbiggest\nstudies\nstudied\nstudying\nquickly\nquicker\n",
                    10);
    return s;
}

std::map<std::string, std::string> meanings(const std::vector<DictionaryRow>& rows) {
    std::map<std::string, std::string> byWord;
    for (const auto& r : rows) byWord[r.word] = r.mean;
    return byWord;
}

}  // namespace

TEST(DictionaryBuilder, GlossesInflectionsAndExclusions) {
    auto sources = fixture();
    DictionaryBuilder builder(sources);
    auto byWord = meanings(builder.build());

    const std::map<std::string, std::string> expected{
        {"cat", "〈名〉猫"},
        {"cats", "catの複数形/〈名〉猫"},  // not a third person: "cat" is no verb in use
        {"went", "goの過去形/〈動〉行く、動く"},
        {"gone", "goの過去分詞/〈動〉行く、動く"},
        {"goes", "goの3人称単数現在/〈動〉行く、動く"},
        {"going", "goの現在分詞/〈動〉行く、動く"},
        {"ran", "runの過去形/〈動〉走る"},
        {"running", "runの現在分詞/〈動〉走る"},
        {"bigger", "bigの比較級/〈形〉大きい"},
        {"biggest", "bigの最上級/〈形〉大きい"},
        {"seed", "〈名〉種"},  // no past of "see" beside "saw"
        {"saw", "seeの過去形/〈動〉見る"},
        {"studied", "studyの過去形・過去分詞/〈動〉勉強する"},
        {"quickly", "〈副〉速く、迅速に"},
        {"quicker", "quickの比較級/〈形〉速い、迅速な"},
        {"London", "〈名〉ロンドン"},
        {"NASA", "〈名〉米航空宇宙局"},
    };
    for (const auto& [word, mean] : expected) {
        ASSERT_TRUE(byWord.count(word)) << word << " has no row";
        EXPECT_EQ(byWord[word], mean) << word;
    }
    EXPECT_NE(byWord["study"].find("〈動〉勉強する"), std::string::npos) << byWord["study"];
    EXPECT_NE(byWord["study"].find("〈名〉勉強"), std::string::npos) << byWord["study"];
    for (const char* absent : {"runned", "catted", "dog", "ing", "1992", "seeed"})
        EXPECT_FALSE(byWord.count(absent)) << absent;
    for (const auto& [word, mean] : byWord) EXPECT_FALSE(mean.empty()) << word;
}

// Everyday words as the raw sources give them: FreeDict's senses in
// alphabetical order of their explanations, EDICT senses beyond the first.
TEST(DictionaryBuilder, MeaningsLeadWithTheMainSenseAndShowNoSlurs) {
    using R = SenseRegister;
    DictionarySources s;
    s.freeDict = {
        entry("dog", "n", {{"犬", "狗"}, {"ぶす"}, {"牡犬", "雄犬", "犬"}}),
        entry("of", "preposition", {{"の前"}, {"の"}, {"の", "の中の"}}),
        entry("water", "n", {{"水"}}),
        entry("water", "v", {{"おしっこ", "小便"}, {"水をやる"}}, {R::Marked, R::Plain}),
        entry("book", "n", {{"本", "ブック"}}),
        entry("book", "v", {{"スピードを出す"}, {"予約する"}}, {R::Offensive, R::Plain}),
        entry("house", "n", {{"議院", "家"}, {"家", "家屋", "ハウス"}}),
        entry("spy", "n", {{"スパイ"}}),
        entry("pee", "n", {{"おしっこ"}}, {R::Marked}),
    };
    for (const char* line : {"犬 [いぬ] /(n) (1) dog/(n) (2) (uk) spy/informer/(P)/",
                             "醜女 [ぶす] /(n) (derog) (uk) extremely ugly woman/", "家 [いえ] /(n) (1) house/(P)/",
                             "ハウス /(n) (1) house/(2) (abbr) hothouse/(P)/"})
        s.edict.push_back(*EdictReader::parseLine(line));
    s.realWords.add("informer\nhothouse\n", 10);
    s.refused = RefusedGlosses::parse("ぶす\n");
    auto byWord = meanings(DictionaryBuilder(s).build());

    const std::map<std::string, std::string> expected{
        {"dog", "〈名〉犬、牡犬、狗、雄犬"},              // no slur, though FreeDict lists it
        {"of", "〈前〉の、の前、の中の"},                 // の serves two senses
        {"water", "〈名〉水/〈動〉水をやる"},             // the colloquial sense yields to a plain one
        {"book", "〈名〉本、ブック/〈動〉予約する"},      // the slang sense is gone
        {"house", "〈名〉家、ハウス、議院、家屋"},        // the loan follows the common Japanese word
        {"spy", "〈名〉スパイ"},                         // 犬 means "spy" only in its second sense
        {"informer", "〈名〉いぬ"},                      // ... which serves a word nothing else glosses
        {"pee", "〈名〉おしっこ"},                        // so does a colloquial sense
        {"hothouse", "〈名〉ハウス"},
    };
    for (const auto& [word, mean] : expected) EXPECT_EQ(byWord[word], mean) << word;
    EXPECT_FALSE(byWord.count("extremely ugly woman"));
}

TEST(DictionaryBuilder, RowsComeInWordOrderWithIdsThatFollowTheSpelling) {
    auto sources = fixture();
    auto first = DictionaryBuilder(sources).build();
    auto second = DictionaryBuilder(sources).build();
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    std::set<int> ids;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].itemId, second[i].itemId);
        EXPECT_GT(first[i].itemId, 0);
        EXPECT_TRUE(ids.insert(first[i].itemId).second) << "ids are unique";
        EXPECT_EQ(first[i].word, second[i].word);
        EXPECT_EQ(first[i].mean, second[i].mean);
        if (i > 0) {
            EXPECT_LT(first[i - 1].word, first[i].word);  // byte order: "London" before "cat"
        }
    }

    // A word keeps its id when the dictionary gains or loses other words, so
    // the ids stored in a player's word book still name the same words.
    sources.glossary = {{"aardvark", "〈名〉ツチブタ"}};
    std::map<std::string, int> later;
    for (const auto& row : DictionaryBuilder(sources).build()) later[row.word] = row.itemId;
    ASSERT_TRUE(later.count("aardvark"));
    for (const auto& row : first) EXPECT_EQ(later[row.word], row.itemId) << row.word;
}

TEST(DictionaryBuilder, AnIdClashMovesTheLaterWordToTheNextFreeId) {
    std::unordered_set<int> taken;
    const int cat = DictionaryBuilder::stableItemId("cat", taken);
    std::unordered_set<int> clash{cat};
    EXPECT_EQ(DictionaryBuilder::stableItemId("cat", clash), cat + 1);
}

TEST(DictionaryBuilder, GlossaryReplacesMeaningsAndItsWordsInflect) {
    auto sources = fixture();
    sources.freeDict.push_back(entry("saw", "n", {{"鋸"}}));
    sources.freeDict.push_back(entry("build", "v", {{"建てる"}}));
    sources.freeDict.push_back(entry("building", "n", {{"建築"}}));
    sources.wordNet.addIndex(PartOfSpeech::Verb, "build v 10 1 @ 10 6 0\n");
    sources.realWords.add("rids\nridding\nbuilding\n", 10);
    sources.glossary = {{"cat", "〈名〉ねこ(自作)"},
                        {"rid", "〈動〉取り除く"},
                        {"am", "beの1人称単数現在"},
                        {"saw", "〈名〉のこぎり"},
                        {"building", "〈名〉建物、ビル"}};
    DictionaryBuilder builder(sources);
    auto byWord = meanings(builder.build());
    const std::map<std::string, std::string> expected{
        {"cat", "〈名〉ねこ(自作)"},
        {"cats", "catの複数形/〈名〉ねこ(自作)"},
        {"am", "beの1人称単数現在"},  // a meaning with its own note is shown as written
        {"ridding", "ridの現在分詞/〈動〉取り除く"},
        {"saw", "seeの過去形/〈動〉見る/〈名〉のこぎり"},               // an irregular form is its base's first
        {"building", "〈名〉建物、ビル/buildの現在分詞/〈動〉建てる"},  // a word of its own is itself first
    };
    for (const auto& [word, mean] : expected) EXPECT_EQ(byWord[word], mean) << word;
    EXPECT_TRUE(builder.curated("cat"));
    EXPECT_FALSE(builder.curated("cats"));
    EXPECT_FALSE(builder.curated("go"));
    EXPECT_EQ(builder.counts().curated, 5u);
}

// FreeDict lists "options" and "canceling" as words of their own (選択肢;
// お倉, from one EDICT entry); the glossary, which gives option and cancel
// but leaves these out, takes them for forms.
TEST(DictionaryBuilder, AFormTheGlossaryLeavesToItsBaseShowsThatBase) {
    DictionarySources s;
    s.freeDict = {entry("option", "n", {{"選択"}}), entry("options", "n", {{"選択肢"}}),
                  entry("cancel", "v", {{"取り消す"}}), entry("canceling", "n", {{"お倉"}}),
                  entry("rebind", "v", {{"縛り直す"}}), entry("rebinds", "n", {{"リバインズ"}})};
    s.glossary = {{"option", "〈名〉選択肢、オプション"}, {"cancel", "〈動〉取り消す、キャンセルする"}};
    s.wordNet.addIndex(PartOfSpeech::Noun, "option n 3 1 @ 3 0 0\n");
    s.wordNet.addIndex(PartOfSpeech::Verb, "cancel v 5 1 @ 5 3 0\nrebind v 1 1 @ 1 0 0\n");
    // WordNet lists the British doubling as irregular
    s.wordNet.addExceptions(PartOfSpeech::Verb, "cancelled cancel\ncancelling cancel\ndialling dial\n");
    s.freeDict.push_back(entry("dial", "v", {{"電話をかける"}}));
    s.wordNet.addIndex(PartOfSpeech::Verb, "dial v 2 1 @ 2 1 0\n");
    s.realWords.add("dialing\ndialling\n", 20);
    s.realWords.add("options\ncanceling\ncancelling\ncanceled\ncancelled\nrebinds\n", 20);
    s.freeDict.push_back(entry("innocent", "adj", {{"無罪の"}}));
    s.wordNet.addIndex(PartOfSpeech::Noun, "innocent n 2 1 @ 2 0 0\n");
    s.realWords.add("innocents\n", 35);
    auto byWord = meanings(DictionaryBuilder(s).build());
    const std::map<std::string, std::string> expected{
        {"innocents", "innocentの複数形/〈形〉無罪の"},  // an adjective WordNet also knows as a noun
        {"options", "optionの複数形/〈名〉選択肢、オプション"},
        {"canceling", "cancelの現在分詞/〈動〉取り消す、キャンセルする"},  // the American spelling beside cancelling
        {"cancelling", "cancelの現在分詞/〈動〉取り消す、キャンセルする"},
        {"dialing", "dialの現在分詞/〈動〉電話をかける"},  // no doubling after two vowels, British "dialling" aside
        {"canceled", "cancelの過去形・過去分詞/〈動〉取り消す、キャンセルする"},
        {"rebinds", "rebindの3人称単数現在/〈動〉縛り直す/〈名〉リバインズ"},  // FreeDict's word follows its base
    };
    for (const auto& [word, mean] : expected) EXPECT_EQ(byWord[word], mean) << word;
}

TEST(DictionaryBuilder, AFormShowsTheMeaningOfEveryBaseItMayComeFrom) {
    DictionarySources s;
    s.freeDict = {entry("leaf", "n", {{"葉"}}), entry("leave", "v", {{"去る", "出発する"}}),
                  entry("leave", "n", {{"休暇"}}), entry("tooth", "n", {{"歯"}}), entry("teeth", "n", {{"鑢目"}})};
    s.wordNet.addIndex(PartOfSpeech::Noun, "leaf n 3 1 @ 3 2 0\nleave n 3 1 @ 3 1 0\ntooth n 5 1 @ 5 2 0\n");
    s.wordNet.addIndex(PartOfSpeech::Verb, "leave v 14 1 @ 14 12 0\n");
    s.wordNet.addExceptions(PartOfSpeech::Noun, "leaves leaf\nteeth tooth\n");
    s.realWords.add("leaves\nteeth\n", 10);
    auto byWord = meanings(DictionaryBuilder(s).build());
    // leave's commonest use speaks for it: not also "the plural of a leave of absence"
    EXPECT_EQ(byWord["leaves"], "leaveの3人称単数現在/〈動〉去る、出発する/leafの複数形/〈名〉葉");
    // after the note, a generated meaning of the same part of speech is left out
    EXPECT_EQ(byWord["teeth"], "toothの複数形/〈名〉歯");
}

TEST(DictionaryBuilder, AMeaningKeepsToTheLinesThePopupShows) {
    DictionarySources s;
    s.freeDict = {entry("good", "adj", {{"良い"}}), entry("well", "adv", {{"よく"}}),
                  entry("better", "adj", {{"より良い"}}), entry("better", "adv", {{"より良く"}}),
                  entry("leave", "v", {{"去る"}}), entry("left", "n", {{"左"}}), entry("left", "adj", {{"左の"}}),
                  entry("left", "adv", {{"左に"}})};
    s.wordNet.addIndex(PartOfSpeech::Adjective, "good a 21 1 ! 21 20 0\n");
    s.wordNet.addIndex(PartOfSpeech::Adverb, "well r 13 1 ! 13 10 0\n");
    s.wordNet.addIndex(PartOfSpeech::Verb, "leave v 14 1 @ 14 12 0\n");
    s.wordNet.addExceptions(PartOfSpeech::Adjective, "better good well\n");
    s.wordNet.addExceptions(PartOfSpeech::Adverb, "better well\n");
    s.wordNet.addExceptions(PartOfSpeech::Verb, "left leave\n");
    s.realWords.add("better\nleft\n", 10);
    auto byWord = meanings(DictionaryBuilder(s).build());
    // two notes with their bases fill the four lines; the word's own senses follow while they fit
    EXPECT_EQ(byWord["better"], "goodの比較級/〈形〉良い/wellの比較級/〈副〉よく");
    EXPECT_EQ(byWord["left"], "leaveの過去形・過去分詞/〈動〉去る/〈名〉左/〈形〉左の");
}

TEST(DictionaryBuilder, BritishAndAmericanSpellingsShowOneMeaning) {
    DictionarySources s;
    s.freeDict = {entry("color", "n", {{"色"}}), entry("organise", "v", {{"オーガナイズする"}}),
                  entry("analyse", "v", {{"分析する"}})};
    s.glossary = {{"organize", "〈動〉組織する、まとめる"}};
    s.wordNet.addIndex(PartOfSpeech::Noun, "colour n 4 1 @ 4 2 0\ncolor n 4 1 @ 4 2 0\n");
    s.wordNet.addIndex(PartOfSpeech::Verb, "organise v 4 1 @ 4 2 0\norganize v 4 1 @ 4 2 0\n");
    s.realWords.add("colours\norganised\n", 10);
    s.spellingPairs = {{"colour", "color"}, {"organise", "organize"}, {"analyse", "analyze"}};
    DictionaryBuilder builder(s);
    auto byWord = meanings(builder.build());
    const std::map<std::string, std::string> expected{
        {"colour", "〈名〉色"},                    // the spelling without a meaning takes its partner's
        {"organise", "〈動〉組織する、まとめる"},  // the glossary's meaning wins over a generated one
        {"analyze", "〈動〉分析する"},
        {"colours", "colourの複数形/〈名〉色"},
        {"organised", "organiseの過去形・過去分詞/〈動〉組織する、まとめる"},
    };
    for (const auto& [word, mean] : expected) EXPECT_EQ(byWord[word], mean) << word;
    EXPECT_TRUE(builder.curated("organise"));
    EXPECT_EQ(builder.counts().sharedSpellings, 3u);
}

TEST(DictionaryBuilder, CompoundsTakeTheIrregularFormsOfTheirLastWord) {
    DictionarySources s;
    s.freeDict = {entry("salesman", "n", {{"店員"}}), entry("outgrow", "v", {{"大きくなりすぎる"}}),
                  entry("rebind", "v", {{"縛り直す"}}), entry("rebound", "n", {{"リバウンド"}})};
    s.wordNet.addIndex(PartOfSpeech::Noun, "salesman n 1 1 @ 1 1 0\n");
    s.wordNet.addIndex(PartOfSpeech::Verb, "outgrow v 2 1 @ 2 1 0\nrebind v 1 1 @ 1 0 0\n");
    s.wordNet.addExceptions(PartOfSpeech::Noun, "men man\n");
    s.wordNet.addExceptions(PartOfSpeech::Verb, "grew grow\ngrown grow\nbound bind\n");
    s.realWords.add("salesmen\noutgrew\noutgrown\nrebound\nspecimen\n", 10);
    DictionaryBuilder builder(s);
    auto byWord = meanings(builder.build());
    EXPECT_EQ(byWord["salesmen"], "salesmanの複数形/〈名〉店員");
    EXPECT_EQ(byWord["outgrew"], "outgrowの過去形/〈動〉大きくなりすぎる");
    EXPECT_EQ(byWord["outgrown"], "outgrowの過去分詞/〈動〉大きくなりすぎる");
    EXPECT_EQ(byWord["rebound"], "〈名〉リバウンド");  // a word of its own, no past of rebind
    EXPECT_FALSE(byWord.count("specimen"));            // no "speciman" to come from
    EXPECT_EQ(builder.counts().compoundForms, 3u);
}

TEST(DictionaryBuilder, AWordNoSourceGlossesTakesARelatedWordsMeaning) {
    DictionarySources s;
    s.freeDict = {entry("adjournment", "n", {{"休会"}}), entry("postponed", "adj", {{"延期された"}})};
    s.edict.push_back(*EdictReader::parseLine("休会 [きゅうかい] /(n,vs) adjournment/"));
    s.wordNet.addIndex(PartOfSpeech::Verb, "adjourn v 1 1 + 1 1 00000100\n");
    s.wordNet.addIndex(PartOfSpeech::Noun, "adjournment n 1 1 + 1 1 00000500\n");
    s.wordNet.addIndex(PartOfSpeech::Adjective, "adjourned a 1 0 1 0 00000800\npostponed a 1 0 1 1 00000800\n");
    s.wordNet.addData(PartOfSpeech::Verb, "00000100 41 v 01 adjourn 0 001 + 00000500 n 0101 | close\n");
    s.wordNet.addData(PartOfSpeech::Noun, "00000500 04 n 01 adjournment 0 001 + 00000100 v 0101 | the act\n");
    s.wordNet.addData(PartOfSpeech::Adjective, "00000800 00 a 02 adjourned 0 postponed 0 000 | put off\n");
    s.realWords.add("adjourn\nadjourns\nadjourned\n", 35);
    DictionaryBuilder builder(s);
    auto byWord = meanings(builder.build());
    EXPECT_EQ(byWord["adjourn"], "〈動〉休会する");
    EXPECT_EQ(byWord["adjourns"], "adjournの3人称単数現在/〈動〉休会する");
    // a meaning made so does not hide that the word is a form of another
    EXPECT_EQ(byWord["adjourned"], "adjournの過去形・過去分詞/〈動〉休会する/〈形〉延期された");
    EXPECT_EQ(builder.counts().derivedWords, 2u);
}

// The dictionaries give bare nouns for verbs and adjectives, and sound words
// for some adverbs; EDICT's codes and our glossary's adjectives mend them.
TEST(DictionaryBuilder, GlossesTakeTheFormOfTheirPartOfSpeech) {
    DictionarySources s;
    s.freeDict = {entry("eavesdrop", "v", {{"立ち聞き"}}), entry("indiscreet", "adj", {{"軽率"}}),
                  entry("semantically", "adv", {{"意味的"}}), entry("sneeze", "v", {{"くしゃみ"}})};
    for (const char* line : {"立ち聞き [たちぎき] /(n,vs) eavesdropping/", "軽率 [けいそつ] /(adj-na,n) rashness/",
                             "ずばずば /(adv,on-mim) straightforwardly/bluntly/"})
        s.edict.push_back(*EdictReader::parseLine(line));
    s.freeDict.push_back(entry("fluently", "adv", {{"ぺらぺら"}}));
    s.glossary = {{"straightforward", "〈形〉率直な、簡単な"}, {"fluent", "〈形〉流ちょうな"}};
    s.wordNet.addIndex(PartOfSpeech::Adverb,
                       "straightforwardly r 1 1 \\ 1 0 0\nsemantically r 1 0 1 0 0\nfluently r 1 0 1 0 0\n");
    s.realWords.add("straightforwardly\nsemantically\nfluently\n", 35);
    auto byWord = meanings(DictionaryBuilder(s).build());
    const std::map<std::string, std::string> expected{
        {"eavesdrop", "〈動〉立ち聞きする"},      // EDICT: the noun takes suru
        {"indiscreet", "〈形〉軽率な"},          // EDICT: the noun takes na
        {"semantically", "〈副〉意味的に"},
        {"sneeze", "〈動〉くしゃみ"},            // nothing tells that it takes suru: left as it is
        {"straightforwardly", "〈副〉率直に、簡単に"},  // the glossary's adjective, not ずばずば
        {"fluently", "〈副〉流ちょうに"},  // ... and not FreeDict's ぺらぺら
    };
    for (const auto& [word, mean] : expected) EXPECT_EQ(byWord[word], mean) << word;
}

// Rare forms the word list has and the forward rules miss or reach only by
// chance, read back to their base: a row where the base has a sense in the
// form's part of speech, none where it has no such use or no meaning.
TEST(DictionaryBuilder, RareFormsAreReadBackToTheirBase) {
    DictionarySources s;
    s.freeDict = {entry("flat", "adj", {{"平らな"}}),      entry("flat", "v", {{"半音下げる"}}),
                  entry("trial", "v", {{"試験する"}}),     entry("hostel", "v", {{"ホステルに泊まる"}}),
                  entry("zinc", "v", {{"亜鉛めっきする"}}), entry("pretty", "adj", {{"かわいい"}}),
                  entry("pretty", "v", {{"飾る"}}),        entry("baby", "n", {{"赤ちゃん"}}),
                  entry("stomach", "n", {{"胃"}}),         entry("standby", "n", {{"予備"}}),
                  entry("cruel", "adj", {{"残酷な"}}),     entry("chicken", "n", {{"鶏"}}),
                  entry("wolf", "n", {{"オオカミ"}}),      entry("frump", "n", {{"ぶす"}}),
                  entry("sleek", "adj", {{"なめらかな"}}),  entry("sleek", "n", {{"スレーキ"}})};
    s.glossary = {{"sleek", "〈形〉なめらかな、つやのある"}};  // no noun: the glossary left FreeDict's out
    s.refused = RefusedGlosses::parse("ぶす\n");
    s.wordNet.addIndex(PartOfSpeech::Adjective, "chicken a 1 1 & 1 0 0\n");
    s.wordNet.addExceptions(PartOfSpeech::Noun, "wolves wolf\n");
    s.realWords.add("flatted\ntrialled\ntrialed\nhosteled\nhostelled\nzincked\nprettied\nprettier\nbabies\n"
                    "babier\nstomachs\nstandbys\ncruellest\nchickened\nwolfs\nfrumps\nsleeks\n",
                    35);
    auto byWord = meanings(DictionaryBuilder(s).build());
    const std::pair<const char*, const char*> cases[] = {
        {"flatted", "flatの過去形・過去分詞/〈動〉半音下げる"},  // doubled after one syllable
        {"trialled", "trialの過去形・過去分詞/〈動〉試験する"},  // the British doubled l
        {"trialed", "trialの過去形・過去分詞/〈動〉試験する"},
        {"hosteled", "hostelの過去形・過去分詞/〈動〉ホステルに泊まる"},  // undoubled ...
        {"hostelled", "hostelの過去形・過去分詞/〈動〉ホステルに泊まる"},  // ... and doubled
        {"zincked", "zincの過去形・過去分詞/〈動〉亜鉛めっきする"},
        {"prettied", "prettyの過去形・過去分詞/〈動〉飾る"},  // -ied
        {"prettier", "prettyの比較級/〈形〉かわいい"},
        {"babies", "babyの複数形/〈名〉赤ちゃん"},  // -ies
        {"stomachs", "stomachの複数形/〈名〉胃"},
        {"standbys", "standbyの複数形/〈名〉予備"},
        {"cruellest", "cruelの最上級/〈形〉残酷な"},
        {"babier", nullptr},     // baby is no adjective
        {"chickened", nullptr},  // chicken is no verb, in any source
        {"wolfs", nullptr},      // wolves is the plural, and wolf no verb here
        {"frumps", nullptr},     // the base's only gloss is refused: no base, no form
        {"sleeks", nullptr},     // a noun sense our glossary replaced is none to show
    };
    for (const auto& [word, mean] : cases) {
        if (mean) EXPECT_EQ(byWord[word], mean) << word;
        else EXPECT_FALSE(byWord.count(word)) << word << ": " << byWord[word];
    }
    EXPECT_FALSE(byWord.count("frump"));
}

// Expressions come without a part of speech; every sense the popup shows has one.
TEST(DictionaryBuilder, ExpressionsTakeThePartOfSpeechOfTheirWord) {
    DictionarySources s;
    for (const char* line : {"無用の長物 [むようのちょうぶつ] /(exp) useless object/boondoggle/",
                             "乗りが良い [のりがよい] /(exp,adj-i) (uk) uplifting/",
                             "間の抜けた [まのぬけた] /(exp) dolt/", "ほう /(exp) hoo/"})
        s.edict.push_back(*EdictReader::parseLine(line));
    s.freeDict = {entry("dolt", "n", {{"のろま"}}), entry("uplift", "v", {{"高める"}})};
    s.wordNet.addIndex(PartOfSpeech::Noun, "boondoggle n 1 1 @ 1 0 0\nuplifting n 1 1 @ 1 0 0\ndolt n 1 1 @ 1 0 0\n");
    s.wordNet.addIndex(PartOfSpeech::Verb, "boondoggle v 1 1 @ 1 0 0\n");
    s.realWords.add("boondoggle\nboondoggled\nuplifting\nupliftings\ndolt\nhoo\n", 35);
    auto byWord = meanings(DictionaryBuilder(s).build());
    const std::pair<const char*, const char*> cases[] = {
        {"boondoggle", "〈名〉無用の長物"},  // a noun phrase: the noun of a noun and a verb
        {"boondoggled", "boondoggleの過去形・過去分詞/〈名〉無用の長物"},
        {"upliftings", "upliftingの複数形/〈形〉のりがよい"},  // no part of the word fits: by its own ending
        {"dolt", "〈名〉のろま"},  // 間の抜けた is no noun, and dolt has a sense of its own
        {"hoo", "〈間〉ほう"},     // a word of no known part of speech: an exclamation
    };
    for (const auto& [word, mean] : cases) EXPECT_EQ(byWord[word], mean) << word;
}

TEST(DictionaryBuilder, EveryMeaningIsDrawableByTheFonts) {
    // fonts without 苹 and 髙 (but with 高), and without anything beyond the BMP
    auto drawable = [](char32_t c) { return c != U'苹' && c != U'髙' && c < 0x10000; };
    DictionarySources s;
    s.freeDict = {entry("apple", "n", {{"林檎", "苹果"}}), entry("tall", "adj", {{"髙い", "𠀋い"}})};
    DictionaryBuilder builder(s, drawable);
    auto byWord = meanings(builder.build());
    EXPECT_EQ(byWord["apple"], "〈名〉林檎");  // the gloss with an undrawable kanji is left out
    EXPECT_EQ(byWord["tall"], "〈形〉高い");   // a variant kanji is written in its common form
    EXPECT_EQ(builder.counts().mendedGlosses, 1u);
    EXPECT_EQ(builder.counts().undrawableGlosses, 2u);

    // our own glossary is mended by hand: the build stops and names the word
    s.glossary = {{"apple", "〈名〉りんご、苹果"}};
    try {
        DictionaryBuilder(s, drawable).build();
        FAIL() << "an undrawable glossary meaning was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("apple: 苹"), std::string::npos) << e.what();
    }
}

TEST(DictionaryWriter, AFailedWriteLeavesTheOldFileUntouched) {
    auto dir = test_support::ownFolder("ejdict_writer");
    auto path = dir / "ejdict.sqlite3";
    DictionaryWriter::write(path, {{1, "cat", "〈名〉猫"}, {2, "dog", "〈名〉犬"}});

    EXPECT_THROW(DictionaryWriter::write(path, {{1, "ant", "〈名〉蟻"}, {1, "bee", "〈名〉蜂"}}), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "ejdict.sqlite3.part"));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT group_concat(word) FROM items", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "cat,dog");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}

// A regular form the dictionaries also gloss on their own is still first of
// all its base's form: the learner reads which common word it comes from,
// then what the form itself adds. A reading the base has no sense for, or
// one that a surer reading beats, shows nothing.
TEST(DictionaryBuilder, AFormWithAnEntryOfItsOwnLeadsWithItsBase) {
    DictionarySources s;
    s.freeDict = {entry("weed", "v", {{"雑草を取る"}}),         entry("weeding", "n", {{"除草"}}),
                  entry("fondle", "v", {{"かわいがる"}}),        entry("fondling", "n", {{"いじり"}}),
                  entry("authorized", "adj", {{"公認の"}}),      entry("shoe", "n", {{"靴"}}),
                  entry("sho", "n", {{"笙"}}),                  entry("shoes", "n", {{"シューズ"}}),
                  entry("busing", "n", {{"バッシング"}}),        entry("his", "pronoun", {{"彼の"}}),
                  entry("hi", "interjection", {{"やあ"}}),            entry("crack", "n", {{"ひび"}}),
                  entry("cracker", "n", {{"クラッカー"}}),       entry("mine", "pronoun", {{"私のもの"}}),
                  entry("paint", "v", {{"塗る"}}),              entry("painting", "n", {{"絵画"}})};
    s.glossary = {{"authorise", "〈動〉許可する"},
                  {"bus", "〈名〉バス/〈動〉バスで運ぶ"},
                  {"painting", "〈名〉絵、絵画"}};
    // weed and fondle were never met as verbs in use, authorize was and authorise not
    s.wordNet.addIndex(PartOfSpeech::Verb,
                       "weed v 1 1 @ 1 0 0\nfondle v 1 1 @ 1 0 0\nauthorize v 2 1 @ 2 2 0\nauthorise v 2 1 @ 2 0 0\n"
                       "mine v 2 1 @ 2 1 0\npaint v 3 1 @ 3 3 0\n");
    s.wordNet.addIndex(PartOfSpeech::Noun, "shoe n 2 1 @ 2 2 0\nsho n 1 1 @ 1 0 0\nhi n 1 1 @ 1 0 0\n");
    s.wordNet.addIndex(PartOfSpeech::Adjective, "crack a 1 1 & 1 1 0\n");
    s.spellingPairs = {{"authorise", "authorize"}};
    s.realWords.add("weeding\nfondling\nauthorised\nauthorized\nshoes\nbusing\nhis\ncracker\nmined\npainting\n", 35);
    auto byWord = meanings(DictionaryBuilder(s).build());
    const std::pair<const char*, const char*> cases[] = {
        {"weeding", "weedの現在分詞/〈動〉雑草を取る/〈名〉除草"},  // a base less sure of its use still leads
        {"fondling", "fondleの現在分詞/〈動〉かわいがる/〈名〉いじり"},
        {"authorised", "authoriseの過去形・過去分詞/〈動〉許可する"},  // the other spelling's use counts
        {"shoes", "shoeの複数形/〈名〉靴"},                   // sho's plural is a reading shoe's beats
        {"busing", "busの現在分詞/〈動〉バスで運ぶ"},          // read back to the glossary's bus, which speaks for it
        {"his", "〈代〉彼の"},                                // hi has no noun sense to pluralise
        {"cracker", "〈名〉クラッカー"},                     // crack has no adjective sense here
        {"mined", nullptr},                                 // no verb sense of mine to show
        {"painting", "〈名〉絵、絵画/paintの現在分詞/〈動〉塗る"},  // a glossary word keeps its meaning first
    };
    for (const auto& [word, mean] : cases) {
        if (mean) EXPECT_EQ(byWord[word], mean) << word;
        else EXPECT_FALSE(byWord.count(word)) << word << ": " << byWord[word];
    }
}

// Our glossary tells which form a spelling is: the order of a base's senses
// gives its commonest use, a word it glosses without an adjective sense is
// no comparative, and a regular spelling WordNet happens to list beside the
// irregular ones keeps the glossary's meaning first.
TEST(DictionaryBuilder, TheGlossaryDecidesWhichFormASpellingIs) {
    DictionarySources s;
    s.glossary = {{"duck", "〈名〉アヒル/〈動〉ひょいとかがむ"},
                  {"broke", "〈形〉無一文の"},
                  {"broker", "〈名〉仲介業者"},
                  {"program", "〈動〉プログラムを組む/〈名〉プログラム"},
                  {"programming", "〈名〉プログラミング"}};
    s.wordNet.addIndex(PartOfSpeech::Noun, "duck n 4 1 @ 4 1 0\nbroker n 1 1 @ 1 1 0\nprogram n 9 1 @ 9 4 0\n");
    s.wordNet.addIndex(PartOfSpeech::Verb, "duck v 4 1 @ 4 4 0\nprogram v 2 1 @ 2 2 0\n");
    s.wordNet.addIndex(PartOfSpeech::Adjective, "broke a 1 1 & 1 1 0\n");
    s.wordNet.addExceptions(PartOfSpeech::Verb, "programming program\n");
    s.realWords.add("ducks\nbroker\nprogramming\n", 20);
    auto byWord = meanings(DictionaryBuilder(s).build());
    const std::pair<const char*, const char*> cases[] = {
        {"ducks", "duckの複数形/〈名〉アヒル"},  // though WordNet met the verb in more senses
        {"broker", "〈名〉仲介業者"},           // no comparative of broke
        {"programming", "〈名〉プログラミング/programの現在分詞/〈動〉プログラムを組む"},
    };
    for (const auto& [word, mean] : cases) EXPECT_EQ(byWord[word], mean) << word;
}
