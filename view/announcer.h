// What happens in a game, put into the sentences a screen reader speaks.
#pragma once

#include "engine/game_events.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Everything the game tells within one handler becomes one sentence, told once the handler
// has returned: a turn walks a ball, then removes a line or brings three balls.
class Announcer : public QObject, public GameEvents {
    Q_OBJECT
public:
    explicit Announcer(QObject* parent = nullptr);

    void ball_arrived(int cell, int kind) override;
    void line_removed(int balls, int points) override;
    void ball_spawned(int cell, int kind) override;
    void target_unreachable(int cell) override;
    void game_ended(int score) override;

    // Adds `text` to what is told next, as the player's own question is answered.
    void say(const QString& text);

    // The sentence of the last game's end, "Game over, score 3."; empty before the first end.
    const QString& ending() const { return ending_; }

signals:
    void announced(const QString& sentence);

private:
    void tell();

    QStringList news_;
    QStringList spawned_;
    QString ending_;
    bool telling_ = false;
};
