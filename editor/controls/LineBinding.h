#pragma once

#include "../../processor/PluginProcessor.h"

// The parameters a line panel binds. The line flag picks the processor's members of line 1
// ("Upper_" IDs) or of line 2 ("Lower_" IDs); it is the only thing that differs between the
// two panels, so every block takes its parameters from here rather than naming a line.
namespace LineBinding
{
    inline AmbrelAudioProcessor::LineMembers of (AmbrelAudioProcessor& processor, bool upper) noexcept
    {
        return processor.line (upper ? AmbrelAudioProcessor::Line::upper : AmbrelAudioProcessor::Line::lower);
    }
}
