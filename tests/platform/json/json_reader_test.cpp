/*
 * Feeds texts to parseJson and checks the typed values, or the error that comes back instead. The
 * number tests pin one rule: a number is rounded to a 32-bit float first, and text without a point
 * is then cut to an integer. The value tests cover structure, strings, escapes, repeated keys and
 * limits. The last test parses documents in sequence on fresh threads, because the reader keeps
 * its buffers between calls and must not let old contents affect the next document.
 */
#include "platform/json/json_reader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vexo {
namespace {

// Parses "[text]" and returns its one element.
JsonValue onlyElement(const std::string& text) {
    JsonParseResult parsed = parseJson("[" + text + "]");
    EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.error();
    const JsonArray* array = parsed.value().asArray();
    // On a wrong shape the caller gets a default value, which is why the tests check the typed
    // pointer before they read through it.
    if (!array || array->size() != 1)
        return {};
    // Returned as a value of its own, since `parsed` ends with this function.
    return (*array)[0];
}

struct IntCase {
    const char* text;
    int32_t expected;
};

TEST(JsonReaderNumbers, TextWithoutPointBecomesTruncatedFloatInteger) {
    // The cut is toward zero, not to the nearest: 15e-1 is 1.5 and gives 1, and -15e-1 gives -1.
    // From 2^24 = 16777216 on, a float can't hold every integer, so the last digits may change;
    // near 123456789 floats lie 8 apart, which gives 123456792. 2147483520 is the largest float
    // below 2^31.
    const IntCase cases[] = {
        {"1", 1},
        {"-0", 0},
        {"1e3", 1000},
        {"1E3", 1000},
        {"1e+2", 100},
        {"1e-1", 0},
        {"15e-1", 1},
        {"-15e-1", -1},
        {"1e-50", 0},
        {"16777216", 16777216},
        {"16777217", 16777216},  // tie, to the even neighbour
        {"16777218", 16777218},
        {"16777219", 16777220},  // tie, to the even neighbour
        {"123456789", 123456792},
        {"2147483520", 2147483520},
        {"-2147483648", INT32_MIN},
    };
    for (const IntCase& c : cases) {
        JsonValue value = onlyElement(c.text);
        ASSERT_NE(value.asInt(), nullptr) << c.text;
        EXPECT_EQ(*value.asInt(), c.expected) << c.text;
    }
}

struct FloatCase {
    const char* text;
    float expected;
};

TEST(JsonReaderNumbers, TextWithPointStaysA32BitFloat) {
    // A point keeps the value a float even when it is whole, as in 120.0 or 2.5e1. A value too
    // small for a float becomes 0 and is not refused, while 1.4e-45, the smallest positive float,
    // must survive.
    const FloatCase cases[] = {
        {"1.5", 1.5f},
        {"120.0", 120.0f},
        {"0.1", 0.1f},
        {"2.5e1", 25.0f},
        {"-3.25", -3.25f},
        {"16777217.0", 16777216.0f},
        {"3.4028234e38", FLT_MAX},
        {"1.0e-50", 0.0f},
        {"1.4e-45", 1.4e-45f},
    };
    for (const FloatCase& c : cases) {
        JsonValue value = onlyElement(c.text);
        ASSERT_NE(value.asFloat(), nullptr) << c.text;
        // Compared exactly, because a result that is one float step off is already a rounding
        // error.
        EXPECT_EQ(*value.asFloat(), c.expected) << c.text;
    }
}

// Short numbers take a quicker path than long ones; both must round the same way.
TEST(JsonReaderNumbers, ShortAndLongNumbersRoundAsTheirTextReadsAsAFloat) {
    std::vector<std::string> texts = {"9999999", "1234567", "12345678", "0.1234567", "0.12345678", "0.0000001",
        "1.1", "-0.3", "3.141593", "8388609", "8388609.5", "0.5", "0", "7.0000000"};
    // Every spread of the digits 1..7 around the point, with a sign and without.
    for (std::string digits = "1"; digits.size() <= 7; digits += char('1' + digits.size())) {
        for (size_t point = 1; point < digits.size(); ++point) {
            const std::string text = digits.substr(0, point) + "." + digits.substr(point);
            texts.push_back(text);
            texts.push_back("-" + text);
            texts.push_back("0." + digits.substr(point));
        }
    }
    // Adding 1000 and dropping the first character keeps the leading zeros of the fraction: i = 38
    // gives 1038, then "038", and so the text "0.038".
    for (int i = 1; i < 200000; i += 37)
        texts.push_back(std::to_string(i / 1000) + "." + std::to_string(1000 + i % 1000).substr(1));
    for (const std::string& text : texts) {
        float expected = 0.0f;
        // The expected value comes from the same std::from_chars call for short and long texts, so
        // a difference between the reader's two paths shows up.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        JsonValue value = onlyElement(text);
        if (text.find('.') == std::string::npos) {
            ASSERT_NE(value.asInt(), nullptr) << text;
            // The cast drops the fraction just as the reader must; the largest text without a
            // point is 12345678, well inside the integer range.
            EXPECT_EQ(*value.asInt(), static_cast<int32_t>(expected)) << text;
        } else {
            ASSERT_NE(value.asFloat(), nullptr) << text;
            EXPECT_EQ(*value.asFloat(), expected) << text;
            // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(*value.asFloat()), std::signbit(expected)) << text;
        }
    }
}

TEST(JsonReaderNumbers, NegativeZeroKeepsItsSignOnlyAsAFloat) {
    JsonValue floatZero = onlyElement("-0.0");
    ASSERT_NE(floatZero.asFloat(), nullptr);
    EXPECT_TRUE(std::signbit(*floatZero.asFloat()));
    // Too small for a float, so the value becomes zero, but the minus sign must outlast the
    // underflow.
    JsonValue tiny = onlyElement("-1.0e-50");
    ASSERT_NE(tiny.asFloat(), nullptr);
    EXPECT_TRUE(std::signbit(*tiny.asFloat()));
    JsonValue intZero = onlyElement("-0");
    ASSERT_NE(intZero.asInt(), nullptr);
    EXPECT_EQ(*intZero.asInt(), 0);
}

TEST(JsonReaderNumbers, NumbersThatDoNotFitOrAreMalformedRefuseTheDocument) {
    // The range is tested after rounding to a float. -2147483904 is the next float below -2^31, so
    // it is just past the lower end. The second row holds spellings that JSON does not allow, such
    // as a leading zero or a bare point.
    const char* refused[] = {
        "2147483647",  // a float rounds it up to 2^31
        "3000000000", "-2147483904", "1e10", "1e39", "1.0e39", "-1e39", "1e400",
        "01", "1.", ".5", "-", "+1", "1e", "0x10", "NaN", "Infinity", "- 1",
    };
    for (const char* text : refused) {
        JsonParseResult parsed = parseJson(std::string("[") + text + "]");
        EXPECT_FALSE(parsed.ok()) << text;
        EXPECT_FALSE(parsed.error().empty()) << text;
    }
    // The message quotes the number as it was written, and the point in the text decides which of
    // the two ranges it names.
    EXPECT_EQ(parseJson("[3000000000]").error(), "number 3000000000 is outside the 32-bit integer range");
    EXPECT_EQ(parseJson("[1.0e39]").error(), "number 1.0e39 is outside the 32-bit float range");
}

TEST(JsonReaderValues, ScalarsArraysAndObjects) {
    JsonParseResult parsed = parseJson(R"( {"s": "a\"b\u00e9\n", "t": true, "f": false, "n": null,
        "a": [1, "x", [], {}], "o": {"k": 2.5}} )");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const JsonObject* root = parsed.value().asObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->size(), 6u);
    EXPECT_EQ(*root->find("s")->asString(), "a\"b\xc3\xa9\n");
    EXPECT_TRUE(*root->find("t")->asBool());
    EXPECT_FALSE(*root->find("f")->asBool());
    EXPECT_TRUE(root->find("n")->isNull());
    const JsonArray* array = root->find("a")->asArray();
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->size(), 4u);
    EXPECT_EQ(*(*array)[1].asString(), "x");
    EXPECT_TRUE((*array)[2].asArray()->empty());
    EXPECT_TRUE((*array)[3].asObject()->empty());
    EXPECT_EQ(*root->find("o")->asObject()->find("k")->asFloat(), 2.5f);
    // A missing key gives a null pointer, whereas "n" above gives a value that is itself null;
    // callers have to tell the two apart.
    EXPECT_EQ(root->find("missing"), nullptr);
}

