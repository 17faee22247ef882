#include "ScrollKnobComponent.h"

#include "BoundControl.h"
#include "../EditorPictures.h"
#include "KnobFace.h"

namespace
{
    // Radians per pixel of vertical drag: the whole sweep in about 78 pixels with the primary
    // button, about 19,600 with the secondary one for fine setting.
    constexpr float coarseDragRate = 0.0625f;
    constexpr float fineDragRate = 0.00025f;
}

ScrollKnobComponent::ScrollKnobComponent (juce::Drawable* image, juce::AudioParameterFloat* parameterToDrive,
                                          float defaultValueToUse)
    : sweepRadians (KnobFace::sweepRadians (sweepDegrees)),
      startAngle (-0.5f * sweepRadians),
      defaultValue (defaultValueToUse),
      knobImage (image),
      parameter (parameterToDrive)
{
    BoundControl::listen (*parameter, *this);

    angle = BoundControl::normalisedValue (*parameter) * sweepRadians;
    showAngle();
}

ScrollKnobComponent::~ScrollKnobComponent()
{
    BoundControl::stopListening (*parameter, *this);
}

void ScrollKnobComponent::mouseDown (const juce::MouseEvent& event)
{
    gesture.begin (*parameter);
    lastDragY = (float) event.y;

    // The secondary button wins when both are held; the middle button alone keeps the rate.
    if (event.mods.isRightButtonDown())
        dragRate = fineDragRate;
    else if (event.mods.isLeftButtonDown())
        dragRate = coarseDragRate;

    if (BoundControl::isDoubleClick (event))
    {
        angle = defaultValue * sweepRadians;
        sendAngle();
        showAngle();
    }
}

void ScrollKnobComponent::mouseDrag (const juce::MouseEvent& event)
{
    // After a press lost without a release the gesture is over: later drags change nothing.
    if (! gesture.isOpen())
        return;

    const auto y = (float) event.y;

    if (y == lastDragY)
        return;

    if (y < lastDragY)
        angle += (lastDragY - y) * dragRate;
    else
        angle -= (y - lastDragY) * dragRate;

    // Clamped, so moving back turns the knob at once: no travel is stored beyond either end.
    angle = KnobFace::clampToSweep (angle, sweepRadians);
    sendAngle();
    showAngle();
    lastDragY = y;
}

void ScrollKnobComponent::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

void ScrollKnobComponent::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, knobImage, getLocalBounds().toFloat());
}

void ScrollKnobComponent::resized() {}

void ScrollKnobComponent::parameterValueChanged (int, float)
{
    // The knob's own changes, and anything else that lands during its edit, are not shown.
    if (! gestureActive.load())
        BoundControl::scheduleUpdate (*this);
}

void ScrollKnobComponent::parameterGestureChanged (int, bool gestureIsStarting)
{
    gestureActive.store (gestureIsStarting);
}

void ScrollKnobComponent::timerCallback()
{
    BoundControl::runUpdate (*this,
                             [this]
                             {
                                 angle = BoundControl::normalisedValue (*parameter) * sweepRadians;
                                 showAngle();
                             });
}

void ScrollKnobComponent::sendAngle()
{
    BoundControl::setAndNotify (*parameter, angle / sweepRadians);
}

void ScrollKnobComponent::showAngle()
{
    // The face is not a child, so a new rotation needs a repaint of the knob.
    KnobFace::rotate (*knobImage, angle + startAngle);
    repaint();
}
