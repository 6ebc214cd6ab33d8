#pragma once
// A failed open, prepare, step or finalize of a dictionary query.
#include <stdexcept>
#include <string>

class SqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
