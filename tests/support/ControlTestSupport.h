/*
 * Tests describe a gesture as a vector of Action steps, built with the static makers, and
 * perform() replays them in order on a Pointer. The other helpers support those tests. makeFace
 * gives a knob a picture of a chosen size. sameTransform and samePicture compare two results with
 * a tolerance instead of exact equality.
 */
#pragma once

#include "support/ParameterEventLog.h"
#include "support/PointerEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <memory>
#include <vector>

// Tables of pointer actions and the host-side events they must produce.
namespace ControlTestSupport
{
    using Entry = ParameterEventLog::Entry;

    // One step of a gesture. Only press() sets the button and click count; the other makers keep
    // the defaults (left, 1), which perform() does not pass on for those kinds.
    struct Action
    {
        enum class Type
        {
            press,
            drag,
            release,
            // releaseAt carries a position and release carries none; what each one does is left to
            // Pointer.
            releaseAt
        };

        Type type;
        juce::Point<float> position;
        Pointer::Button button = Pointer::Button::left;
        int clicks = 1;

        static Action press (float x, float y, Pointer::Button b = Pointer::Button::left, int clicks = 1)
        {
            return { Type::press, { x, y }, b, clicks };
        }

        // The aggregate initialisation names two fields, so button and clicks keep their default
        // values.
        static Action dragTo (float x, float y) { return { Type::drag, { x, y } }; }
        static Action release() { return { Type::release, {} }; }
        static Action releaseAt (float x, float y) { return { Type::releaseAt, { x, y } }; }
    };

    // Steps go to the pointer strictly in vector order, with no checks: a release with no press
    // before it is passed on as it stands.
    inline void perform (Pointer& pointer, const std::vector<Action>& actions)
    {
        for (const auto& action : actions)
        {
            switch (action.type)
            {
                case Action::Type::press: pointer.press (action.position, action.button, action.clicks); break;
                case Action::Type::drag: pointer.dragTo (action.position); break;
                case Action::Type::release: pointer.release(); break;
                case Action::Type::releaseAt: pointer.releaseAt (action.position); break;
            }
        }
    }

    // A plain picture of a given size to stand for a knob face (the knob only needs its bounds).
    inline std::unique_ptr<juce::Drawable> makeFace (int width, int height)
    {
        // The final true clears the image to transparent, so only the white bar drawn below is
        // opaque.
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        // For a 132 by 132 face the bar spans x 64 to 68 and runs from y 0 down to 44.
        g.fillRect (width / 2 - 2, 0, 4, height / 3); // the pointer, at the top

        auto face = std::make_unique<juce::DrawableImage>();
        face->setImage (image);
        return face;
    }

    inline bool sameTransform (const juce::AffineTransform& a, const juce::AffineTransform& b, float tolerance = 1.0e-4f)
    {
        // Each of the six coefficients is checked on its own, with a strict less-than.
        // Coefficients that differ by exactly the tolerance count as different.
        return std::abs (a.mat00 - b.mat00) < tolerance && std::abs (a.mat01 - b.mat01) < tolerance
            && std::abs (a.mat02 - b.mat02) < tolerance && std::abs (a.mat10 - b.mat10) < tolerance
            && std::abs (a.mat11 - b.mat11) < tolerance && std::abs (a.mat12 - b.mat12) < tolerance;
    }

    // Two renderings of components of the same size, every channel of every pixel within
    // `levels` of each other (0: pixel for pixel).
    inline bool samePicture (juce::Component& a, juce::Component& b, int levels = 0)
    {
        const auto first = a.createComponentSnapshot (a.getLocalBounds());
        const auto second = b.createComponentSnapshot (b.getLocalBounds());

        // Snapshots of different sizes are unequal at once, before any pixel is read.
        if (first.getBounds() != second.getBounds())
            return false;

        // The bound is inclusive. With levels 2, channel values 100 and 102 match, but 100 and 103
        // do not.
        const auto near = [levels] (juce::uint8 u, juce::uint8 v) { return std::abs ((int) u - (int) v) <= levels; };

        for (int y = 0; y < first.getHeight(); ++y)
        {
            for (int x = 0; x < first.getWidth(); ++x)
            {
                // Alpha is compared like the colour channels, and the first pixel that is out of
                // tolerance ends the scan.
                const auto p = first.getPixelAt (x, y), q = second.getPixelAt (x, y);

                if (! (near (p.getRed(), q.getRed()) && near (p.getGreen(), q.getGreen()) && near (p.getBlue(), q.getBlue())
                       && near (p.getAlpha(), q.getAlpha())))
                    return false;
            }
        }

        return true;
    }
}
