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
    const QString text = QStringLiteral("Assertion failed: %1, file %2, line %3")
                             .arg(QLatin1String(condition), QLatin1String(source))
                             .arg(line);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, application_title(), text, QMessageBox::Ok);
        box.exec();
    }
    std::abort();
}
