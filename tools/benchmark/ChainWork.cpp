#include "ChainWork.h"

namespace
{
    void setPlain (juce::RangedAudioParameter* parameter, float plainValue)
    {
        static_cast<juce::AudioProcessorParameter&> (*parameter).setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    void setSwitch (juce::AudioProcessorParameter* parameter, bool on)
    {
        parameter->setValueNotifyingHost (on ? 1.0f : 0.0f);
    }
}

ChainWork::ChainWork (double sampleRate, int blockSize, const Settings& settings)
{
    processor.enableAllBuses();
    settings (processor);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

void ChainWork::process (juce::AudioBuffer<float>& block)
{
    processor.processBlock (block, midi);
}

void ChainWork::bothDelayLinesOnly (AmbrelAudioProcessor& processor)
{
    using Line = AmbrelAudioProcessor::Line;

    setSwitch (processor.mainIsBypassParam, false);
    setPlain (processor.mainMixParam, 1.0f);

    for (auto which : { Line::upper, Line::lower })
    {
        auto line = processor.line (which);
        setSwitch (line.isBypassParam, false);
        setSwitch (line.isMSParam, true);
        setPlain (line.timeParam, which == Line::upper ? 350.0f : 500.0f);
        setPlain (line.feedParam, 0.5f);
        setPlain (line.delayWetParam, 0.5f);
        setPlain (line.mixParam, 1.0f);
        setPlain (line.freqEQShapeParam, 0.0f);
        setSwitch (line.panEQShapeParam, false);
        setPlain (line.ambientParam, 0.0f);
        line.ambientSmoothed = 0.0f;
    }
}
