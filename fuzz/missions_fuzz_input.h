#pragma once
// Missions-file text through the JSON reader and the property map into the mission, stage,
// task, enemy and ad records, then every getter on the entries that came out. The map built
// from the value tree must equal the one built while reading. An input may hold several
// documents (document_sequence.h), read in turn, as the built-in file and a downloaded one are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/missions_document.h"
#include "document_sequence.h"
#include "platform/base/log.h"
#include "platform/json/json_reader.h"

namespace vexo::fuzz::missions {

namespace {

vexo::Log& quietLog() {
    static vexo::Log log;
    log.setKeepLines(false);
    return log;
}

void readEveryWay(const vexo::VexoMap& map, int depth) {
    if (depth > 3)
        return;
    (void)map.ToString();
    for (const auto& [key, value] : map.GetDictionary()) {
        (void)map.GetIntValueForKey(key, -1);
        (void)map.GetLongValueForKey(key, -1);
        (void)map.GetDoubleValueForKey(key, 0.0);
        (void)map.GetFloatValueForKey(key, 0);
        (void)map.GetBoolValueForKey(key, false);
        (void)map.GetStringValueForKey(key, "");
        (void)map.GetProperty<vexo::MapPtr>(key);
        (void)map.GetList<vexo::Value>(key);
        (void)value.text();
        if (const vexo::VexoMap* nested = value.asMap())
            readEveryWay(*nested, depth + 1);
        vexo::ListRef list = map.GetIList(key);
        for (size_t i = 0; i < list.size() && i < 8; ++i) {
            if (const vexo::VexoMap* element = list.mapAt(i))
                readEveryWay(*element, depth + 1);
        }
    }
}

void readDocument(std::string_view text) {
    vexo::MissionsDocument document;
    vexo::ReadStatus status = vexo::readMissionsDocument(text, document);
    if (status.ok()) {
        // A second read appends to what the first left.
        (void)vexo::readMissionsDocument(text, document);
    }
    readEveryWay(document.allMissions, 0);

    vexo::JsonParseResult parsed = vexo::parseJson(text);
    if (const vexo::JsonObject* root = parsed ? parsed.value().asObject() : nullptr) {
        if (vexo::VexoMap(root).ToString() != document.allMissions.ToString())
            std::abort();
    }
}

} // namespace

// One input, as the fuzzer and the seed corpus test feed it; aborts on a finding.
inline int runInput(const uint8_t* data, size_t size) {
    quietLog();
    forEachDocument(data, size, readDocument);
    return 0;
}

} // namespace vexo::fuzz::missions
