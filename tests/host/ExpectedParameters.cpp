/*
 * Builds the expected parameter list once and answers questions about it: own() keeps a static
 * vector made by makeOwnParameters, which adds two delay lines of 19 parameters, three master
 * parameters and nine slot switches, 50 in all. hostIndexOf searches that vector linearly, and
 * vst3IdFor hashes a UTF-8 ID code point by code point. normalise and plainOnGridAt map between
 * plain values and fractions of the range according to each parameter's kind.
 */
#include "ExpectedParameters.h"

#include <cmath>

double ExpectedParameter::normalise (double plain) const noexcept
{
    // A toggle's plain value is already 0 or 1, so it passes through unchanged.
    if (kind == Kind::toggle)
        return plain;

    // A linear map onto 0..1: Feed, 0.01 to 0.9, at plain 0.5 gives 0.49 / 0.89, about 0.551.
    return (plain - minimum) / (maximum - minimum);
}

double ExpectedParameter::plainOnGridAt (double fraction) const noexcept
{
    // Toggles switch at the midpoint: 0.5 gives 1, 0.49 gives 0.
    if (kind == Kind::toggle)
        return fraction >= 0.5 ? 1.0 : 0.0;

    const auto plain = minimum + fraction * (maximum - minimum);

    if (kind == Kind::continuous)
        return plain;

    // Rounds to the nearest step counted from the minimum: Feed at fraction 0.333 is 0.30637
    // plain, 29.637 steps, rounded to 30, giving 0.31.
    return minimum + step * std::round ((plain - minimum) / step);
}

namespace
{
    using Kind = ExpectedParameter::Kind;

    ExpectedParameter stepped (const std::string& id, const std::string& name, double minimum, double maximum,
                               double defaultValue)
    {
        // Every stepped parameter uses the same step of 0.01.
        return { id, name, Kind::stepped, minimum, maximum, 0.01, defaultValue };
    }

    ExpectedParameter continuous (const std::string& id, const std::string& name)
    {
        // A step of 0 never reaches the rounding in plainOnGridAt, because continuous values
        // return before it.
        return { id, name, Kind::continuous, 0.0, 1.0, 0.0, 0.5 };
    }

    ExpectedParameter toggle (const std::string& id, const std::string& name, bool on)
    {
        // A step of 1 leaves toggles with only the plain values 0 and 1.
        return { id, name, Kind::toggle, 0.0, 1.0, 1.0, on ? 1.0 : 0.0 };
    }

    // One delay line's 19 parameters; the lines differ in prefixes, one ID spelling and one default.
    void addLine (std::vector<ExpectedParameter>& list, bool upper)
    {
        const std::string id = upper ? "Upper_" : "Lower_";
        const std::string name = upper ? "1st " : "2nd ";
        const auto p = [&] (const char* suffix) { return id + suffix; };
        const auto n = [&] (const char* suffix) { return name + suffix; };

        list.push_back (stepped (p ("Time"), n ("MS"), 0.1, 5000.0, 500.0));
        list.push_back (stepped (p ("Tempo"), n ("Tempo"), 0.1, 5000.0, 500.0));
        list.push_back (toggle (p ("is_MS"), n ("is MS"), true));
        list.push_back (toggle (p (upper ? "is_Triple" : "is_Triplet"), n ("is Triplet"), false));
        list.push_back (stepped (p ("Feed"), n ("Feed"), 0.01, 0.9, 0.5));
        list.push_back (stepped (p ("Delay_Wet"), n ("Delay Wet"), 0.0, 1.0, 0.5));
        list.push_back (stepped (p ("Freq_EQShape"), n ("EQ Shape"), 0.0, 3.0, 0.0));
        list.push_back (stepped (p ("Freq"), n ("EQ Freq"), 300.0, 14500.0, 300.0));
        list.push_back (stepped (p ("Freq_Level"), n ("EQ Rate"), 0.0, 16.0, 1.0));
        list.push_back (stepped (p ("Rate"), n ("EQ Level"), 0.1, 12.0, 1.0));
        list.push_back (continuous (p ("Main_Pan"), n ("Main Pan")));
        // The Autopan default is on for the upper line only.
        list.push_back (toggle (p ("Pan_EQShape"), n ("Autopan"), upper));
        list.push_back (stepped (p ("Pan_Shape"), n ("Pan Shape"), 0.0, 2.0, 0.0));
        list.push_back (stepped (p ("Pan_Level"), n ("Pan Level"), 0.0, 16.0, 0.5));
        list.push_back (stepped (p ("Shape"), n ("Pan Rate"), 0.0, 1.0, 0.5));
        list.push_back (stepped (p ("Ambient"), n ("Ambient"), 0.0, 1.0, 0.4));
        list.push_back (stepped (p ("Type"), n ("AmbType"), 1.0, 8.0, 1.0));
        list.push_back (stepped (p ("Mix"), n ("Mix"), 0.0, 1.0, 1.0));
        list.push_back (toggle (p ("is_Bypass"), n ("Bypass"), false));
    }

