#include "data/vexo_map_builder.h"

#include <algorithm>

namespace vexo {

namespace {
// Room for the first map met under a key, before any map there has shown its size; and the
// most room a map is given ahead, so that a huge map does not make its small neighbours huge.
constexpr size_t kFirstMapRoom = 8;
constexpr size_t kMostMapRoom = 32;

// Stands in for an empty array until its object ends. A reader that collected the object
// into a table first would let a later value of the same key replace the array, or the
// array replace an earlier value, before dropping it; holding the key's place until the
// end gives the same entries in the same order.
const std::shared_ptr<ValueList>& droppedArray() {
    static const auto marker = std::make_shared<ValueList>();
    return marker;
}

// The elements from `first` on, moved into a list of their own.
template <class Element>
std::shared_ptr<std::vector<Element>> takePending(std::vector<Element>& pending, size_t first) {
    const auto from = pending.begin() + std::ptrdiff_t(first);
    auto list = std::make_shared<std::vector<Element>>(std::make_move_iterator(from), std::make_move_iterator(pending.end()));
    pending.erase(from, pending.end());
    return list;
}

bool isDroppedArray(const Value& value) {
    const auto* list = value.getIf<std::shared_ptr<ValueList>>();
    return list && *list == droppedArray();
}
} // namespace

// The place of the room guess for the map just opened, the last of `open`: picked by its
// depth and by the key it is stored under, its own or that of the list it is in.
uint8_t VexoMapBuilder::roomGuessOf(const std::vector<Open>& open) {
    std::string_view key;
    for (size_t at = open.size() - 1; at-- > 0;) {
        if (open[at].shape == Shape::Map) {
            key = open[at].key;
            break;
        }
    }
    return uint8_t((open.size() * 13 + Dictionary::outerHash(key)) % kRoomGuesses);
}

VexoMap VexoMapBuilder::take() {
    if (!m_root)
        return {};
    VexoMap root = std::move(*m_root);
    m_root.reset();
    return root;
}

void VexoMapBuilder::stringValue(std::string_view value) {
    if (m_open.empty() || m_open.back().shape != Shape::Skipped)
        deliverScalar(value);
}

void VexoMapBuilder::key(std::string_view key) {
    Open& innermost = m_open.back();
    if (innermost.shape == Shape::Map || innermost.shape == Shape::RawTable)
        innermost.key = key;
}

void VexoMapBuilder::open(Shape shape) {
    Open& opened = m_open.emplace_back();
    opened.shape = shape;
    switch (shape) {
    case Shape::Map: {
        opened.guess = roomGuessOf(m_open);
        const uint8_t room = m_roomGuess[opened.guess];
        opened.entries.reserve(room == 0 ? kFirstMapRoom : room);
        break;
    }
    case Shape::RawList: opened.firstPending = m_pendingValues.size(); break;
    case Shape::RawTable: opened.table = std::make_shared<Dictionary>(); break;
    default: break;
    }
}

void VexoMapBuilder::beginObject() {
    if (m_open.empty())
        return open(m_root ? Shape::Skipped : Shape::Map);
    Open& parent = m_open.back();
    switch (parent.shape) {
    case Shape::Undecided:
        parent.shape = Shape::MapList;
        parent.firstPending = m_pendingMaps.size();
        return open(Shape::Map);
    case Shape::Map:
    case Shape::MapList:
    case Shape::ValueList: return open(Shape::Map);
    case Shape::RawList:
    case Shape::RawTable: return open(Shape::RawTable);
    case Shape::Skipped: ++parent.skippedDepth; return;
    }
}

void VexoMapBuilder::beginArray() {
    if (m_open.empty())
        return open(Shape::Skipped);
    Open& parent = m_open.back();
    switch (parent.shape) {
    case Shape::Map: return open(Shape::Undecided);
    case Shape::Undecided:
        parent.shape = Shape::ValueList;
        parent.firstPending = m_pendingValues.size();
        return open(Shape::RawList);
    case Shape::MapList: return open(Shape::Skipped);
    case Shape::ValueList:
    case Shape::RawList:
    case Shape::RawTable: return open(Shape::RawList);
    case Shape::Skipped: ++parent.skippedDepth; return;
    }
}

void VexoMapBuilder::end() {
    Open& innermost = m_open.back();
    if (innermost.shape == Shape::Skipped && innermost.skippedDepth > 0) {
        --innermost.skippedDepth;
        return;
    }
    if (innermost.shape == Shape::Map)
        return endMap();
    Open done = std::move(innermost);
    m_open.pop_back();
    switch (done.shape) {
    case Shape::Map: return; // ended above
    case Shape::Undecided: {
        // An empty array: its key ends up not stored at all.
        Open& parent = m_open.back();
        addEntry(parent, droppedArray());
        parent.droppedArray = true;
        return;
    }
    case Shape::MapList: return deliver(takePending(m_pendingMaps, done.firstPending));
    case Shape::ValueList:
    case Shape::RawList: return deliver(takePending(m_pendingValues, done.firstPending));
    case Shape::RawTable: return deliver(std::move(done.table));
    case Shape::Skipped:
        if (!m_open.empty())
            deliver(Value());
        return;
    }
}

// The innermost open map ends: its entries become its table where they were made, and
// only they and its marks leave its place on the stack.
void VexoMapBuilder::endMap() {
    Open& done = m_open.back();
    uint8_t& room = m_roomGuess[done.guess];
    room = uint8_t(std::clamp<size_t>(std::max<size_t>(done.entries.size(), room), 1, kMostMapRoom));
    // A repeated key replaces the value in its first place, as SetProperty does.
    auto map = std::make_shared<VexoMap>(Dictionary(std::move(done.entries)));
    if (done.droppedArray)
        map->GetDictionary().eraseIf([](const Dictionary::Entry& entry) { return isDroppedArray(entry.second); });
    m_open.pop_back();
    if (m_open.empty()) {
        m_root = std::move(map);
        return;
    }
    // Most maps go into a map or a list of maps: put there without a Value in between.
    Open& parent = m_open.back();
    if (parent.shape == Shape::Map)
        addEntry(parent, std::move(map));
    else if (parent.shape == Shape::MapList)
        m_pendingMaps.push_back(std::move(map));
    else
        deliver(std::move(map));
}

void VexoMapBuilder::deliver(Value&& value) {
    if (m_open.empty())
        return;  // a root that is no object
    Open& innermost = m_open.back();
    switch (innermost.shape) {
    case Shape::Map: addEntry(innermost, std::move(value)); return;
    case Shape::Undecided:
        innermost.shape = Shape::ValueList;
        innermost.firstPending = m_pendingValues.size();
        m_pendingValues.push_back(std::move(value));
        return;
    case Shape::MapList: m_pendingMaps.push_back(value.takeMap()); return;
    case Shape::ValueList:
    case Shape::RawList: m_pendingValues.push_back(std::move(value)); return;
    case Shape::RawTable: innermost.table->insert_or_assign(std::string(innermost.key), std::move(value)); return;
    case Shape::Skipped: return;
    }
}

} // namespace vexo
