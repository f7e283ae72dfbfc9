// A table of 16-bit handles of one kind. Values are never 0 and are handed out in increasing order,
// wrapping only after 65535 allocations, so a stale handle is rejected rather than finding a newer
// object that happens to reuse its number.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "win/types.h"

namespace layer {

template <class H, class T>
class HandleTable {
public:
    // firstValue lets a kind keep low numbers free (instances: values up to 32 are error codes).
    HandleTable() : HandleTable(1) {}
    explicit HandleTable(WORD firstValue) : firstValue_(firstValue), next_(firstValue) {}

    H Add(std::unique_ptr<T> object) {
        if (live_.size() >= 0xFFFFu - firstValue_) throw std::runtime_error("handle table full");
        while (live_.count(next_) != 0) Step();
        WORD value = next_;
        Step();
        live_.emplace(value, std::move(object));
        return H::FromValue(value);
    }

    T* Find(H handle) const {
        auto it = live_.find(handle.value());
        return it == live_.end() ? nullptr : it->second.get();
    }

    std::unique_ptr<T> Take(H handle) {
        auto it = live_.find(handle.value());
        if (it == live_.end()) return nullptr;
        std::unique_ptr<T> object = std::move(it->second);
        live_.erase(it);
        return object;
    }

    bool Remove(H handle) { return Take(handle) != nullptr; }
    std::size_t size() const { return live_.size(); }
    void Clear() {
        live_.clear();
        next_ = firstValue_;
    }

    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& [value, object] : live_) visit(H::FromValue(value), *object);
    }

private:
    void Step() { next_ = next_ == 0xFFFF ? firstValue_ : static_cast<WORD>(next_ + 1); }

    WORD firstValue_;
    WORD next_;
    std::map<WORD, std::unique_ptr<T>> live_;
};

}  // namespace layer
