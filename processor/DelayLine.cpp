#include "DelayLine.h"

#include "Smoothing.h"

#include <cmath>
#include <limits>

namespace
{
    constexpr float beatsPerBar = 4.0f;
    constexpr float parameterGlide = 0.005f;

    // How far behind the write position a delay reads, in samples (negative).
    float readOffsetFor (float delayMs, int32_t sampleRate) noexcept
    {
        return (delayMs / -1000.0f) * (float) sampleRate;
    }

    // Brings a read position (write position plus offset) inside [0, length); length > 0.
    inline float wrapReadPosition (float position, int32_t writeIndex, int32_t length) noexcept
    {
        const auto memoryLength = (float) length;

        // A delay that is not a number, or so negative that it points past the memory, hears the
        // sample just written.
        if (std::isnan (position) || position >= memoryLength)
            return (float) writeIndex;

        if (position >= 0.0f)
            return position;

        if (-position < memoryLength)
        {
            // Just below zero, adding the length can round up to the length itself.
            const auto wrapped = position + memoryLength;
            return wrapped < memoryLength ? wrapped : 0.0f;
        }

        // Longer than the memory: whole memory lengths are dropped, leaving a whole-sample position.
        const auto whole = std::trunc (-(double) position);

        if (std::isinf (whole))
            return (float) writeIndex;

        const auto remainder = (int32_t) std::fmod (whole, (double) length);
        const auto wrapped = length - remainder;
        return wrapped == length ? 0.0f : (float) wrapped;
    }
}

DelayLine::DelayLine (const Parameters& parametersToRead, DelayLineState& stateToRun, juce::AudioBuffer<float>& memoryToUse,
                      juce::AudioBuffer<float>& lineBufferToProcess) noexcept
    : parameters (parametersToRead),
      state (stateToRun),
      memory (memoryToUse),
      lineBuffer (lineBufferToProcess)
{
}

void DelayLine::rebuild (int32_t sampleRate)
{
    const auto rate = juce::jmax (0, sampleRate);
    const auto length = memorySeconds * rate;

    juce::AudioBuffer<float> newMemory (2, length);
    newMemory.clear();

    memory = std::move (newMemory);

    state.bufferSampleRate = rate;
    state.writeIndex = 0;
    state.bufferLength = length;
    state.feedbackLeft = 0.0f;
    state.feedbackRight = 0.0f;
}

void DelayLine::clear() noexcept
{
    state.writeIndex = 0;
    state.bufferLength = memorySeconds * state.bufferSampleRate;
    state.feedbackLeft = 0.0f;
    state.feedbackRight = 0.0f;

    // Cleared sample by sample rather than through the buffer's clear flag, so the
    // memory is silent whatever the flag says.
    for (int channel = 0; channel < memory.getNumChannels(); ++channel)
        juce::FloatVectorOperations::clear (memory.getWritePointer (channel), memory.getNumSamples());

    // Only ever smaller than recorded if the memory could not be built; never read past it.
    state.bufferLength = juce::jmin (state.bufferLength, memory.getNumSamples());
}

void DelayLine::settle() noexcept
{
    state.smoothedFeedback = parameters.feed.get();
    state.smoothedWet = parameters.delayWet.get();
}

bool DelayLine::hasUsableMemory (int numSamples) const noexcept
{
    return state.bufferLength > 0 && memory.getNumChannels() >= 2 && memory.getNumSamples() >= state.bufferLength
        && lineBuffer.getNumChannels() >= 2 && lineBuffer.getNumSamples() >= numSamples;
}

