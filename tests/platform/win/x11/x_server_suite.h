// What the X display tests share: one Xvfb for the whole suite (skipped where Xvfb is not
// installed), waiting for a condition with a generous timeout, and comparing screens.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "scratch_directory.h"
#include "test_processes.h"
#include "win/gdi_screen.h"
#include "x_server.h"

namespace x11test {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kWaitMs = 30000;  // generous: sanitizer builds on a busy machine are slow

// Polls the condition until it holds or kWaitMs pass; the last result.
template <typename Condition>
auto PollUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    auto result = condition();
    while (!result && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        result = condition();
    }
    return result;
}

// The pixels in which two screens differ; -1 when their sizes do.
inline int DifferingPixels(const layer::Picture& a, const layer::Picture& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
    return count;
}

// A suite on the X server: each test's SetUp calls XServerSuite::SetUp first and returns when
// IsSkipped() or a fatal failure says so.
class XServerSuite : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string xvfb = FindOnPath("Xvfb");
        if (xvfb.empty()) {
            skipWhy_ = "Xvfb is not installed";
            return;
        }
        server_ = std::make_unique<XServer>();
        if (!server_->Start(xvfb, kScreenWidth, kScreenHeight, startFailure_)) server_.reset();
    }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        if (!skipWhy_.empty()) GTEST_SKIP() << skipWhy_;
        ASSERT_TRUE(server_) << startFailure_;
    }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }

    static XServer& Server() { return *server_; }

    // The screenshot once it shows the expected screen, or the last one taken when time ran out.
    static layer::Picture WaitForScreen(const layer::Picture& expected) {
        layer::Picture shot;
        PollUntil([&] {
            shot = Server().Screenshot();
            return DifferingPixels(shot, expected) == 0;
        });
        return shot;
    }

private:
    inline static std::unique_ptr<XServer> server_;
    inline static std::string skipWhy_;
    inline static std::string startFailure_;
};

// A suite that starts one demonstration program on the X server for each test, with its standard
// output and error in the test's scratch directory, and stops it after the test.
class DemoProgramSuite : public XServerSuite {
protected:
    DemoProgramSuite(const char* program, const std::string& scratchPrefix)
        : program_(program), scratch_(scratchPrefix) {}

    void SetUp() override {
        XServerSuite::SetUp();
        if (!Ready()) return;
        outPath_ = scratch_ / "demo.out";
        errPath_ = scratch_ / "demo.err";
        demo_ = StartProgram({program_}, Server().DisplayName(), outPath_, errPath_);
        ASSERT_GT(demo_, 0);
    }
    void TearDown() override { Stop(demo_); }

    const char* program_;
    ScratchDirectory scratch_;
    pid_t demo_ = -1;
    std::string outPath_;
    std::string errPath_;
};

}  // namespace x11test
