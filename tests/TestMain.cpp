#include <gtest/gtest.h>

#include "support/TemporaryHome.h"

#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // Every processor writes its preset folder into the user's Documents folder:
    // keep the whole run inside a throw-away home.
    TemporaryHome home;
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
