/*
 * Holds the nine built-in presets as a constant table and turns one column of it into a
 * FactoryPreset. Each field visited takes the next row of the chosen slot's column. Boolean fields
 * become true for any nonzero entry, and the others take the float as it stands.
 */
#include "FactoryPresetTable.h"

#include "PresetValueOrder.h"

#include <type_traits>

namespace
{
    // One row per value in preset value order, one column per slot (1 to 9). Every entry
    // names one 32-bit float exactly; switches are 1 (on) and 0 (off).
    constexpr float table[PresetValueOrder::size][FactoryPresetTable::numSlots] = {
        /* Upper_Time         */ { 1, 1, 1, 1, 1, 1, 1, 1, 1 },
        /* Lower_Time         */ { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f },
        /* Upper_Tempo        */
        { 0.26669934f, 0.1300006f, 0.0699994f, 0.26672134f, 0.000016000322f, 0.26667935f, 0.26668334f, 0.13334866f, 0.13f },
        /* Lower_Tempo        */ { 0.2f, 0.26999938f, 0, 0.40006799f, 0.20002f, 0.06666733f, 0.066685334f, 0.06666733f, 0.13f },
        /* Upper_is_MS        */ { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        /* Lower_is_MS        */ { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        /* Upper_is_Triple    */ { 0, 0, 0, 1, 0, 0, 1, 0, 1 },
        /* Lower_is_Triplet   */ { 0, 0, 0, 1, 0, 0, 1, 0, 0 },
        /* Upper_Feed         */
        { 0.67415726f, 0.46067417f, 0.7752809f, 0.7078652f, 0.76404494f, 0.61797756f, 0.7752809f, 0.33707863f, 0.76f },
        /* Lower_Feed         */
        { 0.7303371f, 0.39325842f, 0.8651685f, 0.22471909f, 0.6853933f, 0.7752809f, 0.7303371f, 0.30337077f, 0.73f },
        /* Upper_Delay_Wet    */ { 0.55f, 0.52f, 0.52f, 0.51f, 0.57f, 0.63f, 0.51f, 0.65f, 0.57f },
        /* Lower_Delay_Wet    */ { 0.65999997f, 0.74f, 0.74f, 0.48f, 0.63f, 0.83f, 0.63f, 0.65999997f, 0.63f },
        /* Upper_Freq_EQShape */ { 0, 0, 0, 0.6666667f, 0.6666667f, 0, 0, 0, 0.67f },
        /* Lower_Freq_EQShape */ { 0, 0.67f, 0, 0.33333334f, 0, 0, 0, 0, 0.67f },
        /* Upper_Freq         */ { 0.2f, 0, 0.6f, 0.6f, 0.2f, 0, 0.4f, 0.6f, 0.6f },
        /* Lower_Freq         */ { 0.6f, 0.6f, 0.8f, 0.2f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f },
        /* Upper_Freq_Level   */ { 0.135f, 0.69f, 0.29333332f, 0.03833333f, 0.19833332f, 0, 0.59f, 0.6634555f, 0.66f },
        /* Lower_Freq_Level   */ { 0.27f, 0.086666666f, 0.21666665f, 0.12833333f, 0.54f, 0, 0.54f, 0.27141362f, 0.27f },
        /* Upper_Rate         */ { 0.32352942f, 0, 1, 0.9336134f, 0.40840334f, 0, 0.83361346f, 0.71583337f, 0.72f },
        /* Lower_Rate         */ { 0.84033614f, 0.5781512f, 0.39663866f, 0.33529416f, 1, 0, 1, 0.8441667f, 0.59f },
        /* Upper_Main_Pan     */ { 0.5f, 0.24f, 0.44f, 0.57f, 0.5f, 0.72999996f, 1, 0.84999996f, 0.39f },
        /* Lower_Main_Pan     */ { 0.48f, 0.78999996f, 0.53f, 0.5f, 0.14999999f, 0.26999998f, 0.19999999f, 0.42f, 0.37f },
        /* Upper_Pan_EQShape  */ { 1, 1, 0, 1, 1, 0, 1, 0, 1 },
        /* Lower_Pan_EQShape  */ { 1, 1, 0, 1, 0, 0, 1, 0, 1 },
        /* Upper_Pan_Shape    */ { 0.5f, 0, 0, 0.5f, 0, 0, 0, 0, 0 },
        /* Lower_Pan_Shape    */ { 0.5f, 0.5f, 0.5f, 0.5f, 0, 0.5f, 0, 0.5f, 0 },
        /* Upper_Pan_Level    */ { 0.91f, 1, 1, 0.3983333f, 0.82f, 0, 0.29666665f, 0, 0.72f },
        /* Lower_Pan_Level    */ { 0.74f, 0.20666666f, 0.77f, 0.5516667f, 0.7683334f, 0, 0.35999998f, 0, 0.77f },
        /* Upper_Shape        */ { 0.71999997f, 0.52f, 0.52f, 0.89f, 1, 0, 0.94f, 0, 0 },
        /* Lower_Shape        */ { 0.45f, 0.66999996f, 0, 0.75f, 0.78f, 0, 0.57f, 0, 0.78f },
        /* Upper_Ambient      */ { 0.93f, 0.59f, 0, 1, 0.32999998f, 0.51f, 0.63f, 0.59f, 0.65f },
        /* Lower_Ambient      */ { 0.81f, 0.98999995f, 0, 0.32f, 0.91999996f, 0.41f, 0.64f, 0.14f, 0.74f },
        /* Upper_Type         */ { 0.29f, 0.2857143f, 0.71f, 1, 0.6785714f, 0.42857143f, 0.2857143f, 0.6785714f, 0.68f },
        /* Lower_Type         */
        { 0.14f, 0.5714286f, 0.67999995f, 0.6785714f, 0.60714287f, 0.14285715f, 0.60714287f, 0.60714287f, 0.61f },
        /* Upper_Mix          */ { 0.74f, 0.7f, 0.7f, 0.74f, 0.74f, 0.64f, 0.64f, 0.61f, 1 },
        /* Lower_Mix          */ { 0.59f, 0.78f, 0.78f, 0.7f, 1, 0.61f, 1, 0.61f, 1 },
        /* Upper_is_Bypass    */ { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        /* Lower_is_Bypass    */ { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        /* Main_is_Bypass     */ { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        /* Main_Mix           */ { 0.7f, 0.91999996f, 0.91999996f, 1, 0.7f, 1, 0.7f, 0.7f, 0.72f },
        /* is_Autogain        */ { 0, 0, 0, 1, 0, 0, 0, 0, 0 },
    };
}

FactoryPreset FactoryPresetTable::make (int slot)
{
    FactoryPreset preset;
    // The slot is clamped to 1..9 before it becomes a zero-based column. Slot 0 reads column 0, as
    // slot 1 does, and slot 12 reads column 8, as slot 9 does.
    const auto column = (size_t) juce::jlimit (1, numSlots, slot) - 1;
    // Captured by reference, so it advances once per visited field across the whole walk.
    size_t row = 0;

    // forEachField must visit the fields in the table's row order and number. Nothing here checks
    // that a field lines up with the row labelled for it, so a reordered field would silently take
    // a neighbour's value.
    PresetValueOrder::forEachField (preset,
                                    [&] (auto& field)
                                    {
                                        // Post-increment reads the current row before stepping on:
                                        // the first field reads row 0, the second row 1.
                                        const auto value = table[row++][column];

                                        // Chosen at compile time per field type; decay strips the
                                        // reference the generic lambda receives, so a bool& field
                                        // matches bool.
                                        if constexpr (std::is_same_v<std::decay_t<decltype (field)>, bool>)
                                            field = value != 0.0f;
                                        else
                                            field = value;
                                    });

    // Every call builds a fresh preset from the table, so nothing is cached between slots.
    return preset;
}
