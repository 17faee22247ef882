#include "PluginProcessor.h"

#include "../presets/PresetParameter.h"

namespace
{
    // The 41 audio parameters in ID order: the order of the saved state's attributes.
    constexpr const char* idList[] = {
        "Upper_Time", "Lower_Time", "Upper_is_MS", "Lower_is_MS", "Upper_is_Triple", "Lower_is_Triplet",
        "Upper_Feed", "Lower_Feed", "Upper_Delay_Wet", "Lower_Delay_Wet", "Upper_Freq_EQShape",
        "Lower_Freq_EQShape", "Upper_Freq", "Lower_Freq", "Upper_Freq_Level", "Lower_Freq_Level", "Upper_Rate",
        "Lower_Rate", "Upper_Main_Pan", "Lower_Main_Pan", "Upper_Pan_EQShape", "Lower_Pan_EQShape",
        "Upper_Pan_Level", "Lower_Pan_Level", "Upper_Shape", "Lower_Shape", "Upper_Ambient", "Lower_Ambient",
        "Upper_Type", "Lower_Type", "Upper_Mix", "Lower_Mix", "Upper_is_Bypass", "Lower_is_Bypass", "Main_Mix",
        "Main_is_Bypass", "is_Autogain", "Upper_Tempo", "Lower_Tempo", "Upper_Pan_Shape", "Lower_Pan_Shape"
    };

    constexpr const char* nameList[] = {
        "1st MS", "2nd MS", "1st is MS", "2nd is MS", "1st is Triplet", "2nd is Triplet", "1st Feed", "2nd Feed",
        "1st Delay Wet", "2nd Delay Wet", "1st EQ Shape", "2nd EQ Shape", "1st EQ Freq", "2nd EQ Freq",
        "1st EQ Rate", "2nd EQ Rate", "1st EQ Level", "2nd EQ Level", "1st Main Pan", "2nd Main Pan",
        "1st Autopan", "2nd Autopan", "1st Pan Level", "2nd Pan Level", "1st Pan Rate", "2nd Pan Rate",
        "1st Ambient", "2nd Ambient", "1st AmbType", "2nd AmbType", "1st Mix", "2nd Mix", "1st Bypass",
        "2nd Bypass", "Mix", "Bypass", "Autogain", "1st Tempo", "2nd Tempo", "1st Pan Shape", "2nd Pan Shape"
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

    enum MasterPosition : size_t
    {
        mainMixPosition = 34,
        mainIsBypassPosition = 35,
        isAutogainPosition = 36
    };
}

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
    parametersInIdOrder.at (listPosition) = parameter;
    return parameter;
}

FloatParameter* AmbrelAudioProcessor::makeFloatParameter (size_t listPosition, float minimum, float maximum,
                                                          float defaultValue)
{
    return inIdOrder (listPosition, new FloatParameter (juce::ParameterID { parameterIds.at (listPosition) },
                                                        parameterNames.at (listPosition), minimum, maximum, defaultValue));
}

FloatParameter* AmbrelAudioProcessor::makeContinuousParameter (size_t listPosition)
{
    return inIdOrder (listPosition, new FloatParameter (juce::ParameterID { parameterIds.at (listPosition) },
                                                        parameterNames.at (listPosition),
                                                        juce::NormalisableRange<float> (0.0f, 1.0f, 0.0f, 1.0f, false), 0.5f,
                                                        juce::AudioParameterFloatAttributes()));
}

BoolParameter* AmbrelAudioProcessor::makeBoolParameter (size_t listPosition, bool defaultValue)
{
    return inIdOrder (listPosition, new BoolParameter (juce::ParameterID { parameterIds.at (listPosition) },
                                                       parameterNames.at (listPosition), defaultValue,
                                                       juce::AudioParameterBoolAttributes()));
}

template <typename ParameterType>
ParameterType* AmbrelAudioProcessor::addHostParameter (ParameterType* parameter)
{
    addParameter (parameter);
    return parameter;
}

