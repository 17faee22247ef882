// The editor at its three sizes: where every child goes, how the children are stacked, and
// what the editor paints beneath them.

#include "EditorTestSupport.h"

#include "support/PaintRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <tuple>
#include <vector>

using namespace EditorTestSupport;

namespace
{
    using Box = juce::Rectangle<int>;

    // Holds one row of the size table: the stored size that is written before the editor opens,
    // the window it should open at, the integer rectangle of each child, and the float figures of
    // the screws and dividers.
    struct LayoutCase
    {
        const char* name;
        // The value put into the processor with storeSize before the editor is built; each case
        // pairs it with the width and height the editor must then open at.
        float storedSize;
        int width, height;

        // In the order of EditorLayout's rectangles.
        Box updateBanner, makerCaption, productCaption, upperLine, lowerLine, masterColumn, presetPanel, customPresetPanel,
            valueLabel, loadAlert, logoMenu, windowSizeChanger;

        // Screw side, left edge, right edge, top edge, bottom edge.
        float screwSide, screwLeft, screwRight, screwTop, screwBottom;

        // Divider thickness, the three x positions, the upper run and the lower run.
        float dividerThickness;
        // In the table these are 30 %, 45 % and 69 % of the width; for 1208 that gives 362.4,
        // 543.6 and 833.52, and the thickness is width / 1000, which is 1.208.
        std::array<float, 3> dividerX;
        float upperTop, upperBottom, lowerTop, lowerBottom;
    };

    // Lets gtest print a failing parameter by its case name instead of dumping the struct's bytes.
    void PrintTo (const LayoutCase& c, std::ostream* stream)
    {
        *stream << c.name;
    }

    // The screw figures scale with the width: side 3 % and left 4 % of it, and the right edge
    // mirrors the left, so for 1208 it is 1208 − 48.32 − 36.24 = 1123.44.
    const LayoutCase layoutCases[] {
        { "normal",
          1.0f,
          1208,
          535,
          { 60, 42, 241, 16 },
          { 60, 16, 247, 25 },
          { 326, 16, 217, 26 },
          { 60, 107, 966, 187 },
          { 60, 294, 966, 187 },
          { 1026, 125, 120, 347 },
          { 604, 10, 338, 42 },
          { 948, 10, 166, 42 },
          { 513, 85, 181, 31 },
          { 0, 0, 1208, 535 },
          { 60, 16, 483, 24 },
          { 1169, 18, 30, 26 },
          36.24f,
          48.32f,
          1123.44f,
          74.9f,
          471.87f,
          1.208f,
          { 362.4f, 543.6f, 833.52f },
          133.215f,
          261.615f,
          320.1975f,
          448.5975f },

        { "150 %",
          2.0f,
          1812,
          802,
          { 90, 64, 362, 24 },
          { 90, 24, 371, 38 },
          { 489, 24, 326, 40 },
          { 90, 160, 1449, 280 },
          { 90, 441, 1449, 280 },
          { 1540, 188, 181, 521 },
          { 906, 16, 507, 64 },
          { 1422, 16, 250, 64 },
          { 770, 128, 271, 46 },
          { 0, 0, 1812, 802 },
          { 90, 24, 724, 36 },
          { 1754, 28, 45, 40 },
          54.36f,
          72.48f,
          1685.16f,
          112.28f,
          707.364f,
          1.812f,
          { 543.6f, 815.4f, 1250.28f },
          199.698f,
          392.178f,
          479.997f,
          672.477f },

        { "70 %",
          0.0f,
          845,
          374,
          { 42, 29, 169, 11 },
          { 42, 11, 173, 18 },
          { 228, 11, 152, 18 },
          { 42, 74, 676, 130 },
          { 42, 205, 676, 130 },
          { 718, 87, 84, 243 },
          { 422, 7, 236, 29 },
          { 663, 7, 116, 29 },
          { 359, 59, 126, 21 },
          { 0, 0, 845, 374 },
          { 42, 11, 338, 16 },
          { 817, 13, 21, 18 },
          25.35f,
          33.8f,
          785.85f,
          52.36f,
          329.868f,
          0.845f,
          { 253.5f, 380.25f, 583.05f },
          93.126f,
          182.886f,
          223.839f,
          313.599f },
    };

