/*
 * Lists every host check with a name, a group and the function that runs it, in the order the
 * checks run. The 29 headless checks come first and the 13 editor checks follow them. The list is
 * a function-local static, so it is built once on the first call and shared after that. A new
 * check is added by declaring its function in HostChecks.h and giving it an entry here, in a
 * position that respects the ordering the comment below asks for.
 */
#include "HostChecks.h"

// A reference to the static table, valid until the program ends. C++11 makes its first
// initialisation thread-safe, so callers on any thread see the same fully built list.
const std::vector<HostCheck>& allHostChecks()
{
    using Group = HostCheck::Group;

    // The factory checks come first: they count references to a factory nobody else holds yet.
    static const std::vector<HostCheck> checks {
        { "module-exports", Group::headless, checkModuleExports },
        { "factory-singleton", Group::headless, checkFactorySingleton },
        { "factory-info", Group::headless, checkFactoryInfo },
        { "factory-classes", Group::headless, checkFactoryClasses },
        { "vst3-parameters", Group::headless, checkRawParameters },
        { "vst3-buses", Group::headless, checkRawBuses },
        { "vst3-programs", Group::headless, checkRawPrograms },
        { "hosted-identity", Group::headless, checkHostedIdentity },
        { "hosted-parameters", Group::headless, checkHostedParameters },
        { "hosted-buses", Group::headless, checkHostedBuses },
        { "hosted-insertion-tells-nothing", Group::headless, checkHostedInsertionTellsNothing },
        { "host-bypass", Group::headless, checkHostBypass },
        { "hosted-latency", Group::headless, checkHostedLatency },
        { "state-round-trip", Group::headless, checkStateRoundTrip },
        { "slot-recall-message-thread", Group::headless, checkSlotRecallMessageThread },
        { "slot-recall-in-block", Group::headless, checkSlotRecallInBlock },
        { "slot-recall-two-threads-headless", Group::headless, checkSlotRecallTwoThreadsHeadless },
        { "vst3-host-copy-insertion", Group::headless, checkRawHostCopyAtInsertion },
        { "vst3-host-copy-slot-switch", Group::headless, checkRawHostCopyAfterSlotSwitch },
        { "vst3-host-copy-round-trip", Group::headless, checkRawHostCopyRoundTrip },
        { "vst3-host-copy-qtractor-reopen", Group::headless, checkRawHostCopyQtractorReopen },
        { "restore-eq-after-switch", Group::headless, checkRestoreEqAfterSwitch },
        { "restore-eq-band", Group::headless, checkRestoreEqBand },
        { "restore-slot-2-sound", Group::headless, checkRestoreSlotTwoSound },
        { "first-render", Group::headless, checkFirstRender },
        { "offline-type-change", Group::headless, checkOfflineTypeChange },
        { "hosted-echo", Group::headless, checkHostedEcho },
        { "hosted-tail", Group::headless, checkHostedTail },
        { "block-size-changes", Group::headless, checkBlockSizeChanges },
        { "editor-window", Group::editor, checkEditorWindow },
        { "editor-size-switch", Group::editor, checkEditorSizeSwitch },
        { "editor-size-restore", Group::editor, checkEditorSizeRestore },
        { "editor-reopen", Group::editor, checkEditorReopen },
        { "preset-slot-click", Group::editor, checkPresetSlotClick },
        { "preset-slot-save", Group::editor, checkPresetSlotSave },
        { "master-column-pointer", Group::editor, checkMasterColumnPointer },
        { "line-panel-knob-drag", Group::editor, checkLinePanelKnobDrag },
        { "line-panel-trip-click", Group::editor, checkLinePanelTripClick },
        { "line-panel-freq-sweep", Group::editor, checkLinePanelFreqSweep },
        { "slot-recall-two-threads", Group::editor, checkSlotRecallTwoThreads },
        { "gesture-closed-with-editor", Group::editor, checkGestureClosedWithEditor },
        { "update-banner", Group::editor, checkUpdateBanner }
    };

    // Every call returns the same vector, so pointers to its entries stay valid across calls.
    return checks;
}
