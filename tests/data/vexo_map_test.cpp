/*
 * Pins down how VexoMap reads JSON, converts values on request and writes itself as text, together
 * with the Dictionary table and the number formatting it relies on. Most tests build a map with
 * fromJsonText and then ask for the same kind of entry through different getters. The getters
 * differ in how they fail: the int getter logs the reason and returns the default, while the
 * others return a Converted that holds either a value or an error text. Expected messages are
 * compared word for word, so changing a wording in the code means changing it here.
 */
#include "data/vexo_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/json/json_reader.h"

namespace vexo {
namespace {

// A map holding one entry "v" with the given JSON value.
VexoMap withValue(const std::string& json) { return VexoMap::fromJsonText("{\"v\": " + json + "}"); }

// Only the int getter puts this in front of a reason; the Converted errors of the other getters
// carry the bare reason.
const std::string kIntError = "Exception while converting to int: ";

// The json text is the bare value, which withValue() wraps into an object. A JSON string therefore
// needs its own escaped quotes, as in "\"12\"".
struct IntCase {
    const char* json;
    int32_t expected;
    std::string logged;  // the reason after kIntError; empty when nothing is logged
};

// Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Text may have blanks around it, a
// sign and leading zeros, but no fraction and no blank inside. The default of -1 comes back both
// for null and for failures, and only the log line tells the two apart.
TEST(VexoMapIntGetter, ConvertsByTheStandardRulesAndLogsFailures) {
    const IntCase cases[] = {
        {"5", 5, ""},
        {"2.5", 2, ""},
        {"3.5", 4, ""},
        {"-2.5", -2, ""},
        {"-3.5", -4, ""},
        {"0.5", 0, ""},
        {"2.4", 2, ""},
        {"2.6", 3, ""},
        {"true", 1, ""},
        {"false", 0, ""},
        {"\"12\"", 12, ""},
        {"\" -7 \"", -7, ""},
        {"\"+8\"", 8, ""},
        {"\"\\t9\\n\"", 9, ""},
        {"\"007\"", 7, ""},
        {"\"-2147483648\"", std::numeric_limits<int32_t>::min(), ""},
        {"null", -1, ""},
        {"\"12.5\"", -1, "text \"12.5\" is not a decimal integer"},
        {"\"\"", -1, "text \"\" is not a decimal integer"},
        {"\"abc\"", -1, "text \"abc\" is not a decimal integer"},
        {"\"- 5\"", -1, "text \"- 5\" is not a decimal integer"},
        {"\"5 5\"", -1, "text \"5 5\" is not a decimal integer"},
        {"\"2147483648\"", -1, "text \"2147483648\" is outside the 32-bit integer range"},
        {"\"99999999999999999999\"", -1, "text \"99999999999999999999\" is outside the 32-bit integer range"},
        {"3.0e9", -1, "value 3000000000 is outside the 32-bit integer range"},
        {"{}", -1, "cannot convert a map to a 32-bit integer"},
        {"[1]", -1, "cannot convert a list of values to a 32-bit integer"},
        {"[{}]", -1, "cannot convert a list of maps to a 32-bit integer"},
    };
    for (const IntCase& c : cases) {
        VexoMap map = withValue(c.json);
        // The map is never handed this Log, yet its lines arrive here, so the Log has to exist
        // before the getter is called. A new one for each row keeps the rows' lines apart.
        Log log;
        EXPECT_EQ(map.GetIntValueForKey("v", -1), c.expected) << c.json;
        std::vector<std::string> expectedLines;
        if (!c.logged.empty())
            expectedLines.push_back(kIntError + c.logged);
        EXPECT_EQ(log.takeLines(), expectedLines) << c.json;
    }
    // An absent key is no failure: the default comes back and nothing is logged.
    Log log;
    EXPECT_EQ(VexoMap().GetIntValueForKey("absent", 7), 7);
    EXPECT_TRUE(log.takeLines().empty());
}

// JSON input never gives 64-bit values, so they are stored with SetProperty. 1 << 40 is
// 1099511627776, far beyond 32 bits, and NaN counts as out of range too.
TEST(VexoMapIntGetter, WideStoredValuesAreRangeChecked) {
    VexoMap map;
    map.SetProperty("fits", int64_t{-40});
    map.SetProperty("big", int64_t{1} << 40);
    map.SetProperty("half", 4.5);
    map.SetProperty("nan", std::nan(""));
    Log log;
    EXPECT_EQ(map.GetIntValueForKey("fits", 0), -40);
    EXPECT_EQ(map.GetIntValueForKey("big", 0), 0);
    EXPECT_EQ(map.GetIntValueForKey("half", 0), 4);
    EXPECT_EQ(map.GetIntValueForKey("nan", 3), 3);
    // One Log serves all four reads, so the lines must come in the order of the calls; "fits" and
    // "half" add none.
    EXPECT_EQ(log.takeLines(), (std::vector<std::string>{
                                   kIntError + "value 1099511627776 is outside the 32-bit integer range",
                                   kIntError + "value nan is outside the 32-bit integer range",
                               }));
}

// Unlike the int getter this one reports a failure through its result. "over" is the largest
// 64-bit value plus one, so it fails by a single step, while "max" and "min" are the last values
// that fit. Null and an absent key still give the default.
TEST(VexoMapLongGetter, ConvertsOrRaises) {
    VexoMap map = VexoMap::fromJsonText(
        R"({"max": "9223372036854775807", "min": "-9223372036854775808", "over": "9223372036854775808",
            "f": 2.5, "word": "abc", "n": null, "i": 12})");
    EXPECT_EQ(map.GetLongValueForKey("max", 0).value(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(map.GetLongValueForKey("min", 0).value(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(map.GetLongValueForKey("over", 0).error(),
        "text \"9223372036854775808\" is outside the 64-bit integer range");
    EXPECT_EQ(map.GetLongValueForKey("f", 0).value(), 2);
    EXPECT_EQ(map.GetLongValueForKey("word", 0).error(), "text \"abc\" is not a decimal integer");
    EXPECT_EQ(map.GetLongValueForKey("n", -3).value(), -3);
    EXPECT_EQ(map.GetLongValueForKey("absent", -3).value(), -3);
    EXPECT_EQ(map.GetLongValueForKey("i", 0).value(), 12);
}

struct DoubleCase {
    const char* json;
    double expected;
};

// A JSON fraction is stored as a 32-bit float, so 0.1 comes back as the float's value widened,
// while text such as "2.75" is read as a double directly. Text too small for a double, like
// 1e-400, becomes 0 and is not an error.
TEST(VexoMapDoubleGetter, ConvertsNumbersBoolsAndDecimalText) {
    const DoubleCase cases[] = {
        {"120", 120.0},
        {"0.1", double(0.1f)},
        {"true", 1.0},
        {"false", 0.0},
        {"\"2.75\"", 2.75},
        {"\" -1e3 \"", -1000.0},
        {"\"+.5\"", 0.5},
        {"\"3\"", 3.0},
        {"\"1e-400\"", 0.0},
        {"null", 5.0},
    };
    for (const DoubleCase& c : cases) {
        Converted<double> value = withValue(c.json).GetDoubleValueForKey("v", 5.0);
        // gtest evaluates the streamed message only when the assertion fails, so error() is not
        // asked of a successful result.
        ASSERT_TRUE(value.ok()) << c.json << ": " << value.error();
        EXPECT_EQ(value.value(), c.expected) << c.json;
    }
    // These are the exact digits of the float nearest to 0.1, which shows that the value passed
    // through 32 bits.
    EXPECT_EQ(withValue("0.1").GetDoubleValueForKey("v", 0).value(), 0.100000001490116119384765625);
    EXPECT_EQ(VexoMap().GetDoubleValueForKey("absent", 5.0).value(), 5.0);
}

// The words for not-a-number and infinity are refused, as are a comma and an exponent without
// digits. Overflow is an error in both directions, in contrast to underflow.
TEST(VexoMapDoubleGetter, RaisesOnTextThatIsNoDecimalNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"abc\"", "text \"abc\" is not a decimal number"},
        {"\"\"", "text \"\" is not a decimal number"},
        {"\"NaN\"", "text \"NaN\" is not a decimal number"},
        {"\"Infinity\"", "text \"Infinity\" is not a decimal number"},
        {"\"1,5\"", "text \"1,5\" is not a decimal number"},
        {"\"1e\"", "text \"1e\" is not a decimal number"},
        {"\"1e400\"", "text \"1e400\" is outside the 64-bit float range"},
        {"\"-1e400\"", "text \"-1e400\" is outside the 64-bit float range"},
        {"{}", "cannot convert a map to a 64-bit float"},
        {"[1, 2]", "cannot convert a list of values to a 64-bit float"},
    };
    for (const auto& [json, message] : cases) {
        // The map is a temporary that is gone after this statement, so the error text compared
        // below has to be held by the result itself.
        Converted<double> value = withValue(json).GetDoubleValueForKey("v", 5.0);
        ASSERT_FALSE(value.ok()) << json;
        EXPECT_EQ(value.error(), message);
    }
}

// The spelling in the JSON decides the stored kind: 120 is an integer and 120.0 a float. This
// getter converts nothing, so it refuses the first, which the double getter accepts, and it even
// refuses a stored double of 1.5 that a float could hold exactly. Null and absent keys give the
// default.
TEST(VexoMapFloatGetter, AcceptsOnlyStoredFloats) {
    VexoMap map = VexoMap::fromJsonText(R"({"t": 120, "u": 120.0, "s": "1.5", "n": null})");
    Converted<float> whole = map.GetFloatValueForKey("t", 5);
    ASSERT_FALSE(whole.ok());
    EXPECT_EQ(whole.error(), "type mismatch: a 32-bit integer is not a 32-bit float");
    EXPECT_EQ(map.GetDoubleValueForKey("t", 5.0).value(), 120.0);
    EXPECT_EQ(map.GetFloatValueForKey("u", 5).value(), 120.0f);
    EXPECT_EQ(map.GetFloatValueForKey("s", 5).error(), "type mismatch: a string is not a 32-bit float");
    EXPECT_EQ(map.GetFloatValueForKey("n", 5).value(), 5.0f);
    EXPECT_EQ(map.GetFloatValueForKey("absent", 5).value(), 5.0f);
    map.SetProperty("d", 1.5);
    EXPECT_FALSE(map.GetFloatValueForKey("d", 5).ok());
}

struct BoolCase {
    const char* json;
    bool expected;
};

// Numbers are true unless they are zero, and negative zero counts as zero. The default passed
// below is true, so each false in the table must come from the conversion, and the null row shows
// the default itself.
TEST(VexoMapBoolGetter, AcceptsTheWordsAndTheStandardConversion) {
    const BoolCase cases[] = {
        {"\"yes\"", true},
        {"1", true},
        {"\"1\"", true},
        {"1.0", true},
        {"\"true\"", true},
        {"\"TRUE\"", true},
        {"\" True \"", true},
        {"\"FALSE\"", false},
        {"\"false\"", false},
        {"0", false},
        {"2", true},
        {"-1", true},
        {"0.0", false},
        {"-0.0", false},
        {"0.5", true},
        {"true", true},
        {"false", false},
        {"null", true},
    };
    for (const BoolCase& c : cases) {
        Converted<bool> value = withValue(c.json).GetBoolValueForKey("v", true);
        ASSERT_TRUE(value.ok()) << c.json << ": " << value.error();
        EXPECT_EQ(value.value(), c.expected) << c.json;
    }
    EXPECT_FALSE(VexoMap().GetBoolValueForKey("absent", false).value());
}

// Text follows narrower rules than numbers: the number 0 is false, but the text "0" is an error
// although "1" is accepted. Upper and lower case are interchangeable for true and false, but not
// for "yes".
TEST(VexoMapBoolGetter, RaisesOnOtherText) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"no\"", "text \"no\" is not True or False"},
        {"\"0\"", "text \"0\" is not True or False"},
        {"\"Yes\"", "text \"Yes\" is not True or False"},
        {"\"\"", "text \"\" is not True or False"},
        {"{}", "cannot convert a map to a bool"},
        {"[true]", "cannot convert a list of values to a bool"},
    };
    for (const auto& [json, message] : cases) {
        Converted<bool> value = withValue(json).GetBoolValueForKey("v", false);
        ASSERT_FALSE(value.ok()) << json;
        EXPECT_EQ(value.error(), message);
    }
}

