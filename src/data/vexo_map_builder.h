#pragma once
// Builds a VexoMap from JSON values as the reader hands them over, applying the map's
// conversion rules on the way: objects become maps; an empty array is not stored; an array
// whose first element is an object becomes a list of maps (its other elements null); any
// other array a list of values, whose nested arrays are kept as they came, with plain
// tables for their objects.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "data/vexo_map.h"
#include "platform/json/json_handler.h"

namespace vexo {

class VexoMapBuilder final : public JsonHandler {
public:
    // Whether the document's root was an object.
    bool builtMap() const { return m_root != nullptr; }
    // The map built from the root object; empty when the root was something else.
    VexoMap take();

    void nullValue() override { deliver(Value()); }
    void boolValue(bool value) override { deliverScalar(value); }
    void intValue(int32_t value) override { deliverScalar(value); }
    void floatValue(float value) override { deliverScalar(value); }
    bool unfitNumber(std::string_view text, std::string_view reason) override {
        deliver(UnfitNumber{std::string(text), std::string(reason)});
        return true;
    }
    void stringValue(std::string_view value) override;
    void beginObject() override;
    void key(std::string_view key) override;
    void endObject() override { end(); }
    void beginArray() override;
    void endArray() override { end(); }

private:
    enum class Shape {
        Map,
        // An array that has no element yet, so neither its kind nor whether it is kept
        // is known.
        Undecided,
        MapList,
        ValueList,
        // An array or object inside a list of values, stored as it came.
        RawList,
        RawTable,
        // A value whose content is not kept: a non-object in a list of maps, a root that is
        // no object.
        Skipped,
    };

    struct Open {
        Shape shape;
        // The reader keeps a key's text until its value has been handed on.
        std::string_view key;
        // A map's entries are made in the storage its table takes over when it ends: an
        // entry moved costs a call to copy its key's text.
        std::vector<Dictionary::Entry> entries;
        // A list's elements wait on their pending stack from here until it ends, so the list
        // is made once at its final size.
        size_t firstPending = 0;
        std::shared_ptr<Dictionary> table;
        int skippedDepth = 0;
        // Whether an empty array was met; see end().
        bool droppedArray = false;
    };

    void open(Shape shape);
    void end();
    void deliver(Value&& value);
    // The entry of the map's current key, its text copied once, straight into its place.
    template <class V>
    static void addEntry(Open& map, V&& value) {
        map.entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(map.key), std::forward_as_tuple(std::forward<V>(value)));
    }
    // Most values land in a map: made in their entry's place there rather than moved in.
    template <class T>
    void deliverScalar(T value) {
        if (!m_open.empty() && m_open.back().shape == Shape::Map) {
            addEntry(m_open.back(), value);
            return;
        }
        deliver(value);
    }

    std::vector<Open> m_open;
    // The size of the map that ended last at each depth: maps side by side in a list mostly
    // have the same keys, so the next one at that depth is given room for as many.
    std::vector<size_t> m_lastSizeAtDepth;
    // The elements of every open list, innermost last.
    std::vector<MapPtr> m_pendingMaps;
    std::vector<Value> m_pendingValues;
    MapPtr m_root;
};

} // namespace vexo
