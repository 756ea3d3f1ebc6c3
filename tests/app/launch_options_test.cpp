/*
 * Runs command lines through parseLaunchOptions and checks both the refusals, word for word, and
 * the values that come out. A table covers what is accepted or refused, and direct checks after it
 * cover the parsed fields and the defaults. No game is started, so a case costs nothing but the
 * parse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launch_options.h"

namespace vexo {
namespace {

ParsedOptions parse(std::vector<const char*> args) {
    // Puts the program's name in front, as argv has it, so the cases list just the options. The
    // vector is taken by value, so the table's own entry stays unchanged.
    args.insert(args.begin(), "vexo");
    return parseLaunchOptions(static_cast<int>(args.size()), args.data());
}

TEST(LaunchOptions, NumbersMustBeWholeTextsInRange) {
    struct Case {
        std::vector<const char*> args;
        const char* error; // nullptr: accepted
    };
    // The accepted numbers include the ends of their ranges: 1 for the frame time,
    // 18446744073709551615 (2^64 - 1) for the seed, 8192 and 1 for the screen. 1280x8193 is one
    // pixel too many, and 0x720 is a width of 0, not a hexadecimal number. Bot names and the x
    // between the sizes must be in lower case.
    const Case cases[] = {
        {{"--frame-time", "0.5"}, nullptr},
        {{"--frame-time", "+0.25"}, nullptr},
        {{"--frame-time", "1"}, nullptr},
        {{"--frame-time", "0"}, "--frame-time takes seconds between 0.001 and 1, not \"0\""},
        {{"--frame-time", " 0.5"}, "--frame-time takes seconds between 0.001 and 1, not \" 0.5\""},
        {{"--frame-time", "0.5s"}, "--frame-time takes seconds between 0.001 and 1, not \"0.5s\""},
        {{"--frame-time", "nan"}, "--frame-time takes seconds between 0.001 and 1, not \"nan\""},
        {{"--seed", "18446744073709551615"}, nullptr},
        {{"--seed", "-1"}, "--seed takes a whole number, not \"-1\""},
        {{"--seed", "1.5"}, "--seed takes a whole number, not \"1.5\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--bot", "skilled"}, nullptr},
        {{"--bot", "Average"}, "--bot takes one of masher, average, skilled, not \"Average\""},
        {{"--bot"}, "--bot needs a value"},
        {{"--screen", "2400x1080"}, nullptr},
        {{"--screen", "8192x1"}, nullptr},
        {{"--screen", "2400"}, "--screen takes WIDTHxHEIGHT in pixels, 1 to 8192 each, not \"2400\""},
        {{"--screen", "0x720"}, "--screen takes WIDTHxHEIGHT in pixels, 1 to 8192 each, not \"0x720\""},
        {{"--screen", "1280x8193"}, "--screen takes WIDTHxHEIGHT in pixels, 1 to 8192 each, not \"1280x8193\""},
        {{"--screen", "1280X720"}, "--screen takes WIDTHxHEIGHT in pixels, 1 to 8192 each, not \"1280X720\""},
        {{"--screen", "1280x720x3"}, "--screen takes WIDTHxHEIGHT in pixels, 1 to 8192 each, not \"1280x720x3\""},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = parse(c.args);
        SCOPED_TRACE(std::string(c.args[0]) + (c.args.size() > 1 ? std::string(" ") + c.args[1] : ""));
        // A refused case must give the exact message; an accepted one prints the parser's error if
        // it fails.
        if (c.error) {
            EXPECT_FALSE(parsed);
            EXPECT_EQ(parsed.error(), c.error);
        } else {
            EXPECT_TRUE(parsed) << parsed.error();
        }
    }
    // 0.25 has an exact binary form, so comparing for equality holds.
    EXPECT_EQ(parse({"--frame-time", "0.25"})->frameTime, 0.25);
    EXPECT_EQ(parse({"--seed", "42"})->seed, 42u);
    EXPECT_EQ(parse({"--bot", "masher"})->bot, BotPolicy::Masher);
    EXPECT_FALSE(parse({})->bot);
    EXPECT_EQ(parse({})->screenWidth, 1280);
    EXPECT_EQ(parse({})->screenHeight, 720);
    EXPECT_EQ(parse({"--screen", "1024x768"})->screenWidth, 1024);
    EXPECT_EQ(parse({"--screen", "1024x768"})->screenHeight, 768);
}

} // namespace
} // namespace vexo
