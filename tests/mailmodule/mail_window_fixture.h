// The mail window tests' start: three messages from Ann to Bob a minute apart ("Budget", "lunch",
// "Agenda"), for Bob's window (OpenBobsWindow) to show.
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

    MailWorld world;
};

}  // namespace mailtest
