#pragma once
// The first meaning of each word the word book shows, looked up once per word
// and kept for the run: rows are rebound as the list scrolls, and a row must
// not open the dictionary each time.
#include <cstdint>
#include <string>

class WordMeanings {
public:
    // The first sense of the word's meaning, without its marks; empty when the dictionary lacks it.
    static const std::string& first(int32_t item_id);
    static void clear();

    WordMeanings() = delete;
};
