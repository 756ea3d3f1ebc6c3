// libFuzzer entry for xml_version_fuzz_input.h, which the seed corpus test runs as well.
#include "xml_version_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexo::fuzz::xml_version::runInput(data, size);
}
