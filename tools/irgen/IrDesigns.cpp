#include "IrDesign.h"

#include <array>
#include <cstring>

namespace irgen
{

    namespace
    {
        // The eight responses as one table: a row per setting, a column per response, in ambient-type
        // order. What each is meant to be:
        //   PLATE       a steel sheet: reflections off its edges come thick and fast, echo density is
        //               high from the start, and the highs ring almost as long as the mids.
        //   LARGE HALL  and GIANT HALL: concert halls of two sizes, darker as they grow.
        //   LUCENT      light and airy: hard bright surfaces, little low end.
        //   OPERA HALL  heard from the balcony of a tall, warm hall.
        //   SWEEP       a short room played backwards: it swells, and since its highs died first they
        //               now arrive last, so the swell sweeps upwards.
        //   BUZZ        a sparse tail of short noise grains, pushed into the sibilant range.
        //   CRATE       inside a small wooden box: millisecond reflections, dull walls and the box's own
        //               air and panel modes.
        constexpr size_t numDesigns = 8;

        template <typename Value>
        using Row = std::array<Value, numDesigns>;

        constexpr auto flac = FileFormat::flac;
        constexpr auto wav = FileFormat::wav;

        // clang-format off
    //                                      PLATE                LARGE HALL               GIANT HALL           LUCENT          OPERA HALL             SWEEP             BUZZ             CRATE
    const Row<const char*> fileNames   { "Gold_Plated.flac", "BIG_HALL_E001_M2S.wav", "Huge_hall_1.flac", "Large_Light.flac", "Concert_Waveng.flac", "Reverse_1.flac", "Whispers.flac", "woodenbox.flac" };
    const Row<const char*> displayNames { "PLATE",           "LARGE HALL",            "GIANT HALL",       "LUCENT",           "OPERA HALL",          "SWEEP",          "BUZZ",          "CRATE" };
    const Row<FileFormat> formats      { flac,               wav,                     flac,               flac,               flac,                  flac,             flac,            flac };
    const Row<double> sampleRates      { 44100.0,            48000.0,                 48000.0,            48000.0,            44100.0,               48000.0,          48000.0,         96000.0 };
    const Row<int> numFrames           { 145410,             116027,                  312992,             126324,             205974,                18818,            128686,          15360 };
    const Row<std::uint64_t> seeds     { 0x601d91a7e,        0xb16a11,                0x4e6e4a11,         0x11647,            0x09e7a,               0x5eeb,           0x3415be75,      0xc2a7e };

    // Room size, source, listener (metres), microphone spacing, wall reflection, wall cut-off, image order.
    const Row<RoomGeometry> rooms {
        RoomGeometry { { 2.0, 1.0, 0.3 },    { 0.55, 0.35, 0.15 }, { 1.35, 0.6, 0.15 }, 0.5,  0.92, 14000.0, 2 },
        RoomGeometry { { 26.0, 38.0, 15.0 }, { 13.0, 6.0, 1.8 },   { 11.5, 21.0, 1.6 }, 0.4,  0.82, 7000.0,  2 },
        RoomGeometry { { 45.0, 70.0, 28.0 }, { 22.0, 8.0, 2.0 },   { 20.0, 40.0, 2.0 }, 0.6,  0.85, 5000.0,  2 },
        RoomGeometry { { 14.0, 20.0, 7.0 },  { 7.0, 4.0, 1.5 },    { 6.0, 12.0, 1.6 },  0.35, 0.8,  12000.0, 2 },
        RoomGeometry { { 30.0, 36.0, 22.0 }, { 15.0, 5.0, 1.5 },   { 13.0, 24.0, 6.0 }, 0.5,  0.86, 6000.0,  2 },
        RoomGeometry { { 9.0, 12.0, 4.0 },   { 4.5, 3.0, 1.5 },    { 4.0, 8.0, 1.6 },   0.3,  0.8,  9000.0,  2 },
        RoomGeometry { { 16.0, 22.0, 8.0 },  { 8.0, 4.0, 1.6 },    { 7.0, 13.0, 1.6 },  0.4,  0.8,  9000.0,  2 },
        RoomGeometry { { 0.62, 0.45, 0.4 },  { 0.15, 0.12, 0.2 },  { 0.42, 0.3, 0.22 }, 0.12, 0.75, 5000.0,  3 }
    };

