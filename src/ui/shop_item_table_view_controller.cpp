/*
 * Loads the icon sheet on awake, then fills the list with fixed sample rows at start.
 */
#include "ui/shop_item_table_view_controller.h"

#include "ui/sprite_sheet_manager.h"

void ShopItemTableViewController::awake() { SpriteSheetManager::Load("IconAtlas"); }

float ShopItemTableViewController::CellHeightAtIndex(int) { return kRowHeight; }

void ShopItemTableViewController::start() {
    // The base step hides the template cell and hooks up the scroll handler before any rows are
    // laid out.
    TableViewController::start();
    LoadData();
}

void ShopItemTableViewController::LoadData() {
    tableData.assign(4, ShopItemData{1, "apple", 2, "2018/12/29"});
    UpdateContents();
}
