#pragma once

#include <cstddef>

// Counts heap allocations and releases made on the calling thread while it is alive.
// A test binary links AllocationCounter.cpp and one way of feeding it: CountingAllocator.cpp
// (ordinary builds) replaces the global operator new/delete and the C allocation functions
// with counting versions that forward to the C library; SanitizerAllocationHooks.cpp
// (sanitizer builds) listens to the sanitizer's allocator. Only allocations made while a
// counter exists on the thread count, so other threads (a reverb's loader, the message
// thread) never show up in the figures.
//
//     AllocationCounter counter;
//     processor.processBlock (buffer, midi);
//     EXPECT_EQ (counter.allocations(), 0u);
class AllocationCounter
{
public:
    AllocationCounter() noexcept;
    ~AllocationCounter() noexcept;

    AllocationCounter (const AllocationCounter&) = delete;
    AllocationCounter& operator= (const AllocationCounter&) = delete;

    // Allocations (operator new, malloc, calloc, realloc, aligned forms) since construction.
    std::size_t allocations() const noexcept;

    // Releases (operator delete, free) of non-null pointers since construction.
    std::size_t releases() const noexcept;

private:
    std::size_t allocationsAtStart;
    std::size_t releasesAtStart;
    bool wasCounting;
};
