// The first block a host gets after preparing plays what the parameters hold: each line's reverb
// the response its type selects, every glide and ramp at its parameter's value, whichever order
// the host restored, recalled and prepared in. Offline, a response a block asks for is in before
// the block plays; in real time the audio thread still never builds one.

#include <gtest/gtest.h>

#include "processor/BiquadLimiterDsp.h"
#include "processor/CustomConvReverb.h"
#include "support/AllocationCounter.h"
#include "support/MessageLoop.h"
#include "support/ProcessorTestSupport.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>

using namespace ProcessorTestSupport;
using Line = AmbrelAudioProcessor::Line;

namespace
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 512;

    // Quiet noise in a block the buffer already holds room for.
    void fillWithNoise (juce::AudioBuffer<float>& buffer, juce::Random& random) noexcept
    {
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (channel, i, 0.04f * random.nextFloat() - 0.02f);
    }

    // Noise through the processor, in a buffer made before the first block.
    void process (AmbrelAudioProcessor& processor, juce::AudioBuffer<float>& buffer, int numBlocks = 1)
    {
        juce::Random random (1);
        juce::MidiBuffer midi;

        for (int block = 0; block < numBlocks; ++block)
        {
            fillWithNoise (buffer, random);

            processor.processBlock (buffer, midi);
        }
    }

    void process (AmbrelAudioProcessor& processor, int numBlocks = 1)
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        process (processor, buffer, numBlocks);
    }

    // Renders noise and keeps it, both channels one after the other.
    std::vector<float> render (AmbrelAudioProcessor& processor, int numBlocks, const std::function<void (int)>& beforeBlock)
    {
        juce::Random random (7);
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        std::vector<float> output;

        for (int block = 0; block < numBlocks; ++block)
        {
            beforeBlock (block);

            fillWithNoise (buffer, random);

            processor.processBlock (buffer, midi);

            for (int channel = 0; channel < 2; ++channel)
                output.insert (output.end(), buffer.getReadPointer (channel), buffer.getReadPointer (channel) + blockSize);
        }

        return output;
    }

    // Every stage running on both lines, every glide far from its default and the types apart.
    void setEveryAmount (AmbrelAudioProcessor& processor, float upperType, float lowerType)
    {
        ChainScenarios::setLines (processor,
                                  { { "is_Bypass", 0.0f, 0.0f },
                                    { "Feed", 0.8f, 0.2f },
                                    { "Delay_Wet", 0.9f, 0.15f },
                                    { "Freq_EQShape", 1.0f, 3.0f },
                                    { "Freq_Level", 0.0f, 0.0f },
                                    { "Pan_EQShape", 1.0f, 1.0f },
                                    { "Pan_Level", 4.0f, 8.0f },
                                    { "Main_Pan", 0.2f, 0.9f },
                                    { "Ambient", 0.7f, 0.05f },
                                    { "Type", upperType, lowerType },
                                    { "Mix", 0.3f, 0.6f } });
        setSwitch (processor.mainIsBypassParam, false);
        setPlain (processor.mainMixParam, 0.45f);
    }

    juce::MemoryBlock stateOf (AmbrelAudioProcessor& processor)
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    void restore (AmbrelAudioProcessor& processor, const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), (int) state.getSize());
    }

    // The length the framework gives a type's response at the rate, built on its own.
    int responseLength (int type, double rate)
    {
        CustomConvReverb reverb;
        reverb.prepare ({ rate, (juce::uint32) blockSize, 2 });
        const auto response = AmbientReverb::impulseResponseForType (type);
        reverb.loadImpulseResponseNow (response.data, response.size);
        return reverb.convolution->getCurrentIRSize();
    }

    bool holdsResponse (AmbrelAudioProcessor& processor, Line which, int type, double rate)
    {
        auto line = processor.line (which);
        return line.reverb != nullptr && line.irType == type
            && line.reverb->convolution->getCurrentIRSize() == responseLength (type, rate);
    }

    bool responsesEmbedded()
    {
        for (int type = AmbientReverb::firstType; type <= AmbientReverb::lastType; ++type)
            if (AmbientReverb::impulseResponseForType (type).data == nullptr)
                return false;

        return true;
    }
}

