// A slot switch turned on by the host recalls that slot's preset inside the host's own change, where
// the framework's VST3 client passes nothing on to the host. What the host shows of the 41 audio
// parameters must still end up being what the plug-in holds (its state block), whichever thread
// the switch arrived on.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedParameters.h"
#include "HostedEditor.h"
#include "HostedState.h"
#include "MessageLoop.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 256;

    // Host index of the switch of slot n (1 to 9).
    int slotSwitch (int slot) noexcept
    {
        return ExpectedParameters::numAudio + slot - 1;
    }

    void processOneBlock (juce::AudioPluginInstance& instance)
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        buffer.clear();
        instance.processBlock (buffer, midi);
    }

    // Runs the host's message loop until it shows what the plug-in holds of these audio parameters
    // (all 41 when none are named), or the limit is up.
    void expectHostInStep (CheckContext& context, juce::AudioPluginInstance& instance, const juce::String& after,
                           const std::vector<std::string>& ids = {})
    {
        MessageLoop::runUntil ([&] { return HostedState::differences (instance, ids).isEmpty(); },
                               MessageLoop::generousLimitMilliseconds);
        const auto different = HostedState::differences (instance, ids);
        context.expect (different.isEmpty(),
                        after + ", the host shows other values than the plug-in holds for " + juce::String (different.size())
                            + " parameters: " + different.joinIntoString (", "));
    }

    // How many audio parameters the recall of a slot changes: a check that changes nothing proves nothing.
    void expectRecallChanges (CheckContext& context, juce::AudioPluginInstance& instance, int slot)
    {
        const auto before = HostedState::ownStateOf (instance);
        const auto& parameters = instance.getParameters();
        parameters[slotSwitch (slot)]->setValueNotifyingHost (1.0f);

        int changed = 0;

        const auto countChanges = [&]
        {
            const auto after = HostedState::ownStateOf (instance);
            changed = 0;

            for (int i = 0; before != nullptr && after != nullptr && i < ExpectedParameters::numAudio; ++i)
            {
                const juce::String id (ExpectedParameters::own()[(size_t) i].id);
                changed += before->getDoubleAttribute (id) != after->getDoubleAttribute (id) ? 1 : 0;
            }

            return changed >= 10;
        };

        MessageLoop::runUntil (countChanges, MessageLoop::generousLimitMilliseconds);

        context.expect (changed >= 10,
                        "recalling slot " + juce::String (slot) + " changed only " + juce::String (changed)
                            + " audio parameters in the plug-in");
    }
}

// The host turns "Preset 3" on from its message thread before any block is processed, as a generic
// parameter view or automation read with the transport stopped does.
void checkSlotRecallMessageThread (CheckContext& context)
{
    auto instance = context.createHostedInstance (sampleRate, blockSize);

    if (instance == nullptr)
        return;

    expectRecallChanges (context, *instance, 3);
    expectHostInStep (context, *instance, "after the host turned slot 3 on from its message thread");

    // Back to slot 1 through the other switch, still without a block.
    instance->getParameters()[slotSwitch (1)]->setValueNotifyingHost (1.0f);
    expectHostInStep (context, *instance, "after the host turned slot 1 on from its message thread");
}

// The switch reaches the plug-in with a block's parameter changes, on the audio thread.
void checkSlotRecallInBlock (CheckContext& context)
{
    auto instance = context.createHostedInstance (sampleRate, blockSize);

    if (instance == nullptr)
        return;

    instance->prepareToPlay (sampleRate, blockSize);
    processOneBlock (*instance);

    auto& parameters = instance->getParameters();

    for (const auto slot : { 6, 2, 9 })
    {
        // Set and processed on the audio thread before the message loop runs, so the block is
        // what carries the switch to the plug-in.
        std::thread audio (
            [&]
            {
                parameters[slotSwitch (slot)]->setValueNotifyingHost (1.0f);
                processOneBlock (*instance);
            });
        audio.join();

        expectHostInStep (context, *instance, "after slot " + juce::String (slot) + " came on with a block");
    }

    instance->releaseResources();
}

