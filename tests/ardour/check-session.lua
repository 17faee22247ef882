-- Second half of the round trip, in a new process: reopen the saved session and compare every
-- parameter of every case with what was there when it was saved.
-- Arguments: <folder of these scripts> <session folder>

local scripts, sessionDir = arg[1], arg[2]
local common = dofile (scripts .. "/common.lua")
local cases = dofile (scripts .. "/cases.lua")
local expected = dofile (sessionDir .. "/expected.lua")

if not load_session (sessionDir, common.sessionName) then
    common.check (false, "load session from " .. sessionDir)
    error ("no session")
end

-- queued parameter changes reach the plug-in with the next process cycles
common.run (0.5, false)

for _, case in ipairs (cases) do
    local proc = common.findInstance (case.track)

    if common.check (proc ~= nil, case.track .. ": plug-in back on its track")
        and common.check (expected[case.track] ~= nil, case.track .. ": saved values recorded") then
        for name, value in pairs (case.set) do
            local index = common.parameterIndex (proc, name)
            local now = index and common.get (proc, index)
            common.check (common.close (now, value),
                          string.format ("%s: %s reopened as %s, was set to %.6g",
                                         case.track, name, tostring (now), value))
        end

        if case.slot then
            local on = {}
            for i = common.firstSlotSwitch, common.firstSlotSwitch + common.slotSwitchCount - 1 do
                if common.get (proc, i) > 0.5 then
                    table.insert (on, common.parameterName (proc, i))
                end
            end
            common.check (#on == 1 and on[1] == case.slot,
                          string.format ("%s: reopened with only %s on (on: %s)", case.track, case.slot,
                                         table.concat (on, ", ")))
        end

        local saved = expected[case.track]
        local mismatches = {}
        for i = 0, #saved do
            local now = common.get (proc, i)
            -- a slot switch turns the others off without telling the host; checked above
            local isSwitch = i >= common.firstSlotSwitch and i < common.firstSlotSwitch + common.slotSwitchCount
            if not (case.slot and isSwitch) and not common.close (now, saved[i]) then
                table.insert (mismatches, string.format ("%d \"%s\" %.6g (saved %.6g)",
                                                         i, common.parameterName (proc, i), now, saved[i]))
            end
        end

        common.check (#mismatches == 0,
                      string.format ("%s: every parameter reopened as saved%s", case.track,
                                     #mismatches == 0 and "" or (": " .. table.concat (mismatches, ", "))))
    end
end

local before = Session:transport_sample()
common.run (0.5, true)
common.check (Session:transport_sample() > before, "reopened session plays")

close_session()
