// The free start times of a day's slot map: busy runs, the length asked, the range's inclusive
// end, and what lies outside the day.
#include "groupsched/core/free_slots.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Busy {
    int start;
    int length;
};

struct Case {
    const char* name;
    std::vector<Busy> busy;
    int first;
    int last;
    int length;
    std::vector<WORD> starts;
};

std::vector<WORD> Starts(const CWordArray& results) {
    std::vector<WORD> starts;
    for (int i = 0; i < results.GetSize(); ++i) starts.push_back(results[i]);
    return starts;
}

// Both ends of the range are slots the appointment may fill. With 36 to 39 busy and four slots
// asked in 32 to 44, 41 is the last start, as it fills 41 to 44; 42 would need slot 45.
TEST(FreeSlots, StartsAreThoseWhoseWholeLengthIsFreeWithinTheRange) {
    const Case cases[] = {
        {"busy 36 to 39, an hour in 32 to 44", {{36, 4}}, 32, 44, 4, {32, 40, 41}},
        {"nothing busy: every start that fits", {}, 90, 95, 4, {90, 91, 92}},
        {"length 0 counts as one slot", {{33, 1}}, 32, 34, 0, {32, 34}},
        {"a run shorter than the length gives nothing", {{30, 2}, {35, 1}}, 32, 40, 4, {36, 37}},
        {"the end before the start covers the start alone", {}, 40, 20, 1, {40}},
        {"everything busy", {{0, 96}}, 0, 95, 1, {}},
        {"an appointment past midnight stops at the day's end", {{94, 10}}, 88, 95, 2, {88, 89, 90, 91, 92}},
        {"a start outside the day marks nothing", {{-3, 10}, {96, 4}}, 0, 3, 4, {0}},
        {"busy of length 0 takes one slot", {{2, 0}}, 0, 5, 2, {0, 3, 4}},
    };
    for (const Case& c : cases) {
        SlotMap map = FreeDay();
        // A run starting inside the day is cut at slot 95, so {94, 10} marks 94 and 95. One
        // starting outside is dropped whole: {-3, 10} leaves slots 0 to 6 free.
        for (const Busy& b : c.busy) MarkSlotsBusy(map, b.start, b.length);
        CWordArray results;
        // Left in the array, this value would show up in both the count and the list.
        results.Add(77);  // replaced
        EXPECT_EQ(FreeStartSlots(map, c.first, c.last, c.length, results), static_cast<int>(c.starts.size()))
            << c.name;
        EXPECT_EQ(Starts(results), c.starts) << c.name;
    }
}

}  // namespace
