#pragma once
// The attribution and license text shipped beside the dictionary: our note
// on what the file is made of, then each source's own copyright file whole.
#include <filesystem>
#include <string>
#include <vector>

namespace ejdict {

class LicenseWriter {
public:
    // A missing copyright file (slim systems drop /usr/share/doc) is named in
    // the text and in missing, for the caller to warn about, rather than
    // failing the build.
    static std::string compose(const std::string& attribution, const std::vector<std::filesystem::path>& sources,
                               std::vector<std::filesystem::path>* missing = nullptr);
    static void write(const std::filesystem::path& path, const std::string& text);
};

}  // namespace ejdict
