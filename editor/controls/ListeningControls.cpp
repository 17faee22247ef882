/*
 * Keeps a single list of parameter and listener pairs, shared by the whole process. add appends a
 * pair, remove takes out the first matching pair, and of returns the listeners of one parameter.
 */
#include "ListeningControls.h"

#include <algorithm>
#include <utility>

namespace ListeningControls
{
    namespace
    {
        using Entry = std::pair<const juce::AudioProcessorParameter*, juce::AudioProcessorParameter::Listener*>;

        std::vector<Entry>& entries()
        {
            // Function-local static: built on first use and shared by every editor in the process.
            static std::vector<Entry> all;
            return all;
        }
    }

    void add (const juce::AudioProcessorParameter& parameter, juce::AudioProcessorParameter::Listener& control)
    {
        JUCE_ASSERT_MESSAGE_THREAD
        entries().emplace_back (&parameter, &control);
    }

    void remove (const juce::AudioProcessorParameter& parameter, juce::AudioProcessorParameter::Listener& control)
    {
        JUCE_ASSERT_MESSAGE_THREAD
        auto& all = entries();
        // Both halves must match, so a control that listens to two parameters is taken out only
        // for the one named.
        const auto found = std::find (all.begin(), all.end(), Entry { &parameter, &control });

        // Removing a pair that was never added does nothing.
        if (found != all.end())
            all.erase (found);
    }

    std::vector<juce::AudioProcessorParameter::Listener*> of (const juce::AudioProcessorParameter& parameter)
    {
        JUCE_ASSERT_MESSAGE_THREAD
        std::vector<juce::AudioProcessorParameter::Listener*> controls;

        // Listeners come back in the order they were added; the list is empty when none listens.
        for (const auto& [listened, control] : entries())
            if (listened == &parameter)
                controls.push_back (control);

        return controls;
    }
}
