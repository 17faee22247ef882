// Host automation arrives on the audio thread and reaches every open control's listener there.
// Opening and closing the editor meanwhile must be safe, and once the framework's timer list
// has room, the notifying thread must not allocate.

#include <gtest/gtest.h>

#include "editor/controls/BoundControl.h"
#include "support/AllocationCounter.h"
#include "support/OpenEditor.h"
#include "support/MessageLoop.h"

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

TEST (NotifyingThread, EveryParameterAutomatedWhileTheEditorOpensAndCloses)
{
    AmbrelAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    constexpr int audioParameters = 41;

    auto editor = std::make_unique<OpenEditor> (processor);

    std::atomic<bool> stop { false };
    std::atomic<int> rounds { 0 };
    std::atomic<size_t> allocationsAfterFirstRound { 0 };

    // One round is one block of automation: every audio parameter set and notified, as the
    // VST3 client does for the host's changes.
    std::thread audio (
        [&]
        {
            const auto automateAll = [&] (int round)
            {
                for (int index = 0; index < audioParameters; ++index)
                {
                    const auto value = (float) ((round * 7 + index * 13) % 101) / 100.0f;
                    BoundControl::setAndNotify (*parameters[index], value);
                }

                rounds.fetch_add (1);
            };

            automateAll (0);

            AllocationCounter counter;

            for (int round = 1; ! stop.load(); ++round)
                automateAll (round);

            allocationsAfterFirstRound.store (counter.allocations());
        });

    // The first round runs before the message thread delivers any update, so every control's
    // timer is queued at once and the framework's timer list reaches its full size there.
    while (rounds.load() < 1)
        std::this_thread::yield();

    constexpr int openings = 6;

    for (int opening = 0; opening < openings; ++opening)
    {
        if (editor == nullptr)
            editor = std::make_unique<OpenEditor> (processor);

        MessageLoop::runFor (40ms);
        editor.reset();
        MessageLoop::runFor (10ms);
    }

    editor = std::make_unique<OpenEditor> (processor);
    MessageLoop::runUntil ([&] { return rounds.load() >= 5000; }, 120s);

    stop.store (true);
    audio.join();
    MessageLoop::runFor (10ms);

    EXPECT_GE (rounds.load(), 5000);
    EXPECT_EQ (allocationsAfterFirstRound.load(), 0u) << "in " << rounds.load() << " rounds";
    EXPECT_EQ (editor->getEditor().getWidth(), 1208);
}
