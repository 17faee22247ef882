/*
 * Hands the first press on the transparent layer to its owner's closeAll; painting and layout do
 * nothing.
 */
#include "FakeWindowComponent.h"

#include "PopuppWindowComponent.h"

FakeWindowComponent::FakeWindowComponent (PopuppWindowComponent* ownerToTell)
    : owner (ownerToTell)
{
}

FakeWindowComponent::~FakeWindowComponent() = default;

void FakeWindowComponent::mouseDown (const juce::MouseEvent&)
{
    owner->closeAll();
}

void FakeWindowComponent::paint (juce::Graphics&) {}

void FakeWindowComponent::resized() {}
