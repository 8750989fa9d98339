// The end of a session that the player did not choose from the menu: a logout (SIGHUP), a
// request to stop (SIGTERM), the display going away (Qt then ends the program at once).
#pragma once

#include <QString>

#include <functional>

// From now on such an end runs `save` once, before the program goes: on SIGTERM or SIGHUP
// (taken through the event loop, so never in the middle of a save) and when the program
// exits without session_finished (as Qt makes it when its display connection breaks). A
// non-empty answer goes to standard error as one line; after a signal the program then ends
// by that signal, as it would have without it.
void end_session_with(std::function<QString()> save);
// The session ended as the player chose: nothing more to do at exit.
void session_finished();
