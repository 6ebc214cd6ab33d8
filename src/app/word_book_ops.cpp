/*
 * Script ops that read and drive the word book: one reports its state, one stores words, and two
 * scroll to a row or tap it. Except for addwords, they answer with the JSON built by
 * wordBookStateJson, so a script sees the same shape after each. The row ops pick an entry by
 * index or word, scroll it into view and step the engine themselves, because rows and popups take
 * shape only as frames run. Words are added through the shared lists in DataBase, which the save
 * and the review schedule then work from.
 */
#include "app/word_book_ops.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_queries.h"
#include "dictionary/word_rule.h"
#include "engine/core/engine.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_events.h"
#include "screens/word_book/cell_item.h"
#include "screens/word_book/word_book_controller.h"
#include "screens/word_book/word_book_list.h"
#include "screens/word_book/word_book_row.h"
#include "stage/ignore_words.h"
#include "state/data_base.h"
#include "state/review_schedule.h"
#include "state/save_data_base.h"
#include "state/well_known_names.h"

namespace {

// Null when there is no such object or it lacks the controller. Callers use this to tell whether
// the word book is there.
WordBookController* findBook(engine::Engine& engine) {
    engine::GameObject* root = engine.find(names::kWordBook, true);
    return root ? root->getComponent<WordBookController>() : nullptr;
}

// A missing child, or one without a Text, reads as an empty string, so the keys of an answer stay
// the same whatever the popup or row holds.
std::string childText(const engine::GameObject& object, const char* name) {
    engine::GameObject* child = object.findChild(name);
    auto* text = child ? child->getComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

// What the list shows for entry i, from the word itself: the same whether its row is in sight or not.
Json entryJson(const WordBookEntry& entry) {
    const auto& words = DataBase::WordDataList;
    // An entry that points outside the word list becomes a JSON null instead of being left out.
    // The position in "rows" therefore stays the index that openword and scrollword accept.
    if (entry.array_no < 0 || static_cast<size_t>(entry.array_no) >= words.size()) return nullptr;
    const Word& word = words[static_cast<size_t>(entry.array_no)];
    const WordBookRowContent content = WordBookRowContent::of(word);
    return Json{{"word", content.word},
                {"date", content.date},
                {"meaning", content.meaning},
                {"badge", content.badge},
                {"word_id", word.item_id},
                {"array_no", entry.array_no}};
}

// The translation popup that is open (in the word book or as the stage's window), else null.
Json popupJson(engine::Engine& engine) {
    engine::GameObject* popup = engine.find("TransPopup(Clone)");
    // A popup already queued for destruction can still be found by name, but counts as closed.
    if (!popup || popup->destroyQueued()) return nullptr;
    const engine::GameObject* icon = popup->findChild("NewIcon");
    const engine::GameObject* speaker = popup->findChild("SpeakButton");
    return Json{{"EngText", childText(*popup, "EngText")},
                {"JapText", childText(*popup, "JapText")},
                {"NewIcon", icon && icon->activeSelf()},
                {"IpaText", childText(*popup, "IpaText")},
                {"SpeakButton", speaker && speaker->activeSelf()}};
}

// The dictionary's id and spelling of a word, judged as the stage judges it.
std::optional<std::pair<int32_t, std::string>> lookUp(const SqliteDatabase& db, const IgnoreWords::Set& refused,
                                                       const std::string& word) {
    std::optional<std::pair<int32_t, std::string>> found;
    // The rule decides which forms of the word to try and calls back for each. The callback
    // answers whether the dictionary has that form and, as a side effect, keeps its id and
    // spelling in found.
    const bool accepted = WordRule::judge(word, refused, [&](const std::string& form) {
        DataTable table = DictionaryQueries::byWord(db, form);
        if (table.Rows.empty()) return false;
        const DataRow& last = table.Rows.back();  // several rows of one spelling: the last one counts
        // The spelling kept is the dictionary's own, or the tried form if the row has no text for
        // it. A row without an integer id sets nothing.
        if (auto id = last.getInt("item_id")) found = std::pair{*id, last.getText("word").value_or(form)};
        return found.has_value();
    }).has_value();
    // A hit in the dictionary is not enough: when the rule turns the word down, the row found on
    // the way is dropped.
    return accepted ? found : std::nullopt;
}

// Collects the accepted words in DataBase's two add lists, kept in step so that place i in both
// means the same word, then saves from them. A word that is not accepted goes to "missing" and the
// rest carry on.
Json addWordsOp(const Json& command) {
    const Json& words = command["words"];
    if (!words.is_array()) throw ScriptError("addwords needs \"words\": [\"cat\", ...]");
    SqliteDatabase db(DictionaryQueries::kFileName);
    const IgnoreWords::Set refused = IgnoreWords::load();
    Json added = Json::array(), missing = Json::array();
    // Anything left in the lists from earlier would otherwise be saved along with this command's
    // words.
    DataBase::WordIDAddList.clear();
    DataBase::WordStrAddList.clear();
    for (const Json& w : words) {
        // Thrown before saveWord is reached, so one wrong element means that none of the batch is
        // stored.
        if (!w.is_string()) throw ScriptError("\"words\" must hold strings");
        auto found = lookUp(db, refused, w.get<std::string>());
        if (!found) {
            missing.push_back(w);
            continue;
        }
        // A word given twice is pushed twice, as nothing here merges duplicates.
        DataBase::WordIDAddList.push_back(found->first);
        DataBase::WordStrAddList.push_back(found->second);
        added.push_back(Json{{"word", found->second}, {"item_id", found->first}});
    }
    SaveDataBase::saveWord();
    // Reads the same lists, so it has to run before they are emptied below.
    ReviewSchedule::wordsMade(DataBase::WordIDAddList, DataBase::WordStrAddList, ReviewSchedule::today());
    // saveData stores the mark with the words; a stage clear would do the same
    SaveDataBase::SetBool(SaveDataBase::SAVE_NEW_WORDBOOK, DataBase::NewWordBook);
    DataBase::WordIDAddList.clear();
    DataBase::WordStrAddList.clear();
    // A failed flush is reported in the answer and not thrown, because the words have been handed
    // to the store by then.
    const bool flushed = engine::Prefs::store().flush();
    return Json{{"added", added}, {"missing", missing}, {"flushed", flushed}};
}

// The entry of the list that the command names by "index" (its place in the list) or "word".
int entryIndex(const Json& command, const WordBookController& book, const char* op) {
    const auto& entries = book.entries();
    // If the command has both keys, "index" wins and "word" is not looked at.
    if (command.contains("index")) {
        const int index = scriptInt(command, "index");
        if (index < 0 || static_cast<size_t>(index) >= entries.size())
            throw ScriptError("index must be between 0 and " + std::to_string(entries.size()) + " - 1");
        return index;
    }
    if (command.contains("word")) {
        const std::string word = scriptString(command, "word");
        // The search runs to the end without a break, so the last match wins: with the word at
        // places 0 and 4, the answer is 4.
        int found = -1;
        for (size_t i = 0; i < entries.size(); ++i) {
            // A negative array_no turns into a huge unsigned number here, so the single bound
            // check below rejects it too.
            const size_t no = static_cast<size_t>(entries[i].array_no);
            if (no < DataBase::WordDataList.size() && DataBase::WordDataList[no].word == word) found = static_cast<int>(i);
        }
        if (found < 0) throw ScriptError("no row shows the word " + word);
        return found;
    }
    throw ScriptError(std::string(op) + " needs \"index\" or \"word\"");
}

// Guards the row ops: they go on to use book.list without testing it again.
WordBookController& shownBook(engine::Engine& engine) {
    WordBookController* book = findBook(engine);
    if (!book || !book->list) throw ScriptError("the word book is not shown: load WordBookScenePortrait first");
    return *book;
}

// Moves the list so that the entry's row lies at the view's top (as far as the list goes) and lays it out there.
engine::GameObject& scrollTo(engine::Engine& engine, WordBookController& book, int index) {
    book.list->ScrollToIndex(index);
    // The list makes rows only for what is in sight, so a frame has to run before rowFor can be
    // asked for the new one.
    engine.step();
    engine::GameObject* row = book.list->rowFor(index);
    if (!row) throw ScriptError("the row of entry " + std::to_string(index) + " did not come into view");
    return *row;
}

Json scrollWordOp(const Json& command, engine::Engine& engine) {
    WordBookController& book = shownBook(engine);
    scrollTo(engine, book, entryIndex(command, book, "scrollword"));
    // Taken after the scroll and its frame, so the state and the rows in sight belong to the same
    // moment.
    Json answer = wordBookStateJson(engine);
    Json inSight = Json::array();
    for (engine::GameObject* row : book.ItemWord()) inSight.push_back(childText(*row, "EngWordText"));
    answer["inSight"] = inSight;
    return answer;
}

// Taps through the real input path rather than opening the popup directly, so whatever covers the
// row gets the tap, and "hit" tells what that was.
Json openWordOp(const Json& command, engine::Engine& engine) {
    WordBookController& book = shownBook(engine);
    engine::GameObject* row = &scrollTo(engine, book, entryIndex(command, book, "openword"));
    const engine::Canvas* canvas = engine::Canvas::rootCanvasOf(*row);
    if (!canvas) throw ScriptError("the row is not on a canvas");
    const auto corners = engine::RectTransform::of(*row).worldCorners();
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre: (0, 0) and (200,
    // 80) give (100, 40).
    const engine::Vec2 pixel = canvas->canvasToScreen((corners[0] + corners[2]) * 0.5f);
    // Asked before the press, since afterwards the popup may lie over this point.
    engine::GameObject* top = engine::UiEvents::of(engine).raycast(pixel);
    // Press and release each get a frame of their own, so the game sees the button down before it
    // sees it go up.
    engine.input().injectPress(pixel.x, pixel.y);
    engine.step();
    engine.input().injectRelease(pixel.x, pixel.y);
    engine.step();
    engine.step();  // the popup's first frame fills its texts
    Json answer = wordBookStateJson(engine);
    answer["hit"] = top ? Json(top->name()) : Json(nullptr);
    return answer;
}

}  // namespace

// Can be asked in any scene. Without a word book the answer holds just the scene, the new-word
// mark and the popup, and the missing "rows" key tells a script that the book is not there.
Json wordBookStateJson(engine::Engine& engine) {
    Json state{{"scene", engine.scenes().activeScene().name()}};
    if (WordBookController* book = findBook(engine)) {
        // Each of these references may be empty. Texts then read as "" and switches as false.
        const auto* count = book->WordCountText.get();
        const auto* toggle = book->UnreadToggle.get();
        state["WordCountText"] = count ? count->text() : std::string();
        state["UnreadToggle"] = toggle && toggle->isOn();
        state["search"] = book->search();
        state["sort"] = WordBookFilter::name(book->sort());
        const auto* exported = book->ExportText.get();
        state["ExportText"] = exported ? exported->text() : std::string();
        const auto* empty = book->EmptyBook.get();
        state["EmptyBook"] = empty && empty->activeSelf();
        Json rows = Json::array();
        for (const WordBookEntry& entry : book->entries()) rows.push_back(entryJson(entry));
        state["rows"] = rows;
    }
    state["NewWordBook"] = DataBase::NewWordBook;
    state["popup"] = popupJson(engine);
    return state;
}

// The callbacks keep a reference to the engine, so it must outlive the runner they are added to.
void addWordBookOps(ScriptRunner& runner, engine::Engine& engine) {
    runner.add("wordbook", [&engine](const Json&) { return wordBookStateJson(engine); });
    runner.add("addwords", [](const Json& c) {
        try {
            return addWordsOp(c);
        } catch (const ScriptError&) {
            // Script errors already carry a message meant for the script, so they pass unchanged.
            // Other exceptions, such as a failed query, get the "dictionary: " prefix below.
            throw;
        } catch (const std::exception& e) {
            throw ScriptError(std::string("dictionary: ") + e.what());
        }
    });
    runner.add("openword", [&engine](const Json& c) { return openWordOp(c, engine); });
    runner.add("scrollword", [&engine](const Json& c) { return scrollWordOp(c, engine); });
}
