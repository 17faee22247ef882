/*
 * Keeps a one-line readout of the control being edited. The constructor shows the active preset
 * slot and subscribes to the listed parameters. Value changes are ignored. A starting gesture
 * records the parameter index and starts a timer, and each tick maps that index to a line
 * parameter or a main switch, words its current value and refits the text. When the gesture ends,
 * the timer stops and the last text stays until the next gesture, setText or showActivePreset.
 */
#include "PluginValueLabel.h"

#include "../EditorPictures.h"
#include "../LayoutMaths.h"
#include "../NumberFont.h"
#include "../../processor/PluginProcessor.h"

#include <BinaryData.h>

#include <cmath>

namespace
{
    constexpr int parametersPerLine = 19;
    constexpr int numLineParameters = 2 * parametersPerLine;
    constexpr int numSlots = 9;

    bool isOn (const juce::AudioProcessorParameter& parameter)
    {
        // Switches count as on from half their normalised range up.
        return parameter.getValue() >= 0.5f;
    }

    float normalised (const juce::AudioProcessorParameter& parameter)
    {
        return parameter.getValue();
    }

    // Half away from zero, as every integer the editor shows.
    juce::String rounded (float value)
    {
        // std::lround gives 12.5 → 13 and −12.5 → −13.
        return juce::String (std::lround (value));
    }
}

PluginValueLabel::PluginValueLabel (AmbrelAudioProcessor& p)
    : frameImage (EditorPictures::decode (BinaryData::value_frame_png, BinaryData::value_frame_pngSize)),
      processor (&p)
{
    // This runs before the label is styled or any listener added, so the opening text never
    // depends on a gesture.
    showActivePreset();

    valueText.setJustificationType (juce::Justification::left);
    valueText.setColour (juce::Label::textColourId, juce::Colour (0xffff0000));
    valueText.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (valueText);

    // The destructor removes the listener from the list returned by the same function, so both
    // calls must list the same parameters.
    for (auto* parameter : listenedParameters())
        parameter->addListener (this);

    // There is one entry for each plain rate value from 0 to 16.
    rateLabelTable = { 2, 1, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };
}

PluginValueLabel::~PluginValueLabel()
{
    // The timer stops first, so no tick reads parameters while the listeners are being removed.
    stopTimer();

    for (auto* parameter : listenedParameters())
        parameter->removeListener (this);
}

// Every parameter with a change gesture worth showing, and the slot switches, whose gestures
// keep the readout quiet while the preset panel writes into it. The time and tempo
// parameters have their own readouts.
std::vector<juce::AudioProcessorParameter*> PluginValueLabel::listenedParameters() const
{
    auto& p = *processor;
    auto upper = p.line (AmbrelAudioProcessor::Line::upper);
    auto lower = p.line (AmbrelAudioProcessor::Line::lower);

    std::vector<juce::AudioProcessorParameter*> parameters { upper.isMSParam, lower.isMSParam, upper.isTripletParam,
                                                             lower.isTripletParam };

    const auto addPair = [&] (juce::AudioProcessorParameter* first, juce::AudioProcessorParameter* second)
    {
        parameters.push_back (first);
        parameters.push_back (second);
    };

    addPair (upper.feedParam, lower.feedParam);
    addPair (upper.delayWetParam, lower.delayWetParam);
    addPair (upper.freqEQShapeParam, lower.freqEQShapeParam);
    addPair (upper.freqParam, lower.freqParam);
    addPair (upper.freqLevelParam, lower.freqLevelParam);
    addPair (upper.rateParam, lower.rateParam);
    addPair (upper.mainPanParam, lower.mainPanParam);
    addPair (upper.panEQShapeParam, lower.panEQShapeParam);
    addPair (upper.panShapeParam, lower.panShapeParam);
    addPair (upper.panLevelParam, lower.panLevelParam);
    addPair (upper.shapeParam, lower.shapeParam);
    addPair (upper.ambientParam, lower.ambientParam);
    addPair (upper.typeParam, lower.typeParam);
    addPair (upper.mixParam, lower.mixParam);
    addPair (upper.isBypassParam, lower.isBypassParam);

    parameters.push_back (p.mainIsBypassParam);
    parameters.push_back (p.mainMixParam);
    parameters.push_back (p.isAutogainParam);

    // The slot switches come last. Their indices fall through to the default case of
    // showTouchedParameter.
    for (auto* slotSwitch : *p.presetSwitches)
        parameters.push_back (slotSwitch);

    return parameters;
}

void PluginValueLabel::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, frameImage.get(), getLocalBounds().toFloat());
}

