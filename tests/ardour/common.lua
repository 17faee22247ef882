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

-- A new session at the rate whose one track holds a region of silence at `position`, in a session
-- range from 0 to `sessionLength` (so that a sample's index in an export is its place on the
-- timeline), with the plug-in inserted on the track. Headless Ardour has no import, so the region
-- is a bounce of silence in the session's own format: clicks are written into its source files
-- (writeClicks) once the session is saved and closed. Returns the plug-in and those files; raises
-- an error when any step fails.
function common.newRegionSession (sessionDir, rate, trackName, what, sourceLength, position, sessionLength)
    if not create_session (sessionDir, common.sessionName, rate) then
        common.check (false, what .. ": create session in " .. sessionDir)
        error ("no session")
    end

    local track = Session:new_audio_track (2, 2, nil, 1, trackName, -1, ARDOUR.TrackMode.Normal, true):front()
    local region = track:bounce_range (0, sourceLength, ARDOUR.InterThreadInfo(), ARDOUR.LuaAPI.nil_proc(), false,
                                       "clicks", false)
    if not common.check (not region:isnil() and region:length():samples() == sourceLength,
                         what .. ": a region of " .. sourceLength .. " samples made") then
        error ("no region")
    end

    -- Ardour sets the session range from a region added under this operation's name.
    local playlist = track:playlist()
    Session:begin_reversible_command ("insert region")
    playlist:to_stateful():clear_changes()
    playlist:add_region (region, Temporal.timepos_t (position), 1, false, 0, 0, false)
    Session:add_stateful_diff_command (playlist:to_statefuldestructible())
    Session:commit_reversible_command (nil)

    local range = Session:locations():session_range_location()
    if not common.check (range ~= nil, what .. ": the region gave the session a range") then
        error ("no session range")
    end
    range:set (Temporal.timepos_t (0), Temporal.timepos_t (sessionLength))
    common.check (Session:current_start_sample() == 0 and Session:current_end_sample() == sessionLength,
                  string.format ("%s: session range %d..%d", what, Session:current_start_sample(),
                                 Session:current_end_sample()))

    local proc = ARDOUR.LuaAPI.new_plugin (Session, common.pluginName, ARDOUR.PluginType.VST3, "")
    if not (common.check (not proc:isnil(), what .. ": plug-in found by Ardour")
            and common.check (track:add_processor_by_index (proc, 0, nil, true) == 0, what .. ": plug-in inserted")) then
        error ("no plug-in")
    end

    local sources = {}
    for i = 0, region:to_audioregion():n_channels() - 1 do
        table.insert (sources, region:source (i):to_filesource():path())
    end

    return proc, sources
end

-- Writes a click at each of the given frames into every source file of a closed session.
function common.writeClicks (wav, what, sources, sourceLength, frames)
    for _, path in ipairs (sources) do
        local file, why = wav.layout (path)
        if common.check (file ~= nil and file.complete and file.frames == sourceLength,
                         string.format ("%s: bounced %s holds %s samples", what, path:match ("[^/]*$"),
                                        file and tostring (file.frames) or why)) then
            for _, frame in ipairs (frames) do
                wav.poke (path, file, frame, common.clickLevel)
            end
        end
    end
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
