/*
 * Paints still pictures of the editor from the generated picture files, to check the artwork at
 * several scales. renderPreview makes a canvas of 1208 by 535 units times the scale, scales its
 * context, and hands it to a Composer. The Composer loads each PNG or SVG by name from the images
 * folder on first use, draws it, and writes captions and readout digits in two fonts read from the
 * fonts folder. The free functions then lay out the frame, the header, two line panels with fixed
 * control states and the master column in editor coordinates, and optionally the about box or the
 * load alert over them. Later calls paint over earlier ones, so this order decides what covers
 * what.
 */
#include "Preview.h"

#include <map>
#include <memory>

namespace artgen
{
    namespace
    {
        using juce::Colour;
        using juce::Point;
        using juce::Rectangle;

        // Same values as palette::caption and palette::readoutRed.
        const Colour captionColour { 0xff867d7b };
        const Colour readoutRed { 0xffff0000 };

        // Draws into editor coordinates at the normal size; the context scales them.
        class Composer
        {
        public:
            // Both fonts are read once, from fixed file names in the fonts folder, and kept for
            // every caption and readout.
            Composer (juce::Graphics& context, const juce::File& images, const juce::File& fonts)
                : g (context),
                  imageFolder (images),
                  captionFont (loadFont (fonts.getChildFile ("Montserrat-SemiBold.ttf"))),
                  digitFont (loadFont (fonts.getChildFile ("VT323-Regular.ttf")))
            {
            }

            // A picture with the fill placement, turned by `angle` radians about the area's centre.
            void picture (const juce::String& name, Rectangle<float> area, float angle = 0.0f)
            {
                // The picture is loaded or taken from the cache before the state is saved. Saving
                // the state makes the rotation apply to this picture only.
                auto& drawable = load (name);
                g.saveState();
                g.addTransform (juce::AffineTransform::rotation (angle, area.getCentreX(), area.getCentreY()));
                // fillDestination scales the picture, keeping its proportions, until it covers the
                // whole area, so it can spill past the area's edges. centred splits any spill
                // evenly between the two sides.
                drawable.drawWithin (g, area, juce::RectanglePlacement::centred | juce::RectanglePlacement::fillDestination,
                                     1.0f);
                g.restoreState();
            }

            // Clipped like a component of that size.
            void clippedPicture (const juce::String& name, Rectangle<float> area)
            {
                g.saveState();
                // Clipping to the area, rounded to whole editor units, cuts off any spill from
                // fillDestination, the way a component's bounds would.
                g.reduceClipRegion (area.toNearestInt());
                picture (name, area);
                g.restoreState();
            }

            void caption (const juce::String& text, Rectangle<float> area, float height, Colour colour = captionColour)
            {
                write (captionFont, text, area, height, colour, juce::Justification::centred);
            }

            void digits (const juce::String& text, Rectangle<float> area, float height, juce::Justification justification)
            {
                write (digitFont, text, area, height, readoutRed, justification);
            }

            // Public so the layout functions can draw paths, fills and rotated text straight into
            // the same scaled context.
            juce::Graphics& g;

        private:
            static juce::Font loadFont (const juce::File& file)
            {
                juce::MemoryBlock data;
                file.loadFileAsData (data);
                // Builds a typeface from the file's bytes. The font keeps it for as long as the
                // Composer lives.
                return juce::Font (juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize()));
            }

            void write (const juce::Font& font, const juce::String& text, Rectangle<float> area, float height, Colour colour,
                        juce::Justification justification)
            {
                g.setColour (colour);
                g.setFont (font.withHeight (height));
                // Draws one line only: text that does not fit is squeezed horizontally down to 70
                // % before it is shortened. The area is rounded to whole editor units before the
                // context's scale applies.
                g.drawFittedText (text, area.toNearestInt(), justification, 1, 0.7f);
            }

            juce::Drawable& load (const juce::String& name)
            {
                // operator[] adds an empty slot for a new name. The first request for a picture
                // therefore reads and parses its file, and later requests reuse the same drawable.
                auto& slot = drawables[name];

                if (slot == nullptr)
                {
                    juce::MemoryBlock data;
                    imageFolder.getChildFile (name).loadFileAsData (data);
                    slot = juce::Drawable::createFromImageData (data.getData(), data.getSize());
                    jassert (slot != nullptr);
                }

                // The reference stays valid while the Composer lives, because map elements do not
                // move when others are added.
                return *slot;
            }

