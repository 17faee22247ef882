#pragma once

#include "processor/CustomConvReverb.h"
#include "processor/PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <thread>

// The settings in which the tests and the benchmarks run the whole chain, and the host-style calls
// that put a processor in them. Shared by tests/ and tools/benchmark/.
namespace ChainScenarios
{
    inline void setPlain (juce::RangedAudioParameter* parameter, float plainValue)
    {
        static_cast<juce::AudioProcessorParameter&> (*parameter).setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    inline void setNormalised (juce::AudioProcessorParameter* parameter, float normalisedValue)
    {
        parameter->setValueNotifyingHost (normalisedValue);
    }

    inline void setSwitch (juce::AudioProcessorParameter* parameter, bool on)
    {
        parameter->setValueNotifyingHost (on ? 1.0f : 0.0f);
    }

    // What the framework's VST3 client does on activation: stereo buses, the rate and block
    // size recorded, then prepare-to-play.
    inline void prepare (AmbrelAudioProcessor& processor, double sampleRate, int blockSize)
    {
        processor.enableAllBuses();
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    // A parameter of both lines by the part of its ID after "Upper_" / "Lower_" ("Feed", "is_MS",
    // ...), with its plain value on each line; a switch takes 1 for on and 0 for off.
    struct LineSetting
    {
        const char* name;
        float upper;
        float lower;
    };

    inline juce::RangedAudioParameter& parameterWithId (AmbrelAudioProcessor& processor, const juce::String& id)
    {
        for (auto* parameter : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); ranged != nullptr && ranged->paramID == id)
                return *ranged;

        throw std::invalid_argument (("no parameter " + id).toStdString());
    }

    // Sets the parameters of both lines row by row, as a host would (with notification).
    inline void setLines (AmbrelAudioProcessor& processor, std::initializer_list<LineSetting> settings)
    {
        for (const auto& setting : settings)
        {
            setPlain (&parameterWithId (processor, juce::String ("Upper_") + setting.name), setting.upper);
            setPlain (&parameterWithId (processor, juce::String ("Lower_") + setting.name), setting.lower);
        }
    }

    // The benchmark's plain chain: both delay lines audible, EQ, auto-pan and reverb off.
    inline void bothDelayLinesOnly (AmbrelAudioProcessor& processor)
    {
        setSwitch (processor.mainIsBypassParam, false);
        setPlain (processor.mainMixParam, 1.0f);

        setLines (processor,
                  { { "is_Bypass", 0.0f, 0.0f },
                    { "is_MS", 1.0f, 1.0f },
                    { "Time", 350.0f, 500.0f },
                    { "Feed", 0.5f, 0.5f },
                    { "Delay_Wet", 0.5f, 0.5f },
                    { "Mix", 1.0f, 1.0f },
                    { "Freq_EQShape", 0.0f, 0.0f },
                    { "Pan_EQShape", 0.0f, 0.0f },
                    { "Ambient", 0.0f, 0.0f } });

        for (auto which : AmbrelAudioProcessor::bothLines)
            processor.line (which).ambientSmoothed = 0.0f;
    }

    // The benchmark's whole chain: every stage on both lines, both EQs swept (a low-pass and a
    // peak), both auto-pans swinging, both reverbs returning the given ambient type.
    inline void everyStageOn (AmbrelAudioProcessor& processor, float ambientType)
    {
        setSwitch (processor.mainIsBypassParam, false);
        setPlain (processor.mainMixParam, 1.0f);

        setLines (processor,
                  { { "is_Bypass", 0.0f, 0.0f },
                    { "is_MS", 1.0f, 1.0f },
                    { "Time", 350.0f, 500.0f },
                    { "Feed", 0.5f, 0.5f },
                    { "Delay_Wet", 0.5f, 0.5f },
                    { "Mix", 1.0f, 1.0f },
                    { "Freq_EQShape", 1.0f, 2.0f },
                    { "Freq", 5000.0f, 14500.0f },
                    { "Freq_Level", 9.0f, 13.0f },
                    { "Rate", 2.0f, 6.0f },
                    { "Pan_EQShape", 1.0f, 1.0f },
                    { "Pan_Shape", 0.0f, 2.0f },
                    { "Pan_Level", 5.0f, 9.0f },
                    { "Shape", 0.8f, 0.8f },
                    { "Ambient", 0.4f, 0.4f },
                    { "Type", ambientType, ambientType } });
    }

    // Every reverb a line sends into exists and holds the response of its type rather than the
    // starting unit impulse or a response asked for before. A bypassed line sends nothing, and a
    // reverb with no ambient amount takes up no response. The unit impulse is resampled to the
    // rate too (two samples at 96 kHz), so only a length that fits the requested response shows
    // that it is in: no longer than its file at this rate, and, trimmed of its silent ends, far
    // longer than a tenth of it.
    inline bool responsesInstalled (AmbrelAudioProcessor& processor)
    {
        const auto rate = processor.getSampleRate();

        for (auto which : AmbrelAudioProcessor::bothLines)
        {
            auto line = processor.line (which);

            if (line.isBypassParam->get() || ! (line.ambientParam->get() > 0.0f))
                continue;

            const auto type = AmbientReverb::typeFromValue (line.typeParam->get());
            const auto responseSamples = AmbientReverb::responseSeconds (type) * rate;

            if (line.reverb == nullptr || line.irType != type)
                return false;

            const auto installedSamples = (double) line.reverb->convolution->getCurrentIRSize();

            if (! (installedSamples > responseSamples / 10.0 && installedSamples <= responseSamples + 1.0))
                return false;
        }

        return true;
    }

    // The responses are decoded on the reverbs' loader threads and taken up by later blocks: runs
    // processOneBlock until they are installed or the time is up; true when they are.
    inline bool processUntilInstalled (AmbrelAudioProcessor& processor, const std::function<void()>& processOneBlock,
                                       std::chrono::seconds timeLimit = std::chrono::seconds (30))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeLimit;

        while (std::chrono::steady_clock::now() < deadline)
        {
            processOneBlock();

            if (responsesInstalled (processor))
                return true;

            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }

        return false;
    }
}
