#pragma once
// Counts heap allocations made on the calling thread, whoever makes them:
// our code, the standard library, SDL, Box2D, SQLite. Linking
// counting_malloc.cpp into an executable replaces malloc and its relatives
// there (the C library's own allocator still does the work), so only test
// and benchmark executables link it.
#include <cstdint>

namespace fh::testing {

// Allocations (malloc, calloc, a growing or new realloc, the aligned
// forms, and so every operator new) made by this thread so far.
uint64_t threadAllocations();

// While armed on a thread, every allocation there first calls
// fhAllocationTrapped(), a function that does nothing: a debugger's
// breakpoint on it stops at the allocation with its whole stack.
void armAllocationTrap(bool armed);

// Counts what happens on this thread between construction and count().
class AllocationWindow {
public:
    AllocationWindow() : start_(threadAllocations()) {}
    uint64_t count() const { return threadAllocations() - start_; }

private:
    uint64_t start_;
};

}  // namespace fh::testing

extern "C" void fhAllocationTrapped();
