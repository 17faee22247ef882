#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

class AmbrelAudioProcessor;

// The order of the 41 values in preset files and preset records. The two lines
// alternate value by value, line 1 first; it is neither the host order nor the ID order.
namespace PresetValueOrder
{
    constexpr int size = 41;

    // Visits the record's fields (float& or bool&) in preset value order.
    template <typename Record, typename Visitor>
    void forEachField (Record& r, Visitor&& visit)
    {
        visit (r.upperTime);
        visit (r.lowerTime);
        visit (r.upperTempo);
        visit (r.lowerTempo);
        visit (r.upperIsMS);
        visit (r.lowerIsMS);
        visit (r.upperIsTriple);
        visit (r.lowerIsTriplet);
        visit (r.upperFeed);
        visit (r.lowerFeed);
        visit (r.upperDelayWet);
        visit (r.lowerDelayWet);
        visit (r.upperFreqEQShape);
        visit (r.lowerFreqEQShape);
        visit (r.upperFreq);
        visit (r.lowerFreq);
        visit (r.upperFreqLevel);
        visit (r.lowerFreqLevel);
        visit (r.upperRate);
        visit (r.lowerRate);
        visit (r.upperMainPan);
        visit (r.lowerMainPan);
        visit (r.upperPanEQShape);
        visit (r.lowerPanEQShape);
        visit (r.upperPanShape);
        visit (r.lowerPanShape);
        visit (r.upperPanLevel);
        visit (r.lowerPanLevel);
        visit (r.upperShape);
        visit (r.lowerShape);
        visit (r.upperAmbient);
        visit (r.lowerAmbient);
        visit (r.upperType);
        visit (r.lowerType);
        visit (r.upperMix);
        visit (r.lowerMix);
        visit (r.upperIsBypass);
        visit (r.lowerIsBypass);
        visit (r.mainIsBypass);
        visit (r.mainMix);
        visit (r.isAutogain);
    }

    // A field's value as a normalised number: switches are 1 or 0.
    inline float valueOf (float field) noexcept
    {
        return field;
    }
    inline float valueOf (bool field) noexcept
    {
        return field ? 1.0f : 0.0f;
    }

    // The record's 41 values in preset value order.
    template <typename Record>
    std::array<float, size> valuesOf (const Record& record)
    {
        std::array<float, size> values {};
        size_t i = 0;
        forEachField (record, [&] (const auto& field) { values[i++] = valueOf (field); });
        return values;
    }

    // The processor's 41 audio parameters in preset value order.
    std::array<juce::AudioProcessorParameter*, size> parametersOf (AmbrelAudioProcessor& processor) noexcept;

    // setPreset's order: the time-mode and triplet switches come before any delay time,
    // so the four time values go last, line 1's time and tempo first.
    constexpr std::array<int, size> applicationOrder { 4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                                       18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                                       32, 33, 34, 35, 36, 37, 38, 39, 40, 0,  2,  1,  3 };
}
