/*
 * Checks that text converts to a number only when all of it is that number and the value fits the
 * type asked for. Each text is tried as a double and as a 32-bit integer, and the remaining lines
 * cover the limits of other types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/text_number.h"

namespace vexo {
namespace {

TEST(TextNumber, TheWholeTextMustBeTheNumber) {
    struct Case {
        const char* text;
        std::optional<double> asDouble;
        std::optional<int32_t> asInt;
    };
    // 2147483648 is one more than the largest int32_t, so it is a number only as a double, while
    // -2147483648 is the smallest int32_t and fits both. 1e999 is refused as it lies beyond
    // double, not turned into infinity.
    const Case cases[] = {
        {"12", 12.0, 12},
        {"+12", 12.0, 12},
        {"-3.5", -3.5, std::nullopt},
        {"0.25", 0.25, std::nullopt},
        {"1e3", 1000.0, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"++1", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"2147483648", 2147483648.0, std::nullopt},
        {"-2147483648", -2147483648.0, INT32_MIN},
    };
    for (const Case& c : cases) {
        // The quotes make a leading or trailing space visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(numberFromText<double>(c.text), c.asDouble);
        EXPECT_EQ(numberFromText<int32_t>(c.text), c.asInt);
    }
    // A minus sign is refused for an unsigned type and not wrapped round to a huge value.
    EXPECT_EQ(numberFromText<uint64_t>("-1"), std::nullopt);
    EXPECT_EQ(numberFromText<uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(numberFromText<float>("3.5"), 3.5f);
    EXPECT_EQ(numberFromText<float>("1e39"), std::nullopt) << "beyond float";
}

} // namespace
} // namespace vexo
