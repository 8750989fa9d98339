// The end of a session that the player did not choose from the menu: a logout (SIGHUP), a
// request to stop (SIGTERM), the display going away (Qt then ends the program at once).
#include "platform/session_end.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

namespace {

int signal_pipe[2] = {-1, -1};
std::function<QString()> saver;
bool armed = false;

// All a signal handler may do: hand the signal to the event loop.
extern "C" void on_signal(int signal_number)
{
    const unsigned char byte = static_cast<unsigned char>(signal_number);
    const ssize_t written = ::write(signal_pipe[1], &byte, 1);
    static_cast<void>(written);
}

void finish(const char* why)
{
    if (!armed) return;
    armed = false;
    const QString outcome = saver ? saver() : QString();
    if (outcome.isEmpty()) return;
    const QByteArray line = QByteArray("orbalo: ") + why + "; " + outcome.toLocal8Bit() + "\n";
    const ssize_t written = ::write(STDERR_FILENO, line.constData(), static_cast<size_t>(line.size()));
    static_cast<void>(written);
}

void at_exit() { finish("the program ended while a game was open (the display went away)"); }

void take_signal()
{
    unsigned char byte = 0;
    if (::read(signal_pipe[0], &byte, 1) != 1) return;
    const int signal_number = byte;
    finish(signal_number == SIGHUP ? "the session ended (SIGHUP)" : "asked to stop (SIGTERM)");
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

}  // namespace

void end_session_with(std::function<QString()> save)
{
    saver = std::move(save);
    armed = true;
    if (signal_pipe[0] < 0) {
        if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { take_signal(); });
        struct sigaction action {};
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
        ::sigaction(SIGHUP, &action, nullptr);
        std::atexit(at_exit);
    }
}

void session_finished() { armed = false; }
