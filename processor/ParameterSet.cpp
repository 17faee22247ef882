#include "PluginProcessor.h"

#include "ParameterRanges.h"
#include "../presets/PresetParameter.h"

namespace
{
    // The 41 audio parameters in ID order: the order of the saved state's attributes.
    constexpr const char* idList[] = {
        "Upper_Time",     "Lower_Time",     "Upper_is_MS",       "Lower_is_MS",       "Upper_is_Triple",    "Lower_is_Triplet",
        "Upper_Feed",     "Lower_Feed",     "Upper_Delay_Wet",   "Lower_Delay_Wet",   "Upper_Freq_EQShape", "Lower_Freq_EQShape",
        "Upper_Freq",     "Lower_Freq",     "Upper_Freq_Level",  "Lower_Freq_Level",  "Upper_Rate",         "Lower_Rate",
        "Upper_Main_Pan", "Lower_Main_Pan", "Upper_Pan_EQShape", "Lower_Pan_EQShape", "Upper_Pan_Level",    "Lower_Pan_Level",
        "Upper_Shape",    "Lower_Shape",    "Upper_Ambient",     "Lower_Ambient",     "Upper_Type",         "Lower_Type",
        "Upper_Mix",      "Lower_Mix",      "Upper_is_Bypass",   "Lower_is_Bypass",   "Main_Mix",           "Main_is_Bypass",
        "is_Autogain",    "Upper_Tempo",    "Lower_Tempo",       "Upper_Pan_Shape",   "Lower_Pan_Shape"
    };

    // Display names, read at the same position as idList; a position past the end of this list
    // makes parameterNames.at throw.
    constexpr const char* nameList[] = {
        "1st MS",      "2nd MS",        "1st is MS",     "2nd is MS",    "1st is Triplet", "2nd is Triplet", "1st Feed",
        "2nd Feed",    "1st Delay Wet", "2nd Delay Wet", "1st EQ Shape", "2nd EQ Shape",   "1st EQ Freq",    "2nd EQ Freq",
        "1st EQ Rate", "2nd EQ Rate",   "1st EQ Level",  "2nd EQ Level", "1st Main Pan",   "2nd Main Pan",   "1st Autopan",
        "2nd Autopan", "1st Pan Level", "2nd Pan Level", "1st Pan Rate", "2nd Pan Rate",   "1st Ambient",    "2nd Ambient",
        "1st AmbType", "2nd AmbType",   "1st Mix",       "2nd Mix",      "1st Bypass",     "2nd Bypass",     "Mix",
        "Bypass",      "Autogain",      "1st Tempo",     "2nd Tempo",    "1st Pan Shape",  "2nd Pan Shape"
    };

    // List positions of line 1's parameters; line 2's follow each at the next position.
    enum LinePosition : size_t
    {
        timePosition = 0,
        isMSPosition = 2,
        isTripletPosition = 4,
        feedPosition = 6,
        delayWetPosition = 8,
        freqEQShapePosition = 10,
        freqPosition = 12,
        freqLevelPosition = 14,
        ratePosition = 16,
        mainPanPosition = 18,
        panEQShapePosition = 20,
        panLevelPosition = 22,
        shapePosition = 24,
        ambientPosition = 26,
        typePosition = 28,
        mixPosition = 30,
        isBypassPosition = 32,
        tempoPosition = 37,
        panShapePosition = 39
    };

    // Used without a line offset.
    enum MasterPosition : size_t
    {
        mainMixPosition = 34,
        mainIsBypassPosition = 35,
        isAutogainPosition = 36
    };
}

// Gives parametersInIdOrder one empty slot per ID, so inIdOrder can fill each position as its
// parameter is made.
void AmbrelAudioProcessor::makeParameterNames()
{
    for (auto* id : idList)
        parameterIds.emplace_back (id);

    for (auto* name : nameList)
        parameterNames.emplace_back (name);

    parametersInIdOrder.assign (parameterIds.size(), nullptr);
}

template <typename ParameterType>
ParameterType* AmbrelAudioProcessor::inIdOrder (size_t listPosition, ParameterType* parameter)
{
    // at throws for a position past the ID list instead of writing outside it.
    parametersInIdOrder.at (listPosition) = parameter;
    return parameter;
}

