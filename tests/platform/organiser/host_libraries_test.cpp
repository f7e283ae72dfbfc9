// The host's libraries as modules reach them: loaded by name, bound by ordinal; and the small
// services they offer (files, settings, module path, drag formats and messages).
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "host/kvdrag.h"
#include "host/kvhost.h"
#include "host/kvproc.h"
#include "host_database_fixture.h"
#include "win/layer.h"
#include "win/library.h"
#include "win/resources.h"

namespace {

struct OrdinalCase {
    const char* library;
    WORD ordinal;
    FARPROC entry;
};

template <class F>
FARPROC Entry(F* function) {
    return reinterpret_cast<FARPROC>(function);
}

const OrdinalCase kOrdinals[] = {
    {"KVAPI.DLL", 2, Entry(kvapi_add_appointment)},         {"KVAPI.DLL", 31, Entry(kvapi_colour_table)},
    {"KVAPI.DLL", 50, Entry(kvapi_draw_bitmap)},            {"KVAPI.DLL", 231, Entry(kvapi_create_font)},
    {"KVAPI.DLL", 128, Entry(kvapi_module_path)},
    {"KVAPI.DLL", 132, Entry(kvapi_day_to_date)},           {"KVAPI.DLL", 133, Entry(kvapi_date_to_day)},
    {"KVAPI.DLL", 150, Entry(kvapi_delete_appointment)},    {"KVAPI.DLL", 152, Entry(kvapi_delete_appointment_by_id)},
    {"KVAPI.DLL", 191, Entry(kvapi_file_exists)},           {"KVAPI.DLL", 200, Entry(kvapi_remove_local_file)},
    {"KVAPI.DLL", 272, Entry(kvapi_new_appointment)},       {"KVAPI.DLL", 273, Entry(kvapi_read_appointment)},
    {"KVAPI.DLL", 311, Entry(kvapi_format_date)},           {"KVAPI.DLL", 345, Entry(kvapi_delete_note)},
    {"KVAPI.DLL", 346, Entry(kvapi_store_note)},            {"KVAPI.DLL", 348, Entry(kvapi_load_note)},
    {"KVAPI.DLL", 351, Entry(kvapi_note_to_plain_text)},    {"KVAPI.DLL", 360, Entry(kvapi_save_appointment)},
    {"KVAPI.DLL", 390, Entry(kvapi_create_memo_file)},      {"KVAPI.DLL", 391, Entry(kvapi_open_memo_file)},
    {"KVAPI.DLL", 392, Entry(kvapi_write_memo)},            {"KVAPI.DLL", 393, Entry(kvapi_read_memo)},
    {"KVAPI.DLL", 394, Entry(kvapi_delete_memo)},           {"KVAPI.DLL", 395, Entry(kvapi_memo_length)},
    {"KVAPI.DLL", 396, Entry(kvapi_close_memo_file)},       {"KVAPI.DLL", 422, Entry(kvapi_serial_type)},
    {"KVAPI.DLL", 423, Entry(kvapi_next_serial)},           {"KVAPI.DLL", 480, Entry(kvapi_occurs_on_day)},
    {"KVAPI.DLL", 625, Entry(kvapi_confirm_settings_save)}, {"KVPROC.DLL", 19, Entry(kvproc_date_text_to_day)},
    {"KVPROC.DLL", 23, Entry(kvproc_today_text)},           {"KVDRAG.DLL", 11, Entry(kvdrag_format_id)},
    {"KVDRAG.DLL", 14, Entry(kvdrag_query_message)},        {"KVDRAG.DLL", 15, Entry(kvdrag_drop_message)},
    {"KVDRAG.DLL", 16, Entry(kvdrag_third_message)},        {"KVDRAG.DLL", 17, Entry(kvdrag_fourth_message)},
};

TEST(HostLibraries, LoadByNameAndBindEveryOrdinal) {
    for (const OrdinalCase& c : kOrdinals) {
        HINSTANCE library = LoadLibrary(c.library);
        ASSERT_GT(library.value(), HINSTANCE_ERROR.value()) << c.library;
        EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCE(c.ordinal)), c.entry) << c.library << " " << c.ordinal;
        FreeLibrary(library);
    }
    HINSTANCE kvapi = LoadLibrary("kvapi");
    EXPECT_EQ(GetProcAddress(kvapi, MAKEINTRESOURCE(1)), nullptr) << "an ordinal the library does not have";
    FreeLibrary(kvapi);
}

