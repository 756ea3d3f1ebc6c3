/*
 * Reads, writes, removes and lists files inside one data folder, named by relative paths. Paths go
 * through locate(), which checks the spelling first and then where links really lead; only the
 * root itself, listed under an empty name, skips it. The helpers that locate, write and remove
 * return a Failure without logging it, and the public methods log it before they answer. A data
 * folder that could not be set up is kept as an empty root, which makes later operations fail.
 */
#include "platform/files/data_files.h"

#include "platform/base/log.h"
#include "platform/files/atomic_write.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace vexo {

namespace {

std::string printable(std::string_view text) {
    std::string out(text);
    // Control bytes become '?' so that a path cannot break or forge a log line. The cast matters
    // where char is signed: a UTF-8 byte such as 0xC3 would be negative there and be replaced as
    // well.
    std::ranges::replace_if(out, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, '?');
    return out;
}

// What went wrong with `relative`, as the log line and a failed Status say it.
Failure failed(std::string_view action, std::string_view relative, std::string_view reason) {
    return Failure{std::string(action) + " \"" + printable(relative) + "\" failed: " + std::string(reason)};
}

void logFailure(const Failure& failure) { Debug::logWarning("DataFiles :: " + failure.message); }

void logFailure(std::string_view action, std::string_view relative, std::string_view reason) {
    logFailure(failed(action, relative, reason));
}

// Hands a failure on to the caller once it is logged.
Status logged(Status outcome) {
    if (!outcome)
        logFailure(outcome.asFailure());
    return outcome;
}

// Whether `relative` is a plain relative path, and why not.
Status checkLexically(std::string_view relative) {
    if (relative.empty())
        return Failure{"empty path"};
    if (relative.find('\0') != std::string_view::npos)
        return Failure{"NUL byte in path"};
    if (relative.front() == '/')
        return Failure{"absolute path"};
    size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // the size, and finds an empty part. For "a/b" the parts are "a" and "b", then start becomes 4
    // and the loop ends.
    while (start <= relative.size()) {
        const size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view part = relative.substr(start, end - start);
        if (part.empty())
            return Failure{"empty path part"};
        if (part == "." || part == "..")
            return Failure{"dot path part"};
        start = end + 1;
    }
    return {};
}

// True when `inner` lies strictly below `outer`; both already canonical.
bool isStrictlyBelow(const fs::path& outer, const fs::path& inner) {
    // Paths are compared part by part, not as text, so /database does not count as below /data.
    // Equal paths fail the second test, because nothing of `inner` is left over.
    const auto [outerEnd, innerEnd] = std::ranges::mismatch(outer, inner);
    return outerEnd == outer.end() && innerEnd != inner.end();
}

// The full path of `relative` inside `root`, or why it is refused.
Result<fs::path> locate(const fs::path& root, std::string_view relative) {
    if (const Status plain = checkLexically(relative); !plain)
        return failed("resolve", relative, plain.error());
    if (root.empty())
        return failed("resolve", relative, "no data folder");
    fs::path full = root / fs::path(relative);
    // Links inside the folder may point anywhere; judge where the path really leads.
    std::error_code ec;
    // weakly_canonical() accepts a path whose last parts do not exist yet, which a first write
    // needs. The root is resolved too, since it may itself be reached through a link.
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    // Skipped after an error, because a second call that succeeded would clear `ec` and hide the
    // first failure.
    const fs::path realFull = ec ? fs::path() : fs::weakly_canonical(full, ec);
    if (ec)
        return failed("resolve", relative, ec.message());
    if (!isStrictlyBelow(realRoot, realFull))
        return failed("resolve", relative, "leads outside the data folder");
    // The path is returned as spelled, with its links unresolved, so removeIn() deletes a link and
    // not the file it points to.
    return full;
}

Status writeIn(const fs::path& root, std::string_view relative, std::string_view text) {
    VEXO_TRY_ASSIGN(const fs::path path, locate(root, relative));
    std::error_code ec;
    // Folders are made only after the path has been accepted. Folders that already exist are no
    // error.
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        return failed("write", relative, "cannot make its folder: " + ec.message());
    if (fs::is_directory(path, ec))
        return failed("write", relative, "a folder is in the way");
    // The rename inside replaces whatever has this name; if that is a link, the link gives way to
    // a plain file and its target keeps its content.
    if (const Status written = writeFileAtomically(path, text); !written)
        return failed("write", relative, written.error());
    return {};
}

Status removeIn(const fs::path& root, std::string_view relative) {
    VEXO_TRY_ASSIGN(const fs::path path, locate(root, relative));
    std::error_code ec;
    // Does not follow a link, so a link to a folder is not taken for a folder below and can be
    // removed.
    const fs::file_status status = fs::symlink_status(path, ec);
    // Removing what is not there succeeds, so a caller need not ask exists() first.
    if (status.type() == fs::file_type::not_found)
        return {};
    if (fs::is_directory(status))
        return failed("remove", relative, "is a folder");
    // remove() also returns false when the file vanished since the check; without an error code
    // that counts as done.
    if (!fs::remove(path, ec) && ec)
        return failed("remove", relative, ec.message());
    return {};
}

} // namespace

