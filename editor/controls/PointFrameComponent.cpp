#include "PointFrameComponent.h"

#include "../EditorPictures.h"
#include "../LayoutMaths.h"
#include "BoundControl.h"
#include "DividedScrollKnobComponent.h"
#include "LineBinding.h"

#include <BinaryData.h>

#include <cmath>

namespace
{
    constexpr juce::uint32 dotRed = 0xffff0000;

    // The top of the selector's range, the same 14500 Hz as the swept frequency's.
    float topFrequency (const juce::AudioParameterFloat& freq) noexcept
    {
        return freq.getNormalisableRange().end;
    }
}

PointFrameComponent::PointFrameComponent (AmbrelAudioProcessor* processor, bool upper)
{
    knobImage = EditorPictures::decode (BinaryData::knob_50_png, BinaryData::knob_50_pngSize);

    const auto line = LineBinding::of (*processor, upper);
    freqKnob = std::make_unique<DividedScrollKnobComponent> (knobImage.get(), line.freqParam, 6, 185.0f);

    freqParameter = line.freqParam;
    sweptFrequencyParameter = line.paramFrequency.get();
    eqShapeParameter = line.freqEQShapeParam;

    // The line sweeps the band of the knob's position, and the host is told the value the editor
    // shows only if it does not hold it: telling it again would be an edit nobody made.
    processor->selectSweepBand (upper ? AmbrelAudioProcessor::Line::upper : AmbrelAudioProcessor::Line::lower);
    processor->announceToHost();

    addAndMakeVisible (*freqKnob);

    BoundControl::listen (*sweptFrequencyParameter, *this);
    BoundControl::listen (*eqShapeParameter, *this);

    sweepFraction = sweptFrequencyParameter->get() / topFrequency (*freqParameter);
}

PointFrameComponent::~PointFrameComponent()
{
    BoundControl::stopListening (*sweptFrequencyParameter, *this);
    BoundControl::stopListening (*eqShapeParameter, *this);
}

void PointFrameComponent::paint (juce::Graphics& g)
{
    if ((int) eqShapeParameter->get() == 0)
        return;

    const auto width = (float) getWidth(), height = (float) getHeight();
    const auto dotSize = LayoutMaths::doubleAsSingle (0.076, getWidth());
    const auto radius = LayoutMaths::doubleAsSingle (0.43, getWidth());
    const juce::Point<float> centre { width / 2.0f, height / 2.0f };
    const auto arc = arcSpan * sweepFraction;

    // The end of an arc of the given radius about the centre, angles clockwise from twelve
    // o'clock; then the end of a half-turn of radius t / 2 from there. Only the dot is drawn.
    const auto end = arc - 0.2f + arcStart;
    const juce::Point<float> p { centre.x + radius * std::sin (end), centre.y - radius * std::cos (end) };
    const auto turn = arc + juce::MathConstants<float>::pi + arcStart;
    const auto half = dotSize / 2.0f;
    const juce::Point<float> q { p.x + half + half * std::sin (turn), p.y + half - half * std::cos (turn) };

    const auto red = juce::Colour (dotRed);
    g.setGradientFill (juce::ColourGradient (red, centre, red.darker (0.4f), { width, height }, true));
    const auto side = (float) juce::roundToInt (dotSize);
    g.fillEllipse (q.x - dotSize, q.y - dotSize, side, side);
}

// The knob is a centred square of 65 % of the width.
void PointFrameComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto side = LayoutMaths::doubleAsSingle (0.65, w);
    freqKnob->setBounds ((int) (((float) w - side) * 0.5f), (int) (((float) h - side) * 0.5f), (int) side, (int) side);
}

// Arrives on the audio thread for every processed block while the EQ runs.
void PointFrameComponent::parameterValueChanged (int parameterIndex, float newValue)
{
    if (parameterIndex == sweptFrequencyParameter->getParameterIndex())
        lastFrequency.store (newValue);

    BoundControl::scheduleUpdate (*this);
}

void PointFrameComponent::parameterGestureChanged (int, bool) {}

void PointFrameComponent::timerCallback()
{
    BoundControl::runUpdate (*this,
                             [this]
                             {
                                 sweepFraction = lastFrequency.load() / topFrequency (*freqParameter);
                                 repaint();
                             });
}
