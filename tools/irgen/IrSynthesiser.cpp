/*
 * Renders one design as a stereo impulse response in double precision. The constructor fixes the
 * microphone pair, the listener-centre direct distance and the octave crossovers. render first
 * adds image-source early reflections; their earliest arrival gates the stochastic late tail and
 * the modal resonances. It then shapes the tone, optionally reverses, applies the fades and scales
 * the peak to peakLevel on the 24-bit grid. Times count from the unrendered direct sound, which
 * would sit leadSeconds into the buffer.
 */
#include "IrSynthesiser.h"

#include "Biquad.h"
#include "Pcg32.h"

#include <algorithm>
#include <cmath>

namespace irgen
{

    namespace
    {
        constexpr double pi = 3.141592653589793;
        constexpr double ln1000 = 6.907755278982137; // 60 dB of amplitude

        Vec3 operator- (const Vec3& a, const Vec3& b) noexcept
        {
            return { a.x - b.x, a.y - b.y, a.z - b.z };
        }
        Vec3 operator+ (const Vec3& a, const Vec3& b) noexcept
        {
            return { a.x + b.x, a.y + b.y, a.z + b.z };
        }
        Vec3 operator* (const Vec3& a, double s) noexcept
        {
            return { a.x * s, a.y * s, a.z * s };
        }
        double dot (const Vec3& a, const Vec3& b) noexcept
        {
            return a.x * b.x + a.y * b.y + a.z * b.z;
        }
        double length (const Vec3& a) noexcept
        {
            return std::sqrt (dot (a, a));
        }

        /** Position along one axis of the image source with index i: even indices are
        translated copies, odd ones mirrored; |i| is the number of bounces. */
        double imageCoordinate (int i, double roomSize, double sourcePosition) noexcept
        {
            // Example with room size 10 and source at 3: i = 0 gives 3, i = 1 gives 17 (mirrored
            // in the wall at 10), i = -1 gives -3 (mirrored in the wall at 0), and i = 2 gives 23.
            // Negative odd i still takes the mirror branch, since -1 % 2 is -1 in C++.
            return (i % 2 == 0) ? i * roomSize + sourcePosition : (i + 1) * roomSize - sourcePosition;
        }

        double sinc (double x) noexcept
        {
            return std::abs (x) < 1.0e-12 ? 1.0 : std::sin (pi * x) / (pi * x);
        }

        /** Adds a band-limited impulse at a fractional position: a Hann-windowed sinc whose
        cutoff stands for the wall's absorption of the highs. */
        void addBandLimitedTap (std::vector<double>& out, double position, double gain, double cutoffCyclesPerSample)
        {
            // fc is in cycles per sample and capped at 0.45. The half width grows as 4/fc so that
            // low cut-offs get long kernels, clamped to 4..96: fc 0.1 gives 40, while fc 0.02
            // would give 200 and is held at 96.
            const auto fc = std::min (cutoffCyclesPerSample, 0.45);
            const auto halfWidth = std::clamp (static_cast<int> (std::ceil (4.0 / fc)), 4, 96);
            const auto centre = static_cast<int> (std::floor (position));
            const auto fraction = position - centre;

            std::vector<double> kernel (static_cast<size_t> (2 * halfWidth + 1));
            double sum = 0.0;

            for (int k = -halfWidth; k <= halfWidth; ++k)
            {
                const auto x = k - fraction;
                // The Hann window reaches zero at plus or minus (halfWidth + 1), just past the
                // kernel. It shifts by the fraction together with the sinc, so the peak sits at
                // the fractional position.
                const auto window = 0.5 + 0.5 * std::cos (pi * x / (halfWidth + 1));
                const auto h = 2.0 * fc * sinc (2.0 * fc * x) * window;
                kernel[static_cast<size_t> (k + halfWidth)] = h;
                sum += h;
            }

            // Dividing by the kernel sum makes the taps add up to exactly gain; taps that fall
            // outside the buffer are dropped.
            for (int k = -halfWidth; k <= halfWidth; ++k)
            {
                const auto index = centre + k;

                if (index >= 0 && index < static_cast<int> (out.size()))
                    out[static_cast<size_t> (index)] += gain * kernel[static_cast<size_t> (k + halfWidth)] / sum;
            }
        }

