// The assertion facility: a failed internal check is shown, then the program ends abnormally.
#include "platform/assertion.h"

#include "platform/error_report.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

void check_assertion(bool holds, const char* condition, const char* source, int line)
{
    if (holds) return;
    const auto fill = [&](const QString& text) {
        return text.arg(QLatin1String(condition), QLatin1String(source), QString::number(line));
    };
    const char* const text = QT_TRANSLATE_NOOP("Assertion", "Assertion failed: %1, file %2, line %3");
    // The line on standard error stays English, as it goes into bug reports; the player reads the box.
    std::fprintf(stderr, "%s\n", fill(QString::fromLatin1(text)).toLocal8Bit().constData());
    std::fflush(stderr);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, application_title(), fill(QCoreApplication::translate("Assertion", text)),
                        QMessageBox::Ok);
        box.exec();
    }
    std::abort();
}
