/*
 * Feeds small JSON texts to the promotion reader and checks which entries come out and how many
 * warnings are logged. An entry's link is not an address but the name of a setting, looked up
 * while reading, so a usable entry needs both the JSON and the engine's settings.
 */
#include "ui/promotions_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/json/json_reader.h"

namespace vexo {
namespace {

// Flattens each entry to "name link icon", so that one vector comparison checks the fields, the
// order and the number of entries, and a failure prints readable text.
std::vector<std::string> names(const std::vector<GameIcons>& games) {
    std::vector<std::string> out;
    for (const GameIcons& g : games)
        out.push_back(g.name + " " + g.urlLink + " " + g.icon);
    return out;
}

TEST(PromotionsContent, EntriesTakeTheirLinkFromTheNamedSettingAndBadOnesAreLeftOut) {
    Engine engine;
    engine.settings().setString("LinkA", "https://a.example/game");
    // The text is valid JSON, but four featured entries are unusable: an empty name, a link naming
    // no setting, no link at all, and a string in place of an object. One bad entry must not cost
    // the good ones beside it.
    const JsonParseResult parsed = parseJson(R"({
        "featured": [
            {"name": "A", "link": "LinkA", "icon": "menu/promo-1"},
            {"name": "", "link": "LinkA", "icon": "menu/promo-2"},
            {"name": "C", "link": "NoSuchSetting", "icon": "menu/promo-3"},
            {"name": "D", "icon": "menu/promo-3"},
            "not an object"
        ],
        "hotGames": [{"name": "H", "link": "LinkA", "icon": "menu/promo-2"}]
    })");
    ASSERT_TRUE(parsed.ok());
    const PromotionLists lists = readPromotions(parsed.value(), engine.settings());
    EXPECT_EQ(names(lists.featured), (std::vector<std::string>{"A https://a.example/game menu/promo-1"}));
    EXPECT_EQ(names(lists.hotGames), (std::vector<std::string>{"H https://a.example/game menu/promo-2"}));
    int warnings = 0;
    for (const std::string& line : engine.log().lines())
        warnings += line.find("promotions.json") != std::string::npos;
    EXPECT_EQ(warnings, 4) << "one line for each entry left out";
}

TEST(PromotionsContent, AMissingOrWrongListLeavesItEmpty) {
    Engine engine;
    // In turn: both lists missing, lists of the wrong type, and a root that is not an object. None
    // of these is a parse error, so the reader itself has to cope.
    for (const char* text : {R"({})", R"({"featured": 3, "hotGames": {}})", R"([1, 2])"}) {
        const JsonParseResult parsed = parseJson(text);
        ASSERT_TRUE(parsed.ok()) << text;
        const PromotionLists lists = readPromotions(parsed.value(), engine.settings());
        EXPECT_TRUE(lists.featured.empty()) << text;
        EXPECT_TRUE(lists.hotGames.empty()) << text;
    }
}

} // namespace
} // namespace vexo
