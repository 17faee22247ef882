// The master column in the editor: where the editor puts it, and its fader's cap showing the
// current value at every size, whether the editor opens at a stored size or is switched.

#include <gtest/gtest.h>

#include "../EditorTestSupport.h"
#include "editor/DelayText.h"
#include "editor/WindowSizeChangerComponent.h"
#include "editor/controls/BigControlWrapper.h"
#include "support/ControlTestSupport.h"
#include "support/HeadlessPointer.h"
#include "support/ProcessorTestSupport.h"

using namespace EditorTestSupport;
using ControlTestSupport::Entry;

namespace
{
    juce::Component& mainCap (AmbrelAudioProcessorEditor& editor)
    {
        return *editor.masterColumn->getChildComponent (1)->getChildComponent (0);
    }

    struct AtSize
    {
        float stored;
        juce::Rectangle<int> column;
        int capTopAt037;
        int capTopAt071;
    };

    // In the order the size switch steps: 100 %, 150 %, 70 %.
    const AtSize sizes[] {
        { 1.0f, { 1026, 125, 120, 347 }, 102, 42 },
        { 2.0f, { 1540, 188, 181, 521 }, 152, 63 },
        { 0.0f, { 718, 87, 84, 243 }, 70, 29 },
    };
}

TEST (MasterColumnInEditor, OpensAtEveryStoredSizeShowingTheValue)
{
    AmbrelAudioProcessor processor;
    ProcessorTestSupport::setNormalised (processor.mainMixParam, 0.37f);

    for (const auto& size : sizes)
    {
        storeSize (processor, size.stored);
        auto editor = openEditor (processor);
        ASSERT_NE (editor, nullptr);
        ASSERT_NE (editor->masterColumn, nullptr);

        EXPECT_EQ (editor->masterColumn->getBounds(), size.column) << "stored size " << size.stored;
        EXPECT_EQ (mainCap (*editor).getY(), size.capTopAt037) << "stored size " << size.stored;
        EXPECT_TRUE (editor->masterColumn->isVisible());

        // Above the line panels' places, below the captions.
        EXPECT_LT (editor->getIndexOfChildComponent (editor->masterColumn.get()),
                   editor->getIndexOfChildComponent (editor->productCaption.get()));
    }
}

TEST (MasterColumnInEditor, CapFollowsEverySizeSwitch)
{
    AmbrelAudioProcessor processor;
    storeSize (processor, 1.0f);
    ProcessorTestSupport::setNormalised (processor.mainMixParam, 1.0f);
    auto editor = openEditor (processor);
    ASSERT_NE (editor, nullptr);

    // Drag the cap from the top to 42: "Main_Mix" keeps 0.71 on its 0.01 grid.
    auto& cap = mainCap (*editor);
    ASSERT_EQ (cap.getY(), -8);
    Pointer pointer (cap);
    pointer.press ({ 60, 20 });
    pointer.dragTo ({ 60, 70 });
    pointer.release();
    ASSERT_EQ (cap.getY(), 42);
    ASSERT_NEAR (processor.mainMixParam->get(), 0.71f, 1.0e-6f);

    for (int step = 1; step <= 3; ++step)
    {
        click (*editor->windowSizeChanger);
        const auto& size = sizes[step % 3];
        EXPECT_EQ (editor->masterColumn->getBounds(), size.column) << "after click " << step;
        EXPECT_EQ (cap.getY(), size.capTopAt071) << "after click " << step;
    }
}

// Through the framework's own mouse dispatch over the whole editor: the caption above the lamp
// lets a press fall through to the lamp, which ignores it; the lamp's middle toggles; the cap
// follows a drag and ends its gesture when released far away.
TEST (MasterColumnInEditor, ThroughTheFrameworksMouseDispatch)
{
    AmbrelAudioProcessor processor;
    storeSize (processor, 1.0f);
    ProcessorTestSupport::setNormalised (processor.mainMixParam, 1.0f);
    ProcessorTestSupport::setSwitch (processor.mainIsBypassParam, false);
    auto editor = openEditor (processor);
    ASSERT_NE (editor, nullptr);

    ParameterEventLog bypassLog (*processor.mainIsBypassParam);
    ParameterEventLog mixLog (*processor.mainMixParam);
    editor->setVisible (true); // as the host shows it
    HeadlessPointer pointer (*editor);

    // The column lies at (1026, 125); its BYPASS caption over (0, 0, 120, 13), the lamp's box
    // over x 41-81, y 30-50; the fader's cap at the top spans y 186-227 of the editor.
    pointer.click ({ 1086, 130 });
    EXPECT_TRUE (bypassLog.entries().empty()) << ParameterEventLog::describe (bypassLog.entries());

    pointer.click ({ 1086, 165 });
    EXPECT_TRUE (bypassLog.matches ({ Entry::begin(), Entry::set (1.0f), Entry::end() }))
        << ParameterEventLog::describe (bypassLog.entries());

    auto& cap = mainCap (*editor);
    pointer.press ({ 1086, 210 });
    pointer.moveTo ({ 1086, 260 });
    pointer.release ({ 300, 500 });
    EXPECT_TRUE (mixLog.matches ({ Entry::begin(), Entry::set (1.0f), Entry::set (0.7134703f), Entry::end() }))
        << ParameterEventLog::describe (mixLog.entries());
    EXPECT_EQ (cap.getY(), 42);
}
