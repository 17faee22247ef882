#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>
#include <vector>

// What a host built on the framework keeps of each value: the last one it heard from the
// plug-in's message thread (the framework's client drops the rest), starting from the defaults
// the parameters report, where its edit controller starts.
struct HostCopy : juce::AudioProcessorListener
{
    explicit HostCopy (juce::AudioProcessor& p)
        : processor (p)
    {
        for (auto* parameter : processor.getParameters())
            values.push_back (parameter->getDefaultValue());

        processor.addListener (this);
    }

    ~HostCopy() override { processor.removeListener (this); }

    // A host that has just read every value, as one does after the plug-in was inserted.
    void catchUp()
    {
        const std::lock_guard<std::mutex> guard (lock);
        const auto& parameters = processor.getParameters();

        for (int index = 0; index < parameters.size(); ++index)
            values[(size_t) index] = parameters[index]->getValue();
    }

    // The host's own edit: it holds what it set.
    void hostSets (int index, float value)
    {
        const std::lock_guard<std::mutex> guard (lock);
        values[(size_t) index] = value;
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        if (! juce::MessageManager::existsAndIsCurrentThread())
            return;

        const std::lock_guard<std::mutex> guard (lock);
        values[(size_t) index] = value;
        ++heard;
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    // The parameters whose copy is another setting than the processor's value.
    std::vector<int> outOfStep()
    {
        const std::lock_guard<std::mutex> guard (lock);
        std::vector<int> different;
        const auto& parameters = processor.getParameters();

        for (int index = 0; index < parameters.size(); ++index)
            if (asStored (*parameters[index], values[(size_t) index]) != parameters[index]->getValue())
                different.push_back (index);

        return different;
    }

    int heardCount()
    {
        const std::lock_guard<std::mutex> guard (lock);
        return heard;
    }

    // What the parameter holds once given a value: a float parameter snaps it to its step.
    static float asStored (const juce::AudioProcessorParameter& parameter, float value)
    {
        if (const auto* ranged = dynamic_cast<const juce::AudioParameterFloat*> (&parameter))
            return ranged->convertTo0to1 (ranged->convertFrom0to1 (value));

        return value;
    }

    juce::AudioProcessor& processor;
    std::mutex lock;
    std::vector<float> values;
    int heard = 0;
};
