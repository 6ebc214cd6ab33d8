/*
 * Holds the end values outside the keys and blends the two surrounding keys between them.
 */
#include "ui/hermite_curve.h"

float HermiteCurve::Evaluate(double time) const {
    if (keys_.empty()) return 0;
    if (time >= keys_.back().time) return keys_.back().value;
    if (time <= keys_.front().time) return keys_.front().value;
    std::size_t i = 1;
    while (keys_[i].time < time) ++i;
    const HermiteKey& a = keys_[i - 1];
    const HermiteKey& b = keys_[i];
    const double span = b.time - a.time;
    if (!(span > 0)) return b.value;
    const double s = (time - a.time) / span;
    const double s2 = s * s, s3 = s2 * s;
    // Slopes are per unit of time, so span rescales them to s. Halfway, the four weights are 0.5,
    // 0.125, 0.5 and -0.125.
    const double value = (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
                         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
    return static_cast<float>(value);
}
