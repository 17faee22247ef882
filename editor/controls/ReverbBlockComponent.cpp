/*
 * Builds a line's reverb section from two child blocks, chosen by `upper`, and splits its height
 * evenly between them with the ambient block on top and the type block below.
 */
#include "ReverbBlockComponent.h"

#include "AmbientKnobComponent.h"
#include "ReverbTypeKnobComponent.h"

ReverbBlockComponent::ReverbBlockComponent (AmbrelAudioProcessor* processor, bool upper)
{
    ambientBlock = std::make_unique<AmbientKnobComponent> (processor, upper);
    addAndMakeVisible (*ambientBlock);

    typeBlock = std::make_unique<ReverbTypeKnobComponent> (processor, upper);
    addAndMakeVisible (*typeBlock);
}

ReverbBlockComponent::~ReverbBlockComponent() = default;

void ReverbBlockComponent::paint (juce::Graphics&) {}

void ReverbBlockComponent::resized()
{
    // Integer halving: with a height of 101 each child gets 50 pixels and the bottom row stays
    // uncovered.
    const auto w = getWidth(), halfHeight = getHeight() / 2;
    ambientBlock->setBounds (0, 0, w, halfHeight);
    typeBlock->setBounds (0, halfHeight, w, halfHeight);
}
