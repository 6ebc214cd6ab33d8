#pragma once
// A fixed-size 2D grid indexed (first, second), e.g. (column, row) for the
// board or (line, column) for raw layout codes. Reads outside it are a fault.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height) : width_(width), height_(height), cells_(size_t(width) * size_t(height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int a, int b) const { return a >= 0 && a < width_ && b >= 0 && b < height_; }

    T& operator()(int a, int b) { return cells_[index(a, b)]; }
    const T& operator()(int a, int b) const { return cells_[index(a, b)]; }

private:
    size_t index(int a, int b) const {
        if (!contains(a, b))
            throw std::out_of_range("grid cell (" + std::to_string(a) + ", " + std::to_string(b) + ") outside " +
                                    std::to_string(width_) + " x " + std::to_string(height_));
        return size_t(a) * size_t(height_) + size_t(b);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};
