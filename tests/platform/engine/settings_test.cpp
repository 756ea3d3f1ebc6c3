#include "platform/engine/settings.h"

#include "platform/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace vexo {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// `levels` objects inside each other, the innermost holding "leaf": 1.
std::string nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "{\"a\":";
    text += "{\"leaf\":1}";
    for (int i = 0; i < levels; ++i)
        text += '}';
    return text;
}

// The key of the leaf in nested(levels): two levels give a.a.leaf, so a key has levels + 1 parts.
std::string dottedKey(int levels) {
    std::string key;
    for (int i = 0; i < levels; ++i)
        key += "a.";
    return key + "leaf";
}

TEST(SettingsMerge, NestingDeeperThanTheStackAllowsIsIgnoredWithAWarning) {
    Log log;
    Settings settings;
    std::string text = nested(100000);
    text.insert(text.size() - 1, ",\"kept\":true"); // a key of the top level, after the nesting
    ASSERT_TRUE(settings.mergeJson(text, "overlay"));
    EXPECT_TRUE(settings.getBool("kept", false));
    // Only "kept" was stored; the deep branch left no partial key behind.
    EXPECT_EQ(settings.all().size(), 1u);
    std::vector<std::string> lines = log.takeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("levels deep; ignored"));
}

TEST(SettingsMerge, KeysUpToSixtyFourPartsAreKept) {
    Log log;
    Settings settings;
    // 63 levels make a key of 64 parts, the longest accepted; the 64 levels below make 65.
    ASSERT_TRUE(settings.mergeJson(nested(63), "overlay"));
    EXPECT_EQ(settings.getInt(dottedKey(63), 0), 1);
    EXPECT_TRUE(log.takeLines().empty());

    ASSERT_TRUE(settings.mergeJson(nested(64), "overlay"));
    EXPECT_FALSE(settings.has(dottedKey(64)));
    EXPECT_THAT(log.takeLines(), Contains(HasSubstr("levels deep; ignored")));
}

// An overlay changes values, not their kinds; a value of another kind is refused with a
// line that names the file and the key, and the value before it stays.
TEST(SettingsMerge, AValueOfAnotherKindThanTheOneBeforeIsIgnoredWithAWarning) {
    Log log;
    Settings settings;
    ASSERT_TRUE(settings.mergeJson(R"({"latency": 2, "video": {"ready": true}, "url": "http://a", "off": null})",
                                   "settings.json"));
    ASSERT_TRUE(settings.mergeJson(R"({"latency": "slow", "video": {"ready": 1}, "url": "http://b", "off": 3})",
                                   "overlay/settings.json"));
    EXPECT_EQ(settings.getNumber("latency", -1), 2);
    EXPECT_TRUE(settings.getBool("video.ready", false));
    EXPECT_EQ(settings.getString("url", ""), "http://b");
    EXPECT_EQ(settings.getNumber("off", -1), 3) << "a null holds no kind to keep";
    EXPECT_EQ(log.takeLines(),
              (std::vector<std::string>{
                  "Settings: overlay/settings.json: \"latency\" holds a text where a number was; ignored",
                  "Settings: overlay/settings.json: \"video.ready\" holds a number where true or false was; ignored"}));
}

} // namespace
} // namespace vexo
