#pragma once
// The sample list's row: a word, how often it was made and when it was saved.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "ui/table_view_cell.h"

struct ShopItemData {
    int item_id = 0;
    std::string word;
    int count = 0;
    std::string savetime;
};

class ShopItemTableViewCell : public TableViewCell<ShopItemData> {
public:
    engine::Handle<engine::Text> wordLabel;
    engine::Handle<engine::Text> countLabel;
    engine::Handle<engine::Text> savetimeLabel;

    void UpdateContent(const ShopItemData& itemData) override;
};
