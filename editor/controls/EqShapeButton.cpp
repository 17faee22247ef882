/*
 * Implements the EQ shape button. It rounds the parameter's value to a state, paints the state's
 * picture, and a press steps to the next state. States 0, 1 and 2 show off, low-pass and peak; any
 * other state shows high-pass, and a press from it returns to 0.
 */
#include "EqShapeButton.h"

#include "BoundControl.h"
#include "../EditorPictures.h"
#include "CycleStep.h"

#include <BinaryData.h>

EqShapeButton::EqShapeButton (juce::AudioParameterFloat* parameterToDrive)
    : eqOffImage (EditorPictures::decode (BinaryData::eq_off_png, BinaryData::eq_off_pngSize)),
      lowPassImage (EditorPictures::decode (BinaryData::eq_lowpass_png, BinaryData::eq_lowpass_pngSize)),
      peakImage (EditorPictures::decode (BinaryData::eq_peak_png, BinaryData::eq_peak_pngSize)),
      highPassImage (EditorPictures::decode (BinaryData::eq_highpass_png, BinaryData::eq_highpass_pngSize)),
      parameter (parameterToDrive)
{
    // The listener is registered here and removed in the destructor, so the parameter never calls
    // a destroyed button.
    BoundControl::listen (*parameter, *this);
}

EqShapeButton::~EqShapeButton()
{
    BoundControl::stopListening (*parameter, *this);
}

void EqShapeButton::mouseDown (const juce::MouseEvent&)
{
    // The normalised values of states 1, 2 and 3, taken as k / 3.
    static constexpr float nextValues[] { 1.0f / 3.0f, 2.0f / 3.0f, 1.0f };
    const auto current = state();
    // For example, a value of 1.4 rounds to state 1, so the press sets 2 / 3. State 3 or any value
    // out of range sets 0.
    CycleStep::press (gesture, *parameter, current >= 0 && current <= 2 ? nextValues[current] : 0.0f);
}

void EqShapeButton::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

void EqShapeButton::paint (juce::Graphics& g)
{
    const juce::Drawable* pictures[] { eqOffImage.get(), lowPassImage.get(), peakImage.get() };
    const auto current = state();
    // Only states 0 to 2 index the array; any other state falls back to the high-pass picture.
    EditorPictures::drawFilling (g, current >= 0 && current <= 2 ? pictures[current] : highPassImage.get(),
                                 getLocalBounds().toFloat());
}

void EqShapeButton::resized() {}

void EqShapeButton::parameterValueChanged (int, float)
{
    // The repaint is scheduled rather than done here, because this notification can arrive off the
    // message thread.
    BoundControl::scheduleUpdate (*this);
}

void EqShapeButton::parameterGestureChanged (int, bool) {}

void EqShapeButton::timerCallback()
{
    BoundControl::runUpdate (*this, [this] { repaint(); });
}

int EqShapeButton::state() const noexcept
{
    // The state comes from the parameter's own value through get(), while a press sets a
    // normalised value.
    return CycleStep::nearestState (parameter->get());
}
