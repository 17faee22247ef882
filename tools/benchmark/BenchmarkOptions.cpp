/*
 * Turns command-line words into BenchmarkOptions. parse walks the arguments once, consuming the
 * word after --only, --rates or --blocks as a comma list. It stops at the first word it cannot
 * use, leaving valid false. wants then filters scenarios by key.
 */
#include "BenchmarkOptions.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace
{
    std::vector<std::string> splitAtCommas (const std::string& text)
    {
        std::vector<std::string> parts;
        std::stringstream stream (text);
        std::string part;

        // Empty pieces are dropped, so "a,,b" gives two parts and "," gives none.
        while (std::getline (stream, part, ','))
            if (! part.empty())
                parts.push_back (part);

        return parts;
    }

    template <typename Number>
    bool parseNumbers (const std::string& text, std::vector<Number>& numbers)
    {
        numbers.clear();

        for (const auto& part : splitAtCommas (text))
        {
            char* end = nullptr;
            const auto value = std::strtod (part.c_str(), &end);

            // Rejects a piece with no number, trailing text such as "48k", or a value not above
            // zero, NaN included.
            if (end == part.c_str() || *end != '\0' || ! (value > 0.0))
                return false;

            numbers.push_back ((Number) value);
        }

        // A list made only of commas fails here instead of leaving the option empty.
        return ! numbers.empty();
    }
}

bool BenchmarkOptions::wants (const std::string& scenarioKey) const
{
    // An empty list means every scenario is timed.
    return only.empty() || std::find (only.begin(), only.end(), scenarioKey) != only.end();
}

BenchmarkOptions BenchmarkOptions::parse (const std::vector<std::string>& arguments)
{
    BenchmarkOptions options;

    for (size_t i = 0; i < arguments.size() && options.valid; ++i)
    {
        const auto& argument = arguments[i];
        const auto hasValue = i + 1 < arguments.size();

        // A flag that needs a value but comes last falls through to the number test and makes the
        // run invalid. Any positive number is the audio length, raised to at least 1 s, so "0.2"
        // gives 1 s, and a later number replaces an earlier one.
        if (argument == "--csv")
            options.csv = true;
        else if (argument == "--only" && hasValue)
            options.only = splitAtCommas (arguments[++i]);
        else if (argument == "--rates" && hasValue)
            options.valid = parseNumbers (arguments[++i], options.rates);
        else if (argument == "--blocks" && hasValue)
            options.valid = parseNumbers (arguments[++i], options.blocks);
        else if (std::atof (argument.c_str()) > 0.0)
            options.audioSeconds = std::max (1.0, std::atof (argument.c_str()));
        else
            options.valid = false;
    }

    return options;
}
