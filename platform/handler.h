// Every entry from the event loop (tick, click, menu command) runs through here, so no
// error crosses Qt's event loop: the handler is abandoned and the error box shows why.
#pragma once

#include "platform/error_report.h"
#include "table/library_error.h"

#include <exception>

template <class Handler>
void guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const LibraryError& error) {
        show_error(error.message());
    } catch (const std::exception& error) {
        show_error(QString::fromLocal8Bit(error.what()));
    }
}
