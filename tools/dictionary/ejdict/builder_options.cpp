/*
 * Turns the dictionary builder's command line into an options value. Arguments are read in pairs
 * of flag and value, and what is not given keeps its default. Bad input throws
 * std::invalid_argument with a text fit to show the user.
 */
#include "ejdict/builder_options.h"

#include <stdexcept>

namespace ejdict {

std::string BuilderOptions::usage() {
    return "usage: ejdict_builder [--output FILE] [--license-output FILE] [--freedict-index FILE]\n"
           "       [--freedict-dict FILE] [--edict FILE] [--wordnet DIR] [--scowl DIR] [--scowl-max-size N]\n"
           "       [--glossary DIR] [--refused FILE] [--attribution FILE] [--license-source FILE]... [--font "
           "FILE]...\n";
}

BuilderOptions BuilderOptions::parse(const std::vector<std::string>& args) {
    BuilderOptions options;
    bool licenseSourcesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Checked before the flag is recognised, so an unknown flag in last place is reported as
        // lacking a value.
        if (i + 1 >= args.size()) throw std::invalid_argument(flag + " needs a value\n" + usage());
        const std::string& value = args[++i];
        if (flag == "--output") options.output = value;
        else if (flag == "--license-output") options.licenseOutput = value;
        else if (flag == "--freedict-index") options.freeDictIndex = value;
        else if (flag == "--freedict-dict") options.freeDictData = value;
        else if (flag == "--edict") options.edict = value;
        else if (flag == "--wordnet") options.wordNet = value;
        else if (flag == "--scowl") options.scowl = value;
        else if (flag == "--glossary")
            options.glossary = value;
        else if (flag == "--refused") options.refused = value;
        else if (flag == "--attribution") options.attribution = value;
        else if (flag == "--font")
            options.fonts.emplace_back(value);
        else if (flag == "--scowl-max-size") {
            try {
                // stoi throws when there is no leading number or it is out of range; both end in
                // the message below.
                options.scowlMaxSize = std::stoi(value);
            } catch (const std::exception&) {
                throw std::invalid_argument("--scowl-max-size needs a number, not " + value);
            }
        } else if (flag == "--license-source") {
            // The first source given drops the defaults and later ones add to it, whereas fonts
            // are always appended.
            if (!licenseSourcesGiven) options.licenseSources.clear();
            licenseSourcesGiven = true;
            options.licenseSources.emplace_back(value);
        } else {
            throw std::invalid_argument("unknown option " + flag + "\n" + usage());
        }
    }
    // Done after the loop so that --output may stand anywhere: out.db gives out.db.LICENSE.txt.
    if (options.licenseOutput.empty()) options.licenseOutput = options.output.string() + ".LICENSE.txt";
    return options;
}

}  // namespace ejdict
