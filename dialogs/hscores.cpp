// The high-score window: the table of the nine best results, read from its file at start-up.
#include "dialogs/hscores.h"

#include "ui_hscores.h"

#include "dialogs/designed_form.h"
#include "platform/focus_frame.h"
#include "table/library_error.h"
#include "table/regular_file.h"
#include "table/score_table.h"

#include <QLockFile>

THighscores* Highscores = nullptr;

namespace {

const QString table_file = QStringLiteral("back0001.bmp");
const QString lock_file = QStringLiteral("back0001.bmp.lock");
// A save takes milliseconds; a game that holds the lock longer has hung, or its lock is
// stale and is broken after this wait.
constexpr int lock_wait_ms = 3000;

}  // namespace

THighscores::THighscores(QWidget* owner) : TForm(owner), ui(std::make_unique<Ui::THighscores>())
{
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
    set_position(300, 100);
    file_bytes_ = table().load_from_file(table_file);
}

THighscores::~THighscores() = default;

void THighscores::okbtnClick() { set_modal_result(mrOk); }

TextLines& THighscores::table() { return ui->Memo1->lines(); }

void THighscores::enter_result(long long score, const QString& name)
{
    unsaved_.push_back({score, name});
    save(false);
}

void THighscores::save_unsaved_results()
{
    if (!unsaved_.empty()) save(true);
}

void THighscores::save(bool newest_in_list)
{
    QLockFile lock(lock_file);
    lock.setStaleLockTime(lock_wait_ms);
    const bool locked = lock.tryLock(lock_wait_ms);
    // In a folder the player cannot write into no lock can be made, and no other game can
    // save there either but in place: the save goes on without one.
    if (!locked && lock.error() == QLockFile::LockFailedError)
        throw FileWriteError(table_file, QStringLiteral("another game is saving it"));
    // Under the lock no other save can be under way, so a temporary beside the table is
    // what a save that was killed left behind.
    if (locked) remove_leftover_temporaries(table_file);

    TextLines lines;
    const FileBytes current = TextLines::read_file(table_file);
    if (current.ok() && current.bytes != file_bytes_) {
        lines.set_all(TextLines::split_lines(current.bytes));
        for (const Result& result : unsaved_) enter_score(lines, result.score, result.name);
    } else {
        // The file is as this game left it (or cannot be read): the list holds every result
        // that is still unsaved but the newest.
        lines.set_all(table().all());
        if (!newest_in_list) enter_score(lines, unsaved_.back().score, unsaved_.back().name);
    }
    table().set_all(lines.all());
    const QByteArray bytes = TextLines::file_bytes(lines.all());
    if (current.ok() && bytes == current.bytes) {
        unsaved_.clear();
        file_bytes_ = bytes;
        return;
    }
    lines.save_to_file(table_file);
    unsaved_.clear();
    file_bytes_ = bytes;
}
