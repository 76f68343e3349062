-- wrk script: list fetches, each with a machine identifier never seen before, as one client
-- trying to inflate the online count would send them.
local counter = 0

function setup(thread)
    counter = counter + 1
    thread:set("id", counter)
end

function init(args)
    math.randomseed(os.time() * 100 + id)
end

function request()
    return wrk.format("GET", string.format("/Score/getScore.php?level=0&m=%08X",
        math.random(0, 0x7fffffff)))
end
