// Start-up probe: starts the game, or a bare window of the same size, the way the game starts, and reports when its first frame is painted.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/title.h"
#include "monotonic_clock.h"
#include "platform/application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class Mode { game, bare, text, idle };

Mode mode = Mode::game;
int bare_width = 0;
int bare_height = 0;
QWidget* bare_window = nullptr;

// A window with nothing on it, or with one line of text, built and shown through the same
// application object as the game's.
class BareWindow : public QWidget {
public:
    explicit BareWindow(QWidget* owner) : QWidget(owner) {}
    void FormCreate()
    {
        resize(bare_width, bare_height);
        // Text costs the font database on top of a bare window: that part of the game's start-up
        // is the platform's, and this shows how much of it there is.
        if (mode == Mode::text) (new QLabel(QStringLiteral("Next Balls:"), this))->move(152, 16);
    }
};

QWidget* watched_window() { return mode == Mode::game ? static_cast<QWidget*>(Form1) : bare_window; }

void report(QWidget* window)
{
    std::printf("first_paint_ns %lld size %d %d\n", monotonic_ns(), window->width(), window->height());
    std::fflush(stdout);
    // Tearing the program down is no part of its start-up.
    if (mode != Mode::idle) std::_Exit(0);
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
    if (argc == 2 && std::strcmp(argv[1], "game") == 0) return run_orbalo(argc, argv);
    const bool bare = argc == 4 && std::strcmp(argv[1], "bare") == 0;
    const bool text = argc == 4 && std::strcmp(argv[1], "text") == 0;
    const bool idle = argc == 4 && std::strcmp(argv[1], "idle") == 0;
    if (bare || text || idle) {
        mode = bare ? Mode::bare : text ? Mode::text : Mode::idle;
        bare_width = std::atoi(argv[2]);
        bare_height = std::atoi(argv[3]);
        Application app(argc, argv);
        app.set_title(game_title());
        BareWindow* window = nullptr;
        app.create_form(window);
        bare_window = window;
        return app.run();
    }
    std::fprintf(stderr, "usage: orbalo_startup_probe game | bare|text|idle WIDTH HEIGHT\n");
    return 2;
}
