// Version blocks: the table a program declares, read back from its module file by path, and the
// values found by language and key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/library.h"
#include "win/version.h"

namespace {

// Declares two version string tables for the test program, then reads them back the way another
// program would: the path leads to a size, the size to a filled block, and the block to single
// values. The tests take nothing from the tables directly, so a value they see has passed through
// the module file calls.
const layer::VersionStringTable kVersion[] = {
    {"040904E4", {{"FileVersion", "2.1"}, {"ProductName", "Probe"}, {"Comments", ""}}},
    {"04090000", {{"FileVersion", "2.0"}, {"CompanyName", "Probe Makers"}}},
};
const layer::ResourceTable kTable{.version = kVersion};
const layer::ModuleResources resources{kTable};

std::string ProgramPath() {
    char path[512] = "";
    GetModuleFileName(HINSTANCE(), path, sizeof path);
    return path;
}

// The value under the path, "<none>" when VerQueryValue finds nothing.
std::string Query(const std::vector<BYTE>& block, const char* subBlock) {
    void* text = nullptr;
    UINT length = 0;
    if (!VerQueryValue(block.data(), subBlock, &text, &length)) return "<none>";
    const std::string value = static_cast<const char*>(text);
    EXPECT_EQ(length, value.size() + 1) << subBlock;
    return value;
}

TEST(VersionInfo, TheProgramsBlockIsReadFromItsFile) {
    const std::string path = ProgramPath();
    // Starts at a nonzero value so that the check below proves the call sets it to 0.
    DWORD handle = 7;
    const DWORD size = GetFileVersionInfoSize(path.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    // A buffer one byte short is refused.
    EXPECT_FALSE(GetFileVersionInfo(path.c_str(), handle, size - 1, block.data()));
    ASSERT_TRUE(GetFileVersionInfo(path.c_str(), handle, size, block.data()));
    struct Case {
        const char* subBlock;
        const char* value;
    };
    // Table names and keys match in either case. CompanyName is only in 04090000, so asking
    // 040904E4 for it finds nothing: there is no fallback between tables. A path that stops at a
    // table yields no value either.
    const Case cases[] = {
        {"\\StringFileInfo\\040904E4\\FileVersion", "2.1"},
        {"\\StringFileInfo\\040904e4\\productname", "Probe"},
        {"\\StringFileInfo\\04090000\\FileVersion", "2.0"},
        {"\\StringFileInfo\\04090000\\CompanyName", "Probe Makers"},
        {"\\StringFileInfo\\040904E4\\Comments", ""},
        {"\\StringFileInfo\\040904E4\\CompanyName", "<none>"},
        {"\\StringFileInfo\\04070000\\FileVersion", "<none>"},
        {"\\StringFileInfo\\040904E4", "<none>"},
        {"\\VarFileInfo\\Translation", "<none>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Query(block, c.subBlock), c.value) << c.subBlock;
}

TEST(VersionInfo, AFileThatIsNoModuleHasNoBlock) {
    DWORD handle = 0;
    EXPECT_EQ(GetFileVersionInfoSize("/no/such/program", &handle), 0u);
    EXPECT_EQ(GetFileVersionInfoSize(nullptr, &handle), 0u);
    std::vector<BYTE> block(64);
    EXPECT_FALSE(GetFileVersionInfo("/no/such/program", 0, 64, block.data()));
    // Bytes that form no version block must make the lookup fail, not be read as one.
    const std::vector<BYTE> garbage(64, 'x');
    void* text = nullptr;
    UINT length = 0;
    EXPECT_FALSE(VerQueryValue(garbage.data(), "\\StringFileInfo\\040904E4\\FileVersion", &text, &length));
}

}  // namespace
