/*
 * Builds JSON objects whose keys are unique and looks members up by key. The constructor merges
 * repeated keys once, so find can stop at its first match. Lookup scans the members in order, and
 * the pointer it returns leads into the object, so it lasts only as long as that member stays in
 * place.
 */
#include "platform/json/json_value.h"

#include <unordered_map>

namespace vexo {

namespace {
// Small objects are searched pairwise; beyond this a hash index keeps large ones linear.
constexpr size_t kPairwiseLimit = 32;

// Compacts in place: the first `kept` members are the unique ones so far, so a:1, b:2, a:3 ends as
// a:3, b:2.
void collapseDuplicateKeys(std::vector<JsonMember>& members) {
    size_t kept = 0;
    auto keep = [&](size_t i) {
        // Until the first repeat both indexes agree, and moving a member onto itself could lose
        // its contents.
        if (kept != i)
            members[kept] = std::move(members[i]);
        ++kept;
    };
    if (members.size() <= kPairwiseLimit) {
        for (size_t i = 0; i < members.size(); ++i) {
            size_t earlier = 0;
            while (earlier < kept && members[earlier].key != members[i].key)
                ++earlier;
            if (earlier < kept)
                members[earlier].value = std::move(members[i].value);
            else
                keep(i);
        }
    } else {
        // The map owns copies of the keys, because keep moves the originals between slots.
        std::unordered_map<std::string, size_t> placeOf;
        placeOf.reserve(members.size());
        for (size_t i = 0; i < members.size(); ++i) {
            auto [it, added] = placeOf.try_emplace(members[i].key, kept);
            if (added)
                keep(i);
            else
                members[it->second].value = std::move(members[i].value);
        }
    }
    members.resize(kept);
}
} // namespace

JsonObject::JsonObject() = default;
JsonObject::JsonObject(const JsonObject&) = default;
JsonObject::JsonObject(JsonObject&&) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject&) = default;
JsonObject& JsonObject::operator=(JsonObject&&) noexcept = default;
JsonObject::~JsonObject() = default;

JsonObject::JsonObject(Members members) : m_members(std::move(members)) {
    if (m_members.size() > 1)
        collapseDuplicateKeys(m_members);
}

const JsonValue* JsonObject::find(std::string_view key) const {
    for (const JsonMember& member : m_members) {
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

} // namespace vexo
