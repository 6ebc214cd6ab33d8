#pragma once
// A small room: eight damped feedback combs in parallel, then four allpasses
// to smear them (the classic Schroeder/Moorer layout). Mono in, wet out.
#include <cstddef>
#include <vector>

namespace sounds {

class Reverb {
public:
    // room 0..1 sets the tail length, damp 0..1 how quickly highs fade.
    Reverb(int rate, float room, float damp);
    float process(float in);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_, damp_;
};

}  // namespace sounds
