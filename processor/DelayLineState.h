#pragma once

#include <cstdint>

// Running state of one delay line; the memory itself lives beside it in the processor.
struct DelayLineState
{
    float feedbackLeft = 0.0f;
    float feedbackRight = 0.0f;
    int32_t writeIndex = 0;
    int32_t bufferLength = 0;
    float readPosition = 0.0f;
    float delayMs = 0.0f;
    float smoothedFeedback = 0.0f;
    float smoothedWet = 0.0f;
    int32_t bufferSampleRate = 0;
};
