// The main window's client area as a screen reader finds it.
#pragma once

#include <QAccessibleWidget>
#include <QList>

// The digit pictures, the frame and the sprites replaced by what they mean: the score,
// "Next Balls:", the three preview slots, the board and the status line.
class ClientAccessible : public QAccessibleWidget {
public:
    explicit ClientAccessible(QWidget* client);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QList<QObject*> parts() const;
};
