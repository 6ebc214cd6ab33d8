// The readers of the four Debian sources and the small helpers under them,
// on fixtures cut from the real files' formats.
#include "ejdict/edict_reader.h"
#include "ejdict/freedict_reader.h"
#include "ejdict/headword_rules.h"
#include "ejdict/refused_glosses.h"
#include "ejdict/scowl_word_list.h"
#include "ejdict/source_file.h"
#include "ejdict/source_loader.h"
#include "ejdict/text_encoding.h"
#include "ejdict/wordnet_lexicon.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <zlib.h>
#include <filesystem>
#include <fstream>

using namespace ejdict;

namespace {

// Packs a text in memory so that the gunzip test needs no fixture file.
std::string gzip(const std::string& text) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own
    // zlib wrapper.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflate is called once, without a loop, so the buffer must hold the whole result.
    // compressBound reckons with the smaller zlib wrapper, and the extra 64 bytes leave room for
    // the gzip one.
    std::string out(compressBound(static_cast<uLong>(text.size())) + 64, '\0');
    // next_in may be a pointer to non-const data, depending on how zlib is configured. deflate
    // just reads from it, so casting the const away is harmless.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer to the bytes really written; the zero padding left over would otherwise
    // follow the gzip member as stray data.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace

namespace {

// Keeps one inner list per sense, so an expected value checks where senses begin and end as well
// as the glosses.
std::vector<std::vector<std::string>> glossesOf(const FreeDictEntry& entry) {
    std::vector<std::vector<std::string>> out;
    for (const auto& sense : entry.senses) out.push_back(sense.glosses);
    return out;
}

}  // namespace

TEST(FreeDictReader, ReadsTranslationsPerSenseAndSkipsTheEnglishExplanations) {
    // The "2." after 猫 numbers the next explanation and must not stick to the gloss. The English
    // lines produce no senses of their own, so a single sense remains.
    auto cat = FreeDictReader::parseEntry(
        "cat //kat// //kæt// <n>\n猫 2.\ndomestic species\n 3.\nmember of the family Felidae\n");
    EXPECT_EQ(cat.headword, "cat");
    EXPECT_EQ(cat.posTag, "n");
    EXPECT_EQ(glossesOf(cat), (std::vector<std::vector<std::string>>{{"猫"}}));

    // A number at the start of a line opens a sense, also with two digits as in "10.". Commas
    // split the glosses, and CPU is dropped for having no Japanese while 道 beside it is kept.
    auto go = FreeDictReader::parseEntry(
        "go //ɡoʊ// <v>\n1. 動く, 行く\nof a machine, to work\n2. 崩れる\nto be destroyed\n10. CPU, 道\nx\n");
    EXPECT_EQ(glossesOf(go), (std::vector<std::vector<std::string>>{{"動く", "行く"}, {"崩れる"}, {"道"}}));

    // The pronunciation is optional, and the headword then ends at the tag. The next entry shows
    // that single slashes work as well and that a headword may hold a space and an apostrophe.
    auto london = FreeDictReader::parseEntry("London <pn>\nロンドン\ncapital\n");
    EXPECT_EQ(london.headword, "London");
    EXPECT_EQ(london.posTag, "pn");
    EXPECT_EQ(FreeDictReader::parseEntry("Adam's apple /ˈadəm/ <n>\n喉仏\n").headword, "Adam's apple");
}

TEST(FreeDictReader, UsageLabelsOfTheExplanationGiveTheRegister) {
    using R = SenseRegister;
    // A label counts before a leading colon, inside parentheses, or in phrases such as "offensive
    // term" and "ethnic slur". The bare word is not enough: "offensive speech", "non-vulgar" and
    // "inoffensive" stay plain, as does a colon with no label before it. Where several labels
    // stand together the strongest wins, so slang with derogatory is offensive.
    const std::pair<const char*, R> cases[] = {
        {"slang: to travel very fast", R::Offensive},
        {"slang, US: dangerous", R::Offensive},
        {"(vulgar, slang) to have sex", R::Offensive},
        {"(politics, neologism, slang, derogatory) Russian fascism", R::Offensive},
        {"black person (derogatory)", R::Offensive},
        {"offensive term for a Japanese person", R::Offensive},
        {"derogatory slur for an Asian person", R::Offensive},
        {"ethnic slur for Koreans", R::Offensive},
        {"colloquial: to urinate", R::Marked},
        {"informal: a father", R::Marked},
        {"(obsolete) judgment", R::Marked},
        {"offensive speech", R::Plain},
        {"non-vulgar expression of contempt", R::Plain},
        {"inoffensive", R::Plain},
        {"computing: a file", R::Plain},
        {"to pour water into the soil: see also irrigate", R::Plain},
        {"(transitive) to date", R::Plain},
        {"", R::Plain},
    };
    for (const auto& [explanation, expected] : cases)
        EXPECT_EQ(FreeDictReader::registerOf(explanation), expected) << explanation;
}

TEST(FreeDictReader, ASenseTakesTheMildestRegisterOfItsExplanations) {
    auto water = FreeDictReader::parseEntry(
        "water <v>\n1. おしっこ, 小便\ncolloquial: to urinate\n2. 水で割る\ndilute\n3. 水をやる 2.\n"
        "to pour water\n 3.\nslang: to provide (animals) with water\n");
    // Fatal, since the following lines index the senses and would read past the end of a shorter
    // list.
    ASSERT_EQ(water.senses.size(), 3u);
    EXPECT_EQ(water.senses[0].usage, SenseRegister::Marked);
    EXPECT_EQ(water.senses[1].usage, SenseRegister::Plain);
    EXPECT_EQ(water.senses[2].glosses, std::vector<std::string>{"水をやる"});
    EXPECT_EQ(water.senses[2].usage, SenseRegister::Plain);  // one of its uses is plain

    // 牛 serves the animal and an insult alike: the animal keeps it
    auto cow = FreeDictReader::parseEntry("cow <n>\n1. 牛 2.\nany domestic bovine\n 3.\nderogatory: despicable woman\n"
                                          "2. ぶす\ndull, unattractive woman\n3. 雌牛\nslang: a woman\n");
    ASSERT_EQ(cow.senses.size(), 3u);
    EXPECT_EQ(cow.senses[0].usage, SenseRegister::Plain);
    // All explanations of this sense are slang, so nothing milder is there to lower its register.
    EXPECT_EQ(cow.senses[2].usage, SenseRegister::Offensive);
}

TEST(FreeDictReader, FollowsTheIndexAndDropsBadOrEmptyEntries) {
    // Numbers are written in base 64 with A as 0, B as 1 and "/" as 63, most significant digit
    // first: BA is 1*64+0 = 64 and "//" is 63*64+63 = 4095. A foreign character or an empty text
    // gives no value, not zero.
    EXPECT_EQ(FreeDictReader::decodeNumber("A"), 0u);
    EXPECT_EQ(FreeDictReader::decodeNumber("BA"), 64u);
    EXPECT_EQ(FreeDictReader::decodeNumber("//"), 4095u);
    EXPECT_FALSE(FreeDictReader::decodeNumber("A-B"));
    EXPECT_FALSE(FreeDictReader::decodeNumber(""));

    // The index below points into this text by byte, so any edit here shifts its offsets. 猫 takes
    // three bytes, which makes the cat entry 8+3+1 = 12. In the index X is 23, M is 12, j is 35
    // and O is 14.
    const std::string dict = "00-database-info\nabout\n" "cat <n>\n猫\n" "dog <n>\nhound\n";
    // header at 0 (23 bytes), cat at 23 (12 bytes), dog at 35 (14 bytes: no Japanese)
    const std::string index =
        "00databaseinfo\tA\tX\n"
        "cat\tX\tM\n"
        "dog\tj\tO\n"
        "cow\tBAAA\tB\n"   // past the end of the data
        "cat2\tX\tM\n";    // a second key to the same entry
    // Five index lines leave one entry. The database header is skipped, dog has no Japanese, cow
    // starts at 64*64*64 = 262144, far beyond the data, and cat2 names the same place as cat.
    auto entries = FreeDictReader::parse(index, dict);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].headword, "cat");
}

