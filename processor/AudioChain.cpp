#include "PluginProcessor.h"

void AmbrelAudioProcessor::prepareToPlay (double, int) {}

void AmbrelAudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}
