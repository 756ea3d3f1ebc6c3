#pragma once
// Helpers shared by the preference tests: a scratch folder and an independent SQLite
// connection that sees a store file the way another process would.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vexo::prefs_test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

class StoreReader {
public:
    // Opens an existing file; never creates one.
    explicit StoreReader(const std::filesystem::path& file);
    ~StoreReader();
    StoreReader(const StoreReader&) = delete;
    StoreReader& operator=(const StoreReader&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // The value column of `key` as an integer (a float's bit pattern for float keys).
    std::optional<int64_t> number(std::string_view key);
    std::optional<std::string> text(std::string_view key);
    int64_t rowCount();
    std::vector<std::string> keys();
    // Runs SQL that returns no rows; returns SQLite's result code.
    int exec(const std::string& sql);
    std::string integrityCheck();

private:
    sqlite3* m_db = nullptr;
};

std::string readFileBytes(const std::filesystem::path& file);
void writeFileBytes(const std::filesystem::path& file, std::string_view bytes);

} // namespace vexo::prefs_test
