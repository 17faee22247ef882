/*
 * Tests the nine preset-slot switch parameters. They must sit at the end of the processor's
 * parameter list in reverse slot order. Setting one through the host must apply that slot's preset
 * and clear every other switch without announcing those changes. Helpers first give each loaded
 * preset its own Upper_Feed value, so the feed seen at application names the slot.
 * ApplicationWatch listens to the feed and to all nine switches. It records the switch states at
 * the moment the feed changes, which feed was applied, and any switch notifications. Tests turn
 * the switches on quietly before creating the watch, so only host-driven changes reach it.
 */
#include "PresetTestSupport.h"

#include "presets/PresetParameter.h"
#include "presets/PresetValueOrder.h"

namespace
{
    // Element k of presetSwitches is parameter index 49 - k and slot 9 - k, as the first test
    // pins. So k = 0 is slot 9 and k = 8 is slot 1.
    juce::AudioProcessorParameter& switchAt (AmbrelAudioProcessor& processor, int k)
    {
        return *processor.presetSwitches->at ((size_t) k);
    }

    // Position 0 of the array is slot 9 and position 8 is slot 1, following the presetSwitches
    // order.
    std::array<float, 9> switchValues (AmbrelAudioProcessor& processor)
    {
        std::array<float, 9> values {};

        for (int k = 0; k < 9; ++k)
            values[(size_t) k] = switchAt (processor, k).getValue();

        return values;
    }

    // Notes the nine switches while a preset is being applied (no switch changes meanwhile), and
    // which preset it is by the value it gives "Upper_Feed", which every slot here changes.
    struct ApplicationWatch : juce::AudioProcessorParameter::Listener
    {
        // Registers on the feed and on every switch. The watch is declared after the processor in
        // each test, so it is destroyed first and removes itself while the parameters still exist.
        explicit ApplicationWatch (AmbrelAudioProcessor& p)
            : processor (p)
        {
            processor.upperFeedParam->addListener (this);
            for (auto* s : *processor.presetSwitches)
                s->addListener (this);
        }

        ~ApplicationWatch() override
        {
            processor.upperFeedParam->removeListener (this);
            for (auto* s : *processor.presetSwitches)
                s->removeListener (this);
        }

        void parameterValueChanged (int index, float value) override
        {
            // A feed change marks the moment a preset is applied. The snapshot then shows which
            // switches had already been cleared and which had not.
            if (index == processor.upperFeedParam->getParameterIndex())
            {
                switchesAtApplication.push_back (switchValues (processor));
                appliedFeeds.push_back (value);
            }
            else
            {
                // Here any other index can only be a switch, so each entry is one switch change
                // that listeners were told about.
                switchNotifications.push_back (index);
            }
        }

        void parameterGestureChanged (int, bool) override {}

        AmbrelAudioProcessor& processor;
        std::vector<std::array<float, 9>> switchesAtApplication;
        std::vector<float> appliedFeeds;
        std::vector<int> switchNotifications;
    };

    // Slot n + 1 gets feed 0.1 × (n + 1): slot 1 gets 0.1, slot 3 gets 0.3 and slot 9 gets 0.9.
    void giveEverySlotItsOwnFeed (AmbrelAudioProcessor& processor)
    {
        for (size_t n = 0; n < 9; ++n)
            processor.loadedPresets->at (n)->upperFeed = 0.1f * (float) (n + 1);
    }

    // setValue stores without notifying the host, so all switches start at 1 and nothing is
    // selected yet.
    void turnAllOnQuietly (AmbrelAudioProcessor& processor)
    {
        for (int k = 0; k < 9; ++k)
            switchAt (processor, k).setValue (1.0f);
    }
}

class SlotSwitches : public PresetFolderTest
{};

TEST_F (SlotSwitches, AreTheLastNineParametersInReverseSlotOrder)
{
    AmbrelAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    // Fifty parameters in all, with the switches taking indices 41 to 49.
    ASSERT_EQ (parameters.size(), 50);

    for (int k = 0; k < 9; ++k)
    {
        auto* s = processor.presetSwitches->at ((size_t) k);
        EXPECT_EQ (s->getParameterIndex(), 49 - k);
        EXPECT_EQ (parameters[49 - k], s);
        EXPECT_EQ (s->getName (100), "Preset " + juce::String (9 - k));
        // Elements 0 to 7 are preset_0 to preset_7, but element 8 (slot 1) is preset_9; the
        // expectation fixes this exact mapping.
        EXPECT_EQ (s->paramID, k == 8 ? juce::String ("preset_9") : "preset_" + juce::String (k));
        EXPECT_EQ (s->getLabel(), "");
    }

    // On construction only slot 1 (the last element) is on.
    EXPECT_EQ (switchValues (processor), (std::array<float, 9> { 0, 0, 0, 0, 0, 0, 0, 0, 1 }));
}

