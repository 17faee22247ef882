#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "EditorLayout.h"

#include <array>
#include <memory>

class AmbrelAudioProcessor;
class BigControlWrapper;
class CustomPresetPanel;
class DelayBlockWrapper;
class DelayText;
class KelvaneText;
class LoadAllertComponent;
class PluginValueLabel;
class PopuppWindowComponent;
class PresetPanelComponent;
class RestoreFollower;
class UpdateContainer;
class WindowSizeChangerComponent;

// The plug-in's window. It owns every panel, builds them in a fixed order, places them at fixed
// fractions of its own size (EditorLayout) and paints the background, four screws and six
// divider lines beneath them. The host cannot resize it; only the size switch does.
//
// The children reach the members below directly.
class AmbrelAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    static constexpr int normalWidth = 1208;
    static constexpr int normalHeight = 535;

    explicit AmbrelAudioProcessorEditor (AmbrelAudioProcessor& processor);
    ~AmbrelAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // The children's bounds and the painted figures at a given size.
    EditorLayout layoutFor (int width, int height) const noexcept;

    // Every child in the order of the layout pass (EditorLayout's order).
    std::array<juce::Component*, 12> getChildSlots() const noexcept;

    // The custom preset panel with its save and load buttons.
    std::unique_ptr<CustomPresetPanel> customPresetPanel;
    // The quick preset panel with the nine slot buttons.
    std::unique_ptr<PresetPanelComponent> presetPanel;
    // The product's name.
    std::unique_ptr<DelayText> productCaption;
    // The maker's name.
    std::unique_ptr<KelvaneText> makerCaption;
    // Main bypass, main dry/wet fader and auto gain.
    std::unique_ptr<BigControlWrapper> masterColumn;
    // The panel of delay line 1.
    std::unique_ptr<DelayBlockWrapper> upperLine;
    // The panel of delay line 2.
    std::unique_ptr<DelayBlockWrapper> lowerLine;
    // The size switch.
    std::unique_ptr<WindowSizeChangerComponent> windowSizeChanger;
    // The update banner, which owns the update check's thread.
    std::unique_ptr<UpdateContainer> updateBanner;
    // The hot area over the captions that opens the logo menu; owns the menu, the click-away
    // layer and the about box, which are children of this editor.
    std::unique_ptr<PopuppWindowComponent> logoMenu;
    // The value readout.
    std::unique_ptr<PluginValueLabel> valueLabel;
    // The overlay shown when a loaded preset file is malformed.
    std::unique_ptr<LoadAllertComponent> loadAlert;
    // Never drawn here: its proportions size the readout.
    std::unique_ptr<juce::Drawable> valueFrameImage;
    std::unique_ptr<juce::Drawable> backgroundImage;
    // One decoded copy per corner: top left, top right, bottom left, bottom right.
    std::array<std::unique_ptr<juce::Drawable>, 4> screwImage;

    AmbrelAudioProcessor& audioProcessor;

private:
    // Shows a restored state in the open editor; declared after the views, so it goes first.
    std::unique_ptr<RestoreFollower> restoreFollower;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmbrelAudioProcessorEditor)
};
