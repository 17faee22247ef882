-- Helpers shared by the ardour7-lua scripts of the session round trip and the click export.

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

-- Parameter lookup by display name among the first `count` parameters (all when not given); a
-- name must be unique there to be used here.
function common.parameterIndex (proc, name, count)
    local plugin = proc:to_insert():plugin (0)
    local found = nil

    for i = 0, (count or plugin:parameter_count()) - 1 do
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

-- The click session, in samples at its rate: one click a quarter second into a region that sits
-- a quarter second into a session range starting at 0, so the click is at half a second.
common.clickTrack = "Impulse"
common.clickLevel = 0.5

function common.clickLayout (rate)
    return {
        sourceLength = rate * 3 // 2,
        regionPosition = rate // 4,
        clickInSource = rate // 4,
        sessionLength = rate * 2,
    }
end

-- The reverb session, in samples at its rate: clicks through slot 2 in a region at the start of
-- a range that lets the reverbs ring out.
common.reverbTrack = "Reverb"
common.reverbSlot = "Preset 2"

function common.reverbLayout (rate)
    return {
        sourceLength = rate * 3,
        clicks = { rate // 20, rate, rate * 2 },
        sessionLength = rate * 4,
        ringsFrom = rate * 2 + rate // 2,
    }
end

-- The main bypass (Main_is_Bypass) shows as "Bypass", and so does the host bypass the VST3
-- wrapper adds after the preset switches: look among the plug-in's own parameters only.
common.mainBypass = "Bypass"

function common.mainBypassIndex (proc)
    return common.parameterIndex (proc, common.mainBypass, common.firstSlotSwitch)
end

function common.rateName (rate)
    return string.format ("%g kHz", rate / 1000)
end

-- Waits for the engine to run some process cycles, so that what the plug-in told the host on
-- being prepared (its latency among it) has been taken in.
function common.settle()
    local cycles, limitMs = 32, 20000
    if not ARDOUR.LuaAPI.wait_for_process_callback (cycles, limitMs) then
        common.check (false, string.format ("the engine ran %d process cycles within %d ms", cycles, limitMs))
    end
end

-- The latency Ardour compensates for the plug-in, and for its track, must be 0: the chain
-- delays nothing.
function common.checkLatency (proc, what)
    local latency = proc:signal_latency()
    local route = Session:route_by_name (common.clickTrack)
    local routeLatency = route:isnil() and -1 or route:signal_latency()
    return common.check (latency == 0 and routeLatency == 0,
                         string.format ("%s: Ardour reads a latency of %d samples for the plug-in (%d for its track)",
                                        what, latency, routeLatency))
end

return common
