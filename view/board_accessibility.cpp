// What a screen reader finds in the main window: the board as a grid of 81 named cells, the score,
// the preview and a status line whose announcement tells what happens.
#include "view/board_accessibility.h"

#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "view/accessible_factory.h"
#include "view/board_names.h"
#include "view/lcd.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// The client area's mark: the board accessibility that names its sprites.
constexpr char board_property[] = "orbalo_board_accessibility";

void send(QObject* object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

BoardAccessibility::BoardAccessibility(QWidget* client, Spielklasse* game, const lcd* counter)
    : client_(client), game_(game), counter_(counter)
{
    for (QObject* part : {&board_object_, &score_object_, &status_object_}) part->setParent(this);
    client_->setProperty(board_property, QVariant::fromValue<QObject*>(this));
    install_accessible_factory();
    // The client area may have been given the plain widget's interface before the board existed.
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(client_);
    if (before != nullptr && !is_client_accessible(before))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));

    for (int cell = 0; cell < board_cells; ++cell) {
        cell_names_[cell] = cell_name(cell);
        // Every change of a cell's name comes with a new picture: only those cells are read again.
        connect(cells[cell], &TImage::picture_changed, this, [this, cell] {
            redrawn_.set(std::size_t(cell));
            changed();
        });
    }
    for (int slot = 0; slot < preview_slots; ++slot) {
        preview_names_[slot] = preview_name(slot);
        connect(preview_cells[slot], &TImage::picture_changed, this, &BoardAccessibility::changed);
    }
    for (int digit = 1; digit <= counter_->digits; ++digit)
        connect(counter_->digit_images->item_at(digit), &TImage::picture_changed, this, &BoardAccessibility::changed);
    score_ = score();
    selected_cell_ = game_->selected != nullptr ? game_->selected->Tag : -1;
    // A window that becomes active is told to the reader before the widget that has the focus in
    // it, and a screen reader then speaks the window alone: the focus is told again, after the
    // window. Back from a dialog, that is the cursor's cell.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        if (now == nullptr || client_ == nullptr) return;
        if (now == client_->window()->windowHandle()) {
            QMetaObject::invokeMethod(this, [this] { cursor_moved(focus_cell_); }, Qt::QueuedConnection);
            return;
        }
        QMetaObject::invokeMethod(this, [now] {
            QWidget* focused = QApplication::focusWidget();
            if (focused != nullptr && focused->window()->windowHandle() == now) send(focused, QAccessible::Focus);
        }, Qt::QueuedConnection);
    });
    connect(&announcer_, &Announcer::announced, this, &BoardAccessibility::publish);
    game_->events = &announcer_;
}

BoardAccessibility::~BoardAccessibility()
{
    if (game_ != nullptr && game_->events == &announcer_) game_->events = nullptr;
    if (client_ != nullptr) client_->setProperty(board_property, QVariant());
}

BoardAccessibility* BoardAccessibility::of(const QObject* object)
{
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (auto* board = qobject_cast<BoardAccessibility*>(const_cast<QObject*>(o))) return board;
        const QVariant mark = o->property(board_property);
        if (mark.isValid()) return qobject_cast<BoardAccessibility*>(mark.value<QObject*>());
    }
    return nullptr;
}

QString BoardAccessibility::cell_name(int cell) const
{
    const int v = cells[cell] != nullptr ? cells[cell]->value : color_value::empty;
    if (v == color_value::empty) return tr("empty, %1").arg(board_names::place(cell));
    if (game_->is_vanishing(cell)) return tr("leaving, %1").arg(board_names::place(cell));
    // A growing ball already reads as the ball it becomes.
    return tr("%1 ball, %2").arg(board_names::colour(color_value::kind_of(v)), board_names::place(cell));
}

QString BoardAccessibility::preview_name(int slot) const
{
    return tr("next: %1").arg(board_names::colour(game_->preview[slot]));
}

QString BoardAccessibility::score_name() const { return tr("Score %1").arg(score()); }

int BoardAccessibility::score() const { return game_->score; }

bool BoardAccessibility::is_selected(int cell) const
{
    return cell >= 0 && game_->selected != nullptr && game_->selected->Tag == cell;
}

void BoardAccessibility::cursor_moved(int cell)
{
    focus_cell_ = cell;
    if (cell >= 0 && cell < board_cells && cells[cell] != nullptr) send(cells[cell], QAccessible::Focus);
}

void BoardAccessibility::tell_score() { announcer_.say(tr("Score %1.").arg(score())); }

void BoardAccessibility::tell_preview()
{
    announcer_.say(tr("Next balls: %1, %2, %3.")
                       .arg(board_names::colour(game_->preview[0]), board_names::colour(game_->preview[1]),
                            board_names::colour(game_->preview[2])));
}

void BoardAccessibility::changed()
{
    // Everything that changes within one handler is told once, when it has returned: a cell's
    // value is stored after its picture, and one turn changes many cells.
    if (telling_) return;
    telling_ = true;
    QMetaObject::invokeMethod(this, &BoardAccessibility::tell, Qt::QueuedConnection);
}

void BoardAccessibility::tell()
{
    telling_ = false;
    const std::bitset<board_cells> redrawn = std::exchange(redrawn_, {});
    for (int cell = 0; cell < board_cells; ++cell) {
        if (!redrawn.test(std::size_t(cell))) continue;
        QString name = cell_name(cell);
        if (name == cell_names_[cell]) continue;
        cell_names_[cell] = std::move(name);
        send(cells[cell], QAccessible::NameChanged);
    }
    const int selected = game_->selected != nullptr ? game_->selected->Tag : -1;
    if (selected != selected_cell_) {
        if (selected_cell_ >= 0) send(cells[selected_cell_], QAccessible::SelectionRemove);
        selected_cell_ = selected;
        if (selected >= 0) send(cells[selected], QAccessible::SelectionAdd);
    }
    for (int slot = 0; slot < preview_slots; ++slot) {
        QString name = preview_name(slot);
        if (name == preview_names_[slot]) continue;
        preview_names_[slot] = std::move(name);
        send(preview_cells[slot], QAccessible::NameChanged);
    }
    if (score() != score_) {
        score_ = score();
        QAccessibleValueChangeEvent value(&score_object_, score_);
        QAccessible::updateAccessibility(&value);
        send(&score_object_, QAccessible::NameChanged);
    }
}

void BoardAccessibility::publish(const QString& sentence)
{
    // A notification on a status line: a screen reader speaks it as it shows, whatever has the
    // focus, and its command for the status line reads it again.
    constexpr std::size_t kept = 4;
    announcement_ = sentence;
    auto note = std::make_unique<QObject>(&status_object_);
    note->setObjectName(sentence);
    QObject* shown = note.get();
    announcements_.push_back(std::move(note));
    while (announcements_.size() > kept) announcements_.pop_front();
    send(shown, QAccessible::ObjectShow);
}

QObject* BoardAccessibility::announcement_object() const
{
    return announcements_.empty() ? nullptr : announcements_.back().get();
}

bool BoardAccessibility::is_announcement(const QObject* object) const
{
    return object != nullptr && object->parent() == &status_object_;
}
