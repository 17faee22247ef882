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

    // The reverbs, the limiter and the work buffers are always ready for blocks at least this long,
    // so that the slices of a too-long block are never tiny. Up to the reverbs' own 8192-sample
    // partition the framework builds the same convolution whatever the block size.
    constexpr int smallestBlockCapacity = 1024;

    bool isUsableRate (double sampleRate) noexcept
    {
        return sampleRate >= lowestUsableRate && sampleRate <= highestUsableRate;
    }

    // Ends silent and numSamples long, with room for capacity samples. It allocates only when the
    // room grows, so a host that varies its block size within what it prepared never allocates
    // on the audio thread.
    void resizeWorkBuffer (juce::AudioBuffer<float>& buffer, int numSamples, int capacity)
    {
        buffer.clear();
        buffer.setSize (chainChannels, capacity, false, false, true);
        buffer.setSize (chainChannels, numSamples, false, false, true);
    }

    void resetReverb (std::unique_ptr<CustomConvReverb>& reverb) noexcept
    {
        if (reverb != nullptr && reverb->convolution != nullptr)
            reverb->convolution->reset();
    }
}

void AmbrelAudioProcessor::sizeWorkBuffers (int numSamples, int capacity)
{
    for (auto* workBuffer : { &upperDryBuffer, &upperLineBuffer, &lowerDryBuffer,
                              &lowerLineBuffer, &upperReverbBuffer, &lowerReverbBuffer })
        resizeWorkBuffer (*workBuffer, numSamples, capacity);
}

void AmbrelAudioProcessor::growBlockCapacity (int capacity)
{
    if (capacity <= (int) chainSpec.maximumBlockSize)
        return;

    chainSpec.maximumBlockSize = (juce::uint32) capacity;

    // Nothing rate-dependent has been built yet.
    if (chainSpec.sampleRate <= 0.0)
        return;

    // At an unchanged rate the framework's convolution keeps the response it holds and builds its
    // engine again from it; the delay memories and their write positions are not touched.
    for (auto* reverb : { upperReverb.get(), lowerReverb.get() })
        if (reverb != nullptr && reverb->convolution != nullptr)
            reverb->convolution->prepare (chainSpec);

    LineMixer::prepareLimiter (outputLimiter, chainSpec);
}

void AmbrelAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    const auto blockSize = juce::jmax (0, samplesPerBlock);

    // Anything but a new usable whole-number rate keeps the delay memories and the reverbs.
    const auto rebuilds = isUsableRate (sampleRate) && (double) upperDelay.bufferSampleRate != sampleRate;

    // A rebuild prepares for this block size. Otherwise the capacity only grows: a host that asks
    // for shorter blocks may still send the longer ones it asked for before.
    const auto capacity = juce::jmax (blockSize, smallestBlockCapacity,
                                      rebuilds ? 0 : (int) chainSpec.maximumBlockSize);

    filterSpec.maximumBlockSize = (juce::uint32) blockSize;
    sizeWorkBuffers (blockSize, capacity);
    preparedBlockSize = (float) samplesPerBlock;

    if (! rebuilds)
    {
        growBlockCapacity (capacity);
        return;
    }

    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) capacity, (juce::uint32) chainChannels };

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
    chainSpec = spec;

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
    const auto hostRate = getSampleRate();
    const auto capacity = (int) chainSpec.maximumBlockSize;

    // A block longer than anything prepared, from a built chain at its own rate (or at a rate it
    // cannot use): growing the chain here would allocate on the audio thread, so the block runs
    // in slices as if the host had sent shorter ones. A new usable rate rebuilds below instead.
    const auto rateUnchanged = preparedSampleRate == (float) hostRate || ! isUsableRate (hostRate);

    if (numSamples > capacity && preparedSampleRate > 0.0f && rateUnchanged)
    {
        processInSlices (buffer, capacity);
        return;
    }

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

    processPreparedBlock (buffer, 0);
}

void AmbrelAudioProcessor::processInSlices (juce::AudioBuffer<float>& buffer, int sliceLength)
{
    const auto numSamples = buffer.getNumSamples();

    for (int offset = 0; offset < numSamples; offset += sliceLength)
    {
        const auto length = juce::jmin (sliceLength, numSamples - offset);

        // A view of the host's channels: up to 32 channels it needs no memory of its own.
        juce::AudioBuffer<float> slice (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), offset, length);

        // Within the prepared room: nothing is allocated.
        sizeWorkBuffers (length, sliceLength);
        processPreparedBlock (slice, offset);
    }

    // Back to the prepared length, so that the next block of that length needs no preparation.
    sizeWorkBuffers (juce::jmax (0, (int) preparedBlockSize), sliceLength);
}

void AmbrelAudioProcessor::processPreparedBlock (juce::AudioBuffer<float>& buffer, int hostSampleOffset)
{
    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = buffer.getNumChannels();

    processingActive = true;

    for (auto channel = getTotalNumInputChannels(); channel < juce::jmin (getTotalNumOutputChannels(), numChannels); ++channel)
        buffer.clear (channel, 0, numSamples);

    // Nothing usable has been prepared yet, or the work buffers do not match: pass through.
    if (preparedSampleRate <= 0.0f || upperLineBuffer.getNumSamples() != numSamples)
        return;

    // Asked once per host block; a later slice of the block starts that much further on.
    if (playHead != nullptr && hostSampleOffset == 0)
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
    positionSamples = (float) (positionInfo.timeInSamples + hostSampleOffset);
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
