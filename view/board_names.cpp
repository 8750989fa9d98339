// The words a screen reader hears for the board: a ball's colour and a cell's place.
#include "view/board_names.h"

#include "engine/color_value.h"

#include <QCoreApplication>

namespace board_names {

// Turns ball kinds and cell indexes into translated words, all under the one translation context
// "BoardAccessibility". A kind without a colour gives an empty string, which callers can test for.
QString colour(int kind)
{
    switch (kind) {
    case 1: return QCoreApplication::translate("BoardAccessibility", "red");
    case 2: return QCoreApplication::translate("BoardAccessibility", "green");
    case 3: return QCoreApplication::translate("BoardAccessibility", "blue");
    case 4: return QCoreApplication::translate("BoardAccessibility", "yellow");
    case 5: return QCoreApplication::translate("BoardAccessibility", "light blue");
    case 6: return QCoreApplication::translate("BoardAccessibility", "black");
    case 7: return QCoreApplication::translate("BoardAccessibility", "purple");
    case color_value::joker: return QCoreApplication::translate("BoardAccessibility", "joker");
    default: return QString();
    }
}

QString place(int cell)
{
    // The numbered placeholders let a translation put the column before the row. Indexes count
    // from 0 and the words from 1: cell 80 gives 80 / 9 = 8 and 80 % 9 = 8, so "row 9, column 9".
    const QString words = QCoreApplication::translate("BoardAccessibility", "row %1, column %2");
    return words.arg(cell / columns + 1).arg(cell % columns + 1);
}

}  // namespace board_names