    //                                      PLATE    LARGE HALL  GIANT HALL  LUCENT   OPERA HALL  SWEEP    BUZZ     CRATE
    const Row<double> earlyGains         { 0.6,     1.0,        1.0,        1.0,     1.0,        1.0,     1.0,     1.0 };
    const Row<double> decaySeconds       { 2.5,     2.0,        4.8,        1.8,     2.9,        0.55,    2.1,     0.09 };
    const Row<double> lowDecayRatios     { 0.8,     1.25,       1.3,        0.7,     1.4,        1.0,     0.6,     1.4 };
    const Row<double> highDecayRatios    { 0.85,    0.5,        0.4,        0.9,     0.55,       0.45,    0.8,     0.35 };
    const Row<double> tailGains          { 0.5,     1.0,        1.0,        1.0,     1.0,        1.0,     1.0,     0.5 };
    const Row<double> maxEchoDensities   { 1.0e9,   1.0e9,      1.0e9,      1.0e9,   1.0e9,      1.0e9,   700.0,   1.0e9 };
    const Row<double> grainSeconds       { 0.0,     0.0,        0.0,        0.0,     0.0,        0.0,     0.004,   0.0 };
    const Row<double> lowCutHz           { 90.0,    30.0,       25.0,       150.0,   30.0,       80.0,    300.0,   90.0 };
    const Row<double> highCutHz          { 17000.0, 12000.0,    9000.0,     18000.0, 11000.0,    15000.0, 9000.0,  9000.0 };
    const Row<double> presenceHz         { 6000.0,  3000.0,     3000.0,     9000.0,  3000.0,     3000.0,  3500.0,  700.0 };
    const Row<double> presenceGainDb     { 3.0,     0.0,        0.0,        3.0,     0.0,        0.0,     8.0,     3.0 };
    const Row<bool> reversed             { false,   false,      false,      false,   false,      true,    false,   false };
    const Row<double> fadeInSeconds      { 0.0005,  0.0005,     0.0005,     0.0005,  0.0005,     0.06,    0.0005,  0.0005 };
    const Row<double> fadeOutSeconds     { 0.5,     0.35,       0.9,        0.4,     0.7,        0.004,   0.4,     0.03 };

    // Modal resonances (frequency, T60, gain): only the crate has them.
    const std::vector<Resonance> none;
    const Row<std::vector<Resonance>> resonances { none, none, none, none, none, none, none,
        std::vector<Resonance> { { 277.0, 0.10, 0.05 }, { 381.0, 0.08, 0.04 }, { 429.0, 0.08, 0.04 },
                                 { 190.0, 0.12, 0.05 }, { 640.0, 0.06, 0.03 }, { 1130.0, 0.04, 0.02 } } };
        // clang-format on

        IrDesign designInColumn (size_t i)
        {
            IrDesign d;
            d.fileName = fileNames[i];
            d.displayName = displayNames[i];
            d.format = formats[i];
            d.sampleRate = sampleRates[i];
            d.numFrames = numFrames[i];
            d.seed = seeds[i];
            d.room = rooms[i];
            d.earlyGain = earlyGains[i];
            d.decaySeconds = decaySeconds[i];
            d.lowDecayRatio = lowDecayRatios[i];
            d.highDecayRatio = highDecayRatios[i];
            d.tailGain = tailGains[i];
            d.maxEchoDensity = maxEchoDensities[i];
            d.grainSeconds = grainSeconds[i];
            d.lowCutHz = lowCutHz[i];
            d.highCutHz = highCutHz[i];
            d.presenceHz = presenceHz[i];
            d.presenceGainDb = presenceGainDb[i];
            d.resonances = resonances[i];
            d.reversed = reversed[i];
            d.fadeInSeconds = fadeInSeconds[i];
            d.fadeOutSeconds = fadeOutSeconds[i];
            return d;
        }
    }

    const std::vector<IrDesign>& builtInDesigns()
    {
        static const std::vector<IrDesign> designs = []
        {
            std::vector<IrDesign> all;

            for (size_t i = 0; i < numDesigns; ++i)
                all.push_back (designInColumn (i));

            return all;
        }();

        return designs;
    }

    const IrDesign* findDesign (const char* fileName)
    {
        for (auto& d : builtInDesigns())
            if (std::strcmp (d.fileName, fileName) == 0)
                return &d;

        return nullptr;
    }

} // namespace irgen
