/*
 * Builds a processor with both lines unbypassed and their EQ, pan, shape and reverb parameters
 * set, then prepares it as a host would. Each parameter is set through the host-notifying path,
 * with plain values converted to the parameter's normalised range. Before any block is timed,
 * silent blocks run every 2 ms until both reverbs report a response longer than one sample, or 60
 * s pass.
 */
#include "EveryStageWork.h"

#include "processor/CustomConvReverb.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
    using Line = AmbrelAudioProcessor::Line;

    void setPlain (juce::RangedAudioParameter* parameter, float plainValue)
    {
        // convertTo0to1 maps the plain value through the parameter's own range; the call then goes
        // through the base-class reference.
        static_cast<juce::AudioProcessorParameter&> (*parameter).setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    void setSwitch (juce::AudioProcessorParameter* parameter, bool on)
    {
        parameter->setValueNotifyingHost (on ? 1.0f : 0.0f);
    }

    void switchEveryStageOn (AmbrelAudioProcessor& processor, int ambientType)
    {
        setSwitch (processor.mainIsBypassParam, false);
        setPlain (processor.mainMixParam, 1.0f);

        // The lines get different times, EQ, rate and pan settings (upper 350, lower 500 for the
        // time), but share the feedback, wet, mix, shape and ambient amounts.
        for (auto which : { Line::upper, Line::lower })
        {
            const auto isUpper = which == Line::upper;
            auto line = processor.line (which);
            setSwitch (line.isBypassParam, false);
            setSwitch (line.isMSParam, true);
            setPlain (line.timeParam, isUpper ? 350.0f : 500.0f);
            setPlain (line.feedParam, 0.5f);
            setPlain (line.delayWetParam, 0.5f);
            setPlain (line.mixParam, 1.0f);
            setPlain (line.freqEQShapeParam, isUpper ? 1.0f : 2.0f);
            setPlain (line.freqParam, isUpper ? 5000.0f : 14500.0f);
            setPlain (line.freqLevelParam, isUpper ? 9.0f : 13.0f);
            setPlain (line.rateParam, isUpper ? 2.0f : 6.0f);
            setSwitch (line.panEQShapeParam, true);
            setPlain (line.panShapeParam, isUpper ? 0.0f : 2.0f);
            setPlain (line.panLevelParam, isUpper ? 5.0f : 9.0f);
            setPlain (line.shapeParam, 0.8f);
            setPlain (line.ambientParam, 0.4f);
            // Both lines take the same ambient type, so both reverbs load the same response.
            setPlain (line.typeParam, (float) ambientType);
        }
    }

    bool responsesInstalled (const AmbrelAudioProcessor& processor)
    {
        // Null reverbs count as not installed and are checked before being dereferenced. A size of
        // 1 or less is read as the unit impulse that stands until a load is taken up.
        return processor.upperReverb != nullptr && processor.lowerReverb != nullptr
            && processor.upperReverb->convolution->getCurrentIRSize() > 1
            && processor.lowerReverb->convolution->getCurrentIRSize() > 1;
    }
}

EveryStageWork::EveryStageWork (double sampleRate, int blockSize, int ambientType)
{
    processor.enableAllBuses();
    switchEveryStageOn (processor, ambientType);
    // The rate and block size are set before prepareToPlay, as a host does.
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    // The responses are decoded on the reverbs' loader threads and taken up by later blocks.
    juce::AudioBuffer<float> silence (2, blockSize);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (60);

    while (! responsesInstalled (processor) && std::chrono::steady_clock::now() < deadline)
    {
        silence.clear();
        processor.processBlock (silence, midi);
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }

    // Checked again because the loop also ends at the deadline. Timing goes on either way, with
    // only a note printed.
    if (! responsesInstalled (processor))
        std::printf ("(impulse responses not installed: the reverbs convolve with a unit impulse)\n");
}

void EveryStageWork::process (juce::AudioBuffer<float>& block)
{
    processor.processBlock (block, midi);
}
