#pragma once
// Objects, components and their fields as driver commands name them: an object by path
// (or path suffix), a component by class name, a field by name or as NAME[INDEX] for an
// item of a list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/engine/engine.h"

namespace vexo {

// Every active, enabled T whose object's path ends with `path`.
template <class T>
std::vector<T*> activeNamed(Engine& engine, std::string_view path) {
    std::vector<T*> out;
    for (T* t : engine.findObjectsOfType<T>())
        if (t->isActiveAndEnabled() && t->gameObject().pathEndsWith(path))
            out.push_back(t);
    return out;
}

// The first live component of `object` whose class name is `type`.
Component* componentOfType(const GameObject& object, std::string_view type);

// The component of class `type` on the object at `path`, or why there is none.
Result<Component*> findDriverComponent(Engine& engine, std::string_view path, std::string_view type);

struct FieldName {
    std::string_view name;
    std::optional<size_t> index;
};
// "scores[2]" is item 2 of scores; nullopt for a broken index ("scores[", "scores[x]").
std::optional<FieldName> parseFieldName(std::string_view text);

// Where a field lives; found once, read as often as needed while the hierarchy stays.
struct FieldPlace {
    const Field* field = nullptr; // null: the component has no such field
    std::optional<size_t> index;
};
// The place of field `name`, or why it cannot be read (no object or component, a broken
// name, an index into something that is not a list).
Result<FieldPlace> findDriverField(Engine& engine, std::string_view path, std::string_view type, std::string_view name);

// The field's value; nullopt when the component has no such field.
using FieldReading = Result<std::optional<FieldValue>>;
FieldReading readField(const FieldPlace& place);
inline FieldReading readDriverField(Engine& engine, std::string_view path, std::string_view type, std::string_view name) {
    VEXO_TRY_ASSIGN(const FieldPlace place, findDriverField(engine, path, type, name));
    return readField(place);
}

} // namespace vexo
