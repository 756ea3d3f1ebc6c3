#pragma once
// Settings text through the overlay merge and the command-line override, over the built-in
// settings file, then every typed getter on every key. A merge that is refused must leave
// the settings as they were; an override must always be readable back. An input may hold
// several documents (document_sequence.h), merged in turn over one another.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "document_sequence.h"
#include "platform/base/log.h"
#include "platform/engine/settings.h"

namespace vexo::fuzz::settings {

namespace {

using Values = std::map<std::string, vexo::Settings::Value, std::less<>>;

bool sameValues(const Values& a, const Values& b) {
    if (a.size() != b.size())
        return false;
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
        const vexo::Settings::Value& x = left->second;
        const vexo::Settings::Value& y = right->second;
        if (left->first != right->first || x.kind != y.kind || x.text != y.text || x.flag != y.flag ||
            !(x.number == y.number || (x.number != x.number && y.number != y.number)))
            return false;
    }
    return true;
}

// What the engine starts from: the built-in settings file, read once.
const vexo::Settings& builtIn() {
    static const vexo::Settings settings = [] {
        vexo::Log log;
        log.setKeepLines(false);
        vexo::Settings out;
        std::ifstream in(std::string(VEXO_RESOURCES_DIR) + "/settings.json", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!out.mergeJson(text, "settings.json"))
            std::abort();
        return out;
    }();
    return settings;
}

void readEveryKey(const vexo::Settings& settings) {
    for (const auto& [key, value] : settings.all()) {
        if (!settings.has(key) || !settings.get(key))
            std::abort();
        (void)settings.getString(key, "fallback");
        (void)settings.getNumber(key, -1.5);
        (void)settings.getInt(key, -1);
        (void)settings.getFloat(key, -1.5f);
        (void)settings.getBool(key, true);
        (void)settings.getBool(key, false);
    }
}

void mergeAndOverride(vexo::Settings& settings, std::string_view text) {
    const Values before = settings.all();
    size_t changes = 0;
    settings.setOnChange([&changes](const std::string&) { ++changes; });
    if (!settings.mergeJson(text, "overlay settings.json")) {
        if (changes != 0 || !sameValues(settings.all(), before))
            std::abort();
    }

    // As "--setting KEY=VALUE" splits it.
    const size_t equals = text.find('=');
    const std::string_view key = equals == std::string_view::npos ? text : text.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : text.substr(equals + 1);
    for (const auto& [name, setting] : {std::pair{key, value}, std::pair{std::string_view("fuzz.whole"), text}}) {
        const size_t counted = changes;
        settings.setFromText(name, setting);
        if (changes != counted + 1 || !settings.has(name))
            std::abort();
    }
    settings.setOnChange({});
}

} // namespace

// One input, as the fuzzer and the seed corpus test feed it; aborts on a finding.
inline int runInput(const uint8_t* data, size_t size) {
    vexo::Settings settings = builtIn();
    vexo::Log log;
    log.setKeepLines(false);
    forEachDocument(data, size, [&settings](std::string_view text) { mergeAndOverride(settings, text); });
    readEveryKey(settings);
    return 0;
}

} // namespace vexo::fuzz::settings
