#include "TimeLabelComponent.h"

#include "../EditorPictures.h"
#include "../LayoutMaths.h"
#include "BoundControl.h"
#include "LineBinding.h"
#include "PanelCaption.h"

#include <BinaryData.h>

#include <cmath>
#include <cstdlib>

namespace
{
    // Normalised change per drag event in milliseconds mode: about 128 ms with the primary
    // button, about 0.25 ms with the secondary one.
    constexpr float coarseMsRate = 0.0256f;
    constexpr float fineMsRate = 0.00005f;

    // One sixteenth of the 16 steps, for every 20 pixels.
    constexpr float stepRate = 0.0666667f;
    constexpr float pixelsPerStep = 20.0f;

    // The normalised value a drag asks for, kept within the range: the parameter would clamp
    // it anyway, and the host must not hear a number outside 0 to 1.
    void sendClamped (juce::AudioProcessorParameter& parameter, float normalisedValue)
    {
        BoundControl::setAndNotify (parameter, juce::jlimit (0.0f, 1.0f, normalisedValue));
    }
}

TimeLabelComponent::TimeLabelComponent (AmbrelAudioProcessor* processor, bool upper)
{
    const auto line = LineBinding::of (*processor, upper);
    tripletSwitch = line.isTripletParam;
    msSwitch = line.isMSParam;
    timeParameter = line.timeParam;
    tempoParameter = line.tempoParam;

    for (auto* parameter : shownParameters())
        BoundControl::listen (*parameter, *this);

    frameImage = EditorPictures::decode (BinaryData::time_frame_png, BinaryData::time_frame_pngSize);

    // Neither label takes a click: every press and drag over the readout reaches it.
    PanelCaption::setUp (valueText, {}, PanelCaption::readoutColour);
    setTimeLabel();
    PanelCaption::setUp (captionText, "TIME");

    addAndMakeVisible (captionText);
    addAndMakeVisible (valueText);
}

TimeLabelComponent::~TimeLabelComponent()
{
    for (auto* parameter : shownParameters())
        BoundControl::stopListening (*parameter, *this);
}

void TimeLabelComponent::mouseDown (const juce::MouseEvent& event)
{
    pressedInMsMode = msSwitch->get();

    if (! pressedInMsMode)
        dragRate = stepRate;
    else if (event.mods.isRightButtonDown())
        dragRate = fineMsRate;
    else if (event.mods.isLeftButtonDown())
        dragRate = coarseMsRate;

    lastDragY = (float) event.y;
    dragAccumulator = 0.0f;
}

void TimeLabelComponent::mouseDrag (const juce::MouseEvent& event)
{
    const auto y = (float) event.y;
    const auto dy = y - lastDragY;

    if (pressedInMsMode)
    {
        // One step per event that moves up or down, however far; sideways moves change nothing.
        if (dy != 0.0f)
            sendClamped (*timeParameter, BoundControl::normalisedValue (*timeParameter) + (dy < 0.0f ? dragRate : -dragRate));
    }
    else
    {
        dragAccumulator -= dy; // upward movement counts positive

        if (std::abs (dragAccumulator) >= pixelsPerStep)
        {
            // Whole steps toward zero; the remainder keeps its sign.
            const auto steps = (int) (dragAccumulator / pixelsPerStep);
            dragAccumulator -= pixelsPerStep * (float) steps;
            sendClamped (*tempoParameter, BoundControl::normalisedValue (*tempoParameter) + (float) steps * dragRate);
        }
    }

    lastDragY = y;
}

void TimeLabelComponent::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    EditorPictures::drawFilling (g, frameImage.get(), { 0.0f, 0.5f * h, w, 0.5f * h });
}

// The number is centred in the frame, the lower half; the caption overlaps it from above.
// Our digit face's figures stand only 0.56 of its height: at 0.31 × H they are about 0.17 × H
// high, two fifths of the frame's screen, where 0.23 × H left them a third of that and hard
// to read at 70 %.
void TimeLabelComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    valueText.setFont (PanelCaption::digitFont (LayoutMaths::inSingle (0.31f, h)));
    valueText.setBounds (0, h / 2, w, h / 2);
    captionText.setFont (PanelCaption::captionFont (LayoutMaths::inSingle (0.3f, h)));
    captionText.setBounds (0, LayoutMaths::bySingle (0.15f, h), w, h / 2);
}

void TimeLabelComponent::parameterValueChanged (int, float)
{
    BoundControl::scheduleUpdate (*this);
}

void TimeLabelComponent::parameterGestureChanged (int, bool) {}

void TimeLabelComponent::timerCallback()
{
    BoundControl::runUpdate (*this, [this] { setTimeLabel(); });
}

std::array<juce::AudioProcessorParameter*, 4> TimeLabelComponent::shownParameters() const noexcept
{
    return { tripletSwitch, msSwitch, timeParameter, tempoParameter };
}

void TimeLabelComponent::setTimeLabel()
{
    if (msSwitch->get())
    {
        // Whole milliseconds, halves away from zero: the least time, 0.1 ms, reads "0".
        const auto text = juce::String (std::lround (timeParameter->get()));

        if (text != lastText)
        {
            lastText = text;
            valueText.setText (text, juce::dontSendNotification);
        }

        return;
    }

    const auto step = std::lround (BoundControl::normalisedValue (*tempoParameter) * 15.0f) + 1;
    lastText = juce::String (step) + (tripletSwitch->get() ? " T" : "");
    valueText.setText (lastText, juce::dontSendNotification);
}
