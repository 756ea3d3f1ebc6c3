#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/result.h"
#include "platform/base/text_number.h"

namespace vexo {
namespace {

TEST(TextNumber, TheWholeTextMustBeTheNumber) {
    struct Case {
        const char* text;
        std::optional<double> asDouble;
        std::optional<int32_t> asInt;
    };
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
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(numberFromText<double>(c.text), c.asDouble);
        EXPECT_EQ(numberFromText<int32_t>(c.text), c.asInt);
    }
    EXPECT_EQ(numberFromText<uint64_t>("-1"), std::nullopt);
    EXPECT_EQ(numberFromText<uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(numberFromText<float>("3.5"), 3.5f);
    EXPECT_EQ(numberFromText<float>("1e39"), std::nullopt) << "beyond float";
}

Result<int> half(int n) {
    if (n % 2 != 0)
        return Failure{std::to_string(n) + " is odd"};
    return n / 2;
}

TEST(Result, CarriesAValueOrAReasonAndASafeValue) {
    const Result<int> good = half(8);
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.value(), 4);
    EXPECT_EQ(good.error(), "");
    const Result<int> bad = half(3);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "3 is odd");
    EXPECT_EQ(bad.value(), 0) << "a failure holds T{}";
    EXPECT_EQ(bad.valueOr(-1), -1);

    Status done;
    EXPECT_TRUE(done.ok());
    Status refused = Status::failure("disk full");
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "disk full");
    EXPECT_FALSE(Status(Failure{""}).ok()) << "a failure without words is still a failure";
}

} // namespace
} // namespace vexo
