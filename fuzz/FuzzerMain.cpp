// The libFuzzer entry of one target; TIDEMARK_FUZZ_TARGET names the function of FuzzTargets.h.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tidemark::fuzz::TIDEMARK_FUZZ_TARGET(data, size);
    return 0;
}
