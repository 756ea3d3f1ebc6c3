/*
 * Checks how typed fields are read out of parsed JSON. A record wraps one value, each read names a
 * key and a destination, and the first failure is kept as a message that starts with the label
 * given at construction. Several cases go through readGun, whose fixed order of reads decides
 * which problem a broken entry reports. The last test loads content files through an Engine and
 * takes the failure from the engine's log.
 */
#include "platform/json/json_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/json/content_file.h"
#include "platform/json/json_reader.h"

namespace vexo {
namespace {

JsonValue parse(const char* text) {
    JsonParseResult r = parseJson(text);
    EXPECT_TRUE(r.ok()) << text;
    return std::move(r).value();
}

// The -1 defaults lie outside the ranges readGun accepts, so a number still at -1 shows that
// nothing was written to it.
struct Gun {
    std::string name;
    int32_t price = -1;
    float speed = -1;
    bool locked = false;
    std::vector<int32_t> costs;
};

std::string readGun(const char* text, Gun& gun) {
    JsonValue v = parse(text);
    JsonRecord r(v, "gun entry 2");
    r.text("name", gun.name, JsonRecord::Empty::Refused);
    r.whole("price", gun.price, 0);
    r.number("speed", gun.speed, 0.0f);
    r.flag("locked", gun.locked);
    // The 2 is the least number of entries and the 0 the lowest value each may have: [0] fails on
    // its length, [0,-1] on its second value.
    r.wholeList("costs", gun.costs, 2, 0);
    return r.ok() ? "" : r.error();
}

TEST(ContentRecord, AWholeEntryReadsEveryKindAndANumberWithoutAPointCounts) {
    Gun gun;
    EXPECT_EQ(readGun(R"({"name":"Rifle","price":150,"speed":3,"locked":true,"costs":[0,40]})", gun), "");
    EXPECT_EQ(gun.name, "Rifle");
    EXPECT_EQ(gun.price, 150);
    EXPECT_FLOAT_EQ(gun.speed, 3.0f);
    EXPECT_TRUE(gun.locked);
    EXPECT_EQ(gun.costs, (std::vector<int32_t>{0, 40}));
}

TEST(ContentRecord, TheFirstProblemIsNamedAndLaterKeysAreNotRead) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each object is valid up to the key it tests, because an earlier fault would be reported
    // instead: {"price":1} stops at "name", although speed, locked and costs are missing too.
    const std::vector<Case> cases = {
        {R"([1])", "gun entry 2 is not an object"},
        {R"({"price":1})", "gun entry 2 \"name\" is missing"},
        {R"({"name":"","price":1})", "gun entry 2 \"name\" is empty"},
        {R"({"name":"R","price":-5})", "gun entry 2 \"price\" is below 0"},
        {R"({"name":"R","price":1.5})", "gun entry 2 \"price\" is not a whole number"},
        {R"({"name":"R","price":1,"speed":"x"})", "gun entry 2 \"speed\" is not a number"},
        {R"({"name":"R","price":1,"speed":1,"locked":1})", "gun entry 2 \"locked\" is not true or false"},
        {R"({"name":"R","price":1,"speed":1,"locked":false,"costs":[0]})",
         "gun entry 2 \"costs\" needs at least 2 entries"},
        {R"({"name":"R","price":1,"speed":1,"locked":false,"costs":[0,-1]})",
         "gun entry 2 \"costs\" holds something other than a whole number of 0 or more"},
        {R"({"name":"R","price":1,"speed":1,"locked":false,"costs":{}})", "gun entry 2 \"costs\" is not a list"},
    };
    for (const Case& c : cases) {
        Gun gun;
        EXPECT_EQ(readGun(c.text, gun), c.error) << c.text;
    }
    Gun gun;
    readGun(R"({"name":"R","price":-5,"speed":7})", gun);
    EXPECT_FLOAT_EQ(gun.speed, -1.0f) << "keys after the first problem are left alone";
}

TEST(ContentRecord, APlaceMustMatchTheEntrysPosition) {
    JsonValue v = parse(R"({"n":"3"})");
    std::string n;
    JsonRecord ok(v, "e");
    ok.place("n", n, 3);
    EXPECT_TRUE(ok.ok());
    JsonRecord bad(v, "e");
    bad.place("n", n, 2);
    EXPECT_EQ(bad.error(), "e \"n\" is \"3\" where 2 was expected");
}

TEST(ContentFile, AMissingOrBrokenFileIsLoggedWithItsPathAndYieldsNothing) {
    Engine engine;
    EXPECT_TRUE(loadContentFile(engine.resources(), "levels").has_value());
    // Drops what was logged so far, so that the count of one below covers the failed load alone.
    engine.log().takeLines();
    EXPECT_FALSE(loadContentFile(engine.resources(), "no-such-content").has_value());
    std::vector<std::string> lines = engine.log().takeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("content/no-such-content.json"), std::string::npos) << lines[0];
}

} // namespace
} // namespace vexo
