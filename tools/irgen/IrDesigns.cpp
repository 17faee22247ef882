#include "IrDesign.h"

#include <cstring>

namespace irgen
{

namespace
{
    IrDesign plate()
    {
        IrDesign d;
        d.fileName = "Gold_Plated.flac";
        d.displayName = "PLATE";
        d.sampleRate = 44100.0;
        d.numFrames = 145410;
        d.seed = 0x601d91a7e;
        // A steel sheet: reflections off its edges come thick and fast, echo density is
        // high from the start, and the highs ring almost as long as the mids.
        d.room = { { 2.0, 1.0, 0.3 }, { 0.55, 0.35, 0.15 }, { 1.35, 0.6, 0.15 }, 0.5, 0.92, 14000.0, 2 };
        d.earlyGain = 0.6;
        d.decaySeconds = 2.5;
        d.lowDecayRatio = 0.8;
        d.highDecayRatio = 0.85;
        d.tailGain = 0.5;
        d.lowCutHz = 90.0;
        d.highCutHz = 17000.0;
        d.presenceHz = 6000.0;
        d.presenceGainDb = 3.0;
        d.fadeOutSeconds = 0.5;
        return d;
    }

    IrDesign largeHall()
    {
        IrDesign d;
        d.fileName = "BIG_HALL_E001_M2S.wav";
        d.displayName = "LARGE HALL";
        d.format = FileFormat::wav;
        d.sampleRate = 48000.0;
        d.numFrames = 116027;
        d.seed = 0xb16a11;
        d.room = { { 26.0, 38.0, 15.0 }, { 13.0, 6.0, 1.8 }, { 11.5, 21.0, 1.6 }, 0.4, 0.82, 7000.0, 2 };
        d.decaySeconds = 2.0;
        d.lowDecayRatio = 1.25;
        d.highDecayRatio = 0.5;
        d.lowCutHz = 30.0;
        d.highCutHz = 12000.0;
        d.fadeOutSeconds = 0.35;
        return d;
    }

    IrDesign giantHall()
    {
        IrDesign d;
        d.fileName = "Huge_hall_1.flac";
        d.displayName = "GIANT HALL";
        d.sampleRate = 48000.0;
        d.numFrames = 312992;
        d.seed = 0x4e6e4a11;
        d.room = { { 45.0, 70.0, 28.0 }, { 22.0, 8.0, 2.0 }, { 20.0, 40.0, 2.0 }, 0.6, 0.85, 5000.0, 2 };
        d.decaySeconds = 4.8;
        d.lowDecayRatio = 1.3;
        d.highDecayRatio = 0.4;
        d.lowCutHz = 25.0;
        d.highCutHz = 9000.0;
        d.fadeOutSeconds = 0.9;
        return d;
    }

    IrDesign lucent()
    {
        IrDesign d;
        d.fileName = "Large_Light.flac";
        d.displayName = "LUCENT";
        d.sampleRate = 48000.0;
        d.numFrames = 126324;
        d.seed = 0x11647;
        // Light and airy: hard bright surfaces, little low end.
        d.room = { { 14.0, 20.0, 7.0 }, { 7.0, 4.0, 1.5 }, { 6.0, 12.0, 1.6 }, 0.35, 0.8, 12000.0, 2 };
        d.decaySeconds = 1.8;
        d.lowDecayRatio = 0.7;
        d.highDecayRatio = 0.9;
        d.lowCutHz = 150.0;
        d.highCutHz = 18000.0;
        d.presenceHz = 9000.0;
        d.presenceGainDb = 3.0;
        d.fadeOutSeconds = 0.4;
        return d;
    }

