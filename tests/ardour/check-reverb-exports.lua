-- Two exports of the reverb session, each made by a new exporter process from the saved session,
-- must be the same from the first sample: a difference at most 120 dB below the louder file's
-- peak. Both must be complete, and the reverbs must still sound after the last click.
-- Arguments: <folder of these scripts> <session folder> <sample rate> <exported file> <exported file>

local scripts, rate, first, second = arg[1], math.tointeger (tonumber (arg[3])), arg[4], arg[5]
local common = dofile (scripts .. "/common.lua")
local wav = dofile (scripts .. "/wav.lua")
local layout = common.reverbLayout (rate)
local what = "reverb exports at " .. common.rateName (rate)

local files = {}
for i, path in ipairs ({ first, second }) do
    local file, problem = wav.layout (path)
    if not common.check (file ~= nil and file.complete and file.frames == layout.sessionLength and file.rate == rate,
                         string.format ("%s: export %d complete, %s samples (session: %d)", what, i,
                                        file and tostring (file.frames) or tostring (problem), layout.sessionLength)) then
        error ("no export")
    end
    files[i] = wav.samples (path, file)
end

local a, b = files[1], files[2]
local peak, largest, firstDifferent = 0.0, 0.0, nil
local limit = 10 ^ (-120 / 20)

for i = 1, #a do
    peak = math.max (peak, math.abs (a[i]), math.abs (b[i]))
end

for i = 1, #a do
    local difference = math.abs (a[i] - b[i])
    largest = math.max (largest, difference)
    if firstDifferent == nil and difference > limit * peak then
        firstDifferent = i
    end
end

local channels = #a // layout.sessionLength
local function db (x) return x > 0 and 20 * math.log (x, 10) or -math.huge end

common.check (firstDifferent == nil,
              string.format ("%s: the two exports differ by at most %.1f dB against the peak%s", what,
                             db (largest / math.max (peak, 1e-30)),
                             firstDifferent and string.format (", first beyond -120 dB at sample %d",
                                                               (firstDifferent - 1) // channels) or ""))

-- After the last click the echoes and the reverbs ring on.
local ring = 0.0
for i = layout.ringsFrom * channels + 1, #a do
    ring = math.max (ring, math.abs (a[i]))
end
common.check (ring > 1e-4, string.format ("%s: the plug-in still rings %.2f s after the last click (peak %.1f dB)",
                                          what, (layout.ringsFrom - layout.clicks[#layout.clicks]) / rate, db (ring)))
