/*
 * Implements the layout shared by the captioned blocks. Knob squares, round buttons and dials are
 * each centred across the block and sized from its height alone. PanelCaption sets up the caption
 * and lays it across the top.
 */
#include "CaptionedBlock.h"

#include "../EditorPictures.h"
#include "../LayoutMaths.h"
#include "PanelCaption.h"

namespace CaptionedBlock
{
    void addWithCaption (juce::Component& block, juce::Component& control, juce::Label& caption, const juce::String& text)
    {
        // The control is added first, so the caption lies above it and draws over any overlap.
        block.addAndMakeVisible (control);
        PanelCaption::setUp (caption, text);
        block.addAndMakeVisible (caption);
    }

    juce::Rectangle<int> knobSquare (int width, int height, int top) noexcept
    {
        const auto side = LayoutMaths::inSingle (0.4f, height);
        // For example, w = 100 and h = 150 give s = 60 and x = trunc (20) = 20, so the square is
        // (20, top, 60, 60).
        return { (int) (((float) width - side) * 0.5f), top, (int) side, (int) side };
    }

    void placeKnobAndCaption (juce::Component& knob, juce::Label& caption, int width, int height, float knobTopFraction,
                              float fontFraction)
    {
        knob.setBounds (knobSquare (width, height, LayoutMaths::bySingle (knobTopFraction, height)));
        PanelCaption::placeAtTop (caption, width, height, fontFraction, 0.2f);
    }

    void placeRoundButtonAndCaption (juce::Component& button, juce::Label& caption, int width, int height)
    {
        const auto side = LayoutMaths::inSingle (0.5f, height);
        // For example, w = 80 and h = 100 give a side of 50 at x = 15, with its top at 33.
        button.setBounds ((int) (((float) width - side) * 0.5f), LayoutMaths::bySingle (0.33f, height), (int) side, (int) side);
        PanelCaption::placeAtTop (caption, width, height, 0.2f, 0.2f);
    }

    float dialInset (int width, int height) noexcept
    {
        // For example, w = 100 and h = 100 give (100 − 80) × 0.5 = 10.
        return ((float) width - LayoutMaths::inSingle (0.8f, height)) * 0.5f;
    }

    void drawDial (juce::Graphics& g, const juce::Drawable* dial, float x, int height)
    {
        const auto side = LayoutMaths::inSingle (0.8f, height);
        // The dial starts 0.2 × h down, which is the caption label's height, so it begins below
        // the caption.
        EditorPictures::drawFilling (g, dial, { x, LayoutMaths::inSingle (0.2f, height), side, side });
    }
}
