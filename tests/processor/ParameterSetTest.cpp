#include <gtest/gtest.h>

#include "processor/PluginProcessor.h"

TEST (ParameterSet, HasFiftyHostParameters)
{
    AmbrelAudioProcessor processor;
    EXPECT_EQ (processor.getParameters().size(), 50);
}
