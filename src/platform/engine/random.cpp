/*
 * Expands a 64-bit seed into four 32-bit words of state, then steps that state once per draw.
 * Integer and float draws alike go through next(), so the order of calls is part of the sequence a
 * seed produces.
 */
#include "platform/engine/random.h"

namespace vexo {

namespace {
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
} // namespace

Random::Random(uint64_t s) { seed(s); }

void Random::seed(uint64_t s) {
    uint64_t a = splitmix64(s);
    // The first call advanced s, so b differs from a and the four words can't all be zero, a state
    // the generator would never leave.
    uint64_t b = splitmix64(s);
    m_state[0] = static_cast<uint32_t>(a);
    m_state[1] = static_cast<uint32_t>(a >> 32);
    m_state[2] = static_cast<uint32_t>(b);
    m_state[3] = static_cast<uint32_t>(b >> 32);
}

// xoshiro128**
uint32_t Random::next() {
    const uint32_t result = rotl(m_state[1] * 5, 7) * 9;
    const uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 11);
    return result;
}

int Random::range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first because max - min can overflow an int. With span 10, a draw of 0x80000000
    // picks 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift keeps the bias below 2^-32 for any span an int can hold.
    const uint64_t pick = (static_cast<uint64_t>(next()) * span) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(pick));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1.
    return static_cast<float>(next() >> 8) / 16777215.0f;
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

} // namespace vexo
