#include "DividedScrollKnobComponent.h"

#include "BoundControl.h"
#include "../EditorPictures.h"
#include "KnobFace.h"

#include <cmath>
#include <cstdlib>

DividedScrollKnobComponent::DividedScrollKnobComponent (juce::Drawable* image, juce::AudioParameterFloat* parameterToDrive,
                                                        int positions, float sweepInDegrees)
    : steps (positions - 1),
      stepAngle (KnobFace::sweepRadians (sweepInDegrees) / (float) steps),
      sweepDegrees (sweepInDegrees),
      sweepRadians (KnobFace::sweepRadians (sweepInDegrees)),
      startAngle (-0.5f * sweepRadians),
      knobImage (image),
      parameter (parameterToDrive)
{
    BoundControl::listen (*parameter, *this);

    // Exactly the stored value, between positions if that is what it holds, until the first
    // outside change snaps it.
    angle = BoundControl::normalisedValue (*parameter) * sweepRadians;
    showAngle();
}

DividedScrollKnobComponent::~DividedScrollKnobComponent()
{
    BoundControl::stopListening (*parameter, *this);
}

void DividedScrollKnobComponent::mouseDown (const juce::MouseEvent& event)
{
    gesture.begin (*parameter);
    lastDragY = (float) event.y;

    if (BoundControl::isDoubleClick (event))
    {
        angle = defaultValue * sweepRadians;
        BoundControl::setAndNotify (*parameter, defaultValue);
        showAngle();
    }

    dragAccumulator = 0.0f;
}

void DividedScrollKnobComponent::mouseDrag (const juce::MouseEvent& event)
{
    // After a press lost without a release the gesture is over: later drags change nothing.
    if (! gesture.isOpen())
        return;

    const auto y = (float) event.y;
    dragAccumulator -= y - lastDragY; // upward movement adds

    if (std::abs (dragAccumulator) >= pixelsPerStep)
    {
        // Whole steps toward zero; the remainder keeps its sign for the next event.
        const auto wholeSteps = (int) (dragAccumulator / pixelsPerStep);
        dragAccumulator -= pixelsPerStep * (float) wholeSteps;

        angle = KnobFace::clampToSweep (angle + (float) wholeSteps * stepAngle, sweepRadians);
        BoundControl::setAndNotify (*parameter, angle / sweepRadians);
        showAngle();
    }

    lastDragY = y;
}

void DividedScrollKnobComponent::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

void DividedScrollKnobComponent::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, knobImage, getLocalBounds().toFloat());
}

void DividedScrollKnobComponent::resized() {}

void DividedScrollKnobComponent::parameterValueChanged (int, float)
{
    if (! gestureActive.load())
        BoundControl::scheduleUpdate (*this);
}

void DividedScrollKnobComponent::parameterGestureChanged (int, bool gestureIsStarting)
{
    gestureActive.store (gestureIsStarting);
}

void DividedScrollKnobComponent::timerCallback()
{
    BoundControl::runUpdate (*this,
                             [this]
                             {
                                 // The nearest position, halves going up; steps are then added to a position.
                                 const auto position =
                                     std::floor (BoundControl::normalisedValue (*parameter) * (float) steps + 0.5f);
                                 angle = position * stepAngle;
                                 showAngle();
                             });
}

void DividedScrollKnobComponent::showAngle()
{
    KnobFace::rotate (*knobImage, angle + startAngle);
    repaint();
}