TEST(EdictReader, ReadsSensesWithCarriedPartsOfSpeechTagsAndCommonMark) {
    // Leading brackets are taken apart into part of speech, sense number and tags, while a bracket
    // later in the gloss stays in its text. The closing (P) sets the common mark and must not
    // become a third sense.
    auto cat = EdictReader::parseLine("猫 [ねこ] /(n) (1) cat (esp. the domestic cat)/(n) (2) (uk) shamisen/(P)/");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->headword, "猫");
    EXPECT_EQ(cat->reading, "ねこ");
    EXPECT_TRUE(cat->common);
    ASSERT_EQ(cat->senses.size(), 2u);
    EXPECT_EQ(cat->senses[0].glosses, std::vector<std::string>{"cat (esp. the domestic cat)"});
    EXPECT_TRUE(cat->senses[1].hasTag("uk"));

    // "to move" has no number and so joins sense 1. Sense 2 names no part of speech and inherits
    // both codes, while (aux-v) in sense 3 replaces them instead of being added.
    auto go = EdictReader::parseLine("行く [いく] /(v5k-s,vi) (1) to go/to move/(2) to proceed/(aux-v) (3) to continue/");
    ASSERT_TRUE(go);
    EXPECT_FALSE(go->common);
    ASSERT_EQ(go->senses.size(), 3u);
    EXPECT_EQ(go->senses[0].glosses, (std::vector<std::string>{"to go", "to move"}));
    EXPECT_EQ(go->senses[1].posCodes, (std::vector<std::string>{"v5k-s", "vi"}));  // carried over
    EXPECT_EQ(go->senses[2].posCodes, std::vector<std::string>{"aux-v"});

    // A headword written in kana has no bracketed reading. The line is still valid and its reading
    // stays empty.
    auto kana = EdictReader::parseLine("キャット /(n) cat/");
    ASSERT_TRUE(kana);
    EXPECT_EQ(kana->reading, "");
    EXPECT_EQ(kana->senses[0].glosses, std::vector<std::string>{"cat"});

    // The dictionary's own title line has the shape of an entry and must be refused, as must a
    // line without a gloss section.
    EXPECT_FALSE(EdictReader::parseLine("　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary Files/"));
    EXPECT_FALSE(EdictReader::parseLine("no slash here"));
}

