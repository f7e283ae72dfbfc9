// How files are named: full paths in data set 0, logical names in a host data set, the host's
// files by name, and the ordinal table callers bind by.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <string>

#include "data_sets.h"
#include "engine_test_files.h"
#include "host/access.h"
#include "win/layer.h"
#include "win/library.h"

namespace {

using engine_test::ScratchDirectory;

bool IsFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TEST(DataSets, LogicalNamesBecomeLowerCaseFileNames) {
    struct Case {
        const char* logical;
        const char* file;  // null: refused
    };
    const Case cases[] = {
        {"WGREQLST FIL", "wgreqlst.fil"}, {"WGREQLST K1", "wgreqlst.k1"}, {"appoint fil", "appoint.fil"},
        {"Memo Fil", "memo.fil"},         {"wglog", "wglog"},             {"A  B", "a..b"},
        {"x/y", nullptr},                 {"x\\y", nullptr},              {"..", nullptr},
        {"a..b", nullptr},                {"../etc", nullptr},            {"", nullptr},
        {" ", nullptr},                   {"  ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logical);
        std::optional<std::string> name = engine::FileNameOfLogicalName(c.logical);
        ASSERT_EQ(name.has_value(), c.file != nullptr);
        if (name) {
            EXPECT_EQ(*name, c.file);
        }
    }
    EXPECT_FALSE(engine::FileNameOfLogicalName(nullptr));
}

TEST(DataSets, AHostDataSetNamesFilesInItsDirectory) {
    ScratchDirectory dir;
    access_register_data_set(7, dir.path().c_str());
    WORD h = access_create_data_file(7, "WGREQLST FIL", 100);
    ASSERT_NE(h, 0);
    EXPECT_TRUE(IsFile(dir.File("wgreqlst.fil")));
    access_close_data_file(h);
    h = access_open_data_file(7, "wgreqlst fil", 100);
    EXPECT_NE(h, 0);
    access_close_data_file(h);

    // A file already there in upper case is found without regard to case.
    WORD k = access_create_key_file(0, dir.File("WGRESAPT.K1").c_str(), 20, 1);
    access_close_key_file(k);
    k = access_open_key_file(7, "wgresapt k1", 20, 1);
    EXPECT_NE(k, 0);
    access_close_key_file(k);

    EXPECT_EQ(access_create_data_file(7, "../escape fil", 100), 0);
    EXPECT_EQ(access_create_key_file(7, "sub/x k1", 20, 1), 0);
    EXPECT_EQ(access_create_data_file(8, "WGREQLST FIL", 100), 0) << "a data set nobody registered";
    access_register_data_set(7, "");
    EXPECT_EQ(access_open_data_file(7, "WGREQLST FIL", 100), 0) << "registration removed";
    EXPECT_FALSE(IsFile(dir.path() + "/../escape.fil"));
}

TEST(DataSets, DataSetZeroTakesASystemPath) {
    ScratchDirectory dir;
    ASSERT_EQ(mkdir(dir.File("Site").c_str(), 0755), 0);
    std::string systemPath = dir.path() + "\\SITE\\WGAPPT.FIL";
    WORD h = access_create_data_file(0, systemPath.c_str(), 119);
    ASSERT_NE(h, 0);
    EXPECT_TRUE(IsFile(dir.File("Site/WGAPPT.FIL")));
    access_close_data_file(h);
    h = access_open_data_file(0, (dir.path() + "\\site\\wgappt.fil").c_str(), 119);
    EXPECT_NE(h, 0);
    access_close_data_file(h);
}

TEST(DataSets, HostFilesAreFoundByLogicalName) {
    access_register_host_file(3, "memo fil", 0x1234);
    EXPECT_EQ(access_host_file_by_name(3, "memo fil", 0), 0x1234);
    EXPECT_EQ(access_host_file_by_name(3, "MEMO FIL", 0), 0x1234);
    EXPECT_EQ(access_host_file_by_name(4, "memo fil", 0), 0);
    EXPECT_EQ(access_host_file_by_name(3, "appoint fil", 0), 0);
    EXPECT_EQ(access_host_file_by_name(3, nullptr, 0), 0);
    access_register_host_file(3, "memo fil", 0);
    EXPECT_EQ(access_host_file_by_name(3, "memo fil", 0), 0);
}

TEST(DataSets, ResetForgetsRegistrationsAndHandles) {
    ScratchDirectory dir;
    access_register_data_set(5, dir.path().c_str());
    access_register_host_file(5, "memo fil", 9);
    WORD h = access_create_key_file(5, "appoint k1", 20, 1);
    ASSERT_NE(h, 0);
    layer::Reset();
    LONG number = 0;
    EXPECT_EQ(access_find_key(h, &number, "x"), ACCESS_BAD_HANDLE);
    EXPECT_EQ(access_host_file_by_name(5, "memo fil", 0), 0);
    EXPECT_EQ(access_open_key_file(5, "appoint k1", 20, 1), 0);
    EXPECT_NE(access_open_key_file(0, dir.File("appoint.k1").c_str(), 20, 1), 0) << "the file itself stays";
}

TEST(EngineLibrary, EveryOrdinalNamesItsEntryPoint) {
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&access_add_key), &info), 0);
    void* library = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    const auto* table = static_cast<const OrdinalEntry*>(dlsym(library, layer::OrdinalTableSymbol(info.dli_fname).c_str()));
    ASSERT_NE(table, nullptr);

    struct Expected {
        WORD ordinal;
        void* function;
    };
    const Expected expected[] = {
        {2, reinterpret_cast<void*>(&access_rewrite_record)},
        {3, reinterpret_cast<void*>(&access_read_record)},
        {4, reinterpret_cast<void*>(&access_create_data_file)},
        {5, reinterpret_cast<void*>(&access_open_data_file)},
        {6, reinterpret_cast<void*>(&access_close_data_file)},
        {7, reinterpret_cast<void*>(&access_add_record)},
        {8, reinterpret_cast<void*>(&access_delete_record)},
        {9, reinterpret_cast<void*>(&access_record_count)},
        {11, reinterpret_cast<void*>(&access_create_key_file)},
        {12, reinterpret_cast<void*>(&access_open_key_file)},
        {13, reinterpret_cast<void*>(&access_close_key_file)},
        {20, reinterpret_cast<void*>(&access_find_key_at_or_after)},
        {21, reinterpret_cast<void*>(&access_find_key)},
        {23, reinterpret_cast<void*>(&access_next_key)},
        {25, reinterpret_cast<void*>(&access_add_key)},
        {26, reinterpret_cast<void*>(&access_delete_key)},
        {27, reinterpret_cast<void*>(&access_read_records)},
        {30, reinterpret_cast<void*>(&access_host_file_by_name)},
        {38, reinterpret_cast<void*>(&access_rebuild_data_file)},
    };
    std::size_t entries = 0;
    while (table[entries].name != nullptr) ++entries;
    EXPECT_EQ(entries, std::size(expected));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.ordinal);
        const OrdinalEntry* found = nullptr;
        for (const OrdinalEntry* t = table; t->name != nullptr; ++t) {
            if (t->ordinal == e.ordinal) found = t;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(dlsym(library, found->name), e.function) << found->name;
    }
    dlclose(library);
}

}  // namespace
