/*
 * Checks the committed artwork files against the generator that draws them. Each catalogue entry
 * becomes one parameterised case, identified by its index and named after its file. Each case
 * checks that rendering twice gives the same bytes and that the committed file has the listed size
 * or view box. It also checks that the committed file matches a fresh render pixel for pixel, and
 * that the resource is embedded. Two plain tests check that the images folder holds exactly the
 * catalogue, and that the rendered raster pictures have the features the editor's layout depends
 * on. Every render needs the font folder set first.
 */
#include <gtest/gtest.h>

#include "tools/artgen/Artwork.h"

#include <BinaryData.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <set>

namespace
{
    // Comes from the build as a macro; both the images and the fonts are read from beneath it.
    const juce::File resources { BRISVALE_RESOURCES_DIR };

    const artgen::Artwork& entry (int index)
    {
        return artgen::catalogue()[(size_t) index];
    }

    // An entry with SVG text is compared as text and checked by its view box; every other entry is
    // treated as a PNG and decoded.
    bool isVector (const artgen::Artwork& artwork)
    {
        return artwork.svg != nullptr;
    }

    // If the file is missing, the fresh block stays empty, and SetUp's size check then fails the
    // case.
    juce::MemoryBlock committedBytes (const artgen::Artwork& artwork)
    {
        juce::MemoryBlock bytes;
        resources.getChildFile ("images").getChildFile (artwork.fileName).loadFileAsData (bytes);
        return bytes;
    }

    // Returns an invalid image for bytes that are not a readable picture, so callers check isValid
    // before using it.
    juce::Image decode (const juce::MemoryBlock& png)
    {
        return juce::ImageFileFormat::loadFrom (png.getData(), png.getSize());
    }

    class CataloguedPicture : public testing::TestWithParam<int>
    {
    protected:
        // A fatal failure here skips the test body, so a missing file is reported once, not as a
        // crash in every test.
        void SetUp() override
        {
            artgen::setFontFolder (resources.getChildFile ("fonts"));
            committed = committedBytes (picture());
            ASSERT_GT (committed.getSize(), 0u) << picture().fileName << " is not committed";
        }

        const artgen::Artwork& picture() const { return entry (GetParam()); }

        juce::MemoryBlock committed;
    };

    // Test names allow only letters, digits and underscores, so "background.png" becomes
    // "background_png".
    std::string testName (const testing::TestParamInfo<int>& info)
    {
        return juce::File::createLegalFileName (entry (info.param).fileName).replaceCharacter ('.', '_').toStdString();
    }
}

TEST_P (CataloguedPicture, RendersTheSameBytesTwice)
{
    EXPECT_TRUE (artgen::render (picture()) == artgen::render (picture()));
}

TEST_P (CataloguedPicture, CommittedFileHasTheListedProportionsAtTwiceTheSize)
{
    const auto& a = picture();

    if (isVector (a))
    {
        // The editor places the drawable by its bounds, which must be the view box.
        const auto xml = juce::parseXML (committed.toString());
        ASSERT_NE (xml, nullptr);
        // Splits on whitespace: a view box must read as four numbers, origin first, then width and
        // height.
        const auto box = juce::StringArray::fromTokens (xml->getStringAttribute ("viewBox"), false);
        ASSERT_EQ (box.size(), 4);
        EXPECT_EQ (box[0].getFloatValue(), 0.0f);
        EXPECT_EQ (box[1].getFloatValue(), 0.0f);
        EXPECT_NEAR (box[2].getFloatValue(), a.width, 1.0e-4f);
        EXPECT_NEAR (box[3].getFloatValue(), a.height, 1.0e-4f);

        const auto drawable = juce::Drawable::createFromSVG (*xml);
        ASSERT_NE (drawable, nullptr);
        const auto bounds = drawable->getDrawableBounds();
        EXPECT_NEAR (bounds.getX(), 0.0f, 1.0e-3f);
        EXPECT_NEAR (bounds.getY(), 0.0f, 1.0e-3f);
        EXPECT_NEAR (bounds.getWidth(), a.width, 1.0e-3f);
        EXPECT_NEAR (bounds.getHeight(), a.height, 1.0e-3f);
        return;
    }

    const auto image = decode (committed);
    ASSERT_TRUE (image.isValid());
    // Raster files are drawn at twice the listed size and rounded, so a width of 40.5 gives 81
    // pixels.
    EXPECT_EQ (image.getWidth(), juce::roundToInt (a.width * 2.0f));
    EXPECT_EQ (image.getHeight(), juce::roundToInt (a.height * 2.0f));
    // Opaque entries are saved without an alpha channel, and every other entry with one.
    EXPECT_EQ (image.hasAlphaChannel(), ! a.opaque);
}

