/*
 * Checks how WAV headers are read, both from bytes in memory and from a file on disk. Each case
 * changes a few fields of a default shape, turns it into bytes and hands these to the parser, then
 * expects either a length in seconds or an exact error text. The last test goes through a
 * temporary file, because reading in steps only shows there.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/wav_header.h"
#include "platform/audio/wav_bytes.h"

namespace vexo {
namespace {

using test::WavShape;
using test::wavBytes;
using test::wavBytesWith;

TEST(AudioWavHeader, AcceptedFilesGiveTheirLength) {
    struct Case {
        const char* name;
        std::string bytes;
        float seconds;
    };
    // The length is frames divided by rate. The expected values put the default shape at 22050
    // frames and 22050 Hz: at 44100 Hz the same frames last 0.5 s, and 11025 frames at the default
    // rate last 0.5 s too. In the cut-short case the frames present count, not the declared size.
    const Case cases[] = {
        {"mono 16-bit, one second", wavBytes({}), 1.0f},
        {"stereo 8-bit, half a second", wavBytesWith([](WavShape& s) { s.channels = 2, s.rate = 44100, s.bits = 8; }), 0.5f},
        {"32-bit float", wavBytesWith([](WavShape& s) { s.format = 3, s.bits = 32, s.frames = 11025; }), 0.5f},
        {"an odd-sized chunk before fmt is skipped with its pad byte",
         wavBytesWith([](WavShape& s) { s.chunkBeforeFmt = "abc"; }), 1.0f},
        {"a data chunk cut short plays what is there",
         wavBytesWith([](WavShape& s) { s.frames = 11025, s.declaredExtra = 100000; }), 0.5f},
        {"no samples at all", wavBytesWith([](WavShape& s) { s.frames = 0; }), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string& bytes = c.bytes;
        const WavHeaderResult r = parseWavHeader(bytes, bytes.size());
        // A failed result holds no value, so the test has to stop here before the length is read
        // through it.
        ASSERT_TRUE(r) << r.error();
        EXPECT_FLOAT_EQ(r->seconds(), c.seconds);
    }
}

TEST(AudioWavHeader, RefusedFilesSayWhy) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    const std::string good = wavBytes({});
    // The cuts follow the layout: 12 bytes of RIFF header, then 8 + 16 bytes of fmt chunk, so 36
    // ends just before the data chunk. The last case keeps 40 bytes, which leaves 20 of the 64
    // filler bytes its chunk declares.
    const Case cases[] = {
        {"empty", "", "not a RIFF/WAVE file"},
        {"another format", std::string("RIFF\x04\0\0\0AVI ", 12), "not a RIFF/WAVE file"},
        {"compressed samples", wavBytesWith([](WavShape& s) { s.format = 2; }), "sample format 2 is not PCM or float"},
        {"12-bit samples", wavBytesWith([](WavShape& s) { s.bits = 12; }), "12 bits per sample is not supported"},
        {"no channels", wavBytesWith([](WavShape& s) { s.channels = 0; }), "0 channels is not supported"},
        {"sample rate zero", wavBytesWith([](WavShape& s) { s.rate = 0; }), "sample rate 0 is out of range"},
        {"block align lies", wavBytesWith([](WavShape& s) { s.blockAlignError = 2; }), "fmt chunk sizes disagree"},
        {"data before fmt", wavBytesWith([](WavShape& s) { s.dataFirst = true; }), "data chunk before the fmt chunk"},
        {"header only", good.substr(0, 12), "no fmt chunk"},
        {"fmt but no data", good.substr(0, 36), "no data chunk"},
        {"a chunk longer than the file", wavBytesWith([](WavShape& s) { s.chunkBeforeFmt = std::string(64, 'x'); }).substr(0, 40),
         "chunk runs past the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WavHeaderResult r = parseWavHeader(c.bytes, c.bytes.size());
        EXPECT_FALSE(r);
        EXPECT_EQ(r.error(), c.error);
    }
}

// The file is read a little at first and further only when its header goes on: a header
// past the first read is still found, one past the read limit is not.
TEST(AudioWavHeader, FilesAreReadAsFarAsTheirHeaderGoes) {
    struct Case {
        const char* name;
        size_t before; // bytes of a chunk before fmt
        const char* error; // empty: read
    };
    // The filler chunk follows the 12-byte RIFF header and has 8 header bytes of its own, so 4090
    // bytes of filler put the fmt chunk at 12 + 8 + 4090 = 4110.
    const Case cases[] = {
        {"a header in the first kilobytes", 100, ""},
        {"a header that ends past the first read", 4090, ""},
        {"a header far past the first read", 30000, ""},
        {"a header past the read limit", 70000, "no fmt chunk"},
    };
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vexo-wav-" + std::to_string(::getpid()) + ".wav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the file is read back. Opening it truncates the file, so no case sees the bytes of the
        // one before.
        std::ofstream(file, std::ios::binary) << wavBytesWith([&](WavShape& s) { s.chunkBeforeFmt = std::string(c.before, 'x'); });
        const WavHeaderResult r = readWavHeader(file);
        if (*c.error) {
            EXPECT_FALSE(r);
            EXPECT_EQ(r.error(), c.error);
        } else {
            ASSERT_TRUE(r) << r.error();
            EXPECT_FLOAT_EQ(r->seconds(), 1.0f);
        }
    }
    std::filesystem::remove(file);
}

} // namespace
} // namespace vexo