void PluginValueLabel::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    // The text starts 3 % of the width in from the left edge of the frame.
    const auto inset = LayoutMaths::byDouble (0.03, width);

    valueText.setFont (NumberFont::getFont().withHeight (0.43f * (float) height));
    // For a width of 200 the label starts at 6 and is 194 wide, so its right edge meets the
    // frame's.
    valueText.setBounds (inset, 0, (int) ((double) width - 0.03 * (double) width), height);
}

void PluginValueLabel::parameterValueChanged (int, float)
{
    // Automation and preset recalls leave the readout alone: it follows gestures only.
}

void PluginValueLabel::parameterGestureChanged (int parameterIndex, bool gestureIsStarting)
{
    if (gestureIsStarting)
    {
        // A new gesture replaces the recorded index. Starting the timer again only restarts it at
        // the same interval.
        touchedIndex = parameterIndex;
        startTimer (refreshIntervalMs);
        return;
    }

    // The text is not cleared. What the last tick wrote stays on the readout.
    stopTimer();
    resized();
}

void PluginValueLabel::timerCallback()
{
    // The value is read again on every tick, so the readout follows a drag while the gesture runs.
    showTouchedParameter();
    resized();
}

void PluginValueLabel::setText (std::string text)
{
    valueText.setText (juce::String (text), juce::dontSendNotification);
    resized();
}

void PluginValueLabel::showActivePreset()
{
    // The active slot as the host sees it: with several switches on, the highest slot number.
    for (int k = 0; k < numSlots; ++k)
    {
        if (isOn (*processor->presetSwitches->at ((size_t) k)))
        {
            setText ("ACTIVE PRESET: " + std::to_string (numSlots - k));
            return;
        }
    }

    // With no switch on, the text is empty.
    setText ({});
}

void PluginValueLabel::showTouchedParameter()
{
    // Index 23 gives 23 % 19 = 4 on the lower line, so the text reads "2. FEEDBACK: " followed by
    // the value.
    if (touchedIndex >= 0 && touchedIndex < numLineParameters)
    {
        showLineParameter (touchedIndex % parametersPerLine, touchedIndex < parametersPerLine);
        return;
    }

    auto& p = *processor;

    switch (touchedIndex)
    {
        case 38: boolButton (isOn (*p.mainIsBypassParam), "MAIN BYPASS: "); break;
        case 39: mixButton (p.mainMixParam->get(), "MAIN MIX: "); break;
        case 40: boolButton (isOn (*p.isAutogainParam), "AUTOGAIN: "); break;
        // Indices past 40, or any not listed, change nothing.
        default: break; // the slot switches: the preset panel's text stays
    }
}

// Both lines' parameters sit in the same order, line 1 from index 0 and line 2 from 19.
void PluginValueLabel::showLineParameter (int indexInLine, bool upper)
{
    auto l = processor->line (upper ? AmbrelAudioProcessor::Line::upper : AmbrelAudioProcessor::Line::lower);
    const juce::String prefix (upper ? "1. " : "2. ");

    switch (indexInLine)
    {
        case 2: tempoMsButton (isOn (*l.isMSParam), prefix); break;
        case 3: tripletButtonfos (isOn (*l.isTripletParam), prefix + "TRIPLET: "); break;
        case 4: floatButton (l.feedParam->get(), prefix + "FEEDBACK: "); break;
        case 5: mixButton (l.delayWetParam->get(), prefix + "DELAY MIX: "); break;
        case 6: eqShapeButton (l.freqEQShapeParam->get(), prefix + "EQ SHAPE: "); break;
        case 7: eqIntervalButton (normalised (*l.freqParam), prefix + "FREQ: "); break;
        case 8: eqRate (l.freqLevelParam->get(), prefix + "EQ RATE: "); break;
        case 9: floatButton (normalised (*l.rateParam), prefix + "EQ LEVEL: "); break;
        case 10: mainPanButton (normalised (*l.mainPanParam), prefix + "MAIN PAN: "); break;
        case 11: boolButton (isOn (*l.panEQShapeParam), prefix + "AUTOPAN: "); break;
        case 12: panShapeButton (l.panShapeParam->get(), prefix + "PAN SHAPE: "); break;
        case 13: panRate (l.panLevelParam->get(), prefix + "PAN RATE: "); break;
        case 14: floatButton (l.shapeParam->get(), prefix + "PAN LEVEL: "); break;
        case 15: mixButton (l.ambientParam->get(), prefix + "AMBIENT: "); break;
        case 16: reverbTypeButton (l.typeParam->get(), prefix + "AMB TYPE: "); break;
        case 17: mixButton (l.mixParam->get(), prefix + "CHAIN MIX: "); break;
        case 18: boolButton (isOn (*l.isBypassParam), prefix + "CHAIN BYPASS: "); break;
        default: break; // time and tempo: the line's own time readout shows them
    }
}