void DelayLine::process (int numSamples, float hostBpm, const std::vector<float>& delayBarTable) noexcept
{
    if (parameters.isBypass.get() || numSamples <= 0 || ! hasUsableMemory (numSamples))
        return;

    const auto length = state.bufferLength;

    if (state.writeIndex < 0 || state.writeIndex >= length)
        state.writeIndex = 0;

    auto* memoryLeft = memory.getWritePointer (0);
    auto* memoryRight = memory.getWritePointer (1);
    auto* left = lineBuffer.getWritePointer (0);
    auto* right = lineBuffer.getWritePointer (1);

    const auto& feed = parameters.feed;
    const auto& wet = parameters.delayWet;
    const auto& isMS = parameters.isMS;
    const auto& time = parameters.time;
    const auto& isTriplet = parameters.isTriplet;
    const juce::AudioProcessorParameter& tempo = parameters.tempo;

    // The state is worked on in locals and stored back after the block: the memory is float
    // too, so writing it would otherwise make the compiler reload every field per sample.
    auto feedbackLeft = state.feedbackLeft;
    auto feedbackRight = state.feedbackRight;
    auto smoothedFeedback = state.smoothedFeedback;
    auto smoothedWet = state.smoothedWet;
    auto delayMs = state.delayMs;
    auto position = state.readPosition;
    auto writeIndex = state.writeIndex;
    const auto sampleRate = state.bufferSampleRate;

    // The offset behind the write position changes only with the delay time: it is worked out
    // again only then, with the same arithmetic, so every position comes out the same.
    auto offsetDelayMs = std::numeric_limits<float>::quiet_NaN();
    auto offset = 0.0f;

    for (int n = 0; n < numSamples; ++n)
    {
        const auto inLeft = left[n];
        const auto inRight = right[n];

        // Parameters are read afresh for every sample: automation lands on the sample.
        smoothedFeedback = Smoothing::step (smoothedFeedback, feed.get(), parameterGlide);
        smoothedWet = Smoothing::step (smoothedWet, wet.get(), parameterGlide);

        delayMs = isMS.get() ? time.get() : tempoDelayMs (tempo.getValue(), isTriplet.get(), hostBpm, delayBarTable);

        if (! (delayMs == offsetDelayMs))
        {
            offsetDelayMs = delayMs;
            offset = readOffsetFor (delayMs, sampleRate);
        }

        position = wrapReadPosition (offset + (float) writeIndex, writeIndex, length);

        memoryLeft[writeIndex] = inLeft + feedbackLeft;
        memoryRight[writeIndex] = inRight + feedbackRight;

        // Read after the write, so a delay under one sample hears the sample just written.
        const auto i0 = (int) position;
        const auto i1 = i0 + 1 >= length ? 0 : i0 + 1;
        const auto fraction = position - (float) i0;
        const auto delayedLeft = memoryLeft[i0] + (memoryLeft[i1] - memoryLeft[i0]) * fraction;
        const auto delayedRight = memoryRight[i0] + (memoryRight[i1] - memoryRight[i0]) * fraction;

        feedbackLeft = delayedLeft * smoothedFeedback + inLeft;
        feedbackRight = delayedRight * smoothedFeedback + inRight;

        left[n] = (1.0f - smoothedWet) * inLeft + smoothedWet * delayedLeft;
        right[n] = (1.0f - smoothedWet) * inRight + smoothedWet * delayedRight;

        if (++writeIndex >= length)
            writeIndex = 0;
    }

    state.feedbackLeft = feedbackLeft;
    state.feedbackRight = feedbackRight;
    state.smoothedFeedback = smoothedFeedback;
    state.smoothedWet = smoothedWet;
    state.delayMs = delayMs;
    state.readPosition = position;
    state.writeIndex = writeIndex;
}

float DelayLine::tempoDelayMs (float tempoNormalised, bool triplet, float hostBpm,
                               const std::vector<float>& delayBarTable) noexcept
{
    if (delayBarTable.empty())
        return 0.0f;

    const auto lastStep = (float) (delayBarTable.size() - 1);
    auto scaled = tempoNormalised * lastStep;

    // Out-of-range or NaN values clamp to the table rather than index outside it.
    if (! (scaled >= 0.0f))
        scaled = 0.0f;

    scaled = juce::jmin (scaled, lastStep);

    const auto step = (size_t) std::round (scaled);
    auto delayMs = 60000.0f / hostBpm * beatsPerBar * delayBarTable[step];

    if (triplet)
        delayMs = (delayMs + delayMs) / 3.0f;

    return delayMs;
}

float DelayLine::readPositionFor (float delayMs, int32_t sampleRate, int32_t writeIndex, int32_t length) noexcept
{
    if (length <= 0)
        return 0.0f;

    return wrapReadPosition (readOffsetFor (delayMs, sampleRate) + (float) writeIndex, writeIndex, length);
}

double DelayLine::loopSamples (float delayMs, int32_t sampleRate) noexcept
{
    const auto length = memorySeconds * juce::jmax (0, sampleRate);

    if (length <= 0)
        return 0.0;

    const auto position = (double) readPositionFor (delayMs, sampleRate, 0, length);
    const auto lag = position > 0.0 ? (double) length - position : 0.0;
    return lag + 1.0;
}