DataFiles::DataFiles(fs::path root) {
    std::error_code ec;
    // Made absolute once, so a later change of the working directory does not move the data
    // folder.
    if (!root.empty())
        root = fs::absolute(root, ec).lexically_normal();
    // A trailing slash leaves an empty last part: "/x/data/" becomes "/x/data" here.
    if (!root.has_filename())
        root = root.parent_path();
    m_root = ec ? fs::path() : std::move(root);
    if (m_root.empty())
        Debug::logError("DataFiles :: no usable data folder; every file operation will fail");
}

// Logs its own refusal, so the methods that call it return without a second log line.
std::optional<fs::path> DataFiles::resolve(std::string_view relative) const {
    Result<fs::path> full = locate(m_root, relative);
    if (!full) {
        logFailure(full.asFailure());
        return std::nullopt;
    }
    return std::move(full).value();
}

std::optional<fs::path> DataFiles::resolveFolder(std::string_view folder) const {
    if (!folder.empty())
        return resolve(folder);
    if (m_root.empty()) {
        logFailure("resolve", folder, "no data folder");
        return std::nullopt;
    }
    return m_root;
}

bool DataFiles::exists(std::string_view relative) const {
    const auto path = resolve(relative);
    std::error_code ec;
    // A folder gives false, and so does a refused path; a file that is merely missing leaves no
    // log line.
    return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> DataFiles::readText(std::string_view relative) const {
    const auto path = resolve(relative);
    if (!path)
        return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) {
        logFailure("read", relative, "no such file");
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        logFailure("read", relative, "cannot open");
        return std::nullopt;
    }
    // An empty file gives an empty string, which a caller can tell from the nullopt of a failure.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        logFailure("read", relative, "read error");
        return std::nullopt;
    }
    return text;
}

Status DataFiles::writeText(std::string_view relative, std::string_view text) {
    return logged(writeIn(m_root, relative, text));
}

Status DataFiles::remove(std::string_view relative) { return logged(removeIn(m_root, relative)); }

std::optional<std::vector<std::string>> DataFiles::list(std::string_view folder) const {
    const auto path = resolveFolder(folder);
    if (!path)
        return std::nullopt;
    std::error_code ec;
    const fs::file_status status = fs::status(*path, ec);
    // A folder not made yet lists as empty, without a warning; nullopt is kept for real failures.
    if (status.type() == fs::file_type::not_found)
        return std::vector<std::string>{};
    if (!fs::is_directory(status)) {
        logFailure("list", folder, "not a folder");
        return std::nullopt;
    }
    std::vector<std::string> names;
    // increment(ec) is used because ++ would throw on an error. An error ends the loop and is
    // reported below, where the names gathered so far are dropped.
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Kept apart from `ec`, so an entry whose type cannot be read is left out without ending
        // the whole listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && !isTemporaryFileName(name))
            names.push_back(std::move(name));
    }
    if (ec) {
        logFailure("list", folder, ec.message());
        return std::nullopt;
    }
    // Directory order is unspecified; sorting gives callers the same order for the same files.
    std::ranges::sort(names);
    return names;
}

} // namespace vexo
