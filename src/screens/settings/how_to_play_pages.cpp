/*
 * Turns the how-to-play JSON into page records, or into one ContentError for the first thing
 * wrong. load fetches the resource text and hands it to parse, which checks the outer form and
 * then runs one PageReader over the entries in order. blank needs no file and builds the same
 * number of pages itself.
 */
#include "screens/settings/how_to_play_pages.h"

#include <nlohmann/json.hpp>

#include "engine/platform/resources.h"

namespace {

using nlohmann::json;

// Reading stops at the first fault; `where` names the key that holds it.
struct PageReader {
    std::string fault;

    // Returns false in every case, so a check can record its fault and leave in one statement. A
    // fault already stored is kept.
    bool fail(std::string what) {
        if (fault.empty()) fault = std::move(what);
        return false;
    }
    // An empty text is refused like a missing one, so a page that passes has no empty title, body
    // or picture.
    bool string(const json& object, const char* key, const std::string& where, std::string& out) {
        const auto it = object.find(key);
        if (it == object.end() || !it->is_string()) return fail(where + "." + key + " is missing or not a text");
        out = it->get<std::string>();
        if (out.empty()) return fail(where + "." + key + " is empty");
        return true;
    }
    bool text(const json& page, const char* language, const std::string& where, HowToPlayText& out) {
        const auto it = page.find(language);
        if (it == page.end() || !it->is_object()) return fail(where + "." + language + " is missing or not an object");
        const std::string at = where + "." + language;
        return string(*it, "title", at, out.title) && string(*it, "body", at, out.body);
    }
    bool page(const json& entry, int index, HowToPlayPage& out) {
        const std::string where = "pages[" + std::to_string(index) + "]";
        if (!entry.is_object()) return fail(where + " is not an object");
        const auto number = entry.find("page");
        if (number == entry.end() || !number->is_number_integer())
            return fail(where + ".page is missing or not a whole number");
        out.page = number->get<int>();
        // The number must match the position: entry 2 has to say page 3, so a swapped, repeated or
        // skipped page is caught.
        if (out.page != index + 1)
            return fail(where + ".page is " + std::to_string(out.page) + "; entry " + std::to_string(index) +
                        " must be page " + std::to_string(index + 1));
        // The && chain ends at the first failure; `out` may then be half filled, and parse drops
        // the whole result.
        return string(entry, "picture", where, out.picture) && text(entry, "ja", where, out.ja) &&
               text(entry, "en", where, out.en);
    }
};

}  // namespace

Loaded<HowToPlayPages> HowToPlayPages::parse(std::string_view text, std::string_view file) {
    // With exceptions off, malformed JSON comes back as a discarded value instead of a throw.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return ContentError{std::string(file), 0, "not valid JSON"};
    // find is asked only of an object; for other values end() stands in and the next test refuses
    // them.
    const auto list = doc.is_object() ? doc.find("pages") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array())
        return ContentError{std::string(file), 0, "no \"pages\" list"};
    if (list->size() != kPageCount)
        return ContentError{std::string(file), 0,
                            "\"pages\" holds " + std::to_string(list->size()) + " entries; the popup shows " +
                                std::to_string(kPageCount)};
    PageReader reader;
    HowToPlayPages result;
    result.pages.resize(kPageCount);
    for (int i = 0; i < kPageCount; ++i)
        if (!reader.page((*list)[static_cast<size_t>(i)], i, result.pages[static_cast<size_t>(i)]))
            return ContentError{std::string(file), 0, reader.fault};
    return result;
}

Loaded<HowToPlayPages> HowToPlayPages::load() {
    const auto text = engine::Resources::loadText(kResource);
    if (!text) return ContentError{kResource, 0, "missing: the how-to-play texts are not shipped"};
    return parse(*text);
}

HowToPlayPages HowToPlayPages::blank() {
    HowToPlayPages result;
    for (int i = 1; i <= kPageCount; ++i) result.pages.push_back({i, "HowToPlay/page" + std::to_string(i), {}, {}});
    return result;
}