namespace
{
    // Like a validator's parameter test: the host's message thread makes host-side changes, slot
    // switches among them, while another thread processes blocks that carry them to the plug-in.
    // Returns once both are quiet and the last changes have reached the plug-in.
    void runTwoThreadScenario (CheckContext& context, juce::AudioPluginInstance& instance)
    {
        auto& parameters = instance.getParameters();

        std::atomic<bool> running { true };
        std::atomic<int> blocks { 0 };
        std::thread audio (
            [&]
            {
                while (running.load())
                {
                    processOneBlock (instance);
                    ++blocks;
                    std::this_thread::sleep_for (std::chrono::milliseconds (1));
                }
            });

        juce::Random random (18);
        int recalls = 0;

        for (int round = 0; round < 300; ++round)
        {
            // Every fifth change a slot switch, on or off; otherwise a random audio parameter.
            if (round % 5 == 0)
            {
                const auto on = random.nextInt (4) != 0;
                parameters[slotSwitch (1 + random.nextInt (ExpectedParameters::numSlots))]->setValueNotifyingHost (on ? 1.0f
                                                                                                                      : 0.0f);
                recalls += on ? 1 : 0;
            }
            else
            {
                parameters[random.nextInt (ExpectedParameters::numAudio)]->setValueNotifyingHost (random.nextFloat());
            }

            MessageLoop::runFor (random.nextInt (4));
        }

        running = false;
        audio.join();

        // The last host changes reach the plug-in with the next block.
        processOneBlock (instance);
        context.note (juce::String (recalls) + " slot switches turned on, " + juce::String (blocks.load()) + " blocks");
    }
}

// With the editor open the host lends the plug-in its run loop, so the plug-in's message thread is
// the host's, as it always is on macOS and Windows: once both threads are quiet, the host shows
// every value the plug-in holds.
void checkSlotRecallTwoThreads (CheckContext& context)
{
    auto instance = context.createHostedInstance (sampleRate, blockSize);

    if (instance == nullptr)
        return;

    instance->prepareToPlay (sampleRate, blockSize);

    {
        HostedEditor editor (*instance);
        context.expect (editor.isOpen(), "the editor did not open");
        runTwoThreadScenario (context, *instance);
        expectHostInStep (context, *instance, "after host changes on the message thread during processing");
    }

    instance->releaseResources();
}

// Without an editor on Linux the framework's client runs the plug-in's messages on a thread of its
// own, and what it sends from there reaches the framework's host a little later than the host's own
// edits: an edit in that moment can be undone in the plug-in by the late value. The next recall,
// made while the host is quiet, tells the host every value it changes and every switch; a value the
// late copy put out of step and the recall leaves alone is not told again, since each value told is
// an edit to a host that records them.
void checkSlotRecallTwoThreadsHeadless (CheckContext& context)
{
    auto instance = context.createHostedInstance (sampleRate, blockSize);

    if (instance == nullptr)
        return;

    instance->prepareToPlay (sampleRate, blockSize);
    runTwoThreadScenario (context, *instance);

    // Late values land meanwhile; the figure is only noted.
    MessageLoop::runFor (MessageLoop::quietWindowMilliseconds);
    context.note (juce::String (HostedState::differences (*instance).size())
                  + " of 41 values out of step when both threads went quiet");

    const auto before = HostedState::ownStateOf (*instance);
    instance->getParameters()[slotSwitch (4)]->setValueNotifyingHost (1.0f);
    processOneBlock (*instance);

    const auto after = HostedState::ownStateOf (*instance);
    std::vector<std::string> changed;

    for (int i = 0; before != nullptr && after != nullptr && i < ExpectedParameters::numAudio; ++i)
    {
        const auto& id = ExpectedParameters::own()[(size_t) i].id;

        if (before->getDoubleAttribute (juce::String (id)) != after->getDoubleAttribute (juce::String (id)))
            changed.push_back (id);
    }

    context.expect (! changed.empty(), "the quiet recall changed nothing");

    // Everything it changed, and every switch, reach the host from the plug-in's own thread.
    MessageLoop::runUntil (
        [&] {
            return HostedState::differences (*instance, changed).isEmpty()
                && HostedState::switchDifferences (*instance).isEmpty();
        },
        MessageLoop::generousLimitMilliseconds);
    expectHostInStep (context, *instance, "after a quiet recall that followed host changes during processing", changed);

    const auto switches = HostedState::switchDifferences (*instance);
    context.expect (switches.isEmpty(),
                    "after the quiet recall the host shows other switches than the plug-in holds: "
                        + switches.joinIntoString (", "));

    instance->releaseResources();
}
