#pragma once

#include <cstdint>

// Counts the heap allocations the process makes (malloc, calloc, realloc, and with them every
// operator new), so benchmarks can report allocations per operation next to its time. Linking
// AllocationCounter.cpp into a benchmark interposes the C library's allocator for it.
class AllocationCounter {
public:
    static std::uint64_t count();
};