TEST(TextEncoding, ConvertsTheSourcesCharacterSets) {
    size_t skipped = 0;
    EXPECT_EQ(TextEncoding::eucJpToUtf8("\xC7\xAD [\xA4\xCD\xA4\xB3]", &skipped), "猫 [ねこ]");
    EXPECT_EQ(skipped, 0u);
    // a stray byte costs one character, not the rest of the file
    EXPECT_EQ(TextEncoding::eucJpToUtf8("a\xFF" "b\xC7\xAD", &skipped), "ab猫");
    EXPECT_EQ(skipped, 1u);

    EXPECT_EQ(TextEncoding::latin1ToUtf8("caf\xE9"), "café");
    EXPECT_EQ(TextEncoding::utf8OrLatin1("café"), "café");
    // Valid UTF-8 passes unchanged, and anything else is read as Latin-1. A lone \xE9 would open a
    // three-byte sequence that never comes, so it falls to the second case and becomes é.
    EXPECT_EQ(TextEncoding::utf8OrLatin1("caf\xE9"), "café");
    EXPECT_FALSE(TextEncoding::isValidUtf8("\xE7\x8C"));  // cut-off sequence
    EXPECT_FALSE(TextEncoding::isValidUtf8("\xC0\xAF"));  // overlong "/"

    EXPECT_TRUE(TextEncoding::hasJapanese("Tシャツ"));
    EXPECT_FALSE(TextEncoding::hasJapanese("CPU"));
    // Being outside ASCII is not enough to count as Japanese: Hangul must be turned down.
    EXPECT_FALSE(TextEncoding::hasJapanese("히스패닉"));
    // Counts characters, not bytes: this text takes four bytes in UTF-8.
    EXPECT_EQ(TextEncoding::codePointCount("猫a"), 2u);
}

