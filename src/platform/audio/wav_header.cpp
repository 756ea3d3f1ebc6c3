/*
 * Walks the chunks of a RIFF file to the fmt chunk and then the data chunk, and returns the format
 * or a reason for refusal. readWavHeader loads a short beginning of the file, parses it, and loads
 * more, up to a limit, when that attempt fails. The parser takes the real file size beside the
 * bytes, because the sample data may lie beyond what was read.
 */
#include "platform/audio/wav_header.h"

#include <algorithm>
#include <fstream>

namespace vexo {

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr int kMaxChunks = 64;          // a real file has a handful
constexpr size_t kHeaderReadLimit = 1 << 16; // the data chunk starts well before this
// Where nearly every header ends: the rest up to the limit is read only when it does not.
constexpr size_t kFirstHeaderRead = 4096;

// Little-endian: the hex bytes 44 AC 00 00 give 44100. Each byte goes through uint8_t first, since
// a signed char of 80 hex or more would spread its sign bit over the higher bytes. The caller must
// have checked that four bytes are there.
uint32_t u32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t u16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

WavHeaderResult refuse(std::string why) { return Failure{std::move(why)}; }
} // namespace

WavHeaderResult parseWavHeader(std::string_view b, uint64_t fileSize) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return refuse("not a RIFF/WAVE file");
    std::optional<WavFormat> format;
    size_t at = 12;
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        // A chunk header takes 8 bytes. Running out can also mean that the beginning passed in was
        // too short.
        if (at + 8 > b.size())
            return refuse(format ? "no data chunk" : "no fmt chunk");
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = u32(b, at + 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            // Both the declared size and the bytes present matter, as the reads below go up to
            // body + 15.
            if (size < 16 || body + 16 > b.size())
                return refuse("fmt chunk too short");
            const uint16_t tag = u16(b, body);
            WavFormat f;
            f.channels = u16(b, body + 2);
            f.sampleRate = u32(b, body + 4);
            const uint32_t byteRate = u32(b, body + 8);
            const uint16_t blockAlign = u16(b, body + 12);
            f.bitsPerSample = u16(b, body + 14);
            if (tag != kFormatPcm && tag != kFormatFloat)
                return refuse("sample format " + std::to_string(tag) + " is not PCM or float");
            const bool bitsOk = tag == kFormatFloat ? f.bitsPerSample == 32
                                                    : (f.bitsPerSample == 8 || f.bitsPerSample == 16 ||
                                                       f.bitsPerSample == 24 || f.bitsPerSample == 32);
            if (!bitsOk)
                return refuse(std::to_string(f.bitsPerSample) + " bits per sample is not supported");
            if (f.channels < 1 || f.channels > 8)
                return refuse(std::to_string(f.channels) + " channels is not supported");
            if (f.sampleRate < 1000 || f.sampleRate > 384000)
                return refuse("sample rate " + std::to_string(f.sampleRate) + " is out of range");
            // Two channels of 16 bits at 44100 need a blockAlign of 4 and a byteRate of 176400.
            // The range checks above already keep zero out of the divisions in frames() and
            // seconds().
            if (blockAlign != f.channels * (f.bitsPerSample / 8) || byteRate != f.sampleRate * blockAlign)
                return refuse("fmt chunk sizes disagree");
            format = f;
        } else if (id == "data") {
            if (!format)
                return refuse("data chunk before the fmt chunk");
            // A file cut short plays what it has.
            const uint64_t available = fileSize > body ? fileSize - body : 0;
            // After the cut to what is there, 1003 bytes of 4-byte frames become 1000, which is
            // 250 whole frames.
            const uint64_t bytes = std::min<uint64_t>(size, available);
            const uint32_t frame = format->channels * (format->bitsPerSample / 8u);
            format->dataBytes = static_cast<uint32_t>(bytes - bytes % frame);
            return *format;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
        if (at > fileSize)
            return refuse("chunk runs past the end of the file");
    }
    return refuse("too many chunks before the data");
}

WavHeaderResult readWavHeader(const std::filesystem::path& file) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        return refuse("cannot read the file: " + ec.message());
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return refuse("cannot open the file");
    // The parse looks at no byte past the data chunk's header, so what it makes of a
    // beginning that holds that header is what it makes of the whole.
    const size_t limit = static_cast<size_t>(std::min<uintmax_t>(size, kHeaderReadLimit));
    std::string bytes(std::min(limit, kFirstHeaderRead), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    WavHeaderResult header = parseWavHeader(bytes, size);
    // Reads on only if the parse failed, bytes remain below the limit and the first read came back
    // full; a short read leaves the stream false.
    if (header || bytes.size() == limit || !in)
        return header;
    const size_t have = bytes.size();
    // resize keeps the first bytes and the stream stands right after them, so a 10000-byte file is
    // read as 4096 and then 5904.
    bytes.resize(limit);
    in.read(bytes.data() + have, static_cast<std::streamsize>(limit - have));
    bytes.resize(have + static_cast<size_t>(in.gcount()));
    return parseWavHeader(bytes, size);
}

} // namespace vexo
