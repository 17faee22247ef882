-- A session whose track plays clicks through the plug-in on slot 2 (both reverbs and echoes
-- sounding, the EQ and pan LFOs running), saved for Ardour's exporter: two exports of it, each in
-- a process of its own, must be the same from the first sample.
-- Arguments: <folder of these scripts> <session folder> <sample rate>

local scripts, sessionDir, rate = arg[1], arg[2], math.tointeger (tonumber (arg[3]))
local common = dofile (scripts .. "/common.lua")
local wav = dofile (scripts .. "/wav.lua")
local what = "reverb session at " .. common.rateName (rate)

if not create_session (sessionDir, common.sessionName, rate) then
    common.check (false, what .. ": create session in " .. sessionDir)
    error ("no session")
end

local layout = common.reverbLayout (rate)
local track = Session:new_audio_track (2, 2, nil, 1, common.reverbTrack, -1, ARDOUR.TrackMode.Normal, true):front()
local region = track:bounce_range (0, layout.sourceLength, ARDOUR.InterThreadInfo(), ARDOUR.LuaAPI.nil_proc(), false,
                                   "clicks", false)
if not common.check (not region:isnil() and region:length():samples() == layout.sourceLength,
                     what .. ": a region of " .. layout.sourceLength .. " samples made") then
    error ("no region")
end

local playlist = track:playlist()
Session:begin_reversible_command ("insert region")
playlist:to_stateful():clear_changes()
playlist:add_region (region, Temporal.timepos_t (0), 1, false, 0, 0, false)
Session:add_stateful_diff_command (playlist:to_statefuldestructible())
Session:commit_reversible_command (nil)

local range = Session:locations():session_range_location()
if not common.check (range ~= nil, what .. ": the region gave the session a range") then
    error ("no session range")
end
range:set (Temporal.timepos_t (0), Temporal.timepos_t (layout.sessionLength))

local proc = ARDOUR.LuaAPI.new_plugin (Session, common.pluginName, ARDOUR.PluginType.VST3, "")
if not (common.check (not proc:isnil(), what .. ": plug-in found by Ardour")
        and common.check (track:add_processor_by_index (proc, 0, nil, true) == 0, what .. ": plug-in inserted")) then
    error ("no plug-in")
end

common.settle()

local slot = common.parameterIndex (proc, common.reverbSlot)
if common.check (slot ~= nil, what .. ": parameter \"" .. common.reverbSlot .. "\" exists") then
    ARDOUR.LuaAPI.set_processor_param (proc, slot, 1)
    common.settle()
    common.check (common.get (proc, slot) > 0.5, what .. ": " .. common.reverbSlot .. " on")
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
        for _, at in ipairs (layout.clicks) do
            wav.poke (path, file, at, common.clickLevel)
        end
    end
end
