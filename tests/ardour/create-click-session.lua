-- A session at the given rate whose track holds a region with one click, played through the
-- plug-in with its main bypass on, saved for Ardour's exporter. The plug-in delays nothing, so
-- Ardour must read a latency of 0 for it; one it believes in would shift the export early.
-- Arguments: <folder of these scripts> <session folder> <sample rate>

local scripts, sessionDir, rate = arg[1], arg[2], math.tointeger (tonumber (arg[3]))
local common = dofile (scripts .. "/common.lua")
local wav = dofile (scripts .. "/wav.lua")
local what = common.rateName (rate)

local layout = common.clickLayout (rate)
local proc, sources = common.newRegionSession (sessionDir, rate, common.clickTrack, what, layout.sourceLength,
                                               layout.regionPosition, layout.sessionLength)

-- The plug-in tells its latency when it is prepared at the session's rate.
common.settle()
common.checkLatency (proc, what .. ", plug-in inserted")

local bypass = common.mainBypassIndex (proc)
if common.check (bypass ~= nil, what .. ": parameter \"" .. common.mainBypass .. "\" exists") then
    ARDOUR.LuaAPI.set_processor_param (proc, bypass, 1)
    common.settle()
    common.check (common.get (proc, bypass) > 0.5, what .. ": main bypass on")
end

common.check (Session:save_state ("", false, false, false, false, false) == 0, what .. ": session saved")
close_session()

common.writeClicks (wav, what, sources, layout.sourceLength, { layout.clickInSource })