TEST(JsonReaderValues, RepeatedKeyKeepsLaterValueInFirstPlace) {
    for (int count : {3, 40}) {
        // 40 keys take the hashed path of duplicate removal.
        std::string text = "{\"dup\": 1";
        for (int i = 0; i < count; ++i)
            text += ",\"k" + std::to_string(i) + "\": " + std::to_string(i);
        text += ",\"dup\": 2}";
        JsonParseResult parsed = parseJson(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        const JsonObject* root = parsed.value().asObject();
        // The `count` numbered keys plus a single "dup", since the repeated key must not add a
        // second entry.
        ASSERT_EQ(root->size(), size_t(count + 1));
        EXPECT_EQ(root->begin()->key, "dup");
        EXPECT_EQ(*root->find("dup")->asInt(), 2);
        // GCC 12 sees a bogus overlap in `"k" + std::string&&` (-Wrestrict, a known false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        EXPECT_EQ(*root->find("k" + std::to_string(count - 1))->asInt(), count - 1);
#pragma GCC diagnostic pop
    }
}

TEST(JsonReaderValues, ScalarRoots) {
    // The parse result is a temporary that lives to the end of the full statement, so the pointer
    // from asInt has to be read within it.
    EXPECT_EQ(*parseJson(" 7 ").value().asInt(), 7);
    EXPECT_EQ(*parseJson("1.5").value().asFloat(), 1.5f);
    EXPECT_EQ(*parseJson("\"x\"").value().asString(), "x");
    EXPECT_TRUE(*parseJson("true").value().asBool());
    // A null root looks much like no value at all, so ok() is checked as well.
    JsonParseResult null = parseJson("null");
    EXPECT_TRUE(null.ok());
    EXPECT_TRUE(null.value().isNull());
    EXPECT_FALSE(parseJson("3000000000").ok());
}

TEST(JsonReaderValues, MalformedTextIsRefusedWithAReason) {
    // Besides broken structure the list holds a lone surrogate, a raw 0xff byte that is not valid
    // UTF-8, single quotes, and a comment before the value.
    const char* refused[] = {
        "", "   ", "[", "{", "[1,]", "[1 2]", "{\"a\" 1}", "{\"a\":1,}", "{a:1}", "[tru]", "[nul]",
        "[\"\\ud800\"]", "[\"a\xff\"]", "[\"unterminated]", "[1] x", "[1] [2]", "{} {}", "[1]]", "5 6",
        "'single'", "[1}", "{\"a\":1]", "// comment\n[]",
    };
    for (const char* text : refused) {
        JsonParseResult parsed = parseJson(text);
        EXPECT_FALSE(parsed.ok()) << text;
        EXPECT_FALSE(parsed.error().empty()) << text;
    }
    // Text after a complete root has its own message, whether the root is an array, an object or a
    // scalar.
    for (const char* text : {"[1] x", "[1] [2]", "{} {}", "{\"a\": [1, {\"b\": 2}]}  \"tail\"", "5 6", "\"a\" 1"})
        EXPECT_EQ(parseJson(text).error(), "text follows the end of the JSON value") << text;
}

TEST(JsonReaderValues, ALeadingByteOrderMarkIsSkipped) {
    JsonParseResult parsed = parseJson("\xEF\xBB\xBF{\"a\": 1}");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(*parsed.value().asObject()->find("a")->asInt(), 1);
    // The mark is accepted only in front; after the value it makes the document fail.
    EXPECT_FALSE(parseJson("{\"a\": 1}\xEF\xBB\xBF").ok());
}

TEST(JsonReaderValues, NestingIsLimited) {
    // A depth of 2 gives "[[]]", so the innermost array is empty and counts as a level too.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit is inclusive: 512 levels pass and 513 are refused.
    EXPECT_TRUE(parseJson(nested(kJsonMaxDepth)).ok());
    JsonParseResult tooDeep = parseJson(nested(kJsonMaxDepth + 1));
    EXPECT_FALSE(tooDeep.ok());
    EXPECT_EQ(tooDeep.error(), "objects and arrays nest deeper than 512 levels");
}

TEST(JsonReaderValues, NulCharactersInsideTheTextAreKept) {
    JsonParseResult parsed = parseJson(std::string("[\"a\\u0000b\"]"));
    ASSERT_TRUE(parsed.ok());
    // The length of 3 is needed because a string built from the bare literal would stop at the
    // NUL.
    EXPECT_EQ(*(*parsed.value().asArray())[0].asString(), std::string("a\0b", 3));
    // The length of 4 passes the raw NUL on to the reader, which must treat it as text after the
    // value and not as the end.
    EXPECT_FALSE(parseJson(std::string("[1]\0", 4)).ok());
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

// Texts without escapes are taken as they stand in the document and escaped ones are
// unescaped: both kinds, as keys and as values, next to blanks and to the end of the text.
TEST(JsonReaderValues, KeysAndTextsWithAndWithoutEscapes) {
    struct Case {
        std::string json;
        std::string key;
        std::string text;
    };
    const Case cases[] = {
        {R"({"plain":"text"})", "plain", "text"},
        {R"({ "spaced" : "text"  ,"x":1})", "spaced", "text"},
        {R"({"":""})", "", ""},
        {R"({"q\"uote":"a\"b"})", "q\"uote", "a\"b"},
        {R"({"back\\":"a\\"})", "back\\", "a\\"},
        {R"({"\u00e9t\u00e9":"\u00e9"})", "\xc3\xa9t\xc3\xa9", "\xc3\xa9"},
        {R"({"tab\t":"line\n"})", "tab\t", "line\n"},
        {"{\"k\":\"\xc3\xa9t\xc3\xa9\"}\n", "k", "\xc3\xa9t\xc3\xa9"},
    };
    for (const Case& c : cases) {
        JsonParseResult parsed = parseJson(c.json);
        ASSERT_TRUE(parsed.ok()) << c.json << ": " << parsed.error();
        const JsonObject* root = parsed.value().asObject();
        ASSERT_NE(root, nullptr) << c.json;
        // The lookup uses the unescaped key, so a key written q\"uote is found as q"uote.
        const JsonValue* value = root->find(c.key);
        ASSERT_NE(value, nullptr) << c.json;
        ASSERT_NE(value->asString(), nullptr) << c.json;
        EXPECT_EQ(*value->asString(), c.text) << c.json;
    }
    // The text ends in an escaped backslash, so the quote after it closes the text; a reader that
    // looks only one character back would take that quote as escaped.
    for (const char* json : {R"(["a\\", "b" ])", R"(["a\\","b"])"}) {
        JsonParseResult parsed = parseJson(json);
        ASSERT_TRUE(parsed.ok()) << json;
        const JsonArray& array = *parsed.value().asArray();
        ASSERT_EQ(array.size(), 2u);
        EXPECT_EQ(*array[0].asString(), "a\\");
        EXPECT_EQ(*array[1].asString(), "b");
    }
    JsonParseResult root = parseJson(R"(  "a\"b"  )");
    ASSERT_TRUE(root.ok());
    EXPECT_EQ(*root.value().asString(), "a\"b");
}

