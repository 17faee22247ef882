/*
 * Plays audio through a hosted instance on a thread of its own, at real-time pace, while also
 * serving as that instance's play head. The constructor installs the play head before it starts
 * the thread, and the destructor stops and joins the thread before it removes the play head, so no
 * block can ask a destroyed pump for the position. The atomic sample count is the only state the
 * two threads share: run advances it after each block, and getPosition derives seconds, quarter
 * notes and the bar start from it.
 */
#include "AudioPump.h"

#include <chrono>
#include <cmath>

AudioPump::AudioPump (juce::AudioPluginInstance& instanceToPlay, double rate, int samplesPerBlock, double tempo)
    : instance (instanceToPlay),
      sampleRate (rate),
      blockSize (samplesPerBlock),
      bpm (tempo)
{
    // Installed before the thread starts, so even the first block sees a rolling transport.
    instance.setPlayHead (this);
    thread = std::thread ([this] { run(); });
}

AudioPump::~AudioPump()
{
    stopping.store (true);
    // The join must come before the play head is cleared; otherwise a block still in processBlock
    // could call getPosition while the pump is being torn down.
    thread.join();
    instance.setPlayHead (nullptr);
}

juce::Optional<juce::AudioPlayHead::PositionInfo> AudioPump::getPosition() const
{
    const auto samples = position.load();
    const auto seconds = (double) samples / sampleRate;
    const auto quarterNotes = seconds * bpm / 60.0;

    PositionInfo info;
    info.setIsPlaying (true);
    info.setBpm (bpm);
    info.setTimeSignature (TimeSignature { 4, 4 });
    info.setTimeInSamples (samples);
    info.setTimeInSeconds (seconds);
    info.setPpqPosition (quarterNotes);
    // Four quarter notes to a bar: at 120 bpm, 2.5 s is 5 quarter notes, so the last bar started
    // at 4.
    info.setPpqPositionOfLastBarStart (std::floor (quarterNotes / 4.0) * 4.0);
    return info;
}

void AudioPump::run()
{
    using Clock = std::chrono::steady_clock;

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    const auto blockDuration = std::chrono::duration<double> ((double) blockSize / sampleRate);
    const auto start = Clock::now();
    double phase = 0.0;

    for (juce::int64 block = 0; ! stopping.load(); ++block)
    {
        // A 220 Hz tone at -20 dB on both channels.
        for (int i = 0; i < blockSize; ++i)
        {
            const auto sample = (float) (0.1 * std::sin (phase));
            buffer.setSample (0, i, sample);
            buffer.setSample (1, i, sample);
            phase += juce::MathConstants<double>::twoPi * 220.0 / sampleRate;
        }

        midi.clear();
        instance.processBlock (buffer, midi);
        // Advanced only after the block, so getPosition during processBlock reports the block's
        // first sample.
        position.fetch_add (blockSize);

        // Each wake-up is measured from the fixed start, so a late block does not push back all
        // the later ones. For example, with 512 samples at 44100 Hz, block 9 wakes at 10 × 11.6 ms
        // ≈ 116 ms.
        std::this_thread::sleep_until (start
                                       + std::chrono::duration_cast<Clock::duration> (blockDuration * (double) (block + 1)));
    }
}
