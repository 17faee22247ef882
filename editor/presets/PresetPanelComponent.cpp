/*
 * Builds one LED button per processor slot switch, lays the buttons out right to left in groups of
 * three, and tracks which switch is active. The active index is read back from the buttons' LEDs
 * when the panel is made and after a state restore. lightOnly changes the LEDs without touching
 * it.
 */
#include "PresetPanelComponent.h"

#include "PanelFrame.h"
#include "PresetComponent.h"
#include "../../processor/PluginProcessor.h"

#include <cmath>

namespace
{
    // Slot 1, the slot a new processor starts on, when no switch is on.
    constexpr int defaultSwitchIndex = 8;
}

PresetPanelComponent::PresetPanelComponent (AmbrelAudioProcessorEditor* e, AmbrelAudioProcessor& processor)
    : presetComponents (new std::vector<PresetComponent*>()),
      editor (e),
      currentIndex (defaultSwitchIndex),
      loadedPresets (processor.loadedPresets),
      ledRepaint (*this, ledPollIntervalMs)
{
    auto& switches = *processor.presetSwitches;

    for (size_t k = 0; k < switches.size(); ++k)
    {
        auto* slotSwitch = switches[k];
        // Button k gets the loaded preset at size - 1 - k, so slot 9 - k pairs with entry slot -
        // 1; at() throws if that list is shorter than the switches.
        auto* button = new PresetComponent ((int) k, slotSwitch, this, loadedPresets->at (switches.size() - 1 - k));
        presetComponents->push_back (button);
        addAndMakeVisible (button);
    }

    // Recomputed only now, because litSwitchIndex reads the buttons just made.
    currentIndex = litSwitchIndex();

    PanelFrame::setUpCaption (captionLabel, "FAVOURITES");
    addAndMakeVisible (captionLabel);
}

PresetPanelComponent::~PresetPanelComponent()
{
    for (auto* button : *presetComponents)
        delete button;

    delete presetComponents;
}

void PresetPanelComponent::paint (juce::Graphics& g)
{
    PanelFrame::drawBrackets (g, getWidth(), getHeight(), 0.37f, 0.63f);
}

void PresetPanelComponent::resized()
{
    const auto width = (double) getWidth();
    const auto height = getHeight();

    PanelFrame::placeCaption (captionLabel, getWidth(), height);

    // Right to left from button 0 (slot 9), with a wider gap after every third button.
    const auto step = 0.8 * width / (double) presetComponents->size();
    const auto size = LayoutMaths::byDouble (0.7, height);

    for (size_t k = 0; k < presetComponents->size(); ++k)
    {
        const auto group = std::floor ((double) k / 3.0);
        // With width 900 and nine buttons the step is 80. Button 0 sits at 820, button 3 at 900 -
        // 320 - 90 = 490, and button 8 at 0.
        const auto x = (int) (width - (double) (k + 1) * step - 0.1 * width * group);
        (*presetComponents)[k]->setBounds (x, 0, size, size);
    }
}

void PresetPanelComponent::showSlotSwitches()
{
    currentIndex = litSwitchIndex();

    for (auto* button : *presetComponents)
        button->repaint();
}

int PresetPanelComponent::litSwitchIndex() const
{
    auto index = defaultSwitchIndex;

    // With several switches on, the lowest slot number stays active.
    for (const auto* button : *presetComponents)
        if (button->isLit())
            index = button->switchIndex;

    return index;
}

void PresetPanelComponent::lightOnly (int switchIndex)
{
    // currentIndex is left as it was.
    for (auto* button : *presetComponents)
        button->setLed (button->switchIndex == switchIndex);
}
