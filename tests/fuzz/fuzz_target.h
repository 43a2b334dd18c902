#pragma once
// One fuzz target: libFuzzer calls this with each input; the standalone
// driver (standalone_main.cpp) calls it with each file it is given.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
