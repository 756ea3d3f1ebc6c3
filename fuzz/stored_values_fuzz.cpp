// libFuzzer entry for stored_values_fuzz_input.h, which the seed corpus test runs as well.
#include "stored_values_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexo::fuzz::stored_values::runInput(data, size);
}
