#pragma once

namespace Smoothing
{
    // One step of the chain's one-pole glide: the value moves the fraction k of the
    // remaining distance toward its target. Written in exactly this form so every
    // smoothed value in the chain rounds the same way.
    constexpr float step (float current, float target, float k) noexcept
    {
        return current + (current - target) * (-k);
    }
}
