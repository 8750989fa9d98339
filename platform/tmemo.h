// A read-only multi-line text area whose content is a line list.
#pragma once

#include "table/text_lines.h"

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    TextLines& lines() { return lines_; }
    const TextLines& lines() const { return lines_; }

private:
    TextLines lines_;
};
