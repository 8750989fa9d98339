// The main window's client area as a screen reader finds it.
#include "view/client_accessible.h"

#include "engine/tmyimage.h"
#include "view/board_accessibility.h"

#include <QLabel>

// Replaces the client widget's own children with the list that `parts` builds afresh on each call.
// Count, child and index all read that list, so they agree as long as it does not change between
// calls.
ClientAccessible::ClientAccessible(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}

int ClientAccessible::childCount() const { return int(parts().size()); }

QAccessibleInterface* ClientAccessible::child(int index) const
{
    const QList<QObject*> all = parts();
    return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
}

int ClientAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child != nullptr ? int(parts().indexOf(child->object())) : -1;
}

QAccessibleInterface* ClientAccessible::childAt(int x, int y) const
{
    for (QObject* part : parts()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(part);
        // The status line's rectangle is the whole client area, so it would answer for every point
        // between the other parts.
        if (iface != nullptr && iface->role() != QAccessible::StatusBar && iface->rect().contains(x, y)) return iface;
    }
    return nullptr;
}

QList<QObject*> ClientAccessible::parts() const
{
    BoardAccessibility* board = BoardAccessibility::of(widget());
    // Any widget other than the board's client area has no parts.
    if (board == nullptr || board->client() != widget()) return {};
    QList<QObject*> all{board->score_object()};
    for (QLabel* label : widget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) all.append(label);
    // Slots not yet built are left out, which moves the board and status line to lower indexes.
    for (TMyImage* slot : preview_cells)
        if (slot != nullptr) all.append(slot);
    all.append(board->board_object());
    all.append(board->status_object());
    return all;
}
