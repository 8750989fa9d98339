// Program start: the application title, the windows in their order, the message loop.
#include "app/startup.h"

#include "app/main_window.h"
#include "app/title.h"
#include "dialogs/about.h"
#include "dialogs/enter_name.h"
#include "dialogs/help.h"
#include "dialogs/hscores.h"
#include "platform/application.h"

int run_orbalo(int argc, char** argv)
{
    Application app(argc, argv);
    app.set_title(game_title());
    // A window that cannot be built (the high-score table missing, say) ends the program
    // after its error box, before the main window is ever shown.
    guarded([&app] {
        app.create_form(Form1);
        app.create_form(about_box);
        app.create_form(help_box);
        app.create_form(Highscores);
        app.create_form(name_enter);
        app.run();
    });
    return 0;
}
