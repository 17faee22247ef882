#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class AmbrelAudioProcessorEditor;

// The picture button in the editor's top right corner that steps the window through its three
// sizes (100 % → 150 % → 70 % → 100 %), and that gives a newly opened editor the size stored
// in the processor's hidden "SIZE_CHANGER" parameter (plain 1, 2 or 0). Any other stored value
// leaves the switch inert.
class WindowSizeChangerComponent : public juce::Component
{
public:
    explicit WindowSizeChangerComponent (AmbrelAudioProcessorEditor* editorToResize);
    ~WindowSizeChangerComponent() override;

    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void resizeEditor (float scale);

    bool firstLayoutPending = true;
    int baseWidth = 0;
    int baseHeight = 0;
    std::unique_ptr<juce::Drawable> switchImage;
    AmbrelAudioProcessorEditor* editor = nullptr;
    juce::AudioParameterFloat* sizeParameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WindowSizeChangerComponent)
};
