/*
 * Builds the seven sections of one delay line's panel and places each one by fractions of the
 * panel's width and height. Every section gets the same processor and line flag, and the panel
 * itself paints nothing. Horizontal positions mix terms taken from the height with terms taken
 * from the width. Because of that, changing the panel's aspect ratio moves the sections relative
 * to one another.
 */
#include "DelayBlockWrapper.h"

#include "../LayoutMaths.h"
#include "../PluginEditor.h"
#include "AutoPanBlockComopnent.h"
#include "BigPanKnobBlockComponent.h"
#include "DWB_Wrapper.h"
#include "DelayFeedbackBlockComponent.h"
#include "EqBlockComponent.h"
#include "ReverbBlockComponent.h"
#include "TimeBlockComponent.h"

// Each section is added as soon as it is complete, so later sections lie above earlier ones.
DelayBlockWrapper::DelayBlockWrapper (AmbrelAudioProcessorEditor* editor, bool upper)
{
    // The sections receive only the processor, never the editor.
    auto* processor = &editor->audioProcessor;

    timeSection = std::make_unique<TimeBlockComponent> (processor, upper);
    addAndMakeVisible (*timeSection);

    feedbackSection = std::make_unique<DelayFeedbackBlockComponent> (processor, upper);
    addAndMakeVisible (*feedbackSection);

    eqSection = std::make_unique<EqBlockComponent> (processor, upper);
    addAndMakeVisible (*eqSection);

    mainPanBlock = std::make_unique<BigPanKnobBlockComponent> (processor, upper);
    addAndMakeVisible (*mainPanBlock);

    autoPanSection = std::make_unique<AutoPanBlockComopnent> (processor, upper);
    addAndMakeVisible (*autoPanSection);

    reverbSection = std::make_unique<ReverbBlockComponent> (processor, upper);
    addAndMakeVisible (*reverbSection);

    wetDryColumn = std::make_unique<DWB_Wrapper> (processor, upper);
    addAndMakeVisible (*wetDryColumn);
}

DelayBlockWrapper::~DelayBlockWrapper() = default;

void DelayBlockWrapper::paint (juce::Graphics&) {}

// The sections' positions grow with the panel's height and their widths with its width; all
// in single precision except where a figure is marked double.
void DelayBlockWrapper::resized()
{
    using LayoutMaths::bySingle;
    using LayoutMaths::inSingle;

    const auto width = getWidth(), height = getHeight();
    // sectionY and sectionHeight are shared by most sections. For example, h = 200 gives y = 20
    // and a height of 160.
    const auto sectionY = bySingle (0.1f, height);
    const auto sectionHeight = bySingle (0.8f, height);
    const auto narrowWidth = bySingle (0.1f, width);
    // The unit for the x positions of the later sections. At h = 200 it is 150.
    const auto column = inSingle (0.75f, height);

    // The only section whose x depends on the width alone. At width 1000 it starts at x = 19.
    timeSection->setBounds (LayoutMaths::byDouble (0.0195, width), sectionY, bySingle (0.183f, width), sectionHeight);

    // The feedback section sits at 0.095 × h, slightly higher than the others. At h = 200 that is
    // 19 against 20, and x = 2 × 130 − 50 = 210.
    feedbackSection->setBounds ((int) (2.0f * inSingle (0.65f, height) + inSingle (-0.25f, height)), bySingle (0.095f, height),
                                narrowWidth, sectionHeight);

    // At h = 200 this gives x = 3 × 130 − 50 = 340.
    eqSection->setBounds ((int) (3.0f * inSingle (0.65f, height) + inSingle (-0.25f, height)), sectionY, bySingle (0.17f, width),
                          sectionHeight);

    const auto panSide = bySingle (0.65f, height);
    // The pan block is a square 0.65 × h on a side, lowered to 0.2 × h. At h = 200 and width 1000,
    // x = −80 + 450 + 150 = 520.
    mainPanBlock->setBounds ((int) (inSingle (-0.4f, height) + (3.0f * column + inSingle (0.15f, width))),
                             bySingle (0.2f, height), panSide, panSide);

    // At h = 200 this gives x = 600 + 70 = 670.
    autoPanSection->setBounds ((int) (4.0f * column + inSingle (0.35f, height)), sectionY, bySingle (0.15f, width),
                               sectionHeight);

    reverbSection->setBounds ((int) (5.2f * column + inSingle (0.22f, height)), sectionY, narrowWidth, sectionHeight);

    // The two single-precision products widened, then multiplied and added in double.
    const auto columnX = (double) inSingle (0.78f, height) * 5.17 + (double) inSingle (0.6f, height);
    // For example, h = 200 gives 156 × 5.17 + about 120 ≈ 926.52, so the column starts at x = 926.
    wetDryColumn->setBounds ((int) columnX, sectionY, narrowWidth, sectionHeight);
}
