#include "app/driver_objects.h"

#include "app/driver_args.h"

namespace vexo {

Component* componentOfType(const GameObject& object, std::string_view type) {
    for (const auto& c : object.components())
        if (c->isAlive() && c->typeName() == type)
            return c.get();
    return nullptr;
}

DriverComponent findDriverComponent(Engine& engine, std::string_view path, std::string_view type) {
    GameObject* object = engine.find(path);
    if (!object)
        return {nullptr, "no active object " + std::string(path)};
    Component* c = componentOfType(*object, type);
    if (!c)
        return {nullptr, object->path() + " has no component " + std::string(type)};
    return {c, {}};
}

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

FieldReading readDriverField(Engine& engine, std::string_view path, std::string_view type, std::string_view name) {
    const DriverComponent found = findDriverComponent(engine, path, type);
    if (!found.component)
        return {std::nullopt, found.error};
    const auto parsed = parseFieldName(name);
    if (!parsed)
        return {std::nullopt, "not a field name: " + std::string(name)};
    const Field* field = found.component->findField(parsed->name);
    if (!field)
        return {};
    if (!parsed->index)
        return {field->read(), {}};
    if (!field->readAt)
        return {std::nullopt, std::string(parsed->name) + " is not a list of values"};
    if (auto item = field->readAt(*parsed->index))
        return {std::move(item), {}};
    return {std::nullopt, std::string(parsed->name) + " has no item " + std::to_string(*parsed->index)};
}

} // namespace vexo
