#include "PluginProcessor.h"

#include "BiquadLimiterDsp.h"
#include "CustomConvReverb.h"
#include "TempoLfo.h"

#include <algorithm>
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

    // The reverbs, the limiter and the work buffers are always ready for blocks at least this long,
    // so that the slices of a too-long block are never tiny. Up to the reverbs' own 8192-sample
    // partition the framework builds the same convolution whatever the block size.
    constexpr int smallestBlockCapacity = 1024;

    bool isUsableRate (double sampleRate) noexcept
    {
        return sampleRate >= lowestUsableRate && sampleRate <= highestUsableRate;
    }

    double filterRateFor (double sampleRate) noexcept
    {
        return (sampleRate >= lowestFilterRate && sampleRate <= highestFilterRate) ? sampleRate : fallbackFilterRate;
    }

    // The tail asked for before the chain is built is worked out at the framework's usual rate.
    constexpr double unpreparedTailRate = 44100.0;

    // What the stages every line passes through after its loop can add to its echoes, at their
    // highest: the feedback carry writes each input twice (two samples in a row, up to twice the
    // level once filtered), the two lines add, then the auto gain and the limiter's make-up.
    double sharedTailGainDb() noexcept
    {
        return TailLength::gainToDb (2.0) + TailLength::gainToDb (2.0) + TailLength::gainToDb (LineMixer::autoGain (0.0f, 0.0f))
            + LineMixer::limiterMakeUpDb;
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

}

void AmbrelAudioProcessor::sizeWorkBuffers (int numSamples, int capacity)
{
    for (auto* workBuffer :
         { &upperDryBuffer, &upperLineBuffer, &lowerDryBuffer, &lowerLineBuffer, &upperReverbBuffer, &lowerReverbBuffer })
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
    for (auto which : bothLines)
        if (auto& reverb = line (which).reverb; reverb != nullptr && reverb->convolution != nullptr)
            reverb->prepare (chainSpec);

    publishReverbOnset();
    LineMixer::prepareLimiter (outputLimiter, chainSpec);
}

// The convolutions delay their output by a power of two that grows with the largest block they
// were prepared for; the tail reads it from any thread.
void AmbrelAudioProcessor::publishReverbOnset() noexcept
{
    auto onset = 0;

    for (auto which : bothLines)
        if (auto& reverb = line (which).reverb; reverb != nullptr && reverb->convolution != nullptr)
            onset = std::max (onset, reverb->convolution->getLatency());

    reverbOnsetSamples.store (onset, std::memory_order_relaxed);
}

//==============================================================================
// The stages, wired to one line's members. Each stage reads only what it is handed here.

DelayLine AmbrelAudioProcessor::delayLine (Line which) noexcept
{
    auto l = line (which);
    return { { *l.isBypassParam, *l.isMSParam, *l.isTripletParam, *l.timeParam, *l.tempoParam, *l.feedParam, *l.delayWetParam },
             l.delay,
             l.delayBuffer,
             l.lineBuffer };
}

SweptEq AmbrelAudioProcessor::sweptEq (Line which) noexcept
{
    auto l = line (which);
    return { { *l.isBypassParam, *l.freqEQShapeParam, *l.rateParam },
             { l.filterType, l.sweepBand },
             { *l.biquad, l.sweepFreq, l.filterCoefficients },
             l.paramFrequency.get(),
             l.lineBuffer,
             which == Line::upper ? SweptEq::Design::doublePrecision : SweptEq::Design::singlePrecision };
}

AutoPan AmbrelAudioProcessor::autoPan (Line which) noexcept
{
    auto l = line (which);
    return { { *l.isBypassParam, *l.panEQShapeParam, *l.mainPanParam, *l.panShapeParam, *l.shapeParam },
             l.panGains,
             l.lineBuffer };
}

AmbientReverb AmbrelAudioProcessor::ambientReverb (Line which) noexcept
{
    auto l = line (which);
    return { { *l.isBypassParam, *l.ambientParam, *l.typeParam },
             { l.reverb.get(), l.irType, l.ambientSmoothed },
             l.lineBuffer,
             l.reverbBuffer };
}

LineMixer AmbrelAudioProcessor::lineMixer() noexcept
{
    const auto input = [this] (Line which) -> LineMixer::LineInput
    {
        auto l = line (which);
        return { l.dryBuffer, l.lineBuffer, *l.mixParam, *l.isBypassParam, l.mixSmoothed };
    };

    return { input (Line::upper), input (Line::lower), { *mainMixParam, *isAutogainParam, mainMixSmoothed, outputLimiter } };
}

