#pragma once
// The result of reading a value that may not convert. Conversion failures are the only
// errors the game data raises; they travel back as results to the code that asked for a
// file to be read, which must look at them.
#include "platform/base/result.h"

namespace vexo {

using ConversionError = Failure;

template <class T>
using Converted = Result<T>;

// The outcome of a step that yields nothing but may fail.
using ReadStatus = Status;

} // namespace vexo
