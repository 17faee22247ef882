// The two line panels at the editor's three sizes: where the sections and blocks go, and that
// nothing of a panel lies outside it.

#include "editor/EditorTestSupport.h"
#include "editor/controls/PanelTestSupport.h"

#include "editor/controls/AmbientKnobComponent.h"
#include "editor/controls/BigPanKnobBlockComponent.h"
#include "editor/controls/DelayBlockWrapper.h"
#include "editor/controls/DryWetknobComponent.h"
#include "editor/controls/FeedbackKnobComponent.h"
#include "editor/controls/LevelRateKnobComponent.h"
#include "editor/controls/ReverbTypeKnobComponent.h"
#include "editor/controls/TimeKnobComponent.h"
#include "editor/controls/DividedScrollKnobComponent.h"
#include "editor/controls/FreqRangeChangerButtonComponent.h"
#include "editor/controls/PointFrameComponent.h"
#include "editor/controls/ScrollKnobComponent.h"
#include "editor/controls/TimeLabelComponent.h"
#include "editor/controls/TripletTimeButtonComponent.h"
#include "host/ExpectedEditor.h"
#include "support/PaintRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

using namespace EditorTestSupport;
using namespace PanelTestSupport;

namespace
{
    using Box = juce::Rectangle<int>;

    // One editor size: the size stored before opening, the panel's expected local bounds, and the
    // bounds of its seven sections within it.
    struct PanelCase
    {
        const char* name;
        // Stored through storeSize before the editor opens. The table pairs 1 with normal, 2 with
        // 150 % and 0 with 70 %.
        float storedSize;
        Box panel;

        // Time, feedback, EQ, main pan, auto-pan, reverb, chain.
        std::array<Box, 7> sections;
    };

    // gtest calls this to name a parameter in failure messages, instead of printing the struct's
    // bytes.
    void PrintTo (const PanelCase& c, std::ostream* stream)
    {
        *stream << c.name;
    }

    // The panel sizes scale 966 by 187 and cut off the fraction: 187 * 1.5 = 280.5 gives 280, and
    // 966 * 0.7 = 676.2 gives 676. At the normal size the sections sit left to right, and the
    // chain section ends at 866 + 96 = 962, inside 966.
    const PanelCase panelCases[] {
        { "normal",
          1.0f,
          { 0, 0, 966, 187 },
          { { { 18, 18, 176, 149 },
              { 196, 17, 96, 149 },
              { 317, 18, 164, 149 },
              { 490, 37, 121, 121 },
              { 626, 18, 144, 149 },
              { 770, 18, 96, 149 },
              { 866, 18, 96, 149 } } } },
        { "150 %",
          2.0f,
          { 0, 0, 1449, 280 },
          { { { 28, 28, 265, 224 },
              { 294, 26, 144, 224 },
              { 476, 28, 246, 224 },
              { 735, 56, 182, 182 },
              { 938, 28, 217, 224 },
              { 1153, 28, 144, 224 },
              { 1297, 28, 144, 224 } } } },
        { "70 %",
          0.0f,
          { 0, 0, 676, 130 },
          { { { 13, 13, 123, 104 },
              { 136, 12, 67, 104 },
              { 221, 13, 114, 104 },
              { 341, 26, 84, 84 },
              { 435, 13, 101, 104 },
              { 535, 13, 67, 104 },
              { 602, 13, 67, 104 } } } },
    };

    class LinePanelLayoutTest : public testing::TestWithParam<PanelCase>
    {
    protected:
        // The size must be stored before openEditor so the editor opens at it. A fatal failure
        // here skips the test body, so the tests never reach through a null line.
        void SetUp() override
        {
            storeSize (processor, GetParam().storedSize);
            editor = openEditor (processor);
            ASSERT_NE (editor, nullptr);
            ASSERT_NE (editor->upperLine, nullptr);
            ASSERT_NE (editor->lowerLine, nullptr);
        }

        std::array<DelayBlockWrapper*, 2> panels() const { return { editor->upperLine.get(), editor->lowerLine.get() }; }

        AmbrelAudioProcessor processor;
        // Declared after the processor, so the editor is destroyed first.
        std::unique_ptr<AmbrelAudioProcessorEditor> editor;
    };
}

TEST_P (LinePanelLayoutTest, SectionsLieWhereTheTableSays)
{
    const auto& c = GetParam();

    for (auto* panel : panels())
    {
        const auto name = juce::String (panel == editor->upperLine.get() ? "line 1" : "line 2");
        EXPECT_EQ (panel->getLocalBounds(), c.panel) << name;
        // Fatal so that getChildComponent never goes past the seventh child. The sections are
        // checked by child order, which the tuple order in PanelCase follows.
        ASSERT_EQ (panel->getNumChildComponents(), 7) << name;

        for (int i = 0; i < 7; ++i)
        {
            auto* section = panel->getChildComponent (i);
            // getBounds is in the panel's coordinates, so these compare directly with the table.
            EXPECT_EQ (section->getBounds(), c.sections[(size_t) i]) << name << ", section " << i;
            EXPECT_TRUE (section->isVisible()) << name << ", section " << i;
        }
    }
}

