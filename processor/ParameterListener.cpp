#include "PluginProcessor.h"

void AmbrelAudioProcessor::parameterValueChanged (int, float) {}
