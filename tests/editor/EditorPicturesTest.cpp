// How every component draws its pictures: covering the area with the picture's proportions
// kept, centred, a vector picture fitted by its view box whatever its letters or shapes cover.

#include "editor/EditorPictures.h"
#include "support/PaintRecorder.h"

#include <gtest/gtest.h>

namespace
{
    constexpr float tolerance = 1.0e-3f;

    void expectArea (juce::Rectangle<float> actual, juce::Rectangle<float> expected)
    {
        EXPECT_NEAR (actual.getX(), expected.getX(), tolerance) << actual.toString();
        EXPECT_NEAR (actual.getY(), expected.getY(), tolerance) << actual.toString();
        EXPECT_NEAR (actual.getWidth(), expected.getWidth(), tolerance) << actual.toString();
        EXPECT_NEAR (actual.getHeight(), expected.getHeight(), tolerance) << actual.toString();
    }

    std::unique_ptr<juce::Drawable> decodeText (const juce::String& text)
    {
        const auto utf8 = text.toStdString();
        return EditorPictures::decode (utf8.data(), (int) utf8.size());
    }

    std::unique_ptr<juce::Drawable> decodePng (const juce::Image& image)
    {
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream (image, stream);
        return EditorPictures::decode (static_cast<const char*> (stream.getData()), (int) stream.getDataSize());
    }

    template <typename Recorded>
    Recorded paintOnce (const juce::Drawable& picture, juce::Rectangle<float> area, std::vector<Recorded> PaintRecorder::*list)
    {
        juce::Image target (juce::Image::ARGB, 300, 200, true);
        PaintRecorder recorder (target);

        {
            juce::Graphics g (recorder);
            EditorPictures::drawFilling (g, &picture, area);
        }

        EXPECT_EQ ((recorder.*list).size(), 1u);
        return (recorder.*list).empty() ? Recorded {} : (recorder.*list).front();
    }
}

// A 100 × 20 view box with a bar in its middle, drawn into 200 × 50: scaled by 2.5 (the larger
// factor), so the box becomes 250 × 50, centred: it starts 25 to the left of the area.
TEST (EditorPictures, AVectorPictureIsFittedByItsViewBox)
{
    const auto picture = decodeText ("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 20\">"
                                     "<rect x=\"40\" y=\"6\" width=\"20\" height=\"8\" fill=\"#867d7b\"/></svg>");
    ASSERT_NE (picture, nullptr);

    const auto filled = paintOnce (*picture, { 10.0f, 30.0f, 200.0f, 50.0f }, &PaintRecorder::paths);
    expectArea (filled.bounds, { 10.0f - 25.0f + 40.0f * 2.5f, 30.0f + 6.0f * 2.5f, 20.0f * 2.5f, 8.0f * 2.5f });
    EXPECT_EQ (filled.colour.getARGB(), 0xff867d7bu);
}

// An image of 4 × 2 into 100 × 30: scaled by 25 to 100 × 50, centred, so 10 above and below.
TEST (EditorPictures, ARasterPictureCoversTheAreaCentred)
{
    const auto picture = decodePng (juce::Image (juce::Image::ARGB, 4, 2, true));
    ASSERT_NE (picture, nullptr);

    const auto drawn = paintOnce (*picture, { 50.0f, 60.0f, 100.0f, 30.0f }, &PaintRecorder::images);
    expectArea (drawn.area, { 50.0f, 50.0f, 100.0f, 50.0f });
}
