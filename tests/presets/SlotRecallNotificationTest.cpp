#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "support/HostCopy.h"
#include "support/MessageLoop.h"
#include "support/ProcessorTestSupport.h"

#include <atomic>
#include <mutex>
#include <thread>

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

// The recalled values reach the host from the message thread alone. A copy sent from the audio
// thread would reach a host built on the framework only as an output change that it writes into
// the plug-in's own edit controller a frame later, undoing host edits made meanwhile.
TEST (SlotRecallNotification, BlocksAfterARecallNotifyNothing)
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

    log.indices.clear();
    log.indices.reserve (64);
    buffer.clear();

    {
        AllocationCounter counter;
        processor.processBlock (buffer, midi);
        processor.processBlock (buffer, midi);
        EXPECT_EQ (counter.allocations(), 0u);
    }

    EXPECT_TRUE (log.indices.empty());

    for (int index = 0; index < 41; ++index)
        parameters[index]->removeListener (&log);
}

namespace
{
    // Which parameters notified, and whether each notification came from the message thread.
    struct ThreadAwareLog : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int index, float value) override
        {
            const std::lock_guard<std::mutex> guard (lock);

            if (juce::MessageManager::existsAndIsCurrentThread())
                fromMessageThread.push_back ({ index, value });
        }

        void parameterGestureChanged (int, bool) override { ++gestures; }

        std::vector<std::pair<int, float>> messageThreadNotifications()
        {
            const std::lock_guard<std::mutex> guard (lock);
            return fromMessageThread;
        }

        std::mutex lock;
        std::vector<std::pair<int, float>> fromMessageThread;
        std::atomic<int> gestures { 0 };
    };

    enum class RecallThread
    {
        message,
        audio
    };
}

// A recall the host made reaches it from the message thread once the framework's call has
// returned: once, each of the 41 values as the parameter holds it, and no gesture. The host may
// have turned the switch on from its message thread or through a block on the audio thread.
class SlotRecallFromThread : public testing::TestWithParam<RecallThread>
{};

TEST_P (SlotRecallFromThread, MessageThreadRepeatsTheValuesOnce)
{
    AmbrelAudioProcessor processor;
    ProcessorTestSupport::prepare (processor, 48000.0, 256);
    ASSERT_TRUE (processor.recallAnnouncer.isWatching());

    const auto& parameters = processor.getParameters();
    auto* slot3 = parameters[43];

    ThreadAwareLog log;

    for (int index = 0; index < 41; ++index)
        parameters[index]->addListener (&log);

    if (GetParam() == RecallThread::message)
        ProcessorTestSupport::setSwitch (slot3, true);
    else
        std::thread ([slot3] { ProcessorTestSupport::setSwitch (slot3, true); }).join();

    // What the recall itself sent on the message thread is not what is checked here.
    log.fromMessageThread.clear();

    const auto all41 = [&] { return log.messageThreadNotifications().size() >= 41; };
    EXPECT_TRUE (MessageLoop::runUntil (all41, MessageLoop::generousLimit));

    // Nothing more after it: one re-send per recall.
    MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));
    const auto heard = log.messageThreadNotifications();
    ASSERT_EQ (heard.size(), 41u);

    for (int index = 0; index < 41; ++index)
    {
        EXPECT_EQ (heard[(size_t) index].first, index);
        EXPECT_EQ (heard[(size_t) index].second, parameters[index]->getValue()) << "parameter " << index;
    }

    EXPECT_EQ (log.gestures.load(), 0);

    for (int index = 0; index < 41; ++index)
        parameters[index]->removeListener (&log);
}

INSTANTIATE_TEST_SUITE_P (Threads, SlotRecallFromThread, testing::Values (RecallThread::message, RecallThread::audio),
                          [] (const testing::TestParamInfo<RecallThread>& info)
                          { return info.param == RecallThread::message ? "MessageThread" : "AudioThread"; });

// Edits that are not recalls, and a switch turned off, are not sent again.
TEST (SlotRecallNotification, NothingIsRepeatedWithoutARecall)
{
    AmbrelAudioProcessor processor;
    ProcessorTestSupport::prepare (processor, 48000.0, 256);

    const auto& parameters = processor.getParameters();
    ThreadAwareLog log;

    for (int index = 0; index < 41; ++index)
        parameters[index]->addListener (&log);

    // The start-up recall is told once, from the first activation on.
    EXPECT_TRUE (
        MessageLoop::runUntil ([&] { return log.messageThreadNotifications().size() >= 41; }, MessageLoop::generousLimit));

    ProcessorTestSupport::setNormalised (parameters[8], 0.25f);
    ProcessorTestSupport::setSwitch (parameters[41], false);
    log.fromMessageThread.clear();

    MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));
    EXPECT_TRUE (log.messageThreadNotifications().empty());

    for (int index = 0; index < 41; ++index)
        parameters[index]->removeListener (&log);
}