            juce::File imageFolder;
            juce::Font captionFont, digitFont;
            std::map<juce::String, std::unique_ptr<juce::Drawable>> drawables;
        };

        // Knob angle for a normalised value over a sweep.
        float knobAngle (float value, float sweepDegrees = 280.5f)
        {
            // A value of 0.5 maps to 0, with the pointer at twelve o'clock. With the default
            // sweep, 0 maps to -140.25 degrees and 1 to +140.25; the FREQ knob's 185-degree sweep
            // gives ±92.5 degrees.
            return juce::degreesToRadians (sweepDegrees) * (value - 0.5f);
        }

        struct LineState
        {
            // Holds normalised positions for the knobs and fader, the switch states and picture
            // names. renderPreview fills these by aggregate initialisation, so the member order
            // here fixes which initialiser sets which control.
            float time, feed, wet, level, rate, pan, panLevel, panRate, ambient, type, mix, freqKnob, sweep;
            bool bypass, autopan, ms, triplet;
            const char* eqShape;
            const char* panShape;
            const char* timeText;
        };

        // A knob block of the line panel: caption, dial, knob.
        void knobBlock (Composer& c, Rectangle<float> block, const char* caption, float captionHeight, const char* dial,
                        Rectangle<float> dialArea, const char* face, Rectangle<float> knobArea, float angle)
        {
            // dialArea and knobArea are given relative to the block and moved by its top-left
            // corner. The caption takes the block's top 20 %.
            const auto o = block.getPosition();

            // With a null dial, only the knob and caption are drawn.
            if (dial != nullptr)
                c.picture (dial, dialArea + o);

            c.picture (face, knobArea + o, angle);
            c.caption (caption, Rectangle<float> (block.getWidth(), block.getHeight() * 0.2f) + o, captionHeight);
        }

        // LEVEL / RATE block (82 x 74 or 72 x 74).
        void levelRateBlock (Composer& c, Rectangle<float> block, const char* caption, float value)
        {
            const auto w = block.getWidth();
            const auto h = block.getHeight();
            // Centres a dial of 0.8h horizontally. For an 82 x 74 block, d = (82 - 59.2) / 2 =
            // 11.4, which places the dial at x ≈ 11.07, y = 14.8 and the 29.6-unit knob at (26.2,
            // 28.12).
            const auto d = (w - 0.8f * h) * 0.5f;
            knobBlock (c, block, caption, 0.2f * h, "dial_ring_80.png", { -0.004f * w + d, 0.2f * h, 0.8f * h, 0.8f * h },
                       "knob_50.png", { (w - 0.4f * h) * 0.5f, 0.38f * h, 0.4f * h, 0.4f * h }, knobAngle (value));
        }

        void symbolBlock (Composer& c, Rectangle<float> block, const char* caption, const char* image)
        {
            const auto w = block.getWidth();
            const auto h = block.getHeight();
            // The symbol picture is 0.5h square, centred across the block and starting a third of
            // the way down, under a caption in the top 20 %.
            c.picture (image, Rectangle<float> ((w - 0.5f * h) * 0.5f, 0.33f * h, 0.5f * h, 0.5f * h) + block.getPosition());
            c.caption (caption, Rectangle<float> (w, 0.2f * h) + block.getPosition(), 0.2f * h);
        }

