// Program start: the application title, the windows in their order, the message loop.
#include "app/startup.h"

#include "app/desktop_entry.h"
#include "app/main_window.h"
#include "app/title.h"
#include "dialogs/hscores.h"
#include "platform/application.h"
#include "platform/display_check.h"
#include "platform/session_end.h"
#include "platform/translations.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// One line for whoever started the program, besides the box: a script or a launcher sees
// why the game did not come up. The folder is printed as the bytes it is named by.
void say_why_it_ended(const QByteArray& why)
{
    std::string folder(4096, '\0');
    const bool known = ::getcwd(folder.data(), folder.size()) != nullptr;
    folder.resize(known ? std::char_traits<char>::length(folder.c_str()) : 0);
    const QByteArray line = "orbalo: " + why + (known ? " (in the folder " + QByteArray::fromStdString(folder) + ")" : "") + "\n";
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

}  // namespace

int run_orbalo(int argc, char** argv)
{
    // Qt ends the process with its own text when it cannot reach a display.
    const QString no_display = display_problem(argc, argv);
    if (!no_display.isEmpty()) {
        const QByteArray line = "orbalo: " + no_display.toLocal8Bit() + "\n";
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        return 1;
    }
    Application app(argc, argv);
    // Before any window is built: the windows take their texts when they are built.
    install_translations_from_environment();
    app.set_title(game_name(), game_title());
    belong_to_desktop_entry();
    // A window that cannot be built (the high-score table missing, or a board without the
    // picture of its empty cell) ends the program after its error box, before the main
    // window is ever shown. The About, Rules and name-entry windows read no file and cannot
    // fail: they are built when first opened, which spares start-up their cost.
    try {
        app.create_main_form(Form1);
        app.create_form(Highscores);
    } catch (const LibraryError& error) {
        // The box speaks the player's language; the line stays English, like the rest of it.
        say_why_it_ended(error.what());
        show_error(error.message());
        return 1;
    } catch (const std::exception& error) {
        say_why_it_ended(error.what());
        show_error(QString::fromLocal8Bit(error.what()));
        return 1;
    }
    // A logout, a kill or a lost display while a result waits for its name or for a save
    // that failed still writes it.
    end_session_with([] { return Highscores->save_before_ending(); });
    int status = 0;
    guarded([&app, &status] { status = app.run(); });
    session_finished();
    return status;
}
