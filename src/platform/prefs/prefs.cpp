#include "platform/prefs/prefs.h"

#include "platform/base/log.h"
#include "platform/prefs/pref_value.h"
#include "platform/prefs/prefs_store.h"
#include "platform/prefs/terminal_notice.h"

#include <sqlite3.h>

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
    uint64_t batch = 0; // while dirty: the commit it was first written for
};

using PrefsCache = std::unordered_map<std::string, CachedPref, StringHash, std::equal_to<>>;

// Failures that may come from one batch's size (a full disk, a file size limit); others
// (a lock, a read-only file) fail every batch alike, and trying them one by one would
// only wait longer.
bool mayFitAlone(int code) { return code == SQLITE_FULL || code == SQLITE_TOOBIG || code == SQLITE_IOERR; }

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
    bool toldNotSaving = false;
    uint64_t currentBatch = 1;
    Status lastSave;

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
            it->second.batch = currentBatch;
            dirty.push_back(&*it);
        } else if (it->second.batch != currentBatch) {
            // An older failed batch and this one now share a key: storing this one alone
            // could store half of the older one's changes.
            const uint64_t older = it->second.batch;
            for (PrefsCache::value_type* entry : dirty)
                if (entry->second.batch == older)
                    entry->second.batch = currentBatch;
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
            commitAndRetryLater();
    }

    // A failure is logged by commit() and its changes stay pending for the next frame.
    void commitAndRetryLater() { static_cast<void>(commit()); }

    size_t pendingCount() const { return dirty.size() + (clearStore ? 1 : 0); }

    // The pending changes by key, in order, so that a player can tell what was lost.
    std::string describePending() const {
        constexpr size_t kNamed = 20;
        std::vector<std::string> changes;
        for (const PrefsCache::value_type* entry : dirty)
            changes.push_back(entry->first +
                              (std::holds_alternative<std::monostate>(entry->second.value) ? " (deleted)" : ""));
        std::sort(changes.begin(), changes.end());
        if (clearStore)
            changes.insert(changes.begin(), "every stored value deleted");
        std::string out;
        for (size_t i = 0; i < changes.size() && i < kNamed; ++i)
            out += (i ? ", " : "") + changes[i];
        if (changes.size() > kNamed)
            out += " and " + std::to_string(changes.size() - kNamed) + " more";
        return out;
    }

    // Commits the dirty entries of `only` (0: all of them); marks what was stored.
    PrefsCommitResult commitBatch(uint64_t only) {
        batch.clear();
        for (const PrefsCache::value_type* entry : dirty)
            if (only == 0 || entry->second.batch == only)
                batch.push_back({entry->first, &entry->second.value});
        const PrefsCommitResult result = store->commit(only == 0 && clearStore, batch);
        if (!result)
            return result;
        if (only == 0)
            clearStore = false;
        std::erase_if(dirty, [&](PrefsCache::value_type* entry) {
            if (only != 0 && entry->second.batch != only)
                return false;
            entry->second.dirty = false;
            if (std::holds_alternative<std::monostate>(entry->second.value))
                cache.erase(cache.find(std::string_view(entry->first)));
            return true;
        });
        return result;
    }

    PrefsCommitResult commit() {
        if (dirty.empty() && !clearStore)
            return {};
        PrefsCommitResult result = commitBatch(0);
        // A deleteAll waiting to be stored must come before everything written after it.
        if (!result && mayFitAlone(result.code()) && !clearStore) {
            std::vector<uint64_t> batches;
            for (const PrefsCache::value_type* entry : dirty)
                batches.push_back(entry->second.batch);
            std::sort(batches.begin(), batches.end());
            batches.erase(std::unique(batches.begin(), batches.end()), batches.end());
            if (batches.size() > 1)
                for (const uint64_t one : batches)
                    if (const PrefsCommitResult alone = commitBatch(one); !alone)
                        result = alone;
            if (dirty.empty())
                result = {};
        }
        ++currentBatch;
        if (!result) {
            lastSave = result;
            // Logged once per run of failures: a full disk would otherwise log every frame.
            if (!failing)
                Debug::logError("Prefs: commit failed (" + result.error() + "); " + std::to_string(pendingCount()) +
                                " pending changes are kept and retried at the next commit");
            if (!toldNotSaving)
                tellOnTerminal("progress is not being saved (" + result.error() + ")");
            toldNotSaving = true;
            failing = true;
            return result;
        }
        if (failing)
            Debug::log("Prefs: commit succeeded again; pending changes are stored");
        failing = false;
        lastSave = {};
        return result;
    }
};

Prefs::Prefs(std::unique_ptr<PrefsStore> store) : m_impl(std::make_unique<Impl>()) {
    m_impl->store = std::move(store);
    m_impl->store->loadAll([this](std::string_view key, PrefValue value) {
        m_impl->cache.insert_or_assign(std::string(key), CachedPref{std::move(value)});
    });
    if (const Status& standIn = m_impl->store->standIn(); !standIn) {
        // Said now rather than at the first write: a run that only plays still loses its
        // progress, and the player should know before playing.
        m_impl->lastSave = standIn;
        m_impl->failing = true;
        m_impl->toldNotSaving = true;
        tellOnTerminal("progress is not being saved (" + standIn.error() + ")");
    }
}

std::unique_ptr<Prefs> Prefs::openFile(const std::filesystem::path& file, const PrefsOpenOptions& options) {
    return std::unique_ptr<Prefs>(new Prefs(PrefsStore::openFile(file, options)));
}

std::unique_ptr<Prefs> Prefs::inMemory() { return std::unique_ptr<Prefs>(new Prefs(PrefsStore::openMemory())); }

std::unique_ptr<Prefs> Prefs::keptInMemory(std::string reason) {
    return std::unique_ptr<Prefs>(new Prefs(PrefsStore::keptInMemory(std::move(reason))));
}

Prefs::~Prefs() {
    m_impl->commitAndRetryLater();
    if (const size_t lost = m_impl->pendingCount()) {
        const std::string line =
            std::to_string(lost) + " changes could not be stored and are lost: " + m_impl->describePending();
        Debug::logError("Prefs: " + line);
        // The log may be a file nobody reads at exit.
        tellOnTerminal(line);
    }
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

PrefsCommitResult Prefs::save() { return m_impl->commit(); }

bool Prefs::isPending(std::string_view key) const {
    if (m_impl->clearStore)
        return true;
    const auto it = m_impl->cache.find(key);
    return it != m_impl->cache.end() && it->second.dirty;
}

const Status& Prefs::lastSave() const { return m_impl->lastSave; }

bool Prefs::isKeptInMemory() const { return !m_impl->store->standIn(); }

void Prefs::beginFrame() { m_impl->inFrame = true; }

void Prefs::endFrame() {
    m_impl->inFrame = false;
    m_impl->commitAndRetryLater();
}

void Prefs::checkpointIfBehind() { m_impl->store->checkpointIfBehind(); }

} // namespace vexo
