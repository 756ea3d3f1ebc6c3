// The decimal text of numbers: the shortest digits that read back as the same number.
#include "data/vexo_value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace vexo {
namespace {

// Plain decimal from 1e-7 up to below 1e21, the e-form beyond; a float shows no more digits
// than it needs to read back, so its digits run out well before a double's.
TEST(VexoValueNumberText, FloatsKeepTheirTextOnTheFilesNumbersAndTheEdges) {
    const std::pair<float, const char*> floats[] = {
        // Numbers of the built-in missions files.
        {2.25f, "2.25"}, {0.64f, "0.64"}, {0.76f, "0.76"}, {1.46f, "1.46"}, {1.57f, "1.57"}, {1.61f, "1.61"},
        {1.78f, "1.78"}, {2.19f, "2.19"}, {2.24f, "2.24"}, {2.41f, "2.41"}, {2.48f, "2.48"}, {2.71f, "2.71"},
        {5.6f, "5.6"}, {6.9f, "6.9"}, {18.4f, "18.4"}, {33.8f, "33.8"}, {34.7f, "34.7"}, {43.2f, "43.2"},
        {45.7f, "45.7"}, {53.3f, "53.3"}, {58.3f, "58.3"}, {165.0f, "165"}, {4.3f, "4.3"}, {1.69f, "1.69"},
        {1.05f, "1.05"}, {1.77f, "1.77"},
        // Either side of the three-decimal path: its bound at 1000, and a fourth decimal.
        {999.999f, "999.999"}, {999.9999f, "999.9999"}, {1000.0f, "1000"}, {1000.001f, "1000.001"},
        {0.0005f, "0.0005"}, {0.0015f, "0.0015"}, {0.0009999999f, "0.0009999999"}, {123.456f, "123.456"},
        {999.5f, "999.5"}, {0.125f, "0.125"}, {0.0625f, "0.0625"}, {511.999f, "511.999"}, {512.001f, "512.001"},
        {1.005f, "1.005"}, {0.999f, "0.999"}, {99.99f, "99.99"}, {7.0f, "7"}, {0.01f, "0.01"}, {0.011f, "0.011"},
        {100.1f, "100.1"},
        // Limits, neighbours of the layout's switch to the e-form, and where float digits run out.
        {1.1754944e-38f, "1.1754944e-38"}, {3.4028235e+38f, "3.4028235e+38"}, {1e-45f, "1e-45"}, {1e-07f, "0.0000001"},
        {9.9999994e-08f, "9.9999994e-08"}, {1.0000001e-07f, "0.00000010000001"}, {1e-08f, "1e-08"}, {1e+21f, "1e+21"},
        {9.9999995e+20f, "999999950000000000000"}, {1e+20f, "100000000000000000000"},
        {1.0000001e+20f, "100000010000000000000"}, {16777216.0f, "16777216"}, {16777218.0f, "16777218"},
        {8388607.5f, "8388607.5"}, {8388608.0f, "8388608"}, {9999999.0f, "9999999"}, {1e+07f, "10000000"},
        {12345678.0f, "12345678"}, {0.1234567f, "0.1234567"}, {0.12345678f, "0.12345678"}, {1.9999999f, "1.9999999"},
        {0.99999994f, "0.99999994"}, {1.0000001f, "1.0000001"}, {123456.79f, "123456.79"}, {0.33333334f, "0.33333334"},
        {3e+09f, "3000000000"}, {4294967296.0f, "4294967300"}, {2147483648.0f, "2147483600"}, {1e-30f, "1e-30"},
        {6.5e-43f, "6.5e-43"}, {100.0f, "100"}, {1e+06f, "1000000"}, {0.001f, "0.001"}, {1e-04f, "0.0001"},
        {1e-05f, "0.00001"}, {7e-07f, "0.0000007"}, {5e-08f, "5e-08"}, {0.3f, "0.3"}, {0.2f, "0.2"}, {0.7f, "0.7"},
        {1.1f, "1.1"}, {2.675f, "2.675"}, {1e+10f, "10000000000"}, {1.5e+15f, "1500000000000000"},
        {9.999999e+20f, "999999900000000000000"}, {5.9604645e-08f, "5.9604645e-08"},
    };
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(floatText(value), text);
        EXPECT_EQ(floatText(-value), std::string("-") + text);
    }
    EXPECT_EQ(floatText(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(floatText(-std::numeric_limits<float>::infinity()), "-inf");
    EXPECT_EQ(floatText(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(floatText(-std::numeric_limits<float>::quiet_NaN()), "-nan");
    EXPECT_EQ(floatText(-0.0f), "-0");
}

TEST(VexoValueNumberText, DoublesKeepTheirText) {
    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"}, {0.3333333333333333, "0.3333333333333333"}, {1e-07, "0.0000001"},
        {9.999999999999998e-08, "9.999999999999998e-08"}, {1e+21, "1e+21"},
        {999999999999999868928.0, "999999999999999900000"}, {1e-300, "1e-300"},
        {1.7976931348623157e+308, "1.7976931348623157e+308"}, {5e-324, "5e-324"},
        {2.2250738585072014e-308, "2.2250738585072014e-308"}, {9007199254740992.0, "9007199254740992"},
        {9007199254740994.0, "9007199254740994"}, {123456789012345683968.0, "123456789012345680000"},
        {0.10000000149011612, "0.10000000149011612"}, {1.690000057220459, "1.690000057220459"}, {0.0025, "0.0025"},
        {-1234.5, "-1234.5"}, {1e+300, "1e+300"}, {0.30000000000000004, "0.30000000000000004"}, {1e+23, "1e+23"},
        {4.35, "4.35"}, {1e+15, "1000000000000000"}, {1e+16, "10000000000000000"}, {1e+17, "100000000000000000"},
        {123456.7, "123456.7"},
    };
    for (const auto& [value, text] : doubles)
        EXPECT_EQ(doubleText(value), text);
}

// The longest texts of each kind, written into a buffer of exactly kNumberTextMax, which the
// sanitizer build watches.
TEST(VexoValueNumberText, WritingIntoABufferGivesTheSameTextAndStaysInside) {
    const float floats[] = {-9.9999995e+20f, -1.0000001e-07f, -3.4028235e+38f, -1.1754944e-38f, 0.0f};
    for (float value : floats) {
        char buffer[kNumberTextMax];
        const char* end = writeFloatText(buffer, value);
        EXPECT_EQ(std::string_view(buffer, size_t(end - buffer)), floatText(value));
    }
    const double doubles[] = {-999999999999999868928.0, -1.2345678901234567e-07, -2.2250738585072014e-308,
        -1.7976931348623157e+308, -0.30000000000000004};
    for (double value : doubles) {
        char buffer[kNumberTextMax];
        const char* end = writeDoubleText(buffer, value);
        EXPECT_EQ(std::string_view(buffer, size_t(end - buffer)), doubleText(value));
    }
}

} // namespace
} // namespace vexo
