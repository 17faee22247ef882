#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <string>
#include <vector>

class AmbrelAudioProcessor;

// The framed red line that names the control being operated and shows its value. It learns
// which parameter is being edited from the change gestures, follows it every 5 ms while the
// gesture runs and keeps the last text afterwards. The quick preset panel writes its own
// messages into the same line.
class PluginValueLabel : public juce::Component,
                         public juce::AudioProcessorParameter::Listener,
                         public juce::Timer
{
public:
    explicit PluginValueLabel (AmbrelAudioProcessor& processor);
    ~PluginValueLabel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;
    void timerCallback() override;

    // Replaces the text; a gesture that is running overwrites it again at its next tick.
    void setText (std::string text);

    // "ACTIVE PRESET: n" for the slot switch that is on, nothing when none is: what the readout
    // says when the editor opens, and again after the host restored a saved state.
    void showActivePreset();

    juce::String getText() const { return valueText.getText(); }

    // Each sets the text to the prefix followed by the value as the readout words it.
    void tempoMsButton (bool isMs, juce::String prefix);
    void tripletButtonfos (bool isOn, juce::String prefix);
    void boolButton (bool isOn, juce::String prefix);
    void floatButton (float value, juce::String prefix);
    void mixButton (float value, juce::String prefix);
    void eqShapeButton (float value, juce::String prefix);
    void eqIntervalButton (float normalisedValue, juce::String prefix);
    void eqRate (float value, juce::String prefix);
    void panRate (float value, juce::String prefix);
    void mainPanButton (float normalisedValue, juce::String prefix);
    void panShapeButton (float value, juce::String prefix);
    void reverbTypeButton (float value, juce::String prefix);

    static constexpr int refreshIntervalMs = 5;

private:
    std::vector<juce::AudioProcessorParameter*> listenedParameters() const;
    void showTouchedParameter();
    void showLineParameter (int indexInLine, bool upper);
    void show (const juce::String& text);

    // The rate name of a plain rate value 0 to 16; false when it has none.
    bool rateName (float value, juce::String& name) const;

    int touchedIndex = -1;
    juce::Label valueText;
    std::vector<int> rateLabelTable;
    std::unique_ptr<juce::Drawable> frameImage;
    AmbrelAudioProcessor* processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginValueLabel)
};
