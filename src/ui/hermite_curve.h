#pragma once
// A curve through keys (time, value, in-slope, out-slope), evaluated as a
// cubic Hermite spline between neighbouring keys: a segment leaves its first
// key with that key's out-slope and reaches the next with its in-slope.
// Before the first key it holds the first value, after the last the last.
#include <vector>

struct HermiteKey {
    double time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class HermiteCurve {
public:
    HermiteCurve() = default;
    // Keys in increasing time.
    explicit HermiteCurve(std::vector<HermiteKey> keys) : keys_(std::move(keys)) {}

    const std::vector<HermiteKey>& keys() const { return keys_; }
    // 0 for a curve without keys.
    float Evaluate(double time) const;

private:
    std::vector<HermiteKey> keys_;
};
