// libFuzzer entry for settings_fuzz_input.h, which the seed corpus test runs as well.
#include "settings_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexo::fuzz::settings::runInput(data, size);
}