AmbrelAudioProcessor::LineValues AmbrelAudioProcessor::stepEqLfos (int numSamples, float samplesPerBeat,
                                                                   bool hostPlaying) noexcept
{
    stoppedSampleCounter = hostPlaying ? 0 : TempoLfo::advanceStoppedCounter (stoppedSampleCounter, numSamples);

    const auto timeBase =
        TempoLfo::makeTimeBase (hostPlaying, positionSamples, stoppedSampleCounter, beatsPerBar * samplesPerBeat);
    LineValues values;

    for (auto which : bothLines)
    {
        const auto& rate = *line (which).freqLevelParam;
        values[which] = TempoLfo::eqLfoValue (rate.get(), rate.range.start, lfoBarTable, timeBase);
    }

    return values;
}

AmbrelAudioProcessor::LineValues AmbrelAudioProcessor::stepPanLfos (int numSamples, float samplesPerBeat,
                                                                    bool hostPlaying) noexcept
{
    if (! hostPlaying)
        stoppedSampleCounter = TempoLfo::advanceStoppedCounter (stoppedSampleCounter, numSamples);

    const auto timeBase =
        TempoLfo::makeTimeBase (hostPlaying, positionSamples, stoppedSampleCounter, beatsPerBar * samplesPerBeat);
    LineValues phases;

    for (auto which : bothLines)
        phases[which] = TempoLfo::phaseForRate (line (which).panLevelParam->get(), lfoBarTable, timeBase);

    return phases;
}

//==============================================================================
void AmbrelAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // The message thread may be building a response for the first block meanwhile (a type heard
    // there): the reverbs change hands under the same lock.
    const juce::ScopedLock noResponseBuiltMeanwhile (getCallbackLock());
    prepareChain (sampleRate, samplesPerBlock, PreparedBy::host);
}

void AmbrelAudioProcessor::prepareChain (double sampleRate, int samplesPerBlock, PreparedBy preparer)
{
    // From here on a recall made on the audio thread can reach the host from the message thread.
    recallAnnouncer.startWatching();

    const auto blockSize = juce::jmax (0, samplesPerBlock);

    // Anything but a new usable whole-number rate keeps the delay memories and the reverbs.
    const auto rebuilds = isUsableRate (sampleRate) && (double) upperDelay.bufferSampleRate != sampleRate;

    // A rebuild prepares for this block size. Otherwise the capacity only grows: a host that asks
    // for shorter blocks may still send the longer ones it asked for before.
    const auto capacity = juce::jmax (blockSize, smallestBlockCapacity, rebuilds ? 0 : (int) chainSpec.maximumBlockSize);

    filterSpec.maximumBlockSize = (juce::uint32) blockSize;
    sizeWorkBuffers (blockSize, capacity);
    preparedBlockSize = (float) samplesPerBlock;

    if (rebuilds)
        rebuildChain (sampleRate, capacity);
    else
        growBlockCapacity (capacity);

    // The host's first block after this plays what the parameters hold: the response each type
    // selects, whichever order the host restored, recalled and prepared in, and every glide at
    // its value. A block that prepares for itself must not wait for a response in real time;
    // there its first block asks the loader thread, offline it builds them itself.
    if (preparer == PreparedBy::host)
    {
        placeResponses();
        typeChangeBursts.built();
        settleAtNextRun.store (true, std::memory_order_relaxed);
        hostHasProcessed.store (false, std::memory_order_relaxed);
        preparingThread.store (juce::Thread::getCurrentThreadId(), std::memory_order_relaxed);
    }

    if (rebuilds)
        runProbeBlock (blockSize);
}

void AmbrelAudioProcessor::placeResponses()
{
    for (auto which : bothLines)
        ambientReverb (which).placeResponse();
}

void AmbrelAudioProcessor::placeResponsesBeforeFirstBlock (std::initializer_list<Line> lines)
{
    if (hostHasProcessed.load (std::memory_order_relaxed))
        return;

    const juce::ScopedLock noBlockMeanwhile (getCallbackLock());

    if (hostHasProcessed.load (std::memory_order_relaxed))
        return;

    for (auto which : lines)
        ambientReverb (which).placeResponse();
}

void AmbrelAudioProcessor::setNonRealtime (bool isNonRealtime) noexcept
{
    const auto wasNonRealtime = juce::AudioProcessor::isNonRealtime();
    juce::AudioProcessor::setNonRealtime (isNonRealtime);

    // Whatever played before in real time, an offline render starts from what the parameters hold.
    if (isNonRealtime && ! wasNonRealtime)
        settleAtNextRun.store (true, std::memory_order_relaxed);
}

void AmbrelAudioProcessor::settleAmounts() noexcept
{
    for (auto which : bothLines)
    {
        delayLine (which).settle();
        ambientReverb (which).settle();
    }

    lineMixer().settle();
}

