// The parts of the client area without a widget of their own: the score and the status line
// with its announcement.
#include "view/part_accessible.h"

#include "view/board_accessibility.h"
#include "view/lcd.h"

#include <QWidget>

#include <climits>

// Gives the score, the status line and its announcement a place in the accessible tree though none
// has a widget. Each looks up the board accessibility from its object on every call and answers
// with an empty or null value when there is none. Positions are worked out in the client area and
// moved to the screen by `on_screen`.
PartAccessible::PartAccessible(QObject* part) : QAccessibleObject(part) {}

BoardAccessibility* PartAccessible::board() const { return BoardAccessibility::of(object()); }

// The base class asks only whether the object still exists; a part also needs its board
// accessibility to have anything to say.
bool PartAccessible::isValid() const { return QAccessibleObject::isValid() && board() != nullptr; }

QWindow* PartAccessible::window() const
{
    BoardAccessibility* b = board();
    // The handle is null until the top-level window has a native window.
    return b != nullptr && b->client() != nullptr ? b->client()->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PartAccessible::parent() const
{
    BoardAccessibility* b = board();
    return b != nullptr && b->client() != nullptr ? QAccessible::queryAccessibleInterface(b->client()) : nullptr;
}

QRect PartAccessible::on_screen(const QRect& in_client) const
{
    BoardAccessibility* b = board();
    if (b == nullptr || b->client() == nullptr) return {};
    // Only the corner is mapped, since moving to screen coordinates leaves the size unchanged.
    return QRect(b->client()->mapToGlobal(in_client.topLeft()), in_client.size());
}

QString ScoreAccessible::text(QAccessible::Text t) const
{
    BoardAccessibility* b = board();
    return t == QAccessible::Name && b != nullptr ? b->score_name() : QString();
}

QRect ScoreAccessible::rect() const
{
    BoardAccessibility* b = board();
    if (b == nullptr) return {};
    const lcd* counter = b->score_counter();
    // The counter is no widget, so its area comes from its fields: four digits 30 wide and 45 high
    // give 120 by 45.
    return on_screen(QRect(counter->x, counter->y, counter->digits * counter->digit_width, counter->digit_height));
}

void* ScoreAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The value interface is a second base class, so the cast must adjust the pointer before it
    // becomes `void*`.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return PartAccessible::interface_cast(t);
}

QVariant ScoreAccessible::currentValue() const
{
    BoardAccessibility* b = board();
    return b != nullptr ? b->score() : 0;
}

// No upper limit is set for the score, so the largest `int` stands in.
QVariant ScoreAccessible::maximumValue() const { return INT_MAX; }

QRect StatusAccessible::rect() const
{
    BoardAccessibility* b = board();
    return b != nullptr && b->client() != nullptr ? on_screen(b->client()->rect()) : QRect();
}

int StatusAccessible::childCount() const
{
    BoardAccessibility* b = board();
    // The count follows the announcement object, on which `child` and `indexOfChild` also depend.
    return b != nullptr && b->announcement_object() != nullptr ? 1 : 0;
}

QAccessibleInterface* StatusAccessible::child(int index) const
{
    BoardAccessibility* b = board();
    QObject* latest = b != nullptr ? b->announcement_object() : nullptr;
    return index == 0 && latest != nullptr ? QAccessible::queryAccessibleInterface(latest) : nullptr;
}

int StatusAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    BoardAccessibility* b = board();
    // The last test covers two nulls: a child whose object is gone would otherwise equal an absent
    // announcement and get index 0.
    return child != nullptr && b != nullptr && child->object() == b->announcement_object() && child->object() != nullptr
               ? 0
               : -1;
}

QString AnnouncementAccessible::text(QAccessible::Text t) const
{
    // The spoken text is carried as the object's name, so it must be set there before a reader
    // asks.
    return t == QAccessible::Name ? object()->objectName() : QString();
}

QRect AnnouncementAccessible::rect() const
{
    BoardAccessibility* b = board();
    return b != nullptr && b->client() != nullptr ? on_screen(b->client()->rect()) : QRect();
}

QAccessibleInterface* AnnouncementAccessible::parent() const
{
    // The inherited parent is the client area, but `StatusAccessible::child` hands this object
    // out, so the way up must lead back to the status line.
    BoardAccessibility* b = board();
    return b != nullptr ? QAccessible::queryAccessibleInterface(b->status_object()) : nullptr;
}