        /** Raised-cosine ramp from 0 to 1 as x goes from 0 to 1. */
        double ramp (double x) noexcept
        {
            const auto clamped = std::clamp (x, 0.0, 1.0);
            return 0.5 - 0.5 * std::cos (pi * clamped);
        }
    }

    IrSynthesiser::IrSynthesiser (const IrDesign& designToRender)
        : design (designToRender),
          sampleRate (designToRender.sampleRate),
          numFrames (designToRender.numFrames),
          leadSeconds (0.001),
          directDistance (length (designToRender.room.source - designToRender.room.listener))
    {
        const auto& room = design.room;
        auto facing = room.source - room.listener;
        // Facing is flattened to the horizontal plane before normalising, so source and listener
        // must differ in x or y. left is facing turned a quarter turn within that plane.
        facing.z = 0.0;
        facing = facing * (1.0 / length (facing));
        const Vec3 left { -facing.y, facing.x, 0.0 };

        // A near-coincident pair angled 50 degrees either side of the source.
        const auto angle = 50.0 * pi / 180.0;
        // Microphone 0 sits half the spacing to the left with its axis turned left; microphone 1
        // mirrors it. Both axes have unit length, since facing and left are orthogonal unit
        // vectors.
        microphones[0] = { room.listener + left * (0.5 * room.micSpacing), facing * std::cos (angle) + left * std::sin (angle) };
        microphones[1] = { room.listener - left * (0.5 * room.micSpacing), facing * std::cos (angle) - left * std::sin (angle) };

        // Octave crossovers from 8 kHz down to 125 Hz, seven in all, dropping any at or above 0.45
        // of the sample rate; at 44.1 kHz and above all seven stay.
        for (double f = 8000.0; f >= 125.0; f *= 0.5)
            if (f < 0.45 * sampleRate)
                crossovers.push_back (f);
    }

    juce::AudioBuffer<float> IrSynthesiser::render() const
    {
        Channels out;

        for (auto& channel : out)
            channel.assign (static_cast<size_t> (numFrames), 0.0);

        // The early reflections come first because their earliest arrival is where the tail and
        // the resonances begin.
        const auto firstReflection = addEarlyReflections (out);
        addLateTail (out, firstReflection);
        addResonances (out, firstReflection);
        shapeTone (out);

        // Reversal comes after tone shaping and before the fades, so the fade-in and fade-out act
        // on the reversed ends.
        if (design.reversed)
            for (auto& channel : out)
                std::reverse (channel.begin(), channel.end());

        applyFades (out);
        return normaliseAndQuantise (out);
    }

    double IrSynthesiser::decaySecondsAt (double frequency) const noexcept
    {
        const auto octavesFrom1k = std::log2 (frequency / 1000.0);
        // Below 1 kHz the ratio moves towards lowDecayRatio and stops three octaves down. Above 1
        // kHz it follows highDecayRatio per three octaves without limit. Example with T60 2 s and
        // high ratio 0.5: 8 kHz gives 1 s and 16 kHz about 0.79 s; 62.5 Hz gives the same as 125
        // Hz.
        const auto ratio = octavesFrom1k < 0.0 ? std::pow (design.lowDecayRatio, std::min (-octavesFrom1k, 3.0) / 3.0)
                                               : std::pow (design.highDecayRatio, octavesFrom1k / 3.0);
        return design.decaySeconds * ratio;
    }

