#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <map>
#include <mutex>
#include <vector>

// What the host would see of some parameters: gesture begins and ends, and every notified value,
// in the order they came. Listens from construction to destruction, on whatever thread the
// parameters notify. The unit tests watch one parameter; the host checks watch every parameter of
// a hosted instance, whose calls the framework's VST3 hosting makes from the plug-in's begin-edit,
// perform-edit and end-edit (run the message loop for them to arrive).
class ParameterEventLog : private juce::AudioProcessorParameter::Listener
{
public:
    struct Entry
    {
        enum class Kind
        {
            begin,
            value,
            end
        };

        Kind kind;
        float value = 0.0f; // the normalised value for Kind::value, 0 otherwise
        int parameterIndex = -1; // -1 in an expectation: any parameter

        static Entry begin (int index = -1) { return { Kind::begin, 0.0f, index }; }
        static Entry end (int index = -1) { return { Kind::end, 0.0f, index }; }
        static Entry set (float v, int index = -1) { return { Kind::value, v, index }; }
    };

    explicit ParameterEventLog (juce::AudioProcessorParameter& parameterToWatch)
        : parameters ({ &parameterToWatch })
    {
        startListening();
    }

    explicit ParameterEventLog (const juce::Array<juce::AudioProcessorParameter*>& parametersToWatch)
        : parameters (parametersToWatch)
    {
        startListening();
    }

    ~ParameterEventLog() override
    {
        for (auto* parameter : parameters)
            parameter->removeListener (this);
    }

    std::vector<Entry> entries() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return log;
    }

    std::vector<Entry> entriesFor (int parameterIndex) const
    {
        std::vector<Entry> result;

        for (const auto& entry : entries())
            if (entry.parameterIndex == parameterIndex)
                result.push_back (entry);

        return result;
    }

    void clear()
    {
        const std::lock_guard<std::mutex> guard (lock);
        log.clear();
    }

    // Same kinds in the same order (and parameters, where the expectation names them), values
    // within the tolerance.
    bool matches (const std::vector<Entry>& expected, float tolerance = 1.0e-5f) const
    {
        return matches (entries(), expected, tolerance);
    }

    static bool matches (const std::vector<Entry>& heard, const std::vector<Entry>& expected, float tolerance)
    {
        if (expected.size() != heard.size())
            return false;

        for (size_t i = 0; i < heard.size(); ++i)
        {
            if (expected[i].kind != heard[i].kind)
                return false;

            if (expected[i].parameterIndex >= 0 && expected[i].parameterIndex != heard[i].parameterIndex)
                return false;

            if (heard[i].kind == Entry::Kind::value && ! (std::abs (expected[i].value - heard[i].value) <= tolerance))
                return false;
        }

        return true;
    }

    // One edit: a gesture begin, at least one value, the end, and nothing else.
    static bool isOneGesture (const std::vector<Entry>& entries)
    {
        if (entries.size() < 3 || entries.front().kind != Entry::Kind::begin || entries.back().kind != Entry::Kind::end)
            return false;

        for (size_t i = 1; i + 1 < entries.size(); ++i)
            if (entries[i].kind != Entry::Kind::value)
                return false;

        return true;
    }

    // The gestures in a log: how many began and ended, and whether each parameter's ends and
    // begins alternate, beginning with a begin and ending with an end (every end closes a
    // gesture of its own parameter, and none is left open).
    struct Gestures
    {
        int begins = 0;
        int ends = 0;
        bool paired = true;
    };

    static Gestures gestures (const std::vector<Entry>& entries)
    {
        Gestures found;
        std::map<int, int> openPerParameter;

        for (const auto& entry : entries)
        {
            if (entry.kind == Entry::Kind::value)
                continue;

            auto& open = openPerParameter[entry.parameterIndex];
            const auto beginning = entry.kind == Entry::Kind::begin;
            (beginning ? found.begins : found.ends) += 1;
            found.paired = found.paired && open == (beginning ? 0 : 1);
            open = beginning ? 1 : 0;
        }

        for (const auto& [index, open] : openPerParameter)
            found.paired = found.paired && open == 0;

        return found;
    }

    // A readable list, for failure messages: "[begin, 0.500000, end]", each with its parameter's
    // index where the log watches several ("begin #3").
    static juce::String describe (const std::vector<Entry>& entries)
    {
        juce::StringArray words;

        for (const auto& entry : entries)
        {
            auto word = entry.kind == Entry::Kind::begin ? juce::String ("begin")
                : entry.kind == Entry::Kind::end         ? juce::String ("end")
                                                         : juce::String (entry.value, 6);

            if (entry.parameterIndex >= 0)
                word << " #" << entry.parameterIndex;

            words.add (word);
        }

        return "[" + words.joinIntoString (", ") + "]";
    }

private:
    void startListening()
    {
        for (auto* parameter : parameters)
            parameter->addListener (this);
    }

    // With one parameter the log leaves the index out, so that its entries read as they are written.
    int indexToNote (int parameterIndex) const noexcept { return parameters.size() > 1 ? parameterIndex : -1; }

    void parameterValueChanged (int parameterIndex, float newValue) override
    {
        add (Entry::set (newValue, indexToNote (parameterIndex)));
    }

    void parameterGestureChanged (int parameterIndex, bool starting) override
    {
        add (starting ? Entry::begin (indexToNote (parameterIndex)) : Entry::end (indexToNote (parameterIndex)));
    }

    void add (const Entry& entry)
    {
        const std::lock_guard<std::mutex> guard (lock);
        log.push_back (entry);
    }

    juce::Array<juce::AudioProcessorParameter*> parameters;
    mutable std::mutex lock;
    std::vector<Entry> log;
};
