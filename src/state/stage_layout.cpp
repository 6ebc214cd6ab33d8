/*
 * Turns a stage's layout text into a grid of cell codes. load fetches the text and hands it to
 * parse, which cuts all lines first, then checks and splits them from the top. The first faulty
 * line decides the error, and no partly read layout is returned.
 */
#include "state/stage_layout.h"

#include "engine/platform/resources.h"
#include "state/csv_reader.h"

std::string StageLayout::pathFor(int32_t level) { return "CSV/stage" + std::to_string(level); }

Loaded<StageLayout> StageLayout::load(int32_t level) {
    std::string path = pathFor(level);
    auto text = engine::Resources::loadText(path);
    if (!text) return ContentError{path, 0, "the layout is missing"};
    return parse(*text, path);
}

Loaded<StageLayout> StageLayout::parse(std::string_view text, std::string_view resourcePath) {
    StageLayout layout;
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        // A text that ends in a line feed gets a last, empty line here, and an empty text gets a
        // single empty one; the loop below refuses both.
        layout.lines_.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }

    const std::string file(resourcePath);
    for (size_t i = 0; i < layout.lines_.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (layout.lines_[i].empty())
            return ContentError{file, line, "the line is empty (a line break after the last row?)"};
        auto fields = CSVReader::splitFields(layout.lines_[i]);
        if (i == 0) {
            layout.columns_ = static_cast<int32_t>(fields.size()) - 1;
            if (layout.columns_ == 0)
                return ContentError{file, line, "no columns: every cell of the first line needs a comma after it"};
        }
        if (fields.size() < static_cast<size_t>(layout.columns_))
            return ContentError{file, line,
                                "the line has " + std::to_string(fields.size()) + " cells, needs " +
                                    std::to_string(layout.columns_) + " (the column count of the first line)"};
        // Cuts what lies past the column count, so that cell() finds the same columns on each
        // line.
        fields.resize(static_cast<size_t>(layout.columns_));
        layout.cells_.push_back(std::move(fields));
    }
    return layout;
}
