/*
 * Counts heap allocations and releases per thread: the entry points bump thread-local totals only
 * while counting is on, and each counter records the totals at construction and reports the
 * difference.
 */
#include "AllocationCounter.h"

#include "AllocationCounting.h"

namespace
{
    // Plain zero-initialised thread-locals: touching them never allocates.
    thread_local bool counting = false;
    thread_local std::size_t allocationCount = 0;
    thread_local std::size_t releaseCount = 0;
}

void AllocationCounting::noteAllocation() noexcept
{
    if (counting)
        ++allocationCount;
}

void AllocationCounting::noteRelease (const volatile void* pointer) noexcept
{
    if (counting && pointer != nullptr)
        ++releaseCount;
}

AllocationCounter::AllocationCounter() noexcept
    : allocationsAtStart (allocationCount),
      releasesAtStart (releaseCount),
      wasCounting (counting)
{
    counting = true;
}

AllocationCounter::~AllocationCounter() noexcept
{
    // Restoring the earlier flag rather than clearing it lets counters nest, so an outer counter
    // keeps counting after an inner one ends.
    counting = wasCounting;
}

std::size_t AllocationCounter::allocations() const noexcept
{
    return allocationCount - allocationsAtStart;
}

std::size_t AllocationCounter::releases() const noexcept
{
    return releaseCount - releasesAtStart;
}
