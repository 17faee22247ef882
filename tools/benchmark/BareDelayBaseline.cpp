/*
 * Runs two fixed stereo feedback delay lines over each block. process copies the input into the
 * dry buffer and clears the block. processLine then reads each line's ring memory from dry and
 * adds its interpolated output into the block, so the block ends as the sum of both wet signals.
 * Each line keeps its own write position between calls, and both lines share one ring length.
 */
#include "BareDelayBaseline.h"

namespace
{
    constexpr float feedback = 0.5f;
}

BareDelayBaseline::BareDelayBaseline (double sampleRate, int blockSize)
    : length (8 * (int) sampleRate),
      dry (2, blockSize)
{
    // Fractional delays, so every read interpolates.
    const float delaysSeconds[] = { 0.35f, 0.5f };

    for (int l = 0; l < 2; ++l)
    {
        for (auto& channel : lines[l].memory)
            channel.assign ((size_t) length, 0.0f);

        lines[l].delaySamples = delaysSeconds[l] * (float) sampleRate + 0.37f;
    }
}

void BareDelayBaseline::processLine (Line& line, const float* const* input, float* const* output, int numSamples) noexcept
{
    for (int c = 0; c < 2; ++c)
    {
        auto* memory = line.memory[c].data();
        // Both channels start from the same stored index and advance a local copy. The stored
        // index moves once, at the end.
        auto writeIndex = line.writeIndex;

        for (int i = 0; i < numSamples; ++i)
        {
            auto position = (float) writeIndex - line.delaySamples;

            // A single wrap is enough while delaySamples stays below length, which holds for
            // delays under 1 s against an 8 s ring.
            if (position < 0.0f)
                position += (float) length;

            const auto i0 = (int) position;
            // Wraps the neighbour to 0 so that an i0 of length - 1 never reads past the memory.
            const auto i1 = i0 + 1 == length ? 0 : i0 + 1;
            const auto fraction = position - (float) i0;
            const auto delayed = memory[i0] + (memory[i1] - memory[i0]) * fraction;

            memory[writeIndex] = input[c][i] + delayed * feedback;
            output[c][i] += delayed;

            if (++writeIndex == length)
                writeIndex = 0;
        }
    }

    line.writeIndex = (line.writeIndex + numSamples) % length;
}

void BareDelayBaseline::process (juce::AudioBuffer<float>& block)
{
    const auto numSamples = block.getNumSamples();

    for (int c = 0; c < 2; ++c)
        dry.copyFrom (c, 0, block, c, 0, numSamples);

    // Cleared because processLine adds into the output.
    block.clear();

    for (auto& line : lines)
        processLine (line, dry.getArrayOfReadPointers(), block.getArrayOfWritePointers(), numSamples);
}
