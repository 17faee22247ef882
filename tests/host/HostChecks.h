#pragma once

#include <vector>

class CheckContext;

// One named check of what a host sees of the built bundle. To add one: write a
// `void checkSomething (CheckContext&)` in its own file, declare it below, add a line to
// the table in CheckTable.cpp and the file to CMakeLists.txt.
struct HostCheck
{
    enum class Group
    {
        headless,
        editor
    };

    const char* name;
    Group group;
    void (*run) (CheckContext&);
};

// In the order they run.
const std::vector<HostCheck>& allHostChecks();

// Straight through the VST3 interfaces (FactoryChecks.cpp, RawPluginChecks.cpp).
void checkModuleExports (CheckContext&);
void checkFactorySingleton (CheckContext&);
void checkFactoryInfo (CheckContext&);
void checkFactoryClasses (CheckContext&);
void checkRawParameters (CheckContext&);
void checkRawBuses (CheckContext&);
void checkRawPrograms (CheckContext&);

// Through the framework's VST3 hosting (HostedChecks.cpp, StateCheck.cpp).
void checkHostedIdentity (CheckContext&);
void checkHostedParameters (CheckContext&);
void checkHostedBuses (CheckContext&);
void checkHostedInsertionTellsNothing (CheckContext&);
void checkHostBypass (CheckContext&);
void checkHostedLatency (CheckContext&);
void checkStateRoundTrip (CheckContext&);

// A restored state plays the EQ it holds (RestoreEqChecks.cpp).
void checkRestoreEqAfterSwitch (CheckContext&);
void checkRestoreEqBand (CheckContext&);
void checkRestoreSlotTwoSound (CheckContext&);

// A fresh instance's first render against a long-playing one, offline and in real time, in either
// order of restoring and preparing; offline renders that change the reverb types (FirstRenderChecks.cpp).
void checkFirstRender (CheckContext&);
void checkOfflineTypeChange (CheckContext&);

// A slot switch turned on by the host: what the host shows follows the recall (SlotRecallChecks.cpp).
void checkSlotRecallMessageThread (CheckContext&);
void checkSlotRecallInBlock (CheckContext&);
void checkSlotRecallTwoThreadsHeadless (CheckContext&);
void checkSlotRecallTwoThreads (CheckContext&);

// What a host on the bare VST3 interfaces holds of every value, with no component state given to
// the controller at insertion: at insertion, after slot switches, through save and reopen, and
// opening a project in Qtractor's order (HostCopyChecks.cpp).
void checkRawHostCopyAtInsertion (CheckContext&);
void checkRawHostCopyAfterSlotSwitch (CheckContext&);
void checkRawHostCopyRoundTrip (CheckContext&);
void checkRawHostCopyQtractorReopen (CheckContext&);

// A click in, the echo out at exactly the delay time (EchoCheck.cpp).
void checkHostedEcho (CheckContext&);
void checkHostedTail (CheckContext&);

// New largest block sizes at an unchanged rate, reverbs sounding (BlockSizeCheck.cpp).
void checkBlockSizeChanges (CheckContext&);

// Need a display (EditorCheck.cpp, EditorSizeChecks.cpp, EditorReopenCheck.cpp, UpdateBannerCheck.cpp).
void checkEditorWindow (CheckContext&);
void checkEditorSizeSwitch (CheckContext&);
void checkEditorSizeRestore (CheckContext&);
void checkEditorReopen (CheckContext&);
void checkUpdateBanner (CheckContext&);

// The master column under the real pointer, heard by the host (MasterColumnCheck.cpp).
void checkMasterColumnPointer (CheckContext&);

// The line panels under the real pointer while audio plays, heard by the host, and the FREQ dot
// following the sweep (LinePanelChecks.cpp).
void checkLinePanelKnobDrag (CheckContext&);
void checkLinePanelTripClick (CheckContext&);
void checkLinePanelFreqSweep (CheckContext&);

// The editor closed while a knob or a fader cap is still held: the host hears every gesture
// end (GestureCloseCheck.cpp).
void checkGestureClosedWithEditor (CheckContext&);

// The quick preset panel under the real pointer (PresetPanelChecks.cpp).
void checkPresetSlotClick (CheckContext&);
void checkPresetSlotSave (CheckContext&);
