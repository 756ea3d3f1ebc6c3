/*
 * Covers the switches that steer the test ads, from their text in the engine's settings to the
 * typed values the services read. There are two ways in: setAdSwitch checks the name and value
 * first and refuses bad ones, while text put straight into the settings is checked only when
 * readAdSwitches reads it. A refused value leaves the setting alone, and a bad one found on
 * reading falls back to the default with a warning.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/services/ad_switches.h"

namespace vexo {
namespace {

TEST(AdSwitchDefaults, TheShippedSettingsLetAPlayerSeeEveryKindOfTestAd) {
    Engine engine;
    const AdSwitches s = readAdSwitches(engine.settings());
    const AdSwitches defaults;
    EXPECT_TRUE(s.videoInterstitial && s.videoRewarded && s.networkCached && s.mobileFill && s.mobileReward);
    EXPECT_EQ(s.videoResult, VideoAdResult::Finished);
    EXPECT_DOUBLE_EQ(s.latency, defaults.latency);
    // A missing setting would read as its default and pass the checks above, so each name's
    // presence is tested separately.
    for (std::string_view name : adSwitchNames())
        EXPECT_TRUE(engine.settings().has(name)) << name << " belongs in resources/settings.json";
}

TEST(AdSwitchSetting, AcceptsOnlyKnownNamesAndWellFormedValues) {
    struct Case {
        const char* name;
        const char* value;
        bool accepted;
    };
    // Names and values are case-sensitive. Latency takes 0 to 60 with both ends allowed, and
    // trailing text such as "1s" spoils a number. Repeat takes a number or "off", but not "on",
    // which would give no time.
    const Case cases[] = {
        {"video.interstitial", "off", true}, {"video.rewarded", "false", true}, {"network.cached", "on", true},
        {"mobile.fill", "true", true},       {"mobile.reward", "off", true},    {"video.result", "skipped", true},
        {"video.result", "failed", true},    {"latency", "0", true},            {"latency", "2.5", true},
        {"latency", "60", true},             {"mobile.fill", "maybe", false},   {"mobile.fill", "", false},
        {"video.result", "Skipped", false},  {"video.result", "on", false},     {"latency", "-1", false},
        {"latency", "61", false},            {"latency", "nan", false},         {"latency", "1s", false},
        {"latency", "", false},              {"video.banner", "on", false},     {"Latency", "1", false},
        {"repeat", "off", true},             {"repeat", "0", true},             {"repeat", "2.5", true},
        {"repeat", "on", false},             {"repeat", "-1", false},           {"repeat", "61", false},
    };
    for (const Case& c : cases) {
        // A new engine per case, so an accepted value cannot become the starting value of a later
        // one.
        Engine engine;
        const auto before = engine.settings().get(c.name);
        EXPECT_EQ(setAdSwitch(engine, c.name, c.value), c.accepted) << c.name << " " << c.value;
        if (!c.accepted) {
            const auto after = engine.settings().get(c.name);
            // An unknown name must not come into being through a refused call, so presence is
            // compared before the text.
            EXPECT_EQ(before.has_value(), after.has_value()) << c.name;
            if (before && after) {
                EXPECT_EQ(before->text, after->text) << c.name << ": a refused value changes nothing";
            }
        }
    }
}

TEST(AdSwitchSetting, ASetSwitchIsWhatTheNextReadSees) {
    Engine engine;
    ASSERT_TRUE(setAdSwitch(engine, "video.rewarded", "off"));
    ASSERT_TRUE(setAdSwitch(engine, "video.result", "failed"));
    ASSERT_TRUE(setAdSwitch(engine, "latency", "1.25"));
    const AdSwitches s = readAdSwitches(engine.settings());
    EXPECT_FALSE(s.videoRewarded);
    // A neighbour that was not set keeps its value.
    EXPECT_TRUE(s.videoInterstitial);
    EXPECT_EQ(s.videoResult, VideoAdResult::Failed);
    EXPECT_DOUBLE_EQ(s.latency, 1.25);
    EXPECT_FALSE(s.repeat.has_value()) << "off unless set";
    ASSERT_TRUE(setAdSwitch(engine, "repeat", "2"));
    EXPECT_EQ(readAdSwitches(engine.settings()).repeat, 2.0);
    ASSERT_TRUE(setAdSwitch(engine, "repeat", "off"));
    // Off empties the value rather than making it zero; "0" is accepted as a time in its own
    // right.
    EXPECT_FALSE(readAdSwitches(engine.settings()).repeat.has_value());
}

TEST(AdSwitchSetting, ABadValueFromTheSettingsFileKeepsTheDefaultWithAWarning) {
    Engine engine;
    // Written directly into the settings, past the checks of setAdSwitch, as a hand-edited file
    // would be.
    engine.settings().setFromText("video.result", "sometimes");
    engine.settings().setFromText("latency", "-3");
    engine.settings().setFromText("mobile.fill", "\"perhaps\"");
    engine.settings().setFromText("repeat", "often");
    // Empties the log, so the four lines counted at the end are the warnings of the read, one for
    // each bad value.
    engine.log().takeLines();
    const AdSwitches s = readAdSwitches(engine.settings());
    EXPECT_EQ(s.videoResult, VideoAdResult::Finished);
    EXPECT_DOUBLE_EQ(s.latency, AdSwitches{}.latency);
    EXPECT_TRUE(s.mobileFill);
    EXPECT_FALSE(s.repeat.has_value());
    EXPECT_EQ(engine.log().takeLines().size(), 4u);
}

} // namespace
} // namespace vexo
