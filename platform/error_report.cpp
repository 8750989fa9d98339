// The standard error report: a message box titled with the application title.
#include "platform/error_report.h"

#include <QMessageBox>

namespace {

QString title_text;
bool box_open = false;

}  // namespace

QString application_title() { return title_text; }

void set_application_title(const QString& title) { title_text = title; }

void show_error(const QString& message)
{
    if (box_open) return;
    box_open = true;
    QMessageBox box(QMessageBox::Critical, title_text, message + QLatin1Char('.'), QMessageBox::Ok);
    box.exec();
    box_open = false;
}

bool error_box_open() { return box_open; }
