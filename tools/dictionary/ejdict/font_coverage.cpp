/*
 * Opens a chain of fonts with FreeType and answers whether one of them has a glyph for a
 * character, remembering the answers for the Basic Multilingual Plane.
 */
#include "ejdict/font_coverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace ejdict {

struct FontCoverage::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    // Faces are released before the library that owns them. When the constructor throws on a bad
    // file, faces_ already exists, so this also frees the fonts opened until then.
    ~Faces() {
        for (FT_Face face : faces) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

FontCoverage::FontCoverage(const std::vector<std::filesystem::path>& files) : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) != 0) throw std::runtime_error("FreeType failed to start");
    for (const auto& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(faces_->library, file.c_str(), 0, &face) != 0)
            throw std::runtime_error("not a readable font: " + file.string());
        faces_->faces.push_back(face);
    }
}

// Defined here because unique_ptr needs the complete Faces type to delete it.
FontCoverage::~FontCoverage() = default;

bool FontCoverage::drawable(char32_t c) const {
    const bool bmp = c < 0x10000;
    if (bmp && !known_.empty() && known_[c] != 0) return known_[c] == 1;
    bool has = false;
    // FreeType returns glyph index 0 for a character the font lacks.
    for (FT_Face face : faces_->faces)
        if (FT_Get_Char_Index(face, static_cast<FT_ULong>(c)) != 0) {
            has = true;
            break;
        }
    if (bmp) {
        // The table is allocated on the first question, one byte per character; characters from
        // 0x10000 up are looked up afresh each time.
        if (known_.empty()) known_.assign(0x10000, 0);
        known_[c] = has ? 1 : 2;
    }
    return has;
}

}  // namespace ejdict
