#include "BareDelayBaseline.h"
#include "BareReverbBaseline.h"
#include "BenchmarkWork.h"
#include "ChainWork.h"
#include "EveryStageWork.h"

std::vector<BenchmarkScenario> allBenchmarkScenarios()
{
    constexpr auto bareDelays = "baseline: two bare stereo delay lines";
    constexpr auto bareReverbs = "baseline: bare delays + 2 convolutions (type 3)";

    return {
        { bareDelays,
          [] (double sampleRate, int blockSize) { return std::make_unique<BareDelayBaseline> (sampleRate, blockSize); } },

        { "chain: both delay lines (EQ, pan, reverb off)",
          [] (double sampleRate, int blockSize)
          { return std::make_unique<ChainWork> (sampleRate, blockSize, ChainWork::bothDelayLinesOnly); },
          bareDelays },

        { bareReverbs,
          [] (double sampleRate, int blockSize) { return std::make_unique<BareReverbBaseline> (sampleRate, blockSize, 3); } },

        { "chain: every stage on (EQs swept, pan, reverb 3)",
          [] (double sampleRate, int blockSize) { return std::make_unique<EveryStageWork> (sampleRate, blockSize, 3); },
          bareReverbs },
    };
}
