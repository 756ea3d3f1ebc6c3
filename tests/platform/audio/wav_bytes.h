#pragma once
// Builds WAV file bytes for the audio tests.
#include <cstdint>
#include <string>

namespace vexo::test {

struct WavShape {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t frames = 22050;
    int blockAlignError = 0;      // added to the block align
    uint32_t declaredExtra = 0;   // the data chunk claims this many bytes more than it holds
    std::string chunkBeforeFmt;   // an extra chunk body (odd sizes get their pad byte)
    bool dataFirst = false;
};

inline void putU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
inline void putU16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}

inline std::string wavBytes(const WavShape& w) {
    const uint16_t blockAlign = static_cast<uint16_t>(w.channels * (w.bits / 8) + w.blockAlignError);
    std::string fmt = "fmt ";
    putU32(fmt, 16);
    putU16(fmt, w.format);
    putU16(fmt, w.channels);
    putU32(fmt, w.rate);
    putU32(fmt, w.rate * blockAlign);
    putU16(fmt, blockAlign);
    putU16(fmt, w.bits);
    const uint32_t bytes = w.frames * w.channels * (w.bits / 8);
    std::string data = "data";
    putU32(data, bytes + w.declaredExtra);
    data.append(bytes, '\0');
    std::string extra;
    if (!w.chunkBeforeFmt.empty()) {
        extra = "LIST";
        putU32(extra, static_cast<uint32_t>(w.chunkBeforeFmt.size()));
        extra += w.chunkBeforeFmt;
        if (w.chunkBeforeFmt.size() % 2)
            extra.push_back('\0');
    }
    std::string body = "WAVE" + extra + (w.dataFirst ? data + fmt : fmt + data);
    std::string out = "RIFF";
    putU32(out, static_cast<uint32_t>(body.size()));
    return out + body;
}

// The default file (mono, 16-bit, one second) changed by `edit`.
template <class Edit>
std::string wavBytesWith(Edit edit) {
    WavShape shape;
    edit(shape);
    return wavBytes(shape);
}

} // namespace vexo::test
