// The program's windows built as start-up builds them, in a fresh working directory with the clock at 1000.
#pragma once

#include "working_directory.h"

#include <gtest/gtest.h>

#include <string>

class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    // Builds the windows; a test that changes the working directory first calls this itself.
    void start();
    // Runs the event loop for a while, so the timers tick as they do for the player.
    static void wait_ms(int ms);

    WorkingDirectory dir;

private:
    bool started_ = false;
};
