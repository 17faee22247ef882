-- A session whose track plays clicks through the plug-in on slot 2 (both reverbs and echoes
-- sounding, the EQ and pan LFOs running), saved for Ardour's exporter: two exports of it, each in
-- a process of its own, must be the same from the first sample.
-- Arguments: <folder of these scripts> <session folder> <sample rate>

local scripts, sessionDir, rate = arg[1], arg[2], math.tointeger (tonumber (arg[3]))
local common = dofile (scripts .. "/common.lua")
local wav = dofile (scripts .. "/wav.lua")
local what = "reverb session at " .. common.rateName (rate)

local layout = common.reverbLayout (rate)
local proc, sources = common.newRegionSession (sessionDir, rate, common.reverbTrack, what, layout.sourceLength, 0,
                                               layout.sessionLength)
common.settle()

local slot = common.parameterIndex (proc, common.reverbSlot)
if common.check (slot ~= nil, what .. ": parameter \"" .. common.reverbSlot .. "\" exists") then
    ARDOUR.LuaAPI.set_processor_param (proc, slot, 1)
    common.settle()
    common.check (common.get (proc, slot) > 0.5, what .. ": " .. common.reverbSlot .. " on")
end

common.check (Session:save_state ("", false, false, false, false, false) == 0, what .. ": session saved")
close_session()

common.writeClicks (wav, what, sources, layout.sourceLength, layout.clicks)
