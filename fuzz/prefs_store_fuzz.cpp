// libFuzzer entry for prefs_store_fuzz_input.h, which the seed corpus test runs as well.
#include "prefs_store_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexo::fuzz::prefs_store::runInput(data, size);
}