    std::vector<ExpectedParameter> makeOwnParameters()
    {
        std::vector<ExpectedParameter> list;
        // The upper line takes host indices 0 to 18 and the lower 19 to 37; the three master
        // parameters follow at 38 to 40, then the slots at 41 to 49.
        addLine (list, true);
        addLine (list, false);

        list.push_back (toggle ("Main_is_Bypass", "Bypass", false));
        list.push_back (stepped ("Main_Mix", "Mix", 0.0, 1.0, 1.0));
        list.push_back (toggle ("is_Autogain", "Autogain", true));

        // Slot switches: "Preset 1" comes first and is on; its ID is "preset_9", there is no "preset_8".
        for (int slot = 1; slot <= ExpectedParameters::numSlots; ++slot)
        {
            // Slot 2 gets "preset_7" and slot 9 "preset_0", so the IDs run 9, then 7 down to 0.
            const auto id = slot == 1 ? std::string ("preset_9") : "preset_" + std::to_string (9 - slot);
            list.push_back (toggle (id, "Preset " + std::to_string (slot), slot == 1));
        }

        return list;
    }

    // Decodes the next code point of a UTF-8 string (the IDs are ASCII, but the rule is per code point).
    uint32_t nextCodePoint (const std::string& text, size_t& i)
    {
        const auto lead = static_cast<unsigned char> (text[i++]);
        // The lead byte's high bits give the number of continuation bytes: from 0xf0 three, from
        // 0xe0 two, from 0xc0 one.
        const int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        // The mask keeps the lead byte's payload bits: 0x3f >> 1 is 0x1f for two bytes, >> 2 is
        // 0x0f for three, >> 3 is 0x07 for four.
        uint32_t c = extra == 0 ? lead : (lead & (0x3fu >> extra));

        // Stops at the end of the string, so a truncated sequence reads no further; i is left past
        // every byte consumed.
        for (int k = 0; k < extra && i < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char> (text[i++]) & 0x3fu);

        return c;
    }
}

const std::vector<ExpectedParameter>& ExpectedParameters::own()
{
    // Built on the first call and shared by every later one.
    static const auto list = makeOwnParameters();
    return list;
}

int ExpectedParameters::hostIndexOf (const std::string& id)
{
    const auto& parameters = own();

    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == id)
            return (int) i;

    return -1;
}

uint32_t ExpectedParameters::vst3IdFor (const std::string& utf8Id)
{
    uint32_t h = 0;

    // nextCodePoint advances i, so the loop takes one code point per pass.
    for (size_t i = 0; i < utf8Id.size();)
        h = 31u * h + nextCodePoint (utf8Id, i);

    // The sum wraps modulo 2^32 and the top bit is cleared: "ab" gives 31 × 97 + 98 = 3105.
    return h & 0x7fffffffu;
}
