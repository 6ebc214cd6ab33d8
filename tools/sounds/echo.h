#pragma once
// One feedback delay with a soft low-pass in the loop, so each repeat is
// quieter and duller than the last.
#include <cstddef>
#include <vector>

namespace sounds {

class Echo {
public:
    Echo(int rate, double delaySeconds, float feedback);
    // The repeats only, without the dry input.
    float process(float in);

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    float feedback_;
    float tone_ = 0;
};

}  // namespace sounds
