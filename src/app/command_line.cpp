/*
 * Turns the argument list into a CommandLine and supplies the usage, version and help texts.
 * Parsing is one pass from left to right: an option with a value also consumes the argument after
 * it, and the first bad argument ends the pass with a message in error and no result. Only the
 * form of each option is checked here; conflicts between options and the existence of files are
 * not looked at.
 */
#include "app/command_line.h"

#include <charconv>

// Also the first part of both help texts, so a new option belongs here and in the list of each
// language below.
const char* CommandLine::usage() {
    return "usage: pellume [--headless] [--script FILE|-] [--screenshot FILE.png]\n"
           "               [--data-dir DIR] [--resources DIR] [--seed N] [--lang ja|en] [--no-ads] [--verbose]\n"
           "       pellume [--data-dir DIR] --export-wordbook FILE.csv|FILE.tsv\n"
           "       pellume --version | --help\n";
}

// PELLUME_VERSION has to be text, since it is appended to a std::string.
std::string CommandLine::versionLine() { return std::string("pellume ") + PELLUME_VERSION + "\n"; }

std::string CommandLine::helpText(bool japanese) {
    if (japanese) {
        // Wrapped in a std::string because usage() returns a plain pointer, and two pointers
        // cannot be added.
        return std::string(usage()) +
               "\n"
               "英単語パズル。引数なしでウィンドウを開いて遊びます。\n"
               "\n"
               "  --headless           ウィンドウを開かず、--script の命令だけを実行する\n"
               "  --script FILE|-      1行に1つの JSON 命令を読み、1行ずつ答える（- は標準入力）\n"
               "  --screenshot FILE    画面を描かずにスクリプトを実行し、最後の画面を PNG で保存する\n"
               "  --data-dir DIR       進行状況・設定・単語帳を置くフォルダ\n"
               "  --resources DIR      同梱データに重ねるフォルダ（自作ステージなど）\n"
               "  --seed N             乱数の種\n"
               "  --lang ja|en         表示する言語（既定はシステムの言語）\n"
               "  --no-ads             広告を出さない\n"
               "  --verbose            診断メッセージをすべて端末にも出す（いつもはログファイルだけ）\n"
               "  --export-wordbook FILE  単語帳を書き出して終わる（.csv は表計算用、.tsv/.txt は Anki 用）\n"
               "  --version            バージョンを表示する\n"
               "  --help               この説明を表示する\n";
    }
    return std::string(usage()) +
           "\n"
           "A word puzzle. With no arguments it opens its window and plays.\n"
           "\n"
           "  --headless           run the --script commands without a window\n"
           "  --script FILE|-      read one JSON command a line, answer one line each (- is standard input)\n"
           "  --screenshot FILE    run the script off screen and save the last frame as a PNG\n"
           "  --data-dir DIR       where progress, settings and the word book are kept\n"
           "  --resources DIR      a folder laid over the shipped content (custom levels)\n"
           "  --seed N             the seed of the random numbers\n"
           "  --lang ja|en         the language shown (the system's by default)\n"
           "  --no-ads             show no ads\n"
           "  --verbose            echo every diagnostic line to the terminal (else only to the log file)\n"
           "  --export-wordbook FILE  write the word book and stop (.csv for spreadsheets, .tsv/.txt for Anki)\n"
           "  --version            print the version\n"
           "  --help               print this help\n";
}

// args must not include the program name. A repeated option keeps its last value, and error is
// written only on failure.
std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current one and moves i past it, so the loop does not read
        // the value as an option. The value is taken as it stands, even with leading dashes, which
        // is what lets "-" through as a script name.
        auto value = [&](std::optional<std::string>& into) {
            // With two arguments and i at 1, i + 1 is 2, so the option stands last and has nothing
            // to take.
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--no-ads") {
            cl.noAds = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--version") {
            cl.version = true;
        } else if (a == "--script") {
            if (!value(cl.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (a == "--export-wordbook") {
            if (!value(cl.exportWordbook)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(cl.resources)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(cl.lang)) return std::nullopt;
            // An exact match, so "JA" or "en-US" is refused.
            if (*cl.lang != "ja" && *cl.lang != "en") {
                error = "--lang takes ja or en, not " + *cl.lang;
                return std::nullopt;
            }
        } else if (a == "--seed") {
            std::optional<std::string> text;
            if (!value(text)) return std::nullopt;
            uint64_t n = 0;
            // For an unsigned type from_chars accepts no sign and no leading blank, so "-5", "+5"
            // and an empty text fail, as does a number too large for 64 bits. "12x" gives 12
            // without an error but stops at the x, which is why end is compared as well.
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
            if (ec != std::errc() || end != text->data() + text->size()) {
                error = "--seed takes a whole number, not " + *text;
                return std::nullopt;
            }
            // Set only once the whole text has passed, and kept optional, so a seed of 0 differs
            // from no seed.
            cl.seed = n;
        } else {
            error = "unknown argument " + a;
            return std::nullopt;
        }
    }
    return cl;
}