// An empty string counts as missing, so a caller cannot tell it from an absent key. A value of
// another kind is an error and is not turned into text.
TEST(VexoMapStringGetter, EmptyAndMissingGiveTheDefault) {
    VexoMap map = VexoMap::fromJsonText(R"({"s": "", "t": "text", "n": null, "i": 5})");
    EXPECT_EQ(map.GetStringValueForKey("s", "x").value(), "x");
    EXPECT_EQ(map.GetStringValueForKey("t", "x").value(), "text");
    EXPECT_EQ(map.GetStringValueForKey("n", "x").value(), "x");
    EXPECT_EQ(map.GetStringValueForKey("absent", "x").value(), "x");
    EXPECT_EQ(map.GetStringValueForKey("i", "x").error(), "type mismatch: a 32-bit integer is not a string");
}

// GetProperty does no conversion: the requested type must be the stored kind. Asking for Value
// hands over whatever is stored.
TEST(VexoMapTypedGetters, ExactKindsZeroValuesAndMismatches) {
    VexoMap map = VexoMap::fromJsonText(R"({"i": 3, "f": 1.5, "s": "t", "m": {"k": 1}, "n": null, "b": true})");
    EXPECT_EQ(map.GetProperty<int32_t>("i").value(), 3);
    EXPECT_EQ(map.GetProperty<float>("f").value(), 1.5f);
    EXPECT_EQ(map.GetProperty<std::string>("s").value(), "t");
    EXPECT_TRUE(map.GetProperty<bool>("b").value());
    ASSERT_TRUE(map.GetProperty<MapPtr>("m").value());
    EXPECT_EQ(map.GetProperty<MapPtr>("m").value()->GetIntValueForKey("k", 0), 1);
    EXPECT_EQ(map.GetProperty<Value>("i").value().kind(), Value::Kind::Int);

    // An absent key gives the zero value; a stored null gives null only for pointers and text.
    EXPECT_EQ(map.GetProperty<int32_t>("absent").value(), 0);
    EXPECT_FALSE(map.GetProperty<MapPtr>("absent").value());
    EXPECT_FALSE(map.GetProperty<MapPtr>("n").value());
    EXPECT_EQ(map.GetProperty<std::string>("n").value(), "");
    EXPECT_EQ(map.GetProperty<int32_t>("n").error(), "type mismatch: a null is not a 32-bit integer");

    // Numbers are not converted between kinds.
    EXPECT_EQ(map.GetProperty<int64_t>("i").error(), "type mismatch: a 32-bit integer is not a 64-bit integer");
    EXPECT_EQ(map.GetProperty<double>("f").error(), "type mismatch: a 32-bit float is not a 64-bit float");
    EXPECT_EQ(map.GetProperty<MapPtr>("s").error(), "type mismatch: a string is not a map");

    // GetValueForKey treats an absent key as null.
    EXPECT_EQ(map.GetValueForKey<int32_t>("absent").error(), "type mismatch: a null is not a 32-bit integer");
    EXPECT_FALSE(map.GetValueForKey<MapPtr>("absent").value());
    EXPECT_EQ(map.GetValueForKey<int32_t>("i").value(), 3);
}

