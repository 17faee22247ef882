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

        void clear()
        {
            const std::lock_guard<std::mutex> guard (lock);
            fromMessageThread.clear();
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

    bool inStepWithin (HostCopy& host, std::chrono::milliseconds limit)
    {
        return MessageLoop::runUntil ([&] { return host.outOfStep().empty(); }, limit);
    }

    void waitSomePolls()
    {
        MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));
    }

    // A block of the host's, on a thread of its own.
    void playFirstBlock (AmbrelAudioProcessor& processor)
    {
        std::thread (
            [&processor]
            {
                juce::AudioBuffer<float> buffer (2, 256);
                buffer.clear();
                juce::MidiBuffer midi;
                processor.processBlock (buffer, midi);
            })
            .join();
    }

    // A host that inserted the plug-in and plays it: it holds the start-up values.
    void insertAndPlay (AmbrelAudioProcessor& processor, HostCopy& host)
    {
        ProcessorTestSupport::prepare (processor, 48000.0, 256);
        playFirstBlock (processor);
        ASSERT_TRUE (inStepWithin (host, MessageLoop::generousLimit));
        waitSomePolls();
    }

    // The host turns slot 3's switch on: from its message thread, where the framework's hosting
    // hears it as the plug-in's notification, or through a block, holding what it set itself.
    void recallSlot3 (HostCopy& host, juce::AudioProcessorParameter* slot3, RecallThread thread)
    {
        if (thread == RecallThread::message)
            return ProcessorTestSupport::setSwitch (slot3, true);

        std::thread ([slot3] { ProcessorTestSupport::setSwitch (slot3, true); }).join();
        host.hostSets (slot3->getParameterIndex(), 1.0f);
    }

    std::vector<float> valuesOf (AmbrelAudioProcessor& processor)
    {
        std::vector<float> values;

        for (auto* parameter : processor.getParameters())
            values.push_back (parameter->getValue());

        return values;
    }
}

// A recall the host made reaches it from the message thread once the framework's call has
// returned: once, each value the recall changed as the parameter holds it, nothing it left alone,
// and no gesture. The host may have turned the switch on from its message thread or through a
// block on the audio thread.
class SlotRecallFromThread : public testing::TestWithParam<RecallThread>
{};

TEST_P (SlotRecallFromThread, TellsWhatTheRecallChangedOnce)
{
    AmbrelAudioProcessor processor;
    HostCopy host (processor);
    insertAndPlay (processor, host);
    ASSERT_TRUE (processor.recallAnnouncer.isWatching());

    const auto& parameters = processor.getParameters();
    auto* slot3 = parameters[43];
    const auto before = valuesOf (processor);

    ThreadAwareLog log;

    for (int index = 0; index < 41; ++index)
        parameters[index]->addListener (&log);

    recallSlot3 (host, slot3, GetParam());

    // What the recall itself sent on the message thread is not what is checked here.
    log.clear();

    std::vector<int> changed;

    for (int index = 0; index < 41; ++index)
        if (parameters[index]->getValue() != before[(size_t) index])
            changed.push_back (index);

    ASSERT_GT (changed.size(), (size_t) 20);
    EXPECT_LT (changed.size(), (size_t) 41) << "slot 3 shares some values with slot 1";

    const auto allChanged = [&] { return log.messageThreadNotifications().size() >= changed.size(); };
    EXPECT_TRUE (MessageLoop::runUntil (allChanged, MessageLoop::generousLimit));

    // Nothing more after it: one telling per recall.
    waitSomePolls();
    const auto heard = log.messageThreadNotifications();
    ASSERT_EQ (heard.size(), changed.size());

    for (size_t n = 0; n < changed.size(); ++n)
    {
        EXPECT_EQ (heard[n].first, changed[n]);
        EXPECT_EQ (heard[n].second, parameters[changed[n]]->getValue()) << "parameter " << changed[n];
    }

    EXPECT_EQ (log.gestures.load(), 0);
    EXPECT_TRUE (host.outOfStep().empty());

    for (int index = 0; index < 41; ++index)
        parameters[index]->removeListener (&log);
}

