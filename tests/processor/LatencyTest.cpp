/*
 * Checks that the processor reports zero latency samples after every preparation in a case's
 * sequence and after an oversized block, and that its host listener never sees a latency change.
 * Each case lists preparations to run in order, plus optional main bypass and all-core load. The
 * load lives only while the preparations run. The probe buffer length is checked only when the
 * sample rate differs from the previous preparation's.
 */
#include <gtest/gtest.h>

#include "support/ProcessorTestSupport.h"

#include <atomic>
#include <cmath>
#include <optional>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

using namespace ProcessorTestSupport;

// The chain delays nothing (a reverb's onset is part of its sound), so the host must be told no
// latency whatever the rate, the block size or the load, and never a change it would react to.
namespace
{
    // One sample rate and block size pair, handed to prepare in the order listed.
    struct Preparation
    {
        double sampleRate;
        int blockSize;
    };

    // The name also becomes the gtest test name through the lambda at the end of the
    // instantiation, so it must stay unique and use only letters, digits or underscores.
    struct LatencyCase
    {
        const char* name;
        std::vector<Preparation> preparations;
        bool mainBypass = false;
        bool everyCoreBusy = false;
    };

    // Lets gtest print a failing case by its name instead of its raw bytes.
    std::ostream& operator<< (std::ostream& stream, const LatencyCase& c)
    {
        return stream << c.name;
    }

    // Counts what the processor tells its host about latency.
    struct LatencyListener : juce::AudioProcessorListener
    {
        // Parameter changes don't matter here, but the JUCE listener interface requires an
        // override.
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

        // Only the latencyChanged flag is counted, so notifications sent for other kinds of change
        // do not fail the test.
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            if (details.latencyChanged)
                ++latencyChanges;
        }

        int latencyChanges = 0;
    };

    // Spinning threads on every core while the preparation runs, as a busy session would have.
    class BusyCores
    {
    public:
        BusyCores()
        {
            // hardware_concurrency may report 0 when unknown; jmax guarantees at least one
            // spinning thread.
            const auto cores = (int) juce::jmax (1u, std::thread::hardware_concurrency());

            for (int i = 0; i < cores; ++i)
                threads.emplace_back (
                    [this]
                    {
                        // The result is stored into sink after the loop so the work has a visible
                        // effect and cannot be dropped as dead code.
                        auto sum = 0.0;

                        while (! done.load (std::memory_order_relaxed))
                            sum += std::sqrt (sum + 1.0);

                        sink.store (sum, std::memory_order_relaxed);
                    });
        }

        // done must be set before joining, or each join would wait on a loop that never ends.
        ~BusyCores()
        {
            done = true;

            for (auto& thread : threads)
                thread.join();
        }

    private:
        std::atomic<bool> done { false };
        std::atomic<double> sink { 0.0 };
        std::vector<std::thread> threads;
    };

    // Empty fixture that only binds the parameter type for TEST_P.
    class ReportedLatency : public testing::TestWithParam<LatencyCase>
    {};
}

TEST_P (ReportedLatency, IsNoneAndNeverChanges)
{
    const auto& c = GetParam();
    AmbrelAudioProcessor processor;
    // Both line bypasses are forced off so every case runs both lines, leaving main bypass as the
    // only switch a case varies.
    setSwitch (processor.upperIsBypassParam, false);
    setSwitch (processor.lowerIsBypassParam, false);
    setSwitch (processor.mainIsBypassParam, c.mainBypass);

    LatencyListener listener;
    // Attached before the first preparation, so a latency notification from any prepare call
    // counts.
    processor.addListener (&listener);

    {
        // The optional scopes the load to this block: the destructor joins the threads at the
        // closing brace, before the oversized block is processed.
        std::optional<BusyCores> busy;

        if (c.everyCoreBusy)
            busy.emplace();

        // No case uses a rate of 0, so the first preparation always counts as a new rate.
        auto previousRate = 0.0;

        for (const auto& p : c.preparations)
        {
            prepare (processor, p.sampleRate, p.blockSize);
            EXPECT_EQ (processor.getLatencySamples(), 0)
                << "after preparing for " << p.blockSize << " samples at " << p.sampleRate << " Hz";

            // A new rate still runs the probe: a silent block of the prepared length.
            if (std::exchange (previousRate, p.sampleRate) != p.sampleRate)
            {
                // In GrowthAtTheSameRate only the first 44100 Hz preparation checks 512; the later
                // 32768 and 64 skip the check, because std::exchange returned an unchanged rate.
                EXPECT_EQ (processor.latencyProbeBuffer.getNumSamples(), p.blockSize);
            }
        }
    }

    // A block longer than any prepared one makes the processor prepare itself.
    juce::AudioBuffer<float> longer (2, 40000);
    // Constructing an AudioBuffer does not promise zeroed samples, so it is cleared to make the
    // block silent.
    longer.clear();
    juce::MidiBuffer midi;
    processor.processBlock (longer, midi);
    EXPECT_EQ (processor.getLatencySamples(), 0) << "after a block of 40000 samples";

    // Counted over the whole test, including the preparation triggered by the 40000-sample block.
    EXPECT_EQ (listener.latencyChanges, 0);
    // The listener is declared after the processor and is destroyed first, so it is removed here
    // to leave the processor no dangling pointer.
    processor.removeListener (&listener);
}

// Nine cases cover a 3 × 3 grid of rates and block sizes, and the rest run sequences. The trailing
// booleans fill mainBypass and then everyCoreBusy in declaration order.
INSTANTIATE_TEST_SUITE_P (
    Preparations, ReportedLatency,
    testing::Values (
        LatencyCase { "Rate22050Block32", { { 22050.0, 32 } } }, LatencyCase { "Rate22050Block512", { { 22050.0, 512 } } },
        LatencyCase { "Rate22050Block32768", { { 22050.0, 32768 } } }, LatencyCase { "Rate44100Block32", { { 44100.0, 32 } } },
        LatencyCase { "Rate44100Block512", { { 44100.0, 512 } } }, LatencyCase { "Rate44100Block32768", { { 44100.0, 32768 } } },
        LatencyCase { "Rate96000Block32", { { 96000.0, 32 } } }, LatencyCase { "Rate96000Block512", { { 96000.0, 512 } } },
        LatencyCase { "Rate96000Block32768", { { 96000.0, 32768 } } },
        LatencyCase { "GrowthAtTheSameRate", { { 44100.0, 512 }, { 44100.0, 32768 }, { 44100.0, 64 } } },
        LatencyCase { "RateAfterRate", { { 44100.0, 512 }, { 96000.0, 4096 }, { 22050.0, 256 }, { 48000.0, 8192 } } },
        LatencyCase { "MainBypassOn", { { 48000.0, 512 }, { 96000.0, 32768 } }, true },
        LatencyCase { "EveryCoreBusy", { { 96000.0, 512 }, { 44100.0, 32768 }, { 48000.0, 2048 } }, false, true }),
    [] (const testing::TestParamInfo<LatencyCase>& info) { return std::string (info.param.name); });
