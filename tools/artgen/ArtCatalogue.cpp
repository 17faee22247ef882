/*
 * Lists every picture the art generator produces, with its file name, its size in picture units
 * and the function that draws it. Raster entries carry a painter that draws into a Graphics at the
 * listed size; vector entries carry a function that returns SVG text. Small adapters bind the
 * extra arguments of shared painters so that each fits the common painter signature. The list is
 * built once, on the first call to catalogue(), and the same vector is returned in the same order
 * on every call.
 */
#include "Artwork.h"
#include "Painters.h"
#include "Palette.h"

namespace artgen
{
    namespace
    {
        using Painter = std::function<void (juce::Graphics&, float, float)>;
        using Svg = juce::String (*) (float, float);

        // Fills only the painter and leaves the svg slot empty; vector() does the reverse.
        Artwork raster (const char* name, float w, float h, Painter paint)
        {
            return { name, w, h, std::move (paint), nullptr };
        }

        Artwork vector (const char* name, float w, float h, Svg svg)
        {
            return { name, w, h, nullptr, svg };
        }

        // A light in one of its two states.
        Painter light (void (*painter) (juce::Graphics&, float, float, juce::Colour, bool), juce::Colour colour, bool lit)
        {
            return [=] (juce::Graphics& g, float w, float h) { painter (g, w, h, colour, lit); };
        }

        Painter symbolButton (juce::Path (*symbol)())
        {
            // The symbol function runs on every paint, building its path afresh each time.
            return [symbol] (juce::Graphics& g, float w, float h) { paintSymbolButton (g, w, h, symbol()); };
        }

        Painter dial (DialStyle style)
        {
            // The DialStyle is copied into the closure, so the temporary brace lists in the
            // catalogue need not outlive this call.
            return [style] (juce::Graphics& g, float w, float h) { paintDial (g, w, h, style); };
        }
    }

    const std::vector<Artwork>& catalogue()
    {
        // A function-local static, built on first use and shared afterwards. Only background.png
        // sets the sixth field, opaque. Several pictures reuse one painter at different sizes:
        // paintKnobFace serves all five knob faces, paintFaderCap both caps, and paintReadoutFrame
        // both readout frames.
        static const std::vector<Artwork> pictures {
            // Editor shell
            { "background.png", 1208, 535, paintBackground, nullptr, true },
            raster ("screw.png", 57, 57, paintScrew),
            raster ("size_switch.png", 27, 24, paintSizeSwitch),
            vector ("product_caption.svg", 100.38574f, 12.49316f, productCaptionSvg),
            vector ("maker_caption.svg", 166, 20, makerCaptionSvg),
            raster ("value_frame.png", 214, 37, paintReadoutFrame),

            // Lamps and switches
            raster ("lamp_big_on.png", 53, 36, light (paintPillLamp, palette::lampAmber, true)),
            raster ("lamp_big_off.png", 53, 36, light (paintPillLamp, palette::lampAmber, false)),
            raster ("lamp_green_on.png", 28, 28, light (paintRoundLamp, palette::lampGreen, true)),
            raster ("lamp_green_off.png", 28, 28, light (paintRoundLamp, palette::lampGreen, false)),
            raster ("lamp_red_on.png", 66, 46, light (paintLensButton, palette::lampRed, true)),
            raster ("lamp_red_off.png", 66, 46, light (paintLensButton, palette::lampRed, false)),
            raster ("pan_sine.png", 46, 46, symbolButton (sineSymbol)),
            raster ("pan_square.png", 46, 46, symbolButton (squareSymbol)),
            raster ("pan_ramp.png", 46, 46, symbolButton (rampSymbol)),
            raster ("eq_off.png", 46, 46, symbolButton (offSymbol)),
            raster ("eq_lowpass.png", 46, 46, symbolButton (lowPassSymbol)),
            raster ("eq_peak.png", 46, 46, symbolButton (peakSymbol)),
            raster ("eq_highpass.png", 46, 46, symbolButton (highPassSymbol)),

            // Faders
            raster ("main_fader_track.png", 62, 239, paintMainFaderTrack),
            raster ("main_fader_cap.png", 61, 47, paintFaderCap),
            raster ("line_fader_track.png", 47, 128, paintLineFaderTrack),
            raster ("line_fader_cap.png", 37, 33, paintFaderCap),

            // Knob faces (pointer at twelve o'clock) and the dials behind them
            raster ("knob_66.png", 66, 66, paintKnobFace),
            raster ("knob_50.png", 50, 50, paintKnobFace),
            raster ("knob_46.png", 46, 46, paintKnobFace),
            raster ("knob_44.png", 44, 44, paintKnobFace),
            raster ("knob_80.png", 80, 80, paintKnobFace),
            // The LEVEL / RATE blocks seat their knob 2.5 % of the dial above its centre, the time
            // section 1 % right of it; the dials centre their marks and shadows on the knob.
            raster ("dial_120.png", 120, 120, dial ({ 11, 5, 0.055f })),
            raster ("dial_ring_80.png", 80, 80, dial ({ 21, 10, 0.05f, 0.5055f, 0.475f })),
            raster ("dial_ambient_80.png", 80, 80, dial ({ 11, 5, 0.06f })),
            raster ("dial_type_80.png", 80, 80, dial ({ 8, 1, 0.045f })),
            raster ("dial_freq_80.png", 80, 80, paintFreqDial),
            raster ("dial_time_140.png", 140, 140, dial ({ 16, 0, 0.05f, 0.51f, 0.5f })),

            // Delay time section
            raster ("time_frame.png", 73, 39, paintReadoutFrame),
            raster ("mode_button_on.png", 66, 46, light (paintModeKey, palette::lampRed, true)),
            raster ("mode_button_off.png", 66, 46, light (paintModeKey, palette::lampRed, false)),

            // Preset panels, alert and about box
            raster ("led_on.png", 40, 40, light (paintLedKey, palette::lampRed, true)),
            raster ("led_off.png", 40, 40, light (paintLedKey, palette::lampRed, false)),
            raster ("preset_button.png", 74, 36, paintKeyButton),
            raster ("message_panel.png", 428, 214, paintMessagePanel),
            vector ("warning.svg", 55.38361f, 48.35449f, warningSvg),
            vector ("close_cross.svg", 16.84f, 15.76f, crossSvg),
            raster ("logo.png", 600, 606, paintLogo),
        };

        return pictures;
    }
}