INSTANTIATE_TEST_SUITE_P (Threads, SlotRecallFromThread, testing::Values (RecallThread::message, RecallThread::audio),
                          [] (const testing::TestParamInfo<RecallThread>& info)
                          { return info.param == RecallThread::message ? "MessageThread" : "AudioThread"; });

// Edits that are not recalls, and a switch turned off, are not told again, even when asked.
TEST (SlotRecallNotification, NothingTheHostHoldsIsToldAgain)
{
    AmbrelAudioProcessor processor;
    HostCopy host (processor);
    insertAndPlay (processor, host);

    const auto& parameters = processor.getParameters();
    ThreadAwareLog log;

    for (int index = 0; index < 50; ++index)
        parameters[index]->addListener (&log);

    ProcessorTestSupport::setNormalised (parameters[8], 0.25f);
    ProcessorTestSupport::setSwitch (parameters[41], false);
    std::thread ([&] { ProcessorTestSupport::setNormalised (parameters[12], 0.75f); }).join();
    log.clear();

    processor.announceToHost();
    waitSomePolls();
    EXPECT_TRUE (log.messageThreadNotifications().empty());

    for (int index = 0; index < 50; ++index)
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
    // What a host does with the plug-in before the user touches it.
    enum class HostOrder
    {
        activatedAndPlayed,
        editorBeforeActivation,
        readBeforeActivation,
        restoredBeforeActivation,
        restoredAfterAnActivation
    };
}

// The start-up recall runs before any host can hear it, and each parameter reports the value it
// starts with as its default, where the host's copy starts: the host holds the start-up values
// from the first moment and is never told them, whether it plays, shows the editor (or only asks
// for it, as Qtractor does at every insertion), reads the state or restores a project first.
class StartUpRecall : public testing::TestWithParam<HostOrder>
{};

TEST_P (StartUpRecall, IsNeverTold)
{
    juce::MemoryBlock state;

    {
        AmbrelAudioProcessor saved;
        ProcessorTestSupport::setSwitch (saved.getParameters()[45], true);
        ProcessorTestSupport::setNormalised (saved.getParameters()[4], 0.875f);
        saved.getStateInformation (state);
    }

    waitSomePolls();

    AmbrelAudioProcessor processor;
    HostCopy host (processor);
    EXPECT_TRUE (host.outOfStep().empty()) << "the host's copy starts at the start-up values";

    const auto restore = [&] { processor.setStateInformation (state.getData(), (int) state.getSize()); };
    std::unique_ptr<juce::AudioProcessorEditor> editor;

    switch (GetParam())
    {
        case HostOrder::activatedAndPlayed: break;
        case HostOrder::editorBeforeActivation: editor.reset (processor.createEditor()); break;

        case HostOrder::readBeforeActivation:
        {
            juce::MemoryBlock read;
            processor.getStateInformation (read);
            break;
        }

        case HostOrder::restoredBeforeActivation: restore(); break;

        case HostOrder::restoredAfterAnActivation:
            std::thread ([&] { ProcessorTestSupport::prepare (processor, 44100.0, 1024); }).join();
            waitSomePolls();
            processor.releaseResources();
            restore();
            break;
    }

    std::thread ([&] { ProcessorTestSupport::prepare (processor, 48000.0, 256); }).join();
    playFirstBlock (processor);

    if (editor == nullptr)
        editor.reset (processor.createEditor());

    playFirstBlock (processor);
    waitSomePolls();

    EXPECT_EQ (host.heardCount(), 0);

    // A host that restored gives its edit controller the state itself.
    if (GetParam() == HostOrder::restoredBeforeActivation || GetParam() == HostOrder::restoredAfterAnActivation)
    {
        EXPECT_NEAR (processor.getParameters()[4]->getValue(), 0.875f, 0.01f);
        host.catchUp();
    }

    EXPECT_TRUE (host.outOfStep().empty());
}