// Constructing starts no timer; the first preparation or recall does, on whatever thread it
// comes (on Linux a host's own thread is not the plug-in's message thread).
TEST (SlotRecallNotification, WatchingStartsWithTheFirstPreparationOrRecall)
{
    AmbrelAudioProcessor prepared;
    EXPECT_FALSE (prepared.recallAnnouncer.isWatching());
    std::thread ([&] { ProcessorTestSupport::prepare (prepared, 48000.0, 256); }).join();
    EXPECT_TRUE (prepared.recallAnnouncer.isWatching());

    AmbrelAudioProcessor recalled;
    EXPECT_FALSE (recalled.recallAnnouncer.isWatching());
    ProcessorTestSupport::setSwitch (recalled.getParameters()[45], true);
    EXPECT_TRUE (recalled.recallAnnouncer.isWatching());
}

// A host may delete the processor on a thread of its own while a re-send is due on the message
// thread: nothing may reach the deleted parameters (the sanitizer pass watches this one).
TEST (SlotRecallNotification, ProcessorDeletedOnAnotherThreadWithARecallPending)
{
    for (int round = 0; round < 20; ++round)
    {
        auto processor = std::make_unique<AmbrelAudioProcessor>();
        ProcessorTestSupport::prepare (*processor, 48000.0, 256);
        ProcessorTestSupport::setSwitch (processor->getParameters()[42 + round % 8], true);

        std::atomic<bool> deleted { false };
        std::thread deleter (
            [&]
            {
                processor.reset();
                deleted = true;
            });

        // The message thread keeps dispatching timers meanwhile, as a host's would.
        MessageLoop::runUntil ([&] { return deleted.load(); }, std::chrono::seconds (60));
        deleter.join();
        MessageLoop::runFor (std::chrono::milliseconds (2 * RecallAnnouncer::pollIntervalMs));
    }
}

namespace
{
    bool inStepWithin (HostCopy& host, std::chrono::milliseconds limit)
    {
        return MessageLoop::runUntil ([&] { return host.outOfStep().empty(); }, limit);
    }
}

// The start-up recall runs before any host can hear it: the host is told every audio value and
// slot switch at the first activation, once, whatever thread activates.
TEST (StartUpRecall, IsToldAtTheFirstActivation)
{
    AmbrelAudioProcessor processor;
    HostCopy host (processor);

    MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));
    EXPECT_EQ (host.heardCount(), 0) << "constructing tells nothing and starts no timer";
    ASSERT_FALSE (host.outOfStep().empty()) << "slot 1 differs from the declared defaults";

    std::thread ([&] { ProcessorTestSupport::prepare (processor, 48000.0, 256); }).join();
    EXPECT_TRUE (inStepWithin (host, MessageLoop::generousLimit));

    // Once: 41 audio values and nine switches, and nothing after it.
    MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));
    EXPECT_EQ (host.heardCount(), 50);
}

// A host that reads the state before the first activation gives it to its edit controller (as
// the framework's hosting and Ardour do at insertion), and one that reopens a project restores it
// first: neither is told the start-up values, which could reach it after its own.
class StartUpRecallBeforeActivation : public testing::TestWithParam<bool>
{};

TEST_P (StartUpRecallBeforeActivation, IsNotToldOnceTheHostHasTheState)
{
    const auto restores = GetParam();
    juce::MemoryBlock state;

    {
        AmbrelAudioProcessor saved;
        ProcessorTestSupport::setSwitch (saved.getParameters()[45], true);
        saved.getStateInformation (state);
    }

    MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));

    AmbrelAudioProcessor processor;
    HostCopy host (processor);

    if (restores)
    {
        processor.setStateInformation (state.getData(), (int) state.getSize());
    }
    else
    {
        juce::MemoryBlock read;
        processor.getStateInformation (read);
    }

    ProcessorTestSupport::prepare (processor, 48000.0, 256);

    MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));
    EXPECT_EQ (host.heardCount(), 0);
}

INSTANTIATE_TEST_SUITE_P (Ways, StartUpRecallBeforeActivation, testing::Bool(),
                          [] (const testing::TestParamInfo<bool>& info) { return info.param ? "Restored" : "Read"; });

// The radio group turns the other switches off silently; the host hears them from the message
// thread with the recalled values, whichever thread the switch came on.
TEST_P (SlotRecallFromThread, TheHostHearsEverySwitchTheRecallTurnedOff)
{
    AmbrelAudioProcessor processor;
    HostCopy host (processor);
    ProcessorTestSupport::prepare (processor, 48000.0, 256);
    ASSERT_TRUE (inStepWithin (host, MessageLoop::generousLimit));

    auto* slot3 = processor.getParameters()[43];

    if (GetParam() == RecallThread::message)
        ProcessorTestSupport::setSwitch (slot3, true);
    else
        std::thread ([slot3] { ProcessorTestSupport::setSwitch (slot3, true); }).join();

    EXPECT_TRUE (inStepWithin (host, MessageLoop::generousLimit));
    EXPECT_EQ (host.values[41], 0.0f) << "slot 1's switch";
    EXPECT_EQ (host.values[43], 1.0f) << "slot 3's switch";
}

