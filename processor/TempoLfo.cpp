#include "PluginProcessor.h"

void AmbrelAudioProcessor::stepEqLfos (int, float, bool, float& upperEqLfo, float& lowerEqLfo) noexcept
{
    upperEqLfo = 0.0f;
    lowerEqLfo = 0.0f;
}

void AmbrelAudioProcessor::stepPanLfos (int, float, bool, float& upperPanPhase, float& lowerPanPhase) noexcept
{
    upperPanPhase = 0.0f;
    lowerPanPhase = 0.0f;
}