// Keys and texts are searched for their end and for escapes several bytes at a time: an
// escape or the end anywhere in the first words, and a key that the text never closes,
// are found wherever they fall.
TEST(JsonReaderValues, EscapesAndEndsAreFoundAtEveryPlaceInAKeyOrText) {
    for (size_t length = 0; length <= 20; ++length) {
        const std::string plain(length, 'k');
        for (size_t escape = 0; escape <= length; ++escape) {
            // No escape when `escape` is `length`; else a \n in place of one letter.
            std::string written = plain;
            std::string meant = plain;
            if (escape < length) {
                // The escape takes two characters in the document and one in the result: length 3
                // with `escape` 1 writes k\nk and means three characters.
                written.replace(escape, 1, "\\n");
                meant[escape] = '\n';
            }
            // The same text stands as a key, as a value and inside an array. It never equals "z",
            // so the two keys cannot collide.
            const std::string json = "{\"" + written + "\":\"" + written + "\",\"z\":[\"" + written + "\"]}";
            SCOPED_TRACE(json);
            JsonParseResult parsed = parseJson(json);
            ASSERT_TRUE(parsed.ok()) << parsed.error();
            const JsonObject& root = *parsed.value().asObject();
            const JsonValue* value = root.find(meant);
            ASSERT_NE(value, nullptr);
            ASSERT_NE(value->asString(), nullptr);
            EXPECT_EQ(*value->asString(), meant);
            EXPECT_EQ(*(*root.find("z")->asArray())[0].asString(), meant);
        }
        const std::string open = "{\"" + plain;
        EXPECT_FALSE(parseJson(open).ok()) << open;
        // Here the text stops right after a backslash, so the reader must not look for the escaped
        // character past the end.
        EXPECT_FALSE(parseJson(open + "\\").ok()) << open;
    }
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

// The reader keeps its parser and buffer from one document to the next, as the game reads
// its content files one after another. Whatever the documents before it left there, a
// document that ends early must be refused on its own text. Each sequence runs on a fresh
// thread, whose reader starts empty as the game's does.
void onFreshReader(const std::function<void()>& run) { std::thread(run).join(); }

TEST(JsonReaderSequence, ADocumentThatEndsEarlyIsRefusedWhateverCameBefore) {
    // Found by the missions fuzz target: the third document used to crash the reader.
    const std::string found[] = {
        "1454625233,659836136,948048602,3957808893,2130164930,3722357410,2031294067,",
        "3131779543,1790545572,[3039744098,3040895537,0]",
        std::string(22, '['),
    };
    // All three run on one thread in this order, since the third matters only with what the first
    // two left behind.
    onFreshReader([&] {
        for (const std::string& text : found)
            EXPECT_FALSE(parseJson(text).ok()) << text;
    });

    std::string numbers;
    // Each round adds a nested pair such as "[[7919,1.5]]," with a comma at its end, so the texts
    // built from it below must add one last element.
    for (int i = 0; numbers.size() < 256; ++i)
        numbers += "[[" + std::to_string(i * 7919) + "," + std::to_string(i) + ".5]],";
    // Some of these parse and some are refused: the second holds numbers past the integer range
    // and the last has too many closing brackets. Both kinds leave the reader in a state to start
    // from, so their own results are ignored.
    const std::string before[] = {
        "[" + numbers + "0]",
        "[[[9085082135159,9085082135159,9085082135159,9085082135159,9085082135159]]]",
        std::string("{\"a\": [").append(numbers).append("1], \"b\": {\"c\": \"").append(300, 'x').append("\"}}"),
        std::string("[").append(200, ' ').append("]]]]]]]]]]]]]]]]]]]]]]]]"),
    };
    const std::string endsEarly[] = {
        "[", "[[", std::string(28, '['), "[[[9085082135159,", "[1,", "{\"a\":", "{\"a\":[1]", "[[1]", "[{}",
        "[\"x\"", "{\"a\":1", "{\"a\":{\"b\":1}", "[]]", "[1]]",
    };
    for (const std::string& first : before) {
        onFreshReader([&] {
            // `first` is parsed again before each short text, so every one of them meets the
            // leftovers of the long document and not those of its short neighbour.
            for (const std::string& text : endsEarly) {
                (void)parseJson(first);
                EXPECT_FALSE(parseJson(text).ok()) << text << " after " << first.substr(0, 40);
            }
            // What the game reads next is still read whole.
            JsonParseResult after = parseJson("[[1,2],[3]]");
            // A failure here returns from this lambda only, so the remaining entries of `before`
            // are still tried.
            ASSERT_TRUE(after.ok()) << after.error();
            EXPECT_EQ(after.value().asArray()->size(), 2u);
        });
    }
}

} // namespace
} // namespace vexo