// Two of the three keys remain, because an empty array is dropped at each object level; "o" itself
// stays as a map with nothing in it. A stored null counts as an entry, although the int getter
// treats it like a missing one.
TEST(VexoMapFromJson, EmptyArraysAreDroppedAndNullsKept) {
    VexoMap map = VexoMap::fromJsonText(R"({"a": [], "n": null, "o": {"inner": []}})");
    EXPECT_EQ(map.count(), 2);
    EXPECT_FALSE(map.ContainsProperty("a"));
    EXPECT_TRUE(map.ContainsProperty("n"));
    EXPECT_TRUE(map.GetProperty("n").isNull());
    EXPECT_EQ(map.GetIntValueForKey("n", 7), 7);
    ASSERT_TRUE(map["o"]);
    EXPECT_EQ(map["o"]->count(), 0);
    EXPECT_EQ(VexoMap::fromJsonText(R"({"a": []})").count(), 0);
}

// The first element alone decides the kind of the list. Elements that are no objects become null
// maps and keep their places, so {"b": 2} is still found at index 5.
TEST(VexoMapFromJson, ArrayStartingWithAnObjectIsAListOfMaps) {
    VexoMap map = VexoMap::fromJsonText(R"({"l": [{"a": 1}, 5, [1], "s", null, {"b": 2}]})");
    std::shared_ptr<MapList> maps = map.GetList<MapPtr>("l");
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->size(), 6u);
    EXPECT_EQ((*maps)[0]->GetIntValueForKey("a", 0), 1);
    for (size_t i = 1; i < 5; ++i)
        EXPECT_FALSE((*maps)[i]) << i;
    EXPECT_EQ((*maps)[5]->GetIntValueForKey("b", 0), 2);
    // Asking for the other kind of list gives null, so code that does not know which kind a key
    // holds goes through GetIList, which covers both.
    EXPECT_FALSE(map.GetList<Value>("l"));
    ListRef list = map.GetIList("l");
    ASSERT_TRUE(list);
    EXPECT_EQ(list.size(), 6u);
    EXPECT_TRUE(list.at(1).isNull());
    EXPECT_NE(list.mapAt(5), nullptr);
    // Index 6 is one past the end and gives null instead of failing.
    EXPECT_EQ(list.mapAt(6), nullptr);
}

