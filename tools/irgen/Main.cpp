// Writes the plug-in's built-in impulse responses.
//
//   brisvale_irgen <output folder> [file name ...]   render all responses, or the named ones
//   brisvale_irgen --list                             file name, display name, seconds
//   brisvale_irgen --stats                            render in memory and print sanity figures

#include "IrDesign.h"
#include "IrEncoder.h"
#include "IrStats.h"
#include "IrSynthesiser.h"

#include <juce_core/juce_core.h>

#include <iostream>

int main (int argc, char** argv)
{
    // The program's own name is skipped, so args[0] is the first user argument.
    const juce::StringArray args (argv + 1, argc - 1);

    if (args.isEmpty() || args[0] == "--help" || args[0] == "-h")
    {
        std::cerr << "usage: brisvale_irgen <output folder> [file name ...]\n"
                     "       brisvale_irgen --list\n"
                     "       brisvale_irgen --stats\n";
        // A bare call is a usage error and exits 1; an explicit help request exits 0.
        return args.isEmpty() ? 1 : 0;
    }

    if (args[0] == "--list")
    {
        for (auto& d : irgen::builtInDesigns())
            std::cout << d.fileName << '\t' << d.displayName << '\t' << d.numFrames / d.sampleRate << '\n';

        return 0;
    }

    if (args[0] == "--stats")
    {
        for (auto& d : irgen::builtInDesigns())
        {
            // Renders each design in memory only; nothing is written to disk.
            const auto s = irgen::IrStats::measure (irgen::IrSynthesiser (d).render(), d.sampleRate);
            std::cout << d.fileName << ": peak " << s.peak << ", L/R correlation " << s.correlation << ", first/last tenth "
                      << s.headToTailDb << " dB, early/late " << s.earlyToLateDb << " dB, DC " << s.largestMean
                      << ", largest step in last tenth " << s.largestStep << '\n';
        }

        return 0;
    }

    // A relative folder is taken from the current working directory.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (args[0]);
    auto failed = false;

    for (auto& d : irgen::builtInDesigns())
    {
        // With names given, only designs whose file name matches one exactly are written; names
        // that match no design are skipped without a message.
        if (args.size() > 1 && ! args.contains (d.fileName))
            continue;

        const auto bytes = irgen::writeResponseFile (d, folder);
        // A negative byte count marks a failed write; the loop goes on with the other designs, and
        // any failure makes the exit code 1.
        failed = failed || bytes < 0;
        std::cout << d.fileName << ": " << d.numFrames << " frames at " << d.sampleRate << " Hz, " << bytes << " bytes\n";
    }

    return failed ? 1 : 0;
}