    double IrSynthesiser::addEarlyReflections (Channels& out) const
    {
        const auto& room = design.room;
        const auto order = room.maxOrder;
        Pcg32 random (design.seed, 1);
        auto firstArrival = 1.0e9;

        for (int ix = -order; ix <= order; ++ix)
        {
            for (int iy = -order; iy <= order; ++iy)
            {
                for (int iz = -order; iz <= order; ++iz)
                {
                    // Visits every image whose index magnitudes sum to between 1 and maxOrder,
                    // skipping the real source. With maxOrder 2 that is 6 first-order and 18
                    // second-order images.
                    const auto bounces = std::abs (ix) + std::abs (iy) + std::abs (iz);

                    if (bounces == 0 || bounces > order)
                        continue;

                    const Vec3 image { imageCoordinate (ix, room.size.x, room.source.x),
                                       imageCoordinate (iy, room.size.y, room.source.y),
                                       imageCoordinate (iz, room.size.z, room.source.z) };
                    // Each further bounce dulls the tap: dividing by bounces^0.8 turns 8 kHz at
                    // one bounce into about 4.6 kHz at two.
                    const auto cutoff = room.wallCutoffHz / std::pow (static_cast<double> (bounces), 0.8);

                    for (size_t ch = 0; ch < out.size(); ++ch)
                    {
                        const auto& mic = microphones[ch];
                        const auto path = image - mic.position;
                        const auto distance = length (path);
                        const auto arrival = (distance - directDistance) / room.speedOfSound;

                        // Sub-cardioid pickup; real walls are never quite flat, hence the jitter.
                        const auto pickup = 0.65 + 0.35 * dot (path * (-1.0 / distance), mic.axis);
                        const auto irregularity = 1.0 + 0.15 * random.bipolar();
                        // Example: a reflection factor of 0.8 over two bounces, with a path twice
                        // the direct one, gives 0.64 * 0.5 = 0.32 before pickup and jitter.
                        const auto gain = design.earlyGain * std::pow (room.wallReflection, bounces) * directDistance / distance
                            * pickup * irregularity;

                        firstArrival = std::min (firstArrival, arrival);
                        addBandLimitedTap (out[ch], (arrival + leadSeconds) * sampleRate, gain, cutoff / sampleRate);
                    }
                }
            }
        }

        // Negative arrivals clamp to 0. With maxOrder 0 no image is visited and 1e9 comes back, so
        // the tail and the resonances add nothing.
        return std::max (firstArrival, 0.0);
    }

    std::vector<double> IrSynthesiser::makeEchoes (std::uint64_t stream) const
    {
        const auto& room = design.room;
        const auto volume = room.size.x * room.size.y * room.size.z;
        const auto c = room.speedOfSound;
        // Example: a 26 x 38 x 15 m room (14820 m^3) gives about 34200 per s^2. At t = 0.5 s that
        // is about 8550 echoes per second, a probability near 0.18 per sample at 48 kHz.
        const auto densityPerSecondSquared = 4.0 * pi * c * c * c / volume; // reflections per second grow with t^2
        const auto grainLength = design.grainSeconds * sampleRate;

        Pcg32 random (design.seed, stream);
        std::vector<double> echoes (static_cast<size_t> (numFrames), 0.0);

        for (int n = 0; n < numFrames; ++n)
        {
            const auto t = n / sampleRate - leadSeconds;

            if (t <= 0.0)
                continue;

            const auto density = std::min ({ densityPerSecondSquared * t * t, design.maxEchoDensity, sampleRate });
            const auto probability = density / sampleRate;

            if (random.uniform() >= probability)
                continue;

            // Fewer, stronger echoes early on: the energy arriving per second stays the same.
            const auto amplitude = random.gaussianish() / std::sqrt (probability);

            if (grainLength < 1.0)
            {
                echoes[static_cast<size_t> (n)] += amplitude;
                continue;
            }

            const auto length = static_cast<int> (grainLength * (0.5 + random.uniform()));
            // A Hann window's squared values average 0.375, so this gives each grain unit energy;
            // 4 ms at 48 kHz means grains around 192 samples.
            const auto energyNorm = 1.0 / std::sqrt (0.375 * length);

            // Grains starting near the end are cut off at the buffer's end, and each grain sample
            // takes its own random value.
            for (int k = 0; k < length && n + k < numFrames; ++k)
            {
                const auto window = 0.5 - 0.5 * std::cos (2.0 * pi * (k + 0.5) / length);
                echoes[static_cast<size_t> (n + k)] += amplitude * energyNorm * window * random.gaussianish();
            }
        }

        // Even the late echoes have bounced off a wall at least once.
        Biquad::lowPass (sampleRate, std::min (room.wallCutoffHz, 0.45 * sampleRate)).process (echoes);
        return echoes;
    }