TEST(HostLibraries, DragFormatsAndMessagesAreFixedDistinctAndRegisteredStyle) {
    const WORD task = kvdrag_format_id(KVDRAG_TASK_FORMAT);
    const WORD appointment = kvdrag_format_id(KVDRAG_APPOINTMENT_FORMAT);
    const WORD masterTask = kvdrag_format_id(KVDRAG_MASTER_TASK_FORMAT);
    EXPECT_EQ(std::set<WORD>({task, appointment, masterTask}).size(), 3u);
    for (WORD id : {task, appointment, masterTask}) EXPECT_GE(id, 0xC000);
    EXPECT_EQ(kvdrag_format_id("kvappTdragtype1993"), appointment) << "names match without regard to case";
    EXPECT_EQ(kvdrag_format_id("KVApptDragType1994"), 0);
    EXPECT_EQ(kvdrag_format_id(nullptr), 0);
    const std::set<WORD> messages{kvdrag_query_message(), kvdrag_drop_message(), kvdrag_third_message(),
                                  kvdrag_fourth_message()};
    EXPECT_EQ(messages.size(), 4u);
    for (WORD message : messages) EXPECT_GE(message, 0xC000);
    EXPECT_EQ(kvdrag_query_message(), kvdrag_query_message());
}

TEST(HostLibraries, ModulePathIsTheUsersDirectoryBeforeItsLastElevenCharacters) {
    char path[256];
    kvhost_set_user_directory("/users/some user");
    const int length = kvapi_module_path(HINSTANCE{}, "EMAIL.DLL", path, sizeof path);
    EXPECT_EQ(std::string(path), "/users/some user/EMAIL   DLL");
    EXPECT_EQ(length, static_cast<int>(std::string(path).size()));
    EXPECT_EQ(kvapi_module_path(HINSTANCE{}, "email.ini", path, 5), 4) << "cut to the buffer";
    EXPECT_EQ(std::string(path).size(), 4u);

    // Without a directory set: the user's own configuration directory, made private to him.
    kvhost_set_user_directory(nullptr);
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = oldConfig ? oldConfig : "";
    const engine_test::ScratchDirectory scratch;
    const std::string& config = scratch.path();
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ASSERT_GT(kvapi_module_path(HINSTANCE{}, "TEAMCAL.DLL", path, sizeof path), 11);
    EXPECT_EQ(std::string(path), config + "/corvan/TEAMCAL DLL");
    struct stat st {};
    ASSERT_EQ(stat((config + "/corvan").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    if (oldConfig) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

TEST(HostLibraries, ConfirmSettingsSaveGivesTheConfiguredAnswer) {
    EXPECT_EQ(kvapi_confirm_settings_save(HWND{}, 0, 0, "/x/settings.ini"), 1);
    kvhost_set_settings_save_answer(0);
    EXPECT_EQ(kvapi_confirm_settings_save(HWND{}, 0, 0, "/x/settings.ini"), 0);
    layer::Reset();
    EXPECT_EQ(kvapi_confirm_settings_save(HWND{}, 0, 0, "/x/settings.ini"), 1);
}

using LocalFiles = host_test::HostDatabaseTest;

TEST_F(LocalFiles, ExistAndRemoveByLogicalNameOrFullPath) {
    std::ofstream(directory.File("wglog.fil")) << "log";
    EXPECT_TRUE(kvapi_file_exists(db, "wglog fil"));
    EXPECT_TRUE(kvapi_file_exists(db, "WGLOG FIL"));
    EXPECT_TRUE(kvapi_file_exists(0, directory.File("wglog.fil").c_str()));
    EXPECT_FALSE(kvapi_file_exists(db, "wglog k1"));
    EXPECT_FALSE(kvapi_file_exists(db, "../wglog fil"));
    EXPECT_FALSE(kvapi_file_exists(0, directory.path().c_str())) << "a directory is not a file";

    EXPECT_TRUE(kvapi_remove_local_file(db, "WGLOG FIL"));
    EXPECT_FALSE(kvapi_file_exists(db, "wglog fil"));
    EXPECT_TRUE(kvapi_remove_local_file(db, "wglog fil")) << "a file already gone is gone";
    EXPECT_FALSE(kvapi_remove_local_file(db, "a/b"));
    EXPECT_FALSE(kvapi_remove_local_file(0, directory.File("appoint.fil").c_str()));
    EXPECT_TRUE(kvapi_file_exists(db, "appoint fil"));
}

}  // namespace
