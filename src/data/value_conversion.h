#pragma once
// The standard conversions of stored values: numbers round to the nearest integer with
// exact halves going to the even neighbour, strings are read as decimal text with blanks
// around allowed, and anything that does not fit fails with a message saying why.
#include <cstdint>
#include <string_view>

#include "data/conversion.h"
#include "data/vexo_value.h"

namespace vexo {

Converted<int32_t> toInt32(const Value& value);
Converted<int64_t> toInt64(const Value& value);
Converted<double> toDouble(const Value& value);
// Bools as they are, numbers true when non-zero, strings holding True or False in any
// letter case.
Converted<bool> toBool(const Value& value);

// A 64-bit float narrowed to 32 bits; one beyond the 32-bit range fails instead of
// becoming infinite.
Converted<float> narrowToFloat(double value);

// "type mismatch: a 32-bit integer is not a 32-bit float"
ConversionError typeMismatch(Value::Kind found, std::string_view wanted);

} // namespace vexo
