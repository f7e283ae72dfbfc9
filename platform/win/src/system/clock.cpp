// The layer's clock: real time for programs, a virtual clock for tests.
#include "system/clock.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "win/layer.h"

namespace layer {
namespace {
struct ClockState {
    bool isVirtual = false;
    std::int64_t virtualNowMs = 0;
    std::int64_t virtualStartMs = 0;
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::int64_t RealEpochMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

const ResetPart reset{[] { State() = ClockState{}; }};
}  // namespace

void UseVirtualClock(std::int64_t startEpochMs) {
    State().isVirtual = true;
    State().virtualNowMs = startEpochMs;
    State().virtualStartMs = startEpochMs;
}

void UseRealClock() { State() = ClockState{}; }

bool IsVirtualClock() { return State().isVirtual; }

std::int64_t NowMs() { return State().isVirtual ? State().virtualNowMs : RealEpochMs(); }

std::uint32_t TickMs() {
    const ClockState& s = State();
    if (s.isVirtual) return static_cast<std::uint32_t>(s.virtualNowMs - s.virtualStartMs);
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now() - s.realStart).count());
}

void SleepMs(std::uint32_t ms) {
    if (State().isVirtual) {
        State().virtualNowMs += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace clock {
void SetVirtualNow(std::int64_t epochMs) {
    if (!State().isVirtual) throw std::logic_error("the virtual clock is not in use");
    if (epochMs > State().virtualNowMs) State().virtualNowMs = epochMs;
}
}  // namespace clock

}  // namespace layer
