// Every entry from the event loop (tick, click, menu command) runs through here, so no
// error crosses Qt's event loop: the handler is abandoned and the error box shows why.
#pragma once

#include "platform/error_report.h"
#include "table/library_error.h"

#include <exception>
#include <optional>

// Runs the handler; the message of the error that abandoned it, or none.
template <class Handler>
std::optional<QString> failure_of(Handler&& handler)
{
    try {
        handler();
    } catch (const LibraryError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}

template <class Handler>
void guarded(Handler&& handler)
{
    if (const std::optional<QString> message = failure_of(handler)) show_error(*message);
}
