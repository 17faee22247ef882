#include "PluginProcessor.h"

void AmbrelAudioProcessor::processSweptEq (Line, int, float) noexcept {}