TEST(SourceFile, GunzipsAndRejectsCutOffData) {
    const std::string text = "cat <n>\n猫\n";
    auto packed = gzip(text);
    EXPECT_EQ(SourceFile::gunzip(packed), text);
    // A gzip file may hold several members one after another, so unpacking has to go on after the
    // first one ends.
    EXPECT_EQ(SourceFile::gunzip(packed + packed), text + text);  // members in a row
    // A stream that stops early must throw. Returning the part already unpacked would silently
    // lose the rest of a dictionary.
    EXPECT_THROW(SourceFile::gunzip(packed.substr(0, packed.size() / 2)), std::runtime_error);
    EXPECT_THROW(SourceFile::gunzip("not gzip"), std::runtime_error);
    EXPECT_THROW(SourceFile::readText("/nonexistent/ejdict-source"), std::runtime_error);
}

TEST(WordNetLexicon, ReadsUseCountsAndIrregularForms) {
    WordNetLexicon wordNet;
    // Lines starting with spaces are licence text and are skipped, hence "this" is unknown below.
    // In the line for go, 30 is the sense count and 7 the number of pointer symbols. Those seven
    // have to be stepped over to reach the second 30 and then 21, the senses met in tagged text.
    wordNet.addIndex(PartOfSpeech::Verb,
                     "  1 This software and database is being provided to you\n"
                     "go v 30 7 ! @ ~ * ^ $ + 30 21 01835514 02372623\n"
                     "look_up v 2 1 @ 2 1 00001 00002\n");
    wordNet.addIndex(PartOfSpeech::Noun, "go n 4 3 @ + ; 4 0 15292069\n");
    // The went line gives one exception, the shook_hands line gives none, and "better good well"
    // gives two, one for each base. That makes the three expected below.
    wordNet.addExceptions(PartOfSpeech::Verb, "went go\nshook_hands shake_hands\n");
    wordNet.addExceptions(PartOfSpeech::Adjective, "better good well\n");

    EXPECT_EQ(wordNet.use("go", PartOfSpeech::Verb).taggedSenses, 21);
    EXPECT_EQ(wordNet.use("go", PartOfSpeech::Verb).senses, 30);
    EXPECT_TRUE(wordNet.has("go", PartOfSpeech::Noun));
    // A use count of zero doesn't mean the word is absent: the noun go is known but was not met in
    // tagged text. has is the call that tells the two apart.
    EXPECT_EQ(wordNet.use("go", PartOfSpeech::Noun).taggedSenses, 0);
    EXPECT_FALSE(wordNet.has("go", PartOfSpeech::Adjective));
    // The underscore of look_up is turned into a space, so phrases are looked up as they are
    // written.
    EXPECT_TRUE(wordNet.contains("look up"));
    EXPECT_FALSE(wordNet.contains("this"));

    const auto& exceptions = wordNet.exceptions();
    ASSERT_EQ(exceptions.size(), 3u);
    EXPECT_EQ(exceptions[0].form, "went");
    EXPECT_EQ(exceptions[0].base, "go");
    EXPECT_EQ(exceptions[2].base, "well");
    EXPECT_EQ(exceptions[2].pos, PartOfSpeech::Adjective);
}

