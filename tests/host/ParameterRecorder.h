#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>
#include <vector>

// What the host hears from the plug-in's parameters, in the order it hears it: the framework's
// VST3 hosting turns the plug-in's begin-edit, perform-edit and end-edit into gesture and
// value calls on the hosted instance's parameters. Listens to every parameter for its lifetime;
// run the message loop for the calls to arrive.
class ParameterRecorder : private juce::AudioProcessorParameter::Listener
{
public:
    struct Event
    {
        enum class Kind { beginGesture, value, endGesture };

        Kind kind;
        int parameterIndex;
        float value;    // the normalised value for Kind::value, 0 otherwise
    };

    explicit ParameterRecorder (juce::AudioProcessor& hostedInstance);
    ~ParameterRecorder() override;

    std::vector<Event> getEvents() const;
    std::vector<Event> getEventsFor (int parameterIndex) const;
    void clear();

    // One edit: a gesture begin, at least one value, the end, and nothing else.
    static bool isOneGesture (const std::vector<Event>& events);

    // A readable list of events, for failure messages.
    static juce::String describe (const std::vector<Event>& events);

private:
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;
    void add (Event event);

    juce::AudioProcessor& instance;
    mutable std::mutex lock;
    std::vector<Event> events;
};
