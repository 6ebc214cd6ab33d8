#include "app/word_book_ops.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_queries.h"
#include "engine/core/engine.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_events.h"
#include "screens/cell_item.h"
#include "screens/word_book_controller.h"
#include "state/data_base.h"
#include "state/review_schedule.h"
#include "state/save_data_base.h"

namespace {

WordBookController* findBook(engine::Engine& engine) {
    engine::GameObject* root = engine.find("WordBook", true);
    return root ? root->getComponent<WordBookController>() : nullptr;
}

std::string childText(const engine::GameObject& object, const char* name) {
    engine::GameObject* child = object.findChild(name);
    auto* text = child ? child->getComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

std::vector<engine::GameObject*> shownRows(const WordBookController& book) {
    std::vector<engine::GameObject*> rows;
    for (const auto& slot : book.ItemWord)
        if (engine::GameObject* row = slot.get(); row && row->activeSelf() && !row->destroyQueued()) rows.push_back(row);
    return rows;
}

Json rowJson(const engine::GameObject& row) {
    const auto* cell = row.getComponent<CellItem>();
    const engine::GameObject* badge = row.findChild("Badge");
    return Json{{"word", childText(row, "EngWordText")},
                {"date", childText(row, "DateText")},
                {"badge", badge && badge->activeSelf()},
                {"word_id", cell ? cell->word_id : 0},
                {"array_no", cell ? cell->array_no : -1}};
}

// The translation popup that is open (in the word book or as the stage's window), else null.
Json popupJson(engine::Engine& engine) {
    engine::GameObject* popup = engine.find("TransPopup(Clone)");
    if (!popup || popup->destroyQueued()) return nullptr;
    const engine::GameObject* icon = popup->findChild("NewIcon");
    const engine::GameObject* speaker = popup->findChild("SpeakButton");
    return Json{{"EngText", childText(*popup, "EngText")},
                {"JapText", childText(*popup, "JapText")},
                {"NewIcon", icon && icon->activeSelf()},
                {"IpaText", childText(*popup, "IpaText")},
                {"SpeakButton", speaker && speaker->activeSelf()}};
}

// The dictionary's id and spelling of a word, as the stage judges it: lower case, then capitalised.
std::optional<std::pair<int32_t, std::string>> lookUp(const SqliteDatabase& db, std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string capitalised = word;
    if (!capitalised.empty()) capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    for (const std::string& form : {word, capitalised}) {
        DataTable table = DictionaryQueries::byWord(db, form);
        if (table.Rows.empty()) continue;
        const DataRow& last = table.Rows.back();
        if (auto id = last.getInt("item_id")) return std::pair{*id, last.getText("word").value_or(form)};
    }
    return std::nullopt;
}

Json addWordsOp(const Json& command) {
    const Json& words = command["words"];
    if (!words.is_array()) throw ScriptError("addwords needs \"words\": [\"cat\", ...]");
    SqliteDatabase db(DictionaryQueries::kFileName);
    Json added = Json::array(), missing = Json::array();
    DataBase::WordIDAddList.clear();
    DataBase::WordStrAddList.clear();
    for (const Json& w : words) {
        if (!w.is_string()) throw ScriptError("\"words\" must hold strings");
        auto found = lookUp(db, w.get<std::string>());
        if (!found) {
            missing.push_back(w);
            continue;
        }
        DataBase::WordIDAddList.push_back(found->first);
        DataBase::WordStrAddList.push_back(found->second);
        added.push_back(Json{{"word", found->second}, {"item_id", found->first}});
    }
    SaveDataBase::saveWord();
    ReviewSchedule::wordsMade(DataBase::WordIDAddList, DataBase::WordStrAddList, ReviewSchedule::today());
    // saveData stores the mark with the words; a stage clear would do the same
    SaveDataBase::SetBool(SaveDataBase::SAVE_NEW_WORDBOOK, DataBase::NewWordBook);
    DataBase::WordIDAddList.clear();
    DataBase::WordStrAddList.clear();
    const bool flushed = engine::Prefs::store().flush();
    return Json{{"added", added}, {"missing", missing}, {"flushed", flushed}};
}

// Moves the list so that the row's top edge lies at the view's top (as far as the list goes).
void scrollIntoView(engine::GameObject& row) {
    engine::GameObject* content = row.parent();
    engine::GameObject* view = content ? content->parent() : nullptr;
    auto* scroll = view ? view->getComponent<engine::ScrollRect>() : nullptr;
    if (!scroll || !scroll->content()) return;
    const float contentTop = scroll->content()->worldCorners()[1].y;
    const float rowTop = engine::RectTransform::of(row).worldCorners()[1].y;
    const float hidden = scroll->content()->size().y - scroll->viewport().size().y;
    if (hidden <= 0) return;
    scroll->setNormalizedPosition(1, 1 - std::clamp(contentTop - rowTop, 0.0f, hidden) / hidden);
}

Json openWordOp(const Json& command, engine::Engine& engine) {
    WordBookController* book = findBook(engine);
    if (!book) throw ScriptError("the word book is not shown: load WordBookScenePortrait first");
    const auto rows = shownRows(*book);
    engine::GameObject* row = nullptr;
    if (command.contains("index")) {
        const int index = scriptInt(command, "index");
        if (index < 0 || static_cast<size_t>(index) >= rows.size())
            throw ScriptError("index must be between 0 and " + std::to_string(rows.size()) + " - 1");
        row = rows[static_cast<size_t>(index)];
    } else if (command.contains("word")) {
        const std::string word = scriptString(command, "word");
        for (engine::GameObject* r : rows)
            if (childText(*r, "EngWordText") == word) row = r;
        if (!row) throw ScriptError("no row shows the word " + word);
    } else {
        throw ScriptError("openword needs \"index\" or \"word\"");
    }
    scrollIntoView(*row);
    engine.step();  // the list lays out at its new place
    const engine::Canvas* canvas = engine::Canvas::rootCanvasOf(*row);
    if (!canvas) throw ScriptError("the row is not on a canvas");
    const auto corners = engine::RectTransform::of(*row).worldCorners();
    const engine::Vec2 pixel = canvas->canvasToScreen((corners[0] + corners[2]) * 0.5f);
    engine::GameObject* top = engine::UiEvents::of(engine).raycast(pixel);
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

Json wordBookStateJson(engine::Engine& engine) {
    Json state{{"scene", engine.scenes().activeScene().name()}};
    if (WordBookController* book = findBook(engine)) {
        const auto* count = book->WordCountText.get();
        const auto* toggle = book->UnreadToggle.get();
        state["WordCountText"] = count ? count->text() : std::string();
        state["UnreadToggle"] = toggle && toggle->isOn();
        Json rows = Json::array();
        for (engine::GameObject* row : shownRows(*book)) rows.push_back(rowJson(*row));
        state["rows"] = rows;
    }
    state["NewWordBook"] = DataBase::NewWordBook;
    state["popup"] = popupJson(engine);
    return state;
}

void addWordBookOps(ScriptRunner& runner, engine::Engine& engine) {
    runner.add("wordbook", [&engine](const Json&) { return wordBookStateJson(engine); });
    runner.add("addwords", [](const Json& c) {
        try {
            return addWordsOp(c);
        } catch (const ScriptError&) {
            throw;
        } catch (const std::exception& e) {
            throw ScriptError(std::string("dictionary: ") + e.what());
        }
    });
    runner.add("openword", [&engine](const Json& c) { return openWordOp(c, engine); });
}
