#include "app/command_line.h"

#include <charconv>

const char* CommandLine::usage() {
    return "usage: pellume [--headless] [--script FILE|-] [--screenshot FILE.png]\n"
           "               [--data-dir DIR] [--resources DIR] [--seed N] [--lang ja|en] [--no-ads]\n";
}

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::optional<std::string>& into) {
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
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--script") {
            if (!value(cl.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(cl.resources)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(cl.lang)) return std::nullopt;
            if (*cl.lang != "ja" && *cl.lang != "en") {
                error = "--lang takes ja or en, not " + *cl.lang;
                return std::nullopt;
            }
        } else if (a == "--seed") {
            std::optional<std::string> text;
            if (!value(text)) return std::nullopt;
            uint64_t n = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
            if (ec != std::errc() || end != text->data() + text->size()) {
                error = "--seed takes a whole number, not " + *text;
                return std::nullopt;
            }
            cl.seed = n;
        } else {
            error = "unknown argument " + a;
            return std::nullopt;
        }
    }
    return cl;
}
