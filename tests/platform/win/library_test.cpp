// Libraries loaded by name from the library directory, bound by name and by ordinal, counted and
// unloaded; module instances of the program, of its linked libraries and of loaded libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scratch_directory.h"
#include "win/layer.h"
#include "win/library.h"
#include "win/paths.h"

namespace {

namespace fs = std::filesystem;

using AddProc = int (*)(int, int);
using NameProc = const char* (*)();
using CountProc = int (*)();
using InstanceProc = WORD (*)();
using WatchProc = void (*)(int*);

template <class Proc>
Proc Bind(HINSTANCE library, LPCSTR name) {
    return reinterpret_cast<Proc>(GetProcAddress(library, name));
}

bool Loaded(HINSTANCE instance) { return HINSTANCE_ERROR < instance; }

std::string ProgramPath() { return fs::canonical("/proc/self/exe").string(); }

// The build's lib/ beside the test program's bin/.
std::string BuildLibraryDirectory() { return fs::canonical(fs::path(ProgramPath()).parent_path() / "../lib").string(); }

std::string SampleFile() { return BuildLibraryDirectory() + "/libsample.so"; }

// The layer's current directory and the process's working directory moved to dir for one scope.
class WorkingIn {
public:
    explicit WorkingIn(const std::string& dir) : previous_(fs::current_path()) {
        fs::current_path(dir);
        layer::SetCurrentDirectory(dir);
    }
    ~WorkingIn() {
        fs::current_path(previous_);
        layer::SetCurrentDirectory(previous_.string());
    }

private:
    fs::path previous_;
};

class Library : public testing::Test {
protected:
    void SetUp() override { layer::SetLibraryDirectory(BuildLibraryDirectory()); }
};

TEST_F(Library, DefaultDirectoryIsLibBesideTheProgram) {
    ScratchDirectory scratch;
    layer::SetLibraryDirectory(scratch.path());
    EXPECT_EQ(layer::LibraryDirectory(), scratch.path());
    EXPECT_EQ(HandleWord(LoadLibrary("SAMPLE.DLL")), 2);

    layer::Reset();
    EXPECT_EQ(layer::LibraryDirectory(), BuildLibraryDirectory());
    layer::SetLibraryDirectory(scratch.path());
    layer::SetLibraryDirectory("");
    EXPECT_EQ(layer::LibraryDirectory(), BuildLibraryDirectory());
    HINSTANCE sample = LoadLibrary("SAMPLE.DLL");
    ASSERT_TRUE(Loaded(sample));
    EXPECT_EQ(layer::ModulePath(sample), SampleFile());
}

TEST_F(Library, EveryFormOfTheNameLoadsTheOneFileOfTheLibraryDirectory) {
    const std::vector<std::string> names = {
        "SAMPLE.DLL", "sample.dll", "Sample", "SAMPLE.EXE", "libsample.so", "C:\\WINDOWS\\SAMPLE.DLL",
        "/nonexistent/place/SAMPLE.DLL", "..\\..\\sample.dll", "C:SAMPLE.DLL",
    };
    HINSTANCE first = LoadLibrary(names.front().c_str());
    ASSERT_TRUE(Loaded(first));
    for (std::size_t i = 1; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(LoadLibrary(names[i].c_str()), first);
        EXPECT_EQ(layer::LoadCount(first), i + 1);
    }
    EXPECT_EQ(layer::ModulePath(first), SampleFile());
    EXPECT_EQ(layer::LibraryFileFor("C:\\WINDOWS\\SAMPLE.DLL"), SampleFile());
    for (std::size_t i = 0; i < names.size(); ++i) FreeLibrary(first);
    EXPECT_EQ(layer::LoadCount(first), 0u);
    EXPECT_EQ(GetModuleHandle("SAMPLE"), HINSTANCE(NULL));
}

TEST_F(Library, EntryPointsBindByNameAndByOrdinal) {
    HINSTANCE sample = LoadLibrary("SAMPLE.DLL");
    ASSERT_TRUE(Loaded(sample));

    auto addByName = Bind<AddProc>(sample, "SampleAdd");
    auto addByOrdinal = Bind<AddProc>(sample, MAKEINTRESOURCE(1));
    auto nameByOrdinal = Bind<NameProc>(sample, MAKEINTRESOURCE(2));
    ASSERT_NE(addByName, nullptr);
    ASSERT_NE(nameByOrdinal, nullptr);
    EXPECT_EQ(addByOrdinal, addByName);
    EXPECT_EQ(addByOrdinal(2, 3), 5);
    EXPECT_STREQ(nameByOrdinal(), "sample");

    FARPROC proc = GetProcAddress(sample, "SampleName");
    EXPECT_EQ(MakeProcInstance(proc, sample), proc);
    FreeProcInstance(proc);
}

TEST_F(Library, MissingEntryPointsAreNull) {
    HINSTANCE sample = LoadLibrary("SAMPLE.DLL");
    ASSERT_TRUE(Loaded(sample));
    struct Case {
        const char* what;
        LPCSTR name;
    };
    const Case cases[] = {
        {"unknown name", "NoSuchEntry"},
        {"name of a dependency's symbol", "malloc"},
        {"ordinal not in the table", MAKEINTRESOURCE(3)},
        {"ordinal naming an entry the library lacks", MAKEINTRESOURCE(7)},
        {"ordinal 0", MAKEINTRESOURCE(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetProcAddress(sample, c.name), nullptr);
    }
    EXPECT_EQ(GetProcAddress(NULL, "SampleAdd"), nullptr);
    EXPECT_EQ(GetProcAddress(HINSTANCE::FromValue(0xFFF0), "SampleAdd"), nullptr);
    // The program's own exported symbols are not found through a library.
    EXPECT_EQ(GetProcAddress(GetModuleHandle(nullptr), "SampleAdd"), nullptr);
}

TEST_F(Library, FailedLoadsGiveErrorCodesAndAreRecorded) {
    ScratchDirectory scratch;
    { std::ofstream(scratch / "libbroken.so") << "not an object file\n"; }
    fs::create_directory(scratch / "libfolder.so");
    layer::SetLibraryDirectory(scratch.path());
    EXPECT_EQ(SetErrorMode(SEM_NOOPENFILEERRORBOX), 0u);

    struct Case {
        LPCSTR name;
        WORD code;
    };
    const Case cases[] = {
        {"NOSUCH.DLL", 2}, {"BROKEN.DLL", 11}, {"FOLDER.DLL", 2}, {"", 2}, {"C:\\", 2}, {"..", 2}, {nullptr, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "(null)");
        EXPECT_EQ(HandleWord(LoadLibrary(c.name)), c.code);
    }
    const auto& failures = layer::LibraryLoadFailures();
    ASSERT_EQ(failures.size(), std::size(cases));
    for (std::size_t i = 0; i < failures.size(); ++i) {
        EXPECT_EQ(failures[i].name, cases[i].name != nullptr ? cases[i].name : "");
        EXPECT_EQ(failures[i].code, cases[i].code);
        EXPECT_EQ(failures[i].errorMode, SEM_NOOPENFILEERRORBOX);
        EXPECT_FALSE(failures[i].detail.empty());
    }
    layer::Reset();
    EXPECT_TRUE(layer::LibraryLoadFailures().empty());
}

TEST_F(Library, OnlyTheLibraryDirectoryIsSearched) {
    ScratchDirectory scratch;
    fs::copy_file(SampleFile(), scratch / "libelsewhere.so");
    fs::copy_file(SampleFile(), scratch / "libsample.so");
    WorkingIn working(scratch.path());
    const std::string names[] = {
        scratch / "ELSEWHERE.DLL", scratch / "libelsewhere.so", "ELSEWHERE.DLL", "./libelsewhere.so",
        "libelsewhere.so",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(HandleWord(LoadLibrary(name.c_str())), 2);
    }
    HINSTANCE sample = LoadLibrary((scratch / "SAMPLE.DLL").c_str());
    ASSERT_TRUE(Loaded(sample));
    EXPECT_EQ(layer::ModulePath(sample), SampleFile());
}

TEST_F(Library, AFileNamedAsAskedMatchesWithoutRegardToCase) {
    ScratchDirectory scratch;
    fs::copy_file(SampleFile(), scratch / "TeamCal.Dll");
    layer::SetLibraryDirectory(scratch.path());

    HINSTANCE teamcal = LoadLibrary("TEAMCAL.DLL");
    ASSERT_TRUE(Loaded(teamcal));
    EXPECT_EQ(layer::ModulePath(teamcal), scratch / "TeamCal.Dll");
    EXPECT_EQ(LoadLibrary("teamcal.dll"), teamcal);
    EXPECT_EQ(GetModuleHandle("teamcal.dll"), teamcal);
    EXPECT_EQ(GetModuleHandle("TEAMCAL"), teamcal);
    ASSERT_NE(Bind<AddProc>(teamcal, "SampleAdd"), nullptr);
    EXPECT_EQ(Bind<AddProc>(teamcal, "SampleAdd")(20, 22), 42);
}

TEST_F(Library, LoadsAreCountedAndTheLastFreeUnloads) {
    HINSTANCE sample = LoadLibrary("SAMPLE.DLL");
    ASSERT_TRUE(Loaded(sample));
    EXPECT_EQ(LoadLibrary("sample.dll"), sample);
    EXPECT_EQ(layer::LoadCount(sample), 2u);
    EXPECT_EQ(Bind<CountProc>(sample, "SampleNextCount")(), 1);
    EXPECT_EQ(Bind<CountProc>(sample, "SampleNextCount")(), 2);
    int unloaded = 0;
    Bind<WatchProc>(sample, "SampleWatchUnload")(&unloaded);

    FreeLibrary(sample);
    EXPECT_EQ(unloaded, 0);
    EXPECT_EQ(layer::LoadCount(sample), 1u);
    EXPECT_EQ(GetModuleHandle("SAMPLE.DLL"), sample);

    FreeLibrary(sample);
    EXPECT_EQ(unloaded, 1) << "static destructors run when the last load is freed";
    EXPECT_EQ(GetModuleHandle("SAMPLE.DLL"), HINSTANCE(NULL));
    char path[256] = "untouched";
    EXPECT_EQ(GetModuleFileName(sample, path, sizeof path), 0);
    EXPECT_STREQ(path, "");
    EXPECT_EQ(GetProcAddress(sample, "SampleAdd"), nullptr);
    FreeLibrary(sample);  // stale: nothing happens

    HINSTANCE again = LoadLibrary("SAMPLE.DLL");
    ASSERT_TRUE(Loaded(again));
    EXPECT_NE(again, sample) << "a stale instance never names the reloaded library";
    EXPECT_EQ(Bind<CountProc>(again, "SampleNextCount")(), 1) << "the library's state went with it";
}

TEST_F(Library, InstancesOfTheProgramAndItsLinkedLibrariesAreStable) {
    static const int marker = 0;
    HINSTANCE program = GetModuleHandle(nullptr);
    ASSERT_TRUE(Loaded(program));
    EXPECT_EQ(layer::InstanceOfAddress(&marker), program);
    EXPECT_EQ(layer::InstanceOfAddress(&marker), program);
    EXPECT_EQ(layer::ModulePath(program), ProgramPath());
    EXPECT_EQ(GetModuleHandle("win_tests"), program);
    EXPECT_EQ(GetModuleHandle("WIN_TESTS.EXE"), program);

    HINSTANCE win = layer::InstanceOfAddress(reinterpret_cast<const void*>(&layer::Reset));
    ASSERT_TRUE(Loaded(win));
    EXPECT_NE(win, program);
    EXPECT_EQ(fs::path(layer::ModulePath(win)).filename(), "libwin.so");
    EXPECT_EQ(GetModuleHandle("WIN.DLL"), win);
    EXPECT_EQ(GetModuleHandle("LIBWIN.SO"), win);
    EXPECT_EQ(layer::LoadCount(win), 0u);

    layer::Reset();
    EXPECT_EQ(GetModuleHandle(nullptr), program);
    EXPECT_EQ(layer::InstanceOfAddress(reinterpret_cast<const void*>(&layer::Reset)), win);

    std::vector<int> heap(4);
    EXPECT_EQ(layer::InstanceOfAddress(heap.data()), HINSTANCE(NULL));
    EXPECT_EQ(layer::InstanceOfAddress(nullptr), HINSTANCE(NULL));
    EXPECT_EQ(GetModuleHandle("NOSUCH.DLL"), HINSTANCE(NULL));
    EXPECT_EQ(GetModuleHandle(""), HINSTANCE(NULL));
    EXPECT_EQ(layer::ModulePath(HINSTANCE::FromValue(0xFFF0)), "");
}

TEST_F(Library, ALoadedLibraryHasItsLoadInstanceEverywhere) {
    HINSTANCE sample = LoadLibrary("SAMPLE.DLL");
    ASSERT_TRUE(Loaded(sample));
    auto add = Bind<AddProc>(sample, "SampleAdd");
    EXPECT_EQ(layer::InstanceOfAddress(reinterpret_cast<const void*>(add)), sample);
    EXPECT_EQ(layer::InstanceOfAddress(reinterpret_cast<const void*>(add)), sample);
    EXPECT_EQ(Bind<InstanceProc>(sample, "SampleInstanceAtLoad")(), HandleWord(sample))
        << "the library's static constructors already see the instance LoadLibrary returns";
    EXPECT_EQ(GetModuleHandle("C:\\WINDOWS\\SAMPLE.DLL"), sample);
    EXPECT_EQ(GetModuleHandle("libsample.so"), sample);
}

TEST_F(Library, GetModuleFileNameCopiesAtMostTheBuffer) {
    HINSTANCE sample = LoadLibrary("SAMPLE.DLL");
    ASSERT_TRUE(Loaded(sample));
    const std::string path = SampleFile();
    const int length = static_cast<int>(path.size());
    for (int size : {1, 2, 10, length, length + 1, length + 50}) {
        SCOPED_TRACE(size);
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '#');
        int copied = std::min(length, size - 1);
        EXPECT_EQ(GetModuleFileName(sample, buffer.data(), size), copied);
        EXPECT_EQ(std::string(buffer.data()), path.substr(0, static_cast<std::size_t>(copied)));
        EXPECT_EQ(buffer.back(), '#') << "nothing written past the buffer";
    }
    char untouched = '#';
    EXPECT_EQ(GetModuleFileName(sample, &untouched, 0), 0);
    EXPECT_EQ(untouched, '#');

    char program[4096];
    EXPECT_EQ(GetModuleFileName(NULL, program, sizeof program), static_cast<int>(ProgramPath().size()));
    EXPECT_EQ(std::string(program), ProgramPath());
}

// CHAIN.DLL loads SAMPLE.DLL as it is loaded and calls and frees it as it is unloaded.
TEST_F(Library, ALibraryFreesWhatItLoadedWhenItIsUnloaded) {
    HINSTANCE chain = LoadLibrary("CHAIN.DLL");
    ASSERT_TRUE(Loaded(chain));
    HINSTANCE sample = GetModuleHandle("SAMPLE.DLL");
    ASSERT_TRUE(Loaded(sample));
    EXPECT_EQ(layer::LoadCount(sample), 1u);
    int lastSum = 0;
    Bind<WatchProc>(chain, "ChainWatchUnload")(&lastSum);

    FreeLibrary(chain);
    EXPECT_EQ(lastSum, 42);
    EXPECT_EQ(GetModuleHandle("SAMPLE.DLL"), HINSTANCE(NULL));
    EXPECT_EQ(GetModuleHandle("CHAIN.DLL"), HINSTANCE(NULL));
}

TEST_F(Library, ResetUnloadsEveryLoadLatestFirst) {
    const std::vector<std::vector<const char*>> orders = {
        {"CHAIN.DLL"}, {"SAMPLE.DLL", "CHAIN.DLL"}, {"CHAIN.DLL", "SAMPLE.DLL"}, {"CHAIN.DLL", "SAMPLE.DLL", "CHAIN.DLL"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        for (const char* name : order) ASSERT_TRUE(Loaded(LoadLibrary(name)));
        int lastSum = 0;
        int sampleUnloaded = 0;
        Bind<WatchProc>(GetModuleHandle("CHAIN"), "ChainWatchUnload")(&lastSum);
        Bind<WatchProc>(GetModuleHandle("SAMPLE"), "SampleWatchUnload")(&sampleUnloaded);

        layer::Reset();
        EXPECT_EQ(lastSum, 42) << "SAMPLE.DLL was still loaded when CHAIN.DLL went";
        EXPECT_EQ(sampleUnloaded, 1);
        EXPECT_EQ(GetModuleHandle("CHAIN"), HINSTANCE(NULL));
        EXPECT_EQ(GetModuleHandle("SAMPLE"), HINSTANCE(NULL));
        layer::SetLibraryDirectory(BuildLibraryDirectory());
    }
}

TEST_F(Library, ErrorModeIsKeptUntilReset) {
    EXPECT_EQ(SetErrorMode(SEM_NOOPENFILEERRORBOX), 0u);
    EXPECT_EQ(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX), SEM_NOOPENFILEERRORBOX);
    EXPECT_EQ(layer::ErrorMode(), SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    layer::Reset();
    EXPECT_EQ(layer::ErrorMode(), 0u);
}

}  // namespace
