#pragma once
// Builds a VexoMap from JSON values as the reader hands them over, applying the map's
// conversion rules on the way: objects become maps; an empty array is not stored; an array
// whose first element is an object becomes a list of maps (its other elements null); any
// other array a list of values, whose nested arrays are kept as they came, with plain
// tables for their objects.
#include <array>
#include <cstdint>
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
        // A map's entries are made in the storage its table takes over when it ends, so no
        // entry is moved and no key copied a second time.
        std::vector<Dictionary::Entry> entries;
        // A list's elements wait on their pending stack from here until it ends, so the list
        // is made once at its final size.
        size_t firstPending = 0;
        std::shared_ptr<Dictionary> table;
        int skippedDepth = 0;
        // Whether an empty array was met; see end().
        bool droppedArray = false;
        // A map's place in m_roomGuess (see roomGuessOf).
        uint8_t guess = 0;
    };

    static uint8_t roomGuessOf(const std::vector<Open>& open);
    void open(Shape shape);
    void end();
    void endMap();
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
    // The most entries a map under the same key and depth has had so far, which the next
    // one there is given room for: maps side by side in a list, or under the same key in
    // neighbouring maps, mostly have the same keys, give or take one. Taking the most
    // rather than the last saves the regrowth where sizes alternate. Places are picked by
    // a hash, so two kinds of map may share one; a wrong guess costs a regrowth or room.
    static constexpr size_t kRoomGuesses = 64;
    std::array<uint8_t, kRoomGuesses> m_roomGuess{};
    // The elements of every open list, innermost last.
    std::vector<MapPtr> m_pendingMaps;
    std::vector<Value> m_pendingValues;
    MapPtr m_root;
};

} // namespace vexo