// The leading 5 makes this a list of values, so the object at index 1 is still converted to a map,
// but arrays at any index are kept as they were parsed.
TEST(VexoMapFromJson, OtherArraysAreListsOfValuesWithNestedArraysAsTheyCame) {
    VexoMap map = VexoMap::fromJsonText(R"({"l": [5, {"a": 1}, [], [{"b": 2}], [3, []], 1.5, "s", true, null]})");
    std::shared_ptr<ValueList> values = map.GetList<Value>("l");
    ASSERT_TRUE(values);
    ASSERT_EQ(values->size(), 9u);
    EXPECT_EQ(*(*values)[0].getIf<int32_t>(), 5);
    ASSERT_NE((*values)[1].asMap(), nullptr);
    EXPECT_EQ((*values)[1].asMap()->GetIntValueForKey("a", 0), 1);
    // Nested arrays are not converted: an empty one stays, objects inside stay plain tables.
    const auto* empty = (*values)[2].getIf<std::shared_ptr<ValueList>>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE((*empty)->empty());
    const auto* nested = (*values)[3].getIf<std::shared_ptr<ValueList>>();
    ASSERT_NE(nested, nullptr);
    ASSERT_EQ((*nested)->size(), 1u);
    // An object inside a nested array is a Dictionary and not a VexoMap, so it is read with find()
    // and has none of the converting getters.
    const auto* table = (**nested)[0].getIf<std::shared_ptr<Dictionary>>();
    ASSERT_NE(table, nullptr);
    ASSERT_NE((*table)->find("b"), nullptr);
    EXPECT_EQ(*(*table)->find("b")->getIf<int32_t>(), 2);
    // In the text form the elements of a nested array are quoted one by one, even an inner empty
    // array.
    EXPECT_EQ((*values)[4].text(), "[\"3\",\"[]\"]");
    EXPECT_EQ(*(*values)[5].getIf<float>(), 1.5f);
    EXPECT_EQ(*(*values)[6].getIf<std::string>(), "s");
    EXPECT_TRUE(*(*values)[7].getIf<bool>());
    EXPECT_TRUE((*values)[8].isNull());
    EXPECT_FALSE(map.GetList<MapPtr>("l"));
    EXPECT_EQ(map.GetIList("l").size(), 9u);
    EXPECT_FALSE(map.GetIList("absent"));
}

