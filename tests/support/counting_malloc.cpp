// malloc and its relatives, counted per thread and handed to the C
// library's allocator. An executable's own definitions win over the C
// library's for every shared library too (SDL, Box2D, libstdc++'s operator
// new), so nothing escapes the count. glibc exports its allocator under
// __libc_* names for exactly this use.
#include "tests/support/counting_malloc.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
// Initial-exec TLS in the executable itself: reading it never allocates.
thread_local uint64_t tAllocations = 0;
thread_local bool tTrapArmed = false;

inline void countAllocation() {
    ++tAllocations;
    if (tTrapArmed) fhAllocationTrapped();
}
}  // namespace

namespace fh::testing {
uint64_t threadAllocations() {
    return tAllocations;
}

void armAllocationTrap(bool armed) {
    tTrapArmed = armed;
}
}  // namespace fh::testing

extern "C" {

__attribute__((noinline)) void fhAllocationTrapped() {
    // Kept as a call the optimiser cannot drop: the debugger stops here.
    asm volatile("");
}

void* malloc(size_t size) {
    countAllocation();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    countAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
    countAllocation();
    return __libc_realloc(p, size);
}

void free(void* p) {
    __libc_free(p);
}

void* memalign(size_t alignment, size_t size) {
    countAllocation();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    countAllocation();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    countAllocation();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

void* valloc(size_t size) {
    countAllocation();
    return __libc_memalign(4096, size);
}

}  // extern "C"
