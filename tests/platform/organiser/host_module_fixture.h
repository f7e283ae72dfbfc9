// A host organiser started in a fresh home whose settings name the test module (and whatever
// else a test asks for), with the module's calls read back from the layer's debug output.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_test_files.h"
#include "host_home.h"
#include "organiser_host.h"
#include "win/recorder.h"

namespace host_test {

class HostModuleTest : public testing::Test {
protected:
    void StartHost(const std::vector<std::string>& modules = {"TESTMOD.DLL"}) {
        std::string error;
        ASSERT_TRUE(corvan::PrepareHome(directory.path() + "/home", {"alice", modules}, home, error)) << error;
        host = std::make_unique<corvan::OrganiserHost>(home);
        ASSERT_TRUE(host->Start(error)) << error;
    }
    void TearDown() override { host.reset(); }

    // The test module's calls and messages, oldest first ("testmod: " taken off).
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const layer::RecordedEvent& e : layer::RecordedOf("debug"))
            if (e.text.rfind("testmod: ", 0) == 0) calls.push_back(e.text.substr(9));
        return calls;
    }
    static int CountOf(const std::string& prefix) {
        int n = 0;
        for (const std::string& c : Calls()) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    corvan::HostModule& TestModule() { return *host->ModuleNumber(1); }

    engine_test::ScratchDirectory directory;
    corvan::HostHome home;
    std::unique_ptr<corvan::OrganiserHost> host;
};

}  // namespace host_test
