/*
 * Builds the list of benchmark scenarios. Each entry gives a name, a description and a factory
 * that makes the work for a sample rate and block size. The two chain entries add a fourth string
 * naming an earlier baseline entry, which pairs each chain measurement with its bare counterpart.
 */
#include "BareDelayBaseline.h"
#include "BareReverbBaseline.h"
#include "BenchmarkWork.h"
#include "ChainWork.h"

#include "tests/support/ChainScenarios.h"

std::vector<BenchmarkScenario> allBenchmarkScenarios()
{
    return {
        { "bare-delays", "baseline: two bare stereo delay lines",
          [] (double sampleRate, int blockSize) { return std::make_unique<BareDelayBaseline> (sampleRate, blockSize); } },

        { "delay-lines", "chain: both delay lines (EQ, pan, reverb off)",
          [] (double sampleRate, int blockSize)
          { return std::make_unique<ChainWork> (sampleRate, blockSize, ChainScenarios::bothDelayLinesOnly); },
          "bare-delays" },

        { "bare-reverbs", "baseline: bare delays + 2 convolutions (type 3)",
          [] (double sampleRate, int blockSize) { return std::make_unique<BareReverbBaseline> (sampleRate, blockSize, 3); } },

        { "every-stage", "chain: every stage on (EQs swept, pan, reverb 3)",
          [] (double sampleRate, int blockSize)
          {
              // Reverb type 3 here matches the type 3 that the paired bare-reverbs entry passes to
              // BareReverbBaseline.
              return std::make_unique<ChainWork> (
                  sampleRate, blockSize, [] (AmbrelAudioProcessor& processor) { ChainScenarios::everyStageOn (processor, 3.0f); },
                  ChainWork::Responses::awaited);
          },
          "bare-reverbs" },
    };
}
