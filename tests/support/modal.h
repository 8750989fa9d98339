// Answering modal windows from a test: each expected window is handled, in order, as it opens.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// While alive, watches for modal windows (message boxes, dialogs). Each one that opens is
// recorded (its class name, window title and, for a message box, its text) and handed to
// the next queued answer; with no answer queued, the fallback answers it, or else a message
// box is closed with its own default button and any other modal window is left open.
class ModalAnswers {
public:
    ModalAnswers();
    ~ModalAnswers();
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    using Answer = std::function<void(QWidget* window)>;
    void then(Answer answer);
    // The answer for every window that opens when no queued answer is left.
    void otherwise(Answer answer) { fallback_ = std::move(answer); }

    // What opened, in order: "ClassName|window title|message text".
    const QStringList& seen() const { return seen_; }
    // The texts of the message boxes that opened.
    QStringList messages() const;

private:
    void poll();

    class QTimer* timer_;
    QStringList seen_;
    QList<Answer> answers_;
    Answer fallback_;
};

// Clicks the button whose text is `text` inside `window`; fails the test when there is none.
void click_button(QWidget* window, const QString& text);
// Clicks the default button of a message box or dialog.
void press_default(QWidget* window);