TEST_F (SlotSwitches, SelectingSlotThreeClearsTheEarlierSwitchesFirstAndTheLaterOnesAfter)
{
    AmbrelAudioProcessor processor;
    giveEverySlotItsOwnFeed (processor);
    turnAllOnQuietly (processor);

    ApplicationWatch watch (processor);
    // Element 6 is slot 3 at index 43, so the applied feed must be 0.3.
    auto& slotThree = switchAt (processor, 6);
    ASSERT_EQ (slotThree.getParameterIndex(), 43);
    slotThree.setValueNotifyingHost (1.0f);

    ASSERT_EQ (watch.switchesAtApplication.size(), (size_t) 1);
    // Switches for slots 9 down to 4 are already off when the preset applies, while slots 3, 2 and
    // 1 are still on. Higher slots are cleared before application and lower ones after.
    EXPECT_EQ (watch.switchesAtApplication[0], (std::array<float, 9> { 0, 0, 0, 0, 0, 0, 1, 1, 1 }));
    ASSERT_EQ (watch.appliedFeeds.size(), (size_t) 1);
    EXPECT_FLOAT_EQ (watch.appliedFeeds[0], 0.3f);
    // When it is over, only the selected slot's switch remains at 1.
    EXPECT_EQ (switchValues (processor), (std::array<float, 9> { 0, 0, 0, 0, 0, 0, 1, 0, 0 }));

    // Only the switch the host set was ever announced.
    EXPECT_EQ (watch.switchNotifications, std::vector<int> { 43 });
}

TEST_F (SlotSwitches, SlotOneAppliesAfterAllClearsAndSlotNineBeforeThem)
{
    AmbrelAudioProcessor processor;
    giveEverySlotItsOwnFeed (processor);

    {
        turnAllOnQuietly (processor);
        ApplicationWatch watch (processor);
        // Every other slot is higher than slot 1, so all eight are cleared before application.
        switchAt (processor, 8).setValueNotifyingHost (1.0f); // index 41, slot 1
        ASSERT_EQ (watch.switchesAtApplication.size(), (size_t) 1);
        EXPECT_EQ (watch.switchesAtApplication[0], (std::array<float, 9> { 0, 0, 0, 0, 0, 0, 0, 0, 1 }));
        EXPECT_FLOAT_EQ (watch.appliedFeeds.at (0), 0.1f);
    }

    {
        turnAllOnQuietly (processor);
        ApplicationWatch watch (processor);
        switchAt (processor, 0).setValueNotifyingHost (1.0f); // index 49, slot 9
        ASSERT_EQ (watch.switchesAtApplication.size(), (size_t) 1);
        // No slot is higher than 9, so application happens before any switch is cleared.
        EXPECT_EQ (watch.switchesAtApplication[0], (std::array<float, 9> { 1, 1, 1, 1, 1, 1, 1, 1, 1 }));
        EXPECT_FLOAT_EQ (watch.appliedFeeds.at (0), 0.9f);
        EXPECT_EQ (switchValues (processor), (std::array<float, 9> { 1, 0, 0, 0, 0, 0, 0, 0, 0 }));
    }
}

TEST_F (SlotSwitches, OffAndHalfDoNothingAndReselectingReapplies)
{
    AmbrelAudioProcessor processor;
    giveEverySlotItsOwnFeed (processor);

    auto& feed = static_cast<juce::AudioProcessorParameter&> (*processor.upperFeedParam);
    // Slot 4's stored 0.4 is round-tripped through the parameter's range conversion, so the
    // expectation matches whatever snapping the range applies.
    const auto slotFourFeed = processor.upperFeedParam->convertTo0to1 (processor.upperFeedParam->convertFrom0to1 (0.4f));

    switchAt (processor, 5).setValueNotifyingHost (1.0f); // slot 4
    EXPECT_FLOAT_EQ (feed.getValue(), slotFourFeed);

    // An edit, then the same slot again: the preset comes back.
    feed.setValueNotifyingHost (1.0f);
    // The switch is already at 1, yet setting it again reapplies the preset over the edit.
    switchAt (processor, 5).setValueNotifyingHost (1.0f);
    EXPECT_FLOAT_EQ (feed.getValue(), slotFourFeed);

    {
        ApplicationWatch watch (processor);
        switchAt (processor, 5).setValueNotifyingHost (0.0f);
        switchAt (processor, 2).setValueNotifyingHost (0.5f);
        // Only a value of 1 selects a slot; 0 and 0.5 cause no application.
        EXPECT_TRUE (watch.switchesAtApplication.empty());
    }

    // Turning the active slot off leaves every switch off; the one at 0.5 stays as set.
    EXPECT_EQ (switchValues (processor), (std::array<float, 9> { 0, 0, 0.5f, 0, 0, 0, 0, 0, 0 }));
}

TEST_F (SlotSwitches, StartUpRecallAppliesSlotOne)
{
    AmbrelAudioProcessor processor;
    auto& tempo = static_cast<juce::AudioProcessorParameter&> (*processor.upperTempoParam);
    // The tempo at construction equals the given value passed through the range. This shows slot
    // 1's preset was applied at start-up.
    EXPECT_FLOAT_EQ (tempo.getValue(),
                     processor.upperTempoParam->convertTo0to1 (processor.upperTempoParam->convertFrom0to1 (0.26669934f)));
}
