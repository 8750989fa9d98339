// An engine on a real board of sprites in a plain window, with a fixed clock and a fresh working directory.
#include "game_fixture.h"

#include "engine/board_text.h"
#include "engine/random_source.h"
#include "engine/tmyimage.h"
#include "view/animation.h"
#include "view/lcd.h"

#include <QTest>

// Puts an engine on real sprites in a shown window; a test drives it with mouse clicks and
// hand-called highlight ticks, then reads the cells and the score display. The engine is made
// before the sprites, which are created from it. The window counts each game-end call before
// running its hook. Clock and random state outlive the fixture, so they are pinned at the start
// and reset at the end.
void TestWindow::enter_highscore()
{
    ++highscore_calls;
    if (during_highscore) during_highscore();
}

void TestWindow::show_game_over()
{
    ++game_over_calls;
    if (during_game_over) during_game_over();
}

GameFixture::GameFixture()
{
    set_clock([] { return 1000u; });
    set_random_state(1);
    window.resize(360, 410);
    window.show();
    engine_ = std::make_unique<Spielklasse>(&window, 9, 9);
    create_board_sprites(&window, engine_.get());
    create_preview_sprites(&window, engine_.get());
}

GameFixture::~GameFixture()
{
    // Ends the engine while the pinned clock is still in place.
    engine_.reset();
    use_calendar_clock();
    set_random_state(1);
}

void GameFixture::board(const std::string& text)
{
    ASSERT_TRUE(set_board(*engine_, text)) << "not a board: " << text;
}

int GameFixture::value(int field) const { return cells[field]->value; }

void GameFixture::set_clock_seconds(unsigned seconds)
{
    set_clock([seconds] { return seconds; });
}

void GameFixture::click(int field) { QTest::mouseClick(cells[field], Qt::LeftButton); }

void GameFixture::click_preview(int slot) { QTest::mouseClick(preview_cells[slot], Qt::LeftButton); }

void GameFixture::highlight_tick()
{
    animate_selected(*engine_);
    animate_spawned(*engine_);
    animate_vanishing(*engine_);
}

int GameFixture::score() const { return engine_->score_display->get_number(); }
