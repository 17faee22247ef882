/*
 * Measures parameter notification costs with two threads. A spawned thread plays the audio thread,
 * while the caller runs the message loop until that thread sets done and then joins it. timeBlocks
 * times each pass that sets and notifies the first 41 parameters, paced by an absolute schedule.
 * timeUpdates times each change of a knob's parameter until its repaint request, which a
 * RepaintClock installed as the knob's cached image catches. Both hand their samples to summarise.
 */
#include "NotificationTiming.h"

#include "editor/controls/BoundControl.h"
#include "editor/controls/ScrollKnobComponent.h"
#include "processor/PluginProcessor.h"
#include "tests/support/MessageLoop.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace
{
    using Clock = std::chrono::steady_clock;

    // Notes when the component it is installed on asks for a repaint (no display needed).
    class RepaintClock : public juce::CachedComponentImage
    {
    public:
        // Keeps a reference to the caller's atomic, which must stay valid while repaints can
        // arrive. The stamp is steady-clock ticks since the clock's epoch.
        explicit RepaintClock (std::atomic<Clock::rep>& stampToSet)
            : stamp (stampToSet)
        {
        }

        void paint (juce::Graphics&) override {}
        // Both invalidation paths stamp the time, so a whole or a partial repaint request ends a
        // wait.
        bool invalidateAll() override
        {
            note();
            return false;
        }
        bool invalidate (const juce::Rectangle<int>&) override
        {
            note();
            return false;
        }
        void releaseResources() override {}

    private:
        void note() { stamp.store (Clock::now().time_since_epoch().count()); }

        std::atomic<Clock::rep>& stamp;
    };
}

namespace NotificationTiming
{
    Figures timeBlocks (AmbrelAudioProcessor& processor, int blocks, std::chrono::microseconds blockPeriod)
    {
        // Only the first 41 entries of getParameters are set and notified.
        constexpr int audioParameters = 41;
        const auto& parameters = processor.getParameters();

        std::vector<double> times ((size_t) blocks);
        std::atomic<bool> done { false };

        std::thread audio (
            [&]
            {
                using Clock = std::chrono::steady_clock;
                auto next = Clock::now();

                for (int block = 0; block < blocks; ++block)
                {
                    const auto start = Clock::now();

                    for (int index = 0; index < audioParameters; ++index)
                        BoundControl::setAndNotify (*parameters[index], (float) ((block * 7 + index * 13) % 101) / 100.0f);

                    // Only the set-and-notify loop is timed; the sleep stays outside it.
                    times[(size_t) block] = std::chrono::duration<double, std::micro> (Clock::now() - start).count();

                    // next advances by a fixed period from the first start, so a slow block
                    // shortens the following sleep instead of shifting every later block.
                    next += blockPeriod;
                    std::this_thread::sleep_until (next);
                }

                done.store (true);
            });

        // The message loop runs here during the blocks, so updates posted to the message thread
        // are delivered while they are timed. The hour is only an upper bound.
        MessageLoop::runUntil ([&] { return done.load(); }, std::chrono::hours (1));
        audio.join();
        // A further 20 ms lets updates still queued from the last blocks be delivered before the
        // next case.
        MessageLoop::runFor (std::chrono::milliseconds (20));

        return summarise (std::move (times));
    }

    Figures timeUpdates (AmbrelAudioProcessor& processor, int changes)
    {
        // A blank, cleared 132-pixel square image serves as the knob's face.
        juce::Image picture (juce::Image::ARGB, 132, 132, true);
        juce::DrawableImage face;
        face.setImage (picture);

        auto& parameter = *processor.upperFeedParam;
        ScrollKnobComponent knob (&face, &parameter, 0.0f);
        knob.setBounds (0, 0, 66, 66);
        knob.setVisible (true);

        std::atomic<Clock::rep> repaintedAt { 0 };
        // The component takes ownership of the RepaintClock, and each repaint the knob asks for
        // stamps repaintedAt.
        knob.setCachedComponentImage (new RepaintClock (repaintedAt));

        std::vector<double> times;
        times.reserve ((size_t) changes);
        std::atomic<bool> done { false };

        std::thread audio (
            [&]
            {
                for (int change = 0; change < changes; ++change)
                {
                    // Cleared before each change so that a stamp from the previous round cannot
                    // end this wait. The 50 µs polling does not enter the figure, because the end
                    // time is the stamp itself.
                    repaintedAt.store (0);
                    const auto start = Clock::now();
                    // Alternating 0.25 and 0.75 makes every change differ from the one before.
                    BoundControl::setAndNotify (parameter, change % 2 == 0 ? 0.25f : 0.75f);

                    while (repaintedAt.load() == 0)
                        std::this_thread::sleep_for (std::chrono::microseconds (50));

                    // Rebuilds a time point on the same clock from the stored tick count.
                    const auto end = Clock::time_point (Clock::duration (repaintedAt.load()));
                    times.push_back (std::chrono::duration<double, std::micro> (end - start).count());
                    // The pause cycles through 2, 3, 4, 5 and 6 ms with change % 5.
                    std::this_thread::sleep_for (std::chrono::milliseconds (2 + change % 5));
                }

                done.store (true);
            });

        MessageLoop::runUntil ([&] { return done.load(); }, std::chrono::hours (1));
        audio.join();

        return summarise (std::move (times));
    }

    Figures summarise (std::vector<double> microseconds)
    {
        Figures figures;
        figures.blocks = (int) microseconds.size();

        // Empty input returns a count of 0 and zero figures, which also keeps at from indexing
        // size() - 1 on an empty vector.
        if (microseconds.empty())
            return figures;

        std::sort (microseconds.begin(), microseconds.end());
        // at truncates fraction times the last index: for 5000 samples the median is index (int)
        // (0.5 × 4999) = 2499 and p99 is (int) (0.99 × 4999) = 4949.
        const auto at = [&] (double fraction) { return microseconds[(size_t) (fraction * (double) (microseconds.size() - 1))]; };

        figures.medianMicroseconds = at (0.5);
        figures.p99Microseconds = at (0.99);
        figures.worstMicroseconds = microseconds.back();
        figures.meanMicroseconds = std::accumulate (microseconds.begin(), microseconds.end(), 0.0) / (double) microseconds.size();
        return figures;
    }
}
