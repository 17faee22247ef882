#pragma once

#include <array>
#include <functional>
#include <memory>

class RetiringTimer;

// Type changes before the host's first block, on the threads that may build a response there:
// each line's first change builds its response at once; more changes of that line while one is
// being built or soon after only mark it, and the line is built once more when its type has
// stood still for a tick of the message thread. So a burst of changes (automation sweeping a type,
// a validator setting every parameter again and again) costs a line two builds at most, and a
// single change, a slot recall or a loaded preset still plays at the first block.
class TypeChangeBursts
{
public:
    static constexpr int numLines = 2;

    // How long a line's type must stand still before a marked change is built.
    static constexpr int quietMilliseconds = 20;

    // Builds a line's response on the calling thread (the processor's, under its callback lock).
    using Build = std::function<void (int line)>;

    explicit TypeChangeBursts (Build build);
    ~TypeChangeBursts();

    // A line's type changed before the host's first block, on a thread where it may be built:
    // builds it now, unless the line is in a burst. Never on the audio thread in real time.
    void typeChanged (int line);

    // Both lines' responses were just built (a preparation, a restore): nothing waits any more.
    void built();

    // Builds nothing more; once it returns no build is under way on the message thread. The
    // processor calls it first thing when it goes.
    void stop();

    // Whether a line waits for its type to stand still.
    bool isInBurst (int line) const;

private:
    class Ticker;
    std::shared_ptr<Ticker> ticker;
};
