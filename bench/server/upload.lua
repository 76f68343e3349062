-- wrk script: POSTs upload bodies made by `marblix-score-seed --upload-lines FILE`, each
-- thread its own share of the lines, and counts answers other than "ok".
--   wrk -s upload.lua URL -- FILE
local threads = {}
local counter = 0

function setup(thread)
    counter = counter + 1
    thread:set("id", counter)
    table.insert(threads, thread)
end

function init(args)
    local photo = nil
    prefixes, suffixes = {}, {}
    local n = 0
    for line in io.lines(args[1]) do
        if not photo then
            photo = line
        else
            n = n + 1
            local tab = line:find("\t", 1, true)
            prefixes[#prefixes + 1] = line:sub(1, tab - 1)
            suffixes[#suffixes + 1] = line:sub(tab + 1)
        end
    end
    photoHex = photo
    -- Threads start far apart in the list, so no two upload the same record.
    index = math.floor((id - 1) * #prefixes / 16)
    refused = 0
    headers = { ["Content-Type"] = "application/x-www-form-urlencoded" }
end

function request()
    index = index % #prefixes + 1
    return wrk.format("POST", "/Score/setScore.php", headers,
        prefixes[index] .. photoHex .. suffixes[index])
end

function response(status, headers, body)
    if status ~= 200 or body ~= "ok" then
        refused = refused + 1
    end
end

function done(summary, latency, requests)
    local total = 0
    for _, thread in ipairs(threads) do
        total = total + thread:get("refused")
    end
    io.write(string.format("not ok answers: %d\n", total))
end
