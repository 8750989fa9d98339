// Gives Qt's accessibility the interfaces that name the main window's board, sprites and pictures.
#include "view/accessible_factory.h"

#include "engine/tmyimage.h"
#include "view/board_accessibility.h"
#include "view/board_grid_accessible.h"
#include "view/client_accessible.h"
#include "view/part_accessible.h"
#include "view/sprite_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Picks the interface by the object's identity on its board first and by its type second, ignoring
// the class name Qt passes. A null result lets Qt go on to its other factories and the base
// classes.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    // An object of the board that matches none of these parts falls through to the type tests
    // below.
    if (BoardAccessibility* board = BoardAccessibility::of(object)) {
        if (object == board->client()) return new ClientAccessible(board->client());
        if (object == board->board_object()) return new BoardGridAccessible(object);
        if (object == board->score_object()) return new ScoreAccessible(object);
        if (object == board->status_object()) return new StatusAccessible(object);
        if (board->is_announcement(object)) return new AnnouncementAccessible(object);
    }
    // Tested before TImage, so an object that is both gets the sprite's interface.
    if (auto* sprite = qobject_cast<TMyImage*>(object)) return new SpriteAccessible(sprite);
    if (auto* picture = qobject_cast<TImage*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void install_accessible_factory()
{
    // The static's initialiser runs on the first call only; later calls skip it.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

bool is_client_accessible(const QAccessibleInterface* iface)
{
    // A null interface gives false, as the cast of a null pointer is null.
    return dynamic_cast<const ClientAccessible*>(iface) != nullptr;
}