// The later value replaces the earlier one even when it is an empty array, which then removes the
// key: "a" holds [1] and afterwards disappears. "d" goes the other way, starting as a dropped
// empty array and ending as 6.
TEST(VexoMapFromJson, RepeatedKeysKeepTheLaterValue) {
    VexoMap map = VexoMap::fromJsonText(R"({"a": [1], "b": 2, "a": [], "c": 1, "c": [5], "d": [], "d": 6})");
    EXPECT_FALSE(map.ContainsProperty("a"));
    EXPECT_TRUE(map.GetList<Value>("c"));
    EXPECT_EQ(map.GetIntValueForKey("d", 0), 6);
    EXPECT_EQ(map.ToString(), R"({"b":2,"c":["5"],"d":6})");
}

// The sizes lie on both sides of 32. The first and the last key are repeated at the end of the
// text with -1 and -2, which must change the values but neither the count nor the order of the
// keys.
TEST(VexoMapFromJson, RepeatedKeysKeepTheirFirstPlaceInSmallAndLargeObjects) {
    for (int count : {3, 12, 31, 32, 40}) {
        // Keys alike in length and outer bytes ("k1x", "k2x", ...) sit beside the repeats.
        std::string text = "{";
        for (int i = 0; i < count; ++i)
            text += "\"k" + std::to_string(i) + "x\": " + std::to_string(i) + ", ";
        text += "\"k0x\": -1, \"k" + std::to_string(count - 1) + "x\": -2}";
        VexoMap map = VexoMap::fromJsonText(text);
        ASSERT_EQ(map.count(), count) << text;
        const std::vector<std::string> keys = map.Properties();
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(keys[size_t(i)], std::string("k").append(std::to_string(i)).append("x")) << count;
        EXPECT_EQ(map.GetIntValueForKey("k0x", 0), -1) << count;
        EXPECT_EQ(map.GetIntValueForKey(std::string("k").append(std::to_string(count - 1)).append("x"), 0), -2) << count;
        // With at least three keys, "k1x" is neither the first nor the last, so it must keep its
        // own value beside its near twins.
        EXPECT_EQ(map.GetIntValueForKey("k1x", 0), 1) << count;
    }
}

// The second element holds arrays and objects several levels deep, and all of it becomes one null
// entry. Reading "after" correctly shows that the conversion picked up again at the right place.
// An empty object, unlike an empty array, is kept.
TEST(VexoMapFromJson, NonObjectsInAListOfMapsAreNullWhateverTheyHold) {
    VexoMap map = VexoMap::fromJsonText(R"({"l": [{"a": 1}, [{"b": [1, {"c": 2}]}, []], {"d": {}}, 3], "after": 4})");
    std::shared_ptr<MapList> maps = map.GetList<MapPtr>("l");
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->size(), 4u);
    EXPECT_FALSE((*maps)[1]);
    ASSERT_TRUE((*maps)[2]);
    EXPECT_TRUE((*(*maps)[2])["d"]);
    EXPECT_FALSE((*maps)[3]);
    EXPECT_EQ(map.GetIntValueForKey("after", 0), 4);
}

// There are two ways to a map: parsing to a JsonObject first and converting that, or going from
// the text directly. The documents gather the awkward cases, such as empty arrays, mixed lists and
// repeated keys, and both ways must give the same text form.
TEST(VexoMapFromJson, ParsedObjectsConvertAsTheirTextDoes) {
    const char* documents[] = {
        R"({})",
        R"({"a": [], "b": [[]], "c": [{}], "d": [[], {"x": []}], "e": {"f": [], "g": null}})",
        R"({"l": [{"a": 1}, [2], 3, null, {"b": [4, [5, {"c": []}]]}], "m": [1, [], [{"k": [6]}], {"z": 1}]})",
        R"({"dup": 1, "dup": [1], "s": "t", "n": -0.5, "i": 16777217, "t": true})",
        // A repeated key's later value wins, even when it is an empty array.
        R"({"a": [1], "b": 2, "a": [], "c": {"x": 1, "x": []}})",
        R"({"a": 1, "b": 2, "a": [], "a": 3, "l": [{"k": [], "k": 4}]})",
    };
    for (const char* text : documents) {
        JsonParseResult parsed = parseJson(text);
        ASSERT_TRUE(parsed.ok()) << text;
        EXPECT_EQ(VexoMap(parsed.value().asObject()).ToString(), VexoMap::fromJsonText(text).ToString()) << text;
    }
}

