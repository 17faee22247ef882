#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Finding the parts of a line panel the way they are stacked, without the panel naming them.
namespace PanelTestSupport
{
    // Every component of the given type below `root`, depth first, each parent before its
    // children and siblings from the bottom of the stack to the top.
    template <typename Type>
    std::vector<Type*> findAll (juce::Component& root)
    {
        std::vector<Type*> found;

        for (auto* child : root.getChildren())
        {
            if (auto* match = dynamic_cast<Type*> (child))
                found.push_back (match);

            const auto below = findAll<Type> (*child);
            found.insert (found.end(), below.begin(), below.end());
        }

        return found;
    }

    template <typename Type>
    Type* findFirst (juce::Component& root)
    {
        const auto found = findAll<Type> (root);
        return found.empty() ? nullptr : found.front();
    }

    // Where a component lies in one of its ancestors' coordinates.
    inline juce::Rectangle<int> boundsIn (const juce::Component& ancestor, const juce::Component& component)
    {
        return ancestor.getLocalArea (&component, component.getLocalBounds());
    }
}
