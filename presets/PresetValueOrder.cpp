/*
 * Lists the processor's 41 parameter pointers in preset value order, so position i of the array is
 * the parameter behind the i-th value that forEachField visits and valuesOf returns.
 */
#include "PresetValueOrder.h"

#include "../processor/PluginProcessor.h"

std::array<juce::AudioProcessorParameter*, PresetValueOrder::size>
PresetValueOrder::parametersOf (AmbrelAudioProcessor& p) noexcept
{
    // Entries must follow forEachField one for one: position 4 is upperIsMSParam because upperIsMS
    // is visited fifth, and applicationOrder's numbers 0 to 3 name upperTime, lowerTime,
    // upperTempo and lowerTempo in these same positions.
    return { p.upperTimeParam,     p.lowerTimeParam,      p.upperTempoParam,       p.lowerTempoParam,       p.upperIsMSParam,
             p.lowerIsMSParam,     p.upperIsTripleParam,  p.lowerIsTripletParam,   p.upperFeedParam,        p.lowerFeedParam,
             p.upperDelayWetParam, p.lowerDelayWetParam,  p.upperFreqEQShapeParam, p.lowerFreqEQShapeParam, p.upperFreqParam,
             p.lowerFreqParam,     p.upperFreqLevelParam, p.lowerFreqLevelParam,   p.upperRateParam,        p.lowerRateParam,
             p.upperMainPanParam,  p.lowerMainPanParam,   p.upperPanEQShapeParam,  p.lowerPanEQShapeParam,  p.upperPanShapeParam,
             p.lowerPanShapeParam, p.upperPanLevelParam,  p.lowerPanLevelParam,    p.upperShapeParam,       p.lowerShapeParam,
             p.upperAmbientParam,  p.lowerAmbientParam,   p.upperTypeParam,        p.lowerTypeParam,        p.upperMixParam,
             p.lowerMixParam,      p.upperIsBypassParam,  p.lowerIsBypassParam,    p.mainIsBypassParam,     p.mainMixParam,
             p.isAutogainParam };
}