//==============================================================================
// The glides of every kind the chain has, each against the value it follows.
namespace
{
    struct Glide
    {
        std::string name;
        float reached;
        float target;
    };

    std::vector<Glide> glidesOf (AmbrelAudioProcessor& processor)
    {
        std::vector<Glide> glides;

        for (auto which : AmbrelAudioProcessor::bothLines)
        {
            auto l = processor.line (which);
            const std::string side = which == Line::upper ? "upper " : "lower ";

            glides.push_back ({ side + "feedback", l.delay.smoothedFeedback, l.feedParam->get() });
            glides.push_back ({ side + "wet", l.delay.smoothedWet, l.delayWetParam->get() });
            glides.push_back ({ side + "ambient", l.ambientSmoothed, l.ambientParam->get() });
            glides.push_back ({ side + "mix", l.mixSmoothed, l.mixParam->get() });
            glides.push_back ({ side + "left pan gain", l.panGains[0], l.panGains[1] });
            glides.push_back ({ side + "right pan gain", l.panGains[2], l.panGains[3] });
        }

        glides.push_back ({ "main mix", processor.mainMixSmoothed, processor.mainMixParam->get() });
        return glides;
    }

    // The EQ filters ran their last block on coefficients that did not move.
    bool eqRampedWithinTheBlock (AmbrelAudioProcessor& processor)
    {
        for (auto which : AmbrelAudioProcessor::bothLines)
        {
            const auto& biquad = *processor.line (which).biquad;

            if (biquad.previousCoefficients != biquad.coefficients)
                return true;
        }

        return false;
    }

    enum class HostOrder
    {
        restoreThenPrepare,
        prepareThenRestore,
        prepareThenRecallSlot,
        restoreWhilePlayingThenRenderOffline
    };

    struct OrderCase
    {
        const char* name;
        HostOrder order;
    };

    void PrintTo (const OrderCase& c, std::ostream* os)
    {
        *os << c.name;
    }

    class FirstBlockGlides : public testing::TestWithParam<OrderCase>
    {};
}