// Overlapping children are allowed; sticking out of the panel is not.
TEST_P (LinePanelLayoutTest, EveryChildStaysInsideItsPanel)
{
    for (auto* panel : panels())
    {
        // Descendants sit at any depth, so each one is converted into the panel's coordinates
        // first. At the normal size the feedback section lies at y 17 and its first block at -3,
        // which gives 14: inside.
        const auto area = panel->getLocalBounds();

        for (auto* child : findAll<juce::Component> (*panel))
            EXPECT_TRUE (area.contains (boundsIn (*panel, *child)))
                << GetParam().name << ": a " << typeid (*child).name() << " lies at " << boundsIn (*panel, *child).toString()
                << " in a panel of " << area.toString();
    }
}

// The longest texts of the time readouts fit their frame without being squeezed.
TEST_P (LinePanelLayoutTest, LongestReadoutTextsFitTheFrame)
{
    for (auto* panel : panels())
    {
        auto* readout = findFirst<TimeLabelComponent> (*panel);
        ASSERT_NE (readout, nullptr);

        for (auto* label : findAll<juce::Label> (*readout))
        {
            // The fixed title is skipped; only the labels that show a time are measured.
            if (label->getText() == "TIME")
                continue;

            // The width left for text once the label's left and right borders are removed.
            const auto room = (float) (label->getWidth() - label->getBorderSize().getLeftAndRight());

            // The widest texts a readout shows in milliseconds and in steps. If either is wider
            // than the room, the label would squeeze it.
            for (const auto* text : { "5000", "16 T" })
                EXPECT_LE (label->getFont().getStringWidthFloat (text), room) << GetParam().name << ": " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (ThreeSizes, LinePanelLayoutTest, testing::ValuesIn (panelCases));

// The worked figures at the normal size, for both panels.
TEST (LinePanelFigures, FeedbackAndFreqBlocksAtTheNormalSize)
{
    AmbrelAudioProcessor processor;
    auto editor = openEditor (processor);
    ASSERT_NE (editor, nullptr);

    for (auto* panel : { editor->upperLine.get(), editor->lowerLine.get() })
    {
        auto* feedback = panel->getChildComponent (1);
        ASSERT_EQ (feedback->getNumChildComponents(), 2);
        EXPECT_EQ (feedback->getChildComponent (0)->getBounds(), Box (0, -3, 96, 104));
        EXPECT_EQ (feedback->getChildComponent (1)->getBounds(), Box (0, 104, 96, 44));

        auto* eq = panel->getChildComponent (2);
        EXPECT_EQ (eq->getLocalBounds(), Box (0, 0, 164, 149));

        auto* freqBlock = findFirst<FreqRangeChangerButtonComponent> (*eq);
        ASSERT_NE (freqBlock, nullptr);
        EXPECT_EQ (freqBlock->getBounds(), Box (0, 74, 82, 74));

        auto* display = findFirst<PointFrameComponent> (*freqBlock);
        ASSERT_NE (display, nullptr);
        EXPECT_EQ (display->getBounds(), Box (11, 14, 59, 59));

        // 38 square at 10 in a 59 square: (59 - 38) / 2 = 10.5, which lands on 10.
        auto* knob = findFirst<DividedScrollKnobComponent> (*display);
        ASSERT_NE (knob, nullptr);
        EXPECT_EQ (knob->getBounds(), Box (10, 10, 38, 38));
    }
}

// The host checks aim the real pointer at parts of the panels by their place in the window.
TEST (LinePanelFigures, HostChecksAimAtTheRightParts)
{
    AmbrelAudioProcessor processor;
    auto editor = openEditor (processor);
    ASSERT_NE (editor, nullptr);

    auto* feedBlock = editor->upperLine->getChildComponent (1)->getChildComponent (0);
    auto* feedKnob = findFirst<ScrollKnobComponent> (*feedBlock);
    auto* trip = findFirst<TripletTimeButtonComponent> (*editor->lowerLine);
    auto* display = findFirst<PointFrameComponent> (*editor->upperLine);
    ASSERT_TRUE (feedKnob != nullptr && trip != nullptr && display != nullptr);

    namespace Parts = ExpectedEditor::LinePanels;
    EXPECT_EQ (boundsIn (*editor, *feedKnob), Parts::upperFeedKnob);
    EXPECT_EQ (boundsIn (*editor, *trip), Parts::lowerTripButton);
    EXPECT_EQ (boundsIn (*editor, *display), Parts::upperFreqDisplay);
}

namespace
{
    // The pictures a component paints itself, beneath its children.
    std::vector<juce::Rectangle<float>> paintedPictures (juce::Component& component)
    {
        // A cleared ARGB image the size of the component, so the recorder starts with nothing
        // drawn.
        juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
        PaintRecorder recorder (image);

        {
            // The Graphics goes out of scope before the recorder's images are read.
            juce::Graphics g (recorder);
            // Calling paint rather than paintEntireComponent draws only the component itself, not
            // its children.
            component.paint (g);
        }

        std::vector<juce::Rectangle<float>> areas;

        for (const auto& drawn : recorder.images)
            areas.push_back (drawn.area);

        return areas;
    }

    // A block and the areas of the pictures it must paint. An empty list means the block must
    // paint none.
    struct PictureCase
    {
        const char* name;
        juce::Component* block;
        std::vector<juce::Rectangle<float>> areas;
    };
}

// At the normal size: each dial as wide as 0.8 of its block's height, from 0.2 of the height,
// at the block's own x; the time knobs' dial over the whole pair; the readout's frame over its
// lower half. The square dials fill their areas exactly; the frame covers its area.
TEST (LinePanelFigures, DialsAndFramesArePaintedWhereTheFiguresSay)
{
    AmbrelAudioProcessor processor;
    auto editor = openEditor (processor);
    ASSERT_NE (editor, nullptr);

    for (auto* panel : { editor->upperLine.get(), editor->lowerLine.get() })
    {
        auto levelRate = findAll<LevelRateKnobComponent> (*panel);
        ASSERT_EQ (levelRate.size(), 4u);

        // The figures follow from the block heights: FEED's 104 gives a dial of 0.8 * 104 = 83.2
        // from y 0.2 * 104 = 20.8; MAIN PAN's 121 gives 96.8 from 24.2; a 74-high block gives 59.2
        // from 14.8. levelRate[0] stands for the EQ LEVEL knob.
        const std::vector<PictureCase> cases {
            { "FEED", findFirst<FeedbackKnobComponent> (*panel), { { 5.632f, 20.8f, 83.2f, 83.2f } } },
            { "DELAY WET", findFirst<DryWetknobComponent> (*panel), {} },
            { "MAIN PAN", findFirst<BigPanKnobBlockComponent> (*panel), { { 10.89f, 24.2f, 96.8f, 96.8f } } },
            { "EQ LEVEL", levelRate[0], { { 11.072f, 14.8f, 59.2f, 59.2f } } },
            { "AMBIENT", findFirst<AmbientKnobComponent> (*panel), { { 18.4f, 14.8f, 59.2f, 59.2f } } },
            { "TYPE", findFirst<ReverbTypeKnobComponent> (*panel), { { 18.4f, 14.8f, 59.2f, 59.2f } } },
            { "FREQ", findFirst<FreqRangeChangerButtonComponent> (*panel), { { 10.58f, 14.8f, 59.2f, 59.2f } } },
            { "time knobs", findFirst<TimeKnobComponent> (*panel), { { 0.0f, 0.0f, 111.0f, 111.0f } } },
        };

        for (const auto& c : cases)
        {
            ASSERT_NE (c.block, nullptr) << c.name;
            const auto areas = paintedPictures (*c.block);
            // Fatal so the loop below only indexes areas that exist.
            ASSERT_EQ (areas.size(), c.areas.size()) << c.name;

            for (size_t i = 0; i < areas.size(); ++i)
            {
                EXPECT_NEAR (areas[i].getX(), c.areas[i].getX(), 1.0e-3f) << c.name;
                EXPECT_NEAR (areas[i].getY(), c.areas[i].getY(), 1.0e-3f) << c.name;
                EXPECT_NEAR (areas[i].getWidth(), c.areas[i].getWidth(), 1.0e-3f) << c.name;
                EXPECT_NEAR (areas[i].getHeight(), c.areas[i].getHeight(), 1.0e-3f) << c.name;
            }
        }

        // The frame (73 : 39) over (0, 29.5, 55, 29.5): as tall as its area, a little wider, centred.
        auto* readout = findFirst<TimeLabelComponent> (*panel);
        ASSERT_NE (readout, nullptr);
        // 55 by 59, so its lower half is 29.5 high and centred at 29.5 + 14.75 = 44.25.
        EXPECT_EQ (readout->getLocalBounds(), Box (0, 0, 55, 59));
        const auto frame = paintedPictures (*readout);
        ASSERT_EQ (frame.size(), 1u);
        EXPECT_NEAR (frame[0].getHeight(), 29.5f, 1.0e-3f);
        EXPECT_NEAR (frame[0].getCentreY(), 44.25f, 1.0e-3f);
        EXPECT_NEAR (frame[0].getCentreX(), 27.5f, 1.0e-3f);
        // Kept at the frame's 73 : 39 ratio, so 29.5 * 73 / 39 is about 55.2, a little wider than
        // the 55 of the readout. The tolerance is looser because the ratio is not exact in float.
        EXPECT_NEAR (frame[0].getWidth(), 29.5f * 73.0f / 39.0f, 1.0e-2f);
    }
}
