/*
 * Checks a table of twelve integers that starts from fixed defaults and is overlaid by JSON maps.
 * Text goes through overlay into SetInitials, and the result is read back through the getters,
 * mostly as one list. An absent key leaves its value alone, while a null or unconvertible one
 * turns it into -1. Conversion complaints are picked up by a Log made before the load.
 */
#include "data/ads_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/vexo_map.h"
#include "platform/base/log.h"

namespace vexo {
namespace {

// The twelve properties in their declared order.
std::vector<int32_t> table(const AdsParser& ads) {
    // Comparisons go by position, so kDefaults and the expected lists must keep this order.
    return {ads.MainMenu(), ads.LevelSelection(), ads.MissionSelection(), ads.StoreSelection(),
        ads.LoadingGamePlay(), ads.Pause(), ads.GameOver(), ads.LevelClear(), ads.Replay(), ads.Next(), ads.Exit(),
        ads.Home()};
}

const std::vector<int32_t> kDefaults = {-1, -1, -1, -1, 0, 0, 1, 1, 0, 0, 0, 0};

void overlay(AdsParser& ads, const char* json) {
    // The map ends with this function, so the parser must have taken its values by the time
    // SetInitials returns.
    VexoMap map = VexoMap::fromJsonText(json);
    ads.SetInitials(&map);
}

TEST(AdsParserTable, StartsWithTheDefaultsAndKeepsThemForAnEmptyObject) {
    AdsParser ads;
    EXPECT_EQ(table(ads), kDefaults);
    overlay(ads, "{}");
    EXPECT_EQ(table(ads), kDefaults);
}

TEST(AdsParserTable, EveryKeySetsItsProperty) {
    AdsParser ads;
    // Values are not held to a range, as 7 and -5 show, and the unknown "Shop" changes nothing.
    overlay(ads, R"({"MainMenu": 2, "LevelSelection": 0, "MissionSelection": 1, "StoreSelection": 7,
        "LoadingGamePlay": -1, "Pause": 1, "GameOver": 0, "LevelClear": -5, "Replay": 1, "Next": 2,
        "Exit": 1, "Home": 1, "Shop": 9})");
    EXPECT_EQ(table(ads), (std::vector<int32_t>{2, 0, 1, 7, -1, 1, 0, -5, 1, 2, 1, 1}));
}

TEST(AdsParserTable, NullAndUnconvertibleMembersBecomeMinusOne) {
    AdsParser ads;
    Log log;
    // The fraction of 2.5 is dropped and the text "1" converts. Null gives -1 silently; only "abc"
    // is logged.
    overlay(ads, R"({"Home": "abc", "GameOver": null, "Next": 2.5, "Replay": "1"})");
    EXPECT_EQ(ads.Home(), -1);
    EXPECT_EQ(ads.GameOver(), -1);
    EXPECT_EQ(ads.Next(), 2);
    EXPECT_EQ(ads.Replay(), 1);
    EXPECT_EQ(log.takeLines(),
        std::vector<std::string>{"Exception while converting to int: text \"abc\" is not a decimal integer"});
}

TEST(AdsParserTable, KeysAreReadInTheTableOrder) {
    AdsParser ads;
    Log log;
    // Four bad values make the reading order visible. It differs from the getters' order too:
    // "Exit" is read before "Pause".
    overlay(ads, R"({"Home": "h", "Pause": "p", "Exit": "e", "MainMenu": "m"})");
    EXPECT_EQ(log.takeLines(), (std::vector<std::string>{
                                   "Exception while converting to int: text \"m\" is not a decimal integer",
                                   "Exception while converting to int: text \"e\" is not a decimal integer",
                                   "Exception while converting to int: text \"p\" is not a decimal integer",
                                   "Exception while converting to int: text \"h\" is not a decimal integer",
                               }));
}

TEST(AdsParserTable, LoadsOverlayEachOther) {
    AdsParser ads;
    overlay(ads, R"({"Exit": 1})");
    overlay(ads, R"({"Home": 1})");
    EXPECT_EQ(ads.Exit(), 1);
    EXPECT_EQ(ads.Home(), 1);

    Log log;
    // A missing map is logged and leaves earlier loads in force.
    ads.SetInitials(nullptr);
    EXPECT_EQ(log.takeLines(), std::vector<std::string>{"ads :: constructor : ads map is null"});
    EXPECT_EQ(ads.Exit(), 1);
}

} // namespace
} // namespace vexo
