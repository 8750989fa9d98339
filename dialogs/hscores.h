// The high-score window: the table of the nine best results, read from its file at start-up.
#pragma once

#include "platform/tform.h"
#include "table/text_lines.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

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
    // Enters a result and saves the table. Under a lock beside the file, the file is read
    // again; when it is no longer what this game last read or wrote (another game in the
    // same folder, an editor), the result goes into the file's current lines by the same
    // rules, and those become the window's list. Raises FileWriteError when the table cannot
    // be written: the result then stays in the list and goes with the next save.
    void enter_result(long long score, const QString& name);
    // Results that could not be written yet.
    bool has_unsaved_results() const { return !unsaved_.empty(); }
    // Tries once more to write them; raises FileWriteError when that fails too.
    void save_unsaved_results();

private:
    struct Result {
        long long score;
        QString name;
    };
    // The newest unsaved result is not in the list yet when `newest_in_list` is false.
    void save(bool newest_in_list);

    std::unique_ptr<Ui::THighscores> ui;
    // What the file held when this game last read or wrote it.
    QByteArray file_bytes_;
    std::vector<Result> unsaved_;
};

extern THighscores* Highscores;
