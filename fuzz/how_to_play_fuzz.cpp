// The how-to-play pages: all eight pages with their texts, or refused as a whole.
#include "fuzz_check.h"
#include "screens/settings/how_to_play_pages.h"

// Feeds one input to the page parser and accepts two outcomes: an error whose text starts with the
// source name passed in, or a complete set.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto pages = HowToPlayPages::parse(fuzz::text(data, size), "HowToPlay/pages");
    if (!pages) {
        FUZZ_CHECK(pages.error().text().rfind("HowToPlay/pages", 0) == 0);
        return 0;
    }
    FUZZ_CHECK(pages->pages.size() == HowToPlayPages::kPageCount);
    for (size_t i = 0; i < pages->pages.size(); ++i) {
        const HowToPlayPage& p = pages->pages[i];
        // Page numbers start at 1, so index 0 must hold page 1; a gap, duplicate or swap fails
        // here.
        FUZZ_CHECK(p.page == static_cast<int>(i) + 1);
        for (bool japanese : {true, false}) FUZZ_CHECK(!p.text(japanese).title.empty() && !p.text(japanese).body.empty());
    }
    return 0;
}
