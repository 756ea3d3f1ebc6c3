/*
 * Reads the settings asset into a GameSettings whose members already hold the defaults. load
 * fetches the text and hands it to parse, which gives up only when the text is not a JSON object.
 * After that each key is checked on its own, so one bad value costs a warning and not the other
 * settings.
 */
#include "ui/game_settings.h"

#include <string>

#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "platform/json/json_reader.h"

namespace vexo {

namespace {
constexpr const char* kAsset = "GameSettings";

void complain(std::string_view key, std::string_view why) {
    Debug::logWarning(std::string(kAsset) + ": \"" + std::string(key) + "\" " + std::string(why) + "; the default is kept");
}

// A whole or fractional number, as the reader gives either.
std::optional<float> number(const JsonValue& v) {
    // Both kinds are tried because a volume written as 1 may arrive as an integer and 0.7 as a
    // float.
    if (const float* f = v.asFloat())
        return *f;
    if (const int32_t* i = v.asInt())
        return static_cast<float>(*i);
    return std::nullopt;
}

// Both bounds are allowed values. A missing key returns silently; a bad one warns and leaves the
// field alone, so a "MusicVolume" of 1.5 is above 1.0 and the volume stays 0.7.
void readFloat(const JsonObject& o, const char* key, float& field, float min, float max) {
    const JsonValue* v = o.find(key);
    if (!v)
        return;
    const std::optional<float> n = number(*v);
    if (!n)
        complain(key, "is not a number");
    else if (*n < min || *n > max)
        complain(key, "is out of range " + std::to_string(min) + " to " + std::to_string(max));
    else
        field = *n;
}
} // namespace

std::optional<GameSettings> GameSettings::parse(std::string_view text) {
    JsonParseResult parsed = parseJson(text);
    if (!parsed.ok()) {
        Debug::logError(std::string(kAsset) + " is not valid JSON: " + parsed.error());
        return std::nullopt;
    }
    const JsonObject* o = parsed.value().asObject();
    if (!o) {
        Debug::logError(std::string(kAsset) + " is not a JSON object");
        return std::nullopt;
    }
    GameSettings s;
    readFloat(*o, "timeScale", s.timeScale, 0.0f, 100.0f);
    readFloat(*o, "MusicVolume", s.MusicVolume, 0.0f, 1.0f);
    readFloat(*o, "SFXVolume", s.SFXVolume, 0.0f, 1.0f);
    if (const JsonValue* v = o->find("framerate")) {
        // Only an integer is taken here, with no conversion from a float as the other numbers
        // have, so a value like 59.5 keeps the default of 60.
        const int32_t* i = v->asInt();
        if (!i)
            complain("framerate", "is not a whole number");
        else if (*i < 1 || *i > 1000)
            complain("framerate", "is out of range 1 to 1000");
        else
            s.framerate = *i;
    }
    if (const JsonValue* v = o->find("showFPSCounter")) {
        if (const bool* b = v->asBool())
            s.showFPSCounter = *b;
        else
            complain("showFPSCounter", "is not true or false");
    }
    return s;
}

std::optional<GameSettings> GameSettings::load(const Resources& resources) {
    const std::optional<std::string> text = resources.loadText(kAsset);
    if (!text) {
        Debug::logWarning(std::string(kAsset) + " not found in the resources");
        return std::nullopt;
    }
    return parse(*text);
}

} // namespace vexo
