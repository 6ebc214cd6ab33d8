#pragma once
// Kind of a board block. CRIMP and SPACE are declared but no stage builds them.
#include <cstdint>

enum class BlockType : int32_t {
    INVALID = -1,  // a block not yet set up
    ALPHABET = 0,  // a letter block
    CRIMP = 1,
    Animal = 4,  // an animal to rescue
    SPACE = 5,
};
