#pragma once

#include <string>
#include <vector>

// What one run of the benchmark times and how it prints it.
//   brisvale_benchmark [seconds] [--only <key>,...] [--rates <Hz>,...] [--blocks <n>,...] [--csv]
struct BenchmarkOptions
{
    double audioSeconds = 60.0;
    std::vector<std::string> only; // keys of the scenarios to time; all when empty
    std::vector<double> rates { 44100.0, 48000.0 };
    std::vector<int> blocks { 64, 512, 2048 };
    bool csv = false; // one "fft,rate,block,scenario,cpu seconds,audio seconds" line per case
    bool valid = true;

    bool wants (const std::string& scenarioKey) const;

    static BenchmarkOptions parse (const std::vector<std::string>& arguments);
};
