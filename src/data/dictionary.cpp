#include <functional>

#include "data/vexo_value.h"

namespace vexo {

namespace {
size_t hashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

// One of 64 bits, picked by a key's length and outer bytes.
uint64_t markOf(std::string_view key) { return uint64_t(1) << (Dictionary::outerHash(key) & 63); }
} // namespace

// The entries are taken over in the member's own initialiser: moving them in afterwards
// reads the vector back while its parts are still being written, a stall per table.
Dictionary::Dictionary(std::vector<Entry> entries) : m_entries(std::move(entries)) {
    if (m_entries.size() >= kIndexFrom) {
        std::vector<Entry> given;
        given.swap(m_entries);
        reserve(given.size());
        for (Entry& entry : given)
            insert_or_assign(std::move(entry));
        return;
    }
    // Small tables are collapsed in place, and nothing moves unless a key repeats. A key
    // whose length and outer bytes no earlier key shares is new without comparing texts.
    uint64_t seen = 0;
    size_t kept = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const std::string& key = m_entries[i].first;
        const uint64_t mark = markOf(key);
        size_t earlier = (seen & mark) ? 0 : kept;
        seen |= mark;
        while (earlier < kept && !sameKey(m_entries[earlier].first, key))
            ++earlier;
        if (earlier < kept) {
            m_entries[earlier].second = std::move(m_entries[i].second);
            continue;
        }
        if (kept != i)
            m_entries[kept] = std::move(m_entries[i]);
        ++kept;
    }
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(kept), m_entries.end());
}

size_t Dictionary::position(std::string_view key) const {
    if (m_index.empty()) {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (sameKey(m_entries[i].first, key))
                return i;
        }
        return kNoEntry;
    }
    const size_t mask = m_index.size() - 1;
    for (size_t slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
        uint32_t stored = m_index[slot];
        if (stored == 0)
            return kNoEntry;
        if (sameKey(m_entries[stored - 1].first, key))
            return stored - 1;
    }
}

void Dictionary::addToIndex(size_t position) {
    // Kept at most half full, so probes stay short and always find a free slot.
    if ((m_entries.size()) * 2 > m_index.size())
        return rebuildIndex();
    const size_t mask = m_index.size() - 1;
    size_t slot = hashOf(m_entries[position].first) & mask;
    while (m_index[slot] != 0)
        slot = (slot + 1) & mask;
    m_index[slot] = uint32_t(position + 1);
}

void Dictionary::rebuildIndex() {
    m_index.clear();
    if (m_entries.size() < kIndexFrom)
        return;
    size_t slots = 64;
    while (slots < m_entries.size() * 4)
        slots *= 2;
    m_index.assign(slots, 0);
    const size_t mask = slots - 1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        size_t slot = hashOf(m_entries[i].first) & mask;
        while (m_index[slot] != 0)
            slot = (slot + 1) & mask;
        m_index[slot] = uint32_t(i + 1);
    }
}

const Value* Dictionary::find(std::string_view key) const {
    size_t at = position(key);
    return at == kNoEntry ? nullptr : &m_entries[at].second;
}

Value* Dictionary::find(std::string_view key) {
    size_t at = position(key);
    return at == kNoEntry ? nullptr : &m_entries[at].second;
}

void Dictionary::insert_or_assign(std::string key, Value value) {
    insert_or_assign(Entry(std::move(key), std::move(value)));
}

void Dictionary::insert_or_assign(Entry&& entry) {
    size_t at = position(entry.first);
    if (at != kNoEntry) {
        m_entries[at].second = std::move(entry.second);
        return;
    }
    // Most tables hold a handful of keys; starting at eight saves the first regrowths.
    if (m_entries.capacity() == 0)
        reserve(8);
    m_entries.push_back(std::move(entry));
    if (!m_index.empty())
        addToIndex(m_entries.size() - 1);
    else if (m_entries.size() >= kIndexFrom)
        rebuildIndex();
}

bool Dictionary::erase(std::string_view key) {
    size_t at = position(key);
    if (at == kNoEntry)
        return false;
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(at));
    if (!m_index.empty())
        rebuildIndex();
    return true;
}

void Dictionary::clear() {
    m_entries.clear();
    m_index.clear();
}

} // namespace vexo
