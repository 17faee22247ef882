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
    upperBiquad = std::make_unique<BiquadLimiter> (initialCoefficients);
    lowerBiquad = std::make_unique<BiquadLimiter> (initialCoefficients);

    delayBarTable = NoteTables::makeDelayBarTable();
    lfoBarTable = NoteTables::makeLfoBarTable();

    // The three lists are owned through raw pointers; the destructor deletes them and their records.
    presetSwitches = new std::vector<BoolParameter*>();
    loadedPresets = new std::vector<PresetParameter*>();
    factoryPresets = new std::vector<FactoryPreset*>();

    makeParameterNames();
    createPresetSwitches();
    customPresetParam = std::make_unique<BoolParameter> (juce::ParameterID { "CustomPreset" }, "Custom Preset", false,
                                                         juce::AudioParameterBoolAttributes());

    playHead = getPlayHead();
    positionSamples = -1.0f;
    upperFilterType = 0;
    lowerFilterType = 0;

    createLineParameters (Line::upper);
    createLineParameters (Line::lower);

    upperSweepBand = SweepBand { 300.0f, 4833.0f };
    upperSweepFreq = 300.0f;
    lowerSweepBand = SweepBand { 300.0f, 4833.0f };
    lowerSweepFreq = 300.0f;
    stoppedSampleCounter = 0;

    upperFreqParam->addListener (this);
    lowerFreqParam->addListener (this);
    upperFreqEQShapeParam->addListener (this);
    lowerFreqEQShapeParam->addListener (this);

    buildFactoryPresets();
    createMasterParameters();
    startPresetFolder();
    addPresetSwitches();
    recallActiveSlot();

    processingActive = true;

    sizeChangerParam = std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "SIZE_CHANGER" }, "size changer",
                                                                    juce::NormalisableRange<float> (0.0f, 2.0f, 0.01f, 1.0f, false),
                                                                    0.5f, juce::AudioParameterFloatAttributes());
    static_cast<juce::AudioProcessorParameter&> (*sizeChangerParam).setValue (0.5f);
}

AmbrelAudioProcessor::~AmbrelAudioProcessor()
{
    for (auto* presetSwitch : *presetSwitches)
        presetSwitch->removeListener (this);

    delete presetSwitches;
    presetSwitches = nullptr;

    upperFreqParam->removeListener (this);
    lowerFreqParam->removeListener (this);

    for (auto* preset : *loadedPresets)
        delete preset;

    delete loadedPresets;
    loadedPresets = nullptr;

    for (auto* preset : *factoryPresets)
        delete preset;

    delete factoryPresets;
    factoryPresets = nullptr;
}

AmbrelAudioProcessor::LineMembers AmbrelAudioProcessor::line (Line which) noexcept
{
    if (which == Line::upper)
        return { upperIsMSParam, upperIsTripleParam, upperTimeParam, upperTempoParam, upperFeedParam,
                 upperDelayWetParam, upperFreqEQShapeParam, upperFreqParam, upperFreqLevelParam, upperRateParam,
                 upperMainPanParam, upperPanEQShapeParam, upperPanShapeParam, upperPanLevelParam, upperShapeParam,
                 upperAmbientParam, upperTypeParam, upperMixParam, upperIsBypassParam, firstParamFrequency,
                 upperDelay, upperDelayBuffer, upperDryBuffer, upperLineBuffer, upperReverbBuffer, upperReverb,
                 upperBiquad, upperFilterType, upperSweepBand, upperSweepFreq, upperFilterCoefficients, upperPanGains,
                 upperIrType, upperAmbientSmoothed, upperMixSmoothed };

    return { lowerIsMSParam, lowerIsTripletParam, lowerTimeParam, lowerTempoParam, lowerFeedParam,
             lowerDelayWetParam, lowerFreqEQShapeParam, lowerFreqParam, lowerFreqLevelParam, lowerRateParam,
             lowerMainPanParam, lowerPanEQShapeParam, lowerPanShapeParam, lowerPanLevelParam, lowerShapeParam,
             lowerAmbientParam, lowerTypeParam, lowerMixParam, lowerIsBypassParam, secondParamFrequency,
             lowerDelay, lowerDelayBuffer, lowerDryBuffer, lowerLineBuffer, lowerReverbBuffer, lowerReverb,
             lowerBiquad, lowerFilterType, lowerSweepBand, lowerSweepFreq, lowerFilterCoefficients, lowerPanGains,
             lowerIrType, lowerAmbientSmoothed, lowerMixSmoothed };
}

const juce::String AmbrelAudioProcessor::getName() const
{
    return JucePlugin_Name;
}

void AmbrelAudioProcessor::releaseResources() {}

double AmbrelAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool AmbrelAudioProcessor::acceptsMidi() const { return false; }
bool AmbrelAudioProcessor::producesMidi() const { return false; }
bool AmbrelAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* AmbrelAudioProcessor::createEditor()
{
    return new AmbrelAudioProcessorEditor (*this);
}

bool AmbrelAudioProcessor::hasEditor() const { return true; }

int AmbrelAudioProcessor::getNumPrograms() { return 1; }
int AmbrelAudioProcessor::getCurrentProgram() { return 0; }
void AmbrelAudioProcessor::setCurrentProgram (int) {}

// The VST3 client shows one program as a program list of one; the host wants it named.
const juce::String AmbrelAudioProcessor::getProgramName (int index)
{
    return index == 0 ? "Default" : juce::String();
}

void AmbrelAudioProcessor::changeProgramName (int, const juce::String&) {}

void AmbrelAudioProcessor::parameterGestureChanged (int, bool) {}

// The framework's VST3 client creates the processor through this.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new AmbrelAudioProcessor();
}
