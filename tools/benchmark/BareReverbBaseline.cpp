/*
 * Adds two framework convolutions after the bare delay lines. process runs the delays in place,
 * then for each convolution copies the block into send, convolves it and adds the result back. The
 * second convolution therefore copies a block that already holds the first one's output. The
 * constructor loads the same response into both and, when a response is embedded, feeds silent
 * blocks until both have it installed or 60 s pass.
 */
#include "BareReverbBaseline.h"

#include "processor/AmbientReverb.h"
#include "processor/CustomConvReverb.h"

#include <chrono>
#include <cstdio>
#include <thread>

BareReverbBaseline::BareReverbBaseline (double sampleRate, int blockSize, int ambientType)
    : delays (sampleRate, blockSize),
      send (2, blockSize)
{
    const auto response = AmbientReverb::impulseResponseForType (ambientType);
    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) blockSize, 2 };

    for (auto& reverb : reverbs)
    {
        reverb = std::make_unique<juce::dsp::Convolution> (juce::dsp::Convolution::Latency { CustomConvReverb::fixedLatency });
        reverb->prepare (spec);

        // With no embedded data nothing is loaded, so each convolution keeps its unit impulse and
        // the wait below is skipped.
        if (response.data != nullptr)
            reverb->loadImpulseResponse (response.data, response.size, juce::dsp::Convolution::Stereo::yes,
                                         juce::dsp::Convolution::Trim::yes, 0, juce::dsp::Convolution::Normalise::yes);
    }

    if (response.data == nullptr)
    {
        std::printf ("(impulse response %d is not embedded: the baseline convolves with a unit impulse)\n", ambientType);
        return;
    }

    // The loads finish on the convolutions' own threads; blocks must run for them to be taken up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (60);

    // A current size of 1 or less means the loaded response is not in yet. The loop ends at
    // whichever comes first, both installed or the deadline, and reports no timeout.
    while (std::chrono::steady_clock::now() < deadline
           && (reverbs[0]->getCurrentIRSize() <= 1 || reverbs[1]->getCurrentIRSize() <= 1))
    {
        send.clear();
        juce::dsp::AudioBlock<float> audio (send);

        for (auto& reverb : reverbs)
            reverb->process (juce::dsp::ProcessContextReplacing<float> (audio));

        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }
}

void BareReverbBaseline::process (juce::AudioBuffer<float>& block)
{
    const auto numSamples = block.getNumSamples();
    delays.process (block);

    for (auto& reverb : reverbs)
    {
        for (int c = 0; c < 2; ++c)
            send.copyFrom (c, 0, block, c, 0, numSamples);

        // send holds blockSize samples. The sub-block limits the convolution to this block's
        // length, which must not exceed blockSize.
        auto audio = juce::dsp::AudioBlock<float> (send).getSubBlock (0, (size_t) numSamples);
        reverb->process (juce::dsp::ProcessContextReplacing<float> (audio));

        for (int c = 0; c < 2; ++c)
            block.addFrom (c, 0, send, c, 0, numSamples);
    }
}
