#pragma once

#include "MetaParameter.h"
#include "SweepBand.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <atomic>
#include <cstdint>
#include <optional>

class BiquadLimiter;

// One line's swept EQ: the line's EQ LFO places the filter frequency inside the sweep band the
// listener chose, the frequency goes out to the editor through the line's hidden parameter, and
// the line's filter glides toward a target designed for it and filters the line buffer.
class SweptEq
{
public:
    // Line 1 designs its target in double precision, line 2 in single precision.
    enum class Design
    {
        doublePrecision,
        singlePrecision
    };

    // What the stage reads of the line's parameters, once per block.
    struct Parameters
    {
        const BoolParameter& isBypass;
        const FloatParameter& eqShape;
        const FloatParameter& level;
    };

    // What the parameter listener chose for the line.
    struct Selection
    {
        const std::atomic<std::int32_t>& filterType;
        const AtomicSweepBand& sweepBand;
    };

    // What the stage keeps for the line: the filter, the last swept frequency and target.
    struct Filter
    {
        BiquadLimiter& biquad;
        float& sweepFreq;
        float (&targetCoefficients)[5];
    };

    // publishedFrequency is the line's hidden frequency parameter (may be null: nothing is published).
    SweptEq (const Parameters& parameters, const Selection& selection, const Filter& filter, FloatParameter* publishedFrequency,
             juce::AudioBuffer<float>& lineBuffer, Design design) noexcept;

    // True while the line's EQ filters: the line runs and its EQ shape is not off.
    static bool isActive (const Parameters& parameters) noexcept;

    // Runs the line's EQ for one block at the filter rate (0 before the first preparation).
    // Settled, the filter takes the block's target at once instead of gliding toward it.
    void process (int numSamples, float eqLfoValue, double filterRate, bool startSettled = false) noexcept;

    // Runs both lines' EQs for one block, exactly as two calls of process would, with the two
    // filters running side by side.
    static void processPair (SweptEq& upper, float upperLfoValue, SweptEq& lower, float lowerLfoValue, int numSamples,
                             double filterRate, bool startSettled = false) noexcept;

    const Parameters& getParameters() const noexcept { return parameters; }
    FloatParameter* getPublishedFrequency() const noexcept { return publishedFrequency; }

private:
    // Publishes the frequency and moves the filter toward this block's target; returns the part
    // of the line buffer to filter, or nothing when the EQ does not run this block.
    std::optional<juce::dsp::AudioBlock<float>> prepareBlock (int numSamples, float eqLfoValue, double filterRate,
                                                              bool startSettled) noexcept;

    Parameters parameters;
    Selection selection;
    Filter filter;
    FloatParameter* publishedFrequency;
    juce::AudioBuffer<float>& lineBuffer;
    Design design;
};
