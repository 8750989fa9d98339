// The program's windows built as start-up builds them, in a fresh working directory with the clock at 1000.
#pragma once

#include "working_directory.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <string>

// A well-formed table of nine entries, as the game writes it.
inline const QByteArray nine_entries =
    "1.    300       Ada\r\n"
    "2.    240       Basil\r\n"
    "3.    180       Clara\r\n"
    "4.    120       Dmitri\r\n"
    "5.    90        Elsie\r\n"
    "6.    60        Felix\r\n"
    "7.    30        Greta\r\n"
    "8.    15        Hugo\r\n"
    "9.    6         Iris\r\n";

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
