// Driver commands on components: read and set their declared fields, call their exposed
// methods.
#include <algorithm>

#include "app/driver_objects.h"
#include "app/headless_driver.h"

namespace vexo {

namespace {

// Puts the words from index `from` back together with one blank between them, and gives an empty
// text if there are none. For words a, b, c and from 1 the result is "b c".
std::string joined(const HeadlessDriver::Args& args, size_t from) {
    std::string out;
    for (size_t i = from; i < args.size(); ++i)
        out += (i > from ? " " : "") + args[i];
    return out;
}

// There are three outcomes: a reading that failed answers with its error, a reading without a
// value says "absent", and otherwise the value is printed.
void field(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    if (args.size() != 3)
        return d.usage("field");
    const FieldReading r = readDriverField(d.engine(), args[0], args[1], args[2]);
    const std::string subject = "field " + args[0] + " " + args[1] + " " + args[2];
    if (!r)
        return d.fail(r.error());
    d.say(*r ? subject + " = " + formatFieldValue(**r) : subject + " absent");
}

// Turns a refused write into the text of the driver's answer. Done gives an empty text, and
// setfield does not ask for it in that case.
std::string whyNotWritten(FieldWrite result, const std::string& name, const Field& field, const FieldValue& value) {
    switch (result) {
    case FieldWrite::ReadOnly: return name + " is read-only";
    case FieldWrite::WrongKind: {
        const auto now = field.read();
        return name + " takes " + std::string(fieldKindName(now)) + ", not " + std::string(fieldKindName(value));
    }
    // std::get throws if the value is not a reference, so this relies on NoTarget being returned
    // only for a FieldRef.
    case FieldWrite::NoTarget: return name + " cannot refer to " + std::get<FieldRef>(value).path;
    case FieldWrite::NoIndex: return name + " has no such item";
    case FieldWrite::Done: break;
    }
    return {};
}

// Checks from the outside in, component, name, field, kind and then value, so that the answer
// names the first thing that is wrong. Nothing is written until all of them have passed.
void setfield(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    if (args.size() < 5)
        return d.usage("setfield");
    const Result<Component*> found = findDriverComponent(d.engine(), args[0], args[1]);
    if (!found)
        return d.fail(found.error());
    const auto name = parseFieldName(args[2]);
    if (!name)
        return d.fail("not a field name: " + args[2]);
    const Field* f = (*found)->findField(name->name);
    if (!f)
        return d.fail(args[0] + " " + args[1] + " has no field " + std::string(name->name));
    // These words must agree with the usage text in addFieldCommands. An unknown kind gets the
    // usage line, while a known kind with a bad value gets a failure that quotes the value.
    static constexpr std::string_view kKinds[] = {"int", "float", "double", "bool", "string", "ref"};
    if (std::ranges::find(kKinds, args[3]) == std::end(kKinds))
        return d.usage("setfield");
    const std::string text = joined(args, 4);
    const auto value = parseFieldValue(args[3], text);
    if (!value)
        return d.fail("not a valid " + args[3] + ": " + text);
    // A name may carry an index, and then only that item is written; otherwise the whole field is.
    const FieldWrite result = name->index ? f->setAt(*name->index, *value) : f->set(*value);
    if (result != FieldWrite::Done)
        return d.fail(whyNotWritten(result, args[2], *f, *value));
    d.ok();
}

// An `ok` says that the method was found and called, not that its work succeeded.
void call(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    if (args.size() != 3)
        return d.usage("call");
    const Result<Component*> found = findDriverComponent(d.engine(), args[0], args[1]);
    if (!found)
        return d.fail(found.error());
    if (!(*found)->callMethod(args[2]))
        return d.fail(args[0] + " " + args[1] + " has no method " + args[2]);
    d.ok();
}

} // namespace

void addFieldCommands(HeadlessDriver& driver) {
    driver.addCommand("field", "field PATH COMPONENT NAME", field);
    driver.addCommand("setfield", "setfield PATH COMPONENT NAME int|float|double|bool|string|ref VALUE", setfield);
    driver.addCommand("call", "call PATH COMPONENT METHOD", call);
}

} // namespace vexo
