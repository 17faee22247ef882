#include "PluginEditor.h"

#include "DelayText.h"
#include "EditorPictures.h"
#include "FakeWindowComponent.h"
#include "KelvaneText.h"
#include "MenuComponent.h"
#include "PopuppWindowComponent.h"
#include "RestoreFollower.h"
#include "WindowSizeChangerComponent.h"
#include "controls/BigControlWrapper.h"
#include "controls/DelayBlockWrapper.h"
#include "controls/PluginValueLabel.h"
#include "presets/CustomPresetPanel.h"
#include "presets/LoadAllertComponent.h"
#include "presets/PresetPanelComponent.h"

#include "../update/UpdateContainer.h"

#include "../processor/PluginProcessor.h"

#include <BinaryData.h>

namespace
{
    // The caption colour at half alpha.
    constexpr juce::uint32 dividerColour = 0x80867d7b;

}

// Children are stacked in the order they are added. Bottom to top: the readout, the two line
// panels, the master column, the captions, the about box, the preset panels, the size switch,
// the banner, the load alert, the logo menu, its click-away layer and its menu.
AmbrelAudioProcessorEditor::AmbrelAudioProcessorEditor (AmbrelAudioProcessor& processor)
    : AudioProcessorEditor (processor),
      audioProcessor (processor)
{
    // The value readout, added at once so that it lies lowest.
    valueLabel = std::make_unique<PluginValueLabel> (processor);
    addAndMakeVisible (*valueLabel);

    // The quick preset panel, then the custom preset panel: added with the last group below.
    presetPanel = std::make_unique<PresetPanelComponent> (this, processor);
    customPresetPanel = std::make_unique<CustomPresetPanel> (this);

    valueFrameImage = EditorPictures::decode (BinaryData::value_frame_png, BinaryData::value_frame_pngSize);
    backgroundImage = EditorPictures::decode (BinaryData::background_png, BinaryData::background_pngSize);

    for (auto& screw : screwImage)
        screw = EditorPictures::decode (BinaryData::screw_png, BinaryData::screw_pngSize);

    upperLine = std::make_unique<DelayBlockWrapper> (this, true);
    addAndMakeVisible (*upperLine);

    lowerLine = std::make_unique<DelayBlockWrapper> (this, false);
    addAndMakeVisible (*lowerLine);

    // The master column, added at once; its three controls listen to "Main_is_Bypass",
    // "Main_Mix" and "is_Autogain".
    masterColumn = std::make_unique<BigControlWrapper> (&processor);
    addAndMakeVisible (*masterColumn);

    productCaption = std::make_unique<DelayText>();
    addAndMakeVisible (*productCaption);

    makerCaption = std::make_unique<KelvaneText>();
    addAndMakeVisible (*makerCaption);

    // The update banner, which starts the update check: added with the last group below.
    updateBanner = std::make_unique<UpdateContainer>();

    windowSizeChanger = std::make_unique<WindowSizeChangerComponent> (this);

    // The load alert: added with the last group below.
    loadAlert = std::make_unique<LoadAllertComponent>();

    // The logo menu, after the banner because its about box shows the banner's version; it adds
    // its about box, click-away layer and menu to this editor as it is built.
    logoMenu = std::make_unique<PopuppWindowComponent> (*this, updateBanner->getUpdateThread().currentVersion);

    for (auto* child :
         std::initializer_list<juce::Component*> { presetPanel.get(), customPresetPanel.get(), windowSizeChanger.get(),
                                                   updateBanner.get(), loadAlert.get(), logoMenu.get() })
        addAndMakeVisible (child);

    // The logo menu's click-away layer to the front, then its menu.
    logoMenu->getClickAway().toFront (false);
    logoMenu->getMenu().toFront (true);

    setResizable (false, false);
    setSize (normalWidth, normalHeight);

    restoreFollower = std::make_unique<RestoreFollower> (*this);
}

AmbrelAudioProcessorEditor::~AmbrelAudioProcessorEditor() = default;

EditorLayout AmbrelAudioProcessorEditor::layoutFor (int width, int height) const noexcept
{
    const auto frame = valueFrameImage->getDrawableBounds();
    return EditorLayout::forSize (width, height, frame.getWidth(), frame.getHeight());
}

std::array<juce::Component*, 12> AmbrelAudioProcessorEditor::getChildSlots() const noexcept
{
    return { updateBanner.get(), makerCaption.get(), productCaption.get(), upperLine.get(),
             lowerLine.get(),    masterColumn.get(), presetPanel.get(),    customPresetPanel.get(),
             valueLabel.get(),   loadAlert.get(),    logoMenu.get(),       windowSizeChanger.get() };
}

void AmbrelAudioProcessorEditor::paint (juce::Graphics& g)
{
    const auto layout = layoutFor (getWidth(), getHeight());

    EditorPictures::drawFilling (g, backgroundImage.get(), getLocalBounds().toFloat());

    for (size_t corner = 0; corner < screwImage.size(); ++corner)
        EditorPictures::drawFilling (g, screwImage[corner].get(), layout.screws[corner]);

    g.setColour (juce::Colour (dividerColour));
    const juce::PathStrokeType stroke (layout.dividerThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);

    for (const auto& divider : layout.dividers)
    {
        juce::Path path;
        path.startNewSubPath (divider.getStart());
        path.lineTo (divider.getEnd());
        g.strokePath (path, stroke);
    }
}

// The size switch goes last: its first layout may resize the editor, and the layout pass nested
// in that must not be overwritten afterwards.
void AmbrelAudioProcessorEditor::resized()
{
    const auto layout = layoutFor (getWidth(), getHeight());

    updateBanner->setBounds (layout.updateBanner);
    makerCaption->setBounds (layout.makerCaption);
    productCaption->setBounds (layout.productCaption);
    upperLine->setBounds (layout.upperLine);
    lowerLine->setBounds (layout.lowerLine);
    masterColumn->setBounds (layout.masterColumn);
    presetPanel->setBounds (layout.presetPanel);
    customPresetPanel->setBounds (layout.customPresetPanel);
    valueLabel->setBounds (layout.valueLabel);
    loadAlert->setBounds (layout.loadAlert);

    // The load alert shows exactly while its own flag is set.
    loadAlert->setVisible (loadAlert->shown);

    logoMenu->setBounds (layout.logoMenu);
    windowSizeChanger->setBounds (layout.windowSizeChanger);
}