void AmbrelAudioProcessor::rebuildChain (double sampleRate, int capacity)
{
    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) capacity, (juce::uint32) chainChannels };

    playHead = getPlayHead();
    positionSamples = -1.0f;

    for (auto which : bothLines)
        delayLine (which).rebuild ((int32_t) sampleRate);

    currentSampleRate = (float) sampleRate;

    for (auto which : bothLines)
    {
        auto l = line (which);

        // The new reverb exists before the old one goes.
        l.reverb = std::make_unique<CustomConvReverb>();
        l.reverb->prepare (spec);
        l.irType = -1;
    }

    publishReverbOnset();
    LineMixer::prepareLimiter (outputLimiter, spec);
    chainSpec = spec;

    preparedSampleRate = (float) sampleRate;
    tailSampleRate.store (sampleRate, std::memory_order_relaxed);

    filterSpec.sampleRate = filterRateFor (sampleRate);
    filterSpec.numChannels = (juce::uint32) chainChannels;

    for (auto which : bothLines)
        line (which).biquad->sampleRate = (double) (float) sampleRate;
}

// One silent block through the whole chain after a rebuild: every stage starts one block on, as
// after a host's block. It is not timed, and the host is told no latency: the chain delays no
// sample (a reverb's onset is part of its sound), so a host that compensates must not shift it.
void AmbrelAudioProcessor::runProbeBlock (int blockSize)
{
    latencyProbeBuffer.setSize (getTotalNumInputChannels(), blockSize, false, false, false);
    latencyProbeBuffer.clear();

    juce::MidiBuffer noMidi;
    const juce::ScopedValueSetter<bool> notTheHosts (probing, true);
    processBlock (latencyProbeBuffer, noMidi);
}

//==============================================================================
// How long the output can stay audible once the input stops, from the settings of the moment:
// the longest ringing of the lines that sound. Reads only atomics and tables made at construction,
// so any thread may ask at any time without allocating, locking or waiting.
double AmbrelAudioProcessor::getTailLengthSeconds() const
{
    if (mainIsBypassParam == nullptr || mainIsBypassParam->get())
        return 0.0;

    // Only reads: the line members are the chain's own wiring, which is made from a processor it may change.
    auto& self = const_cast<AmbrelAudioProcessor&> (*this);
    auto longest = 0.0;

    for (auto which : bothLines)
        if (const auto ring = self.lineRing (which))
            longest = std::max (longest, TailLength::lineSeconds (*ring));

    return longest;
}

std::optional<TailLength::LineRing> AmbrelAudioProcessor::lineRing (Line which) noexcept
{
    auto l = line (which);

    if (l.isBypassParam->get())
        return std::nullopt;

    const auto builtRate = tailSampleRate.load (std::memory_order_relaxed);
    const auto sampleRate = builtRate > 0.0 ? builtRate : unpreparedTailRate;

    const juce::AudioProcessorParameter& tempo = *l.tempoParam;
    const auto delayMs = l.isMSParam->get() ? l.timeParam->get()
                                            : DelayLine::tempoDelayMs (tempo.getValue(), l.isTripletParam->get(),
                                                                       tailBpm.load (std::memory_order_relaxed), delayBarTable);

    TailLength::LineRing ring;
    ring.loopSeconds = DelayLine::loopSamples (delayMs, (int32_t) sampleRate) / sampleRate;
    ring.feedback = l.feedParam->get();
    ring.dropDb = TailLength::fallDb + sharedTailGainDb();

    if (SweptEq::isActive ({ *l.isBypassParam, *l.freqEQShapeParam, *l.rateParam }))
    {
        const auto filterType = l.filterType.load (std::memory_order_relaxed);
        const auto level = l.rateParam->get();
        ring.dropDb += TailLength::eqGainDb (filterType, level);
        ring.filterRingSeconds = TailLength::eqRingSeconds (filterType, l.sweepBand.load(), level, filterRateFor (sampleRate),
                                                            sampleRate, ring.dropDb);
    }

    if (l.ambientParam->get() > 0.0f)
    {
        // Unbuilt reverbs are counted with the least onset they can be built with.
        const auto onset = std::max (reverbOnsetSamples.load (std::memory_order_relaxed), CustomConvReverb::fixedLatency);
        ring.reverbSeconds =
            onset / sampleRate + AmbientReverb::responseSeconds (AmbientReverb::typeFromValue (l.typeParam->get()));
    }

    return ring;
}

//==============================================================================
void AmbrelAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Flush-to-zero and denormals-are-zero for the whole chain, restored on every way out.
    const juce::ScopedNoDenormals noDenormals;

    if (! probing)
        hostHasProcessed.store (true, std::memory_order_relaxed);

    if (enterMainBypass())
        return;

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
            prepareChain (hostRate, numSamples, PreparedBy::block);
        }
        catch (const std::bad_alloc&)
        {
            // A rate change whose memory could not be had: the block passes through.
            return;
        }
    }

    processPreparedBlock (buffer, 0);
}

