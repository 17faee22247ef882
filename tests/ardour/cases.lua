-- What the session round trip covers. Each case is one track holding its own instance of the
-- plug-in. `slot` (optional) names a preset switch that is turned on first, so that slot's preset
-- is applied (the host must then see the preset's values, and after reopening that switch alone
-- must be on); `set` then edits parameters by display name to normalised values. After the session
-- is reopened in a new process, every edited parameter must read back as set and every other
-- parameter as it was when the session was saved. Values must lie on the parameter's own grid
-- (the host keeps what it sent, the plug-in keeps the nearest step, and a reopened session shows
-- the plug-in's value): feedback is 0.01..0.9 in steps of 0.01, a wet level 0..1 in steps of 0.01.
return {
    {
        track = "Edited",
        set = { ["1st Feed"] = 30 / 89, ["2nd Delay Wet"] = 0.8 },
    },
    {
        -- reopening must not apply the slot's preset again over the edits
        track = "Slot 4",
        slot = "Preset 4",
        set = { ["2nd Feed"] = 60 / 89, ["1st Delay Wet"] = 0.35 },
    },
}