        void freqBlock (Composer& c, Rectangle<float> block, float knobValue, float sweep)
        {
            const auto w = block.getWidth();
            const auto h = block.getHeight();
            const auto s = 0.8f * h;
            const auto o = block.getPosition();
            // The dial picture is shifted 0.01w left of centre. The display area that the knob and
            // dot use is shifted 0.004w.
            c.picture ("dial_freq_80.png", Rectangle<float> (-0.01f * w + (w - s) * 0.5f, 0.2f * h, s, s) + o);

            const auto display = Rectangle<float> (-0.004f * w + (w - s) * 0.5f, 0.2f * h, s, s) + o;
            // The knob takes 65 % of the display and is centred on it. For an 82 x 74 block, s =
            // 59.2 and the knob is about 38.5 units across.
            const auto knob = display.withSizeKeepingCentre (0.65f * s, 0.65f * s);
            c.picture ("knob_50.png", knob, knobAngle (knobValue, 185.0f));

            // The display's dot, as the display paints it.
            const auto t = s * 0.076f;
            // The dot size t and the orbit radius r both scale with the display. For s = 59.2, t ≈
            // 4.5 and r ≈ 25.46.
            const auto r = s * 0.43f;
            const auto centre = display.getCentre();
            // The dot's angle grows linearly with `sweep`. p lies on the circle of radius r, and q
            // then moves from p by half a dot size along theta2.
            const auto a = 3.4557521f * sweep;
            const auto theta1 = a - 0.2f - 1.4835298f;
            const Point<float> p { centre.x + r * std::sin (theta1), centre.y - r * std::cos (theta1) };
            const auto theta2 = a + juce::MathConstants<float>::pi - 1.4835298f;
            const Point<float> q { p.x + t / 2 + t / 2 * std::sin (theta2), p.y + t / 2 - t / 2 * std::cos (theta2) };
            c.g.setGradientFill (
                juce::ColourGradient (readoutRed, centre, readoutRed.darker (0.4f), display.getBottomRight(), true));
            // Width and height are rounded to whole units, so at s = 59.2 the dot is 4 units wide,
            // while its top-left corner is q minus the unrounded t.
            c.g.fillEllipse (q.x - t, q.y - t, std::round (t), std::round (t));

            c.caption ("FREQ", Rectangle<float> (w, 0.2f * h) + o, 0.2f * h);
        }

        void timeSection (Composer& c, Rectangle<float> area, const LineState& s)
        {
            const auto h = area.getHeight();
            const auto side = 0.75f * h;
            const auto o = area.getPosition();

            // The time dial is 0.75h square, with its top 26 % of the height down. For a 176 x 149
            // section, it is 111.75 units across and starts at y = 38.74.
            const auto pair = Rectangle<float> (0.0f, 0.26f * h, side, side) + o;
            c.picture ("dial_time_140.png", pair);
            c.picture ("knob_80.png",
                       Rectangle<float> (0.26f * side, 0.25f * side, 0.5f * side, 0.5f * side) + pair.getPosition(),
                       knobAngle (s.time));

            // The readout starts above the section, at y = -0.11h, and its width is a fixed
            // multiple of 0.2h. The frame and the digits take its lower half, with the digits 0.46
            // of its height tall; the caption takes the band from 15 % to 65 % of its height.
            const auto readout = Rectangle<float> (0.2f * h, -0.11f * h, 1.87179482f * 0.2f * h, 0.4f * h) + o;
            const auto rh = readout.getHeight();
            c.picture ("time_frame.png", readout.withTrimmedTop (0.5f * rh));
            c.caption ("TIME", readout.withTrimmedTop (0.15f * rh).withHeight (0.5f * rh), 0.3f * rh);
            c.digits (s.timeText, readout.withTrimmedTop (0.5f * rh), 0.23f * rh * 2.0f, juce::Justification::centred);

            const auto column = Rectangle<float> (side, 0.0f, area.getWidth() - side, h) + o;
            const auto u = 0.23f * h;
            const auto b = 1.43478262f * u;
            const auto x = column.getWidth() - b;
            const char* names[] { "TRIP", "STEP", "MS" };
            // STEP is lit whenever MS is off, so exactly one of those two is on. TRIP is
            // independent of both.
            const bool lit[] { s.triplet, ! s.ms, s.ms };

            for (int i = 0; i < 3; ++i)
            {
                // Buttons are u tall and spaced 1.45u apart, with u = 0.23h. For h = 149, u ≈
                // 34.27, and the buttons start at 15.4, 65.1 and 114.8 down the column.
                c.picture (lit[i] ? "mode_button_on.png" : "mode_button_off.png",
                           Rectangle<float> (x, (0.45f + 1.45f * (float) i) * u, b, u) + column.getPosition());
                // Each name sits 0.75u above its button.
                c.caption (names[i],
                           Rectangle<float> (x + 0.01f * column.getWidth(), (-0.3f + 1.45f * (float) i) * u, b, u)
                               + column.getPosition(),
                           0.098f * h);
            }
        }

