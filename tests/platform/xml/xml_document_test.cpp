/*
 * Checks the XML reader from text to nodes. Parsing yields a document that is either good, with
 * exactly one top-level element, or failed, with an error text and a line in the log. Nodes are
 * then reached by steps, by path or by child lists, and a step that leads nowhere gives an empty
 * node that can be asked further without a check. The last tests cover how long nodes stay valid
 * and how deep a document may nest.
 */
#include "platform/xml/xml_document.h"

#include "platform/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vexo {
namespace {

using ::testing::HasSubstr;

// Brings together both quote styles, a declaration, a comment, an entity, CDATA, padded numbers
// and text mixed with elements, so that one document exercises them all.
constexpr const char* kVersionDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- written by the content tool -->
<version file="Missions" build='7'>
  <number> 3 </number>
  <notes lang="en">first &amp; <b>bold</b> then <![CDATA[raw <x>]]></notes>
  <number>4</number>
</version>
)";

TEST(XmlDocumentReader, ReadsAVersionDocument) {
    // The parser is not handed this log, yet its messages arrive here, so the log must exist
    // before the parse.
    Log log;
    const XmlDocument doc = XmlDocument::parse(kVersionDocument);
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(doc.error(), "");

    // The version sits in the first child of the last top-level node.
    const XmlNode last = doc.lastChild();
    EXPECT_EQ(last.name(), "version");
    EXPECT_EQ(last.firstChild().name(), "number");
    EXPECT_EQ(last.firstChild().asInt(), 3);
    EXPECT_EQ(doc.firstChild().name(), "version"); // the declaration and comment are not nodes

    const XmlNode root = doc.root();
    EXPECT_TRUE(root.isElement());
    EXPECT_EQ(root.attribute("file"), "Missions");
    EXPECT_EQ(root.attribute("build"), "7");
    EXPECT_EQ(root.attribute("missing"), std::nullopt);
    // The line breaks and indentation between the elements are not counted as children; only the
    // two numbers and the notes are.
    EXPECT_EQ(root.children().size(), 3u);
    ASSERT_EQ(root.children("number").size(), 2u);
    EXPECT_EQ(root.children("number")[1].text(), "4");
    EXPECT_EQ(root.child("number").nextSibling().name(), "notes");

    const XmlNode notes = doc.find("version/notes");
    EXPECT_EQ(notes.attribute("lang"), "en");
    // text() stops at the first child element, while innerText() also gathers what lies in and
    // after it, with the entity and the CDATA resolved.
    EXPECT_EQ(notes.text(), "first & ");
    EXPECT_EQ(notes.innerText(), "first & bold then raw <x>");
    // Text keeps its padding; it is asInt() that skips the blanks, which is why the same node read
    // as 3 above.
    EXPECT_EQ(doc.find("version/number").text(), " 3 ");
    EXPECT_EQ(root.find(""), root);
    EXPECT_TRUE(log.takeLines().empty());
}

// Text is a node of its own, without a name, so the same firstChild() step reaches the number
// whether it stands directly in the root or inside an element.
TEST(XmlDocumentReader, TextDirectlyInTheRootIsItsFirstChild) {
    const XmlDocument doc = XmlDocument::parse("<version>12</version>");
    ASSERT_TRUE(doc.ok());
    const XmlNode first = doc.lastChild().firstChild();
    EXPECT_TRUE(first.isText());
    EXPECT_EQ(first.name(), "");
    EXPECT_EQ(first.text(), "12");
    EXPECT_EQ(first.asInt(), 12);
}

TEST(XmlDocumentReader, MissingNodesReadAsEmpty) {
    const XmlDocument doc = XmlDocument::parse("<version><number>3</number></version>");
    const XmlNode none = doc.find("version/nothing/deeper");
    EXPECT_FALSE(none);
    EXPECT_FALSE(doc.find("other"));
    // An empty step between two slashes matches nothing, unlike a wholly empty path, which gives
    // the node itself.
    EXPECT_FALSE(doc.find("version//number"));
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(none.text(), "");
    EXPECT_EQ(none.innerText(), "");
    EXPECT_EQ(none.asInt(), std::nullopt);
    EXPECT_EQ(none.attribute("a"), std::nullopt);
    EXPECT_FALSE(none.firstChild());
    EXPECT_TRUE(none.children().empty());
    // The first step reaches the text "3", and a text node has no children.
    EXPECT_FALSE(doc.find("version/number").firstChild().firstChild());
    EXPECT_FALSE(doc.root().nextSibling());
}

