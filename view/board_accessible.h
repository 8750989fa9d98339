// What a screen reader finds in the main window: the board as a 9 x 9 table of named cells, the score,
// the preview and a status line that announces what happens.
#pragma once

#include "engine/game_events.h"
#include "engine/tmyimage.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>

class QWidget;
class Spielklasse;
class lcd;

// Installs, once per process, the factory that gives Qt's accessibility the interfaces below;
// also names pictures that carry a text alternative (the game-over picture) as graphics.
void install_accessible_factory();

class BoardAccessibility : public QObject, public GameEvents {
    Q_OBJECT
public:
    // `client` holds the board and preview sprites of `game` and the digits of its score
    // `counter`, which must all exist and outlive this.
    BoardAccessibility(QWidget* client, Spielklasse* game, const lcd* counter);
    ~BoardAccessibility() override;

    // The one instance the accessible interfaces read, or null.
    static BoardAccessibility* current();

    // The keyboard cursor's cell, -1 while hidden; it is the accessible focus.
    void cursor_moved(int cell);

    // What a screen reader reads.
    QString cell_name(int cell) const;
    QString preview_name(int slot) const;
    QString score_name() const;
    int score() const;
    bool is_selected(int cell) const;
    int focus_cell() const { return focus_cell_; }
    // The latest announcement, the status line's name.
    const QString& announcement() const { return announcement_; }

    QWidget* client() const { return client_; }
    const lcd* score_counter() const { return counter_; }
    QObject* board_object() { return &board_object_; }
    QObject* score_object() { return &score_object_; }
    QObject* status_object() { return &status_object_; }

    void line_removed(int balls, int points) override;
    void ball_spawned(int cell, int kind) override;
    void target_unreachable(int cell) override;
    void game_ended(int score) override;

private:
    void changed();
    void tell();
    void say(const QString& text);

    QWidget* client_;
    Spielklasse* game_;
    const lcd* counter_;
    // The objects without a widget of their own: Qt's accessibility keys its interfaces by object.
    QObject board_object_;
    QObject score_object_;
    QObject status_object_;

    std::array<QString, board_cells> cell_names_;
    // The cells whose pictures changed since the reader was last told.
    std::bitset<board_cells> redrawn_;
    std::array<QString, preview_slots> preview_names_;
    int selected_cell_ = -1;
    int score_ = 0;
    int focus_cell_ = -1;
    QStringList spawned_;
    QStringList news_;
    QString announcement_;
    bool telling_ = false;
};
