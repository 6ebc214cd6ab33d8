/*
 * Joins the attribution and the source license texts into one string, in the order given, and
 * writes such a string to disk.
 */
#include "ejdict/license_writer.h"

#include "ejdict/source_file.h"

#include <fstream>
#include <stdexcept>

namespace ejdict {

std::string LicenseWriter::compose(const std::string& attribution, const std::vector<std::filesystem::path>& sources,
                                   std::vector<std::filesystem::path>* missing) {
    std::string text = attribution;
    for (const auto& source : sources) {
        text += "\n\n==== " + source.string() + " ====\n\n";
        try {
            text += SourceFile::readText(source);
        } catch (const std::runtime_error&) {
            // The heading is already in the text, so the missing file is still named above this
            // line. Exceptions other than runtime_error stop the build of the text.
            text += "(not found on the machine that built this file)\n";
            if (missing) missing->push_back(source);
        }
    }
    return text;
}

void LicenseWriter::write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open also leaves the stream in error, so this one check covers opening and writing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace ejdict
