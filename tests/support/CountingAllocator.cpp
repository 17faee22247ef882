// The allocation functions of an ordinary build, replaced by ones that tell the counter and
// forward to glibc's own entry points (the sanitizer builds count through the sanitizer's hooks
// instead, SanitizerAllocationHooks.cpp).

#include "AllocationCounting.h"

#include <cerrno>
#include <cstdlib>
#include <new>

// glibc's own entry points, so the replacements below can forward without recursing.
extern "C"
{
    // These are glibc's internal names. Calling the exported malloc or free here would reach the
    // replacements in this file again.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void __libc_free (void*);
}

namespace
{
    using AllocationCounting::noteAllocation;
    using AllocationCounting::noteRelease;

    // A zero-size request is raised to 1 byte so that each new returns a distinct, non-null
    // pointer. The allocation is noted before the attempt, so a failed attempt still counts.
    void* allocateOrThrow (std::size_t size)
    {
        noteAllocation();

        if (auto* pointer = __libc_malloc (size == 0 ? 1 : size))
            return pointer;

        // Failure throws at once, as the throwing forms of new must; no new-handler is consulted.
        throw std::bad_alloc();
    }

    void* allocateAlignedOrThrow (std::size_t size, std::align_val_t alignment)
    {
        noteAllocation();

        if (auto* pointer = __libc_memalign (static_cast<std::size_t> (alignment), size == 0 ? 1 : size))
            return pointer;

        throw std::bad_alloc();
    }

    // Every free and every delete overload ends here, so the counter hears of each release,
    // including null pointers, before glibc frees the block.
    void release (void* pointer) noexcept
    {
        noteRelease (pointer);
        __libc_free (pointer);
    }
}

//==============================================================================
// C allocation functions: JUCE's HeapBlock (and so AudioBuffer) allocates through these.
extern "C"
{
    // The C functions forward their arguments unchanged: unlike new, a zero size is passed to
    // glibc as it is.
    void* malloc (std::size_t size)
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size)
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* pointer, std::size_t size)
    {
        // Each realloc call counts as one allocation, whether it grows a block, shrinks it or
        // frees it.
        noteAllocation();
        return __libc_realloc (pointer, size);
    }

    void free (void* pointer)
    {
        release (pointer);
    }

    void* memalign (std::size_t alignment, std::size_t size)
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    // aligned_alloc is served by memalign, and the count is noted before the result is known.
    void* aligned_alloc (std::size_t alignment, std::size_t size)
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size)
    {
        // The alignment must be a power of two no smaller than a pointer. On a 64-bit build 8 and
        // 16 pass, 4 fails the size test, and 12 fails the power test because 12 & 11 is 8.
        // Rejected calls return before anything is counted.
        if (alignment < sizeof (void*) || (alignment & (alignment - 1)) != 0)
            return EINVAL;

        noteAllocation();

        // When the allocation fails, *result is left untouched and ENOMEM is returned.
        if (auto* pointer = __libc_memalign (alignment, size))
        {
            *result = pointer;
            return 0;
        }

        return ENOMEM;
    }
}

//==============================================================================
void* operator new (std::size_t size)
{
    return allocateOrThrow (size);
}
void* operator new[] (std::size_t size)
{
    return allocateOrThrow (size);
}
// The aligned forms hand the align_val_t to memalign as a byte count.
void* operator new (std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrThrow (size, alignment);
}
void* operator new[] (std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrThrow (size, alignment);
}

// The nothrow forms count the same way, but they return null on failure instead of throwing.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}

void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}

void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return __libc_memalign (static_cast<std::size_t> (alignment), size == 0 ? 1 : size);
}

void* operator new[] (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return __libc_memalign (static_cast<std::size_t> (alignment), size == 0 ? 1 : size);
}

// Each delete overload ignores its size and alignment arguments, since glibc's free takes blocks
// from both malloc and memalign.
void operator delete (void* pointer) noexcept
{
    release (pointer);
}
void operator delete[] (void* pointer) noexcept
{
    release (pointer);
}
void operator delete (void* pointer, std::size_t) noexcept
{
    release (pointer);
}
void operator delete[] (void* pointer, std::size_t) noexcept
{
    release (pointer);
}
void operator delete (void* pointer, std::align_val_t) noexcept
{
    release (pointer);
}
void operator delete[] (void* pointer, std::align_val_t) noexcept
{
    release (pointer);
}
void operator delete (void* pointer, std::size_t, std::align_val_t) noexcept
{
    release (pointer);
}
void operator delete[] (void* pointer, std::size_t, std::align_val_t) noexcept
{
    release (pointer);
}
void operator delete (void* pointer, const std::nothrow_t&) noexcept
{
    release (pointer);
}
void operator delete[] (void* pointer, const std::nothrow_t&) noexcept
{
    release (pointer);
}
void operator delete (void* pointer, std::align_val_t, const std::nothrow_t&) noexcept
{
    release (pointer);
}
void operator delete[] (void* pointer, std::align_val_t, const std::nothrow_t&) noexcept
{
    release (pointer);
}
