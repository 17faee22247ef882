#include "PluginProcessor.h"

#include "BiquadLimiterDsp.h"
#include "CustomConvReverb.h"
#include "DelayLine.h"
#include "LineMixer.h"

#include <new>

namespace
{
    // Rates the chain can be built for. Anything else (zero, negative, not a number, absurdly
    // high) keeps whatever was prepared before; before the first usable rate, blocks pass through.
    constexpr double lowestUsableRate = 1.0;
    constexpr double highestUsableRate = 10000000.0;

    constexpr double lowestFilterRate = 1000.0;
    constexpr double highestFilterRate = 10000000.0;
    constexpr double fallbackFilterRate = 44100.0;

    constexpr int chainChannels = 2;
    constexpr int audioParameterCount = 41;

    bool isUsableRate (double sampleRate) noexcept
    {
        return sampleRate >= lowestUsableRate && sampleRate <= highestUsableRate;
    }

    // Ends silent; keeps its allocation whenever the new size fits, so a host that varies its
    // block size below the prepared one never allocates on the audio thread.
    void resizeWorkBuffer (juce::AudioBuffer<float>& buffer, int numSamples)
    {
        buffer.clear();
        buffer.setSize (chainChannels, numSamples, false, false, true);
    }

    void resetReverb (std::unique_ptr<CustomConvReverb>& reverb) noexcept
    {
        if (reverb != nullptr && reverb->convolution != nullptr)
            reverb->convolution->reset();
    }
}

void AmbrelAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    const auto blockSize = juce::jmax (0, samplesPerBlock);

    filterSpec.maximumBlockSize = (juce::uint32) blockSize;

    for (auto* workBuffer : { &upperDryBuffer, &upperLineBuffer, &lowerDryBuffer,
                              &lowerLineBuffer, &upperReverbBuffer, &lowerReverbBuffer })
        resizeWorkBuffer (*workBuffer, blockSize);

    preparedBlockSize = (float) samplesPerBlock;

    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) blockSize, (juce::uint32) chainChannels };

    // Same whole-number rate as the delay memories: only the block size changed.
    if ((double) upperDelay.bufferSampleRate == sampleRate)
        return;

    if (! isUsableRate (sampleRate))
        return;

    playHead = getPlayHead();
    positionSamples = -1.0f;

    const auto wholeRate = (int32_t) sampleRate;
    DelayLine (line (Line::upper)).rebuild (wholeRate);
    currentSampleRate = (float) sampleRate;
    DelayLine (line (Line::lower)).rebuild (wholeRate);

    // The new reverb exists before the old one goes.
    upperReverb = std::make_unique<CustomConvReverb>();
    lowerReverb = std::make_unique<CustomConvReverb>();
    upperReverb->convolution->prepare (spec);
    lowerReverb->convolution->prepare (spec);
    upperIrType = -1;
    lowerIrType = -1;

    LineMixer::prepareLimiter (outputLimiter, spec);

    preparedSampleRate = (float) sampleRate;

    filterSpec.sampleRate = (sampleRate >= lowestFilterRate && sampleRate <= highestFilterRate) ? sampleRate
                                                                                                 : fallbackFilterRate;
    filterSpec.numChannels = (juce::uint32) chainChannels;
    upperBiquad->sampleRate = (double) (float) sampleRate;
    lowerBiquad->sampleRate = (double) (float) sampleRate;

    latencyProbeBuffer.setSize (getTotalNumInputChannels(), blockSize, false, false, false);
    latencyProbeBuffer.clear();

    // The reported latency is what one block of the chain takes to run, in samples.
    juce::MidiBuffer noMidi;
    const auto startTicks = juce::Time::getHighResolutionTicks();
    processBlock (latencyProbeBuffer, noMidi);
    const auto elapsedTicks = juce::Time::getHighResolutionTicks() - startTicks;

    measuredLatency = (int32_t) (juce::Time::highResolutionTicksToSeconds (elapsedTicks) * sampleRate);
    setLatencySamples (measuredLatency);
}

void AmbrelAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Flush-to-zero and denormals-are-zero for the whole chain, restored on every way out.
    const juce::ScopedNoDenormals noDenormals;

    // The VST3 client drops every notification made while it applies a change the host made
    // itself, so a slot recall the host triggered has not reached it yet: tell it now.
    if (presetRecallPending.exchange (false))
        for (int index = 0; index < audioParameterCount; ++index)
            if (auto* parameter = getParameters()[index])
                parameter->sendValueChangedMessageToListeners (parameter->getValue());

    if (mainIsBypassParam->get())
    {
        // Echoes and tails that were sounding when the bypass went on must not return after it.
        if (processingActive)
        {
            processingActive = false;
            DelayLine (line (Line::upper)).clear();
            DelayLine (line (Line::lower)).clear();
            resetReverb (upperReverb);
            resetReverb (lowerReverb);
        }

        return;
    }

    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = buffer.getNumChannels();
    const auto hostRate = getSampleRate();

    // Compared in single precision, as stored: an unchanged rate never prepares again.
    if (preparedSampleRate != (float) hostRate || preparedBlockSize != (float) numSamples)
    {
        try
        {
            prepareToPlay (hostRate, numSamples);
        }
        catch (const std::bad_alloc&)
        {
            // A rate change whose memory could not be had: the block passes through.
            return;
        }
    }

    processingActive = true;

    for (auto channel = getTotalNumInputChannels(); channel < juce::jmin (getTotalNumOutputChannels(), numChannels); ++channel)
        buffer.clear (channel, 0, numSamples);

    // Nothing usable has been prepared yet, or the work buffers do not match: pass through.
    if (preparedSampleRate <= 0.0f || upperLineBuffer.getNumSamples() != numSamples)
        return;

    if (playHead != nullptr)
    {
        // A failed query leaves the record as it was.
        if (const auto position = playHead->getPosition())
        {
            if (const auto bpm = position->getBpm())
                positionInfo.bpm = *bpm;

            if (const auto timeInSamples = position->getTimeInSamples())
                positionInfo.timeInSamples = *timeInSamples;

            positionInfo.isPlaying = position->getIsPlaying();
        }
    }

    // Below 1 bpm (or not a number) the tempo arithmetic would divide by nothing.
    hostBpm = juce::jmax (1.0f, (float) positionInfo.bpm);
    positionSamples = (float) positionInfo.timeInSamples;
    const auto samplesPerBeat = (float) ((double) currentSampleRate * (60.0 / (double) hostBpm));
    const auto hostPlaying = positionInfo.isPlaying;

    float upperEqLfo = 0.0f;
    float lowerEqLfo = 0.0f;
    stepEqLfos (numSamples, samplesPerBeat, hostPlaying, upperEqLfo, lowerEqLfo);

    // A mono block feeds both sides of the chain; a block without channels feeds it silence.
    for (int channel = 0; channel < chainChannels; ++channel)
    {
        for (auto* target : { &upperLineBuffer, &upperDryBuffer, &lowerLineBuffer, &lowerDryBuffer })
        {
            if (numChannels > 0)
                target->copyFrom (channel, 0, buffer, juce::jmin (channel, numChannels - 1), 0, numSamples);
            else
                target->clear (channel, 0, numSamples);
        }
    }

    DelayLine (line (Line::upper)).process (numSamples, hostBpm, delayBarTable);
    DelayLine (line (Line::lower)).process (numSamples, hostBpm, delayBarTable);

    processSweptEq (Line::upper, numSamples, upperEqLfo);
    processSweptEq (Line::lower, numSamples, lowerEqLfo);

    float upperPanPhase = 0.0f;
    float lowerPanPhase = 0.0f;
    stepPanLfos (numSamples, samplesPerBeat, hostPlaying, upperPanPhase, lowerPanPhase);

    processAutoPan (Line::upper, numSamples, upperPanPhase);
    processAutoPan (Line::lower, numSamples, lowerPanPhase);

    processAmbientReverb (Line::upper, numSamples);
    processAmbientReverb (Line::lower, numSamples);

    LineMixer (*this).process (buffer, numSamples);

    // The chain and its limiter are stereo; channels beyond the second carry nothing.
    for (int channel = chainChannels; channel < numChannels; ++channel)
        buffer.clear (channel, 0, numSamples);
}
