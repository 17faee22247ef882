/*
 * Builds two identical groups of 17 bound controls, for the upper line and then the lower one, on
 * one component with no panel around them. Every control gets its parameter straight from the
 * processor's line accessor. Each knob borrows a face picture that this set owns in a separate
 * list. add() places each control in a grid of 16 per row, so the 34 controls fill three rows.
 */
#pragma once

#include "editor/controls/ByPassComponent.h"
#include "editor/controls/DividedScrollKnobComponent.h"
#include "editor/controls/EqShapeButton.h"
#include "editor/controls/FaderBackground.h"
#include "editor/controls/PanShapeButton.h"
#include "editor/controls/PanSwitch.h"
#include "editor/controls/ScrollKnobComponent.h"
#include "processor/PluginProcessor.h"

#include <memory>
#include <vector>

// Every bound control the two delay-line panels are made of, each on the parameter it drives
// there, laid out side by side without the panels around them: the bound controls alone,
// without the editor's other listeners (time readouts, FREQ displays, value readout, preset
// buttons).
class LineControlSet : public juce::Component
{
public:
    // The knob values 0.0f and 0.5f and the divided-knob arguments are passed to the controls
    // exactly as written.
    explicit LineControlSet (AmbrelAudioProcessor& processor)
    {
        for (const auto which : { AmbrelAudioProcessor::Line::upper, AmbrelAudioProcessor::Line::lower })
        {
            auto line = processor.line (which);

            for (auto* parameter : { line.timeParam, line.feedParam, line.delayWetParam, line.rateParam, line.freqLevelParam,
                                     line.shapeParam, line.panLevelParam, line.ambientParam })
                add (std::make_unique<ScrollKnobComponent> (face(), parameter, 0.0f));

            // With the eight knobs above, this brings each line to 17 controls: twelve knobs, the
            // bypass, three shape and pan buttons, and the fader background.
            add (std::make_unique<ScrollKnobComponent> (face(), line.mainPanParam, 0.5f));
            add (std::make_unique<DividedScrollKnobComponent> (face(), line.tempoParam, 16, 280.5f));
            add (std::make_unique<DividedScrollKnobComponent> (face(), line.freqParam, 6, 185.0f));
            add (std::make_unique<DividedScrollKnobComponent> (face(), line.typeParam, 8, 280.5f));

            const auto upper = which == AmbrelAudioProcessor::Line::upper;
            add (std::make_unique<ByPassComponent> (&processor, upper));
            add (std::make_unique<PanSwitch> (line.panEQShapeParam));
            add (std::make_unique<PanShapeButton> (line.panShapeParam));
            add (std::make_unique<EqShapeButton> (line.freqEQShapeParam));
            // The fader background is the only control that is not 66 by 66. For the upper line it
            // is control 16, so it opens the second row at x 0, y 140.
            add (std::make_unique<FaderBackground> (&processor, upper), 47, 128);
        }

        // The size covers 16 columns 75 px apart (1200 px) and three rows, the last starting at y
        // 280.
        setSize (1208, 535);
    }

    ~LineControlSet() override
    {
        // Controls first: they hold the faces.
        controls.clear();
    }

    // This is 34 once the constructor has finished.
    int numControls() const noexcept { return (int) controls.size(); }

private:
    // Each call makes a new filled circle of 132 by 132 that the set owns. Storing unique_ptrs
    // keeps every face at the same address while the vector grows, so the raw pointers handed to
    // the knobs stay valid.
    juce::Drawable* face()
    {
        juce::Image image (juce::Image::ARGB, 132, 132, true);
        juce::Graphics (image).fillEllipse (0.0f, 0.0f, 132.0f, 132.0f);
        auto drawable = std::make_unique<juce::DrawableImage>();
        drawable->setImage (image);
        faces.push_back (std::move (drawable));
        return faces.back().get();
    }

    void add (std::unique_ptr<juce::Component> control, int width = 66, int height = 66)
    {
        // The grid position comes from the count so far. Control 20, for example, lands at x 4 *
        // 75 = 300 and y 140.
        const auto x = (int) controls.size() % 16 * 75;
        const auto y = (int) controls.size() / 16 * 140;
        control->setBounds (x, y, width, height);
        addAndMakeVisible (*control);
        controls.push_back (std::move (control));
    }

    std::vector<std::unique_ptr<juce::Drawable>> faces;
    std::vector<std::unique_ptr<juce::Component>> controls;
};
