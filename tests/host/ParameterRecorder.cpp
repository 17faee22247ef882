/*
 * Records every gesture and value call the hosted instance's parameters report, in the order they
 * arrive, and hands out copies of that record to the checks. The constructor attaches to each
 * parameter and the destructor detaches from the same list, so the instance must outlive the
 * recorder. Listener callbacks all go through add, and every read takes the same mutex, so a
 * reader gets a whole copy even while calls are still arriving.
 */
#include "ParameterRecorder.h"

ParameterRecorder::ParameterRecorder (juce::AudioProcessor& hostedInstance)
    : instance (hostedInstance)
{
    for (auto* parameter : instance.getParameters())
        parameter->addListener (this);
}

ParameterRecorder::~ParameterRecorder()
{
    for (auto* parameter : instance.getParameters())
        parameter->removeListener (this);
}

std::vector<ParameterRecorder::Event> ParameterRecorder::getEvents() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return events;
}

std::vector<ParameterRecorder::Event> ParameterRecorder::getEventsFor (int parameterIndex) const
{
    std::vector<Event> result;

    // Filters a copy taken under the lock, so the lock is not held while filtering.
    for (const auto& event : getEvents())
        if (event.parameterIndex == parameterIndex)
            result.push_back (event);

    return result;
}

void ParameterRecorder::clear()
{
    const std::lock_guard<std::mutex> guard (lock);
    events.clear();
}

bool ParameterRecorder::isOneGesture (const std::vector<Event>& list)
{
    // Fewer than three events cannot hold a begin, a value and an end; for example begin, end
    // alone is rejected.
    if (list.size() < 3 || list.front().kind != Event::Kind::beginGesture || list.back().kind != Event::Kind::endGesture)
        return false;

    // Only the interior is scanned, so a second begin or end inside the list fails it; the kinds
    // are checked but not the parameter indexes.
    for (size_t i = 1; i + 1 < list.size(); ++i)
        if (list[i].kind != Event::Kind::value)
            return false;

    return true;
}

juce::String ParameterRecorder::describe (const std::vector<Event>& list)
{
    juce::StringArray lines;

    for (const auto& event : list)
    {
        const auto index = juce::String (event.parameterIndex);

        switch (event.kind)
        {
            case Event::Kind::beginGesture: lines.add ("begin " + index); break;
            case Event::Kind::endGesture:   lines.add ("end " + index); break;
            case Event::Kind::value:        lines.add ("value " + index + " = " + juce::String (event.value, 6)); break;
        }
    }

    // An empty list reads "nothing", so a failure message never ends in a blank.
    return lines.isEmpty() ? juce::String ("nothing") : lines.joinIntoString (", ");
}

void ParameterRecorder::parameterValueChanged (int parameterIndex, float newValue)
{
    add ({ Event::Kind::value, parameterIndex, newValue });
}

void ParameterRecorder::parameterGestureChanged (int parameterIndex, bool gestureIsStarting)
{
    add ({ gestureIsStarting ? Event::Kind::beginGesture : Event::Kind::endGesture, parameterIndex, 0.0f });
}

void ParameterRecorder::add (Event event)
{
    const std::lock_guard<std::mutex> guard (lock);
    events.push_back (event);
}