// The switch that is on is told again with the rest. Hearing it must not recall its slot a second
// time: an edit made after the recall survives the re-send, and the re-send comes once.
TEST (SlotRecallNotification, TellingTheSwitchAgainRecallsNothing)
{
    AmbrelAudioProcessor processor;
    HostCopy host (processor);
    ProcessorTestSupport::prepare (processor, 48000.0, 256);

    ProcessorTestSupport::setSwitch (processor.getParameters()[44], true);
    ASSERT_TRUE (inStepWithin (host, MessageLoop::generousLimit));
    const auto heardAfterRecall = host.heardCount();

    // A host edit on the audio thread (the message thread never hears it), then the values are
    // told again.
    auto* feed = processor.getParameters()[4];
    std::thread ([feed] { ProcessorTestSupport::setNormalised (feed, 0.125f); }).join();
    processor.announceToHost();

    EXPECT_TRUE (MessageLoop::runUntil ([&] { return host.heardCount() >= heardAfterRecall + 50; }, MessageLoop::generousLimit));
    MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));

    EXPECT_EQ (host.heardCount(), heardAfterRecall + 50);
    EXPECT_EQ (feed->getValue(), processor.getParameters()[4]->getValue());
    EXPECT_NEAR (feed->getValue(), 0.125f, 0.01f) << "slot 4 was recalled again over the edit";
    EXPECT_TRUE (host.outOfStep().empty());
    EXPECT_FALSE (processor.recallAnnouncer.isAnnouncingOnThisThread());
}

namespace
{
    // Inside the re-send of one parameter, on the message thread: starts a restore on a host thread
    // and notes whether it finished while the re-send was still under way.
    struct RestoreDuringSend : juce::AudioProcessorParameter::Listener
    {
        RestoreDuringSend (AmbrelAudioProcessor& p, const juce::MemoryBlock& s)
            : processor (p),
              state (s)
        {
        }

        ~RestoreDuringSend() override
        {
            if (host.joinable())
                host.join();
        }

        void parameterValueChanged (int, float) override
        {
            if (! processor.recallAnnouncer.isAnnouncingOnThisThread() || host.joinable())
                return;

            host = std::thread (
                [this]
                {
                    processor.setStateInformation (state.getData(), (int) state.getSize());
                    restored = true;
                });

            // What must not happen: the restore may not finish while the send goes on.
            std::this_thread::sleep_for (std::chrono::milliseconds (200));
            restoredDuringSend = restored.load();
        }

        void parameterGestureChanged (int, bool) override {}

        AmbrelAudioProcessor& processor;
        const juce::MemoryBlock& state;
        std::thread host;
        std::atomic<bool> restored { false };
        bool restoredDuringSend = false;
    };
}

// Values a re-send read before a restore must not reach the host after the restored ones: a
// restore on a host thread waits for a re-send under way on the message thread, and what still
// waited to be told is dropped.
TEST (SlotRecallNotification, ARestoreWaitsForASendUnderWayAndDropsWhatWaits)
{
    juce::MemoryBlock state;

    {
        AmbrelAudioProcessor saved;
        ProcessorTestSupport::setSwitch (saved.getParameters()[46], true);
        ProcessorTestSupport::setNormalised (saved.getParameters()[4], 0.875f);
        saved.getStateInformation (state);
    }

    AmbrelAudioProcessor processor;
    ProcessorTestSupport::prepare (processor, 48000.0, 256);
    HostCopy host (processor);
    ASSERT_TRUE (inStepWithin (host, MessageLoop::generousLimit));

    RestoreDuringSend restoring (processor, state);
    processor.getParameters()[20]->addListener (&restoring);
    processor.announceToHost();

    EXPECT_TRUE (MessageLoop::runUntil ([&] { return restoring.restored.load(); }, MessageLoop::generousLimit));
    processor.getParameters()[20]->removeListener (&restoring);
    EXPECT_FALSE (restoring.restoredDuringSend);

    // The restored values are the plug-in's, and nothing more is told after the restore.
    const auto heard = host.heardCount();
    processor.announceToHost();
    processor.setStateInformation (state.getData(), (int) state.getSize());
    MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));
    EXPECT_EQ (host.heardCount(), heard);
    EXPECT_NEAR (processor.getParameters()[4]->getValue(), 0.875f, 0.01f);
}
