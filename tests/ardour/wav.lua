-- The little of RIFF/WAVE the click check needs: 32-bit float files, as Ardour writes its own
-- sources and as the exporter writes with "-b float".

local wav = {}

-- The file's layout, or nil and the reason it cannot be used.
function wav.layout (path)
    local file = io.open (path, "rb")
    if file == nil then
        return nil, "no file " .. path
    end

    local fileSize = file:seek ("end")
    file:seek ("set", 0)
    local head = file:read (12)
    if head == nil or #head < 12 or head:sub (1, 4) ~= "RIFF" or head:sub (9, 12) ~= "WAVE" then
        file:close()
        return nil, path .. " is not a RIFF/WAVE file"
    end

    local layout = { fileSize = fileSize }
    while true do
        local chunk = file:read (8)
        if chunk == nil or #chunk < 8 then
            break
        end

        local id, size = string.unpack ("<c4I4", chunk)
        if id == "fmt " then
            local fmt = file:read (16)
            if fmt == nil or #fmt < 16 then
                break
            end
            local format, channels, rate, _, _, bits = string.unpack ("<I2I2I4I4I2I2", fmt)
            layout.format, layout.channels, layout.rate, layout.bits = format, channels, rate, bits
            file:seek ("cur", size - 16 + size % 2)
        elseif id == "data" then
            layout.offset = file:seek()
            layout.dataSize = size
            break
        else
            file:seek ("cur", size + size % 2)
        end
    end
    file:close()

    -- 3 is IEEE float; an extensible header (0xfffe) is not what either writer makes here.
    if layout.format ~= 3 or layout.bits ~= 32 or layout.channels == nil or layout.channels < 1 then
        return nil, string.format ("%s is not 32-bit float (format %s, %s bits)", path, tostring (layout.format),
                                   tostring (layout.bits))
    end
    if layout.offset == nil then
        return nil, path .. " has no data chunk"
    end

    -- A writer that stopped early leaves fewer bytes than its header promises.
    layout.frames = layout.dataSize // (4 * layout.channels)
    layout.complete = layout.offset + layout.dataSize <= fileSize and layout.dataSize % (4 * layout.channels) == 0
    return layout
end

-- The frame holding the largest magnitude of any channel (the first, on a tie) and that magnitude.
function wav.peak (path, layout)
    local file = assert (io.open (path, "rb"))
    file:seek ("set", layout.offset)
    local data = file:read (layout.frames * layout.channels * 4) or ""
    file:close()

    local peakFrame, peak = -1, -1.0
    local samples = #data // 4
    for i = 0, samples - 1 do
        local v = math.abs ((string.unpack ("<f", data, 4 * i + 1)))
        if v > peak then
            peak, peakFrame = v, i // layout.channels
        end
    end
    return peakFrame, peak
end

-- Every sample of the file, channels interleaved, as a list.
function wav.samples (path, layout)
    local file = assert (io.open (path, "rb"))
    file:seek ("set", layout.offset)
    local data = file:read (layout.frames * layout.channels * 4) or ""
    file:close()

    local samples = {}
    for i = 0, #data // 4 - 1 do
        samples[i + 1] = (string.unpack ("<f", data, 4 * i + 1))
    end
    return samples
end

-- Writes one sample into every channel of the given frame.
function wav.poke (path, layout, frame, value)
    local file = assert (io.open (path, "r+b"))
    file:seek ("set", layout.offset + frame * layout.channels * 4)
    file:write (string.rep (string.pack ("<f", value), layout.channels))
    file:close()
end

return wav
