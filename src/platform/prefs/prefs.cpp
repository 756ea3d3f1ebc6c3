#include "platform/prefs/prefs.h"

#include "platform/engine/log.h"
#include "platform/prefs/pref_value.h"
#include "platform/prefs/prefs_store.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace vexo {

namespace {
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

struct CachedPref {
    PrefValue value; // std::monostate: deleted here, still present in the store
    bool dirty = false;
};

using PrefsCache = std::unordered_map<std::string, CachedPref, StringHash, std::equal_to<>>;
} // namespace

struct Prefs::Impl {
    std::unique_ptr<PrefsStore> store;
    // The cache is the truth; `dirty` lists the entries the store has not seen. Map nodes
    // never move, so the pointers stay valid until their entry is erased after a commit.
    PrefsCache cache;
    std::vector<PrefsCache::value_type*> dirty;
    std::vector<PrefsChange> batch;
    bool clearStore = false;
    bool inFrame = false;
    bool failing = false;

    const PrefValue* find(std::string_view key) const {
        const auto it = cache.find(key);
        return it == cache.end() ? nullptr : &it->second.value;
    }

    void write(std::string_view key, PrefValue value) {
        auto it = cache.find(key);
        if (it == cache.end()) {
            if (std::holds_alternative<std::monostate>(value))
                return;
            it = cache.emplace(std::string(key), CachedPref{}).first;
        } else if (samePrefValue(it->second.value, value)) {
            return;
        }
        it->second.value = std::move(value);
        if (!it->second.dirty) {
            it->second.dirty = true;
            dirty.push_back(&*it);
        }
        commitOutsideFrame();
    }

    void eraseAll() {
        dirty.clear();
        cache.clear();
        clearStore = true;
        commitOutsideFrame();
    }

    void commitOutsideFrame() {
        if (!inFrame)
            commit();
    }

    size_t pendingCount() const { return dirty.size() + (clearStore ? 1 : 0); }

    void commit() {
        if (dirty.empty() && !clearStore)
            return;
        batch.clear();
        for (const PrefsCache::value_type* entry : dirty)
            batch.push_back({entry->first, &entry->second.value});
        const PrefsCommitResult result = store->commit(clearStore, batch);
        if (!result) {
            // Logged once per run of failures: a full disk would otherwise log every frame.
            if (!failing)
                Debug::logError("Prefs: commit failed (" + result.error() + "); " + std::to_string(pendingCount()) +
                                " pending changes are kept and retried at the next commit");
            failing = true;
            return;
        }
        if (failing)
            Debug::log("Prefs: commit succeeded again; pending changes are stored");
        failing = false;
        clearStore = false;
        for (PrefsCache::value_type* entry : dirty) {
            entry->second.dirty = false;
            if (std::holds_alternative<std::monostate>(entry->second.value))
                cache.erase(cache.find(std::string_view(entry->first)));
        }
        dirty.clear();
    }
};

Prefs::Prefs(std::unique_ptr<PrefsStore> store) : m_impl(std::make_unique<Impl>()) {
    m_impl->store = std::move(store);
    m_impl->store->loadAll([this](std::string_view key, PrefValue value) {
        m_impl->cache.insert_or_assign(std::string(key), CachedPref{std::move(value)});
    });
}

std::unique_ptr<Prefs> Prefs::openFile(const std::filesystem::path& file) {
    return std::unique_ptr<Prefs>(new Prefs(PrefsStore::openFile(file)));
}

std::unique_ptr<Prefs> Prefs::inMemory() { return std::unique_ptr<Prefs>(new Prefs(PrefsStore::openMemory())); }

Prefs::~Prefs() {
    m_impl->commit();
    if (const size_t lost = m_impl->pendingCount())
        Debug::logError("Prefs: " + std::to_string(lost) + " changes could not be stored and are lost");
}

bool Prefs::hasKey(std::string_view key) const {
    const PrefValue* value = m_impl->find(key);
    return value && !std::holds_alternative<std::monostate>(*value);
}

std::optional<PrefKind> Prefs::kindOf(std::string_view key) const {
    const PrefValue* value = m_impl->find(key);
    if (!value)
        return std::nullopt;
    switch (value->index()) {
    case 1: return PrefKind::Int;
    case 2: return PrefKind::Float;
    case 3: return PrefKind::String;
    default: return std::nullopt;
    }
}

int32_t Prefs::getInt(std::string_view key, int32_t defaultValue) const {
    const PrefValue* value = m_impl->find(key);
    const int32_t* stored = value ? std::get_if<int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float Prefs::getFloat(std::string_view key, float defaultValue) const {
    const PrefValue* value = m_impl->find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* value = m_impl->find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

void Prefs::setInt(std::string_view key, int32_t value) { m_impl->write(key, value); }
void Prefs::setFloat(std::string_view key, float value) { m_impl->write(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { m_impl->write(key, std::string(value)); }
void Prefs::deleteKey(std::string_view key) { m_impl->write(key, std::monostate{}); }
void Prefs::deleteAll() { m_impl->eraseAll(); }

std::vector<std::string> Prefs::keys() const {
    std::vector<std::string> out;
    for (const auto& [key, cached] : m_impl->cache)
        if (!std::holds_alternative<std::monostate>(cached.value))
            out.push_back(key);
    std::sort(out.begin(), out.end());
    return out;
}

void Prefs::save() { m_impl->commit(); }

void Prefs::beginFrame() { m_impl->inFrame = true; }

void Prefs::endFrame() {
    m_impl->inFrame = false;
    m_impl->commit();
}

} // namespace vexo
