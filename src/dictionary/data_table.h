#pragma once
// A query result: column names in select order, rows in the order SQLite gives them.
#include <string>
#include <vector>

#include "dictionary/data_row.h"

struct DataTable {
    std::vector<std::string> Columns;
    std::vector<DataRow> Rows;
};
