/*
 * Copies the keys of one JSON object into a caller's variables, turning the first mismatch into a
 * message. Reads meet in find, which yields nothing once an error is held or when the key is
 * absent, and then check kind and range before they write. A refused key therefore leaves the
 * caller's variable as it was, except in place, which reads through text and compares afterwards.
 * The record points into the value it was given, so that value must outlive it.
 */
#include "platform/json/json_record.h"

#include <cmath>

namespace vexo {

namespace {

// A whole number counts as a number too, so 5 is taken where 5.0 would be; beyond 2^24 the
// conversion may round. Infinity and NaN give no value, which the callers' minimum checks rely on:
// NaN < min is false, so a NaN would pass them.
std::optional<float> numberOf(const JsonValue& v) {
    if (const int32_t* i = v.asInt())
        return static_cast<float>(*i);
    if (const float* f = v.asFloat())
        if (std::isfinite(*f))
            return *f;
    return std::nullopt;
}

} // namespace

// For anything but an object m_object stays null and an error is held at once, which keeps find
// from following the null pointer.
JsonRecord::JsonRecord(const JsonValue& value, std::string where) : m_where(std::move(where)) {
    m_object = value.asObject();
    if (!m_object)
        fail("is not an object");
}

// Records no failure and ignores one already held; a key whose value is null still counts as
// present.
bool JsonRecord::has(const char* key) const { return m_object && m_object->find(key); }

void JsonRecord::text(const char* key, std::string& out, Empty empty) {
    const JsonValue* v = find(key);
    if (!v)
        return;
    const std::string* s = v->asString();
    if (!s)
        return failKey(key, "is not a text");
    if (empty == Empty::Refused && s->empty())
        return failKey(key, "is empty");
    out = *s;
}

void JsonRecord::flag(const char* key, bool& out) {
    const JsonValue* v = find(key);
    if (!v)
        return;
    const bool* b = v->asBool();
    if (!b)
        return failKey(key, "is not true or false");
    out = *b;
}

void JsonRecord::whole(const char* key, int32_t& out, int32_t min) {
    const JsonValue* v = find(key);
    if (!v)
        return;
    const int32_t* i = v->asInt();
    if (!i)
        return failKey(key, "is not a whole number");
    if (*i < min)
        return failKey(key, "is below " + std::to_string(min));
    out = *i;
}

void JsonRecord::number(const char* key, float& out, float min) {
    const JsonValue* v = find(key);
    if (!v)
        return;
    std::optional<float> n = numberOf(*v);
    if (!n)
        return failKey(key, "is not a number");
    // A minimum of 0.5 is reported as "is below 0.500000", since to_string writes six decimals.
    if (*n < min)
        return failKey(key, "is below " + std::to_string(min));
    out = *n;
}

void JsonRecord::seconds(const char* key, float& out, bool allowZero) {
    const JsonValue* v = find(key);
    if (!v)
        return;
    std::optional<float> s = numberOf(*v);
    if (!s)
        return failKey(key, "is not a number");
    if (*s < 0.0f || (!allowZero && *s == 0.0f))
        return failKey(key, allowZero ? "is negative" : "is not positive");
    out = *s;
}

void JsonRecord::wholeList(const char* key, std::vector<int32_t>& out, size_t minCount, int32_t min) {
    const JsonArray* a = array(key);
    if (!a)
        return;
    if (a->size() < minCount)
        return failKey(key, "needs at least " + std::to_string(minCount) + " entries");
    // Entries gather in a local list, so a bad one halfway leaves `out` untouched rather than half
    // filled.
    std::vector<int32_t> values;
    values.reserve(a->size());
    for (const JsonValue& e : *a) {
        const int32_t* i = e.asInt();
        if (!i || *i < min)
            return failKey(key, "holds something other than a whole number of " + std::to_string(min) + " or more");
        values.push_back(*i);
    }
    out = std::move(values);
}

void JsonRecord::numberList(const char* key, std::vector<float>& out, size_t minCount) {
    const JsonArray* a = array(key);
    if (!a)
        return;
    if (a->size() < minCount)
        return failKey(key, "needs at least " + std::to_string(minCount) + " entries");
    std::vector<float> values;
    values.reserve(a->size());
    for (const JsonValue& e : *a) {
        std::optional<float> n = numberOf(e);
        if (!n)
            return failKey(key, "holds something other than a number");
        values.push_back(*n);
    }
    out = std::move(values);
}

void JsonRecord::textList(const char* key, std::vector<std::string>& out) {
    const JsonArray* a = array(key);
    if (!a)
        return;
    std::vector<std::string> values;
    values.reserve(a->size());
    for (const JsonValue& e : *a) {
        const std::string* s = e.asString();
        if (!s)
            return failKey(key, "holds something other than a text");
        values.push_back(*s);
    }
    out = std::move(values);
}

// For place 3 only "3" passes; "03" does not. The ok() test keeps a failed read, or an earlier
// error, from comparing text that was not read here. On a mismatch `out` already holds the refused
// text.
void JsonRecord::place(const char* key, std::string& out, size_t place) {
    text(key, out);
    if (ok() && out != std::to_string(place))
        failKey(key, "is \"" + out + "\" where " + std::to_string(place) + " was expected");
}

// An empty list comes back as a valid pointer, so nullptr means failure alone.
const JsonArray* JsonRecord::array(const char* key) {
    const JsonValue* v = find(key);
    if (!v)
        return nullptr;
    if (const JsonArray* a = v->asArray())
        return a;
    failKey(key, "is not a list");
    return nullptr;
}

void JsonRecord::fail(const std::string& problem) {
    if (!m_error)
        m_error = m_where + " " + problem;
}

const JsonValue* JsonRecord::find(const char* key) {
    if (!ok())
        return nullptr;
    const JsonValue* v = m_object->find(key);
    if (!v)
        failKey(key, "is missing");
    return v;
}

void JsonRecord::failKey(const char* key, const std::string& problem) {
    fail(std::string("\"") + key + "\" " + problem);
}

} // namespace vexo
