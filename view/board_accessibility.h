// What a screen reader finds in the main window: the board as a grid of 81 named cells, the score,
// the preview and a status line whose announcement tells what happens.
#pragma once

#include "engine/tmyimage.h"
#include "view/announcer.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <bitset>
#include <deque>
#include <memory>

class QWidget;
class Spielklasse;
class lcd;

class BoardAccessibility : public QObject {
    Q_OBJECT
public:
    // `client` holds the board and preview sprites of `game` and the digits of its score
    // `counter`, which must all exist and outlive this. The client area is marked with it, so
    // the interfaces find it from any of their objects.
    BoardAccessibility(QWidget* client, Spielklasse* game, const lcd* counter);
    ~BoardAccessibility() override;

    // The board accessibility `object` belongs to: its client area, a sprite on it or one of
    // its parts; null for any other object.
    static BoardAccessibility* of(const QObject* object);

    // The keyboard cursor's cell, -1 while hidden; it is the accessible focus.
    void cursor_moved(int cell);
    // Announce the score and the next balls, as the player asks for them.
    void tell_score();
    void tell_preview();

    // What a screen reader reads.
    QString cell_name(int cell) const;
    QString preview_name(int slot) const;
    QString score_name() const;
    int score() const;
    bool is_selected(int cell) const;
    int focus_cell() const { return focus_cell_; }
    // The latest announcement, the name of the status line's one item.
    const QString& announcement() const { return announcement_; }
    // The status line's item, the latest announcement; null before the first.
    QObject* announcement_object() const;
    // True for the object of this or an earlier announcement.
    bool is_announcement(const QObject* object) const;
    const Announcer& announcer() const { return announcer_; }

    QWidget* client() const { return client_; }
    const lcd* score_counter() const { return counter_; }
    QObject* board_object() { return &board_object_; }
    QObject* score_object() { return &score_object_; }
    QObject* status_object() { return &status_object_; }

private:
    void changed();
    void tell();
    void publish(const QString& sentence);

    QPointer<QWidget> client_;
    Spielklasse* game_;
    const lcd* counter_;
    Announcer announcer_;
    // The objects without a widget of their own: Qt's accessibility keys its interfaces by object.
    QObject board_object_;
    QObject score_object_;
    QObject status_object_;
    // Each announcement is an object of its own, named by its sentence: a screen reader reads
    // the name when it comes to the event, maybe after the next announcement was made. The
    // last few stay.
    std::deque<std::unique_ptr<QObject>> announcements_;

    std::array<QString, board_cells> cell_names_;
    // The cells whose pictures changed since the reader was last told.
    std::bitset<board_cells> redrawn_;
    std::array<QString, preview_slots> preview_names_;
    int selected_cell_ = -1;
    int score_ = 0;
    int focus_cell_ = -1;
    QString announcement_;
    bool telling_ = false;
};