// Whole numbers pass through a float, which holds 24 significant bits. 16777217 lies halfway
// between two floats and goes to the even one, 16777216; 16777219 likewise goes up to 16777220. At
// 33554435 floats are 4 apart, so the nearest is 33554436.
TEST(VexoMapFromJson, WholeNumbersKeepOnlyAFloatsPrecision) {
    VexoMap map = VexoMap::fromJsonText(R"({"a": 16777217, "b": 16777219, "c": 33554435})");
    EXPECT_EQ(map.GetIntValueForKey("a", 0), 16777216);
    EXPECT_EQ(map.GetIntValueForKey("b", 0), 16777220);
    EXPECT_EQ(map.GetIntValueForKey("c", 0), 33554436);
}

// 1e38 fits a float but not an integer, and since it is a whole number the integer range applies.
// Numbers of size 1e39 and above do not fit a float either and are reported against the float
// range.
TEST(VexoMapFromJson, ANumberOutOfRangeFailsOnlyItsOwnKey) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {"1e38", "number 1e38 is outside the 32-bit integer range"},
        {"3000000000", "number 3000000000 is outside the 32-bit integer range"},
        {"-1e39", "number -1e39 is outside the 32-bit float range"},
        {"1.5e39", "number 1.5e39 is outside the 32-bit float range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Log log;
        // The bad number is placed both under its own key and inside a list, with good entries
        // around it, to show that neither its neighbours nor the list are lost.
        const VexoMap map = VexoMap::fromJsonText(std::string(R"({"a": 1, "v": )") + c.json +
                                                  R"(, "list": [2, )" + c.json + R"(], "c": "x"})");
        EXPECT_EQ(map.count(), 4);
        EXPECT_EQ(map.GetIntValueForKey("a", 0), 1);
        EXPECT_EQ(map.GetStringValueForKey("c", "").value(), "x");
        // Reading the JSON logs nothing. The reason is stored in the entry and comes out only when
        // a getter asks for the value.
        EXPECT_TRUE(log.takeLines().empty());

        EXPECT_EQ(map.GetIntValueForKey("v", -1), -1);
        EXPECT_EQ(log.takeLines(), std::vector<std::string>{kIntError + c.reason});
        EXPECT_EQ(map.GetLongValueForKey("v", 0).error(), c.reason);
        EXPECT_EQ(map.GetDoubleValueForKey("v", 0.0).error(), c.reason);
        EXPECT_EQ(map.GetFloatValueForKey("v", 0).error(), c.reason);
        EXPECT_EQ(map.GetBoolValueForKey("v", false).error(), c.reason);
        // The entry also keeps the number's original spelling, which text() returns.
        EXPECT_EQ(map.find("v")->text(), c.json);
        EXPECT_EQ(map.GetIList("list").size(), 2u);
    }
}

// A list, a cut-off object and an empty text each give an empty map and one log line.
TEST(VexoMapFromJson, TextThatIsNoObjectGivesAnEmptyMapWithAWarning) {
    Log log;
    EXPECT_EQ(VexoMap::fromJsonText("[1, 2]").count(), 0);
    EXPECT_EQ(VexoMap::fromJsonText("{\"a\": ").count(), 0);
    EXPECT_EQ(VexoMap::fromJsonText("").count(), 0);
    std::vector<std::string> lines = log.takeLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "VexoMap :: JSON text is not an object");
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the parser's own reason open.
    EXPECT_EQ(lines[1].rfind("VexoMap :: JSON text refused: ", 0), 0u) << lines[1];
    // The cast picks the JsonObject constructor, as a bare nullptr would not say which one is
    // meant. A null object gives an empty map.
    EXPECT_EQ(VexoMap(static_cast<const JsonObject*>(nullptr)).count(), 0);
}

