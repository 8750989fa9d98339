// A frame around the widget that has the keyboard focus in a window, shown once the keyboard is used.
#pragma once

#include <QPointer>
#include <QWidget>

// Drawn over the focused widget of `window` in the theme's highlight colour, so Tab, the arrow
// keys and Space visibly act somewhere. It appears at the first key press in the window and
// follows the focus from then on; a mouse click in the window, or hiding the window, puts it
// away again, so a player who uses the mouse sees the window as it was designed.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* window);

    // The widget the frame stands around; null while it is hidden.
    QWidget* framed() const { return isVisible() ? framed_.data() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool belongs_here(QObject* object) const;
    void follow_focus();

    QWidget* window_;
    bool keyboard_used_ = false;
    QPointer<QWidget> framed_;
};
