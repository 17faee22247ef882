// Constructs one processor and checks what its preset start-up loaded. The preset
// race test starts many of these at the same moment on one Documents folder.

#include "presets/FactoryPresetTable.h"
#include "presets/PresetParameter.h"
#include "presets/PresetValueOrder.h"
#include "processor/PluginProcessor.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <iostream>

#include <unistd.h>

namespace
{
    int fail (const juce::String& message)
    {
        std::cerr << "preset racer " << (int) getpid() << ": " << message << std::endl;
        return 1;
    }

    int check()
    {
        AmbrelAudioProcessor processor;

        if (processor.loadedPresets->size() != 9)
            return fail ("loaded " + juce::String ((int) processor.loadedPresets->size()) + " presets");

        // The race only ever sets up factory files, so every slot must hold its factory preset.
        for (int slot = 1; slot <= 9; ++slot)
        {
            const auto* preset = processor.loadedPresets->at ((size_t) slot - 1);

            if (preset == nullptr || preset->processor != &processor)
                return fail ("slot " + juce::String (slot) + " has no record");

            if (PresetValueOrder::valuesOf (*preset) != PresetValueOrder::valuesOf (FactoryPresetTable::make (slot)))
                return fail ("slot " + juce::String (slot) + " does not hold its factory preset");
        }

        for (auto* parameter : processor.getParameters())
            if (! std::isfinite (parameter->getValue()))
                return fail ("parameter " + parameter->getName (64) + " is not finite");

        return 0;
    }
}

// Arguments: the wall-clock time in milliseconds at which to start, so that all
// processes reach their start-ups together, and how many processors to construct.
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    const auto startAt = argc > 1 ? juce::String (argv[1]).getLargeIntValue() : 0;
    const auto constructions = argc > 2 ? juce::jmax (1, juce::String (argv[2]).getIntValue()) : 1;

    while (juce::Time::currentTimeMillis() < startAt)
        juce::Thread::yield();

    for (int i = 0; i < constructions; ++i)
        if (check() != 0)
            return 1;

    return 0;
}
