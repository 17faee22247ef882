#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a host must see of one parameter of the plug-in, in host order.
struct ExpectedParameter
{
    enum class Kind
    {
        stepped,
        continuous,
        toggle
    };

    std::string id;
    std::string name;
    Kind kind;
    double minimum = 0.0;
    double maximum = 1.0;
    double step = 0.0;
    double defaultValue = 0.0; // plain value; 0 or 1 for a toggle

    double normalise (double plain) const noexcept;
    double defaultNormalised() const noexcept { return normalise (defaultValue); }

    // A plain value on the parameter's grid at roughly the given fraction of its range.
    double plainOnGridAt (double fraction) const noexcept;
};

namespace ExpectedParameters
{
    constexpr int numAudio = 41;
    constexpr int numSlots = 9;
    constexpr int numOwn = numAudio + numSlots; // the plug-in's own parameters
    constexpr int numHostVisible = numOwn + 1; // plus the framework's bypass
    constexpr uint32_t bypassId = 0x62797073; // 'byps'

    // The 50 parameters of the plug-in in host order: 41 audio parameters, then the slot switches.
    const std::vector<ExpectedParameter>& own();

    // Where the parameter with this ID stands in host order, or -1.
    int hostIndexOf (const std::string& id);

    // The VST3 parameter ID the framework derives from a string ID.
    uint32_t vst3IdFor (const std::string& utf8Id);
}
