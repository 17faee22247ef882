#include "NotificationTiming.h"

#include "editor/controls/BoundControl.h"
#include "processor/PluginProcessor.h"
#include "tests/support/MessageLoop.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace NotificationTiming
{
    Figures timeBlocks (AmbrelAudioProcessor& processor, int blocks, std::chrono::microseconds blockPeriod)
    {
        constexpr int audioParameters = 41;
        const auto& parameters = processor.getParameters();

        std::vector<double> times ((size_t) blocks);
        std::atomic<bool> done { false };

        std::thread audio ([&]
        {
            using Clock = std::chrono::steady_clock;
            auto next = Clock::now();

            for (int block = 0; block < blocks; ++block)
            {
                const auto start = Clock::now();

                for (int index = 0; index < audioParameters; ++index)
                    BoundControl::setAndNotify (*parameters[index], (float) ((block * 7 + index * 13) % 101) / 100.0f);

                times[(size_t) block] = std::chrono::duration<double, std::micro> (Clock::now() - start).count();

                next += blockPeriod;
                std::this_thread::sleep_until (next);
            }

            done.store (true);
        });

        MessageLoop::runUntil ([&] { return done.load(); }, std::chrono::hours (1));
        audio.join();
        MessageLoop::runFor (std::chrono::milliseconds (20));

        return summarise (std::move (times));
    }

    Figures summarise (std::vector<double> microseconds)
    {
        Figures figures;
        figures.blocks = (int) microseconds.size();

        if (microseconds.empty())
            return figures;

        std::sort (microseconds.begin(), microseconds.end());
        const auto at = [&] (double fraction) { return microseconds[(size_t) (fraction * (double) (microseconds.size() - 1))]; };

        figures.medianMicroseconds = at (0.5);
        figures.p99Microseconds = at (0.99);
        figures.worstMicroseconds = microseconds.back();
        figures.meanMicroseconds = std::accumulate (microseconds.begin(), microseconds.end(), 0.0) / (double) microseconds.size();
        return figures;
    }
}
