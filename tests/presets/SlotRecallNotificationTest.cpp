#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "support/ProcessorTestSupport.h"

namespace
{
    // Records which parameters told their listeners about a change.
    struct NotificationLog : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int index, float) override { indices.push_back (index); }
        void parameterGestureChanged (int, bool) override {}

        std::vector<int> indices;
    };
}

// The VST3 client swallows the notifications a slot recall makes while the client is applying
// the host's own change; the next block has to repeat them so the host learns the new values.
TEST (SlotRecallNotification, NextBlockRepeatsTheRecalledValuesOnce)
{
    AmbrelAudioProcessor processor;
    ProcessorTestSupport::prepare (processor, 48000.0, 256);

    NotificationLog log;
    const auto& parameters = processor.getParameters();

    for (int index = 0; index < 41; ++index)
        parameters[index]->addListener (&log);

    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;

    // Host turns "Preset 4" on; the recall itself notifies (and is what the client drops).
    ProcessorTestSupport::setSwitch (parameters[44], true);
    EXPECT_TRUE (processor.presetRecallPending.load());

    log.indices.clear();
    log.indices.reserve (64);
    buffer.clear();

    {
        // Repeating them is part of the audio callback: nothing may be allocated.
        AllocationCounter counter;
        processor.processBlock (buffer, midi);
        EXPECT_EQ (counter.allocations(), 0u);
    }

    EXPECT_FALSE (processor.presetRecallPending.load());
    ASSERT_EQ (log.indices.size(), 41u);

    for (int index = 0; index < 41; ++index)
        EXPECT_EQ (log.indices[(size_t) index], index);

    // Nothing pending: an ordinary block repeats nothing.
    log.indices.clear();
    processor.processBlock (buffer, midi);
    EXPECT_TRUE (log.indices.empty());

    // A switch turned off applies nothing and so has nothing to repeat.
    ProcessorTestSupport::setSwitch (parameters[44], false);
    EXPECT_FALSE (processor.presetRecallPending.load());

    for (int index = 0; index < 41; ++index)
        parameters[index]->removeListener (&log);
}