void AmbrelAudioProcessor::createLineParameters (Line which)
{
    const auto isUpper = which == Line::upper;
    const size_t offset = isUpper ? 0 : 1;
    auto l = line (which);

    l.timeParam = addHostParameter (makeFloatParameter (timePosition + offset, 0.1f, 5000.0f, 500.0f));
    l.tempoParam = addHostParameter (makeFloatParameter (tempoPosition + offset, 0.1f, 5000.0f, 500.0f));
    l.isMSParam = addHostParameter (makeBoolParameter (isMSPosition + offset, true));
    l.isTripletParam = addHostParameter (makeBoolParameter (isTripletPosition + offset, false));
    l.feedParam = addHostParameter (makeFloatParameter (feedPosition + offset, 0.01f, 0.9f, 0.5f));
    l.delayWetParam = addHostParameter (makeFloatParameter (delayWetPosition + offset, 0.0f, 1.0f, 0.5f));
    l.freqEQShapeParam = addHostParameter (makeFloatParameter (freqEQShapePosition + offset, 0.0f, 3.0f, 0.0f));

    // The hidden frequency parameter is made between creating and adding the EQ frequency.
    l.freqParam = makeFloatParameter (freqPosition + offset, 300.0f, 14500.0f, 300.0f);
    const juce::String frequencyId { isUpper ? "FIRST_paramFrequency" : "SECOND_paramFrequency" };
    l.paramFrequency = std::make_unique<FloatParameter> (juce::ParameterID { frequencyId }, frequencyId,
                                                         300.0f, 14500.0f, 300.0f);
    addHostParameter (l.freqParam);

    l.freqLevelParam = addHostParameter (makeFloatParameter (freqLevelPosition + offset, 0.0f, 16.0f, 1.0f));
    l.rateParam = addHostParameter (makeFloatParameter (ratePosition + offset, 0.1f, 12.0f, 1.0f));
    l.mainPanParam = addHostParameter (makeContinuousParameter (mainPanPosition + offset));
    l.panEQShapeParam = addHostParameter (makeBoolParameter (panEQShapePosition + offset, isUpper));
    l.panShapeParam = addHostParameter (makeFloatParameter (panShapePosition + offset, 0.0f, 2.0f, 0.0f));
    l.panLevelParam = addHostParameter (makeFloatParameter (panLevelPosition + offset, 0.0f, 16.0f, 0.5f));
    l.shapeParam = addHostParameter (makeFloatParameter (shapePosition + offset, 0.0f, 1.0f, 0.5f));
    std::fill (std::begin (l.panGains), std::end (l.panGains), 0.0f);

    l.ambientParam = addHostParameter (makeFloatParameter (ambientPosition + offset, 0.0f, 1.0f, 0.4f));
    l.ambientSmoothed = l.ambientParam->get();

    l.typeParam = addHostParameter (makeFloatParameter (typePosition + offset, 1.0f, 8.0f, 1.0f));

    l.mixParam = addHostParameter (makeFloatParameter (mixPosition + offset, 0.0f, 1.0f, 1.0f));
    l.mixSmoothed = l.mixParam->get();

    l.isBypassParam = addHostParameter (makeBoolParameter (isBypassPosition + offset, false));

    l.delay = DelayLineState {};
    l.delay.delayMs = l.timeParam->get();
    l.delay.smoothedFeedback = l.feedParam->get();
    l.delay.smoothedWet = l.delayWetParam->get();
}

void AmbrelAudioProcessor::createMasterParameters()
{
    mainIsBypassParam = addHostParameter (makeBoolParameter (mainIsBypassPosition, false));
    mainMixParam = addHostParameter (makeFloatParameter (mainMixPosition, 0.0f, 1.0f, 1.0f));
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

    presetSwitches->push_back (new BoolParameter (juce::ParameterID { "preset_9" }, "Preset 1", true,
                                                  juce::AudioParameterBoolAttributes()));
}

void AmbrelAudioProcessor::addPresetSwitches()
{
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
        const auto slotIndex = presetSwitches->size() - 1 - k;

        const juce::AudioProcessorParameter& presetSwitch = *presetSwitches->at (k);

        if (presetSwitch.getValue() >= 0.5f && slotIndex < presetCount
            && (*loadedPresets)[slotIndex] != nullptr)
            (*loadedPresets)[slotIndex]->setPreset();
    }
}
