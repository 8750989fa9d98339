// A read-only multi-line text area whose content is a line list.
#pragma once

#include "table/text_lines.h"

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    // The lines shown: the area's own, or those it was given to show.
    TextLines& lines() { return *lines_; }
    const TextLines& lines() const { return *lines_; }

    // Shows `lines`, kept elsewhere and living as long as the area, from now on and after
    // each of their changes, instead of its own.
    void show_lines(TextLines& lines);

private:
    void follow_lines();

    TextLines own_lines_;
    TextLines* lines_ = &own_lines_;
};
