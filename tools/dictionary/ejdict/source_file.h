#pragma once
// Whole-file reading of a source, plain or gzip (dictzip files are gzip with an extra
// header field, so zlib reads them as they are).
#include <filesystem>
#include <string>
#include <string_view>

namespace ejdict {

class SourceFile {
public:
    // Throws std::runtime_error naming the path when the file cannot be read.
    static std::string readText(const std::filesystem::path& path);
    static std::string readGzip(const std::filesystem::path& path);
    // Every gzip member one after the other; throws on corrupt or cut-off data.
    static std::string gunzip(std::string_view compressed);
};

}  // namespace ejdict
