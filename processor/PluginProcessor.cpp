#include "PluginProcessor.h"

#include "BiquadLimiterDsp.h"
#include "CustomConvReverb.h"
#include "NoteTables.h"
#include "../editor/PluginEditor.h"
#include "../presets/FactoryPreset.h"
#include "../presets/PresetParameter.h"

AmbrelAudioProcessor::AmbrelAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), false)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), false))
{
    for (auto which : bothLines)
        line (which).biquad = std::make_unique<BiquadLimiter> (initialCoefficients);

    delayBarTable = NoteTables::makeDelayBarTable();
    lfoBarTable = NoteTables::makeLfoBarTable();

    // The responses' lengths are read now, so that asking for the tail later never allocates.
    AmbientReverb::responseSeconds (AmbientReverb::firstType);

    // The three lists are owned through raw pointers; the destructor deletes them and their records.
    presetSwitches = new std::vector<BoolParameter*>();
    loadedPresets = new std::vector<PresetParameter*>();
    factoryPresets = new std::vector<FactoryPreset*>();

    // Must precede every create call, whose make calls read IDs and names by position and fill
    // parametersInIdOrder.
    makeParameterNames();
    createPresetSwitches();
    // Owned here and never added to the host, so it has no host index.
    customPresetParam = std::make_unique<BoolParameter> (juce::ParameterID { "CustomPreset" }, "Custom Preset", false,
                                                         juce::AudioParameterBoolAttributes());

    playHead = getPlayHead();
    positionSamples = -1.0f;

    for (auto which : bothLines)
        line (which).filterType = 0;

    for (auto which : bothLines)
        createLineParameters (which);

    for (auto which : bothLines)
    {
        // A copy of LineMembers holds the same references, so these writes reach the processor's
        // members.
        auto l = line (which);
        // The band starts at 300 to 4833 Hz and the sweep at 300 Hz, the EQ frequency's default.
        l.sweepBand = SweepBand { 300.0f, 4833.0f };
        l.sweepFreq = 300.0f;
    }

    stoppedSampleCounter = 0;

    // These listeners go on before the recall, so the recall's EQ frequency, EQ shape and type
    // changes reach parameterValueChanged; changes to the other parameters do not.
    upperFreqParam->addListener (this);
    lowerFreqParam->addListener (this);
    upperFreqEQShapeParam->addListener (this);
    lowerFreqEQShapeParam->addListener (this);

    for (auto which : bothLines)
        line (which).typeParam->addListener (this);

    buildFactoryPresets();
    // Comes after the lines and before addPresetSwitches, so the master parameters sit just below
    // the slot switches.
    createMasterParameters();
    startPresetFolder();
    addPresetSwitches();
    // Needs both the loaded presets and the switches, because it applies the slot whose switch is
    // on.
    recallActiveSlot();

    // Every value the host sets or hears from here on is kept (see RecallAnnouncer.h).
    for (int index = 0; index < audioParameterCount; ++index)
        getParameters()[index]->addListener (this);

    processingActive = true;

    sizeChangerParam =
        std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "SIZE_CHANGER" }, "size changer",
                                                     juce::NormalisableRange<float> (0.0f, 2.0f, 0.01f, 1.0f, false), 0.5f,
                                                     juce::AudioParameterFloatAttributes());
    // setValue takes a normalised value: 0.5 of the 0 to 2 range is 1.0.
    static_cast<juce::AudioProcessorParameter&> (*sizeChangerParam).setValue (0.5f);
}

AmbrelAudioProcessor::~AmbrelAudioProcessor()
{
    // Nothing may be sent about parameters that are going, nor built into reverbs that are.
    recallAnnouncer.stop();
    typeChangeBursts.stop();

    // The switches belong to the base class, so only their listeners come off here and deleting
    // the list frees just the vector.
    for (auto* presetSwitch : *presetSwitches)
        presetSwitch->removeListener (this);

    delete presetSwitches;
    presetSwitches = nullptr;

    // The same 41 indices the constructor listened to.
    for (int index = 0; index < audioParameterCount; ++index)
        getParameters()[index]->removeListener (this);

    // Preset records are owned outright, so each one is deleted before its list.
    for (auto* preset : *loadedPresets)
        delete preset;

    delete loadedPresets;
    loadedPresets = nullptr;

    for (auto* preset : *factoryPresets)
        delete preset;

    delete factoryPresets;
    factoryPresets = nullptr;
}

namespace
{
    // Line 1's member or line 2's. Each field below names both, so a pair that does not match shows.
    template <typename Member>
    Member& ofLine (AmbrelAudioProcessor::Line which, Member& upper, Member& lower) noexcept
    {
        return which == AmbrelAudioProcessor::Line::upper ? upper : lower;
    }
}

