-- A session at the given rate whose track holds a region with one click, played through the
-- plug-in with its main bypass on, saved for Ardour's exporter. The plug-in delays nothing, so
-- Ardour must read a latency of 0 for it; one it believes in would shift the export early.
-- Headless Ardour has no import, so the track's region is a bounce of silence in the session's
-- own format, and the click is written into its files once the session is closed.
-- Arguments: <folder of these scripts> <session folder> <sample rate>

local scripts, sessionDir, rate = arg[1], arg[2], math.tointeger (tonumber (arg[3]))
local common = dofile (scripts .. "/common.lua")
local wav = dofile (scripts .. "/wav.lua")
local what = common.rateName (rate)

if not create_session (sessionDir, common.sessionName, rate) then
    common.check (false, what .. ": create session in " .. sessionDir)
    error ("no session")
end

local layout = common.clickLayout (rate)
local track = Session:new_audio_track (2, 2, nil, 1, common.clickTrack, -1, ARDOUR.TrackMode.Normal, true):front()
local region = track:bounce_range (0, layout.sourceLength, ARDOUR.InterThreadInfo(), ARDOUR.LuaAPI.nil_proc(), false,
                                   "click", false)
if not common.check (not region:isnil() and region:length():samples() == layout.sourceLength,
                     what .. ": a region of " .. layout.sourceLength .. " samples made") then
    error ("no region")
end

-- Ardour sets the session range from a region added under this operation's name; the range
-- then starts at 0 so that a sample's index in the export is its place on the timeline.
local playlist = track:playlist()
Session:begin_reversible_command ("insert region")
playlist:to_stateful():clear_changes()
playlist:add_region (region, Temporal.timepos_t (layout.regionPosition), 1, false, 0, 0, false)
Session:add_stateful_diff_command (playlist:to_statefuldestructible())
Session:commit_reversible_command (nil)

local range = Session:locations():session_range_location()
if not common.check (range ~= nil, what .. ": the region gave the session a range") then
    error ("no session range")
end
range:set (Temporal.timepos_t (0), Temporal.timepos_t (layout.sessionLength))
common.check (Session:current_start_sample() == 0 and Session:current_end_sample() == layout.sessionLength,
              string.format ("%s: session range %d..%d", what, Session:current_start_sample(),
                             Session:current_end_sample()))

local proc = ARDOUR.LuaAPI.new_plugin (Session, common.pluginName, ARDOUR.PluginType.VST3, "")
if not (common.check (not proc:isnil(), what .. ": plug-in found by Ardour")
        and common.check (track:add_processor_by_index (proc, 0, nil, true) == 0, what .. ": plug-in inserted")) then
    error ("no plug-in")
end

-- The plug-in tells its latency when it is prepared at the session's rate.
common.settle()
common.checkLatency (proc, what .. ", plug-in inserted")

local bypass = common.mainBypassIndex (proc)
if common.check (bypass ~= nil, what .. ": parameter \"" .. common.mainBypass .. "\" exists") then
    ARDOUR.LuaAPI.set_processor_param (proc, bypass, 1)
    common.settle()
    common.check (common.get (proc, bypass) > 0.5, what .. ": main bypass on")
end

local sources = {}
for i = 0, region:to_audioregion():n_channels() - 1 do
    table.insert (sources, region:source (i):to_filesource():path())
end

common.check (Session:save_state ("", false, false, false, false, false) == 0, what .. ": session saved")
close_session()

for _, path in ipairs (sources) do
    local file, why = wav.layout (path)
    if common.check (file ~= nil and file.complete and file.frames == layout.sourceLength,
                     string.format ("%s: bounced %s holds %s samples", what, path:match ("[^/]*$"),
                                    file and tostring (file.frames) or why)) then
        wav.poke (path, file, layout.clickInSource, common.clickLevel)
    end
end
