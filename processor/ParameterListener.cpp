#include "PluginProcessor.h"

#include "EqSelection.h"

namespace
{
    // Host indices of the nine slot switches, added after the 41 audio parameters.
    constexpr int firstSlotSwitchIndex = 41;
    constexpr int lastSlotSwitchIndex = 49;
}

void AmbrelAudioProcessor::announceToHost()
{
    recallAnnouncer.announce();
    recallAnnouncer.startWatching();
}

// Runs on whichever thread notified the change, the audio thread included: it only stores
// atomics here, and the slot branch hands over to the preset store.
void AmbrelAudioProcessor::parameterValueChanged (int parameterIndex, float newValue)
{
    // Outside a recall, a notified value is one the host holds (see RecallAnnouncer.h).
    recallAnnouncer.heard (parameterIndex, newValue);

    if (parameterIndex >= firstSlotSwitchIndex && parameterIndex <= lastSlotSwitchIndex)
    {
        // A switch that is only being told to the host again selects nothing.
        if (newValue > 0.5f && ! recallAnnouncer.isAnnouncingOnThisThread())
            selectPresetSlot (parameterIndex);

        return;
    }

    for (auto which : { Line::upper, Line::lower })
    {
        auto l = line (which);

        // The value the parameter holds counts, not the one that came with the notification.
        if (l.freqEQShapeParam != nullptr && parameterIndex == l.freqEQShapeParam->getParameterIndex())
        {
            selectFilterType (which);
            return;
        }

        if (l.freqParam != nullptr && parameterIndex == l.freqParam->getParameterIndex())
        {
            selectSweepBand (which);
            return;
        }

        // A slot recalled, a preset loaded or the type turned after the host prepared and before
        // its first block: that block must play the new response. It is built on the threads a
        // host sets up and edits on, never on the audio thread, which in real time must not wait;
        // a burst of changes builds it once more when it is over (see TypeChangeBursts.h).
        if (l.typeParam != nullptr && parameterIndex == l.typeParam->getParameterIndex())
        {
            const auto preparedOn = preparingThread.load (std::memory_order_relaxed);

            if (preparedOn != nullptr && ! hostHasProcessed.load (std::memory_order_relaxed)
                && (juce::MessageManager::existsAndIsCurrentThread() || juce::Thread::getCurrentThreadId() == preparedOn))
                typeChangeBursts.typeChanged (which == Line::upper ? 0 : 1);

            return;
        }
    }
}

void AmbrelAudioProcessor::selectFilterType (Line which) noexcept
{
    auto l = line (which);

    if (l.freqEQShapeParam != nullptr)
        l.filterType.store (EqSelection::filterTypeForShape (l.freqEQShapeParam->get()), std::memory_order_relaxed);
}

void AmbrelAudioProcessor::selectSweepBand (Line which) noexcept
{
    auto l = line (which);

    if (l.freqParam == nullptr)
        return;

    const auto& frequency = static_cast<const juce::AudioProcessorParameter&> (*l.freqParam);

    // Row 5 has no band: the line keeps the one it has.
    if (const auto band = EqSelection::sweepBandForIndex (EqSelection::sweepBandIndex (frequency.getValue())))
        l.sweepBand.store (*band);
}

void AmbrelAudioProcessor::selectEq (Line which) noexcept
{
    selectFilterType (which);
    selectSweepBand (which);
}