// Only binds references; one made for Line::lower touches only lower members, including the second
// hidden frequency.
AmbrelAudioProcessor::LineMembers::LineMembers (AmbrelAudioProcessor& p, Line which) noexcept
    : isMSParam (ofLine (which, p.upperIsMSParam, p.lowerIsMSParam)),
      isTripletParam (ofLine (which, p.upperIsTripleParam, p.lowerIsTripletParam)),
      timeParam (ofLine (which, p.upperTimeParam, p.lowerTimeParam)),
      tempoParam (ofLine (which, p.upperTempoParam, p.lowerTempoParam)),
      feedParam (ofLine (which, p.upperFeedParam, p.lowerFeedParam)),
      delayWetParam (ofLine (which, p.upperDelayWetParam, p.lowerDelayWetParam)),
      freqEQShapeParam (ofLine (which, p.upperFreqEQShapeParam, p.lowerFreqEQShapeParam)),
      freqParam (ofLine (which, p.upperFreqParam, p.lowerFreqParam)),
      freqLevelParam (ofLine (which, p.upperFreqLevelParam, p.lowerFreqLevelParam)),
      rateParam (ofLine (which, p.upperRateParam, p.lowerRateParam)),
      mainPanParam (ofLine (which, p.upperMainPanParam, p.lowerMainPanParam)),
      panEQShapeParam (ofLine (which, p.upperPanEQShapeParam, p.lowerPanEQShapeParam)),
      panShapeParam (ofLine (which, p.upperPanShapeParam, p.lowerPanShapeParam)),
      panLevelParam (ofLine (which, p.upperPanLevelParam, p.lowerPanLevelParam)),
      shapeParam (ofLine (which, p.upperShapeParam, p.lowerShapeParam)),
      ambientParam (ofLine (which, p.upperAmbientParam, p.lowerAmbientParam)),
      typeParam (ofLine (which, p.upperTypeParam, p.lowerTypeParam)),
      mixParam (ofLine (which, p.upperMixParam, p.lowerMixParam)),
      isBypassParam (ofLine (which, p.upperIsBypassParam, p.lowerIsBypassParam)),
      paramFrequency (ofLine (which, p.firstParamFrequency, p.secondParamFrequency)),
      delay (ofLine (which, p.upperDelay, p.lowerDelay)),
      delayBuffer (ofLine (which, p.upperDelayBuffer, p.lowerDelayBuffer)),
      dryBuffer (ofLine (which, p.upperDryBuffer, p.lowerDryBuffer)),
      lineBuffer (ofLine (which, p.upperLineBuffer, p.lowerLineBuffer)),
      reverbBuffer (ofLine (which, p.upperReverbBuffer, p.lowerReverbBuffer)),
      reverb (ofLine (which, p.upperReverb, p.lowerReverb)),
      biquad (ofLine (which, p.upperBiquad, p.lowerBiquad)),
      filterType (ofLine (which, p.upperFilterType, p.lowerFilterType)),
      sweepBand (ofLine (which, p.upperSweepBand, p.lowerSweepBand)),
      sweepFreq (ofLine (which, p.upperSweepFreq, p.lowerSweepFreq)),
      filterCoefficients (ofLine (which, p.upperFilterCoefficients, p.lowerFilterCoefficients)),
      panGains (ofLine (which, p.upperPanGains, p.lowerPanGains)),
      irType (ofLine (which, p.upperIrType, p.lowerIrType)),
      ambientSmoothed (ofLine (which, p.upperAmbientSmoothed, p.lowerAmbientSmoothed)),
      mixSmoothed (ofLine (which, p.upperMixSmoothed, p.lowerMixSmoothed))
{
}

AmbrelAudioProcessor::LineMembers AmbrelAudioProcessor::line (Line which) noexcept
{
    // Returned by value; the copy's references still reach the processor's members.
    return { *this, which };
}

const juce::String AmbrelAudioProcessor::getName() const
{
    return JucePlugin_Name;
}

void AmbrelAudioProcessor::releaseResources() {}

bool AmbrelAudioProcessor::acceptsMidi() const
{
    return false;
}
bool AmbrelAudioProcessor::producesMidi() const
{
    return false;
}
bool AmbrelAudioProcessor::isMidiEffect() const
{
    return false;
}

juce::AudioProcessorEditor* AmbrelAudioProcessor::createEditor()
{
    // Each editor creation starts the announcer's watching before the editor is built.
    recallAnnouncer.startWatching();

    return new AmbrelAudioProcessorEditor (*this);
}

bool AmbrelAudioProcessor::hasEditor() const
{
    return true;
}

int AmbrelAudioProcessor::getNumPrograms()
{
    return 1;
}
int AmbrelAudioProcessor::getCurrentProgram()
{
    return 0;
}
void AmbrelAudioProcessor::setCurrentProgram (int) {}

// The VST3 client shows one program as a program list of one; the host wants it named.
const juce::String AmbrelAudioProcessor::getProgramName (int index)
{
    return index == 0 ? "Default" : juce::String();
}

void AmbrelAudioProcessor::changeProgramName (int, const juce::String&) {}

// Gestures are ignored; the listener acts only on value changes.
void AmbrelAudioProcessor::parameterGestureChanged (int, bool) {}

// The framework's VST3 client creates the processor through this.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new AmbrelAudioProcessor();
}
