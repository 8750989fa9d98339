// Answering modal windows from a test: each expected window is handled, in order, as it opens.
#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Clears a window's answered mark when it hides, so its next showing is answered again.
class HideWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) watched->setProperty("answered", false);
        // Passes the event on, so the window still handles its own hiding.
        return false;
    }
};

HideWatcher hide_watcher;

}  // namespace

ModalAnswers::ModalAnswers() : timer_(new QTimer)
{
    timer_->setInterval(5);
    // A modal window's own event loop also runs this timer, so poll() gets in while the code that
    // opened the window is still blocked.
    QObject::connect(timer_, &QTimer::timeout, [this] { poll(); });
    timer_->start();
}

ModalAnswers::~ModalAnswers() { delete timer_; }

void ModalAnswers::then(Answer answer) { answers_.append(std::move(answer)); }

QStringList ModalAnswers::messages() const
{
    QStringList texts;
    for (const QString& entry : seen_)
        if (entry.startsWith(QLatin1String("QMessageBox|"))) texts.append(entry.section(QLatin1Char('|'), 2));
    return texts;
}

void ModalAnswers::poll()
{
    QWidget* window = QApplication::activeModalWidget();
    // A window once answered is marked, since the next one may be built at the same address.
    if (window == nullptr || !window->isVisible() || window->property("answered").toBool()) return;
    // Set before the answer runs: an answer that closes the window hides it, and the filter then
    // clears the mark. Marking afterwards would leave the mark on, and the next showing would go
    // unanswered.
    window->setProperty("answered", true);
    // Qt keeps one entry per filter object, so repeated showings do not stack up.
    window->installEventFilter(&hide_watcher);
    auto* box = qobject_cast<QMessageBox*>(window);
    // Recorded before the answer, which may close or destroy the window.
    seen_.append(QStringLiteral("%1|%2|%3")
                     .arg(QLatin1String(window->metaObject()->className()), window->windowTitle(),
                          box != nullptr ? box->text() : QString()));
    if (!answers_.isEmpty()) {
        // The answer leaves the queue before it is called, so it may itself queue more with
        // then().
        answers_.takeFirst()(window);
    } else if (fallback_) {
        fallback_(window);
    } else if (box != nullptr) {
        press_default(box);
    }
}

void click_button(QWidget* window, const QString& text)
{
    // Searches nested children too and compares the whole text, including any mnemonic ampersand.
    // Returns straight after the click, which may destroy the window and its buttons.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button \"" << text.toStdString() << "\" in " << window->windowTitle().toStdString();
}

void press_default(QWidget* window)
{
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        // Without a default button the first one listed is used; value(0) yields null for an empty
        // list.
        QAbstractButton* button = box->defaultButton() != nullptr ? box->defaultButton() : box->buttons().value(0);
        if (button != nullptr) button->click();
        return;
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isDefault()) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no default button in " << window->windowTitle().toStdString();
}
