#pragma once

#include "../CrossThreadRepaint.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class AmbrelAudioProcessor;
class AmbrelAudioProcessorEditor;
class PresetComponent;
class PresetParameter;

// The nine quick-preset slots as a row of LED buttons above "FAVOURITES": slots 1 to 9 from
// left to right in three groups. The LEDs show the processor's slot switches; the panel
// keeps which slot is active for the custom preset panel.
class PresetPanelComponent : public juce::Component
{
public:
    PresetPanelComponent (AmbrelAudioProcessorEditor* editor, AmbrelAudioProcessor& processor);
    ~PresetPanelComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Turns slot switch `switchIndex` on and the other eight off, silently, and redraws them.
    void lightOnly (int switchIndex);

    // Redraws the nine LEDs; callable from any thread.
    void requestLedRepaint() noexcept { ledRepaint.request(); }

    // After the host restored a saved state, which notifies nobody: the LEDs show the switches
    // again and the active slot is taken from them, as when the panel is made.
    void showSlotSwitches();

    // Button k drives slot switch k, which is slot 9 - k. The list and its buttons are
    // owned here and deleted in the destructor.
    std::vector<PresetComponent*>* presetComponents;
    AmbrelAudioProcessorEditor* editor;
    int currentIndex;
    std::vector<PresetParameter*>* loadedPresets;
    juce::Label captionLabel;

    // How often the message thread looks for LED changes made on other threads.
    static constexpr int ledPollIntervalMs = 15;

    CrossThreadRepaint ledRepaint;

private:
    // The switch that is on; with several on, the lowest slot number's; slot 1's when none is.
    int litSwitchIndex() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetPanelComponent)
};