TEST(WordNetLexicon, RelatesAFirstSenseToDerivedWordsPertainymsAndSynonyms) {
    WordNetLexicon wordNet;
    // The index lists the synset offsets of a word in sense order. adjourn and recess both have
    // 00000100 first, which makes each a candidate synonym of the other; the last number before
    // the offsets tells how many senses were met in use.
    wordNet.addIndex(PartOfSpeech::Verb,
                     "adjourn v 2 2 + @ 2 1 00000100 00000200\nrecess v 2 1 @ 2 1 00000100 00000300\n"
                     "break_up v 1 1 @ 1 1 00000100\nprorogue v 1 1 @ 1 0 00000100\n");
    wordNet.addIndex(PartOfSpeech::Noun, "adjournment n 1 1 + 1 1 00000500\nanatomy n 1 1 + 1 1 00000600\n");
    wordNet.addIndex(PartOfSpeech::Adjective, "anatomical a 1 1 \\ 1 0 00000700\n");
    // adjourn's first sense: {adjourn, recess, break_up, prorogue}; its 1st word derives adjournment
    wordNet.addData(PartOfSpeech::Verb,
                    "  1 licence text\n"
                    "00000100 41 v 04 adjourn 0 recess 0 break_up 0 prorogue 0 002 + 00000500 n 0101 @ 00000900 v 0000 "
                    "01 + 08 00 | close a meeting\n"
                    "00000200 41 v 01 adjourn 1 000 | move elsewhere\n");
    // Offsets tie the records together: the pointer "+ 00000500 n 0101" in the verb data leads to
    // this record, and 0101 joins word 1 there to word 1 here.
    wordNet.addData(PartOfSpeech::Noun,
                    "00000500 04 n 01 adjournment 0 001 + 00000100 v 0101 | the act\n"
                    "00000600 05 n 01 anatomy 0 000 | the study of the body\n");
    wordNet.addData(PartOfSpeech::Adjective,
                    "00000700 02 a 01 anatomical 0 001 \\ 00000600 n 0101 | of anatomy\n");

    auto adjourn = wordNet.related("adjourn", PartOfSpeech::Verb);
    // The "@" pointer of the same synset yields no relation, so just the derived noun and one
    // synonym come back, the derived noun first.
    ASSERT_EQ(adjourn.size(), 2u);
    EXPECT_EQ(adjourn[0].lemma, "adjournment");
    EXPECT_EQ(adjourn[0].kind, WordNetRelation::Kind::Derived);
    EXPECT_EQ(adjourn[0].pos, PartOfSpeech::Noun);
    // recess has this sense first and is met in use; "break up" is two words, prorogue never met
    EXPECT_EQ(adjourn[1].lemma, "recess");
    EXPECT_EQ(adjourn[1].kind, WordNetRelation::Kind::Synonym);

    // The derivation starts from word 1 of the synset, which is adjourn. recess is word 2, so it
    // gets the synonym but not adjournment.
    auto recess = wordNet.related("recess", PartOfSpeech::Verb);  // the derivation is adjourn's own
    ASSERT_EQ(recess.size(), 1u);
    EXPECT_EQ(recess[0].lemma, "adjourn");

    // The backslash pointer marks an adjective that pertains to a noun. anatomical has a tagged
    // count of 0 and still gets its relation, so the asked word itself need not have been met in
    // use.
    auto anatomical = wordNet.related("anatomical", PartOfSpeech::Adjective);
    ASSERT_EQ(anatomical.size(), 1u);
    EXPECT_EQ(anatomical[0].kind, WordNetRelation::Kind::Pertains);
    EXPECT_EQ(anatomical[0].lemma, "anatomy");
    // The index line of anatomy announces a "+" pointer, but its data record holds none. Relations
    // are taken from the data, so the list is empty.
    EXPECT_TRUE(wordNet.related("anatomy", PartOfSpeech::Noun).empty());
    EXPECT_TRUE(wordNet.related("unknown", PartOfSpeech::Verb).empty());
}

TEST(ScowlWordList, KeepsCaseAndTheSmallestSize) {
    ScowlWordList words;
    words.add("cat\nLondon\n", 35);
    // The smaller size replaces the 35 stored for cat, although it comes later. The bytes are
    // Latin-1 here, and the word must be found under its UTF-8 spelling.
    words.add("cat\ncaf\xE9\n", 10);
    EXPECT_EQ(words.sizeOf("cat"), 10);
    EXPECT_EQ(words.sizeOf("London"), 35);
    EXPECT_FALSE(words.contains("london"));
    EXPECT_TRUE(words.contains("café"));
}

