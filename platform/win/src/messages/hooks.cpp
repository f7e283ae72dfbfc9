// Message-filter hooks of the modal loops.
#include <algorithm>
#include <vector>

#include "win/handle_table.h"
#include "win/layer.h"
#include "win/message_queue.h"

namespace {
struct Hook {
    HOOKPROC proc = nullptr;
};

struct HookState {
    layer::HandleTable<HHOOK, Hook> hooks;
    std::vector<HHOOK> chain;  // most recently installed first
};

// Never destroyed, like every handle table of the layer: objects destroyed at process exit may
// still close or free their handles through it, and then find it whole.
HookState& State() {
    static auto* state = new HookState;
    return *state;
}

const layer::ResetPart reset{[] { State() = HookState{}; }};

LRESULT CallFrom(std::size_t position, int code, WPARAM wParam, LPARAM lParam) {
    const auto& chain = State().chain;
    for (std::size_t i = position; i < chain.size(); ++i)
        if (Hook* h = State().hooks.Find(chain[i])) return h->proc(code, wParam, lParam);
    return 0;
}
}  // namespace

HHOOK SetWindowsHookEx(int kind, HOOKPROC proc, HINSTANCE instance, HTASK task) {
    (void)instance;
    (void)task;
    if (kind != WH_MSGFILTER || proc == nullptr) return NULL;
    HHOOK hook = State().hooks.Add(std::make_unique<Hook>(Hook{proc}));
    State().chain.insert(State().chain.begin(), hook);
    return hook;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    if (!State().hooks.Remove(hook)) return FALSE;
    auto& chain = State().chain;
    chain.erase(std::remove(chain.begin(), chain.end(), hook), chain.end());
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    const auto& chain = State().chain;
    auto it = std::find(chain.begin(), chain.end(), hook);
    if (it == chain.end()) return 0;
    return CallFrom(static_cast<std::size_t>(it - chain.begin()) + 1, code, wParam, lParam);
}

BOOL CallMsgFilter(LPMSG msg, int code) {
    return CallFrom(0, code, 0, reinterpret_cast<LPARAM>(msg)) != 0;
}
