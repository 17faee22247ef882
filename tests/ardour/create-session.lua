-- First half of the round trip: new session, one track per case with the plug-in inserted,
-- parameters edited, transport rolled, session saved. Writes the values to expect on reopening.
-- Arguments: <folder of these scripts> <session folder>

local scripts, sessionDir = arg[1], arg[2]
local common = dofile (scripts .. "/common.lua")
local cases = dofile (scripts .. "/cases.lua")

if not create_session (sessionDir, common.sessionName, 48000) then
    common.check (false, "create session in " .. sessionDir)
    error ("no session")
end

local expected = {}

for _, case in ipairs (cases) do
    local tracks = Session:new_audio_track (2, 2, nil, 1, case.track, -1, ARDOUR.TrackMode.Normal, true)
    local track = tracks:front()
    local proc = ARDOUR.LuaAPI.new_plugin (Session, common.pluginName, ARDOUR.PluginType.VST3, "")

    if common.check (not proc:isnil(), case.track .. ": plug-in found by Ardour")
        and common.check (track:add_processor_by_index (proc, 0, nil, true) == 0, case.track .. ": plug-in inserted") then
        common.run (0.3, false)

        if case.slot then
            local index = common.parameterIndex (proc, case.slot)
            if common.check (index ~= nil, case.track .. ": parameter \"" .. case.slot .. "\" exists") then
                local before = common.snapshot (proc)
                ARDOUR.LuaAPI.set_processor_param (proc, index, 1)
                -- the switch acts on the audio thread; give it a few cycles
                common.run (0.5, false)
                common.check (common.get (proc, index) > 0.5, case.track .. ": " .. case.slot .. " is on")

                local changed = 0
                for i = 0, common.firstSlotSwitch - 1 do
                    if not common.close (common.get (proc, i), before[i]) then
                        changed = changed + 1
                    end
                end
                common.check (changed > 0, string.format ("%s: the host sees what %s applied (%d parameters changed)",
                                                          case.track, case.slot, changed))
            end
        end

        for name, value in pairs (case.set) do
            local index = common.parameterIndex (proc, name)
            if common.check (index ~= nil, case.track .. ": parameter \"" .. name .. "\" exists") then
                ARDOUR.LuaAPI.set_processor_param (proc, index, value)
            end
        end

        common.run (0.5, false)

        for name, value in pairs (case.set) do
            local index = common.parameterIndex (proc, name)
            if index ~= nil then
                local now = common.get (proc, index)
                common.check (common.close (now, value),
                              string.format ("%s: %s set to %.6g, reads %.6g", case.track, name, value, now))
            end
        end

        expected[case.track] = common.snapshot (proc)
    end
end

local before = Session:transport_sample()
common.run (1.0, true)
local after = Session:transport_sample()
common.check (after > before, string.format ("transport rolled from sample %d to %d", before, after))

for _, case in ipairs (cases) do
    local proc = common.findInstance (case.track)
    if proc ~= nil and expected[case.track] ~= nil then
        local now = common.snapshot (proc)
        local same = true
        for i, v in pairs (expected[case.track]) do
            same = same and common.close (now[i], v)
        end
        common.check (same, case.track .. ": parameters unchanged by playback")
    end
end

common.writeExpected (sessionDir .. "/expected.lua", expected)
common.check (Session:save_state ("", false, false, false, false, false) == 0, "session saved")

close_session()