        void linePanel (Composer& c, Point<float> o, const LineState& s)
        {
            // Every position in the panel is in editor units relative to o, the panel's top-left
            // corner. The two panels differ only in o and their LineState.
            timeSection (c, Rectangle<float> (18.0f, 18.0f, 176.0f, 149.0f) + o, s);

            // Feedback section.
            const auto feed = Rectangle<float> (196.0f, 17.0f - 3.43f, 96.0f, 104.3f) + o;
            // The feedback block starts 3.43 units higher than the other sections. The DELAY WET
            // strip follows directly under it, and 104.3 + 44.7 = 149 fills the section height.
            knobBlock (c, feed, "FEED", 15.6f, "dial_120.png", { 5.63f, 20.86f, 83.44f, 83.44f }, "knob_66.png",
                       { 27.14f, 41.72f, 41.72f, 41.72f }, knobAngle (s.feed));
            const auto wet = Rectangle<float> (196.0f, 17.0f + 104.3f, 96.0f, 44.7f) + o;
            c.picture ("knob_44.png", Rectangle<float> (32.16f, 9.83f, 31.68f, 31.68f) + wet.getPosition(), knobAngle (s.wet));
            c.caption ("DELAY WET", wet.withHeight (8.94f), 11.2f);

            // EQ section.
            const auto eq = Point<float> (317.0f, 18.0f) + o;
            symbolBlock (c, { eq.x, eq.y, 82.0f, 74.0f }, "EQ SHAPE", s.eqShape);
            freqBlock (c, { eq.x, eq.y + 74.0f, 82.0f, 74.0f }, s.freqKnob, s.sweep);
            levelRateBlock (c, { eq.x + 82.0f, eq.y, 82.0f, 74.0f }, "LEVEL", s.level);
            levelRateBlock (c, { eq.x + 82.0f, eq.y + 74.0f, 82.0f, 74.0f }, "RATE", s.rate);

            // Main pan.
            knobBlock (c, Rectangle<float> (490.0f, 37.0f, 121.0f, 121.0f) + o, "MAIN PAN", 18.15f, "dial_120.png",
                       { 10.89f, 24.2f, 96.8f, 96.8f }, "knob_66.png", { 36.3f, 48.4f, 48.4f, 48.4f }, knobAngle (s.pan));

            // Auto-pan section.
            const auto pan = Point<float> (626.0f, 18.0f) + o;
            c.picture (s.autopan ? "lamp_red_on.png" : "lamp_red_off.png", { pan.x + 8.47f, pan.y + 24.42f, 55.21f, 38.48f });
            c.caption ("AUTOPAN", { pan.x, pan.y, 72.0f, 14.8f }, 14.8f);
            symbolBlock (c, { pan.x, pan.y + 74.0f, 72.0f, 74.0f }, "PAN SHAPE", s.panShape);
            levelRateBlock (c, { pan.x + 72.0f, pan.y, 72.0f, 74.0f }, "LEVEL", s.panLevel);
            levelRateBlock (c, { pan.x + 72.0f, pan.y + 74.0f, 72.0f, 74.0f }, "RATE", s.panRate);

            // Reverb section.
            const auto reverb = Point<float> (770.0f, 18.0f) + o;
            knobBlock (c, { reverb.x, reverb.y, 96.0f, 74.0f }, "AMBIENT", 14.8f, "dial_ambient_80.png",
                       { 18.4f, 14.8f, 59.2f, 59.2f }, "knob_46.png", { 33.2f, 29.6f, 29.6f, 29.6f }, knobAngle (s.ambient));
            knobBlock (c, { reverb.x, reverb.y + 74.0f, 96.0f, 74.0f }, "TYPE", 14.8f, "dial_type_80.png",
                       { 18.4f, 14.8f, 59.2f, 59.2f }, "knob_46.png", { 33.2f, 29.6f, 29.6f, 29.6f }, knobAngle (s.type));

            // Chain column.
            const auto chain = Point<float> (866.0f, 18.0f) + o;
            c.caption ("WET / DRY", { chain.x, chain.y, 96.0f, 14.9f }, 14.9f);
            const auto track = Rectangle<float> (chain.x + 31.46f, chain.y + 22.35f, 33.08f, 89.4f);
            c.picture ("line_fader_track.png", track);
            const auto capHeight = 0.3f * track.getHeight();
            const auto over = 0.11f * capHeight;
            // The cap can overhang each end of the track by `over`. Here capHeight = 26.82 and
            // over ≈ 2.95, so mix 1 puts the cap's top at -2.95 and mix 0 puts its bottom at
            // 92.35, 2.95 below the track; mix 0.8 gives a top of about 10.75.
            const auto top = (1.0f - s.mix) * (track.getHeight() - capHeight + 2.0f * over) - over;
            // Keeps the cap's height, sets its width to a fixed multiple of that height, and
            // centres it on the track.
            c.picture ("line_fader_cap.png",
                       Rectangle<float> (track.getX(), track.getY() + top, track.getWidth(), capHeight)
                           .withSizeKeepingCentre (1.1212121f * capHeight, capHeight));
            const auto bypass = Rectangle<float> (chain.x, chain.y + 119.2f, 96.0f, 29.8f);
            c.caption ("BYPASS", bypass.withHeight (8.94f), 8.94f);
            c.picture (s.bypass ? "lamp_green_on.png" : "lamp_green_off.png",
                       { bypass.getX() + 37.57f, bypass.getY() + 8.94f, 20.86f, 20.86f });
        }

