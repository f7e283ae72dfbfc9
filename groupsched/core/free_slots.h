// A day's map of quarter-hour slots, free or busy, and the start times it leaves free for a
// given length within a range of the day.
#pragma once

#include <array>

#include "afx/collections.h"
#include "win/types.h"

constexpr int kSlotsPerDay = 96;
constexpr BYTE kSlotFree = 1;
constexpr BYTE kSlotBusy = 0;

using SlotMap = std::array<BYTE, kSlotsPerDay>;

// Every slot free.
SlotMap FreeDay();
// Marks busy the slots from start on for length (at least 1), up to the last slot of the day; a
// start outside the day marks nothing.
void MarkSlotsBusy(SlotMap& map, int start, int length);
// Replaces the results with every start slot s, increasing, for which the slots s to
// s + length - 1 (length at least 1) are free and lie within firstSlot to lastSlot, both
// included; their number.
int FreeStartSlots(const SlotMap& map, int firstSlot, int lastSlot, int length, CWordArray& results);
