/*
 * Draws a delay line's pan shape and steps it on each press, inside a gesture held open until
 * release. Parameter changes from any thread only schedule an update, and the timer repaints.
 */
#include "PanShapeButton.h"

#include "BoundControl.h"
#include "../EditorPictures.h"
#include "CycleStep.h"

#include <BinaryData.h>

PanShapeButton::PanShapeButton (juce::AudioParameterFloat* parameterToDrive)
    : rampImage (EditorPictures::decode (BinaryData::pan_ramp_png, BinaryData::pan_ramp_pngSize)),
      sineImage (EditorPictures::decode (BinaryData::pan_sine_png, BinaryData::pan_sine_pngSize)),
      squareImage (EditorPictures::decode (BinaryData::pan_square_png, BinaryData::pan_square_pngSize)),
      parameter (parameterToDrive)
{
    BoundControl::listen (*parameter, *this);
}

PanShapeButton::~PanShapeButton()
{
    // The destructor body runs before the gesture member is destroyed, so listening stops first
    // and the gesture then ends any press still held.
    BoundControl::stopListening (*parameter, *this);
}

void PanShapeButton::mouseDown (const juce::MouseEvent&)
{
    const auto current = state();
    // The press writes the next shape's normalised value. From state 0 it writes 0.5, which
    // state() reads back as 2 × 0.5 = 1, square. From 1 it writes 1.0, ramp. From 2 it writes 0.0,
    // sine.
    CycleStep::press (gesture, *parameter, current == 0 ? 0.5f : current == 1 ? 1.0f : 0.0f);
}

void PanShapeButton::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

void PanShapeButton::paint (juce::Graphics& g)
{
    const auto current = state();
    const auto* picture = current == 0 ? sineImage.get() : current == 1 ? squareImage.get() : rampImage.get();
    EditorPictures::drawFilling (g, picture, getLocalBounds().toFloat());
}

void PanShapeButton::resized() {}

void PanShapeButton::parameterValueChanged (int, float)
{
    BoundControl::scheduleUpdate (*this);
}

void PanShapeButton::parameterGestureChanged (int, bool) {}

void PanShapeButton::timerCallback()
{
    BoundControl::runUpdate (*this, [this] { repaint(); });
}

int PanShapeButton::state() const noexcept
{
    // A normalised value of 0.8 gives 1.6, nearest state 2, ramp.
    return CycleStep::nearestState (2.0f * BoundControl::normalisedValue (*parameter));
}
