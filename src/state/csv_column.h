#pragma once
// Columns of the stage list "CSV/StageListData". Row n describes level n;
// row 0 is a header. Only hand … time are read (the layout gives the animals).
enum class CSVColumn : int {
    level = 0,
    neko_sum = 1,
    neko1 = 2,
    neko2 = 3,
    neko3 = 4,
    hand = 5,      // moves allowed
    m_letter = 6,  // letter mission: a word of at least this many letters
    m_score = 7,   // score mission
    timeflg = 8,   // 1: the stage has a time limit
    time = 9,      // time limit in whole seconds; also the start of an untimed stage's clock
};

constexpr int kCSVColumnCount = 10;
