#pragma once
// Seedable random numbers with a generator of our own, so the same seed gives the same
// draws on every machine and standard library.
#include <cstdint>

namespace vexo {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed);

    void seed(uint64_t seed);
    // An integer in [min, max): the top is excluded. Returns min when max <= min.
    int range(int min, int max);
    // A float in [min, max]: the top is included.
    float range(float min, float max);
    // A float in [0, 1], both ends included.
    float value();
    uint32_t next();

private:
    uint32_t m_state[4];
};

} // namespace vexo
