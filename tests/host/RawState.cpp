/*
 * Captures and interprets a component's saved state. of reads getState into bytes, and restore
 * feeds those bytes to the component and then to the controller. pluginValues turns the bytes into
 * one normalised value per host-visible parameter, in host order. idAt, nameAt and sameSetting map
 * a host index to its expected ID, name and comparison rule, with index numOwn standing for
 * bypass.
 */
#include "RawState.h"

#include "ExpectedParameters.h"
#include "RawHostObjects.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <cstring>

using namespace Steinberg;

namespace
{
    constexpr const char* privateDataMagic = "JUCEPrivateData";

    // Reads the bypass flag from a trailer laid out as the tree's bytes, then its size as a
    // little-endian int64, then the magic text. In a 100-byte state with the 15-character magic,
    // the size sits at bytes 77 to 84 and the tree must fit in the 77 bytes before it. Any
    // mismatch reads as not bypassed.
    bool bypassOf (const juce::MemoryBlock& state)
    {
        const auto magicLength = std::strlen (privateDataMagic);
        const auto size = state.getSize();

        if (size < magicLength + sizeof (juce::int64))
            return false;

        const auto* bytes = static_cast<const char*> (state.getData());

        if (std::memcmp (bytes + size - magicLength, privateDataMagic, magicLength) != 0)
            return false;

        juce::int64 treeSize = 0;
        std::memcpy (&treeSize, bytes + size - magicLength - sizeof (juce::int64), sizeof (juce::int64));
        treeSize = (juce::int64) juce::ByteOrder::swapIfBigEndian ((juce::uint64) treeSize);

        // Rejects a size that is zero, negative or larger than the bytes before it, so the read
        // below stays inside the block.
        if (treeSize <= 0 || (size_t) treeSize > size - magicLength - sizeof (juce::int64))
            return false;

        const auto tree = juce::ValueTree::readFromData (bytes + size - magicLength - sizeof (juce::int64) - (size_t) treeSize,
                                                         (size_t) treeSize);
        return (bool) tree.getProperty ("Bypass", false);
    }
}

juce::MemoryBlock RawState::of (Vst::IComponent& component)
{
    RawStream stream;
    component.getState (&stream);
    return stream.getData();
}

void RawState::restore (Vst::IComponent& component, Vst::IEditController& controller, const juce::MemoryBlock& state)
{
    // Each side gets its own stream over the same bytes so both read from the start, and the
    // component is restored before the controller is told.
    RawStream forComponent (state);
    component.setState (&forComponent);

    RawStream forController (state);
    controller.setComponentState (&forController);
}

std::vector<double> RawState::pluginValues (const juce::MemoryBlock& state)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());

    // Any state that is not XML with a Delay root gives an empty vector.
    if (xml == nullptr || ! xml->hasTagName ("Delay"))
        return {};

    const auto& expected = ExpectedParameters::own();
    std::vector<double> values;

    // Each audio parameter is read in plain units from the attribute named by its ID and
    // normalised by its own rule.
    for (int i = 0; i < ExpectedParameters::numAudio; ++i)
        values.push_back (expected[(size_t) i].normalise (xml->getDoubleAttribute (juce::String (expected[(size_t) i].id))));

    // Host index 41 + j is slot j + 1, stored by its switch's position 8 - j.
    for (int j = 0; j < ExpectedParameters::numSlots; ++j)
        values.push_back (xml->getIntAttribute ("preset_" + juce::String (ExpectedParameters::numSlots - 1 - j)) != 0 ? 1.0
                                                                                                                      : 0.0);

    // Bypass is appended last, after the slot switches.
    values.push_back (bypassOf (state) ? 1.0 : 0.0);
    return values;
}

Vst::ParamID RawState::idAt (int hostIndex)
{
    if (hostIndex == ExpectedParameters::numOwn)
        return ExpectedParameters::bypassId;

    return ExpectedParameters::vst3IdFor (ExpectedParameters::own()[(size_t) hostIndex].id);
}

juce::String RawState::nameAt (int hostIndex)
{
    if (hostIndex == ExpectedParameters::numOwn)
        return "Bypass";

    return ExpectedParameters::own()[(size_t) hostIndex].name;
}

bool RawState::sameSetting (int hostIndex, double a, double b)
{
    // Indices from numOwn on are compared like toggles: only the side of 0.5 matters, so 0.49 and
    // 0.6 differ while 0.6 and 1.0 match.
    if (hostIndex >= ExpectedParameters::numOwn)
        return (a >= 0.5) == (b >= 0.5);

    const auto& parameter = ExpectedParameters::own()[(size_t) hostIndex];

    if (parameter.kind == ExpectedParameter::Kind::toggle)
        return (a >= 0.5) == (b >= 0.5);

    // Values are snapped to the parameter's grid in plain units and normalised again, so two
    // values rounding to the same step count as one setting.
    const auto onGrid = [&] (double value) { return parameter.normalise (parameter.plainOnGridAt (value)); };
    return std::abs (onGrid (a) - onGrid (b)) <= 1.0e-4;
}
