// The high-score window: the table of the nine best results, read from its file at start-up.
#pragma once

#include "platform/text_lines.h"
#include "platform/tform.h"

#include <memory>

namespace Ui {
class THighscores;
}

class THighscores : public TForm {
    Q_OBJECT
public:
    // Raises FileOpenError when the table file cannot be read.
    explicit THighscores(QWidget* owner);
    ~THighscores() override;

    void okbtnClick();

    // The lines of the window's text area: the only copy of the table in memory.
    TextLines& table();
    // Writes the table back to the file it was read from; raises FileWriteError on failure.
    void save_table();

private:
    std::unique_ptr<Ui::THighscores> ui;
};

extern THighscores* Highscores;
