// The caption font and the digit font: made once from the embedded files, shared by every
// caller in the process, and never changed by a caller's own copy.

#include "editor/NumberFont.h"
#include "editor/SpecialFont.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ostream>
#include <thread>

namespace
{
    struct FontCase
    {
        const char* name;
        const juce::Font& (*getFont)();
        const char* typefaceName;
    };

    void PrintTo (const FontCase& font, std::ostream* stream)
    {
        *stream << font.name;
    }

    const FontCase fontCases[] {
        { "Caption", SpecialFont::getFont, "Montserrat" },
        { "Digits", NumberFont::getFont, "VT323" },
    };

    // Two threads released at the same moment, each making the first call.
    bool firstCallsRaceToOneFont (const FontCase& font)
    {
        std::atomic<int> waiting { 2 };
        const juce::Font* seen[2] {};

        auto caller = [&] (int index)
        {
            --waiting;

            while (waiting.load() > 0)
                std::this_thread::yield();

            seen[index] = &font.getFont();
        };

        std::thread first (caller, 0), second (caller, 1);
        first.join();
        second.join();

        return seen[0] != nullptr && seen[0] == seen[1] && seen[0] == &font.getFont()
            && seen[0]->getTypefaceName() == font.typefaceName;
    }

    class FontSharingTest : public testing::TestWithParam<FontCase>
    {};
}

// A death test runs its statement in a fresh copy of the test program, where no font has been
// made yet, so the two threads really make the first calls.
TEST_P (FontSharingTest, TwoThreadsMakingTheFirstCallGetTheSameFont)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (std::_Exit (firstCallsRaceToOneFont (GetParam()) ? 0 : 1), testing::ExitedWithCode (0), "");
}

TEST_P (FontSharingTest, EveryCallReturnsTheSameEmbeddedFont)
{
    const auto& font = GetParam();
    const auto& shared = font.getFont();

    EXPECT_EQ (&shared, &font.getFont());
    EXPECT_EQ (shared.getTypefaceName(), juce::String (font.typefaceName));
    EXPECT_EQ (shared.getHeight(), juce::Font().getHeight());
}

TEST_P (FontSharingTest, ACopyWithItsOwnHeightLeavesTheSharedFontAlone)
{
    const auto& font = GetParam();
    const auto defaultHeight = font.getFont().getHeight();

    auto first = font.getFont();
    auto second = font.getFont();
    first.setHeight (37.5f);

    EXPECT_EQ (first.getHeight(), 37.5f);
    EXPECT_EQ (second.getHeight(), defaultHeight);
    EXPECT_EQ (font.getFont().getHeight(), defaultHeight);
    EXPECT_EQ (font.getFont().getTypefacePtr(), first.getTypefacePtr());
}

INSTANTIATE_TEST_SUITE_P (BothFonts, FontSharingTest, testing::ValuesIn (fontCases),
                          [] (const testing::TestParamInfo<FontCase>& info) { return std::string (info.param.name); });