        void masterColumn (Composer& c, float mix, bool bypass, bool autogain)
        {
            // The master column has a fixed editor position and does not move with the line
            // panels.
            const Point<float> o { 1026.0f, 125.0f };

            auto lamp = [&] (float y, const char* caption, bool on)
            {
                const auto area = Rectangle<float> (0.0f, y, 120.0f, 69.4f) + o;
                c.caption (caption, area.withHeight (13.88f), 13.88f);
                c.picture (on ? "lamp_big_on.png" : "lamp_big_off.png",
                           { area.getX() + 34.46f, area.getY() + 24.29f, 51.09f, 34.7f });
            };

            lamp (0.0f, "BYPASS", bypass);

            const auto track = Rectangle<float> (0.0f, 69.4f, 120.0f, 208.2f) + o;
            // The track picture is narrowed to a fixed fraction of its height and centred in the
            // 120-unit column.
            c.picture ("main_fader_track.png", track.withSizeKeepingCentre (0.259414226f * track.getHeight(), track.getHeight()));
            const auto capHeight = 0.2f * track.getHeight();
            const auto over = 0.2f * capHeight;
            // With capHeight = 41.64 and over = 8.328, top = (1 - mix) · 174.888 - 8.328, and the
            // cap is drawn 8.328 lower and 33.312 tall. So mix 1 puts it at the track's top, mix 0
            // ends it exactly at the track's bottom, and mix 0.72 gives a top of about 40.64.
            const auto top = (1.0f - mix) * (track.getHeight() - capHeight + over) - over;
            const auto h = 0.8f * capHeight;
            c.picture ("main_fader_cap.png",
                       { track.getCentreX() - 0.5f * 1.2978723f * h, track.getY() + top + 0.2f * capHeight, 1.2978723f * h, h });

            c.g.saveState();
            // A quarter turn about the track's centre makes the caption run along the track
            // instead of across it.
            c.g.addTransform (
                juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi, track.getCentreX(), track.getCentreY()));
            c.caption ("W E T  /  D R Y",
                       { track.getX(), track.getY() + 0.16f * track.getHeight(), track.getWidth(), 0.2f * track.getHeight() },
                       0.07f * track.getHeight(), Colour (0xff6e6e6e));
            c.g.restoreState();

