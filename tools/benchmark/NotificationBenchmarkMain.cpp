// Times one block of host automation of all 41 audio parameters on an audio thread of its own,
// with the editor's controls closed and open, and prints the median, 99th percentile and worst;
// then how long an outside change takes to reach a control's repaint.
// Run: build/tools/benchmark/brisvale_notification_benchmark [blocks per case, default 5000]

#include "NotificationTiming.h"

#include "editor/controls/BigControlWrapper.h"
#include "processor/PluginProcessor.h"
#include "tests/support/LineControlSet.h"
#include "tests/support/OpenEditor.h"
#include "tests/support/TemporaryHome.h"

#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstdlib>

namespace
{
    void print (const char* name, const NotificationTiming::Figures& f)
    {
        std::printf ("%-34s %8d %11.2f %11.2f %11.2f %11.2f\n", name, f.blocks, f.medianMicroseconds, f.p99Microseconds,
                     f.worstMicroseconds, f.meanMicroseconds);
        std::fflush (stdout);
    }
}

int main (int argc, char** argv)
{
    TemporaryHome home;
    juce::ScopedJuceInitialiser_GUI juce;

    const auto blocks = argc > 1 ? std::max (100, std::atoi (argv[1])) : 5000;
    const auto period = std::chrono::microseconds (1333); // 64 samples at 48 kHz

    AmbrelAudioProcessor processor;

    std::printf ("one block = all 41 audio parameters set and notified on the audio thread; a block every %lld us\n\n",
                 (long long) period.count());
    std::printf ("%-34s %8s %11s %11s %11s %11s\n", "case", "blocks", "median us", "p99 us", "worst us", "mean us");

    // The first pass warms the framework's timer thread and list; it is not printed.
    NotificationTiming::timeBlocks (processor, 200, period);

    print ("editor closed", NotificationTiming::timeBlocks (processor, blocks, period));

    {
        // The bound controls alone: both line panels' and the master column's, without the
        // editor's other listeners (readout, preset buttons).
        LineControlSet lineControls (processor);
        BigControlWrapper masterColumn (&processor);
        masterColumn.setSize (120, 347);
        NotificationTiming::timeBlocks (processor, 200, period);
        print ("bound controls only", NotificationTiming::timeBlocks (processor, blocks, period));
    }

    {
        OpenEditor editor (processor);
        NotificationTiming::timeBlocks (processor, 200, period);
        print ("editor open", NotificationTiming::timeBlocks (processor, blocks, period));
    }

    print ("editor closed again", NotificationTiming::timeBlocks (processor, blocks, period));

    std::printf ("\nfrom an outside change on the audio thread to the knob's repaint on the message thread\n\n");
    std::printf ("%-34s %8s %11s %11s %11s %11s\n", "case", "changes", "median us", "p99 us", "worst us", "mean us");
    print ("change shown", NotificationTiming::timeUpdates (processor, std::max (100, blocks / 10)));
    return 0;
}