    // Pairs a child pointer with the rectangle layoutFor gives for it and the rectangle the table
    // expects, so one loop can check all three against each other.
    struct Slot
    {
        const char* name;
        juce::Component* child;
        Box layoutBox;
        Box expected;
    };

    // Every child slot of the editor with the table's rectangle, in the order of the layout pass.
    std::vector<Slot> slotsOf (const AmbrelAudioProcessorEditor& editor, const LayoutCase& c)
    {
        // Computed for the case's size on its own and compared apart from the child bounds, so a
        // layout that is right but never applied to the children still fails.
        const auto layout = editor.layoutFor (c.width, c.height);
        const auto children = editor.getChildSlots();

        // The order must match getChildSlots, because the loop below pairs entries by index alone.
        const std::array<std::tuple<const char*, Box, Box>, 12> table { {
            { "updateBanner", layout.updateBanner, c.updateBanner },
            { "makerCaption", layout.makerCaption, c.makerCaption },
            { "productCaption", layout.productCaption, c.productCaption },
            { "upperLine", layout.upperLine, c.upperLine },
            { "lowerLine", layout.lowerLine, c.lowerLine },
            { "masterColumn", layout.masterColumn, c.masterColumn },
            { "presetPanel", layout.presetPanel, c.presetPanel },
            { "customPresetPanel", layout.customPresetPanel, c.customPresetPanel },
            { "valueLabel", layout.valueLabel, c.valueLabel },
            { "loadAlert", layout.loadAlert, c.loadAlert },
            { "logoMenu", layout.logoMenu, c.logoMenu },
            { "windowSizeChanger", layout.windowSizeChanger, c.windowSizeChanger },
        } };

        std::vector<Slot> slots;

        // Indexes children up to 11, so getChildSlots must hold at least twelve entries.
        for (size_t i = 0; i < table.size(); ++i)
            slots.push_back ({ std::get<0> (table[i]), children[i], std::get<1> (table[i]), std::get<2> (table[i]) });

        return slots;
    }

    class EditorLayoutTest : public testing::TestWithParam<LayoutCase>
    {
    protected:
        void SetUp() override
        {
            // Must come before openEditor, because the editor takes its opening size from the
            // stored value.
            storeSize (processor, GetParam().storedSize);
            editor = openEditor (processor);
            // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
            // null editor.
            ASSERT_NE (editor, nullptr);
        }

        AmbrelAudioProcessor processor;
        std::unique_ptr<AmbrelAudioProcessorEditor> editor;
    };

    // An absolute tolerance in pixels, enough to absorb float rounding in the scaled figures.
    constexpr float tolerance = 1.0e-3f;

    void expectArea (juce::Rectangle<float> actual, juce::Rectangle<float> expected, const juce::String& what)
    {
        EXPECT_NEAR (actual.getX(), expected.getX(), tolerance) << what;
        EXPECT_NEAR (actual.getY(), expected.getY(), tolerance) << what;
        EXPECT_NEAR (actual.getWidth(), expected.getWidth(), tolerance) << what;
        EXPECT_NEAR (actual.getHeight(), expected.getHeight(), tolerance) << what;
    }