    IrDesign operaHall()
    {
        IrDesign d;
        d.fileName = "Concert_Waveng.flac";
        d.displayName = "OPERA HALL";
        d.sampleRate = 44100.0;
        d.numFrames = 205974;
        d.seed = 0x09e7a;
        // Heard from the balcony of a tall, warm hall.
        d.room = { { 30.0, 36.0, 22.0 }, { 15.0, 5.0, 1.5 }, { 13.0, 24.0, 6.0 }, 0.5, 0.86, 6000.0, 2 };
        d.decaySeconds = 2.9;
        d.lowDecayRatio = 1.4;
        d.highDecayRatio = 0.55;
        d.lowCutHz = 30.0;
        d.highCutHz = 11000.0;
        d.fadeOutSeconds = 0.7;
        return d;
    }

    IrDesign sweep()
    {
        IrDesign d;
        d.fileName = "Reverse_1.flac";
        d.displayName = "SWEEP";
        d.sampleRate = 48000.0;
        d.numFrames = 18818;
        d.seed = 0x5eeb;
        // A short room played backwards: it swells, and since its highs died first they
        // now arrive last, so the swell sweeps upwards.
        d.room = { { 9.0, 12.0, 4.0 }, { 4.5, 3.0, 1.5 }, { 4.0, 8.0, 1.6 }, 0.3, 0.8, 9000.0, 2 };
        d.decaySeconds = 0.55;
        d.lowDecayRatio = 1.0;
        d.highDecayRatio = 0.45;
        d.lowCutHz = 80.0;
        d.highCutHz = 15000.0;
        d.reversed = true;
        d.fadeInSeconds = 0.06;
        d.fadeOutSeconds = 0.004;
        return d;
    }

    IrDesign whispers()
    {
        IrDesign d;
        d.fileName = "Whispers.flac";
        d.displayName = "BUZZ";
        d.sampleRate = 48000.0;
        d.numFrames = 128686;
        d.seed = 0x3415be75;
        // A sparse tail of short noise grains, pushed into the sibilant range.
        d.room = { { 16.0, 22.0, 8.0 }, { 8.0, 4.0, 1.6 }, { 7.0, 13.0, 1.6 }, 0.4, 0.8, 9000.0, 2 };
        d.decaySeconds = 2.1;
        d.lowDecayRatio = 0.6;
        d.highDecayRatio = 0.8;
        d.maxEchoDensity = 700.0;
        d.grainSeconds = 0.004;
        d.lowCutHz = 300.0;
        d.highCutHz = 9000.0;
        d.presenceHz = 3500.0;
        d.presenceGainDb = 8.0;
        d.fadeOutSeconds = 0.4;
        return d;
    }

    IrDesign crate()
    {
        IrDesign d;
        d.fileName = "woodenbox.flac";
        d.displayName = "CRATE";
        d.sampleRate = 96000.0;
        d.numFrames = 15360;
        d.seed = 0xc2a7e;
        // Inside a small wooden box: millisecond reflections, dull walls and the box's
        // own air and panel modes.
        d.room = { { 0.62, 0.45, 0.4 }, { 0.15, 0.12, 0.2 }, { 0.42, 0.3, 0.22 }, 0.12, 0.75, 5000.0, 3 };
        d.decaySeconds = 0.09;
        d.lowDecayRatio = 1.4;
        d.highDecayRatio = 0.35;
        d.tailGain = 0.5;
        d.lowCutHz = 90.0;
        d.highCutHz = 9000.0;
        d.presenceHz = 700.0;
        d.presenceGainDb = 3.0;
        d.resonances = { { 277.0, 0.10, 0.05 }, { 381.0, 0.08, 0.04 }, { 429.0, 0.08, 0.04 },
                         { 190.0, 0.12, 0.05 }, { 640.0, 0.06, 0.03 }, { 1130.0, 0.04, 0.02 } };
        d.fadeOutSeconds = 0.03;
        return d;
    }
}

const std::vector<IrDesign>& builtInDesigns()
{
    static const std::vector<IrDesign> designs { plate(), largeHall(), giantHall(), lucent(),
                                                 operaHall(), sweep(), whispers(), crate() };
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
