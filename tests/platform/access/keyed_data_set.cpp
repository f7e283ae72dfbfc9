#include "keyed_data_set.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <utility>

#include "engine_test_files.h"

namespace engine_test {

std::vector<std::uint8_t> KeyedRecord(std::uint32_t tag) {
    std::vector<std::uint8_t> record = Record(kKeyedRecordLength, tag);
    std::memcpy(record.data() + 4, &tag, sizeof tag);
    return record;
}

std::vector<std::string> KeysOfTag(std::uint32_t tag) {
    // Few distinct first keys, so runs of equal keys cross leaves.
    return {"name" + std::to_string(tag % 37), "owner" + std::to_string(tag % 11) + "-" + std::to_string(tag),
            "id" + std::to_string(tag)};
}

KeyedDataSet::KeyedDataSet(const std::string& directory) {
    data_ = access_create_data_file(0, (directory + "/" + kKeyedDataName).c_str(), kKeyedRecordLength);
    for (int i = 0; i < 3; ++i) {
        keys_[i] = access_create_key_file(0, (directory + "/" + kKeyedKeyNames[i]).c_str(), kKeyLengths[i], kKeyFlags[i]);
    }
}

KeyedDataSet::~KeyedDataSet() {
    for (WORD k : keys_) access_close_key_file(k);
    access_close_data_file(data_);
}

bool KeyedDataSet::IsOpen() const { return data_ != 0 && keys_[0] != 0 && keys_[1] != 0 && keys_[2] != 0; }

std::vector<ACCESSKEY> KeyedDataSet::KeysFor(std::uint32_t tag, std::vector<std::string>& storage) const {
    storage = KeysOfTag(tag);
    std::vector<ACCESSKEY> keys;
    for (int i = 0; i < 3; ++i) keys.push_back(ACCESSKEY{keys_[i], storage[i].c_str()});
    return keys;
}

KeyedStep NextStep(std::mt19937& random, KeyedModel& model) {
    const int dice = static_cast<int>(random() % 100);
    if (model.live.empty() || dice < 50) return KeyedStep{KeyedStep::Add, model.records, 0, model.nextTag++};
    auto it = model.live.begin();
    std::advance(it, static_cast<long>(random() % model.live.size()));
    if (dice < 75) return KeyedStep{KeyedStep::Rewrite, it->first, it->second, model.nextTag++};
    return KeyedStep{KeyedStep::Delete, it->first, it->second, 0};
}

void ApplyToModel(const KeyedStep& step, KeyedModel& model) {
    switch (step.kind) {
        case KeyedStep::Add:
            model.live[step.number] = step.newTag;
            model.records = step.number + 1;
            break;
        case KeyedStep::Rewrite:
            model.live[step.number] = step.newTag;
            break;
        case KeyedStep::Delete:
            model.live.erase(step.number);
            break;
    }
}

int KeyedDataSet::Apply(const KeyedStep& step) {
    std::vector<std::string> oldStorage, newStorage;
    std::vector<ACCESSKEY> oldKeys = KeysFor(step.oldTag, oldStorage);
    std::vector<ACCESSKEY> newKeys = KeysFor(step.newTag, newStorage);
    std::vector<std::uint8_t> record = KeyedRecord(step.newTag);
    switch (step.kind) {
        case KeyedStep::Add: {
            LONG number = 0;
            int r = access_add_keyed_record(data_, &number, record.data(), newKeys.data(), 3);
            return r == ACCESS_OK && number != step.number ? ACCESS_BAD_ARGUMENT : r;
        }
        case KeyedStep::Rewrite:
            return access_rewrite_keyed_record(data_, step.number, record.data(), oldKeys.data(), 3, newKeys.data(), 3);
        case KeyedStep::Delete:
            return access_delete_keyed_record(data_, step.number, oldKeys.data(), 3);
    }
    return ACCESS_BAD_ARGUMENT;
}

KeyedModel KeyedDataSet::Read() const {
    KeyedModel read;
    read.records = access_record_count(data_);
    std::vector<std::uint8_t> record(kKeyedRecordLength);
    for (LONG n = 1; n < read.records; ++n) {
        if (access_read_record(data_, n, record.data()) != ACCESS_OK) return KeyedModel{{}, 0, 0};
        DWORD first = 0;
        std::uint32_t tag = 0;
        std::memcpy(&first, record.data(), sizeof first);
        std::memcpy(&tag, record.data() + 4, sizeof tag);
        if (first == ACCESS_TOMBSTONE) continue;
        if (record != KeyedRecord(tag)) return KeyedModel{{}, 0, 0};
        read.live[n] = tag;
    }
    return read;
}

bool KeyedDataSet::KeysMatch(const KeyedModel& model) const {
    for (int i = 0; i < 3; ++i) {
        std::multiset<KeyEntry> expected;
        for (const auto& [number, tag] : model.live) expected.emplace(KeysOfTag(tag)[i], number);
        std::vector<KeyEntry> walked = WalkKeys(keys_[i], kKeyLengths[i]);
        if (std::multiset<KeyEntry>(walked.begin(), walked.end()) != expected || walked.size() != expected.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace engine_test
