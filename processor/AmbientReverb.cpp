#include "PluginProcessor.h"

void AmbrelAudioProcessor::processAmbientReverb (Line, int) noexcept {}
