// A designed window shown modally: modal display with a modal result, screen position, hiding.
#pragma once

#include <QDialog>

enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* owner = nullptr);

    // Shows the window modally and returns its modal result once it is closed or hidden.
    int ShowModal();
    // Ends the modal display with `result`.
    void set_modal_result(int result);

    // Places the window's outer top-left corner on the screen; a place that would cut the
    // window off is moved just enough to show it whole, now and at each showing.
    void set_position(int left, int top);

    // The creation handler, run once after the window has been built.
    virtual void FormCreate() {}

protected:
    // Runs each time the window becomes the active window.
    virtual void activated() {}
    bool event(QEvent* event) override;

private:
    int modal_result_ = mrNone;
};
