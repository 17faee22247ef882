/*
 * Converts between a normalised value and a cap's top along its track, and clamps drags to the
 * travel. Both directions share span, so a top given by follow maps back through topFor to about
 * the same value.
 */
#include "FaderTravel.h"

double FaderTravel::overshoot (int capHeight) const noexcept
{
    // E.g. the line fader with a 60-pixel cap gives 0.11 × 60 = 6.6.
    return overshootFraction * capHeight;
}

int FaderTravel::topFor (float value, int trackHeight, int capHeight) const noexcept
{
    // Value 1 gives a product of 0, so the top is trunc(-6.6) = -6.
    const auto product = static_cast<float> ((1.0 - static_cast<double> (value)) * span (trackHeight, capHeight));
    return static_cast<int> (static_cast<double> (product) - overshoot (capHeight));
}

FaderTravel::Stop FaderTravel::follow (double wantedTop, int trackHeight, int capHeight) const noexcept
{
    const auto o = overshoot (capHeight);
    const auto maxY = trackHeight - capHeight;
    const auto below = overshootsBelow ? o : 0.0;

    // Above the travel the cap is pinned at -o with value 1.
    if (wantedTop + o < 0.0)
        return { 1.0f, static_cast<int> (-o) };

    // Inside the travel the value inverts topFor: 1 - (top + o) / span.
    if (wantedTop - below < maxY)
        return { static_cast<float> (1.0 - (wantedTop + o) / span (trackHeight, capHeight)), static_cast<int> (wantedTop) };

    // Below the travel the value is 0; e.g. with a track of 200 and a cap of 60, the top is
    // trunc(140 + 6.6) = 146.
    return { 0.0f, static_cast<int> (maxY + below) };
}

double FaderTravel::span (int trackHeight, int capHeight) const noexcept
{
    const auto o = overshoot (capHeight);
    // A track of 200 and a cap of 60 give 140 + 6.6 + 6.6 = 153.2 for the line fader and 140 + 12
    // = 152 for the main fader.
    return (trackHeight - capHeight) + o + (overshootsBelow ? o : 0.0);
}