    std::vector<std::vector<double>> IrSynthesiser::splitIntoBands (const std::vector<double>& signal) const
    {
        // Complementary split: each band is what the next low-pass removes, so the bands add
        // back up to the input exactly.
        std::vector<std::vector<double>> bands;
        auto rest = signal;

        for (auto crossover : crossovers)
        {
            auto low = rest;
            Biquad::lowPass (sampleRate, crossover).process (low);

            for (size_t i = 0; i < rest.size(); ++i)
                rest[i] -= low[i];

            // Each pass peels off the part above one crossover. Seven crossovers yield eight
            // bands: band b lies above crossovers[b], and the last band holds what remains below
            // 125 Hz.
            bands.push_back (std::move (rest));
            rest = std::move (low);
        }

        bands.push_back (std::move (rest));
        return bands; // highest band first
    }

    void IrSynthesiser::addLateTail (Channels& out, double firstReflectionSeconds) const
    {
        const auto& room = design.room;
        const auto volume = room.size.x * room.size.y * room.size.z;
        const auto surface = 2.0 * (room.size.x * room.size.y + room.size.x * room.size.z + room.size.y * room.size.z);
        // Mean free path 4V/S, as time. The 26 x 38 x 15 m room has V 14820 and S 3896, giving
        // 15.2 m or 44 ms, so the onset ramp lasts 89 ms.
        const auto meanFreePathSeconds = 4.0 * volume / surface / room.speedOfSound;
        const auto fullDensitySeconds = firstReflectionSeconds + 2.0 * meanFreePathSeconds;

        // Diffuse-field level relative to the direct sound, per sample.
        const auto level = design.tailGain * directDistance * std::sqrt (4.0 * pi * room.speedOfSound / (volume * sampleRate));

        // Two independently seeded echo streams let the stereo mix below set any correlation from
        // 0 to 1.
        const auto bandsA = splitIntoBands (makeEchoes (100));
        const auto bandsB = splitIntoBands (makeEchoes (101));

        for (size_t b = 0; b < bandsA.size(); ++b)
        {
            // Band centre: half an octave above its lower crossover (the lowest, below it).
            const auto centre = b < crossovers.size() ? crossovers[b] * std::sqrt (2.0) : crossovers.back() / std::sqrt (2.0);
            // exp(-ln1000 * t / T60) falls to 1/1000, 60 dB down, at t = T60. The top band centres
            // at about 11.3 kHz and the bottom one at about 88 Hz.
            const auto decayPerSecond = ln1000 / decaySecondsAt (centre);

            // Spaced microphones in a diffuse field: coherent in the lows, independent in the highs.
            const auto k = 2.0 * pi * centre / room.speedOfSound;
            // With the normalised sinc this is sin(kd)/(kd), the diffuse-field coherence of two
            // points d apart, clamped to 0..1. Example: 354 Hz and 0.4 m give kd 2.59 and a
            // coherence of about 0.20.
            const auto coherence = std::clamp (sinc (k * room.micSpacing / pi), 0.0, 1.0);
            const auto theta = 0.5 * std::acos (coherence);
            // With A and B uncorrelated and of equal power, left and right correlate as cos^2 -
            // sin^2 = cos 2 theta, which equals the coherence. A coherence of 1 gives identical
            // channels; 0 gives equal parts and independent channels.
            const auto common = std::cos (theta);
            const auto apart = std::sin (theta);

            for (int n = 0; n < numFrames; ++n)
            {
                const auto t = n / sampleRate - leadSeconds;

                // The onset ramps from the first reflection to full density, but the decay counts
                // from the direct sound, so a late first reflection starts the tail already partly
                // decayed.
                if (t <= firstReflectionSeconds)
                    continue;

                const auto onset = ramp ((t - firstReflectionSeconds) / (fullDensitySeconds - firstReflectionSeconds));
                const auto envelope = level * onset * std::exp (-decayPerSecond * t);
                const auto i = static_cast<size_t> (n);
                out[0][i] += envelope * (common * bandsA[b][i] + apart * bandsB[b][i]);
                out[1][i] += envelope * (common * bandsA[b][i] - apart * bandsB[b][i]);
            }
        }
    }

