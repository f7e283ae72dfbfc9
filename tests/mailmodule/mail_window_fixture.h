// The mail window tests' start: three messages from Ann to Bob a minute apart ("Budget", "lunch",
// "Agenda"), Bob's window opened on them, and the subjects of the rows it shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail_host.h"
#include "mail_window_probe.h"
#include "pump.h"
#include "win/layer.h"

namespace mailtest {

class MailWindowTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* subject : {"Budget", "lunch", "Agenda"}) {
            world.Deliver(kAnn, kBob, subject);
            layer::AdvanceClock(60000);
        }
    }
    static HWND OpenWindow(MailHost& host) {
        MailWorld::LogInAs(kBob);
        host.Open();
        HWND window = host.MakeWindow();
        testsupport::PumpMessages();
        return window;
    }
    static std::vector<std::string> Subjects(HWND window) {
        std::vector<std::string> subjects;
        for (const ShownRow& row : ShownRows(window)) subjects.push_back(row.subject);
        return subjects;
    }

    MailWorld world;
};

}  // namespace mailtest