TEST(SourceLoader, ReadsTheGlossaryAndNamesABadLine) {
    // Comment and blank lines yield no entry. The first entry ends in \r\n, and the exact
    // comparison of its meaning below proves that the \r is removed.
    auto entries = SourceLoader::parseGlossary("# ours\n\nam\tbeの1人称単数現在\r\nan\t〈冠〉1つの\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].word, "am");
    EXPECT_EQ(entries[0].mean, "beの1人称単数現在");
    // A line needs exactly one word and one meaning: the first text lacks the meaning, the second
    // has a third column. Both faults stand on the second line, which the message must name,
    // counting from 1.
    for (const char* bad : {"am\tbe\nmissing a meaning\n", "am\tbe\ncat\t〈名〉猫\t〈名〉ねこ\n"}) {
        try {
            SourceLoader::parseGlossary(bad);
            // Reached just when nothing was thrown. The exception is caught by hand because its
            // message has to be examined too.
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}

TEST(SourceLoader, ReadsEveryGlossaryFileAndRefusesAWordWrittenTwice) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("ejdict_glossary_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary that is closed at the end of the statement, so the text is on disk
    // before the folder is loaded.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    // b.tsv is written before a.tsv, yet cat from a.tsv is expected first: entries follow the file
    // names, not the order of writing.
    write("b.tsv", "dog\t〈名〉犬\n");
    write("a.tsv", "cat\t〈名〉猫\n");
    write("notes.txt", "cat\t〈名〉ねこ\n");  // not a glossary file
    auto entries = SourceLoader::loadGlossary(dir);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].word, "cat");
    EXPECT_EQ(entries[1].word, "dog");

    // The repeated word sits in another file than the first one, so duplicates must be tracked
    // across the folder. The message has to name the earlier file, a.tsv.
    write("c.tsv", "bird\t〈名〉鳥\ncat\t〈名〉ねこ\n");
    try {
        SourceLoader::loadGlossary(dir);
        ADD_FAILURE() << "a word written twice was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"cat\" is written twice (also in a.tsv)"), std::string::npos)
            << e.what();
    }
    std::filesystem::remove_all(dir);
    // A missing folder is an error and must not pass for an empty glossary.
    EXPECT_THROW(SourceLoader::loadGlossary(dir), std::runtime_error);
}

TEST(RefusedGlosses, MatchesWholeGlossesOrWhereTheStarsAllow) {
    // A star at the end allows any ending, one at the start any beginning, and one at both ends a
    // match anywhere. Without a star the gloss must be equal.
    auto refused = RefusedGlosses::parse("# slurs\n\nぶす\nくそ*\n*くそ\n*ちくしょう*\n");
    // くそ itself is refused because a star may also stand for nothing. 犬のくそ falls to *くそ, and
    // こんちくしょうめ to the pattern with two stars.
    for (const char* gloss : {"ぶす", "くそ", "くそったれ", "犬のくそ", "こんちくしょうめ"})
        EXPECT_TRUE(refused.refuses(gloss)) << gloss;
    // ひゃくそく and ほくそ笑む hold くそ in the middle, which neither the starting nor the ending pattern
    // reaches. This is why the list uses those two instead of *くそ*.
    for (const char* gloss : {"いぶす", "ぶすっと", "ひゃくそく", "ほくそ笑む", "犬", ""})
        EXPECT_FALSE(refused.refuses(gloss)) << gloss;
    // A list made without any patterns refuses nothing.
    EXPECT_FALSE(RefusedGlosses().refuses("ぶす"));

    // A pattern of stars alone would match every gloss and empty the dictionary, so it is rejected
    // while parsing. The last text is a character cut off after two of its three bytes.
    for (const char* bad : {"ぶす\n*\n", "**\n", "\xE3\x81\n"}) {
        try {
            RefusedGlosses::parse(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("line"), std::string::npos) << e.what();
        }
    }
}

TEST(HeadwordRules, KeepsWordsAndShortPhrasesOnly) {
    for (const char* word : {"cat", "London", "NASA", "ice cream", "x-ray", "o'clock", "a.m.", "café", "Boeing 747"})
        EXPECT_TRUE(HeadwordRules::isUsable(word)) << word;
    // Digits need letters beside them, so 1992 fails where "Boeing 747" passes. Hyphens and spaces
    // may stand inside but not at the edges, two spaces in a row are refused, and five words are
    // too many.
    for (const char* word : {"", "1992", "-ation", "ing-", " cat", "cat ", "two  spaces", "a b c d e", "AC/DC",
                             "cat (animal)", "猫", "\xE7\x8C"})
        EXPECT_FALSE(HeadwordRules::isUsable(word)) << word;
    EXPECT_TRUE(HeadwordRules::isLetters("Cat"));
    // isLetters is the narrower check: a phrase can be a usable headword and still fail it because
    // of the space.
    EXPECT_FALSE(HeadwordRules::isLetters("ice cream"));
}
