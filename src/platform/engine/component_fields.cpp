/*
 * Turns field values into the driver's text and back, resolves the paths written to Ref fields,
 * and keeps a component's table of fields. formatFieldValue and parseFieldValue share the same
 * kind words, with lists going out only. A write to a Ref finds its object through findTarget, and
 * a read names it through targetPath, so both ends speak in object paths even when the Ref holds a
 * component.
 */
#include "platform/engine/component_fields.h"

#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "platform/engine/engine.h"
#include "platform/base/text_number.h"

namespace vexo {

namespace {

template <class T>
std::string shortest(T v) {
    // Without a precision, to_chars writes the fewest digits that read back as the same value:
    // 0.1f gives 0.1, not 0.100000001.
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

} // namespace

std::string_view fieldKindName(const FieldValue& value) {
    // In the order of FieldValue's alternatives, since index() picks the word: a bool is
    // alternative 3, hence the fourth name.
    static constexpr std::string_view kNames[] = {"int", "float", "double", "bool", "string", "ref", "list"};
    return kNames[value.index()];
}

std::string formatFieldValue(const FieldValue& value) {
    struct Text {
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return shortest(v); }
        std::string operator()(double v) const { return shortest(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const FieldRef& v) const { return v.path.empty() ? "none" : v.path; }
        std::string operator()(const FieldList& v) const { return std::to_string(v.length); }
    };
    return std::string(fieldKindName(value)) + " " + std::visit(Text{}, value);
}

std::optional<FieldValue> parseFieldValue(std::string_view kind, std::string_view text) {
    if (kind == "int") {
        if (auto v = numberFromText<int32_t>(text))
            return *v;
    } else if (kind == "float") {
        if (auto v = numberFromText<float>(text))
            return *v;
    } else if (kind == "double") {
        if (auto v = numberFromText<double>(text))
            return *v;
    } else if (kind == "bool") {
        if (text == "true" || text == "false")
            return text == "true";
    } else if (kind == "string") {
        return std::string(text);
    } else if (kind == "ref") {
        if (!text.empty())
            return FieldRef{text == "none" ? std::string() : std::string(text)};
    }
    return std::nullopt;
}

namespace field_detail {

Object* findTarget(const Component& owner, std::string_view path, bool (*fits)(Object&)) {
    // The search covers only active objects, so a path to an inactive one gives nullptr and the
    // write ends in NoTarget.
    GameObject* object = owner.engine().find(path);
    if (!object)
        return nullptr;
    // The object itself is tried first, which serves a Ref to a GameObject; otherwise the first
    // living component in the list that fits is taken.
    if (fits(*object))
        return object;
    for (const auto& c : object->components())
        if (c->isAlive() && fits(*c))
            return c.get();
    return nullptr;
}

std::string targetPath(const Object* target) {
    if (const auto* c = dynamic_cast<const Component*>(target))
        return c->gameObject().path();
    if (const auto* o = dynamic_cast<const GameObject*>(target))
        return o->path();
    return {};
}

} // namespace field_detail

// --- the component's table ---------------------------------------------------------------

void Component::declareField(Field field) {
    // Declared in a constructor, before the component has an object; later ones may move
    // the fields that a look-up holds.
    if (m_gameObject)
        engine().noteHierarchyChanged();
    for (Field& f : m_fields)
        if (f.name == field.name) {
            // Replaced in place, so the field keeps its position in fields().
            f = std::move(field);
            return;
        }
    m_fields.push_back(std::move(field));
}

const Field* Component::findField(std::string_view name) const {
    for (const Field& f : m_fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

std::string Component::typeName() const {
    int status = 0;
    // The demangled text is allocated with malloc, so it must be released with free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(*this).name();
    // Arguments are cut before namespaces, as they may hold a :: of their own:
    // vexo::Box<vexo::Item> becomes vexo::Box, then Box.
    if (const size_t lt = name.find('<'); lt != std::string::npos)
        name.erase(lt);
    if (const size_t colon = name.rfind("::"); colon != std::string::npos)
        name.erase(0, colon + 2);
    return name;
}

} // namespace vexo