// The interval comes from the range: 0.01 unless the range sets its own, as mainPan does with 0,
// which leaves it continuous.
FloatParameter* AmbrelAudioProcessor::makeFloatParameter (size_t listPosition, const ParameterRanges::Range& range)
{
    return inIdOrder (listPosition,
                      new FloatParameter (juce::ParameterID { parameterIds.at (listPosition) }, parameterNames.at (listPosition),
                                          juce::NormalisableRange<float> (range.minimum, range.maximum, range.interval),
                                          range.defaultValue, juce::AudioParameterFloatAttributes()));
}

BoolParameter* AmbrelAudioProcessor::makeBoolParameter (size_t listPosition, bool defaultValue)
{
    return inIdOrder (listPosition,
                      new BoolParameter (juce::ParameterID { parameterIds.at (listPosition) }, parameterNames.at (listPosition),
                                         defaultValue, juce::AudioParameterBoolAttributes()));
}

template <typename ParameterType>
ParameterType* AmbrelAudioProcessor::addHostParameter (ParameterType* parameter)
{
    // The base class takes ownership and assigns the next host index; the returned pointer is only
    // kept for reading.
    addParameter (parameter);
    return parameter;
}

void AmbrelAudioProcessor::createLineParameters (Line which)
{
    const auto isUpper = which == Line::upper;
    const size_t offset = isUpper ? 0 : 1;
    // The copy's fields are references, so every assignment below writes the processor's own upper
    // or lower member.
    auto l = line (which);

    l.timeParam = addHostParameter (makeFloatParameter (timePosition + offset, ParameterRanges::time));
    l.tempoParam = addHostParameter (makeFloatParameter (tempoPosition + offset, ParameterRanges::tempo));
    l.isMSParam = addHostParameter (makeBoolParameter (isMSPosition + offset, true));
    l.isTripletParam = addHostParameter (makeBoolParameter (isTripletPosition + offset, false));
    l.feedParam = addHostParameter (makeFloatParameter (feedPosition + offset, ParameterRanges::feed));
    l.delayWetParam = addHostParameter (makeFloatParameter (delayWetPosition + offset, ParameterRanges::delayWet));
    l.freqEQShapeParam = addHostParameter (makeFloatParameter (freqEQShapePosition + offset, ParameterRanges::freqEQShape));

    // The hidden frequency parameter is made between creating and adding the EQ frequency.
    l.freqParam = makeFloatParameter (freqPosition + offset, ParameterRanges::freq);
    // Owned by the unique pointer and never added to the host; its ID also serves as its name.
    const juce::String frequencyId { isUpper ? "FIRST_paramFrequency" : "SECOND_paramFrequency" };
    const auto& hidden = ParameterRanges::paramFrequency;
    l.paramFrequency = std::make_unique<FloatParameter> (juce::ParameterID { frequencyId }, frequencyId, hidden.minimum,
                                                         hidden.maximum, hidden.defaultValue);
    addHostParameter (l.freqParam);

    l.freqLevelParam = addHostParameter (makeFloatParameter (freqLevelPosition + offset, ParameterRanges::freqLevel));
    l.rateParam = addHostParameter (makeFloatParameter (ratePosition + offset, ParameterRanges::rate));
    l.mainPanParam = addHostParameter (makeFloatParameter (mainPanPosition + offset, ParameterRanges::mainPan));
    l.panEQShapeParam = addHostParameter (makeBoolParameter (panEQShapePosition + offset, isUpper));
    l.panShapeParam = addHostParameter (makeFloatParameter (panShapePosition + offset, ParameterRanges::panShape));
    l.panLevelParam = addHostParameter (makeFloatParameter (panLevelPosition + offset, ParameterRanges::panLevel));
    l.shapeParam = addHostParameter (makeFloatParameter (shapePosition + offset, ParameterRanges::shape));
    std::fill (std::begin (l.panGains), std::end (l.panGains), 0.0f);

    l.ambientParam = addHostParameter (makeFloatParameter (ambientPosition + offset, ParameterRanges::ambient));
    // The smoothed amounts start at their parameters' values, so the first block does not glide
    // from the members' initial 0.4 or 1.0.
    l.ambientSmoothed = l.ambientParam->get();

    l.typeParam = addHostParameter (makeFloatParameter (typePosition + offset, ParameterRanges::type));

    l.mixParam = addHostParameter (makeFloatParameter (mixPosition + offset, ParameterRanges::mix));
    l.mixSmoothed = l.mixParam->get();

    l.isBypassParam = addHostParameter (makeBoolParameter (isBypassPosition + offset, false));

    // Reset, then seeded with the current time, feedback and wet values, so the delay starts where
    // its parameters are.
    l.delay = DelayLineState {};
    l.delay.delayMs = l.timeParam->get();
    l.delay.smoothedFeedback = l.feedParam->get();
    l.delay.smoothedWet = l.delayWetParam->get();
}