    void IrSynthesiser::addResonances (Channels& out, double firstReflectionSeconds) const
    {
        const auto onsetSeconds = 0.001;

        for (size_t ch = 0; ch < out.size(); ++ch)
        {
            Pcg32 random (design.seed, 200 + ch);

            for (auto& mode : design.resonances)
            {
                const auto phase = 2.0 * pi * random.uniform();
                const auto decayPerSecond = ln1000 / mode.decaySeconds;

                for (int n = 0; n < numFrames; ++n)
                {
                    // Each mode starts at the first reflection, rises over 1 ms through the
                    // raised-cosine ramp, and takes its own random phase per channel. Example: 277
                    // Hz with T60 0.1 s decays at 69 per second.
                    const auto t = n / sampleRate - leadSeconds - firstReflectionSeconds;

                    if (t <= 0.0)
                        continue;

                    out[ch][static_cast<size_t> (n)] += mode.gain * ramp (t / onsetSeconds) * std::exp (-decayPerSecond * t)
                        * std::sin (2.0 * pi * mode.frequency * t + phase);
                }
            }
        }
    }

    void IrSynthesiser::shapeTone (Channels& out) const
    {
        for (auto& channel : out)
        {
            // The high-pass also keeps DC out of the response.
            Biquad::highPass (sampleRate, design.lowCutHz).process (channel);

            // The high cut is skipped at or above 0.45 of the sample rate. Each filter is made
            // fresh per channel, so no state carries from left to right.
            if (design.highCutHz < 0.45 * sampleRate)
                Biquad::lowPass (sampleRate, design.highCutHz).process (channel);

            if (design.presenceGainDb != 0.0)
                Biquad::peak (sampleRate, design.presenceHz, 0.8, design.presenceGainDb).process (channel);
        }
    }

    void IrSynthesiser::applyFades (Channels& out) const
    {
        // Each fade lasts at least one sample. ramp(0) is 0, so the first sample always becomes
        // zero; a 60 ms fade-in at 48 kHz is 2880 samples.
        const auto fadeIn = std::max (1, static_cast<int> (design.fadeInSeconds * sampleRate));
        const auto fadeOut = std::max (1, static_cast<int> (design.fadeOutSeconds * sampleRate));

        for (auto& channel : out)
        {
            for (int n = 0; n < std::min (fadeIn, numFrames); ++n)
                channel[static_cast<size_t> (n)] *= ramp (n / static_cast<double> (fadeIn));

            // Ends on an exact zero, so a trimmed or looped response cannot click.
            for (int k = 0; k < std::min (fadeOut, numFrames); ++k)
                channel[static_cast<size_t> (numFrames - 1 - k)] *= ramp (k / static_cast<double> (fadeOut));
        }
    }

    juce::AudioBuffer<float> IrSynthesiser::normaliseAndQuantise (const Channels& out) const
    {
        double peak = 0.0;

        for (auto& channel : out)
            for (auto s : channel)
                peak = std::max (peak, std::abs (s));

        // A silent response gets scale 0 and stays all zeros rather than dividing by zero.
        const auto scale = peak > 0.0 ? peakLevel / peak : 0.0;
        constexpr double fullScale = 8388608.0; // 2^23

        juce::AudioBuffer<float> result (static_cast<int> (out.size()), numFrames);

        for (size_t ch = 0; ch < out.size(); ++ch)
        {
            auto* dest = result.getWritePointer (static_cast<int> (ch));

            for (int n = 0; n < numFrames; ++n)
            {
                // Rounding to whole steps of 2^-23 and clamping to [-2^23, 2^23 - 1] puts every
                // sample on the 24-bit grid. A float's 24-bit significand holds these values
                // exactly, so the encoder recovers the same integers.
                const auto q =
                    std::clamp (std::round (out[ch][static_cast<size_t> (n)] * scale * fullScale), -fullScale, fullScale - 1.0);
                dest[n] = static_cast<float> (q / fullScale);
            }
        }

        return result;
    }

} // namespace irgen
