// The high-score window: the table of the nine best results, read from its file at start-up;
// its widgets are built when it is first shown.
#include "dialogs/hscores.h"

#include "ui_hscores.h"

#include "dialogs/designed_form.h"
#include "platform/focus_frame.h"
#include "table/library_error.h"
#include "table/locked_save.h"
#include "table/score_table.h"

#include <QCoreApplication>

THighscores* Highscores = nullptr;

namespace {

const QString table_file = QStringLiteral("back0001.bmp");

// The table's rule for a new result, whose line goes above the first lower entry.
void enter_into(TextLines& table, long long score, const QString& name)
{
    const int position = insertion_position(table, score);
    if (position < 0) return;
    make_room(table, position);
    table.insert(position, build_score_line(position + 1, score, name));
}

// Whether the entry right above the place a new result would take is that result itself.
bool holds_at_its_place(const TextLines& table, long long score, const QString& name)
{
    const int position = insertion_position(table, score);
    const int above = (position < 0 ? table_entries : position) - 1;
    return above >= 0 && table.line(above) == build_score_line(above + 1, score, name);
}

// While another game holds the table's lock the window goes on painting and the balls on
// moving; clicks and the program's own notifications wait for the save.
void keep_painting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

}  // namespace

THighscores::THighscores(QWidget* owner) : TForm(owner)
{
    setFixedSize(402, 448);
    set_position(300, 100);
    file_bytes_ = table_.load_from_file(table_file);
}

THighscores::~THighscores() = default;

void THighscores::build_window()
{
    if (ui) return;
    ui = std::make_unique<Ui::THighscores>();
    prepare_designed_forms();
    ui->setupUi(this);
    new FocusFrame(this);
    set_character_height(this, 11);
    set_character_height(ui->Label1, 24);
    set_character_height(ui->Memo1, 19);
    ui->Label1->adjustSize();
    setFixedSize(402, 448);
    connect(ui->okbtn, &QPushButton::clicked, this, &THighscores::okbtnClick);
    ui->Memo1->setAccessibleName(tr("Highscores"));
    ui->Memo1->show_lines(table_);
}

void THighscores::setVisible(bool visible)
{
    if (visible) build_window();
    TForm::setVisible(visible);
}

void THighscores::okbtnClick() { set_modal_result(mrOk); }

void THighscores::enter_result(long long score, const QString& name)
{
    // Into the list before anything can fail, so that the result is shown and kept whatever
    // the save meets.
    enter_into(table(), score, name);
    unsaved_.push_back({score, name});
    save();
}

void THighscores::save_unsaved_results()
{
    if (!unsaved_.empty()) save();
}

void THighscores::expect_result(long long score, std::function<QString()> name_so_far)
{
    expected_score_ = score;
    expected_name_ = std::move(name_so_far);
}

void THighscores::enter_expected_result()
{
    if (!expected_score_) return;
    const long long score = *expected_score_;
    expected_score_.reset();
    enter_result(score, expected_name_ ? expected_name_() : QString());
}

QString THighscores::save_before_ending() noexcept
{
    if (!expected_score_ && unsaved_.empty()) return {};
    ending_ = true;
    try {
        if (expected_score_) {
            enter_expected_result();
        } else {
            save();
        }
        return QStringLiteral("the high score was saved");
    } catch (const std::exception& error) {
        return QStringLiteral("the high score could not be saved: %1").arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return QStringLiteral("the high score could not be saved");
    }
}

void THighscores::save()
{
    QStringList merged;
    bool read = false;
    const auto merge = [this, &merged, &read](const FileResult& current) {
        read = true;
        if (current.ok() && current.bytes != file_bytes_) {
            TextLines lines;
            lines.set_all(TextLines::split_lines(current.bytes));
            for (const Result& result : unsaved_)
                if (!(result.may_be_in_file && holds_at_its_place(lines, result.score, result.name)))
                    enter_into(lines, result.score, result.name);
            merged = lines.all();
        } else {
            // The file is as this game left it, or gone: the list holds every unsaved result.
            merged = table().all();
        }
        return TextLines::file_bytes(merged);
    };
    // At the session's end the event loop may be gone with the display: nothing is painted then.
    const FileResult saved = save_regular_file(table_file, TextLines::largest_file, merge,
                                               ending_ ? std::function<void()>() : keep_painting);
    if (read) table().set_all(merged);
    if (!saved.ok()) {
        if (saved.may_have_landed)
            for (Result& result : unsaved_) result.may_be_in_file = true;
        throw FileWriteError(table_file, saved);
    }
    unsaved_.clear();
    file_bytes_ = TextLines::file_bytes(merged);
}
