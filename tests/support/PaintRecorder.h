#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// A software renderer that also notes, in the target image's coordinates, where every image
// lands and where every filled path lies with the colour it is filled with. Tests paint a
// component through it and check what is drawn where, whatever the pictures look like.
class PaintRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    struct DrawnImage
    {
        juce::Rectangle<float> area;
    };

    struct FilledPath
    {
        juce::Rectangle<float> bounds;
        juce::Colour colour;
    };

    explicit PaintRecorder (const juce::Image& target)
        : LowLevelGraphicsSoftwareRenderer (target)
    {
    }

    void setOrigin (juce::Point<int> origin) override
    {
        current.transform =
            juce::AffineTransform::translation ((float) origin.x, (float) origin.y).followedBy (current.transform);
        LowLevelGraphicsSoftwareRenderer::setOrigin (origin);
    }

    void addTransform (const juce::AffineTransform& transform) override
    {
        current.transform = transform.followedBy (current.transform);
        LowLevelGraphicsSoftwareRenderer::addTransform (transform);
    }

    void saveState() override
    {
        saved.push_back (current);
        LowLevelGraphicsSoftwareRenderer::saveState();
    }

    void restoreState() override
    {
        if (! saved.empty())
        {
            current = saved.back();
            saved.pop_back();
        }

        LowLevelGraphicsSoftwareRenderer::restoreState();
    }

    void setFill (const juce::FillType& fill) override
    {
        current.colour = fill.colour;
        LowLevelGraphicsSoftwareRenderer::setFill (fill);
    }

    void drawImage (const juce::Image& image, const juce::AffineTransform& transform) override
    {
        images.push_back ({ image.getBounds().toFloat().transformedBy (transform.followedBy (current.transform)) });
        LowLevelGraphicsSoftwareRenderer::drawImage (image, transform);
    }

    void fillPath (const juce::Path& path, const juce::AffineTransform& transform) override
    {
        paths.push_back ({ path.getBoundsTransformed (transform.followedBy (current.transform)), current.colour });
        LowLevelGraphicsSoftwareRenderer::fillPath (path, transform);
    }

    std::vector<DrawnImage> images;
    std::vector<FilledPath> paths;

private:
    struct State
    {
        juce::AffineTransform transform;
        juce::Colour colour;
    };

    State current;
    std::vector<State> saved;
};
