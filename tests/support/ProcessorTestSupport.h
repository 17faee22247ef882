#pragma once

#include "ChainScenarios.h"
#include "processor/PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <optional>

// Small helpers for tests that drive the processor the way a host does.
namespace ProcessorTestSupport
{
    using ChainScenarios::prepare;
    using ChainScenarios::setNormalised;
    using ChainScenarios::setPlain;
    using ChainScenarios::setSwitch;

    // A line with the delay alone audible: EQ, auto-pan and ambient off, mixes fully wet.
    inline void isolateDelay (AmbrelAudioProcessor& processor, AmbrelAudioProcessor::Line which)
    {
        auto line = processor.line (which);
        setPlain (line.freqLevelParam, 0.0f);
        setPlain (line.freqEQShapeParam, 0.0f);
        setSwitch (line.panEQShapeParam, false);
        setPlain (line.ambientParam, 0.0f);
        setSwitch (line.isBypassParam, false);
        setPlain (line.mixParam, 1.0f);
        line.ambientSmoothed = 0.0f;
        line.mixSmoothed = 1.0f;
    }

    // Jumps every per-sample glide of a line to its target, as if it had long settled.
    inline void settleDelay (AmbrelAudioProcessor& processor, AmbrelAudioProcessor::Line which)
    {
        auto line = processor.line (which);
        line.delay.smoothedFeedback = line.feedParam->get();
        line.delay.smoothedWet = line.delayWetParam->get();
        line.mixSmoothed = line.mixParam->get();
    }

    inline void settleMixes (AmbrelAudioProcessor& processor)
    {
        processor.upperMixSmoothed = processor.upperMixParam->get();
        processor.lowerMixSmoothed = processor.lowerMixParam->get();
        processor.mainMixSmoothed = processor.mainMixParam->get();
    }

    inline bool isFiniteAndNormal (float sample) noexcept
    {
        return std::isfinite (sample) && (sample == 0.0f || std::fpclassify (sample) == FP_NORMAL);
    }

    // A play head whose answer the test sets; it also notes the floating-point control word
    // in force when the processor asks, which tells the test the mode the chain runs in.
    class TestPlayHead : public juce::AudioPlayHead
    {
    public:
        juce::Optional<PositionInfo> getPosition() const override
        {
            ++queries;
            controlWordDuringQuery = readControlWord();
            return answer;
        }

        static unsigned int readControlWord() noexcept
        {
#if defined(__x86_64__) || defined(__i386__)
            unsigned int word = 0;
            asm volatile("stmxcsr %0" : "=m"(word));
            return word;
#else
            return 0;
#endif
        }

        static void writeControlWord (unsigned int word) noexcept
        {
#if defined(__x86_64__) || defined(__i386__)
            asm volatile("ldmxcsr %0" : : "m"(word));
#else
            juce::ignoreUnused (word);
#endif
        }

        juce::Optional<PositionInfo> answer;
        mutable int queries = 0;
        mutable unsigned int controlWordDuringQuery = 0;
    };
}