TEST_P (FirstBlockGlides, StartAtTheirParametersAndLaterChangesGlide)
{
    AmbrelAudioProcessor saved;
    setEveryAmount (saved, 3.0f, 6.0f);
    const auto state = stateOf (saved);

    AmbrelAudioProcessor processor;

    switch (GetParam().order)
    {
        case HostOrder::restoreThenPrepare:
            restore (processor, state);
            prepare (processor, sampleRate, blockSize);
            break;

        case HostOrder::prepareThenRestore:
            prepare (processor, sampleRate, blockSize);
            restore (processor, state);
            break;

        case HostOrder::prepareThenRecallSlot:
            prepare (processor, sampleRate, blockSize);
            setSwitch (processor.presetSwitches->at (5), true); // slot 4: every stage on both lines
            break;

        case HostOrder::restoreWhilePlayingThenRenderOffline:
            prepare (processor, sampleRate, blockSize);
            process (processor, 20);
            restore (processor, state);
            process (processor, 3);
            processor.setNonRealtime (true);
            break;
    }

    process (processor);

    for (const auto& glide : glidesOf (processor))
        EXPECT_EQ (glide.reached, glide.target) << GetParam().name << ": " << glide.name;

    EXPECT_FALSE (eqRampedWithinTheBlock (processor)) << GetParam().name;

    // From here on a change glides: one block moves these part of the way, the rest stay.
    const std::set<std::string> changed { "upper feedback", "lower mix", "main mix", "upper ambient" };
    setPlain (processor.upperFeedParam, 0.1f);
    setPlain (processor.lowerMixParam, 1.0f);
    setPlain (processor.mainMixParam, 0.9f);
    setPlain (processor.upperAmbientParam, 0.1f);
    const auto before = glidesOf (processor);
    process (processor);
    const auto after = glidesOf (processor);

    for (size_t g = 0; g < after.size(); ++g)
    {
        const auto& [name, reached, target] = after[g];

        if (changed.count (name) > 0)
        {
            EXPECT_TRUE (std::abs (reached - target) > 1.0e-4f
                         && std::abs (reached - target) < std::abs (before[g].reached - target))
                << GetParam().name << ": " << name << " at " << reached << " toward " << target;
        }
        else if (name.find ("pan") == std::string::npos)
        {
            EXPECT_EQ (reached, target) << GetParam().name << ": " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (HostOrders, FirstBlockGlides,
                          testing::Values (OrderCase { "restoreThenPrepare", HostOrder::restoreThenPrepare },
                                           OrderCase { "prepareThenRestore", HostOrder::prepareThenRestore },
                                           OrderCase { "prepareThenRecallSlot", HostOrder::prepareThenRecallSlot },
                                           OrderCase { "restoreWhilePlayingThenRenderOffline",
                                                       HostOrder::restoreWhilePlayingThenRenderOffline }),
                          [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
// Before the first block: the preparation, a restore and the message thread build responses.

class ResponsesAtPreparation : public testing::TestWithParam<double>
{};

TEST_P (ResponsesAtPreparation, AreInPlaceBeforeAnyBlockAndNothingIsLeftToTheLoader)
{
    if (! responsesEmbedded())
        GTEST_SKIP() << "impulse responses not embedded in this build";

    const auto rate = GetParam();
    AmbrelAudioProcessor processor;
    setEveryAmount (processor, 3.0f, 8.0f);

    // A bypassed line's response is in place as well, for when the line comes back.
    setSwitch (processor.lowerIsBypassParam, true);
    prepare (processor, rate, blockSize);

    EXPECT_TRUE (holdsResponse (processor, Line::upper, 3, rate));
    EXPECT_TRUE (holdsResponse (processor, Line::lower, 8, rate));

    for (auto which : AmbrelAudioProcessor::bothLines)
    {
        EXPECT_EQ (processor.line (which).reverb->requestedLoads, 0);
        EXPECT_FALSE (processor.line (which).reverb->mayAwaitLoader());
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, ResponsesAtPreparation, testing::Values (44100.0, 48000.0, 96000.0));

// A prepared instance playing types 3 and 8, and a project saved with types 5 and 2.
class RestoreBeforeTheFirstBlock : public testing::Test
{
protected:
    void SetUp() override
    {
        if (! responsesEmbedded())
            GTEST_SKIP() << "impulse responses not embedded in this build";

        AmbrelAudioProcessor saved;
        setEveryAmount (saved, 5.0f, 2.0f);
        state = stateOf (saved);

        setEveryAmount (processor, 3.0f, 8.0f);
        prepare (processor, sampleRate, blockSize);
    }

    juce::MemoryBlock state;
    AmbrelAudioProcessor processor;
};

TEST_F (RestoreBeforeTheFirstBlock, OnTheHostsThreadBuildsTheResponsesThere)
{
    std::thread host ([&] { restore (processor, state); });
    host.join();

    EXPECT_TRUE (holdsResponse (processor, Line::upper, 5, sampleRate));
    EXPECT_TRUE (holdsResponse (processor, Line::lower, 2, sampleRate));

    // The first block plays them as they are, and asks the loader for nothing.
    process (processor);
    EXPECT_EQ (processor.upperReverb->requestedLoads, 0);
    EXPECT_EQ (processor.lowerReverb->requestedLoads, 0);
}

TEST_F (RestoreBeforeTheFirstBlock, OnceTheHostHasSentABlockLeavesThemToTheLoader)
{
    process (processor);

    const auto builtBefore = processor.upperReverb->loadsBuiltNow;
    restore (processor, state);
    EXPECT_EQ (processor.upperReverb->loadsBuiltNow, builtBefore);
    EXPECT_TRUE (holdsResponse (processor, Line::upper, 3, sampleRate));

    process (processor);
    EXPECT_EQ (processor.upperReverb->requestedLoads, 1);
    EXPECT_EQ (processor.lowerReverb->requestedLoads, 1);
}

// A slot recalled from the editor, or by a host on the thread it prepared on, before the first
// block: built there. Changed on any other thread (a host's automation), the first block asks the
// loader, as in real time it always has.
TEST (ResponsesBeforeTheFirstBlock, ATypeChangedWhereTheHostSetsUpIsBuiltThereAndElsewhereLeftToTheLoader)
{
    if (! responsesEmbedded())
        GTEST_SKIP() << "impulse responses not embedded in this build";

    ASSERT_TRUE (juce::MessageManager::existsAndIsCurrentThread());

    enum class ChangedOn
    {
        messageThread,
        threadThatPrepared,
        anotherThread
    };

    for (const auto changedOn : { ChangedOn::messageThread, ChangedOn::threadThatPrepared, ChangedOn::anotherThread })
    {
        AmbrelAudioProcessor processor;
        setEveryAmount (processor, 3.0f, 8.0f);
        const auto change = [&] { setPlain (processor.upperTypeParam, 7.0f); };

        // The host's thread stays until the change is made, so that no other thread takes its id.
        std::atomic<bool> prepared { false }, changed { false };
        std::thread host (
            [&]
            {
                prepare (processor, sampleRate, blockSize);

                if (changedOn == ChangedOn::threadThatPrepared)
                    change();

                prepared = true;

                while (! changed)
                    std::this_thread::yield();
            });

        while (! prepared)
            std::this_thread::yield();

        if (changedOn == ChangedOn::messageThread)
            change();
        else if (changedOn == ChangedOn::anotherThread)
            std::thread (change).join();

        changed = true;
        host.join();

        const auto built = changedOn != ChangedOn::anotherThread;
        EXPECT_EQ (holdsResponse (processor, Line::upper, 7, sampleRate), built) << (int) changedOn;

        process (processor);
        EXPECT_EQ (processor.upperReverb->requestedLoads, built ? 0 : 1) << (int) changedOn;
        EXPECT_EQ (processor.lowerReverb->requestedLoads, 0) << (int) changedOn;
    }
}

// The plug-in's message thread hears a type (its own re-send, the editor) while the host prepares
// on a thread of its own and the reverbs are made anew: the two keep out of each other's way, and
// the type heard last is the one in place (the sanitizer passes watch this one).
TEST (ResponsesBeforeTheFirstBlock, AMessageThreadTypeChangeDuringAPreparationOnAnotherThread)
{
    if (! responsesEmbedded())
        GTEST_SKIP() << "impulse responses not embedded in this build";

    AmbrelAudioProcessor processor;
    setEveryAmount (processor, 3.0f, 8.0f);
    std::atomic<bool> done { false };

    std::thread host (
        [&]
        {
            for (int round = 0; round < 6; ++round)
                prepare (processor, round % 2 == 0 ? 48000.0 : 44100.0, blockSize);

            done = true;
        });

    for (auto type = 1; ! done; type = type % 8 + 1)
    {
        setPlain (processor.upperTypeParam, (float) type);
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }

    host.join();

    // Whatever the last change met, the type heard last is in place before the first block, once
    // the message thread has seen the changes end.
    setPlain (processor.upperTypeParam, 2.0f);
    setPlain (processor.upperTypeParam, 6.0f);
    EXPECT_TRUE (
        MessageLoop::runUntil ([&] { return holdsResponse (processor, Line::upper, 6, 44100.0); }, MessageLoop::generousLimit));
    EXPECT_TRUE (holdsResponse (processor, Line::lower, 8, 44100.0));
}

//==============================================================================
// A burst of type changes before the first block (a validator setting every parameter again and
// again, automation sweeping a type on the host's thread) builds each line's response at most
// twice: at its first change, and once more when it is over. The first block offline still plays
// the type it finds.

namespace
{
    enum class BurstThread
    {
        message,
        preparing
    };

    struct Burst
    {
        float upperType = 0.0f, lowerType = 0.0f;
    };

    // 1000 random changes of both types, as a host or a validator makes them.
    Burst changeTypesAtRandom (AmbrelAudioProcessor& processor)
    {
        juce::Random random (40);
        Burst last;

        for (int change = 0; change < 1000; ++change)
        {
            last.upperType = (float) random.nextInt ({ 1, 9 });
            last.lowerType = (float) random.nextInt ({ 1, 9 });
            setPlain (processor.upperTypeParam, last.upperType);
            setPlain (processor.lowerTypeParam, last.lowerType);
        }

        return last;
    }

    int builds (AmbrelAudioProcessor& processor, Line which)
    {
        return processor.line (which).reverb->loadsBuiltNow;
    }

    class TypeChangeBurst : public testing::TestWithParam<BurstThread>
    {};
}

TEST_P (TypeChangeBurst, BuildsEachLineTwiceAtMostAndTheFirstBlockPlaysTheLastType)
{
    if (! responsesEmbedded())
        GTEST_SKIP() << "impulse responses not embedded in this build";

    AmbrelAudioProcessor processor;
    setEveryAmount (processor, 3.0f, 8.0f);
    processor.setNonRealtime (true);

    int builtAtPreparation[2] {};
    Burst last;

    const auto prepareAndBurst = [&] (bool burstHere)
    {
        prepare (processor, sampleRate, blockSize);

        for (auto which : AmbrelAudioProcessor::bothLines)
            builtAtPreparation[which == Line::upper ? 0 : 1] = builds (processor, which);

        if (burstHere)
            last = changeTypesAtRandom (processor);
    };

    if (GetParam() == BurstThread::preparing)
    {
        std::thread host ([&] { prepareAndBurst (true); });
        host.join();
    }
    else
    {
        std::thread host ([&] { prepareAndBurst (false); });
        host.join();
        last = changeTypesAtRandom (processor);
    }

    const auto output = render (processor, 8, [] (int) {});

    for (auto which : AmbrelAudioProcessor::bothLines)
        EXPECT_LE (builds (processor, which) - builtAtPreparation[which == Line::upper ? 0 : 1], 2)
            << (which == Line::upper ? "line 1" : "line 2");

    EXPECT_TRUE (holdsResponse (processor, Line::upper, (int) last.upperType, sampleRate));
    EXPECT_TRUE (holdsResponse (processor, Line::lower, (int) last.lowerType, sampleRate));

    // It sounds like an instance prepared on those types.
    AmbrelAudioProcessor fresh;
    setEveryAmount (fresh, last.upperType, last.lowerType);
    fresh.setNonRealtime (true);
    prepare (fresh, sampleRate, blockSize);
    const auto expected = render (fresh, 8, [] (int) {});

    ASSERT_EQ (output.size(), expected.size());
    auto peak = 0.0f, largest = 0.0f;

    for (size_t i = 0; i < output.size(); ++i)
    {
        peak = std::max (peak, std::abs (expected[i]));
        largest = std::max (largest, std::abs (output[i] - expected[i]));
    }

    EXPECT_GT (peak, 0.001f);
    EXPECT_LE (largest, 1.0e-6f * peak) << "the burst's instance differs by " << juce::Decibels::gainToDecibels (largest / peak)
                                        << " dB";
}

INSTANTIATE_TEST_SUITE_P (Threads, TypeChangeBurst, testing::Values (BurstThread::message, BurstThread::preparing),
                          [] (const testing::TestParamInfo<BurstThread>& info)
                          { return info.param == BurstThread::message ? "MessageThread" : "PreparingThread"; });

// In real time nothing builds at the first block: once the message thread has seen the burst end,
// it builds the last type once, and a single change after that is built at once again.
TEST (TypeChangeBurst, IsBuiltOnceWhenItIsOverAndALaterChangeAtOnce)
{
    if (! responsesEmbedded())
        GTEST_SKIP() << "impulse responses not embedded in this build";

    AmbrelAudioProcessor processor;
    setEveryAmount (processor, 3.0f, 8.0f);
    prepare (processor, sampleRate, blockSize);
    const auto builtBefore = builds (processor, Line::upper);

    const auto last = changeTypesAtRandom (processor);
    EXPECT_TRUE (processor.typeChangeBursts.isInBurst (0));
    EXPECT_LE (builds (processor, Line::upper) - builtBefore, 1);

    EXPECT_TRUE (MessageLoop::runUntil ([&] { return ! processor.typeChangeBursts.isInBurst (0); }, MessageLoop::generousLimit));
    EXPECT_TRUE (holdsResponse (processor, Line::upper, (int) last.upperType, sampleRate));
    EXPECT_LE (builds (processor, Line::upper) - builtBefore, 2);

    const auto next = (int) last.upperType % 8 + 1;
    setPlain (processor.upperTypeParam, (float) next);
    EXPECT_TRUE (holdsResponse (processor, Line::upper, next, sampleRate));

    process (processor);
    EXPECT_EQ (processor.upperReverb->requestedLoads, 0);
}

//==============================================================================
// Offline a type change is built by the block that meets it; in real time it is not.

TEST (TypeChangeWhilePlaying, InRealTimeIsLeftToTheLoaderAndNoBlockAllocates)
{
    if (! responsesEmbedded())
        GTEST_SKIP() << "impulse responses not embedded in this build";

    AmbrelAudioProcessor processor;
    setEveryAmount (processor, 3.0f, 8.0f);
    prepare (processor, 48000.0, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);

    {
        // The first block, which starts every glide at its value, allocates nothing either.
        AllocationCounter counter;
        process (processor, buffer, 4);
        EXPECT_EQ (counter.allocations(), 0u);
        EXPECT_EQ (counter.releases(), 0u);
    }

    const auto lengthBefore = processor.upperReverb->convolution->getCurrentIRSize();
    setPlain (processor.upperTypeParam, 1.0f);

    AllocationCounter counter;
    process (processor, buffer);
    EXPECT_EQ (counter.allocations(), 0u);
    EXPECT_EQ (counter.releases(), 0u);

    EXPECT_EQ (processor.upperReverb->requestedLoads, 1);
    EXPECT_EQ (processor.upperReverb->loadsBuiltNow, 1); // the preparation's
    EXPECT_EQ (processor.upperReverb->convolution->getCurrentIRSize(), lengthBefore);
}

TEST (TypeChangeWhilePlaying, OfflineIsInAtTheBlockThatMeetsItAndCrossfadedTo)
{
    if (! responsesEmbedded())
        GTEST_SKIP() << "impulse responses not embedded in this build";

    AmbrelAudioProcessor processor;
    setEveryAmount (processor, 3.0f, 8.0f);
    processor.setNonRealtime (true);
    prepare (processor, sampleRate, blockSize);
    process (processor, 3);

    setPlain (processor.upperTypeParam, 1.0f);
    process (processor);

    EXPECT_TRUE (holdsResponse (processor, Line::upper, 1, sampleRate));
    EXPECT_EQ (processor.upperReverb->requestedLoads, 0);
    EXPECT_TRUE (processor.upperReverb->isCrossfading());

    // The crossfade lasts the framework's 50 ms; then the response left is let go.
    process (processor, (int) (CustomConvReverb::crossfadeSeconds * sampleRate) / blockSize + 1);
    EXPECT_FALSE (processor.upperReverb->isCrossfading());
    EXPECT_TRUE (holdsResponse (processor, Line::lower, 8, sampleRate));
}

namespace
{
    // A long response of noise as a WAV file in memory: its build keeps a loader busy for a while.
    juce::MemoryBlock longResponse (double seconds)
    {
        juce::MemoryBlock file;
        juce::WavAudioFormat wav;
        auto* stream = new juce::MemoryOutputStream (file, false);
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream, 48000.0, 2, 24, {}, 0));

        if (writer == nullptr)
        {
            delete stream;
            return {};
        }

        juce::AudioBuffer<float> noise (2, (int) (seconds * 48000.0));
        juce::Random random (3);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < noise.getNumSamples(); ++i)
                noise.setSample (channel, i, 0.5f * random.nextFloat() - 0.25f);

        writer->writeFromAudioSampleBuffer (noise, 0, noise.getNumSamples());
        writer.reset();
        return file;
    }
}

// An export is the same however long the reverbs' loader threads take: one instance's loader is
// still building a long response posted to it just before the render starts.
TEST (OfflineRender, IsTheSameWhenOneInstancesLoaderIsBusy)
{
    if (! responsesEmbedded())
        GTEST_SKIP() << "impulse responses not embedded in this build";

    AmbrelAudioProcessor saved;
    setEveryAmount (saved, 3.0f, 8.0f);
    const auto state = stateOf (saved);
    const auto busyWork = longResponse (20.0);
    ASSERT_FALSE (busyWork.isEmpty());

    std::vector<float> renders[2];

    for (int k = 0; k < 2; ++k)
    {
        AmbrelAudioProcessor processor;
        processor.setNonRealtime (true);
        restore (processor, state);
        prepare (processor, sampleRate, blockSize);

        if (k == 1)
            for (auto which : AmbrelAudioProcessor::bothLines)
                processor.line (which).reverb->requestImpulseResponse (busyWork.getData(), busyWork.getSize());

        const auto changeAt = (int) (0.5 * sampleRate) / blockSize;

        renders[k] = render (processor, (int) (1.5 * sampleRate) / blockSize,
                             [&] (int block)
                             {
                                 if (block == changeAt)
                                 {
                                     setPlain (processor.upperTypeParam, 6.0f);
                                     setPlain (processor.lowerTypeParam, 4.0f);
                                 }
                             });

        EXPECT_TRUE (holdsResponse (processor, Line::upper, 6, sampleRate));
        EXPECT_TRUE (holdsResponse (processor, Line::lower, 4, sampleRate));
    }

    // The busy instance builds its responses again at its first block, so its convolutions start
    // their partitions one silent block later: the same sound, rounded a little differently.
    ASSERT_EQ (renders[0].size(), renders[1].size());
    auto peak = 0.0f, largest = 0.0f;

    for (size_t i = 0; i < renders[0].size(); ++i)
    {
        peak = std::max (peak, std::abs (renders[0][i]));
        largest = std::max (largest, std::abs (renders[0][i] - renders[1][i]));
    }

    EXPECT_GT (peak, 0.01f);
    EXPECT_LT (largest, 1.0e-6f * peak) << "the renders differ by " << juce::Decibels::gainToDecibels (largest / peak) << " dB";
}

//==============================================================================
// The crossfade an offline change makes mixes like the framework's own: the leaving response's
// output times a gain falling linearly over 50 ms, plus the arriving one's times the rest.
TEST (ReverbCrossfade, MixesTheLeavingAndArrivingResponsesAsTheFrameworkDoes)
{
    if (! responsesEmbedded())
        GTEST_SKIP() << "impulse responses not embedded in this build";

    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) blockSize, 2 };
    const auto first = AmbientReverb::impulseResponseForType (6);
    const auto second = AmbientReverb::impulseResponseForType (8);

    CustomConvReverb reverb, leaving, arriving;

    for (auto* r : { &reverb, &leaving, &arriving })
        r->prepare (spec);

    reverb.loadImpulseResponseNow (first.data, first.size);
    leaving.loadImpulseResponseNow (first.data, first.size);
    arriving.loadImpulseResponseNow (second.data, second.size);

    juce::Random random (11);
    juce::AudioBuffer<float> input (2, blockSize), a (2, blockSize), b (2, blockSize), mixed (2, blockSize);
    const auto fill = [&]
    {
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                input.setSample (channel, i, random.nextFloat() - 0.5f);
    };
    const auto run = [] (CustomConvReverb& r, juce::AudioBuffer<float>& buffer)
    {
        juce::dsp::AudioBlock<float> block (buffer);
        r.process (juce::dsp::ProcessContextReplacing<float> (block));
    };

    // Enough for the leaving response to ring.
    for (int block = 0; block < 40; ++block)
    {
        fill();
        mixed.makeCopyOf (input);
        a.makeCopyOf (input);
        run (reverb, mixed);
        run (leaving, a);
    }

    reverb.crossfadeToImpulseResponseNow (second.data, second.size);
    const auto fadeSamples = (int) (CustomConvReverb::crossfadeSeconds * sampleRate);
    auto gainStep = 0;
    auto largestError = 0.0f;

    for (int block = 0; block < fadeSamples / blockSize + 2; ++block)
    {
        fill();
        mixed.makeCopyOf (input);
        a.makeCopyOf (input);
        b.makeCopyOf (input);
        run (reverb, mixed);
        run (leaving, a);
        run (arriving, b);

        for (int i = 0; i < blockSize; ++i, ++gainStep)
        {
            const auto gain = std::max (0.0f, 1.0f - (float) (gainStep + 1) / (float) fadeSamples);

            for (int channel = 0; channel < 2; ++channel)
            {
                const auto expected = b.getSample (channel, i) * (1.0f - gain) + a.getSample (channel, i) * gain;
                largestError = std::max (largestError, std::abs (mixed.getSample (channel, i) - expected));
            }
        }
    }

    EXPECT_LT (largestError, 1.0e-5f);
    EXPECT_FALSE (reverb.isCrossfading());
}
