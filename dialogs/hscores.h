// The high-score window: the table of the nine best results, read from its file at start-up;
// its widgets are built when it is first shown.
#pragma once

#include "platform/tform.h"
#include "table/text_lines.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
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

    // Builds the window's widgets, showing the table in its text area; the first showing does
    // it, once. Until then the table is kept, entered into and saved without them.
    void build_window();
    void setVisible(bool visible) override;

    // The lines the window's text area shows: the only copy of the table in memory.
    TextLines& table() { return table_; }
    // Enters a result into the window's list and saves the table. Under the table's lock
    // the file is read again; when it is no longer what this game last read or wrote
    // (another game, an editor), the results not saved yet go into the file's current lines
    // by the same rules, and those become the window's list. Raises FileWriteError when the
    // table cannot be written: the result then stays in the list and goes with the next save.
    void enter_result(long long score, const QString& name);
    // Results that could not be written yet.
    bool has_unsaved_results() const { return !unsaved_.empty(); }
    // Tries once more to write them; raises FileWriteError when that fails too.
    void save_unsaved_results();

    // The result whose name is being asked for: should the session end before the name is
    // given, it is saved with `name_so_far`.
    void expect_result(long long score, std::function<QString()> name_so_far);
    // Enters the expected result with its name, as enter_result does; nothing when none is expected.
    void enter_expected_result();
    // When the session ends: saves the expected result and the unsaved ones, without waiting
    // on the event loop. Says how that went, in English for standard error; empty when there
    // was nothing to save.
    QString save_before_ending() noexcept;

private:
    struct Result {
        long long score;
        QString name;
        // A save that failed only after writing may have put it into the file: a later save
        // finds it there at its place and does not enter it twice.
        bool may_be_in_file = false;
    };
    void save();

    TextLines table_;
    std::unique_ptr<Ui::THighscores> ui;
    // What the file held when this game last read or wrote it.
    QByteArray file_bytes_;
    std::vector<Result> unsaved_;
    std::optional<long long> expected_score_;
    std::function<QString()> expected_name_;
    bool ending_ = false;
};

extern THighscores* Highscores;
