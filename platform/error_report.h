// The standard error report: a message box titled with the application title.
#pragma once

#include <QString>

QString application_title();
void set_application_title(const QString& title);

// Shows the message with a full stop appended. While one box is open a further error is
// dropped, since the timers keep firing behind the box and would otherwise stack box on box.
void show_error(const QString& message);
// Closes the box that is open, as its own button would: the program is ending.
void close_error_box();
