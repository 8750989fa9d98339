// The application object: title, the windows created at start-up and the message loop.
#pragma once

#include "platform/handler.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The title of the error boxes and of the task-bar button. `name` is how the window
    // system knows the program (its window class), which stays the same in every language;
    // `title` is the one the player reads, in the player's language.
    void set_title(const QString& name, const QString& title);
    void set_title(const QString& title) { set_title(title, title); }

    // Builds a window from its layout and stores it in `slot` before its creation handler
    // runs, so the handler can already reach it through the program-wide pointer. An error
    // raised while building propagates; one raised by the creation handler is reported and
    // the rest of that handler is skipped. The first window created is the main window.
    template <class Form>
    void create_form(Form*& slot)
    {
        slot = new Form(nullptr);
        forms_.emplace_back(slot);
        guarded([form = slot] { form->FormCreate(); });
    }

    // The same for the main window, without which there is nothing to run: an error that its
    // creation handler lets through propagates too.
    template <class Form>
    void create_main_form(Form*& slot)
    {
        slot = new Form(nullptr);
        forms_.emplace_back(slot);
        slot->FormCreate();
    }

    // Shows the main window and runs the message loop until it closes.
    int run();

    // Keeps a window built after start-up until the end, with those built at start-up.
    static void adopt(QWidget* form);

private:
    QApplication qt_;
    std::vector<QPointer<QWidget>> forms_;
};

// A window that start-up leaves for later: built the first time it is needed, as create_form
// builds it, kept in `slot` and owned by the application from then on. Raises what the
// window's constructor raises, as create_form does.
template <class Form>
Form& at_first_use(Form*& slot)
{
    if (slot == nullptr) {
        slot = new Form(nullptr);
        Application::adopt(slot);
        guarded([form = slot] { form->FormCreate(); });
    }
    return *slot;
}
