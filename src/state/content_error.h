#pragma once
// A fault in shipped content (a stage table or layout), found while reading
// it. The stage logs it and refuses to start instead of crashing on it.
#include <string>
#include <utility>
#include <variant>

struct ContentError {
    std::string file;  // resource path, e.g. "CSV/StageListData"
    int line = 0;      // 1-based; 0 when the fault is not on one line
    std::string what;

    // "CSV/StageListData line 4: field 7 (m_score) is not a number: 'x'"
    std::string text() const {
        return line > 0 ? file + " line " + std::to_string(line) + ": " + what : file + ": " + what;
    }
};

// Either the content read or the reason it could not be used.
template <class T>
class Loaded {
public:
    Loaded(T value) : v_(std::move(value)) {}
    Loaded(ContentError error) : v_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(v_); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<T>(v_); }
    T& value() { return std::get<T>(v_); }
    const T* operator->() const { return &value(); }
    const ContentError& error() const { return std::get<ContentError>(v_); }

private:
    std::variant<T, ContentError> v_;
};
