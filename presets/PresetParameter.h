#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class AmbrelAudioProcessor;

// The loaded preset of one quick-preset slot: 41 normalised values in the same
// layout as FactoryPreset, plus the processor whose parameters it drives.
class PresetParameter
{
public:
    // Sets all 41 audio parameters; those it changes notify the host and every listener, no gesture.
    void setPreset();

    // Sets one parameter to a preset's value; only a changed setting is told to the host and the
    // listeners (each one told is an edit to the host).
    static void applyValue (juce::AudioProcessorParameter& parameter, float value);

    // The 41 current parameter values, in preset value order, as doubles.
    juce::Array<juce::var> makeJSONformat() const;

    // Captures the 41 current parameter values into this record.
    void resetPreset();

    AmbrelAudioProcessor* processor = nullptr;

    float upperTime = 0.0f, lowerTime = 0.0f, upperTempo = 0.0f, lowerTempo = 0.0f;
    float upperFeed = 0.0f, lowerFeed = 0.0f, upperDelayWet = 0.0f, lowerDelayWet = 0.0f;
    float upperFreq = 0.0f, lowerFreq = 0.0f, upperFreqLevel = 0.0f, lowerFreqLevel = 0.0f;
    float upperRate = 0.0f, lowerRate = 0.0f, upperMainPan = 0.0f, lowerMainPan = 0.0f;
    float upperPanLevel = 0.0f, lowerPanLevel = 0.0f, upperShape = 0.0f, lowerShape = 0.0f;
    float upperAmbient = 0.0f, lowerAmbient = 0.0f, upperType = 0.0f, lowerType = 0.0f;
    float upperMix = 0.0f, lowerMix = 0.0f, mainMix = 0.0f, upperPanShape = 0.0f, lowerPanShape = 0.0f;
    bool upperIsMS = false, lowerIsMS = false, upperIsTriple = false, lowerIsTriplet = false;
    float upperFreqEQShape = 0.0f, lowerFreqEQShape = 0.0f;
    bool upperPanEQShape = false, lowerPanEQShape = false, upperIsBypass = false, lowerIsBypass = false;
    bool mainIsBypass = false, isAutogain = false;
};
