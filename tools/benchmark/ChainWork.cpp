/*
 * Wraps the whole processor as benchmark work. The constructor applies the scenario's settings,
 * prepares the processor, and, when responses are awaited, feeds silent blocks for up to 60 s
 * until they are installed. process passes each block straight to processBlock.
 */
#include "ChainWork.h"

#include "tests/support/ChainScenarios.h"

#include <cstdio>

ChainWork::ChainWork (double sampleRate, int blockSize, const Settings& settings, Responses responses)
{
    settings (processor);
    ChainScenarios::prepare (processor, sampleRate, blockSize);

    if (responses == Responses::notAwaited)
        return;

    juce::AudioBuffer<float> silence (2, blockSize);

    const auto installed = ChainScenarios::processUntilInstalled (
        processor,
        [&]
        {
            silence.clear();
            processor.processBlock (silence, midi);
        },
        std::chrono::seconds (60));

    if (! installed)
        std::printf ("(impulse responses not installed: the reverbs convolve with a unit impulse)\n");
}

void ChainWork::process (juce::AudioBuffer<float>& block)
{
    processor.processBlock (block, midi);
}
