#pragma once
// Stored preferences: typed values by key (32-bit int, 32-bit float, string).
// Reads come from an in-memory cache and see every write at once. Writes made inside a
// frame are committed to the backing store together when the frame ends, so the writes of
// one frame land whole or not at all; outside the frame loop each write commits at once.
// A commit that fails (full disk, I/O error, a read-only file) is logged; the cache keeps
// the values and the changes are retried at the next commit. A commit of changes from
// several frames that fails is tried again frame by frame, so that one frame's change that
// can never fit does not keep later frames out; frames that wrote the same key stay one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/pref_value.h"
#include "platform/prefs/prefs_commit_result.h"
#include "platform/prefs/prefs_open_options.h"

namespace vexo {

class PrefsStore;

class Prefs {
public:
    // Opens (or creates) the SQLite store at `file`. A damaged file is moved aside as
    // "<file>.broken-<time>", logged, and a fresh store is started; a file that cannot be
    // opened at all is logged and the preferences live in memory for this run, as
    // keptInMemory() does.
    static std::unique_ptr<Prefs> openFile(const std::filesystem::path& file, const PrefsOpenOptions& options = {});
    // A store that lives only in memory, for tests.
    static std::unique_ptr<Prefs> inMemory();
    // Stands in for a store file that cannot be used, for `reason`: values are kept for
    // this run, but no write is stored; each says so, and those left at exit are listed.
    static std::unique_ptr<Prefs> keptInMemory(std::string reason);

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    bool hasKey(std::string_view key) const;
    // The kind of value a key holds; empty when the key is absent.
    std::optional<PrefKind> kindOf(std::string_view key) const;
    // A key holding another type reads as the default.
    int32_t getInt(std::string_view key, int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();
    // Every key present, in order.
    std::vector<std::string> keys() const;

    // Commits everything pending now; ok when nothing is left pending. Destruction does the
    // same.
    PrefsCommitResult save();

    // A change to `key` (or a deleteAll) has not reached the store yet.
    bool isPending(std::string_view key) const;
    // The last commit's outcome: a failure, with its reason, until the store takes every
    // change again.
    const Status& lastSave() const;
    // The values live in memory in place of a file that could not be used.
    bool isKeptInMemory() const;

    // Called by the engine around each frame.
    void beginFrame();
    void endFrame();
    // Called by the engine where a stall does not show (scene loads): catches up on the
    // store's upkeep that the frames' commits leave to the background.
    void checkpointIfBehind();

private:
    explicit Prefs(std::unique_ptr<PrefsStore> store);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace vexo
