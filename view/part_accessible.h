// The parts of the client area without a widget of their own: the score and the status line
// with its announcement (the board, the grid of cells, in board_grid_accessible.h).
#pragma once

#include <QAccessibleObject>

class BoardAccessibility;

// A part lives as long as its board accessibility does and stands in its client area.
class PartAccessible : public QAccessibleObject {
public:
    explicit PartAccessible(QObject* part);

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::State state() const override { return {}; }

protected:
    BoardAccessibility* board() const;
    // `in_client` on the screen.
    QRect on_screen(const QRect& in_client) const;
};

class ScoreAccessible : public PartAccessible, public QAccessibleValueInterface {
public:
    explicit ScoreAccessible(QObject* part) : PartAccessible(part) {}

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    // The score is the game's to change, not the reader's.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }
};

// The status line holds one notification, the latest announcement: a screen reader speaks a
// notification as it shows, whatever has the focus, and names a status line by its items.
class StatusAccessible : public PartAccessible {
public:
    explicit StatusAccessible(QObject* part) : PartAccessible(part) {}

    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QString text(QAccessible::Text) const override { return QString(); }
    // The status line has no picture: it takes the client area's place, as a window's status bar would.
    QRect rect() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

class AnnouncementAccessible : public PartAccessible {
public:
    explicit AnnouncementAccessible(QObject* part) : PartAccessible(part) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
};
