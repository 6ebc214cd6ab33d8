/*
 * Grows or shrinks a row of toggles to a page count and switches on the one for the current page.
 */
#include "ui/page_control.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

void PageControl::awake() {
    if (engine::Toggle* base = indicatorBase.get()) base->gameObject().setActive(false);
}

void PageControl::SetNumberOfPages(int n) {
    engine::Toggle* base = indicatorBase.get();
    while (static_cast<int>(indicators.size()) < n) {
        engine::GameObject* parent = base ? base->gameObject().parent() : nullptr;
        engine::GameObject* copy = engine().instantiate(indicatorTemplate, parent);
        if (!copy) throw std::logic_error("the page control needs an indicatorTemplate that builds its toggle");
        engine::Toggle* toggle = copy->getComponent<engine::Toggle>();
        if (!toggle) {
            // The copy already exists at this point, so it is destroyed before the throw rather
            // than left behind without an entry in the row.
            copy->destroy();
            throw std::logic_error("the page control's indicatorTemplate must carry a Toggle");
        }
        copy->setActive(true);
        if (base) {
            copy->transform().setLocalScale(base->transform().localScale());
            // A group the copy brought along is kept; only a copy without one joins the
            // template's.
            if (!toggle->group()) toggle->setGroup(base->group());
        }
        toggle->setIsOn(false);
        indicators.emplace_back(toggle);
    }
    // For a negative n the size test stays true even at zero, so the emptiness test is what ends
    // the loop.
    while (static_cast<int>(indicators.size()) > n && !indicators.empty()) {
        if (engine::Toggle* last = indicators.back().get()) last->gameObject().destroy();
        indicators.pop_back();
    }
}

void PageControl::SetCurrentPage(int index) {
    if (index < 0 || index >= static_cast<int>(indicators.size())) return;
    if (engine::Toggle* toggle = indicators[static_cast<std::size_t>(index)].get()) toggle->setIsOn(true);
}
