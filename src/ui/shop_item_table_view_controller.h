#pragma once
// The sample list: four equal word rows of 135 units, loaded on the first frame.
#include "ui/shop_item_table_view_cell.h"
#include "ui/table_view_controller.h"

class ShopItemTableViewController : public TableViewController<ShopItemData> {
public:
    static constexpr float kRowHeight = 135;

    float CellHeightAtIndex(int index) override;
    // Fills tableData with the sample rows and lays the list out.
    void LoadData();

protected:
    void awake() override;
    void start() override;
};
