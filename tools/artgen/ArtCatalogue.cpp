#include "Artwork.h"
#include "Painters.h"
#include "Palette.h"

namespace artgen
{
    namespace
    {
        Artwork raster (const char* name, float w, float h, std::function<void (juce::Graphics&, float, float)> paint)
        {
            return { name, w, h, std::move (paint), nullptr };
        }

        Artwork vector (const char* name, float w, float h, std::function<juce::String()> svg)
        {
            return { name, w, h, nullptr, std::move (svg) };
        }

        auto lamp (juce::Colour light, bool lit)
        {
            return [light, lit] (juce::Graphics& g, float w, float h) { paintLamp (g, w, h, light, lit); };
        }

        auto shape (juce::Path (*symbol)())
        {
            return [symbol] (juce::Graphics& g, float w, float h) { paintShapeButton (g, w, h, symbol()); };
        }

        auto dial (int ticks, float sweepDegrees, bool ring)
        {
            return [=] (juce::Graphics& g, float w, float h) { paintDial (g, w, h, ticks, sweepDegrees, ring); };
        }
    }

    const std::vector<Artwork>& catalogue()
    {
        static const std::vector<Artwork> pictures {
            // Editor shell
            raster ("background.png", 1208, 535, paintBackground),
            raster ("screw.png", 57, 57, paintScrew),
            raster ("size_switch.png", 27, 24, paintSizeSwitch),
            vector ("product_caption.svg", 100.38574f, 12.49316f, [] { return captionSvg ("BRISVALE", 100.38574f, 12.49316f); }),
            vector ("maker_caption.svg", 166, 20, [] { return captionSvg ("KELVANE STUDIO", 166, 20); }),
            raster ("value_frame.png", 214, 37, paintReadoutFrame),

            // Lamps and switches
            raster ("lamp_big_on.png", 53, 36, lamp (palette::ledAmber, true)),
            raster ("lamp_big_off.png", 53, 36, lamp (palette::ledAmber, false)),
            raster ("lamp_green_on.png", 28, 28, lamp (palette::ledGreen, true)),
            raster ("lamp_green_off.png", 28, 28, lamp (palette::ledGreen, false)),
            raster ("lamp_red_on.png", 66, 46, lamp (palette::ledRed, true)),
            raster ("lamp_red_off.png", 66, 46, lamp (palette::ledRed, false)),
            raster ("pan_sine.png", 46, 46, shape (sineSymbol)),
            raster ("pan_square.png", 46, 46, shape (squareSymbol)),
            raster ("pan_ramp.png", 46, 46, shape (rampSymbol)),
            raster ("eq_off.png", 46, 46, shape (offSymbol)),
            raster ("eq_lowpass.png", 46, 46, shape (lowPassSymbol)),
            raster ("eq_peak.png", 46, 46, shape (peakSymbol)),
            raster ("eq_highpass.png", 46, 46, shape (highPassSymbol)),

            // Faders
            raster ("main_fader_track.png", 62, 239, [] (juce::Graphics& g, float w, float h) { paintFaderTrack (g, w, h, true); }),
            raster ("main_fader_cap.png", 61, 47, paintFaderCap),
            raster ("line_fader_track.png", 47, 128, [] (juce::Graphics& g, float w, float h) { paintFaderTrack (g, w, h, false); }),
            raster ("line_fader_cap.png", 37, 33, paintFaderCap),

            // Knob faces (pointer at twelve o'clock) and the dials behind them
            raster ("knob_66.png", 66, 66, paintKnobFace),
            raster ("knob_50.png", 50, 50, paintKnobFace),
            raster ("knob_46.png", 46, 46, paintKnobFace),
            raster ("knob_44.png", 44, 44, paintKnobFace),
            raster ("knob_80.png", 80, 80, paintKnobFace),
            raster ("dial_120.png", 120, 120, dial (11, 280.5f, false)),
            raster ("dial_ring_80.png", 80, 80, dial (11, 280.5f, true)),
            raster ("dial_ambient_80.png", 80, 80, dial (11, 280.5f, false)),
            raster ("dial_type_80.png", 80, 80, dial (8, 280.5f, false)),
            raster ("dial_freq_80.png", 80, 80, paintFreqDial),
            raster ("dial_time_140.png", 140, 140, dial (16, 280.5f, false)),

            // Delay time section
            raster ("time_frame.png", 73, 39, paintReadoutFrame),
            raster ("mode_button_on.png", 66, 46, lamp (palette::ledRed, true)),
            raster ("mode_button_off.png", 66, 46, lamp (palette::ledRed, false)),

            // Preset panels, alert and about box
            raster ("led_on.png", 40, 40, lamp (palette::ledRed, true)),
            raster ("led_off.png", 40, 40, lamp (palette::ledRed, false)),
            raster ("preset_button.png", 74, 36, paintPlateButton),
            raster ("message_panel.png", 428, 214, paintMessagePanel),
            vector ("warning.svg", 55.38361f, 48.35449f, warningSvg),
            vector ("close_cross.svg", 16.84f, 15.76f, crossSvg),
            raster ("logo.png", 600, 606, paintLogo),
        };

        return pictures;
    }
}
