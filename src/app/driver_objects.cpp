/*
 * Turns the words of a driver command into a live component and one of its fields, then reads the
 * field's value. The search narrows from object to component to field, and the first step that
 * finds nothing ends it with a Failure saying why. A field the component lacks is no failure: it
 * travels on as a null pointer and is read as an empty optional.
 */
#include "app/driver_objects.h"

#include "app/driver_args.h"

namespace vexo {

Component* componentOfType(const GameObject& object, std::string_view type) {
    for (const auto& c : object.components())
        if (c->isAlive() && c->typeName() == type)
            return c.get();
    return nullptr;
}

Result<Component*> findDriverComponent(Engine& engine, std::string_view path, std::string_view type) {
    GameObject* object = engine.find(path);
    if (!object)
        return Failure{"no active object " + std::string(path)};
    Component* c = componentOfType(*object, type);
    if (!c)
        return Failure{object->path() + " has no component " + std::string(type)};
    return c;
}

// The returned name is a view into the given text, which must outlive it. For "scores[2]" the
// bracket is at 6 and the size is 9, so one character from position 7, "2", is the index. "[2]" is
// refused for having no name.
std::optional<FieldName> parseFieldName(std::string_view text) {
    const size_t open = text.find('[');
    if (open == std::string_view::npos)
        return FieldName{text, std::nullopt};
    if (open == 0 || !text.ends_with(']'))
        return std::nullopt;
    const auto index = parseWholeNumber(text.substr(open + 1, text.size() - open - 2));
    if (!index || *index < 0)
        return std::nullopt;
    return FieldName{text.substr(0, open), static_cast<size_t>(*index)};
}

Result<FieldPlace> findDriverField(Engine& engine, std::string_view path, std::string_view type, std::string_view name) {
    VEXO_TRY_ASSIGN(Component* const component, findDriverComponent(engine, path, type));
    const auto parsed = parseFieldName(name);
    if (!parsed)
        return Failure{"not a field name: " + std::string(name)};
    const Field* field = component->findField(parsed->name);
    // Only a field that exists can be refused here; an unknown name with an index still gives a
    // place with a null field. The current value is read just to choose the message, telling a
    // list without item access from a plain value.
    if (field && parsed->index && !field->readAt) {
        const bool list = std::holds_alternative<FieldList>(field->read());
        return Failure{std::string(parsed->name) + (list ? "'s items cannot be read" : " is not a list")};
    }
    return FieldPlace{field, parsed->index};
}

FieldReading readField(const FieldPlace& place) {
    if (!place.field)
        return std::optional<FieldValue>();
    if (!place.index)
        return std::optional<FieldValue>(place.field->read());
    // An index past the end shows up only now, since a list's length may change between finding
    // the place and reading it.
    if (auto item = place.field->readAt(*place.index))
        return std::optional<FieldValue>(std::move(item));
    return Failure{place.field->name + " has no item " + std::to_string(*place.index)};
}

} // namespace vexo
