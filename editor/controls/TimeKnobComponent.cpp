#include "TimeKnobComponent.h"

#include "../EditorPictures.h"
#include "../LayoutMaths.h"
#include "BoundControl.h"
#include "DividedScrollKnobComponent.h"
#include "LineBinding.h"
#include "ScrollKnobComponent.h"

#include <BinaryData.h>

// Builds the delay time knob pair for one line: a continuous knob on the time parameter and a
// 16-step knob on the tempo parameter share one square over the dial. Only the knob matching the
// ms/step switch is visible. When that switch changes, a deferred update swaps the visibility and
// re-lays out both knobs.
TimeKnobComponent::TimeKnobComponent (AmbrelAudioProcessor* processor, bool upper)
{
    dialImage = EditorPictures::decode (BinaryData::dial_time_140_png, BinaryData::dial_time_140_pngSize);

    // One picture each: every knob turns its own face.
    msKnobImage = EditorPictures::decode (BinaryData::knob_80_png, BinaryData::knob_80_pngSize);
    stepKnobImage = EditorPictures::decode (BinaryData::knob_80_png, BinaryData::knob_80_pngSize);

    const auto line = LineBinding::of (*processor, upper);
    // A double-click on the milliseconds knob returns it to normalised 0, the bottom of its range.
    msKnob = std::make_unique<ScrollKnobComponent> (msKnobImage.get(), line.timeParam, 0.0f);
    stepKnob = std::make_unique<DividedScrollKnobComponent> (stepKnobImage.get(), line.tempoParam, 16, 280.5f);
    msSwitch = line.isMSParam;

    addAndMakeVisible (*msKnob);
    addAndMakeVisible (*stepKnob);
    // Sets the visibility before listening starts, so the first display already matches the switch
    // without any notification.
    showKnobOfMode();

    BoundControl::listen (*msSwitch, *this);
}

TimeKnobComponent::~TimeKnobComponent()
{
    BoundControl::stopListening (*msSwitch, *this);
}

void TimeKnobComponent::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, dialImage.get(), getLocalBounds().toFloat());
}

// Both knobs share one square of half the pair's size, centred and nudged right by 0.01 of
// the width.
void TimeKnobComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto width = LayoutMaths::inSingle (0.5f, w), height = LayoutMaths::inSingle (0.5f, h);
    // With w = h = 200, the square is 100 pixels wide at x = 50 + 2 = 52 and y = 50.
    const juce::Rectangle<int> square { (int) (((float) w - width) * 0.5f + LayoutMaths::inSingle (0.01f, w)),
                                        (int) (((float) h - height) * 0.5f), (int) width, (int) height };
    msKnob->setBounds (square);
    stepKnob->setBounds (square);
}

void TimeKnobComponent::parameterValueChanged (int, float)
{
    BoundControl::scheduleUpdate (*this);
}

void TimeKnobComponent::parameterGestureChanged (int, bool) {}

void TimeKnobComponent::timerCallback()
{
    BoundControl::runUpdate (*this,
                             [this]
                             {
                                 showKnobOfMode();
                                 resized();
                             });
}

void TimeKnobComponent::showKnobOfMode()
{
    // On means milliseconds: the continuous knob shows and the step knob hides, and off does the
    // reverse, so after each call exactly one of the two is visible.
    const auto milliseconds = msSwitch->get();
    msKnob->setVisible (milliseconds);
    stepKnob->setVisible (! milliseconds);
}
