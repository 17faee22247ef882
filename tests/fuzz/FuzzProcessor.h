#pragma once

#include "processor/PluginProcessor.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

// One processor for the whole fuzzing run, made in a throw-away home so that its
// preset folder start-up never touches the real Documents folder.
inline AmbrelAudioProcessor& fuzzProcessor()
{
    static AmbrelAudioProcessor* processor = []
    {
        char pattern[] = "/tmp/brisvale-fuzz-home-XXXXXX";

        if (auto* home = mkdtemp (pattern))
            setenv ("HOME", home, 1);

        unsetenv ("XDG_DOCUMENTS_DIR");
        unsetenv ("XDG_CONFIG_HOME");

        // Lives until the process ends: libFuzzer leaves through exit().
        new juce::ScopedJuceInitialiser_GUI();
        return new AmbrelAudioProcessor();
    }();

    return *processor;
}

// Stops the run when any host parameter, or the editor size, holds no finite value.
inline void requireFiniteParameters (AmbrelAudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
    {
        if (! std::isfinite (parameter->getValue()))
        {
            std::fprintf (stderr, "parameter %s is not finite\n", parameter->getName (64).toRawUTF8());
            std::abort();
        }
    }

    if (! std::isfinite (processor.sizeChangerParam->get()))
    {
        std::fprintf (stderr, "the editor size is not finite\n");
        std::abort();
    }
}
