#pragma once

// Where a fader cap stands along its track, for both faders. With H the track's height and c
// the cap's, the cap's top runs from -o (value 1) to maxY = H - c (value 0), where the overshoot
// o = fraction × c lets the visible cap reach the track's top edge. The line fader overshoots by
// the same amount below its bottom.
//
// The arithmetic keeps the exact precision of the layout: o and the sums in double precision,
// the product of (1 - v) and the span narrowed to single precision before o is subtracted,
// every top truncated toward zero.
struct FaderTravel
{
    double overshootFraction;
    bool overshootsBelow;

    // Where a drag that wants the cap's top at `wantedTop` leaves the value and the cap.
    struct Stop
    {
        float value;
        int top;
    };

    double overshoot (int capHeight) const noexcept;

    // The cap's top for a normalised value.
    int topFor (float value, int trackHeight, int capHeight) const noexcept;

    // Clamped to the travel: above it the value is 1, below it 0.
    Stop follow (double wantedTop, int trackHeight, int capHeight) const noexcept;

private:
    double span (int trackHeight, int capHeight) const noexcept;
};

// The master column's dry/wet fader: overshoot 0.2 × c, above the top only.
constexpr FaderTravel mainFaderTravel { 0.2, false };

// A delay line's wet/dry fader: overshoot 0.11 × c at both ends.
constexpr FaderTravel lineFaderTravel { 0.11, true };
