-- Helpers shared by the two halves of the session round trip (ardour7-lua scripts).

local common = {}

common.pluginName = "Kelvane Studio Brisvale"
common.sessionName = "brisvale"
-- The host keeps the normalised value it was told, the plug-in the nearest step of the
-- parameter's range; the two differ by less than half a step.
common.tolerance = 1.0e-3

-- host parameter indices of the nine preset switches
common.firstSlotSwitch = 41
common.slotSwitchCount = 9

function common.check (ok, text)
    print ((ok and "PASS: " or "FAIL: ") .. text)
    return ok
end

function common.close (a, b)
    return a ~= nil and b ~= nil and math.abs (a - b) <= common.tolerance
end

-- Parameter lookup by display name; a name must be unique to be used here.
function common.parameterIndex (proc, name)
    local plugin = proc:to_insert():plugin (0)
    local found = nil

    for i = 0, plugin:parameter_count() - 1 do
        if plugin:parameter_label (i) == name then
            if found ~= nil then
                return nil
            end
            found = i
        end
    end

    return found
end

function common.parameterCount (proc)
    return proc:to_insert():plugin (0):parameter_count()
end

function common.parameterName (proc, index)
    return proc:to_insert():plugin (0):parameter_label (index)
end

function common.get (proc, index)
    return (ARDOUR.LuaAPI.get_processor_param (proc, index))
end

function common.snapshot (proc)
    local values = {}
    for i = 0, common.parameterCount (proc) - 1 do
        values[i] = common.get (proc, i)
    end
    return values
end

-- The first instance of the plug-in on the named track, or nil.
function common.findInstance (trackName)
    local route = Session:route_by_name (trackName)
    if route:isnil() then
        return nil
    end

    local i = 0
    while true do
        local proc = route:nth_plugin (i)
        if proc:isnil() then
            return nil
        end
        if proc:to_insert():plugin (0):name() == common.pluginName then
            return proc
        end
        i = i + 1
    end
end

-- Lets the engine run some process cycles, rolling the transport when asked.
function common.run (seconds, roll)
    if roll then
        Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
    end
    sleep (seconds)
    if roll then
        Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
        sleep (0.2)
    end
end

function common.writeExpected (path, expected)
    local file = assert (io.open (path, "w"))
    file:write ("return {\n")
    for track, values in pairs (expected) do
        file:write (string.format ("    [%q] = {\n", track))
        for i, v in pairs (values) do
            file:write (string.format ("        [%d] = %.17g,\n", i, v))
        end
        file:write ("    },\n")
    end
    file:write ("}\n")
    file:close()
end

return common
