#include "groupsched/core/free_slots.h"

#include <algorithm>

SlotMap FreeDay() {
    SlotMap map;
    map.fill(kSlotFree);
    return map;
}

void MarkSlotsBusy(SlotMap& map, int start, int length) {
    if (start < 0 || start >= kSlotsPerDay) return;
    const int end = std::min(start + std::max(length, 1), kSlotsPerDay);
    std::fill(map.begin() + start, map.begin() + end, kSlotBusy);
}

int FreeStartSlots(const SlotMap& map, int firstSlot, int lastSlot, int length, CWordArray& results) {
    results.RemoveAll();
    const int needed = std::max(length, 1);
    const int first = std::clamp(firstSlot, 0, kSlotsPerDay - 1);
    const int last = std::clamp(lastSlot, first, kSlotsPerDay - 1);
    int runStart = first;
    for (int slot = first; slot <= last + 1; ++slot) {
        if (slot <= last && map[static_cast<std::size_t>(slot)] == kSlotFree) continue;
        for (int start = runStart; start + needed <= slot; ++start) results.Add(static_cast<WORD>(start));
        runStart = slot + 1;
    }
    return results.GetSize();
}
