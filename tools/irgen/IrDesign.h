#pragma once

#include <cstdint>
#include <vector>

namespace irgen
{

    struct Vec3
    {
        double x = 0.0, y = 0.0, z = 0.0;
    };

    /** A shoebox room and a spaced pair of sub-cardioid microphones facing the source. The
    discrete early reflections are its image sources; its volume sets how fast the
    late tail's echo density builds up.
*/
    struct RoomGeometry
    {
        Vec3 size; // metres
        Vec3 source;
        Vec3 listener; // centre of the microphone pair
        double micSpacing = 0.3; // metres, left to right
        double wallReflection = 0.8; // pressure reflection factor per bounce
        double wallCutoffHz = 8000.0; // a first-order reflection's bandwidth; higher orders are duller
        int maxOrder = 2; // image sources rendered as discrete taps
        double speedOfSound = 343.0;
    };

    /** A modal resonance, as a wooden enclosure has. */
    struct Resonance
    {
        double frequency = 0.0;
        double decaySeconds = 0.0; // T60
        double gain = 0.0;
    };

    enum class FileFormat
    {
        flac,
        wav
    };

    /** Everything that makes one built-in response: where it goes and how it sounds. */
    struct IrDesign
    {
        const char* fileName = "";
        const char* displayName = "";
        FileFormat format = FileFormat::flac;
        double sampleRate = 48000.0;
        int numFrames = 0;
        std::uint64_t seed = 1;

        RoomGeometry room;
        double earlyGain = 1.0;

        double decaySeconds = 2.0; // T60 at 1 kHz
        double lowDecayRatio = 1.0; // T60 at 125 Hz relative to 1 kHz
        double highDecayRatio = 0.5; // T60 at 8 kHz relative to 1 kHz
        double tailGain = 1.0; // trim on the diffuse-field level
        double maxEchoDensity = 1.0e9; // echoes per second; low values give a grainy tail
        double grainSeconds = 0.0; // 0: each echo is one sample; else a windowed noise grain

        double lowCutHz = 30.0;
        double highCutHz = 16000.0;
        double presenceHz = 3000.0;
        double presenceGainDb = 0.0;

        std::vector<Resonance> resonances;

        bool reversed = false; // a swell rising into the cut
        double fadeInSeconds = 0.0005;
        double fadeOutSeconds = 0.2;
    };

    /** The eight responses the plug-in embeds, in ambient-type order. */
    const std::vector<IrDesign>& builtInDesigns();

    /** The built-in design written to the given file name, or nullptr. */
    const IrDesign* findDesign (const char* fileName);

} // namespace irgen
