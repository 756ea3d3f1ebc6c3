#pragma once
// What became of a commit of preferences, for the caller that asked for it.
#include <string>

namespace vexo {

struct PrefsCommitResult {
    bool ok = true;
    std::string error; // why the store did not take the changes; empty when ok
    int code = 0;      // SQLite's primary result code of the failure
};

} // namespace vexo
