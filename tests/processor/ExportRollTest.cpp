// An offline export depends only on what it renders from the roll. However many stopped blocks a
// host sends before it rolls (an exporter sends a few in real time, then prepares offline and sends
// some more), the EQ filters and the pan gains start the roll where the host's position puts their
// LFOs. In real time the filter still glides there from where the stopped LFO had taken it.

#include <gtest/gtest.h>

#include "processor/BiquadLimiterDsp.h"
#include "support/ProcessorTestSupport.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

using namespace ProcessorTestSupport;
using Line = AmbrelAudioProcessor::Line;

namespace
{
    constexpr int exportBlockSize = 1024;

    // The host's transport: stopped, or rolling from a position, at 120 bpm.
    class Transport : public juce::AudioPlayHead
    {
    public:
        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo position;
            position.setBpm (120.0);
            position.setIsPlaying (playing);
            position.setTimeInSamples (samplePosition);
            return position;
        }

        bool playing = false;
        juce::int64 samplePosition = 0;
    };

    juce::MemoryBlock stateOnSlot (int slot)
    {
        AmbrelAudioProcessor saved;
        setSwitch (saved.presetSwitches->at ((size_t) (9 - slot)), true);

        juce::MemoryBlock state;
        saved.getStateInformation (state);
        return state;
    }

    // The stopped blocks before the roll: real-time ones, then offline ones after the exporter's
    // switch to offline and its second preparation.
    struct PreRoll
    {
        int realtimeBlocks;
        int offlineBlocks;
    };

    // Where the roll's first block starts: a 768-sample block before the timeline's start and a
    // 256-sample one at it (as Ardour's exporter rolls), or whole blocks from the start.
    enum class RollStart
    {
        beforeZero,
        atZero
    };

    void processSilence (AmbrelAudioProcessor& processor, juce::AudioBuffer<float>& buffer, int numBlocks)
    {
        juce::MidiBuffer midi;

        for (int block = 0; block < numBlocks; ++block)
        {
            buffer.clear();
            processor.processBlock (buffer, midi);
        }
    }

    // A fresh instance given the state, taken through the pre-roll and then rolled through
    // `seconds` of noise; the output from the roll on, both channels one after the other.
    std::vector<float> exportOf (const juce::MemoryBlock& state, double rate, PreRoll preRoll, RollStart rollStart,
                                 double seconds)
    {
        AmbrelAudioProcessor processor;
        Transport transport;
        processor.setPlayHead (&transport);
        processor.setStateInformation (state.getData(), (int) state.getSize());

        juce::AudioBuffer<float> buffer (2, exportBlockSize);
        prepare (processor, rate, exportBlockSize);
        processSilence (processor, buffer, preRoll.realtimeBlocks);

        processor.setNonRealtime (true);
        prepare (processor, rate, exportBlockSize);
        processSilence (processor, buffer, preRoll.offlineBlocks);

        std::vector<int> lengths;

        if (rollStart == RollStart::beforeZero)
            lengths = { 768, 256 };

        const auto total = (int) (seconds * rate);

        for (auto rolled = 0; rolled < total; rolled += exportBlockSize)
            lengths.push_back (exportBlockSize);

        transport.playing = true;
        transport.samplePosition = rollStart == RollStart::beforeZero ? -768 : 0;

        juce::Random random (41);
        juce::MidiBuffer midi;
        std::vector<float> left, right;

        for (const auto length : lengths)
        {
            juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, length);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < length; ++i)
                    block.setSample (channel, i, 0.5f * random.nextFloat() - 0.25f);

            processor.processBlock (block, midi);
            left.insert (left.end(), block.getReadPointer (0), block.getReadPointer (0) + length);
            right.insert (right.end(), block.getReadPointer (1), block.getReadPointer (1) + length);
            transport.samplePosition += length;
        }

        left.insert (left.end(), right.begin(), right.end());
        return left;
    }

    // The largest difference in dB below the reference's peak.
    double differenceBelowPeak (const std::vector<float>& output, const std::vector<float>& reference)
    {
        auto peak = 0.0f, largest = 0.0f;

        for (size_t i = 0; i < reference.size() && i < output.size(); ++i)
        {
            peak = std::max (peak, std::abs (reference[i]));
            largest = std::max (largest, std::abs (output[i] - reference[i]));
        }

        if (largest == 0.0f)
            return -400.0;

        return juce::Decibels::gainToDecibels (largest / peak, -400.0f);
    }

    using RollCase = std::tuple<int, double, RollStart>;

    class ExportFromTheRoll : public testing::TestWithParam<RollCase>
    {};
}

