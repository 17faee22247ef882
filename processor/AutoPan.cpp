#include "PluginProcessor.h"

void AmbrelAudioProcessor::processAutoPan (Line, int, float) noexcept {}
