// libFuzzer entry for missions_fuzz_input.h, which the seed corpus test runs as well.
#include "missions_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexo::fuzz::missions::runInput(data, size);
}
