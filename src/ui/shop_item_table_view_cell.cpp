/*
 * Writes one row's word, count and save time into the cell's labels, skipping a label whose handle
 * is empty.
 */
#include "ui/shop_item_table_view_cell.h"

void ShopItemTableViewCell::UpdateContent(const ShopItemData& itemData) {
    if (wordLabel) wordLabel->setText(itemData.word);
    if (countLabel) countLabel->setText(std::to_string(itemData.count));
    if (savetimeLabel) savetimeLabel->setText(itemData.savetime);
}
