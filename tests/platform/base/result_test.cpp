#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "platform/base/result.h"

namespace vexo {
namespace {

// Counts how many were made, to show that a failure makes none.
struct Counted {
    static inline int made = 0;
    explicit Counted(int v) : value(v) { ++made; }
    Counted(const Counted& other) : value(other.value) { ++made; }
    Counted(Counted&& other) noexcept : value(other.value) { ++made; }
    int value;
};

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
    EXPECT_EQ(bad.valueOr(-1), -1);

    Status done;
    EXPECT_TRUE(done.ok());
    Status refused = Status::failure("disk full");
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "disk full");
    EXPECT_FALSE(Status(Failure{""}).ok()) << "a failure without words is still a failure";
}

TEST(Result, AFailureHoldsNoValueAndKeepsItsReasonAndCode) {
    Counted::made = 0;
    const Result<Counted> failed = Failure{"disk full", 28};
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "disk full");
    EXPECT_EQ(failed.code(), 28);
    EXPECT_EQ(Counted::made, 0) << "a failed Result makes no T, and T needs no default";
    EXPECT_EQ(failed.valueOr(Counted(7)).value, 7);

    const Result<Counted> done = Counted(3);
    ASSERT_TRUE(done.ok());
    EXPECT_EQ(done->value, 3);
    EXPECT_TRUE(done.error().empty());
}

// Reading the value of a failure is a programmer's error: the assert stops it in a debug
// build rather than handing out a value that was never made.
#ifndef NDEBUG
TEST(ResultDeathTest, ReadingTheValueOfAFailureAsserts) {
    const Result<std::string> failed = Failure{"gone"};
    EXPECT_DEATH((void)failed.value(), "the value of a failed Result");
    EXPECT_DEATH((void)*failed, "the value of a failed Result");
    EXPECT_DEATH((void)failed->size(), "the value of a failed Result");
    EXPECT_DEATH((void)Result<std::string>(Failure{"gone"}).value(), "the value of a failed Result");
}
#endif

// No Result is made without saying which it is: there is no default one to stand in for a T.
static_assert(!std::is_default_constructible_v<Result<int>>);

Result<int> parseDigit(char c) {
    if (c < '0' || c > '9')
        return Failure{std::string("not a digit: ") + c, 22};
    return c - '0';
}

Status checkEven(int n) { return n % 2 == 0 ? Status() : Status(Failure{"odd"}); }

// Two digits, the second even: each step's failure is handed up unchanged.
Result<int> twoDigits(const std::string& text) {
    VEXO_TRY_ASSIGN(const int tens, parseDigit(text.at(0)));
    VEXO_TRY_ASSIGN(const int ones, parseDigit(text.at(1)));
    VEXO_TRY(checkEven(ones));
    return tens * 10 + ones;
}

TEST(Result, TryHandsTheFirstFailureUpAndOtherwiseGoesOn) {
    struct Case {
        const char* text;
        bool ok;
        int value;
        const char* error;
        int code;
    };
    const Case cases[] = {
        {"42", true, 42, "", 0},
        {"x2", false, 0, "not a digit: x", 22},
        {"4y", false, 0, "not a digit: y", 22},
        {"43", false, 0, "odd", 0},
    };
    for (const Case& c : cases) {
        const Result<int> r = twoDigits(c.text);
        EXPECT_EQ(r.ok(), c.ok) << c.text;
        EXPECT_EQ(r.error(), c.error) << c.text;
        EXPECT_EQ(r.code(), c.code) << c.text;
        if (r) {
            EXPECT_EQ(*r, c.value) << c.text;
        }
    }
}

} // namespace
} // namespace vexo
