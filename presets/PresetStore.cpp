/*
 * Gives the processor's preset slot, folder, record and saved-state operations bodies that do
 * nothing: no parameter or file is touched, makePreset returns a null pointer and checkPreset
 * refuses every input.
 */
#include "../processor/PluginProcessor.h"
#include "FactoryPreset.h"
#include "PresetParameter.h"

void PresetParameter::setPreset() {}

void AmbrelAudioProcessor::selectPresetSlot (int) {}

void AmbrelAudioProcessor::buildFactoryPresets() {}
void AmbrelAudioProcessor::startPresetFolder() {}
void AmbrelAudioProcessor::makeNewFactoryPresets (juce::File*) {}
void AmbrelAudioProcessor::makeNewDirections (juce::File*, juce::File*) {}
void AmbrelAudioProcessor::makePresets (juce::File) {}
PresetParameter* AmbrelAudioProcessor::makePreset (juce::Array<juce::var>) { return nullptr; }
bool AmbrelAudioProcessor::checkPreset (juce::var) { return false; }

void AmbrelAudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void AmbrelAudioProcessor::setStateInformation (const void*, int) {}
