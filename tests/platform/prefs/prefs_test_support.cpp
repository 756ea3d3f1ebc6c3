/*
 * Makes and removes a unique scratch folder, reads and overwrites whole files, and queries a
 * SQLite store over a connection of its own. The constructor opens that connection once and the
 * query methods share it. The reading methods finalize their statement before returning, so no
 * read stays open between calls. A failed query is reported as a value, such as nullopt, -1 or an
 * empty list, not as an exception.
 */
#include "platform/prefs/prefs_test_support.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vexo::prefs_test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexo-prefs-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern then holds the
    // real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

StoreReader::StoreReader(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it still has to be closed.
        // Nulling it makes isOpen() false and the destructor's close a no-op.
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

StoreReader::~StoreReader() { sqlite3_close(m_db); }

namespace {
// Steps a query on `key` and hands the first row's value column to `read`.
template <typename Read>
auto queryValue(sqlite3* db, std::string_view key, Read read) -> std::optional<decltype(read(nullptr))> {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    // A null pointer would bind SQL NULL, which equals no key; "" keeps an empty key an ordinary
    // text value.
    sqlite3_bind_text(statement, 1, key.data() ? key.data() : "", static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<decltype(read(nullptr))> out;
    if (sqlite3_step(statement) == SQLITE_ROW)
        out = read(statement);
    sqlite3_finalize(statement);
    return out;
}
} // namespace

std::optional<int64_t> StoreReader::number(std::string_view key) {
    return queryValue(m_db, key, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
}

std::optional<std::string> StoreReader::text(std::string_view key) {
    return queryValue(m_db, key, [](sqlite3_stmt* s) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // A NULL value in an existing row gives an empty string, while nullopt means no row. The
        // explicit length keeps embedded zero bytes.
        return std::string(bytes ? bytes : "", sqlite3_column_bytes(s, 0));
    });
}

int64_t StoreReader::rowCount() {
    sqlite3_stmt* statement = nullptr;
    // Stays -1 when the query fails, so that differs from an empty table's 0.
    int64_t count = -1;
    if (sqlite3_prepare_v2(m_db, "SELECT count(*) FROM prefs", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

std::vector<std::string> StoreReader::keys() {
    std::vector<std::string> out;
    sqlite3_stmt* statement = nullptr;
    // Without ORDER BY the order of the keys is unspecified.
    if (sqlite3_prepare_v2(m_db, "SELECT key FROM prefs", -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                             sqlite3_column_bytes(statement, 0));
    sqlite3_finalize(statement);
    return out;
}

int StoreReader::exec(const std::string& sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr); }

std::string StoreReader::integrityCheck() {
    sqlite3_stmt* statement = nullptr;
    std::string result = "query failed";
    if (sqlite3_prepare_v2(m_db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return result;
}

std::string readFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace vexo::prefs_test