    // A picture drawn to cover an area: its aspect ratio kept, as large as needed to cover the
    // area, centred on it; so one side matches and the other reaches at least as far.
    void expectCovering (juce::Rectangle<float> drawn, juce::Rectangle<float> area, const juce::String& what)
    {
        EXPECT_NEAR (drawn.getCentreX(), area.getCentreX(), tolerance) << what;
        EXPECT_NEAR (drawn.getCentreY(), area.getCentreY(), tolerance) << what;

        // Example: area 100 × 30 drawn as 100 × 50 matches in width and its height 50 ≥ 30, so it
        // passes; 90 × 60 matches neither side and fails.
        const bool widthFits = std::abs (drawn.getWidth() - area.getWidth()) <= tolerance;
        const bool heightFits = std::abs (drawn.getHeight() - area.getHeight()) <= tolerance;
        // The tolerance is also allowed on the longer side, so a picture whose aspect equals the
        // area's passes with both sides equal.
        EXPECT_TRUE ((widthFits && drawn.getHeight() >= area.getHeight() - tolerance)
                     || (heightFits && drawn.getWidth() >= area.getWidth() - tolerance))
            << what << ": drawn into " << drawn.toString() << " for " << area.toString();
    }
}

TEST_P (EditorLayoutTest, OpensAtTheStoredSizeWithEveryChildInPlace)
{
    const auto& c = GetParam();

    EXPECT_EQ (editor->getWidth(), c.width);
    EXPECT_EQ (editor->getHeight(), c.height);

    // slotsOf recomputes the layout, so this checks layoutFor, the children's real bounds and the
    // table all agree.
    for (const auto& slot : slotsOf (*editor, c))
    {
        EXPECT_EQ (slot.layoutBox, slot.expected) << slot.name;
        // Asserted so the loop stops before a null child is dereferenced on the next lines.
        ASSERT_NE (slot.child, nullptr) << slot.name;
        EXPECT_EQ (slot.child->getBounds(), slot.expected) << slot.name;
        EXPECT_EQ (slot.child->getParentComponent(), editor.get()) << slot.name;
        // loadAlert is exempt from visibility; it may stay hidden while still being laid out over
        // the whole window.
        EXPECT_TRUE (slot.child->isVisible() || juce::String (slot.name) == "loadAlert") << slot.name;
    }
}

TEST_P (EditorLayoutTest, ScrewsAndDividersHaveTheirFigures)
{
    const auto& c = GetParam();
    const auto layout = editor->layoutFor (c.width, c.height);

    // Top-left, top-right, bottom-left, bottom-right; layout.screws must use this order, and the
    // paint test relies on it as well.
    const std::array<juce::Point<float>, 4> corners { { { c.screwLeft, c.screwTop },
                                                        { c.screwRight, c.screwTop },
                                                        { c.screwLeft, c.screwBottom },
                                                        { c.screwRight, c.screwBottom } } };

    for (size_t i = 0; i < corners.size(); ++i)
        expectArea (layout.screws[i], { corners[i].x, corners[i].y, c.screwSide, c.screwSide }, "screw " + juce::String (i));

    EXPECT_NEAR (layout.dividerThickness, c.dividerThickness, tolerance);

    for (size_t i = 0; i < layout.dividers.size(); ++i)
    {
        const auto& line = layout.dividers[i];
        // Dividers 0–2 form the upper run and 3–5 the lower, at the same three x positions, chosen
        // by i % 3.
        const auto x = c.dividerX[i % 3];
        const auto top = i < 3 ? c.upperTop : c.lowerTop;
        const auto bottom = i < 3 ? c.upperBottom : c.lowerBottom;

        EXPECT_NEAR (line.getStartX(), x, tolerance) << i;
        EXPECT_NEAR (line.getEndX(), x, tolerance) << i;
        EXPECT_NEAR (line.getStartY(), top, tolerance) << i;
        EXPECT_NEAR (line.getEndY(), bottom, tolerance) << i;
    }
}

