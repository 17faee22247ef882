#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>

// The frequency range, in Hz, inside which a line's EQ centre is swept.
struct SweepBand
{
    float low = 0.0f;
    float high = 0.0f;
};

// A sweep band shared between the parameter listener (any thread) and the audio
// thread. Both ends live in one 64-bit word, so a reader never sees the low end
// of one band with the high end of another.
class AtomicSweepBand
{
public:
    AtomicSweepBand (float low, float high) noexcept
        : bits (pack ({ low, high }))
    {
    }

    void store (SweepBand band) noexcept { bits.store (pack (band), std::memory_order_relaxed); }
    SweepBand load() const noexcept { return unpack (bits.load (std::memory_order_relaxed)); }

    AtomicSweepBand& operator= (SweepBand band) noexcept
    {
        store (band);
        return *this;
    }

private:
    static std::uint64_t pack (SweepBand band) noexcept
    {
        std::uint32_t low, high;
        std::memcpy (&low, &band.low, sizeof (low));
        std::memcpy (&high, &band.high, sizeof (high));
        return (std::uint64_t (high) << 32) | low;
    }

    static SweepBand unpack (std::uint64_t word) noexcept
    {
        const auto low = std::uint32_t (word & 0xffffffffu);
        const auto high = std::uint32_t (word >> 32);
        SweepBand band;
        std::memcpy (&band.low, &low, sizeof (low));
        std::memcpy (&band.high, &high, sizeof (high));
        return band;
    }

    std::atomic<std::uint64_t> bits;

    static_assert (std::atomic<std::uint64_t>::is_always_lock_free, "the band must be published without a lock");
};
