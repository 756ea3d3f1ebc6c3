#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vexo {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

Failure lastError(std::string_view what) {
    return Failure{std::string(what) + ": " + std::generic_category().message(errno)};
}

Status writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastError("write failed");
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

// Makes the rename itself durable. The new file is already in place, so a failure here
// only weakens what survives a power cut and is not reported.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool isTemporaryFileName(std::string_view name) {
    return name.starts_with('.') && name.find(kTemporaryMark) != std::string_view::npos;
}

Status writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path folder = target.parent_path();
    // GCC 12 sees a bogus overlap in `"." + std::string&&` (-Wrestrict, a known false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    std::string temporary = (folder / ("." + target.filename().string() + std::string(kTemporaryMark) + "XXXXXX")).string();
#pragma GCC diagnostic pop
    // mkstemp makes the file readable by this user only, which suits the data folder.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return lastError("cannot create a temporary file");

    Status status = writeAll(fd, bytes);
    if (status && ::fsync(fd) != 0)
        status = lastError("fsync failed");
    if (::close(fd) != 0 && status)
        status = lastError("close failed");
    if (status && ::rename(temporary.c_str(), target.c_str()) != 0)
        status = lastError("rename failed");
    if (!status) {
        ::unlink(temporary.c_str());
        return status;
    }
    syncFolder(folder);
    return {};
}

} // namespace vexo
