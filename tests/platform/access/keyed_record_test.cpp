// The keyed record calls: a record and its keys change together, and a refused step puts back
// every step before it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_test_files.h"
#include "key_format.h"
#include "keyed_data_set.h"

namespace {

using engine_test::KeyedDataSet;
using engine_test::KeyedModel;
using engine_test::KeyedStep;

TEST(KeyedRecord, ARefusedKeyPutsBackTheRecordAndTheKeysBeforeIt) {
    engine_test::ScratchDirectory dir;
    KeyedDataSet set(dir.path());
    ASSERT_TRUE(set.IsOpen());
    KeyedModel model;
    for (std::uint32_t tag = 1; tag <= 60; ++tag) {
        KeyedStep add{KeyedStep::Add, model.records, 0, tag};
        ASSERT_EQ(set.Apply(add), ACCESS_OK);
        ApplyToModel(add, model);
    }
    const std::vector<std::uint8_t> before = engine_test::ReadBytes(dir.File("keyed.fil"));
    // The third key file refuses equal keys: tag 5's third key is taken.
    std::vector<std::string> keys = engine_test::KeysOfTag(5);
    ACCESSKEY given[3] = {{set.key(0), "fresh"}, {set.key(1), "fresh"}, {set.key(2), keys[2].c_str()}};
    std::vector<std::uint8_t> record = engine_test::KeyedRecord(999);
    LONG number = 0;
    EXPECT_EQ(access_add_keyed_record(set.data(), &number, record.data(), given, 3), ACCESS_DUPLICATE);
    EXPECT_EQ(engine_test::ReadBytes(dir.File("keyed.fil")), before);
    EXPECT_EQ(set.Read(), model);
    EXPECT_TRUE(set.KeysMatch(model));

    // A rewrite whose new third key is taken leaves the record and its old keys.
    ACCESSKEY oldKeys[3], newKeys[3] = {{set.key(0), "fresh"}, {set.key(1), "fresh"}, {set.key(2), keys[2].c_str()}};
    std::vector<std::string> old = engine_test::KeysOfTag(9);
    for (int i = 0; i < 3; ++i) oldKeys[i] = ACCESSKEY{set.key(i), old[i].c_str()};
    EXPECT_EQ(access_rewrite_keyed_record(set.data(), 9, record.data(), oldKeys, 3, newKeys, 3), ACCESS_DUPLICATE);
    EXPECT_EQ(set.Read(), model);
    EXPECT_TRUE(set.KeysMatch(model));
}

TEST(KeyedRecord, ADeleteMadeAgainIsDone) {
    engine_test::ScratchDirectory dir;
    KeyedDataSet set(dir.path());
    ASSERT_TRUE(set.IsOpen());
    KeyedModel model;
    for (std::uint32_t tag = 1; tag <= 3; ++tag) {
        KeyedStep add{KeyedStep::Add, model.records, 0, tag};
        ASSERT_EQ(set.Apply(add), ACCESS_OK);
        ApplyToModel(add, model);
    }
    KeyedStep remove{KeyedStep::Delete, 2, 2, 0};
    ApplyToModel(remove, model);
    EXPECT_EQ(set.Apply(remove), ACCESS_OK);
    EXPECT_EQ(set.Apply(remove), ACCESS_OK) << "a retried delete finds its work done";
    EXPECT_EQ(set.Read(), model);
    EXPECT_TRUE(set.KeysMatch(model));
}

TEST(KeyedRecord, AFirstOperationLeftUnfinishedInANewJournalIsRolledBackByTheNextOpener) {
    engine_test::ScratchDirectory dir;
    std::vector<std::uint8_t> dataBefore, keysBefore;
    {
        KeyedDataSet set(dir.path());
        ASSERT_TRUE(set.IsOpen());
        dataBefore = engine_test::ReadBytes(dir.File("keyed.fil"));
        keysBefore = engine_test::ReadBytes(dir.File("keyed.k1"));
        KeyedModel model;
        ASSERT_EQ(set.Apply(KeyedStep{KeyedStep::Add, 1, 0, 1}), ACCESS_OK);
    }
    // The journal as a writer killed before its first commit leaves it: entries, no header.
    std::vector<std::uint8_t> journal = engine_test::ReadBytes(dir.File(".access-journal"));
    ASSERT_GT(journal.size(), 64u);
    std::fill(journal.begin(), journal.begin() + 64, 0);
    engine_test::WriteBytes(dir.File(".access-journal"), journal);

    KeyedDataSet set(dir.path());
    ASSERT_TRUE(set.IsOpen());
    EXPECT_EQ(engine_test::ReadBytes(dir.File("keyed.fil")), dataBefore);
    std::vector<std::uint8_t> keys = engine_test::ReadBytes(dir.File("keyed.k1"));
    ASSERT_EQ(keys.size(), keysBefore.size());
    // The same tree; the header's change counter is raised past any the operation wrote.
    EXPECT_TRUE(std::equal(keys.begin() + engine::kPageSize, keys.end(), keysBefore.begin() + engine::kPageSize));
    EXPECT_EQ(set.Read(), KeyedModel{});
    EXPECT_TRUE(set.KeysMatch(KeyedModel{}));
}

}  // namespace
