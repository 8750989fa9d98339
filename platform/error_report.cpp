// The standard error report: a message box titled with the application title.
#include "platform/error_report.h"

#include <QMessageBox>
#include <QPointer>

namespace {

QString title_text;
QPointer<QMessageBox> open_box;

}  // namespace

QString application_title() { return title_text; }

void set_application_title(const QString& title) { title_text = title; }

void show_error(const QString& message)
{
    if (open_box != nullptr && open_box->isVisible()) return;
    QMessageBox box(QMessageBox::Critical, title_text, message + QLatin1Char('.'), QMessageBox::Ok);
    // Modal to no window of the game: the main window's close button and its Quit go on
    // working while the box is open, and the box waits for its own button meanwhile.
    box.setWindowModality(Qt::WindowModal);
    open_box = &box;
    box.exec();
}

void close_error_box()
{
    if (open_box != nullptr) open_box->reject();
}
