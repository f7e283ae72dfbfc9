// The checker of a directory's engine files, as a function and as the access_check program.
#include "access/data_set_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine_test_files.h"
#include "key_format.h"
#include "keyed_data_set.h"
#include "program_run.h"

namespace {

using engine_test::KeyedDataSet;
using engine_test::KeyedModel;

// A data set of 300 records and their keys, some rewritten and some deleted.
KeyedModel Fill(KeyedDataSet& set) {
    KeyedModel model;
    // The fixed seed makes each run take the same 400 steps, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 400; ++i) {
        // The next step is chosen from the model, so the model has to follow each step before
        // another is drawn. If it lagged behind, a step could be drawn for a record that the files
        // no longer hold in that state.
        engine_test::KeyedStep step = engine_test::NextStep(random, model);
        EXPECT_EQ(set.Apply(step), ACCESS_OK);
        ApplyToModel(step, model);
    }
    return model;
}

bool HasFinding(const access_check::DirectoryReport& report, const std::string& part) {
    for (const std::string& finding : report.AllFindings()) {
        // Matches any part of a finding, so a case can name the telling words and leave out the
        // scratch directory's path or a record number.
        if (finding.find(part) != std::string::npos) return true;
    }
    return false;
}

std::string Findings(const access_check::DirectoryReport& report) {
    std::string text;
    for (const std::string& finding : report.AllFindings()) text += finding + "\n";
    return text;
}

TEST(DataSetCheck, AKeyedDataSetHasNoFindingsAndPairsItsKeyFiles) {
    engine_test::ScratchDirectory dir;
    KeyedDataSet set(dir.path());
    ASSERT_TRUE(set.IsOpen());
    KeyedModel model = Fill(set);
    // Compares the keys with the model first. A finding after this points to the checker and not
    // to a badly filled data set.
    ASSERT_TRUE(set.KeysMatch(model));
    access_check::DirectoryReport report = access_check::CheckDirectory(dir.path());
    EXPECT_EQ(report.FindingCount(), 0u) << Findings(report);
    ASSERT_EQ(report.dataSets.size(), 1u);
    EXPECT_EQ(report.dataSets[0].dataFile, "keyed.fil");
    EXPECT_EQ(report.dataSets[0].keyFiles, (std::vector<std::string>{"keyed.k1", "keyed.k2", "keyed.k3"}));
}

// Last page of the key file's leaf chain order: the first leaf's link, cut.
void CutFirstLeafLink(const std::string& path) {
    std::vector<std::uint8_t> bytes = engine_test::ReadBytes(path);
    engine::KeyFileHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    // Page p starts at byte p * kPageSize, and the file's header sits at the start of page 0. The
    // loop goes down one level per turn by the node's link: with a height of 3 it follows two
    // links, and with a height of 1 the root is itself the leaf and the loop does not run.
    std::uint32_t page = header.root;
    for (std::uint32_t level = header.height; level > 1; --level) {
        engine::NodeHeader node;
        std::memcpy(&node, bytes.data() + page * engine::kPageSize, sizeof node);
        page = node.link;
    }
    // Page 0 holds the file's header and so cannot be a leaf, which leaves 0 free to mean that no
    // leaf follows. The cut is only damage if there is a second leaf, so the data set must have
    // enough keys for more than one.
    const std::uint32_t noLink = 0;
    std::memcpy(bytes.data() + page * engine::kPageSize + offsetof(engine::NodeHeader, link), &noLink, sizeof noLink);
    engine_test::WriteBytes(path, bytes);
}

// One way to damage a filled data set, either through its open handles or by changing the bytes on
// disk. The finding is a part of the text expected from the checker, and repaired tells whether a
// repair must clear it or leave it standing.
struct DamageCase {
    const char* name;
    std::function<void(KeyedDataSet&, const std::string& dir, const KeyedModel&)> damage;
    const char* finding;
    bool repaired;
};

class DataSetDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DataSetDamage, IsFoundAndRepairedWhereTheEngineCan) {
    engine_test::ScratchDirectory dir;
    {
        // The inner block ends the data set's life before the directory is checked and repaired,
        // so the files are not being used by this object while the repair changes them.
        KeyedDataSet set(dir.path());
        ASSERT_TRUE(set.IsOpen());
        KeyedModel model = Fill(set);
        GetParam().damage(set, dir.path(), model);
    }
    access_check::DirectoryReport found = access_check::CheckDirectory(dir.path());
    EXPECT_TRUE(HasFinding(found, GetParam().finding)) << Findings(found);
    access_check::DirectoryReport after = access_check::RepairDirectory(dir.path());
    if (GetParam().repaired) {
        EXPECT_EQ(after.FindingCount(), 0u) << Findings(after);
        // No findings alone could also mean that the second check missed the damage, so the repair
        // must also say that it did something. In the other branch the same finding must still be
        // reported after the repair.
        EXPECT_FALSE(after.repairs.empty());
    } else {
        EXPECT_TRUE(HasFinding(after, GetParam().finding)) << Findings(after);
    }
}