TEST_P (CataloguedPicture, CommittedFileIsWhatTheGeneratorDraws)
{
    const auto fresh = artgen::render (picture());

    if (isVector (picture()))
    {
        EXPECT_EQ (committed.toString(), fresh.toString());
        return;
    }

    // Compared as pixels, so another zlib that packs the same pixels differently still passes.
    const auto expected = decode (fresh);
    const auto actual = decode (committed);
    ASSERT_TRUE (actual.isValid());
    ASSERT_EQ (actual.getBounds(), expected.getBounds());
    int differing = 0;

    // Counts differing pixels rather than stopping at the first, so the failure message shows how
    // far apart the two images are.
    for (int y = 0; y < expected.getHeight(); ++y)
        for (int x = 0; x < expected.getWidth(); ++x)
            differing += actual.getPixelAt (x, y).getARGB() != expected.getPixelAt (x, y).getARGB() ? 1 : 0;

    EXPECT_EQ (differing, 0) << picture().fileName << ": regenerate with brisvale_artgen";
}

TEST_P (CataloguedPicture, IsEmbeddedUnderItsFileName)
{
    int size = 0;
    // Resource names use the file name with dots replaced by underscores, the same scheme as
    // "woodenbox.flac" and "woodenbox_flac" in the response tests.
    const auto name = juce::String (picture().fileName).replaceCharacter ('.', '_');
    const auto* data = BinaryData::getNamedResource (name.toRawUTF8(), size);
    ASSERT_NE (data, nullptr) << name;
    EXPECT_EQ ((size_t) size, committed.getSize());
}

// One case for each index from 0 up to the catalogue size minus one.
INSTANTIATE_TEST_SUITE_P (Catalogue, CataloguedPicture, testing::Range (0, (int) artgen::catalogue().size()), testName);

TEST (ArtGenerator, ImagesFolderHoldsExactlyTheCatalogue)
{
    std::set<juce::String> listed, found;

    // insert returns false for a name already in the set, which is how a duplicate in the
    // catalogue is caught.
    for (auto& a : artgen::catalogue())
        EXPECT_TRUE (listed.insert (a.fileName).second) << a.fileName << " is listed twice";

    // Not recursive, and it lists files only, so a stray file in the folder shows up as an extra
    // name.
    for (const auto& file : juce::RangedDirectoryIterator (resources.getChildFile ("images"), false))
        found.insert (file.getFile().getFileName());

    EXPECT_EQ (listed, found);
}

// Facts the editor's code relies on beyond size: the knob faces turn about their centre with the
// pointer at twelve o'clock, the FREQ dial's red track lies over its upper half only, the lamps
// differ lit and unlit, and everything but the background is cut out on a transparent ground.
TEST (ArtGenerator, PicturesShowWhatTheEditorExpects)
{
    artgen::setFontFolder (resources.getChildFile ("fonts"));
    std::map<juce::String, juce::Image> images;

    for (auto& a : artgen::catalogue())
        if (! isVector (a))
            images[a.fileName] = artgen::renderImage (a);

    // Weighted by alpha, so a transparent pixel counts as dark whatever its colour.
    auto brightness = [] (juce::Colour c) { return c.getFloatAlpha() * c.getBrightness(); };

    for (auto& [name, image] : images)
    {
        if (name == "background.png")
            continue;

        // The top-left and bottom-right corners must be fully transparent, because the picture is
        // cut out.
        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << name;
        EXPECT_EQ (image.getPixelAt (image.getWidth() - 1, image.getHeight() - 1).getAlpha(), 0) << name;

        if (name.startsWith ("knob_"))
        {
            const auto w = image.getWidth();
            // The width is used for both axes, so the knob is taken to be square. With w = 100 the
            // pointer is sampled at (50, 25), and the six, nine and three o'clock points at (50,
            // 75), (25, 50) and (75, 50) must stay dark.
            const auto pointer = image.getPixelAt (w / 2, w / 4);
            EXPECT_GT (brightness (pointer), 0.8f) << name;

            for (auto [x, y] : { std::pair<int, int> { w / 2, 3 * w / 4 }, { w / 4, w / 2 }, { 3 * w / 4, w / 2 } })
                EXPECT_LT (brightness (image.getPixelAt (x, y)), 0.45f) << name << " at " << x << ", " << y;
        }
    }

    const auto& freq = images["dial_freq_80.png"];
    const auto side = freq.getWidth();
    auto redness = [&] (int x, int y)
    {
        const auto c = freq.getPixelAt (x, y);
        return (float) c.getRed() - (float) c.getGreen();
    };

    // Samples 0.39 of the side above and below the centre. With a side of 200 these are (100, 22),
    // which must be clearly red, and (100, 178), which must not be.
    EXPECT_GT (redness (side / 2, side / 2 - (int) (0.39f * (float) side)), 60.0f);
    EXPECT_LT (redness (side / 2, side / 2 + (int) (0.39f * (float) side)), 20.0f);

    for (auto light : { "lamp_big", "lamp_green", "lamp_red", "led", "mode_button" })
    {
        const auto& on = images[juce::String (light) + "_on.png"];
        const auto& off = images[juce::String (light) + "_off.png"];
        const auto centre = on.getBounds().getCentre();
        // Compares the sum of two samples, at the centre and at 7/10 of its height (above it), so
        // a lamp whose lit area misses one of the points still passes.
        EXPECT_GT (brightness (on.getPixelAt (centre.x, centre.y)) + brightness (on.getPixelAt (centre.x, centre.y * 7 / 10)),
                   brightness (off.getPixelAt (centre.x, centre.y)) + brightness (off.getPixelAt (centre.x, centre.y * 7 / 10))
                       + 0.5f)
            << light;
    }
}
