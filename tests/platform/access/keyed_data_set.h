// A data set of records with three keys each, changed only through the keyed record calls, and
// an in-memory model of it: for the checker's and the crash tests.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "host/access.h"

namespace engine_test {

// Long keys make small leaves, so a few hundred records split pages at every level.
constexpr WORD kKeyedRecordLength = 64;
constexpr WORD kKeyLengths[3] = {200, 120, 24};
constexpr WORD kKeyFlags[3] = {1, 1, 0};
const char* const kKeyedDataName = "keyed.fil";
const char* const kKeyedKeyNames[3] = {"keyed.k1", "keyed.k2", "keyed.k3"};

// The record's tag is kept in bytes 4..7; the rest follows from it.
std::vector<std::uint8_t> KeyedRecord(std::uint32_t tag);
// The record's three keys: the third is unique to the tag.
std::vector<std::string> KeysOfTag(std::uint32_t tag);

// What the data set holds: the tag of each live record, and how many records the file has.
struct KeyedModel {
    std::map<LONG, std::uint32_t> live;
    LONG records = 1;
    std::uint32_t nextTag = 1;
    friend bool operator==(const KeyedModel& a, const KeyedModel& b) {
        return a.live == b.live && a.records == b.records;
    }
};

// One change of the data set, drawn at random from the model.
struct KeyedStep {
    enum Kind { Add, Rewrite, Delete } kind = Add;
    LONG number = 0;  // an add's: the number it will get
    std::uint32_t oldTag = 0;
    std::uint32_t newTag = 0;
};
KeyedStep NextStep(std::mt19937& random, KeyedModel& model);
void ApplyToModel(const KeyedStep& step, KeyedModel& model);

class KeyedDataSet {
public:
    explicit KeyedDataSet(const std::string& directory);
    ~KeyedDataSet();
    KeyedDataSet(const KeyedDataSet&) = delete;
    KeyedDataSet& operator=(const KeyedDataSet&) = delete;

    bool IsOpen() const;
    WORD data() const { return data_; }
    WORD key(int i) const { return keys_[i]; }

    // Makes the step in the files through the keyed record calls; the engine's result.
    int Apply(const KeyedStep& step);
    // What the files hold, read back through the engine; empty records when a key disagrees.
    KeyedModel Read() const;
    // True when every key file holds exactly the model's entries.
    bool KeysMatch(const KeyedModel& model) const;

private:
    std::vector<ACCESSKEY> KeysFor(std::uint32_t tag, std::vector<std::string>& storage) const;

    WORD data_ = 0;
    WORD keys_[3] = {};
};

}  // namespace engine_test
