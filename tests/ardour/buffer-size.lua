-- A user changes the engine's buffer size while the plug-in plays with both reverbs sounding,
-- trying another reverb after each size, then closes the session. The process must come
-- through every size and leave cleanly (the driver checks its exit status).
-- Arguments: <folder of these scripts> <session folder>

local scripts, sessionDir = arg[1], arg[2]
local common = dofile (scripts .. "/common.lua")

local rate = 44100
local sizes = { 1024, 64, 1024, 4096 }

if not create_session (sessionDir, "buffer-sizes", rate) then
    common.check (false, "create session in " .. sessionDir)
    error ("no session")
end

local tracks = Session:new_audio_track (2, 2, nil, 1, "Reverbs", -1, ARDOUR.TrackMode.Normal, true)
local proc = ARDOUR.LuaAPI.new_plugin (Session, common.pluginName, ARDOUR.PluginType.VST3, "")

if not (common.check (not proc:isnil(), "buffer sizes: plug-in found by Ardour")
        and common.check (tracks:front():add_processor_by_index (proc, 0, nil, true) == 0, "buffer sizes: plug-in inserted")) then
    error ("no plug-in")
end

-- Normalised values: both sends up, both lines and the plug-in running.
local function set (name, value)
    local index = common.parameterIndex (proc, name)
    if common.check (index ~= nil, "buffer sizes: parameter \"" .. name .. "\" exists") then
        ARDOUR.LuaAPI.set_processor_param (proc, index, value)
    end
end

set ("1st Ambient", 1.0)
set ("2nd Ambient", 0.8)
set ("1st Bypass", 0.0)
set ("2nd Bypass", 0.0)

for step, size in ipairs (sizes) do
    AudioEngine:set_buffer_size (size)
    local before = Session:transport_sample()
    common.run (1.0, true)
    common.check (Session:get_block_size() == size and Session:nominal_sample_rate() == rate
                      and Session:transport_sample() > before,
                  string.format ("buffer sizes: rolled at %d samples per cycle (session: %d at %d Hz)", size,
                                 Session:get_block_size(), Session:nominal_sample_rate()))

    -- Ambient types 1..8 are normalised in steps of 1/7.
    set ("1st AmbType", (step % 8) / 7)
    set ("2nd AmbType", (7 - step % 8) / 7)
    common.run (0.3, true)
end

close_session()
