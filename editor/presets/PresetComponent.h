#pragma once

#include "../../processor/MetaParameter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class PresetPanelComponent;
class PresetParameter;

// One quick-preset slot's LED button. A short click recalls the slot; held past the blink
// schedule (43 ticks of 30 ms) and released, it saves the current settings as the slot's own
// preset file; released in between, the press is undone. The LED is the slot switch itself.
class PresetComponent : public juce::Component,
                        public juce::Timer,
                        public juce::AudioProcessorParameter::Listener
{
public:
    PresetComponent (int switchIndex, BoolParameter* presetSwitch, PresetPanelComponent* panel, PresetParameter* loadedPreset);
    ~PresetComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;
    void timerCallback() override;

    // Sets the slot switch silently (no host, no listeners) and redraws the button.
    void setLed (bool on);
    bool isLit() const;

    int slotNumber() const noexcept { return 9 - switchIndex; }

    static constexpr int tickIntervalMs = 30;
    static constexpr int lastClickTick = 5;
    static constexpr int saveTick = 43;

    int switchIndex;
    int phaseTicks = 0;
    int heldTicks = 0;
    BoolParameter* presetSwitch;
    int previousIndex = 0;
    int slowOnCount = 0;
    int slowOffCount = 0;
    int fastOffCount = 0;
    int fastOnCount = 0;
    bool isSaved = false;
    std::unique_ptr<juce::Drawable> ledOnImage;
    std::unique_ptr<juce::Drawable> ledOffImage;
    PresetPanelComponent* panel;
    PresetParameter* loadedPreset;

private:
    void blink();
    void save();
    void undo();
    void click();
    void makeActive (int index);
    void tellHostTheSwitches();
    void showInReadout (const juce::String& message, int slot);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetComponent)
};
