/*
 * Stores and finds a row's values by column name; setting a column again replaces its value.
 */
#include "dictionary/data_row.h"

void DataRow::set(std::string column, std::optional<DataValue> value) {
    values_.insert_or_assign(std::move(column), std::move(value));
}

std::optional<DataValue> DataRow::get(std::string_view column) const {
    auto it = values_.find(column);
    return it == values_.end() ? std::nullopt : it->second;
}
