#pragma once
// CellItem: on each row of the word book. A touch on the row opens the
// translation popup for its word with a dimmed background, and clears the
// word's unread mark in memory and in storage (storage is written only when
// the mark was set). The row itself stays where it is until the list is
// built again; only its "Badge" hides.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace engine {
class Canvas;
}

class CellItem : public engine::Component {
public:
    int32_t word_id = 0;   // the word's item_id in the dictionary
    int32_t array_no = 0;  // the word's index in DataBase::WordDataList
    engine::Template transPopupPrefab;         // the popup to open
    engine::Handle<engine::Canvas> m_canvas;   // of "Canvas", looked up on creation

    virtual void OpenPopup();

protected:
    void awake() override;

private:
    void clearUnreadMark();
};
