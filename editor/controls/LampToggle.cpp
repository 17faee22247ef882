/*
 * Lamp switch helpers. A press is tested against a hit box given in fractions, a counting press
 * flips a boolean parameter inside a gesture, and the caption is set up and laid out. The lit or
 * unlit picture is drawn from the parameter's state at paint time.
 */
#include "LampToggle.h"

#include "../LayoutMaths.h"
#include "../SpecialFont.h"
#include "BoundControl.h"
#include "../EditorPictures.h"

namespace LampToggle
{
    namespace
    {
        const juce::Colour captionColour { 0xff867d7b };
    }

    bool pressCounts (const juce::MouseEvent& event, const juce::Component& lamp, HitBox box) noexcept
    {
        // A switch of zero size takes no presses, which also avoids dividing by zero.
        if (lamp.getWidth() <= 0 || lamp.getHeight() <= 0)
            return false;

        // E.g. masterLampBox on a 100 × 100 switch: a press at (50, 60) gives 0.5, 0.6 and counts;
        // one at (30, 60) gives 0.3 < 0.342 and does not.
        const double fx = (float) event.x / (float) lamp.getWidth();
        const double fy = (float) event.y / (float) lamp.getHeight();

        return fx >= box.left && fx <= box.right && fy >= box.top && fy <= box.bottom;
    }

    void press (OpenGesture& gesture, juce::AudioParameterBool& parameter)
    {
        gesture.begin (parameter);
        // Writes the opposite of the state read just now, as a normalised 0 or 1.
        BoundControl::setAndNotify (parameter, isOn (parameter) ? 0.0f : 1.0f);
    }

    bool isOn (const juce::AudioParameterBool& parameter) noexcept
    {
        return parameter.get();
    }

    void setUpCaption (juce::Label& caption, const juce::String& text)
    {
        caption.setJustificationType (juce::Justification::centred);
        caption.setColour (juce::Label::textColourId, captionColour);
        caption.setText (text, juce::dontSendNotification);
        // The caption takes no clicks, so presses on it reach the switch beneath and pressCounts.
        caption.setInterceptsMouseClicks (false, false);
    }

    void layOutCaption (juce::Label& caption, int width, int height, float fraction)
    {
        // The band's height is truncated to whole pixels, while the font uses the untruncated
        // product.
        caption.setBounds (juce::Rectangle<int> (0, 0, width, LayoutMaths::bySingle (fraction, height)));
        caption.setFont (juce::Font (SpecialFont::getFont()).withHeight (fraction * (float) height));
    }

    void drawLamp (juce::Graphics& g, const juce::AudioParameterBool& parameter, const juce::Drawable& onImage,
                   const juce::Drawable& offImage, juce::Rectangle<float> area)
    {
        // The picture follows the parameter only when painted, so a change shows after a repaint.
        EditorPictures::drawFilling (g, isOn (parameter) ? &onImage : &offImage, area);
    }

    juce::Rectangle<float> masterLampArea (int width, int height) noexcept
    {
        const auto h = 0.5f * (float) height;
        // E.g. a 100 × 80 switch gives h 40, w about 58.9, x about 20.6 and y 28.
        const auto w = 1.4722222f * h;
        return { ((float) width - w) * 0.5f, 0.35f * (float) height, w, h };
    }
}
