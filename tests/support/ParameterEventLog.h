#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <ostream>
#include <vector>

// What the host would see of one parameter: gesture begins and ends, and every notified value,
// in order. Listens from construction to destruction; use it on the message thread.
class ParameterEventLog : private juce::AudioProcessorParameter::Listener
{
public:
    struct Entry
    {
        enum class Kind { begin, value, end };

        Kind kind;
        float value = 0.0f;

        static Entry begin() { return { Kind::begin }; }
        static Entry end() { return { Kind::end }; }
        static Entry set (float v) { return { Kind::value, v }; }
    };

    explicit ParameterEventLog (juce::AudioProcessorParameter& parameterToWatch)
        : parameter (parameterToWatch)
    {
        parameter.addListener (this);
    }

    ~ParameterEventLog() override
    {
        parameter.removeListener (this);
    }

    const std::vector<Entry>& entries() const noexcept { return log; }
    void clear() { log.clear(); }

    // Same kinds in the same order, values within the tolerance.
    bool matches (const std::vector<Entry>& expected, float tolerance = 1.0e-5f) const
    {
        if (expected.size() != log.size())
            return false;

        for (size_t i = 0; i < log.size(); ++i)
        {
            if (expected[i].kind != log[i].kind)
                return false;

            if (log[i].kind == Entry::Kind::value && std::abs (expected[i].value - log[i].value) > tolerance)
                return false;
        }

        return true;
    }

    static juce::String describe (const std::vector<Entry>& entries)
    {
        juce::StringArray words;

        for (const auto& entry : entries)
            words.add (entry.kind == Entry::Kind::begin ? juce::String ("begin")
                     : entry.kind == Entry::Kind::end   ? juce::String ("end")
                                                        : juce::String (entry.value, 6));

        return "[" + words.joinIntoString (", ") + "]";
    }

private:
    void parameterValueChanged (int, float newValue) override { log.push_back (Entry::set (newValue)); }

    void parameterGestureChanged (int, bool starting) override
    {
        log.push_back (starting ? Entry::begin() : Entry::end());
    }

    juce::AudioProcessorParameter& parameter;
    std::vector<Entry> log;
};