// The text form resembles JSON but cannot always be parsed back: quotes inside strings are not
// escaped, booleans become "True" or "False", and null becomes an empty string. Numbers are bare
// as map entries but quoted inside lists of values. An integer -0 loses its sign, while the float
// -0.0 keeps it.
TEST(VexoMapTextForm, EachKindIsWrittenItsOwnWay) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", R"({})"},
        {R"({"s": "a\"b"})", R"({"s":"a"b"})"},
        {R"({"i": 5})", R"({"i":5})"},
        {R"({"i": -0})", R"({"i":0})"},
        {R"({"f": 0.1})", R"({"f":0.1})"},
        {R"({"f": 120.0})", R"({"f":120})"},
        {R"({"f": -0.0})", R"({"f":-0})"},
        {R"({"b": false})", R"({"b":"False"})"},
        {R"({"n": null})", R"({"n":""})"},
        {R"({"m": {"x": 1}})", R"({"m":{"x":1}})"},
        {R"({"l": [{"x": 1}, 2]})", R"({"l":[{"x":1},""]})"},
        {R"({"l": [1, {"x": "y"}, true, null, 1.5]})", R"({"l":["1",{"x":"y"},"True","","1.5"]})"},
        {R"({"l": [1, [2, {"d": 3}]]})", R"({"l":["1","["2","{"d":3}"]"]})"},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(VexoMap::fromJsonText(json).ToString(), text) << json;

    // 64-bit integers and doubles enter through SetProperty. The double 0.1 is written as 0.1,
    // without the digits it would show after passing through a float.
    VexoMap wide;
    wide.SetProperty("l", int64_t{5000000000});
    EXPECT_EQ(wide.ToString(), R"({"l":5000000000})");
    wide.SetProperty("l", 0.1);
    EXPECT_EQ(wide.ToString(), R"({"l":0.1})");
}

TEST(VexoMapTextForm, EntriesAreSeparatedByCommas) {
    EXPECT_EQ(VexoMap::fromJsonText(R"({"k": true, "l": [1, 2]})").ToString(), R"({"k":"True","l":["1","2"]})");
}

// Setting an existing key replaces its value and adds no entry. Deleting reports whether the key
// was there, so the second attempt gives false.
TEST(VexoMapEntries, SetReplaceDeleteAndList) {
    VexoMap map;
    map.SetProperty("a", 1);
    map.SetProperty("b", "two");
    map.SetProperty("a", 3);
    EXPECT_EQ(map.count(), 2);
    EXPECT_EQ(map.GetIntValueForKey("a", 0), 3);
    EXPECT_TRUE(map.DeleteValueForKey("a"));
    EXPECT_FALSE(map.DeleteValueForKey("a"));
    EXPECT_FALSE(map.ContainsProperty("a"));
    EXPECT_EQ(map.GetAllKeysN(), std::vector<std::string>{"b"});
    ASSERT_EQ(map.GetAllValuesN().size(), 1u);
    EXPECT_EQ(map.GetAllValuesN()[0].text(), "two");
    EXPECT_EQ(map.Properties(), std::vector<std::string>{"b"});

    // GetDictionary() gives access to the map's own table, so an erase made there takes effect in
    // the map.
    map.GetDictionary().erase("b");
    EXPECT_EQ(map.count(), 0);
    EXPECT_TRUE(map.GetProperty("b").isNull());

    // A null map pointer is stored as null, not as a map.
    map.SetProperty("m", MapPtr());
    EXPECT_TRUE(map.ContainsProperty("m"));
    EXPECT_FALSE(map["m"]);
    map.SetProperty("t", static_cast<const char*>(nullptr));
    EXPECT_TRUE(map.GetProperty("t").isNull());
}

// A copy has its own entries but shares the nested maps and lists. Replacing "s" in the copy
// leaves the original alone, while a change inside "m" shows in both.
TEST(VexoMapEntries, CopiesAreShallowAndNestedValuesShared) {
    VexoMap original = VexoMap::fromJsonText(R"({"m": {"x": 1}, "l": [1, 2], "s": "t"})");
    VexoMap copy(original);
    copy.SetProperty("s", "changed");
    original["m"]->SetProperty("x", 2);
    EXPECT_EQ(original.GetStringValueForKey("s", "").value(), "t");
    EXPECT_EQ(copy["m"]->GetIntValueForKey("x", 0), 2);
    // This compares the shared pointers, so it proves that both maps hold the same list and not
    // merely equal ones.
    EXPECT_EQ(copy.GetList<Value>("l"), original.GetList<Value>("l"));

    VexoMap fromTable(original.GetDictionary());
    EXPECT_EQ(fromTable.count(), 3);
    EXPECT_EQ(fromTable["m"], original["m"]);
    // The index operator gives a null map both for an entry of another kind and for an absent key.
    EXPECT_FALSE(fromTable["s"]);
    EXPECT_FALSE(fromTable["absent"]);
}