            // The AUTOGAIN lamp's block starts 284.54 units below the column's top, just under the
            // fader track, which ends at 277.6.
            lamp (284.54f, "AUTOGAIN", autogain);
        }

        void header (Composer& c)
        {
            c.clippedPicture ("maker_caption.svg", { 60.0f, 16.0f, 247.0f, 25.0f });
            c.clippedPicture ("product_caption.svg", { 326.0f, 16.0f, 217.0f, 26.0f });

            // Quick preset panel: nine LED keys in three groups, slot 1 lit.
            const Point<float> presets { 604.0f, 10.0f };
            // Three groups of three keys, each key 29 units wide, spaced 30 apart within a group,
            // with wider gaps between the groups.
            const float xs[] { 0, 30, 60, 123, 153, 184, 247, 277, 307 };

            for (int i = 0; i < 9; ++i)
                c.picture (i == 0 ? "led_on.png" : "led_off.png", { presets.x + xs[i], presets.y, 29.0f, 29.0f });

            c.caption ("FAVOURITES", { presets.x, presets.y + 31.0f, 338.0f, 12.0f }, 12.6f);

            // Each bracket is a two-segment line through a, b and d, in the caption colour.
            auto bracket = [&] (Point<float> a, Point<float> b, Point<float> d)
            {
                juce::Path p;
                p.startNewSubPath (a);
                p.lineTo (b);
                p.lineTo (d);
                c.g.setColour (captionColour);
                c.g.strokePath (p, juce::PathStrokeType (0.5f));
            };

            // The brackets run at 90 % of a 42-unit panel height, with their short ends rising to
            // 80 % of that. One spans 2 % to 37 % of the 338-unit width and the other 63 % to 98
            // %, leaving the middle for the FAVOURITES caption.
            const auto b = 0.9f * 42.0f;
            bracket (presets + Point<float> (0.02f * 338, 0.8f * b), presets + Point<float> (0.02f * 338, b),
                     presets + Point<float> (0.37f * 338, b));
            bracket (presets + Point<float> (0.63f * 338, b), presets + Point<float> (0.98f * 338, b),
                     presets + Point<float> (0.98f * 338, 0.8f * b));

            // Custom preset panel.
            const Point<float> custom { 948.0f, 10.0f };

            // LOAD and SAVE keys, each 62 x 29, placed 15 and 88 units along the panel.
            for (auto [x, text] : { std::pair<float, const char*> { 15.0f, "LOAD" }, { 88.0f, "SAVE" } })
            {
                const auto key = Rectangle<float> (custom.x + x, custom.y, 62.0f, 29.0f);
                c.picture ("preset_button.png", key);
                c.caption (text, key, 14.5f);
            }

            c.caption ("CUSTOM PRESETS", { custom.x, custom.y + 31.0f, 166.0f, 12.0f }, 12.6f);
            bracket (custom + Point<float> (0.02f * 166, 0.72f * 42), custom + Point<float> (0.02f * 166, 0.9f * 42),
                     custom + Point<float> (0.15f * 166, 0.9f * 42));
            bracket (custom + Point<float> (0.85f * 166, 0.9f * 42), custom + Point<float> (0.98f * 166, 0.9f * 42),
                     custom + Point<float> (0.98f * 166, 0.72f * 42));

            c.picture ("size_switch.png", { 1169.0f, 18.0f, 30.0f, 26.0f });

            const auto readout = Rectangle<float> (513.0f, 85.0f, 181.0f, 31.0f);
            c.picture ("value_frame.png", readout);
            // The digits start 3 % of the frame's width in from its left edge and are 43 % of its
            // height.
            c.digits ("1. FEEDBACK: 0.42", readout.withTrimmedLeft (0.03f * 181.0f), 0.43f * 31.0f,
                      juce::Justification::centredLeft);
        }

        void editorFrame (Composer& c)
        {
            // Painted first and at full size, so everything else lands on top of the face plate.
            c.picture ("background.png", { 0.0f, 0.0f, 1208.0f, 535.0f });

            // One screw near each corner, from each pairing of the two x and two y positions.
            for (auto x : { 48.32f, 1123.44f })
                for (auto y : { 74.9f, 471.87f })
                    c.picture ("screw.png", { x, y, 36.24f, 36.24f });

            c.g.setColour (Colour (0x80867d7b));

            // Six divider lines, 1.208 units wide and centred on each x, in two rows that line up
            // with the line panels.
            for (auto y : { 133.215f, 320.1975f })
                for (auto x : { 362.4f, 543.6f, 833.52f })
                    c.g.fillRect (Rectangle<float> (x - 0.604f, y, 1.208f, 128.4f));
        }

        void aboutBox (Composer& c)
        {
            const Rectangle<float> box { 241.0f, 86.0f, 724.0f, 362.0f };
            const auto w = box.getWidth();
            const auto h = box.getHeight();
            c.picture ("message_panel.png", box);
            // The logo's height is 0.987 of its width. The close cross is 4 % of the width square,
            // placed 88 % across and 10.5 % down the box.
            c.picture ("logo.png", Rectangle<float> (0.13f * w, 0.3f * h, 0.2f * w, 0.2f * w * 0.987f) + box.getPosition());
            c.picture ("close_cross.svg", Rectangle<float> (0.88f * w, 0.105f * h, 0.04f * w, 0.04f * w) + box.getPosition());

            c.g.setColour (juce::Colours::white);
            c.g.setFont (juce::Font (h / 22.0f));
            const auto text = Rectangle<float> (0.41f * w, 0.15f * h, 0.8f * w, 0.66f * h) + box.getPosition();
            c.g.saveState();
            c.g.reduceClipRegion (box.toNearestInt());
            // The text is clipped to the box and written white in the caption font, at a
            // twenty-second of the box height, within half the box width.
            c.caption ("Kelvane Studio Brisvale\nversion 1.0.0 OS X\n\nsupport@kelvane.example\nkelvane.example\n",
                       text.withWidth (0.5f * w), h / 22.0f, juce::Colours::white);
            c.g.restoreState();
        }

        void loadAlert (Composer& c)
        {
            // A translucent fill over the whole canvas dims the editor behind the alert.
            c.g.fillAll (Colour (0x809d9d9d));
            const auto w = 1208.0f;
            const auto h = 535.0f;
            const auto p = 0.4f * w;
            const auto q = 0.5f * p;
            // The panel is 40 % of the canvas width and half as tall, centred on the canvas: 483.2
            // by 241.6 units.
            c.picture ("message_panel.png", { (w - p) * 0.5f, (h - q) * 0.5f, p, q });
            const auto iconWidth = 0.07f * w;
            // Keeps the warning picture's view-box proportions: a width of 84.56 units gives a
            // height of about 73.83.
            const auto iconHeight = iconWidth * 48.35449f / 55.38361f;
            c.picture ("warning.svg", { (w - iconWidth - 0.6f * p) * 0.5f, h * 0.5f - iconHeight * 0.5f, iconWidth, iconHeight });
            const auto cs = 0.015f * w;
            // A cross 18.12 units square, near the panel's top-right corner.
            c.picture ("close_cross.svg", { (w + p) * 0.5f - 2.8f * cs, (h - q) * 0.5f + 1.2f * cs, cs, cs });
            // The text area starts 0.2p left of the canvas centre and is 0.6p wide, so the text
            // sits to the right of the icon.
            c.caption ("FILE STRUCTURE IS INVALID", { w * 0.5f - 0.2f * p, (h - q) * 0.5f, 0.6f * p, q }, 0.05f * h,
                       Colour (0xffdcdcdc));
        }
    }

    juce::Image renderPreview (const juce::File& imageFolder, const juce::File& fontFolder, float scale, PreviewScene scene)
    {
        // A cleared RGB image the size of the editor, 1208 x 535, times the scale and rounded to
        // whole pixels. A scale of 1.0 gives 1208 x 535, and 1.5 gives a width of 1812.
        juce::Image image (juce::Image::RGB, juce::roundToInt (1208.0f * scale), juce::roundToInt (535.0f * scale), true,
                           juce::SoftwareImageType());
        juce::Graphics g (image);
        // Scaling the context once lets every layout function work in editor units at the normal
        // size.
        g.addTransform (juce::AffineTransform::scale (scale));
        Composer c (g, imageFolder, fontFolder);

        editorFrame (c);
        header (c);

        // Two line panels 187 units apart with different settings, so lit and unlit lamps and
        // buttons, and different shapes, all appear in one picture.
        linePanel (c, { 60.0f, 107.0f },
                   { 0.35f, 0.42f, 0.6f,  0.3f,  0.55f, 0.5f, 0.7f,  0.25f,         0.35f,          2.0f / 7.0f,
                     0.8f,  0.4f,  0.35f, false, true,  true, false, "eq_peak.png", "pan_sine.png", "350" });
        linePanel (c, { 60.0f, 294.0f }, { 0.6f,           0.65f, 0.3f, 0.7f, 0.0f, 0.62f, 0.4f,  0.8f, 0.6f,
                                           5.0f / 7.0f,    0.45f, 0.8f, 0.7f, true, false, false, true, "eq_lowpass.png",
                                           "pan_ramp.png", "8 T" });
        masterColumn (c, 0.72f, false, true);

        // The editor scene adds nothing beyond the base picture.
        if (scene == PreviewScene::aboutBox)
            aboutBox (c);
        else if (scene == PreviewScene::loadAlert)
            loadAlert (c);

        return image;
    }
}
