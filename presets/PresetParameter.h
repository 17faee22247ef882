#pragma once

class AmbrelAudioProcessor;

// The loaded preset of one slot.
class PresetParameter
{
public:
    void setPreset();

    AmbrelAudioProcessor* processor = nullptr;
};
