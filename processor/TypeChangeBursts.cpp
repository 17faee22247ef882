#include "TypeChangeBursts.h"

#include "RetiringTimer.h"

#include <utility>

class TypeChangeBursts::Ticker : public RetiringTimer
{
public:
    explicit Ticker (Build b)
        : build (std::move (b))
    {
    }

    // True when the change opens a burst and the caller builds it now.
    bool opens (int line)
    {
        const std::lock_guard<std::mutex> held (stateLock);
        auto& state = lines[(size_t) line];

        if (state.inBurst)
        {
            state.marked = true;
            state.changedSinceTick = true;
            return false;
        }

        state.inBurst = true;
        state.building = true;
        startTimer (quietMilliseconds);
        return true;
    }

    // The change that opened a burst, built on the thread it came on.
    void buildAtOnce (int line)
    {
        build (line);

        const std::lock_guard<std::mutex> held (stateLock);
        auto& state = lines[(size_t) line];
        state.building = false;
        state.changedSinceTick = true;
    }

    // A build under way ends its burst at the next tick; every other burst ends now.
    void clear()
    {
        const std::lock_guard<std::mutex> held (stateLock);

        for (auto& state : lines)
        {
            state.marked = state.changedSinceTick = false;
            state.inBurst = state.building;
        }
    }

    bool isInBurst (int line)
    {
        const std::lock_guard<std::mutex> held (stateLock);
        return lines[(size_t) line].inBurst;
    }

private:
    // What one line waits for. A burst ends at the first tick that finds the line unchanged since
    // the last one and nothing being built; a marked change is built at such a tick first.
    struct LineState
    {
        bool inBurst = false;
        bool building = false;
        bool marked = false;
        bool changedSinceTick = false;
    };

    void tick() override
    {
        for (int line = 0; line < numLines; ++line)
            if (takesBuild (line))
                buildAndRelease (line);

        const std::lock_guard<std::mutex> held (stateLock);

        for (const auto& state : lines)
            if (state.inBurst)
                return;

        stopTimer();
    }

    bool takesBuild (int line)
    {
        const std::lock_guard<std::mutex> held (stateLock);
        auto& state = lines[(size_t) line];

        if (! state.inBurst || state.building || std::exchange (state.changedSinceTick, false))
            return false;

        if (! std::exchange (state.marked, false))
        {
            state.inBurst = false;
            return false;
        }

        state.building = true;
        return true;
    }

    // Not under the state lock: the build takes the processor's callback lock, under which a
    // block's type change may come here.
    void buildAndRelease (int line)
    {
        build (line);

        const std::lock_guard<std::mutex> held (stateLock);
        lines[(size_t) line].building = false;
    }

    Build build;
    std::mutex stateLock;
    std::array<LineState, numLines> lines {};
};

TypeChangeBursts::TypeChangeBursts (Build build)
    : ticker (std::make_shared<Ticker> (std::move (build)))
{
}

TypeChangeBursts::~TypeChangeBursts()
{
    stop();
}

void TypeChangeBursts::typeChanged (int line)
{
    if (ticker != nullptr && line >= 0 && line < numLines && ticker->opens (line))
        ticker->buildAtOnce (line);
}

void TypeChangeBursts::built()
{
    if (ticker != nullptr)
        ticker->clear();
}

void TypeChangeBursts::stop()
{
    // The pointer goes only once no tick runs any more.
    RetiringTimer::retire (ticker);
    ticker = nullptr;
}

bool TypeChangeBursts::isInBurst (int line) const
{
    return ticker != nullptr && line >= 0 && line < numLines && ticker->isInBurst (line);
}
