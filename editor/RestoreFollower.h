#pragma once

#include <juce_events/juce_events.h>

class AmbrelAudioProcessorEditor;

// Brings an open editor up to a state the host restored, on the message thread and without
// reopening: every control reads its parameter again as after an outside change, the slot LEDs
// and the active slot follow the switches, and the readout names the active preset, all as a
// newly opened editor shows them. Only the views are told: the host and the processor's own
// listener hear nothing of it.
class RestoreFollower : private juce::ChangeListener
{
public:
    // Made last, once every view of the editor exists; gone before any of them goes.
    explicit RestoreFollower (AmbrelAudioProcessorEditor& editor);
    ~RestoreFollower() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    AmbrelAudioProcessorEditor& editor;

    JUCE_DECLARE_NON_COPYABLE (RestoreFollower)
};
