#pragma once
// The titles, bodies and pictures of the eight how-to-play pages, read from
// the text resource "HowToPlay/pages" (pages.json):
//   {"pages": [{"page": 1, "picture": "HowToPlay/page1",
//               "ja": {"title": "…", "body": "…"}, "en": {"title": "…", "body": "…"}}, …]}
// Entry i is page i + 1. A file that does not have this form is refused as a
// whole with the entry and key at fault, so the popup never shows half a set.
#include <string>
#include <string_view>
#include <vector>

#include "state/content_error.h"

struct HowToPlayText {
    std::string title;
    std::string body;
};

struct HowToPlayPage {
    int page = 0;
    std::string picture;  // sprite path without extension
    HowToPlayText ja;
    HowToPlayText en;

    const HowToPlayText& text(bool japanese) const { return japanese ? ja : en; }
};

class HowToPlayPages {
public:
    static constexpr int kPageCount = 8;
    static constexpr const char* kResource = "HowToPlay/pages";

    std::vector<HowToPlayPage> pages;  // kPageCount entries, in page order

    static Loaded<HowToPlayPages> parse(std::string_view json, std::string_view file = kResource);
    static Loaded<HowToPlayPages> load();
    // Pages with their pictures and no texts: what the popup shows when the file is refused.
    static HowToPlayPages blank();
};