// Slot 9 runs the EQ LFOs on both lines, slot 2 on line 2 alone; both pan both lines.
TEST_P (ExportFromTheRoll, IsTheSameHoweverManyStoppedBlocksCameBefore)
{
    const auto [slot, rate, rollStart] = GetParam();
    const auto state = stateOnSlot (slot);
    constexpr double seconds = 1.5;

    const auto reference = exportOf (state, rate, { 1, 95 }, rollStart, seconds);
    ASSERT_FALSE (reference.empty());
    EXPECT_GT (*std::max_element (reference.begin(), reference.end()), 0.01f);

    for (const auto preRoll : { PreRoll { 5, 95 }, PreRoll { 1, 96 } })
    {
        const auto decibels = differenceBelowPeak (exportOf (state, rate, preRoll, rollStart, seconds), reference);
        EXPECT_LT (decibels, -120.0) << preRoll.realtimeBlocks << " real-time and " << preRoll.offlineBlocks
                                     << " offline stopped blocks against 1 and 95: " << decibels << " dB";
    }
}

INSTANTIATE_TEST_SUITE_P (SlotsRatesAndStarts, ExportFromTheRoll,
                          testing::Combine (testing::Values (9, 2), testing::Values (44100.0, 48000.0, 96000.0),
                                            testing::Values (RollStart::beforeZero, RollStart::atZero)),
                          [] (const testing::TestParamInfo<RollCase>& info)
                          {
                              return "slot" + std::to_string (std::get<0> (info.param)) + "_"
                                  + std::to_string ((int) std::get<1> (info.param)) + "_"
                                  + (std::get<2> (info.param) == RollStart::beforeZero ? "beforeZero" : "atZero");
                          });

// The first playing block after a stop: offline the filters start at the roll's target, in real
// time they glide there within the block, as they always have.
TEST (ExportRoll, OnlyOfflineTheFirstPlayingBlockStartsTheFilterAtItsTarget)
{
    const auto state = stateOnSlot (9);

    for (const auto offline : { false, true })
    {
        AmbrelAudioProcessor processor;
        Transport transport;
        processor.setPlayHead (&transport);
        processor.setStateInformation (state.getData(), (int) state.getSize());
        processor.setNonRealtime (offline);
        prepare (processor, 48000.0, exportBlockSize);

        juce::AudioBuffer<float> buffer (2, exportBlockSize);
        processSilence (processor, buffer, 7);

        transport.playing = true;
        transport.samplePosition = 48000 * 3;
        processSilence (processor, buffer, 1);

        for (const auto which : AmbrelAudioProcessor::bothLines)
        {
            const auto& biquad = *processor.line (which).biquad;
            EXPECT_EQ (biquad.previousCoefficients != biquad.coefficients, ! offline)
                << (offline ? "offline" : "real time") << ", line " << (which == Line::upper ? 1 : 2);
        }

        // Once rolling, a block whose target moves glides in either mode: a jump of 0.37 bar.
        transport.samplePosition += 35520;
        processSilence (processor, buffer, 1);
        const auto& upper = *processor.line (Line::upper).biquad;
        EXPECT_NE (upper.previousCoefficients, upper.coefficients) << (offline ? "offline" : "real time");
    }
}