// The sizes sit just below, at and just above 32 as well as far from it, so that a change of
// lookup method with growth would be covered on both sides.
TEST(VexoDictionaryTable, LargeTablesFindReplaceAndEraseLikeSmallOnes) {
    for (int count : {5, 31, 32, 33, 500}) {
        Dictionary table;
        for (int i = 0; i < count; ++i)
            table.insert_or_assign("key" + std::to_string(i), i);
        // Even keys are set again with the negated value, so "key4" ends as -4 while "key3" stays
        // 3. The size must not grow, and "key0" must stay in front.
        for (int i = 0; i < count; i += 2)
            table.insert_or_assign("key" + std::to_string(i), -i);
        ASSERT_EQ(table.size(), size_t(count)) << count;
        EXPECT_EQ(table.begin()->first, "key0");
        for (int i = 0; i < count; ++i) {
            const Value* value = table.find("key" + std::to_string(i));
            ASSERT_NE(value, nullptr) << i;
            EXPECT_EQ(*value->getIf<int32_t>(), i % 2 ? i : -i);
        }
        EXPECT_EQ(table.find("key" + std::to_string(count)), nullptr);
        EXPECT_TRUE(table.erase("key1"));
        EXPECT_FALSE(table.erase("key1"));
        EXPECT_EQ(table.find("key1"), nullptr);
        // The last key lies behind the erased one, so finding it shows that erasing an entry
        // leaves later entries reachable.
        ASSERT_NE(table.find("key" + std::to_string(count - 1)), nullptr);
        EXPECT_EQ(table.size(), size_t(count - 1));
        table.clear();
        EXPECT_EQ(table.find("key0"), nullptr);
    }
}

TEST(VexoDictionaryTable, KeysAlikeInLengthAndEndsStayApart) {
    // Small tables pass over keys of another length first; these share lengths and outer
    // bytes, or are short, and must still find their own entries.
    const std::vector<std::string> keys = {"playerPosX", "playerPosY", "playerAAAAX", "playerBBBBX", "", "a",
                                           "ab", "ba", "abc", std::string("a\0c", 3), "Mission1", "Mission10"};
    // Each key is stored with its index, so a mix-up between similar keys shows as a wrong number.
    // The key with an embedded zero byte was built with an explicit length, since a plain C string
    // would end at the zero; it shares its length and outer letters with "abc".
    Dictionary table;
    for (size_t i = 0; i < keys.size(); ++i)
        table.insert_or_assign(keys[i], static_cast<int32_t>(i));
    ASSERT_EQ(table.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const Value* value = table.find(keys[i]);
        ASSERT_NE(value, nullptr) << keys[i];
        EXPECT_EQ(*value->getIf<int32_t>(), static_cast<int32_t>(i)) << keys[i];
    }
    // This key matches stored ones in length, start and end, yet was never inserted, so a lookup
    // that compares only those parts would find it wrongly.
    EXPECT_EQ(table.find("playerCCCCX"), nullptr);
    EXPECT_TRUE(table.erase("playerAAAAX"));
    EXPECT_EQ(*table.find("playerBBBBX")->getIf<int32_t>(), 3) << "entries after an erased one are still found";
    // Two keys start with this prefix and both go in one pass; "abc", the ninth key, must still
    // give its index 8.
    table.eraseIf([](const Dictionary::Entry& e) { return e.first.starts_with("Mission"); });
    EXPECT_EQ(table.find("Mission1"), nullptr);
    EXPECT_EQ(*table.find("abc")->getIf<int32_t>(), 8);
}

// Only as many digits are written as are needed to tell the float from its neighbours. Plain
// decimal is used down to 1e-7 and up to 1e20; 1e-8 and 1e21 are the first rows that switch to an
// exponent, which has at least two digits.
TEST(VexoValueNumberText, ShortestDigitsInPlainDecimal) {
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"}, {120.0f, "120"}, {-0.0f, "-0"}, {0.0f, "0"}, {1.5f, "1.5"}, {100000.0f, "100000"},
        {0.0001f, "0.0001"}, {1e-7f, "0.0000001"}, {1e-8f, "1e-08"}, {123456.79f, "123456.79"},
        {3e9f, "3000000000"}, {1e20f, "100000000000000000000"}, {1e21f, "1e+21"}, {-2.5e-3f, "-0.0025"},
        {16777216.0f, "16777216"}, {0.33333334f, "0.33333334"},
        // Around the limits of seven digits and seven decimals.
        {9999999.0f, "9999999"}, {8388610.0f, "8388610"}, {0.1234567f, "0.1234567"}, {1.1f, "1.1"},
        {-0.3f, "-0.3"}, {0.05f, "0.05"}, {1.9999999f, "1.9999999"}, {12345678.0f, "12345678"},
    };
    for (const auto& [value, text] : floats)
        EXPECT_EQ(floatText(value), text);
    // The same value needs 17 digits as a double, since doubles lie much closer together than
    // floats; formatting a stored float as a double would therefore change the text from 0.1 to
    // this.
    EXPECT_EQ(doubleText(double(0.1f)), "0.10000000149011612");
    EXPECT_EQ(doubleText(1e300), "1e+300");
    EXPECT_EQ(doubleText(-1234.5), "-1234.5");
    EXPECT_EQ(floatText(std::numeric_limits<float>::infinity()), "inf");
}

} // namespace
} // namespace vexo
