#pragma once
// What became of a commit of preferences, for the caller that asked for it: on a failure,
// why the store did not take the changes, and SQLite's primary result code as code().
#include "platform/base/result.h"

namespace vexo {

using PrefsCommitResult = Status;

} // namespace vexo