void AmbrelAudioProcessor::createMasterParameters()
{
    // Made after both lines' 38 parameters, so these take the last three audio indices in this
    // order: bypass, mix, autogain.
    mainIsBypassParam = addHostParameter (makeBoolParameter (mainIsBypassPosition, false));
    mainMixParam = addHostParameter (makeFloatParameter (mainMixPosition, ParameterRanges::mainMix));
    mainMixSmoothed = mainMixParam->get();
    isAutogainParam = addHostParameter (makeBoolParameter (isAutogainPosition, true));
}

void AmbrelAudioProcessor::createPresetSwitches()
{
    // Kept in reverse: element k is slot 9 - k. There is no "preset_8".
    for (int i = 0; i < 8; ++i)
        presetSwitches->push_back (new BoolParameter (juce::ParameterID { "preset_" + juce::String (i) },
                                                      "Preset " + juce::String (9 - i), false,
                                                      juce::AudioParameterBoolAttributes()));

    // The only switch on by default, so a fresh instance starts on slot 1.
    presetSwitches->push_back (
        new BoolParameter (juce::ParameterID { "preset_9" }, "Preset 1", true, juce::AudioParameterBoolAttributes()));
}

void AmbrelAudioProcessor::addPresetSwitches()
{
    // Walks the list from the back, so the host sees "Preset 1" first, at index 41, and "Preset 9"
    // last, at 49. The test comes before the decrement, so an empty list adds nothing.
    for (auto k = presetSwitches->size(); k-- > 0;)
    {
        auto* presetSwitch = presetSwitches->at (k);
        addParameter (presetSwitch);
        presetSwitch->addListener (this);
    }
}

void AmbrelAudioProcessor::recallActiveSlot()
{
    const auto presetCount = loadedPresets->size();

    for (size_t k = 0; k < presetCount && k < presetSwitches->size(); ++k)
    {
        // Maps element k back to its slot: with nine switches, element 8 (preset_9, on by default)
        // reads loadedPresets[0]. The loop also stops at the preset count.
        const auto slotIndex = presetSwitches->size() - 1 - k;

        const juce::AudioProcessorParameter& presetSwitch = *presetSwitches->at (k);

        // Every switch that reads on applies its preset in turn, so the last one, the lower slot
        // index, wins.
        if (presetSwitch.getValue() >= 0.5f && slotIndex < presetCount && (*loadedPresets)[slotIndex] != nullptr)
            (*loadedPresets)[slotIndex]->setPreset();
    }

    // A preset notifies only the values it changes: the EQ plays what the recall left either way.
    for (auto which : bothLines)
        selectEq (which);

    // A host's copy starts at the defaults: the values just recalled (see MetaParameter.h).
    for (auto* parameter : getParameters())
    {
        // Each audio parameter and slot switch made in ParameterSet.cpp is one of these two types.
        if (auto* floatParameter = dynamic_cast<FloatParameter*> (parameter))
            floatParameter->reportCurrentValueAsDefault();
        else if (auto* boolParameter = dynamic_cast<BoolParameter*> (parameter))
            boolParameter->reportCurrentValueAsDefault();
    }

    // Called last, once every recalled value has also been reported as its default.
    recallAnnouncer.startKeeping();
}