TEST(XmlDocumentReader, NumbersFromText) {
    // The whole inner text must be one decimal int, apart from blanks around it and a single sign.
    // Text from several elements is joined first, so 1 and 2 read as 12. The last row is beyond
    // the largest 32-bit int, 2147483647, and gives no value instead of a wrapped one.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"<v>3</v>", 3},
        {"<v>\n  42\t</v>", 42},
        {"<v>-4</v>", -4},
        {"<v>+7</v>", 7},
        {"<v><a>1</a><b>2</b></v>", 12},
        {"<v>3.5</v>", {}},
        {"<v>abc</v>", {}},
        {"<v></v>", {}},
        {"<v>+</v>", {}},
        {"<v>+-4</v>", {}},
        {"<v>3 4</v>", {}},
        {"<v>0x10</v>", {}},
        {"<v>99999999999</v>", {}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const XmlDocument doc = XmlDocument::parse(text);
        ASSERT_TRUE(doc.ok());
        EXPECT_EQ(doc.root().asInt(), expected);
    }
}

TEST(XmlDocumentReader, MalformedDocumentsReportWhereAndReadAsEmpty) {
    // Blank input and a document with only a declaration or a comment fail as well, since they
    // hold no element.
    const char* cases[] = {
        "", "   ", "not xml", "<version>", "<version></number>", "<v a=></v>", "<v a=\"1></v>",
        "<?xml version=\"1.0\"?>", "<!-- only a comment -->",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // A new log for each text keeps the count exact: one failed parse writes one line.
        Log log;
        const XmlDocument doc = XmlDocument::parse(text);
        EXPECT_FALSE(doc.ok());
        EXPECT_THAT(doc.error(), HasSubstr("XML parse error at offset"));
        EXPECT_THAT(log.takeLines(), ::testing::ElementsAre(HasSubstr("Xml :: XML parse error")));
        EXPECT_FALSE(doc.root());
        EXPECT_FALSE(doc.lastChild().firstChild());
        EXPECT_EQ(doc.find("version").innerText(), "");
    }
}

TEST(XmlDocumentReader, MoreThanOneTopLevelElementIsRefused) {
    // Each piece is well formed by itself, but two elements stand at the top. In the last text the
    // declaration, the blanks and the comment are not counted, so the number reported is still 2.
    const char* cases[] = {"<a/><root><v>3</v></root>", "<root><v>3</v></root><root><v>4</v></root>",
                           "<?xml version=\"1.0\"?><a/>  <!-- c --><b>2</b>"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Log log;
        const XmlDocument doc = XmlDocument::parse(text);
        EXPECT_FALSE(doc.ok());
        EXPECT_THAT(doc.error(), HasSubstr("top-level nodes, not one element"));
        EXPECT_THAT(log.takeLines(), ::testing::ElementsAre(HasSubstr("Xml :: XML document has 2 top-level nodes")));
        EXPECT_FALSE(doc.lastChild().firstChild());
    }
}

TEST(XmlDocumentReader, DefaultDocumentIsEmpty) {
    const XmlDocument none;
    EXPECT_FALSE(none.ok());
    // A document that was never parsed has its own message, distinct from a parse error.
    EXPECT_EQ(none.error(), "no document");
    EXPECT_FALSE(none.root());
    EXPECT_FALSE(none.lastChild().firstChild());
}

TEST(XmlDocumentReader, NodesKeepTheirDocumentAlive) {
    // The parsed document is a temporary that is destroyed at the end of this statement, so the
    // node must share ownership of the data it reads afterwards.
    const XmlNode number = XmlDocument::parse("<version><number>5</number></version>").find("version/number");
    EXPECT_EQ(number.name(), "number");
    EXPECT_EQ(number.asInt(), 5);
}

TEST(XmlDocumentReader, DeepNestingNeedsNoDeepStack) {
    // With one call frame per level, a recursive walk this deep could exhaust the stack. Parsing,
    // gathering the inner text and destroying the document at the end of the test all have to cope
    // with the depth.
    constexpr int depth = 200000;
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    text += "7";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    const XmlDocument doc = XmlDocument::parse(text);
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(doc.root().innerText(), "7");
}

} // namespace
} // namespace vexo