// True while the main bypass is on: the block passes untouched. Echoes and tails that were
// sounding when the bypass went on must not return after it, so its first block silences them.
bool AmbrelAudioProcessor::enterMainBypass() noexcept
{
    if (! mainIsBypassParam->get())
        return false;

    if (processingActive)
    {
        processingActive = false;

        for (auto which : bothLines)
            delayLine (which).clear();

        silenceReverbs();
    }

    return true;
}

void AmbrelAudioProcessor::silenceReverbs() noexcept
{
    for (auto which : bothLines)
        if (auto& reverb = line (which).reverb; reverb != nullptr && reverb->convolution != nullptr)
            reverb->reset();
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

    processingActive = true;

    for (auto channel = getTotalNumInputChannels(); channel < juce::jmin (getTotalNumOutputChannels(), buffer.getNumChannels());
         ++channel)
        buffer.clear (channel, 0, numSamples);

    // Nothing usable has been prepared yet, or the work buffers do not match: pass through.
    if (preparedSampleRate <= 0.0f || upperLineBuffer.getNumSamples() != numSamples)
        return;

    const auto settle = settleAtNextRun.load (std::memory_order_relaxed);

    if (settle)
    {
        settleAmounts();

        if (! probing)
            settleAtNextRun.store (false, std::memory_order_relaxed);
    }

    // Offline, a response a type asks for is in before the block plays, the same way every time.
    const auto loading = ! isNonRealtime() ? AmbientReverb::Loading::background
        : settle                           ? AmbientReverb::Loading::inPlace
                                           : AmbientReverb::Loading::crossfade;

    const auto samplesPerBeat = readPlayHead (hostSampleOffset);
    const auto hostPlaying = positionInfo.isPlaying;

    // Offline, an export must not depend on how many stopped blocks the host happened to send
    // before it rolls. So the roll starts the EQ filters and the pan gains at the targets the
    // host's position gives them, not where the free-running stopped LFOs had taken them, and the
    // reverbs start their partitions at the roll (what they hold of the stopped blocks goes), so
    // that their transforms round alike. In real time nothing of this changes: the sweeps glide.
    const auto rolls = hostPlaying && ! hostWasPlaying && isNonRealtime();
    hostWasPlaying = hostPlaying;
    const auto settleSweeps = settle || rolls;

    if (rolls)
        silenceReverbs();

    const auto eqLfo = stepEqLfos (numSamples, samplesPerBeat, hostPlaying);
    fanOutInput (buffer);

    for (auto which : bothLines)
        delayLine (which).process (numSamples, hostBpm, delayBarTable);

    auto upperEq = sweptEq (Line::upper);
    auto lowerEq = sweptEq (Line::lower);
    SweptEq::processPair (upperEq, eqLfo[Line::upper], lowerEq, eqLfo[Line::lower], numSamples, filterSpec.sampleRate,
                          settleSweeps);

    const auto panPhase = stepPanLfos (numSamples, samplesPerBeat, hostPlaying);

    for (auto which : bothLines)
        autoPan (which).process (numSamples, panPhase[which], settleSweeps);

    for (auto which : bothLines)
        ambientReverb (which).process (numSamples, loading);

    writeOutput (buffer);
}

// Tempo and position of the block; returns the samples per beat. Asked once per host block; a
// later slice of the block starts that much further on.
float AmbrelAudioProcessor::readPlayHead (int hostSampleOffset) noexcept
{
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
    tailBpm.store (hostBpm, std::memory_order_relaxed);
    positionSamples = (float) (positionInfo.timeInSamples + hostSampleOffset);
    return (float) ((double) currentSampleRate * (60.0 / (double) hostBpm));
}

// Each line works on its own copy of the input and keeps another for its dry share. A mono
// block feeds both sides of the chain; a block without channels feeds it silence.
void AmbrelAudioProcessor::fanOutInput (const juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = buffer.getNumChannels();

    for (int channel = 0; channel < chainChannels; ++channel)
    {
        for (auto which : bothLines)
        {
            auto l = line (which);

            for (auto* target : { &l.lineBuffer, &l.dryBuffer })
            {
                if (numChannels > 0)
                    target->copyFrom (channel, 0, buffer, juce::jmin (channel, numChannels - 1), 0, numSamples);
                else
                    target->clear (channel, 0, numSamples);
            }
        }
    }
}

void AmbrelAudioProcessor::writeOutput (juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numSamples = buffer.getNumSamples();

    lineMixer().process (buffer, numSamples);

    // The chain and its limiter are stereo; channels beyond the second carry nothing.
    for (int channel = chainChannels; channel < buffer.getNumChannels(); ++channel)
        buffer.clear (channel, 0, numSamples);
}
