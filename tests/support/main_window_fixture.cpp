// The program's windows built as start-up builds them, in a fresh working directory with the clock at 1000.
#include "main_window_fixture.h"

#include "app/main_window.h"
#include "dialogs/about.h"
#include "dialogs/enter_name.h"
#include "dialogs/help.h"
#include "dialogs/hscores.h"
#include "engine/random_source.h"
#include "platform/handler.h"

#include <QTest>

// Pins the clock and random state at once but leaves the windows to start(), which may run once
// per test. Form1 comes first and gets its FormCreate before the dialogs are built; teardown
// deletes it last. The window pointers are globals, so they are nulled for the next test.
MainWindowFixture::MainWindowFixture()
{
    set_clock([] { return 1000u; });
    set_random_state(1);
}

MainWindowFixture::~MainWindowFixture()
{
    // Deleting a null pointer does nothing, so skipping start() is allowed.
    delete name_enter;
    delete Highscores;
    delete help_box;
    delete about_box;
    delete Form1;
    name_enter = nullptr;
    Highscores = nullptr;
    help_box = nullptr;
    about_box = nullptr;
    Form1 = nullptr;
    use_calendar_clock();
    set_random_state(1);
}

void MainWindowFixture::start()
{
    ASSERT_FALSE(started_);
    started_ = true;
    Form1 = new TForm1(nullptr);
    guarded([] { Form1->FormCreate(); });
    about_box = new Tabout_box(nullptr);
    help_box = new Thelp_box(nullptr);
    Highscores = new THighscores(nullptr);
    name_enter = new Tname_enter(nullptr);
    Form1->show();
}

void MainWindowFixture::wait_ms(int ms) { QTest::qWait(ms); }
