#pragma once

#include "MessageLoop.h"
#include "support/ParameterEventLog.h"

// The plug-in sends its begin-, perform- and end-edit as it gets to the pointer's events, and
// on a loaded machine that can be long after XTest made them: a check waits for the end-edit
// that finishes what it did, not for a fixed time.
namespace HeardGestures
{
    // Runs the message loop until the host has heard at least `count` gestures of the parameter
    // begin and end, none left open, or the generous limit is up; says whether it has.
    inline bool waitForEnds (const ParameterEventLog& log, int parameterIndex, int count = 1)
    {
        return MessageLoop::runUntil (
            [&]
            {
                const auto heard = ParameterEventLog::gestures (log.entriesFor (parameterIndex));
                return heard.ends >= count && heard.begins == heard.ends;
            },
            MessageLoop::generousLimitMilliseconds);
    }
}
