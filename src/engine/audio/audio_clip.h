#pragma once
// A sound by resource path, as a cheap shared value. Loading reads only the
// file's header (its length); the back end decodes it when first played.
// An empty clip (or a missing one) plays nothing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct ClipData {
    std::uint64_t id = 0;        // unique, for back-end caches
    std::string path;            // resource path without extension
    std::filesystem::path file;  // empty when missing
    double length = 0;           // seconds; 0 when unknown
};

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const ClipData> data) : data_(std::move(data)) {}

    bool empty() const { return data_ == nullptr; }
    explicit operator bool() const { return !empty(); }
    bool missing() const { return data_ && data_->file.empty(); }
    const ClipData* data() const { return data_.get(); }
    const std::string& path() const;
    double length() const { return data_ ? data_->length : 0; }

    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

private:
    std::shared_ptr<const ClipData> data_;
};

}  // namespace engine
