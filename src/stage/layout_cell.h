#pragma once
// What one cell of a layout file builds. Spaces and tabs around the cell's
// text are trimmed first; then:
//   ""  or "-"     no cell: neither backdrop nor block
//   "+"            an empty cell: backdrop only
//   "*" "#" "$"    an animal of the stage's first, second or third kind
//   "?"            a letter block with a letter from the bag
//   anything else  a letter block showing the text as written: "QU" is one
//                  block that adds both letters to the word, "a" a lower-case one
#include <string>
#include <string_view>

struct LayoutCell {
    enum class Kind { NoCell, Empty, Animal, RandomLetter, Block };

    Kind kind = Kind::NoCell;
    int slot = 0;      // animal kind slot 1-3
    std::string text;  // a block's text as written

    static LayoutCell of(std::string_view raw);
    static std::string_view trimmed(std::string_view raw);
};
