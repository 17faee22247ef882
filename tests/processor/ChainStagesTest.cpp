/*
 * Drives a fully switched-on AmbrelAudioProcessor, with both EQ sweeps, auto-pans and reverbs
 * active, through many blocks. An AllocationCounter confirms that processBlock neither allocates
 * nor frees memory, even while new reverb responses are requested and installed. A second test
 * checks that, with no play head, each block advances the stopped sample counter once per LFO
 * stage, and that both swept frequencies it publishes stay within their bands.
 */
#include <gtest/gtest.h>

#include "processor/CustomConvReverb.h"
#include "processor/PluginProcessor.h"
#include "support/AllocationCounter.h"
#include "support/ProcessorTestSupport.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace
{
    using ProcessorTestSupport::setPlain;
    using ProcessorTestSupport::setSwitch;

    // Every buffer, preparation and counter check in these tests uses this length.
    constexpr int blockSize = 512;

    // Both EQs swept (a low-pass and a peak), both auto-pans on with different shapes and
    // both reverbs returning, with the host stopped so the LFOs run from the counter.
    void switchEveryStageOn (AmbrelAudioProcessor& processor, float upperType, float lowerType)
    {
        setSwitch (processor.mainIsBypassParam, false);

        // Each entry gives a parameter's value for the upper line and then for the lower line.
        ChainScenarios::setLines (processor,
                                  { { "is_Bypass", 0.0f, 0.0f },
                                    { "Freq_EQShape", 1.0f, 2.0f },
                                    { "Freq", 300.0f, 14500.0f },
                                    { "Freq_Level", 13.0f, 16.0f },
                                    { "Rate", 2.0f, 9.0f },
                                    { "Pan_EQShape", 1.0f, 1.0f },
                                    { "Pan_Shape", 0.0f, 2.0f },
                                    { "Pan_Level", 15.0f, 10.0f },
                                    { "Shape", 0.8f, 0.8f },
                                    { "Main_Pan", 0.3f, 0.7f },
                                    { "Ambient", 0.5f, 0.5f },
                                    { "Type", upperType, lowerType } });
    }

    juce::AudioBuffer<float> noiseBlock (juce::Random& random)
    {
        juce::AudioBuffer<float> buffer (2, blockSize);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (channel, i, (random.nextFloat() * 2.0f - 1.0f) * 0.3f);

        return buffer;
    }

    // Processes blocks until both reverbs hold their responses (or a generous time has passed).
    bool processUntilInstalled (AmbrelAudioProcessor& processor, std::vector<juce::AudioBuffer<float>>& blocks)
    {
        // The counter i wraps modulo the number of blocks, so the lambda cycles through the same
        // buffers for as long as installation takes.
        juce::MidiBuffer midi;
        size_t i = 0;

        return ChainScenarios::processUntilInstalled (processor,
                                                      [&] { processor.processBlock (blocks[i++ % blocks.size()], midi); });
    }

    bool isClean (const juce::AudioBuffer<float>& buffer)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                if (! ProcessorTestSupport::isFiniteAndNormal (buffer.getSample (channel, i)))
                    return false;

        return true;
    }

    // Installation has to finish before counting, so that the loading of the first responses falls
    // outside the measured region.
    TEST (ChainStages, EveryStageRunsWithoutAllocatingEvenAcrossAResponseChange)
    {
        AmbrelAudioProcessor processor;
        switchEveryStageOn (processor, 3.0f, 3.0f);
        ProcessorTestSupport::prepare (processor, 48000.0, blockSize);

        juce::Random random (7);
        std::vector<juce::AudioBuffer<float>> blocks;

        for (int i = 0; i < 16; ++i)
            blocks.push_back (noiseBlock (random));

        ASSERT_TRUE (processUntilInstalled (processor, blocks));

        juce::MidiBuffer midi;
        auto& firstBlock = blocks.front();

        {
            AllocationCounter counter;

            // 300 blocks reuse the 16 pre-made buffers, so the test itself creates no buffers
            // inside the counted region.
            for (int i = 0; i < 300; ++i)
                processor.processBlock (blocks[(size_t) i % blocks.size()], midi);

            // Both counts must be zero, so processBlock neither takes nor returns heap memory.
            EXPECT_EQ (counter.allocations(), 0u);
            EXPECT_EQ (counter.releases(), 0u);
        }

        // A new type is only posted to the loader; installing it later swaps engines on the
        // audio thread and hands the old one back to the loader to free.
        const auto loadsBefore = processor.upperReverb->requestedLoads;
        // Changing both types only posts a load request and does no loading on the calling thread.
        setPlain (processor.upperTypeParam, 8.0f);
        setPlain (processor.lowerTypeParam, 6.0f);

        {
            AllocationCounter counter;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (30);

            // The loop keeps processing until both installed responses drop to 20000 samples or
            // fewer, or until 30 seconds pass.
            while (std::chrono::steady_clock::now() < deadline
                   && (processor.upperReverb->convolution->getCurrentIRSize() > 20000
                       || processor.lowerReverb->convolution->getCurrentIRSize() > 20000))
            {
                // The sleep gives the loader thread time to build the new responses while blocks
                // keep arriving.
                processor.processBlock (firstBlock, midi);
                std::this_thread::sleep_for (std::chrono::milliseconds (2));
            }

            // These 50 blocks after the swap still run inside the counter, so installation and
            // handing back the old engine must not allocate or free on this thread.
            for (int i = 0; i < 50; ++i)
                processor.processBlock (blocks[(size_t) i % blocks.size()], midi);

            EXPECT_EQ (counter.allocations(), 0u);
            EXPECT_EQ (counter.releases(), 0u);
        }

        EXPECT_LE (processor.upperReverb->convolution->getCurrentIRSize(), 20000);
        EXPECT_LE (processor.lowerReverb->convolution->getCurrentIRSize(), 20000);
        // The type change must have produced exactly one new upper load request.
        EXPECT_EQ (processor.upperReverb->requestedLoads, loadsBefore + 1);

        auto output = noiseBlock (random);
        processor.processBlock (output, midi);
        // Output after the swap must be finite and normal in every sample.
        EXPECT_TRUE (isClean (output));
    }

    TEST (ChainStages, TheLfosStepOncePerStageInEveryProcessedBlock)
    {
        AmbrelAudioProcessor processor;
        switchEveryStageOn (processor, 1.0f, 1.0f);
        ProcessorTestSupport::prepare (processor, 48000.0, blockSize);

        // Without a play head the host counts as stopped: the probe block and each block
        // after it advance the counter twice.
        const auto afterPreparation = processor.stoppedSampleCounter;
        EXPECT_EQ (afterPreparation, 2 * blockSize);

        juce::MidiBuffer midi;
        juce::AudioBuffer<float> buffer (2, blockSize);
        buffer.clear();
        processor.processBlock (buffer, midi);
        // One more 512-sample block adds 2 × 512 = 1024 to the counter, one step per stage.
        EXPECT_EQ (processor.stoppedSampleCounter, afterPreparation + 2 * blockSize);

        // The swept frequencies of both lines were published and stay inside their bands.
        EXPECT_GE (processor.firstParamFrequency->get(), 300.0f);
        // The upper sweep must stay within 300 to 1500 Hz and the lower within 400 to 14000 Hz.
        EXPECT_LE (processor.firstParamFrequency->get(), 1500.0f);
        EXPECT_GE (processor.secondParamFrequency->get(), 400.0f);
        EXPECT_LE (processor.secondParamFrequency->get(), 14000.0f);
        // The published upper frequency must match the internal sweep value within 0.01 Hz.
        EXPECT_NEAR (processor.upperSweepFreq, processor.firstParamFrequency->get(), 0.01f);
    }
}
