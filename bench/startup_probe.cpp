// Start-up probe: starts the game, or a floor window of the same size, the way the game starts, and reports when its first frame is painted.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/title.h"
#include "engine/tmyimage.h"
#include "monotonic_clock.h"
#include "platform/application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// game: the game itself; bounce: the game with one ball selected, left running.
// bare: a window with nothing on it; text: one line of text; menu: the game's menu bar;
// tick: the menu bar and one cell painted at the highlight timer's pace, left running;
// idle: a bare window left running.
enum class Mode { game, bounce, bare, text, menu, tick, idle };

Mode mode = Mode::game;
int floor_width = 0;
int floor_height = 0;
QWidget* floor_window = nullptr;

bool keeps_running() { return mode == Mode::bounce || mode == Mode::tick || mode == Mode::idle; }

// The main window's menu bar, item for item, without anything behind the items.
void add_game_menu(QMainWindow& window)
{
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New Game"));
    game->addAction(QStringLiteral("See &Highscores"));
    game->addAction(QStringLiteral("&Quit"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Rules Of The Game"));
    help->addAction(QStringLiteral("&About"));
}

// What the game's start-up is judged against, built and shown through the same application
// object as the game's.
class FloorWindow : public QMainWindow {
public:
    explicit FloorWindow(QWidget* owner) : QMainWindow(owner) {}
    void FormCreate()
    {
        setFixedSize(floor_width, floor_height);
        auto* client = new QWidget(this);
        setCentralWidget(client);
        // Text costs the font database on top of a bare window: that part of the game's
        // start-up is the platform's, and this shows how much of it there is.
        if (mode == Mode::text) (new QLabel(QStringLiteral("Next Balls:"), client))->move(152, 16);
        if (mode == Mode::menu || mode == Mode::tick) add_game_menu(*this);
        if (mode == Mode::tick) {
            // One 40 x 40 cell repainted every 150 ms, as a bouncing ball is.
            auto* cell = new QWidget(client);
            cell->setGeometry(0, 50, 40, 40);
            cell->setAutoFillBackground(true);
            auto* timer = new QTimer(this);
            timer->setTimerType(Qt::PreciseTimer);
            connect(timer, &QTimer::timeout, cell, [cell, shade = 0]() mutable {
                QPalette palette = cell->palette();
                palette.setColor(QPalette::Window, QColor::fromHsv((shade += 40) % 360, 200, 200));
                cell->setPalette(palette);
            });
            timer->start(150);
        }
    }
};

QWidget* watched_window() { return mode == Mode::game || mode == Mode::bounce ? static_cast<QWidget*>(Form1) : floor_window; }

// Selects the first resting ball, as a click on it does.
void select_a_ball()
{
    for (TMyImage* cell : cells) {
        if (cell != nullptr && cell->value >= 1 && cell->value <= 7) {
            cell->click();
            return;
        }
    }
}

void report(QWidget* window)
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("first_paint_ns %lld size %d %d cpu_ns %lld\n", monotonic_ns(), window->width(), window->height(),
                cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
    std::fflush(stdout);
    // The first balls have settled after five highlight ticks.
    if (mode == Mode::bounce) QTimer::singleShot(1500, [] { select_a_ball(); });
    // Tearing the program down is no part of its start-up.
    if (!keeps_running()) std::_Exit(0);
}

// Sees every event the application delivers, so the game needs no hook of its own.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && target->isWidgetType()) {
            QWidget* window = watched_window();
            if (window != nullptr && static_cast<QWidget*>(target)->window() == window) {
                seen_ = true;
                // The first paint event opens the frame; it is complete when control is back in
                // the event loop, after every widget of the window has painted and been flushed.
                QTimer::singleShot(0, window, [window] { report(window); });
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

void watch_for_first_paint() { QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance())); }

}  // namespace

// Runs inside the constructor of whichever application object the program makes.
Q_COREAPP_STARTUP_FUNCTION(watch_for_first_paint)

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "game") == 0 || std::strcmp(argv[1], "bounce") == 0)) {
        mode = std::strcmp(argv[1], "game") == 0 ? Mode::game : Mode::bounce;
        return run_orbalo(argc, argv);
    }
    const struct {
        const char* name;
        Mode mode;
    } floors[] = {{"bare", Mode::bare}, {"text", Mode::text}, {"menu", Mode::menu}, {"tick", Mode::tick}, {"idle", Mode::idle}};
    for (const auto& f : floors) {
        if (argc != 4 || std::strcmp(argv[1], f.name) != 0) continue;
        mode = f.mode;
        floor_width = std::atoi(argv[2]);
        floor_height = std::atoi(argv[3]);
        Application app(argc, argv);
        app.set_title(game_title());
        FloorWindow* window = nullptr;
        app.create_form(window);
        floor_window = window;
        return app.run();
    }
    std::fprintf(stderr, "usage: orbalo_startup_probe game|bounce | bare|text|menu|tick|idle WIDTH HEIGHT\n");
    return 2;
}
