#pragma once
// One level's row of the stage list, with its numbers parsed.
#include <cstdint>
#include <string>

struct StageRow {
    int32_t level = 0;
    int32_t hand = 0;      // moves allowed
    int32_t m_letter = 0;  // letter mission length
    int32_t m_score = 0;   // score mission
    int32_t timeflg = 0;
    int32_t time = 0;
    // The two missions as written in the table: the level select shows these ("07" stays "07").
    std::string m_letter_text;
    std::string m_score_text;

    bool timed() const { return timeflg == 1; }
};