// What the editor itself paints, beneath its children: the background over the whole window,
// the four screws corner by corner, then six divider lines in the caption colour at half alpha.
TEST_P (EditorLayoutTest, PaintsBackgroundScrewsAndDividersWhereTheFiguresSay)
{
    const auto& c = GetParam();
    // The image only gives the recorder a target of the window's size; the checks read what was
    // recorded, not pixels.
    juce::Image image (juce::Image::ARGB, c.width, c.height, true);
    PaintRecorder recorder (image);

    {
        // The Graphics lives only inside this block, so painting is over before the recorder's
        // lists are read.
        juce::Graphics g (recorder);
        editor->paint (g);
    }

    // One image for the background and one per screw, in that order, as the indexes below assume.
    ASSERT_EQ (recorder.images.size(), 5u);
    expectCovering (recorder.images[0].area, { 0.0f, 0.0f, (float) c.width, (float) c.height }, "background");

    const auto layout = editor->layoutFor (c.width, c.height);

    // Each screw picture is checked against layoutFor's square, not the table, so this holds for
    // any size the layout gives.
    for (size_t i = 0; i < 4; ++i)
        expectCovering (recorder.images[i + 1].area, layout.screws[i], "screw " + juce::String (i));

    ASSERT_EQ (recorder.paths.size(), 6u);

    for (size_t i = 0; i < 6; ++i)
    {
        const auto& line = layout.dividers[i];
        // A vertical stroke is centred on its x: for the first normal divider the box starts at
        // 362.4 − 0.604 = 361.796, is 1.208 wide and 261.615 − 133.215 = 128.4 tall.
        const auto half = c.dividerThickness * 0.5f;
        const juce::Rectangle<float> stroke (line.getStartX() - half, line.getStartY(), c.dividerThickness,
                                             line.getEndY() - line.getStartY());

        expectArea (recorder.paths[i].bounds, stroke, "divider " + juce::String (i));
        EXPECT_EQ (recorder.paths[i].colour.getARGB(), 0x80867d7bu) << i;
    }
}

INSTANTIATE_TEST_SUITE_P (ThreeSizes, EditorLayoutTest, testing::ValuesIn (layoutCases),
                          [] (const testing::TestParamInfo<LayoutCase>& info) {
                              // gtest test names must be valid identifiers, so these are built
                              // from the width rather than the case names with spaces and %; any
                              // width other than 1208 or 1812 is named Small.
                              return std::string (info.param.width == 1208       ? "Normal"
                                                      : info.param.width == 1812 ? "Large"
                                                                                 : "Small");
                          });

// Bottom to top, as built; children that do not exist yet are left out.
TEST (EditorShell, StacksItsChildrenInConstructionOrder)
{
    // No size is stored here, so the editor opens at whatever size the processor starts with.
    AmbrelAudioProcessor processor;
    auto editor = openEditor (processor);
    ASSERT_NE (editor, nullptr);

    const auto slots = editor->getChildSlots();
    const std::vector<juce::Component*> order {
        slots[Slot::valueLabel],        slots[Slot::upperLine],    slots[Slot::lowerLine],   slots[Slot::masterColumn],
        slots[Slot::productCaption],    slots[Slot::makerCaption], slots[Slot::presetPanel], slots[Slot::customPresetPanel],
        slots[Slot::windowSizeChanger], slots[Slot::updateBanner], slots[Slot::loadAlert],   slots[Slot::logoMenu]
    };
    std::vector<juce::Component*> actual;

    // getChildren runs from back to front, and only listed children are kept, so extra children of
    // the editor do not change the result.
    for (auto* child : editor->getChildren())
        if (std::find (order.begin(), order.end(), child) != order.end())
            actual.push_back (child);

    EXPECT_EQ (actual, order);
}

// The editor's size is meant to change only through its own size control, not by the host dragging
// the window.
TEST (EditorShell, IsNotResizableByTheHost)
{
    AmbrelAudioProcessor processor;
    auto editor = openEditor (processor);
    ASSERT_NE (editor, nullptr);

    EXPECT_FALSE (editor->isResizable());
    // No corner resizer component is created either, beyond the flag being off.
    EXPECT_EQ (editor->resizableCorner, nullptr);
}