// Unlike setText, this does not refit the text. The timer tick calls resized itself.
void PluginValueLabel::show (const juce::String& text)
{
    valueText.setText (text, juce::dontSendNotification);
}

void PluginValueLabel::tempoMsButton (bool isMs, juce::String prefix)
{
    show (prefix + (isMs ? " MS: IS ON" : " STEP: IS ON"));
}

// Worded exactly like any on/off switch.
void PluginValueLabel::tripletButtonfos (bool isOn, juce::String prefix)
{
    boolButton (isOn, prefix);
}

void PluginValueLabel::boolButton (bool isOn, juce::String prefix)
{
    show (prefix + (isOn ? " IS ON" : " IS OFF"));
}

void PluginValueLabel::floatButton (float value, juce::String prefix)
{
    // The value is shown with two decimals, so 0.456 shows as "0.46".
    show (prefix + juce::String ((double) value, 2));
}

void PluginValueLabel::mixButton (float value, juce::String prefix)
{
    // 0.375 becomes 37.5, which rounds to "38%".
    show (prefix + rounded (value * 100.0f) + "%");
}

void PluginValueLabel::eqShapeButton (float value, juce::String prefix)
{
    static const char* const names[] = { " IS OFF", " LOWPASS", " PEAK", " HIGHPASS" };
    // 2.4 rounds to 2, " PEAK". A value that rounds outside 0 to 3 leaves the text unchanged.
    const auto shape = std::lround (value);

    if (shape >= 0 && shape < (long) std::size (names))
        show (prefix + names[shape]);
}

void PluginValueLabel::eqIntervalButton (float normalisedValue, juce::String prefix)
{
    // Band 5 has no name of its own: the sweep keeps the band it had.
    static const char* const names[] = { " 300HZ - 1.5KHZ", " 500HZ - 3KHZ", " 1.8KHZ - 4.5KHZ", " 5KHZ - 9KHZ",
                                         " 7KHZ - 14KHZ",   nullptr,         " 400HZ - 14KHZ" };
    // The product is truncated, not rounded: 0.5 → 3, " 5KHZ - 9KHZ"; 1.0 → 6, " 400HZ - 14KHZ";
    // 0.85 → 5.1 → 5, so the text is left as it was.
    const auto band = (int) (normalisedValue * 6.0f);

    if (band >= 0 && band < (int) std::size (names) && names[band] != nullptr)
        show (prefix + names[band]);
}

void PluginValueLabel::eqRate (float value, juce::String prefix)
{
    // Only exactly 0 stops the sweep; 0.3 still runs it at two bars.
    if (value == 0.0f)
    {
        show (prefix + "IS OFF");
        return;
    }

    panRate (value, prefix);
}

void PluginValueLabel::panRate (float value, juce::String prefix)
{
    juce::String name;

    if (rateName (value, name))
        show (prefix + name);
}

bool PluginValueLabel::rateName (float value, juce::String& name) const
{
    // 5.4 rounds to 5, and the table gives 12, so the name is "12/16". Indices 0 and 1 give "2"
    // and "1" with no suffix. Outside 0 to 16 nothing is shown.
    const auto index = std::lround (value);

    if (index < 0 || index >= (long) rateLabelTable.size())
        return false;

    name = juce::String (rateLabelTable[(size_t) index]) + (index >= 2 ? "/16" : "");
    return true;
}

void PluginValueLabel::mainPanButton (float normalisedValue, juce::String prefix)
{
    // Values between 0.495 and 0.505 show as centre. 0.75 gives (0.25 × 200) = " R: 50", and 0.2
    // gives " L: 60".
    if (normalisedValue > 0.505f)
        show (prefix + " R: " + rounded ((normalisedValue - 0.5f) * 200.0f));
    else if (normalisedValue < 0.495f)
        show (prefix + " L: " + rounded ((0.5f - normalisedValue) * 200.0f));
    else
        show (prefix + " CENTER");
}

void PluginValueLabel::panShapeButton (float value, juce::String prefix)
{
    const auto shape = std::lround (value);
    // Only 0 and 1 have their own words. Any other rounded value, negative or above 2 included,
    // shows " RAMP".
    show (prefix + (shape == 0 ? " SIN" : shape == 1 ? " SQUARE" : " RAMP"));
}

void PluginValueLabel::reverbTypeButton (float value, juce::String prefix)
{
    static const char* const names[] = { "PLATE", "LARGE HALL", "GIANT HALL", "LUCENT", "OPERA HALL", "SWEEP", "BUZZ", "CRATE" };
    // Types start at 1, so 1 is "PLATE" and 8 is "CRATE". A 0 or anything past 8 leaves the text
    // unchanged.
    const auto type = std::lround (value);

    if (type >= 1 && type <= (long) std::size (names))
        show (prefix + names[type - 1]);
}
