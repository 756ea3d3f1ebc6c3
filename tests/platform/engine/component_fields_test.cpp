/*
 * Checks how a component's registered fields are read and written by name, as typed values with a
 * text form. Gauge registers one field for each supported kind, and Fixture places two of them
 * under a common root so that refs have something to point at. Reads go from field to value to
 * text, writes from text to value to field, and each write reports why it was refused. Refused
 * writes must leave the old value in place.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace vexo {
namespace {

// The values skip 1, so reading Angry as "int 2" shows the enum's own number and not its position.
enum class Mood { Calm = 0, Angry = 2 };
// Has no definition here, so registering the far field below has to compile for a Ref to an
// incomplete type.
class OnlyDeclared;

class Gauge : public Component {
public:
    // Members are initialised before this body runs, although they are declared further down, so
    // each field is bound to a member that already holds its default.
    Gauge() {
        field("count", count);
        field("speed", speed);
        field("precise", precise);
        field("ready", ready, Access::ReadOnly);
        field("label", label);
        field("mood", mood);
        field("partner", partner);
        field("owner", owner);
        field("scores", scores);
        field("flags", flags);
        field("far", far, Access::ReadOnly);
        // A getter without a setter makes a read-only field, worked out anew at each read.
        field("doubled", [this] { return count * 2; });
        // The setter reverses the getter: writing 4 stores a count of 8. Integer division loses
        // the odd half, so a count of 5 reads as 2.
        field("half", [this] { return count / 2; }, [this](int32_t v) { count = v * 2; });
    }
    int32_t count = 5;
    float speed = 1.5f;
    double precise = 0.25;
    bool ready = true;
    std::string label = "abc";
    Mood mood = Mood::Angry;
    Ref<Gauge> partner;
    Ref<GameObject> owner;
    std::vector<int32_t> scores = {3, 4};
    std::vector<bool> flags = {true};
    Ref<OnlyDeclared> far;
};

class Other : public Component {};

// Members are built in the order written, and that order matters: the objects need the engine and
// root, and the gauges need their objects. A new member that uses another must come after it.
struct Fixture {
    Engine engine;
    GameObject& root = engine.createObject("Canvas");
    GameObject& a = engine.createObject("A", &root);
    GameObject& b = engine.createObject("B", &root);
    Gauge& gauge = a.addComponent<Gauge>();
    Gauge& other = b.addComponent<Gauge>();

    std::string read(std::string_view name) const {
        const Field* f = gauge.findField(name);
        return f ? formatFieldValue(f->read()) : "absent";
    }
    // Both the field and the parsed value are dereferenced unchecked, so a name must be registered
    // and the text must parse. Tests of bad text call parseFieldValue themselves.
    FieldWrite write(std::string_view name, std::string_view kind, std::string_view text) {
        return gauge.findField(name)->set(*parseFieldValue(kind, text));
    }
};

// Lists read as their length and not their contents, and an unset ref reads as "none".
TEST(ComponentFields, EachKindReadsInTheDriversWords) {
    Fixture f;
    const std::pair<const char*, const char*> cases[] = {
        {"count", "int 5"},       {"speed", "float 1.5"},   {"precise", "double 0.25"},
        {"ready", "bool true"},   {"label", "string abc"},  {"mood", "int 2"},
        {"partner", "ref none"},  {"owner", "ref none"},    {"scores", "list 2"},
        {"flags", "list 1"},      {"doubled", "int 10"},    {"half", "int 2"},
        {"far", "ref none"},
        {"missing", "absent"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(f.read(name), expected) << name;
}

TEST(ComponentFields, SettableFieldsTakeTheirOwnKindOnly) {
    Fixture f;
    EXPECT_EQ(f.write("count", "int", "-7"), FieldWrite::Done);
    EXPECT_EQ(f.gauge.count, -7);
    EXPECT_EQ(f.write("speed", "float", "2.25"), FieldWrite::Done);
    EXPECT_EQ(f.gauge.speed, 2.25f);
    EXPECT_EQ(f.write("precise", "double", "1e-3"), FieldWrite::Done);
    EXPECT_EQ(f.write("label", "string", "hello there"), FieldWrite::Done);
    EXPECT_EQ(f.gauge.label, "hello there");
    EXPECT_EQ(f.write("mood", "int", "0"), FieldWrite::Done);
    EXPECT_EQ(f.gauge.mood, Mood::Calm);
    EXPECT_EQ(f.write("half", "int", "4"), FieldWrite::Done);
    EXPECT_EQ(f.gauge.count, 8);

    // The text is a good float, so the refusal comes from the field's kind and not from parsing.
    EXPECT_EQ(f.write("count", "float", "1.5"), FieldWrite::WrongKind);
    EXPECT_EQ(f.write("ready", "bool", "false"), FieldWrite::ReadOnly);
    EXPECT_TRUE(f.gauge.ready);
    EXPECT_EQ(f.write("doubled", "int", "1"), FieldWrite::ReadOnly);
    EXPECT_EQ(f.write("far", "ref", "none"), FieldWrite::ReadOnly);
    // A list cannot be set as a whole, although its elements can be set one at a time through
    // setAt.
    EXPECT_EQ(f.write("scores", "int", "1"), FieldWrite::ReadOnly);
}

TEST(ComponentFields, RefsReadAsTheTargetsPathAndSetByPath) {
    Fixture f;
    EXPECT_EQ(f.write("partner", "ref", "Canvas/B"), FieldWrite::Done);
    EXPECT_EQ(f.gauge.partner.get(), &f.other);
    EXPECT_EQ(f.read("partner"), "ref Canvas/B");
    // A bare name is enough to find the object, but the ref reads back as the full path from the
    // root.
    EXPECT_EQ(f.write("owner", "ref", "B"), FieldWrite::Done);
    EXPECT_EQ(f.read("owner"), "ref Canvas/B");

    // A target without the ref's type, or no target at all, leaves the ref as it was.
    f.root.addComponent<Other>();
    // Canvas exists and even has a component, just not a Gauge, so it is refused in the same way
    // as a path that leads nowhere.
    EXPECT_EQ(f.write("partner", "ref", "/Canvas"), FieldWrite::NoTarget);
    EXPECT_EQ(f.write("partner", "ref", "Nowhere"), FieldWrite::NoTarget);
    EXPECT_EQ(f.read("partner"), "ref Canvas/B");

    // Nothing writes to partner here; the ref itself must notice that its target has gone.
    f.b.destroy();
    EXPECT_EQ(f.read("partner"), "ref none");
    EXPECT_EQ(f.write("owner", "ref", "none"), FieldWrite::Done);
    EXPECT_EQ(f.read("owner"), "ref none");
}

TEST(ComponentFields, ListsReadAndSetByIndexWithinTheirLength) {
    Fixture f;
    const Field& scores = *f.gauge.findField("scores");
    EXPECT_EQ(formatFieldValue(*scores.readAt(1)), "int 4");
    // The list has two elements, so index 2 is the first one past the end. Reading there gives no
    // value and writing gives NoIndex, and neither makes the list grow.
    EXPECT_FALSE(scores.readAt(2));
    EXPECT_EQ(scores.setAt(0, int32_t{9}), FieldWrite::Done);
    EXPECT_EQ(f.gauge.scores[0], 9);
    EXPECT_EQ(scores.setAt(2, int32_t{9}), FieldWrite::NoIndex);
    EXPECT_EQ(scores.setAt(0, std::string("x")), FieldWrite::WrongKind);
    // std::vector<bool> hands out proxy objects instead of real bool references, so its elements
    // need a check of their own.
    EXPECT_EQ(formatFieldValue(*f.gauge.findField("flags")->readAt(0)), "bool true");
}

TEST(ComponentFields, ValuesParseOnlyFromWholeWordsOfTheirKind) {
    // An empty third entry means the text is refused. 2147483648 is one more than an int32_t can
    // hold. An empty string is a valid string and formats with a trailing space, which keeps it
    // apart from a refusal.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"int", "+12", "int 12"},       {"int", "2147483648", ""},   {"int", "1.5", ""},
        {"float", "1.50", "float 1.5"}, {"float", "nan", ""},        {"double", "0.1", "double 0.1"},
        {"bool", "true", "bool true"},  {"bool", "1", ""},           {"string", "", "string "},
        {"ref", "none", "ref none"},    {"ref", "A/B", "ref A/B"},   {"ref", "", ""},
        {"list", "3", ""},              {"colour", "red", ""},
    };
    for (const auto& [kind, text, expected] : cases) {
        const auto v = parseFieldValue(kind, text);
        EXPECT_EQ(v ? formatFieldValue(*v) : "", expected) << kind << " " << text;
    }
}

TEST(ComponentFields, TypeNameIsTheClassNameAlone) {
    Fixture f;
    // The class sits in vexo and an unnamed namespace, and neither may show in the name.
    EXPECT_EQ(f.gauge.typeName(), "Gauge");
    EXPECT_EQ(f.a.transform().typeName(), "Transform");
}

} // namespace
} // namespace vexo
