#pragma once
// One row of a query result: column name -> value. INTEGER reads as int32,
// REAL as double, TEXT as string, BLOB as bytes; NULL and a name that is not
// in the row read as nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using DataValue = std::variant<int32_t, double, std::string, std::vector<uint8_t>>;

class DataRow {
public:
    void set(std::string column, std::optional<DataValue> value);

    std::optional<DataValue> get(std::string_view column) const;
    // The value when it is of that kind; nothing otherwise.
    std::optional<int32_t> getInt(std::string_view column) const { return getAs<int32_t>(column); }
    std::optional<double> getDouble(std::string_view column) const { return getAs<double>(column); }
    std::optional<std::string> getText(std::string_view column) const { return getAs<std::string>(column); }
    std::optional<std::vector<uint8_t>> getBytes(std::string_view column) const {
        return getAs<std::vector<uint8_t>>(column);
    }

private:
    template <class T>
    std::optional<T> getAs(std::string_view column) const {
        auto it = values_.find(column);
        if (it == values_.end() || !it->second || !std::holds_alternative<T>(*it->second)) return std::nullopt;
        return std::get<T>(*it->second);
    }

    std::map<std::string, std::optional<DataValue>, std::less<>> values_;
};
