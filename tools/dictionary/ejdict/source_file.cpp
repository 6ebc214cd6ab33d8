/*
 * Reads whole files into memory and unpacks gzip data with zlib. readGzip chains readText and
 * gunzip and puts the path in front of any error, since gunzip sees only bytes.
 */
#include "ejdict/source_file.h"

#include <fstream>
#include <stdexcept>
#include <zlib.h>

namespace ejdict {

std::string SourceFile::readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::string text;
    in.seekg(0, std::ios::end);
    text.resize(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return text;
}

std::string SourceFile::readGzip(const std::filesystem::path& path) {
    try {
        return gunzip(readText(path));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

std::string SourceFile::gunzip(std::string_view compressed) {
    z_stream z{};
    // 15 allows the largest window; adding 16 makes zlib expect a gzip header and trailer.
    if (inflateInit2(&z, 15 + 16) != Z_OK) throw std::runtime_error("zlib cannot start");
    std::string out;
    char buffer[1 << 16];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    z.avail_in = static_cast<uInt>(compressed.size());
    int rc = Z_OK;
    while (true) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
        if (rc == Z_STREAM_END) {
            if (z.avail_in == 0) break;
            // The reset keeps next_in and avail_in, so the next member is read from where this one
            // ended.
            inflateReset(&z);  // another member follows
            continue;
        }
        // Input used up with room left in the buffer means the stream was cut off. A full buffer
        // may only mean that more output is waiting, so the loop goes on.
        if (rc != Z_OK || (z.avail_in == 0 && z.avail_out != 0)) break;
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("corrupt or truncated gzip data");
    return out;
}

}  // namespace ejdict