INSTANTIATE_TEST_SUITE_P (HostOrders, StartUpRecall,
                          testing::Values (HostOrder::activatedAndPlayed, HostOrder::editorBeforeActivation,
                                           HostOrder::readBeforeActivation, HostOrder::restoredBeforeActivation,
                                           HostOrder::restoredAfterAnActivation),
                          [] (const testing::TestParamInfo<HostOrder>& info)
                          {
                              switch (info.param)
                              {
                                  case HostOrder::activatedAndPlayed: return "ActivatedAndPlayed";
                                  case HostOrder::editorBeforeActivation: return "EditorBeforeActivation";
                                  case HostOrder::readBeforeActivation: return "ReadBeforeActivation";
                                  case HostOrder::restoredBeforeActivation: return "RestoredBeforeActivation";
                                  case HostOrder::restoredAfterAnActivation: return "RestoredAfterAnActivation";
                              }

                              return "";
                          });

// The radio group turns the other switches off silently; the host hears them from the message
// thread with the recalled values, whichever thread the switch came on.
TEST_P (SlotRecallFromThread, TheHostHearsEverySwitchTheRecallTurnedOff)
{
    AmbrelAudioProcessor processor;
    HostCopy host (processor);
    insertAndPlay (processor, host);

    recallSlot3 (host, processor.getParameters()[43], GetParam());

    EXPECT_TRUE (inStepWithin (host, MessageLoop::generousLimit));
    EXPECT_EQ (host.values[41], 0.0f) << "slot 1's switch";
    EXPECT_EQ (host.values[43], 1.0f) << "slot 3's switch";
}

// Switches left set silently (as the editor's long-hold save and undo leave them) are told; a
// switch told on must not recall its slot: an edit made after the recall survives the telling.
TEST (SlotRecallNotification, TellingASwitchOnRecallsNothing)
{
    AmbrelAudioProcessor processor;
    HostCopy host (processor);
    insertAndPlay (processor, host);

    const auto& parameters = processor.getParameters();
    ProcessorTestSupport::setSwitch (parameters[44], true);
    ASSERT_TRUE (inStepWithin (host, MessageLoop::generousLimit));
    waitSomePolls();
    const auto heardAfterRecall = host.heardCount();

    // A host edit on the audio thread, which the host holds as it set it.
    auto* feed = parameters[4];
    std::thread ([feed] { ProcessorTestSupport::setNormalised (feed, 0.125f); }).join();
    host.hostSets (4, 0.125f);

    parameters[44]->setValue (0.0f);
    parameters[45]->setValue (1.0f);
    processor.announceToHost();

    EXPECT_TRUE (MessageLoop::runUntil ([&] { return host.heardCount() >= heardAfterRecall + 2; }, MessageLoop::generousLimit));
    waitSomePolls();

    EXPECT_EQ (host.heardCount(), heardAfterRecall + 2);
    EXPECT_EQ (host.values[44], 0.0f);
    EXPECT_EQ (host.values[45], 1.0f);
    EXPECT_NEAR (feed->getValue(), 0.125f, 0.01f) << "slot 5 was recalled over the edit";
    EXPECT_TRUE (host.outOfStep().empty());
    EXPECT_FALSE (processor.recallAnnouncer.isAnnouncingOnThisThread());
}

namespace
{
    // Inside the telling of one parameter, on the message thread: starts a restore on a host
    // thread and notes whether it finished while the telling was still under way.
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

// Values a telling read before a restore must not reach the host after the restored ones: a
// restore on a host thread waits for a telling under way on the message thread, and what still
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
    HostCopy host (processor);
    insertAndPlay (processor, host);

    // A value set silently, which the host lacks: telling it starts the restore.
    RestoreDuringSend restoring (processor, state);
    processor.getParameters()[20]->addListener (&restoring);
    processor.getParameters()[20]->setValue (0.0625f);
    processor.announceToHost();

    EXPECT_TRUE (MessageLoop::runUntil ([&] { return restoring.restored.load(); }, MessageLoop::generousLimit));
    processor.getParameters()[20]->removeListener (&restoring);
    EXPECT_FALSE (restoring.restoredDuringSend);

    // The restored values are the plug-in's, and nothing waiting is told after a restore.
    const auto heard = host.heardCount();
    processor.getParameters()[21]->setValue (0.0625f);
    processor.announceToHost();
    processor.setStateInformation (state.getData(), (int) state.getSize());
    waitSomePolls();
    EXPECT_EQ (host.heardCount(), heard);
    EXPECT_NEAR (processor.getParameters()[4]->getValue(), 0.875f, 0.01f);
}
