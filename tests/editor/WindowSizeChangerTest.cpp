// The size switch: its cycle, what a release counts as, the stored size at opening, the
// inert value, and a restore while the editor is open.

#include "EditorTestSupport.h"

#include "editor/DelayText.h"
#include "editor/WindowSizeChangerComponent.h"

#include <gtest/gtest.h>

using namespace EditorTestSupport;

namespace
{
    struct Size
    {
        int width, height;
    };

    void expectSize (const juce::Component& editor, Size size)
    {
        EXPECT_EQ (editor.getWidth(), size.width);
        EXPECT_EQ (editor.getHeight(), size.height);
    }

    constexpr Size normal { 1208, 535 }, large { 1812, 802 }, small { 845, 374 };

    juce::MemoryBlock stateWithStoredSize (AmbrelAudioProcessor& processor, float plainValue)
    {
        const auto before = storedSize (processor);
        storeSize (processor, plainValue);
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        storeSize (processor, before);
        return state;
    }

    class WindowSizeSwitchTest : public testing::Test
    {
    protected:
        void open()
        {
            editor = openEditor (processor);
            ASSERT_NE (editor, nullptr);
            ASSERT_NE (editor->windowSizeChanger, nullptr);
        }

        juce::Component& sizeSwitch() { return *editor->windowSizeChanger; }

        AmbrelAudioProcessor processor;
        std::unique_ptr<AmbrelAudioProcessorEditor> editor;
    };
}

// Three clicks from the normal size: 150 %, 70 %, normal again, with the stored value 2, 0, 1,
// the switch at its own size each time and the window's corner where it was.
TEST_F (WindowSizeSwitchTest, ClicksCycleThroughTheThreeSizesKeepingThePosition)
{
    open();
    editor->setTopLeftPosition (37, 53);

    const struct
    {
        Size size;
        float stored;
        juce::Rectangle<int> switchBounds;
    } steps[] {
        { large, 2.0f, { 1754, 28, 45, 40 } },
        { small, 0.0f, { 817, 13, 21, 18 } },
        { normal, 1.0f, { 1169, 18, 30, 26 } },
    };

    for (const auto& step : steps)
    {
        click (sizeSwitch());
        expectSize (*editor, step.size);
        EXPECT_EQ (storedSize (processor), step.stored);
        EXPECT_EQ (sizeSwitch().getBounds(), step.switchBounds);
        EXPECT_EQ (editor->getPosition(), juce::Point<int> (37, 53));
    }
}

// The framework sends the release to the component that took the press, wherever the pointer
// is then, and with whichever button.
TEST_F (WindowSizeSwitchTest, EveryReleaseOfAPressOnItCounts)
{
    open();

    pressAndRelease (sizeSwitch(), { -400.0f, 300.0f });
    expectSize (*editor, large);

    pressAndRelease (sizeSwitch(), { 10.0f, 10.0f }, 1, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
    expectSize (*editor, small);

    // A double click is two releases: two steps.
    click (sizeSwitch(), 1);
    click (sizeSwitch(), 2);
    expectSize (*editor, large);
    EXPECT_EQ (storedSize (processor), 2.0f);
}

TEST_F (WindowSizeSwitchTest, OpensAtTheStoredSizeAndTheNextEditorAtTheSizeLeftBehind)
{
    storeSize (processor, 2.0f);
    open();
    expectSize (*editor, large);

    click (sizeSwitch());
    expectSize (*editor, small);

    editor.reset();
    open();
    expectSize (*editor, small);
    EXPECT_EQ (storedSize (processor), 0.0f);
}

// Only a state block can store any other value: the switch then does nothing, but still lays
// the editor out again.
TEST_F (WindowSizeSwitchTest, AnyOtherStoredValueMakesItInert)
{
    for (auto inert : { 1.5f, 0.5f, 0.01f, 1.99f })
    {
        storeSize (processor, inert);
        open();
        expectSize (*editor, normal);

        const auto captionBounds = editor->productCaption->getBounds();
        editor->productCaption->setBounds (0, 0, 5, 5);

        click (sizeSwitch());
        expectSize (*editor, normal);
        EXPECT_EQ (storedSize (processor), inert);
        EXPECT_EQ (editor->productCaption->getBounds(), captionBounds) << "the click lays the editor out again";

        editor.reset();
    }
}

// The switch does not listen to the stored value: a restored state shows at the next opening,
// and a click in between steps from the restored value, not from the size on screen.
TEST_F (WindowSizeSwitchTest, ARestoreWhileOpenChangesNothingUntilTheNextOpening)
{
    const auto state = stateWithStoredSize (processor, 2.0f);
    open();
    expectSize (*editor, normal);

    processor.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (storedSize (processor), 2.0f);
    expectSize (*editor, normal);

    click (sizeSwitch());
    expectSize (*editor, small);
    EXPECT_EQ (storedSize (processor), 0.0f);

    processor.setStateInformation (state.getData(), (int) state.getSize());
    editor.reset();
    open();
    expectSize (*editor, large);
}
