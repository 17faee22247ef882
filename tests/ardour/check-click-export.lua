-- Reopens the click session in a new process, checks the latency Ardour reads for the plug-in,
-- and judges the exporter's files: each must be complete, as long as the session range, and
-- have its click exactly where the track has it, as the bypassed plug-in passes it untouched.
-- Arguments: <folder of these scripts> <session folder> <sample rate> <exported file>...

local scripts, sessionDir, rate = arg[1], arg[2], math.tointeger (tonumber (arg[3]))
local common = dofile (scripts .. "/common.lua")
local wav = dofile (scripts .. "/wav.lua")
local what = common.rateName (rate)

if not load_session (sessionDir, common.sessionName) then
    common.check (false, what .. ": load session from " .. sessionDir)
    error ("no session")
end

common.settle()

local proc = common.findInstance (common.clickTrack)
if not common.check (proc ~= nil and proc:active(), what .. ": plug-in back on its track and active") then
    error ("no plug-in")
end

common.checkLatency (proc, what .. ", session reopened")

local bypass = common.mainBypassIndex (proc)
common.check (bypass ~= nil and common.get (proc, bypass) > 0.5, what .. ": main bypass reopened on")

-- Where the click is on the timeline, from the session itself: the region's place, the click's
-- place in its source, and the start of the range the exporter renders.
local regions = {}
for r in Session:route_by_name (common.clickTrack):to_track():playlist():region_list():iter() do
    table.insert (regions, r)
end
if not common.check (#regions == 1, string.format ("%s: one region on the track (%d)", what, #regions)) then
    error ("no region")
end

local region = regions[1]
local sourcePath = region:source (0):to_filesource():path()
local source, why = wav.layout (sourcePath)
if not common.check (source ~= nil, what .. ": region's source readable" .. (why and (": " .. why) or "")) then
    error ("no source")
end

local clickInSource = wav.peak (sourcePath, source)
local rangeStart, rangeEnd = Session:current_start_sample(), Session:current_end_sample()
local expected = region:position():samples() + clickInSource - region:start():samples() - rangeStart
local length = rangeEnd - rangeStart

close_session()

for i = 4, #arg do
    local name = string.format ("%s export %d", what, i - 3)
    local file, problem = wav.layout (arg[i])

    if common.check (file ~= nil, name .. ": file written" .. (problem and (": " .. problem) or ""))
        and common.check (file.complete and file.frames == length and file.rate == rate,
                          string.format ("%s: %d samples at %d Hz, complete: %s (session range: %d samples at %d Hz)",
                                         name, file.frames, file.rate, tostring (file.complete), length, rate)) then
        local at, peak = wav.peak (arg[i], file)
        local shift = at - expected
        local where = shift == 0 and "where the track has it"
                          or string.format ("%d samples %s", math.abs (shift), shift < 0 and "early" or "late")

        common.check (shift == 0 and peak > common.clickLevel / 2,
                      string.format ("%s: click peak at sample %d, %s (level %.3g)", name, at, where, peak))
    end
end
