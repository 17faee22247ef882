#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class AmbrelAudioProcessor;

class AmbrelAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    static constexpr int normalWidth = 1208;
    static constexpr int normalHeight = 535;

    explicit AmbrelAudioProcessorEditor (AmbrelAudioProcessor& processor);
    ~AmbrelAudioProcessorEditor() override = default;

    void paint (juce::Graphics& g) override;

    AmbrelAudioProcessor& audioProcessor;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmbrelAudioProcessorEditor)
};
