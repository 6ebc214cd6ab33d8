#pragma once
// Resonant filter (trapezoidal state-variable form): stays stable for any
// cutoff below Nyquist, so cutoffs may sweep from sample to sample.

namespace sounds {

class StateVariableFilter {
public:
    struct Output {
        float low, band, high;
    };

    StateVariableFilter(int rate, double cutoff, double q);
    void setCutoff(double cutoff);
    Output process(float in);

private:
    int rate_;
    double k_;
    double a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace sounds
