// Per-window state of the layer's control classes (internal).
#pragma once

#include <unordered_map>

#include "win/types.h"

namespace layer::controls {

// The state of every live control of one class, by window. A control's procedure creates its
// entry on first use and forgets it at WM_NCDESTROY; a layer reset forgets them all. Look the state
// up again after sending a message out: the receiver may have destroyed the control.
template <class State>
class ControlStates {
public:
    State& Of(HWND hwnd) { return states_[hwnd]; }
    State* Find(HWND hwnd) {
        auto it = states_.find(hwnd);
        return it == states_.end() ? nullptr : &it->second;
    }
    void Forget(HWND hwnd) { states_.erase(hwnd); }
    void Clear() { states_.clear(); }

private:
    std::unordered_map<HWND, State> states_;
};

}  // namespace layer::controls
