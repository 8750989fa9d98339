// What happens in a game, put into the sentences a screen reader speaks.
#include "view/announcer.h"

#include "view/board_names.h"

#include <QCoreApplication>

// The sentences stand in the catalogues beside the names of the board they speak of.
Announcer::Announcer(QObject* parent) : QObject(parent) {}

void Announcer::ball_arrived(int cell, int kind)
{
    const QString sentence = QCoreApplication::translate("BoardAccessibility", "%1 ball to %2.");
    say(sentence.arg(board_names::colour(kind), board_names::place(cell)));
}

void Announcer::line_removed(int balls, int points)
{
    say(QCoreApplication::translate("BoardAccessibility", "%1 balls removed, %2 points.").arg(balls).arg(points));
}

void Announcer::ball_spawned(int cell, int kind)
{
    // The balls of one turn are told in one sentence, where the first of them came.
    if (spawned_.isEmpty()) say(QString());
    const QString ball = QCoreApplication::translate("BoardAccessibility", "%1 at %2");
    spawned_.append(ball.arg(board_names::colour(kind), board_names::place(cell)));
}

void Announcer::target_unreachable(int cell)
{
    say(QCoreApplication::translate("BoardAccessibility", "%1 cannot be reached.").arg(board_names::place(cell)));
}

void Announcer::game_ended(int score)
{
    ending_ = QCoreApplication::translate("BoardAccessibility", "Game over, score %1.").arg(score);
    say(ending_);
}

void Announcer::say(const QString& text)
{
    news_.append(text);
    if (telling_) return;
    telling_ = true;
    QMetaObject::invokeMethod(this, &Announcer::tell, Qt::QueuedConnection);
}

void Announcer::tell()
{
    telling_ = false;
    const QString balls = QCoreApplication::translate("BoardAccessibility", "New balls: %1.");
    for (QString& part : news_)
        if (part.isEmpty()) part = balls.arg(spawned_.join(QStringLiteral("; ")));
    const QString sentence = news_.join(QLatin1Char(' '));
    news_.clear();
    spawned_.clear();
    emit announced(sentence);
}