std::vector<DamageCase> DamageCases() {
    return {
        {"RecordWithoutKeys",
         [](KeyedDataSet& set, const std::string&, const KeyedModel&) {
             // Added through the data file's handle alone, so none of the three key files gets an
             // entry for it.
             std::vector<std::uint8_t> record = engine_test::KeyedRecord(999999);
             LONG number = 0;
             access_add_record(set.data(), &number, record.data());
         },
         "is live and no key file names it", false},
        {"KeysOfADeletedRecord",
         [](KeyedDataSet& set, const std::string&, const KeyedModel& model) {
             // Marks the record in the data file and leaves its keys behind. The model must have a
             // live record here, since the first one is taken without a test for an empty map.
             access_delete_record(set.data(), model.live.begin()->first);
         },
         ", which is deleted", true},
        {"KeyOfNoRecord",
         [](KeyedDataSet& set, const std::string&, const KeyedModel&) {
             // Far above any number that the 400 steps of Fill can give out, so the key points
             // past the end of the data file.
             LONG number = 99999;
             access_add_key(set.key(0), &number, "stray");
         },
         "names record 99999 of keyed.fil, which does not exist", true},
        {"TrailingFragment",
         [](KeyedDataSet&, const std::string& dir, const KeyedModel&) {
             std::vector<std::uint8_t> bytes = engine_test::ReadBytes(dir + "/keyed.fil");
             bytes.resize(bytes.size() + 10, 0x5A);
             engine_test::WriteBytes(dir + "/keyed.fil", bytes);
         },
         "a trailing fragment of 10 bytes", true},
        {"TreeDamage",
         [](KeyedDataSet&, const std::string& dir, const KeyedModel&) { CutFirstLeafLink(dir + "/keyed.k1"); },
         "keyed.k1: tree damage: leaf", true},
    };
}

// googletest builds the test names from these, so a new case needs a unique name of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DataSetDamage, ::testing::ValuesIn(DamageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataSetCheck, TheProgramSaysEachFindingAndExitsOneUntilRepaired) {
    engine_test::ScratchDirectory dir;
    {
        KeyedDataSet set(dir.path());
        ASSERT_TRUE(set.IsOpen());
        Fill(set);
    }
    const std::string base = dir.File("run");
    testsupport::ProgramRun clean = testsupport::FinishProgram(testsupport::StartProgram(ACCESS_CHECK_PROGRAM, {dir.path()}, base), base);
    EXPECT_EQ(clean.exitCode, 0) << clean.out << clean.err;
    EXPECT_EQ(clean.out, "1 data sets, 0 findings\n");

    std::vector<std::uint8_t> bytes = engine_test::ReadBytes(dir.File("keyed.fil"));
    // One byte is less than a record, so the records themselves stay whole and the fragment is the
    // only damage.
    bytes.push_back(1);
    engine_test::WriteBytes(dir.File("keyed.fil"), bytes);
    testsupport::ProgramRun damaged = testsupport::FinishProgram(testsupport::StartProgram(ACCESS_CHECK_PROGRAM, {dir.path()}, base), base);
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.out.find(dir.File("keyed.fil") + ": a trailing fragment of 1 bytes"), std::string::npos) << damaged.out;

    testsupport::ProgramRun repaired =
        testsupport::FinishProgram(testsupport::StartProgram(ACCESS_CHECK_PROGRAM, {dir.path(), "--repair"}, base), base);
    // The exit code tells the state after the repair, so a run that found something and mended it
    // ends with 0.
    EXPECT_EQ(repaired.exitCode, 0) << repaired.out;
    EXPECT_NE(repaired.out.find("repaired " + dir.File("keyed.fil") + ": the trailing fragment was dropped"), std::string::npos)
        << repaired.out;
    EXPECT_EQ(engine_test::ReadBytes(dir.File("keyed.fil")).size() % engine_test::kKeyedRecordLength, 0u);

    testsupport::ProgramRun help = testsupport::FinishProgram(testsupport::StartProgram(ACCESS_CHECK_PROGRAM, {"--help"}, base), base);
    EXPECT_EQ(help.exitCode, 0);
    // Searching backwards from position 0 can only match at the start, so this tests that the
    // output begins with the usage line.
    EXPECT_EQ(help.out.rfind("usage: access_check [--repair] DIR\n", 0), 0u);
    testsupport::ProgramRun none = testsupport::FinishProgram(testsupport::StartProgram(ACCESS_CHECK_PROGRAM, {}, base), base);
    // A missing directory argument ends with 2, so that a caller can tell a wrong command line
    // from a directory with findings, which gives 1.
    EXPECT_EQ(none.exitCode, 2);
}

}  // namespace
