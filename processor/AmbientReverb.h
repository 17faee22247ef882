#pragma once

#include <cstddef>

// The eight embedded impulse responses of the ambient reverb, by ambient type 1..8.
namespace AmbientReverb
{
    constexpr int firstType = 1;
    constexpr int lastType = 8;

    struct ImpulseResponse
    {
        const char* resourceName = nullptr; // name in BinaryData
        const void* data = nullptr;         // null while the resource is not embedded
        size_t size = 0;
    };

    // Type value 1..8 truncated toward zero, so 1.99 still plays type 1.
    int typeFromValue (float typeValue) noexcept;

    // The response of a type; empty for a type outside 1..8.
    ImpulseResponse impulseResponseForType (int type) noexcept;
}
