#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "AmbientReverb.h"
#include "AutoPan.h"
#include "DelayLine.h"
#include "DelayLineState.h"
#include "LineMixer.h"
#include "MetaParameter.h"
#include "RecallAnnouncer.h"
#include "RestoreNotice.h"
#include "SweepBand.h"
#include "SweptEq.h"
#include "TailLength.h"
#include "TypeChangeBursts.h"

class BiquadLimiter;
class CustomConvReverb;
namespace ParameterRanges
{
    struct Range;
}
class PresetParameter;
struct FactoryPreset;

// The plug-in's one long-lived object. Members are public on purpose: the
// editor and the preset records reach them directly.
class AmbrelAudioProcessor : public juce::AudioProcessor,
                             public juce::AudioProcessorParameter::Listener
{
public:
    AmbrelAudioProcessor();
    ~AmbrelAudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;

    // A switch to offline processing makes the render start as a first block does.
    void setNonRealtime (bool isNonRealtime) noexcept override;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

    // Tells the host, soon, from the message thread, every audio parameter and slot switch whose
    // setting it does not hold: for changes it cannot have heard (a recall inside its own change,
    // switches set silently). Any thread, the audio thread included.
    void announceToHost();

    void makeParameterNames();

    // Everything that exists once per delay line, so both lines run through one code path.
    enum class Line
    {
        upper,
        lower
    };
    static constexpr Line bothLines[] { Line::upper, Line::lower };

    // One value for each line, e.g. the LFO values of a block.
    struct LineValues
    {
        float upper = 0.0f;
        float lower = 0.0f;

        float& operator[] (Line which) noexcept { return which == Line::upper ? upper : lower; }
        const float& operator[] (Line which) const noexcept { return which == Line::upper ? upper : lower; }
    };

    // The members of one line, each reached by its own name. Every field is set by name from
    // line 1's or line 2's member of the same name (see PluginProcessor.cpp), so a new field
    // cannot be left out, and a test checks every one of them against its line.
    struct LineMembers
    {
        LineMembers (AmbrelAudioProcessor& processor, Line which) noexcept;

        BoolParameter*& isMSParam;
        BoolParameter*& isTripletParam;
        FloatParameter*& timeParam;
        FloatParameter*& tempoParam;
        FloatParameter*& feedParam;
        FloatParameter*& delayWetParam;
        FloatParameter*& freqEQShapeParam;
        FloatParameter*& freqParam;
        FloatParameter*& freqLevelParam;
        FloatParameter*& rateParam;
        FloatParameter*& mainPanParam;
        BoolParameter*& panEQShapeParam;
        FloatParameter*& panShapeParam;
        FloatParameter*& panLevelParam;
        FloatParameter*& shapeParam;
        FloatParameter*& ambientParam;
        FloatParameter*& typeParam;
        FloatParameter*& mixParam;
        BoolParameter*& isBypassParam;
        std::unique_ptr<FloatParameter>& paramFrequency;

        DelayLineState& delay;
        juce::AudioBuffer<float>& delayBuffer;
        juce::AudioBuffer<float>& dryBuffer;
        juce::AudioBuffer<float>& lineBuffer;
        juce::AudioBuffer<float>& reverbBuffer;
        std::unique_ptr<CustomConvReverb>& reverb;
        std::unique_ptr<BiquadLimiter>& biquad;
        std::atomic<int32_t>& filterType;
        AtomicSweepBand& sweepBand;
        float& sweepFreq;
        float (&filterCoefficients)[5];
        float (&panGains)[4];
        int32_t& irType;
        float& ambientSmoothed;
        float& mixSmoothed;
    };

    LineMembers line (Line which) noexcept;

    // A line's sweep band, chosen from the value its EQ frequency holds, as a notified change of it
    // chooses (ParameterListener.cpp). Atomics only: any thread may call.
    void selectSweepBand (Line which) noexcept;

    // The stages of the chain, each wired to one line's members (or, for the mix, to both
    // lines and the master section). They hold references, so they are made where they run.
    DelayLine delayLine (Line which) noexcept;
    SweptEq sweptEq (Line which) noexcept;
    AutoPan autoPan (Line which) noexcept;
    AmbientReverb ambientReverb (Line which) noexcept;
    LineMixer lineMixer() noexcept;

    // The two LFO steps of a block; each yields both lines' values. While the host is stopped,
    // each advances the stopped-transport counter by the block.
    LineValues stepEqLfos (int numSamples, float samplesPerBeat, bool hostPlaying) noexcept;
    LineValues stepPanLfos (int numSamples, float samplesPerBeat, bool hostPlaying) noexcept;

    // Radio group of the nine slot switches: parameter indices 41-49, called for a notified value above 0.5.
    void selectPresetSlot (int parameterIndex);

    // Preset store operations (presets/).
    void makeNewFactoryPresets (juce::File* dir);
    void makeNewDirections (juce::File* dir, juce::File* directions);
    void makePresets (juce::File dir);
    PresetParameter* makePreset (juce::Array<juce::var> values);
    bool checkPreset (juce::var parsed);

    //==============================================================================
    // Host, timing and preparation
    juce::AudioPlayHead* playHead = nullptr;
    juce::AudioPlayHead::CurrentPositionInfo positionInfo;
    float positionSamples = -1.0f;
    float hostBpm = 0.0f;
    float beatsPerBar = 4.0f;
    // Written by the parameter listener on any thread, read by the audio thread.
    std::atomic<int32_t> upperFilterType { 0 };
    std::atomic<int32_t> lowerFilterType { 0 };
    float currentSampleRate = 0.0f;
    // The tempo of the last block, the rate of the built chain and the reverbs' onset in samples
    // (0 before they are built), for the tail, which any thread may ask for.
    std::atomic<float> tailBpm { 120.0f };
    std::atomic<double> tailSampleRate { 0.0 };
    std::atomic<int32_t> reverbOnsetSamples { 0 };

    BoolParameter* isAutogainParam = nullptr;
    BoolParameter* mainIsBypassParam = nullptr;
    FloatParameter* mainMixParam = nullptr;

    juce::AudioBuffer<float> upperDryBuffer;
    juce::AudioBuffer<float> upperLineBuffer;
    BoolParameter* upperIsMSParam = nullptr;
    BoolParameter* upperIsTripleParam = nullptr;
    FloatParameter* upperTimeParam = nullptr;
    FloatParameter* upperTempoParam = nullptr;
    FloatParameter* upperFeedParam = nullptr;
    FloatParameter* upperDelayWetParam = nullptr;
    DelayLineState upperDelay;
    FloatParameter* upperMixParam = nullptr;
    BoolParameter* upperIsBypassParam = nullptr;
    std::unique_ptr<CustomConvReverb> upperReverb;
    FloatParameter* upperAmbientParam = nullptr;
    FloatParameter* upperTypeParam = nullptr;
    juce::AudioBuffer<float> upperReverbBuffer;
    float upperPanGains[4] = {};
    BoolParameter* upperPanEQShapeParam = nullptr;
    FloatParameter* upperPanLevelParam = nullptr;
    FloatParameter* upperShapeParam = nullptr;
    FloatParameter* upperFreqEQShapeParam = nullptr;
    FloatParameter* upperFreqParam = nullptr;
    FloatParameter* upperFreqLevelParam = nullptr;
    FloatParameter* upperRateParam = nullptr;
    FloatParameter* upperMainPanParam = nullptr;
    std::unique_ptr<FloatParameter> firstParamFrequency;

    juce::AudioBuffer<float> lowerDryBuffer;
    juce::AudioBuffer<float> lowerLineBuffer;
    BoolParameter* lowerIsMSParam = nullptr;
    BoolParameter* lowerIsTripletParam = nullptr;
    FloatParameter* lowerTimeParam = nullptr;
    FloatParameter* lowerTempoParam = nullptr;
    FloatParameter* lowerFeedParam = nullptr;
    FloatParameter* lowerDelayWetParam = nullptr;
    DelayLineState lowerDelay;
    FloatParameter* lowerMixParam = nullptr;
    BoolParameter* lowerIsBypassParam = nullptr;
    std::unique_ptr<CustomConvReverb> lowerReverb;
    FloatParameter* lowerAmbientParam = nullptr;
    FloatParameter* lowerTypeParam = nullptr;
    juce::AudioBuffer<float> lowerReverbBuffer;
    std::vector<float> lfoBarTable;
    std::unique_ptr<FloatParameter> secondParamFrequency;
    FloatParameter* lowerFreqEQShapeParam = nullptr;
    FloatParameter* lowerFreqParam = nullptr;
    FloatParameter* lowerFreqLevelParam = nullptr;
    FloatParameter* lowerRateParam = nullptr;
    FloatParameter* lowerMainPanParam = nullptr;
    float lowerPanGains[4] = {};
    BoolParameter* lowerPanEQShapeParam = nullptr;
    FloatParameter* lowerPanLevelParam = nullptr;
    FloatParameter* lowerShapeParam = nullptr;

    // Owned list; the switches themselves belong to the base class once added.
    std::vector<BoolParameter*>* presetSwitches = nullptr;
    std::unique_ptr<BoolParameter> customPresetParam;
    std::vector<juce::String> parameterIds;
    std::vector<juce::String> parameterNames;
    // The parameter made from each position of the ID list, as it is made; read by the saved state.
    std::vector<juce::AudioProcessorParameter*> parametersInIdOrder;
    std::vector<float> delayBarTable;
    int32_t stoppedSampleCounter = 0;
    // Both ends of a band travel together from the listener to the audio thread.
    AtomicSweepBand upperSweepBand { 300.0f, 4833.0f };
    float upperSweepFreq = 300.0f;
    AtomicSweepBand lowerSweepBand { 300.0f, 4833.0f };
    float lowerSweepFreq = 300.0f;
    FloatParameter* upperPanShapeParam = nullptr;
    FloatParameter* lowerPanShapeParam = nullptr;
    int32_t upperIrType = 0;
    int32_t lowerIrType = 0;

    // Owned lists with owned records; deleted in the destructor.
    std::vector<PresetParameter*>* loadedPresets = nullptr;
    std::vector<FactoryPreset*>* factoryPresets = nullptr;
    std::vector<juce::String> directionLines;

    std::array<float, 6> initialCoefficients { 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f };
    std::unique_ptr<BiquadLimiter> upperBiquad;
    std::unique_ptr<BiquadLimiter> lowerBiquad;
    juce::dsp::ProcessSpec filterSpec { 0.0, 0, 0 };
    float upperFilterCoefficients[5] = {};
    float lowerFilterCoefficients[5] = {};
    float upperMixSmoothed = 1.0f;
    float lowerMixSmoothed = 1.0f;
    float mainMixSmoothed = 1.0f;
    float upperAmbientSmoothed = 0.4f;
    float lowerAmbientSmoothed = 0.4f;
    juce::dsp::Limiter<float> outputLimiter;
    bool processingActive = true;
    juce::AudioBuffer<float> upperDelayBuffer;
    juce::AudioBuffer<float> lowerDelayBuffer;
    std::unique_ptr<juce::AudioParameterFloat> sizeChangerParam;
    float preparedSampleRate = 0.0f;
    float preparedBlockSize = 0.0f;
    juce::AudioBuffer<float> latencyProbeBuffer;

    // What the reverbs, the limiter and the work buffers' allocations are prepared for: the rate of
    // the last rebuild and the longest block any of them may be given. Blocks longer than that
    // run in slices of this length.
    juce::dsp::ProcessSpec chainSpec { 0.0, 0, 0 };

    // The 41 audio parameters come first in the host's list, the nine slot switches next; a slot
    // recall sets the former and turns the latter.
    static constexpr int audioParameterCount = 41;
    static constexpr int slotSwitchCount = 9;

    // Keeps what the host holds of the audio values and the switches, and tells it what it lacks
    // from the message thread (see RecallAnnouncer.h).
    RecallAnnouncer recallAnnouncer { *this, audioParameterCount + slotSwitchCount };

    // Sent by every restore of the host's saved state, which notifies no parameter (see RestoreNotice.h).
    RestoreNotice restoreNotice;

    // The next block the chain runs starts every glide and ramp at its parameter's value: the
    // first after construction, after each preparation by the host and after a switch to offline
    // processing. Later changes glide.
    std::atomic<bool> settleAtNextRun { true };

    // Whether the host has sent a block since it last prepared. Until it has, a restore, or a type
    // changed on the message thread or the thread the host prepared on, builds the response the
    // type selects there and then.
    std::atomic<bool> hostHasProcessed { false };
    std::atomic<juce::Thread::ThreadID> preparingThread { nullptr };

    // Type changes before the host's first block build each line's response at most once more
    // per burst of them.
    TypeChangeBursts typeChangeBursts { [this] (int line)
                                        { placeResponsesBeforeFirstBlock ({ line == 0 ? Line::upper : Line::lower }); } };

private:
    FloatParameter* makeFloatParameter (size_t listPosition, const ParameterRanges::Range& range);
    BoolParameter* makeBoolParameter (size_t listPosition, bool defaultValue);
    template <typename ParameterType>
    ParameterType* addHostParameter (ParameterType* parameter);
    template <typename ParameterType>
    ParameterType* inIdOrder (size_t listPosition, ParameterType* parameter);

    void createLineParameters (Line which);
    void createMasterParameters();
    void createPresetSwitches();
    void addPresetSwitches();
    void recallActiveSlot();
    void buildFactoryPresets();
    void startPresetFolder();

    // Parts of the block callback, in the order of the chain (AudioChain.cpp).
    bool enterMainBypass() noexcept;
    void silenceReverbs() noexcept;
    void processPreparedBlock (juce::AudioBuffer<float>& buffer, int hostSampleOffset);
    void processInSlices (juce::AudioBuffer<float>& buffer, int sliceLength);
    float readPlayHead (int hostSampleOffset) noexcept;
    void fanOutInput (const juce::AudioBuffer<float>& buffer) noexcept;
    void writeOutput (juce::AudioBuffer<float>& buffer) noexcept;
    void sizeWorkBuffers (int numSamples, int capacity);
    void growBlockCapacity (int capacity);
    void publishReverbOnset() noexcept;
    void rebuildChain (double sampleRate, int capacity);
    void runProbeBlock (int blockSize);

    // Who prepares: the host, or a block whose rate or length differs from the prepared ones.
    enum class PreparedBy
    {
        host,
        block
    };
    void prepareChain (double sampleRate, int samplesPerBlock, PreparedBy preparer);

    // Each line's reverb holds the response its type selects, built on this thread (never the
    // audio thread in real time).
    void placeResponses();

    // Builds each given line's response on this thread if the host has not sent a block since it
    // prepared; the framework's callback lock keeps the host's first block waiting meanwhile.
    void placeResponsesBeforeFirstBlock (std::initializer_list<Line> lines);

    // Every smoothed amount starts at its parameter's value (the pan gains and EQ coefficients
    // start at their targets in the stages themselves).
    void settleAmounts() noexcept;

    // True while the silent block of a preparation runs: it is no block of the host's.
    bool probing = false;

    // Whether the host played in the last block: the audio thread's own, to see the roll.
    bool hostWasPlaying = false;

    // What one line would ring on with if the input stopped now; nothing while it is bypassed.
    std::optional<TailLength::LineRing> lineRing (Line which) noexcept;

    // The filter type, and both the type and the band, chosen as selectSweepBand chooses the band.
    void selectFilterType (Line which) noexcept;
    void selectEq (Line which) noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmbrelAudioProcessor)
};
