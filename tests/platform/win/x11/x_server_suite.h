// What the X display tests share: one Xvfb for the whole suite (skipped where Xvfb is not
// installed), waiting for a condition with a generous timeout, and comparing screens.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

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

private:
    inline static std::unique_ptr<XServer> server_;
    inline static std::string skipWhy_;
    inline static std::string startFailure_;
};

}  // namespace x11test
