#pragma once

#include "IrDesign.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <vector>

namespace irgen
{

    /** Renders one design into a stereo impulse response: image-source early reflections
    picked up by a spaced microphone pair, then a diffuse tail of noise whose echo density
    grows as in a real room and whose bands decay at their own rates.

    The result is peak-normalised and already on the 24-bit grid, so writing it loses
    nothing and the same design always gives the same samples.
*/
    class IrSynthesiser
    {
    public:
        explicit IrSynthesiser (const IrDesign& designToRender);

        juce::AudioBuffer<float> render() const;

        /** T60 of the late tail at a frequency: the design's three anchor points joined on a
        log-frequency axis, with air absorption carrying on above 8 kHz. */
        double decaySecondsAt (double frequency) const noexcept;

        static constexpr double peakLevel = 0.7079457843841379; // -3 dBFS

    private:
        using Channels = std::array<std::vector<double>, 2>;

        struct Microphone
        {
            Vec3 position;
            Vec3 axis;
        };

        double addEarlyReflections (Channels& out) const;
        void addLateTail (Channels& out, double firstReflectionSeconds) const;
        void addResonances (Channels& out, double firstReflectionSeconds) const;
        void shapeTone (Channels& out) const;
        void applyFades (Channels& out) const;
        juce::AudioBuffer<float> normaliseAndQuantise (const Channels& out) const;

        std::vector<double> makeEchoes (std::uint64_t stream) const;
        std::vector<std::vector<double>> splitIntoBands (const std::vector<double>& signal) const;

        const IrDesign& design;
        const double sampleRate;
        const int numFrames;
        const double leadSeconds; // room for the first reflection's kernel to ramp in
        const double directDistance;
        std::array<Microphone, 2> microphones;
        std::vector<double> crossovers;
    };

} // namespace irgen
