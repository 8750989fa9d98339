// What a screen reader finds in the main window: the board as a 9 x 9 table of named cells, the score,
// the preview and a status line that announces what happens.
#include "view/board_accessible.h"

#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "view/lcd.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include <climits>
#include <utility>

namespace {

// Set by the constructor and cleared by the destructor. The accessibles below read it at each call
// instead of keeping a copy, so an interface that outlives the board finds null here and answers
// with empty names and no children.
BoardAccessibility* the_board = nullptr;

// Cells are numbered row by row from 0, so dividing by this gives the row and the remainder gives
// the column.
constexpr int columns = board_side;

// Searches by address at each call, so the answer follows what the table holds now. A sprite that
// is not on the board gives -1, which callers must test before they index with it.
int board_index(const QObject* object)
{
    for (int cell = 0; cell < board_cells; ++cell)
        if (cells[cell] == object) return cell;
    return -1;
}

// The same search over the preview slots, with -1 for a sprite that is none of them.
int preview_index(const QObject* object)
{
    for (int slot = 0; slot < preview_slots; ++slot)
        if (preview_cells[slot] == object) return slot;
    return -1;
}

// A free function has no translation context, so the words are looked up in that of
// BoardAccessibility, like those of its members. A kind without a case gives an empty string.
QString colour_name(int kind)
{
    switch (kind) {
    case 1: return BoardAccessibility::tr("red");
    case 2: return BoardAccessibility::tr("green");
    case 3: return BoardAccessibility::tr("blue");
    case 4: return BoardAccessibility::tr("yellow");
    case 5: return BoardAccessibility::tr("light blue");
    case 6: return BoardAccessibility::tr("black");
    case 7: return BoardAccessibility::tr("purple");
    case color_value::joker: return BoardAccessibility::tr("joker");
    default: return QString();
    }
}

// Rows and columns are spoken from 1 though cells count from 0: cell 21 is 21 / 9 + 1 = 3 and 21 %
// 9 + 1 = 4, "row 3, column 4".
QString place(int cell)
{
    return BoardAccessibility::tr("row %1, column %2").arg(cell / columns + 1).arg(cell % columns + 1);
}

// Qt creates the interface at the first request, through the installed factories, then keeps and
// owns it: callers must not delete the result. Null passes through, so entries of the sprite
// tables need no check before the call.
QAccessibleInterface* interface_of(QObject* object)
{
    return object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The event can live on the stack because Qt does not take it over; it must describe a state that
// is already stored, as a reader may query the object during the call.
void send(QObject* object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

// The client area, with the digit pictures, the frame and the sprites replaced by what they mean:
// the score, "Next Balls:", the three preview slots, the board and the status line.
class ClientAccessible : public QAccessibleWidget {
public:
    explicit ClientAccessible(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}

    // The list is built anew for each question. Count, child and index agree because all three go
    // through parts().
    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QObject*> all = parts();
        return index >= 0 && index < all.size() ? interface_of(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr ? int(parts().indexOf(child->object())) : -1;
    }
    // Takes screen coordinates and returns the first part in list order that contains the point.
    // The status line is passed over because its rectangle is the whole client area: it would
    // answer for every gap between the other parts.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QObject* part : parts()) {
            QAccessibleInterface* iface = interface_of(part);
            if (iface != nullptr && iface->role() != QAccessible::StatusBar && iface->rect().contains(x, y)) return iface;
        }
        return nullptr;
    }

private:
    // The order of this list is the order in which a reader walks the children. It is empty while
    // no board exists or when the board belongs to another widget.
    QList<QObject*> parts() const
    {
        BoardAccessibility* board = the_board;
        if (board == nullptr || board->client() != widget()) return {};
        QList<QObject*> all{board->score_object()};
        // Direct children only: a label nested in another widget is reached through that widget,
        // not listed here.
        for (QLabel* label : widget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) all.append(label);
        // A missing slot is left out, not kept as a null child, so the indexes of the parts after
        // it move up.
        for (TMyImage* slot : preview_cells)
            if (slot != nullptr) all.append(slot);
        all.append(board->board_object());
        all.append(board->status_object());
        return all;
    }
};

// A board cell or a preview slot; which one it is, is looked up when asked, so the sprite may be
// queried before the tables list it.
class SpriteAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit SpriteAccessible(QWidget* sprite) : QAccessibleWidget(sprite, QAccessible::Cell) {}

    // Replaces the role given to the base constructor, since the sprite's place in the tables
    // decides: a cell on the board, plain text in the preview, a graphic elsewhere.
    QAccessible::Role role() const override
    {
        if (board_index(object()) >= 0) return QAccessible::Cell;
        if (preview_index(object()) >= 0) return QAccessible::StaticText;
        return QAccessible::Graphic;
    }
    // Names are made from the game's state at each call, so they are current even before a change
    // has been announced. Other kinds of text come from the widget; a sprite in neither table has
    // an empty name.
    QString text(QAccessible::Text t) const override
    {
        BoardAccessibility* board = the_board;
        if (t != QAccessible::Name || board == nullptr) return QAccessibleWidget::text(t);
        const int cell = board_index(object());
        if (cell >= 0) return board->cell_name(cell);
        const int slot = preview_index(object());
        if (slot >= 0) return board->preview_name(slot);
        return QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const int cell = board_index(object());
        BoardAccessibility* board = the_board;
        if (cell < 0 || board == nullptr) return s;
        // The keyboard cursor is a cell number held by the board, not the widget's own focus, so
        // the focus flags are set from there. The same goes for the selection, which is the
        // game's.
        s.focusable = true;
        s.focused = board->focus_cell() == cell;
        s.selectable = true;
        s.selected = board->is_selected(cell);
        return s;
    }
    // For Qt the sprite's parent is a widget, but the table lists the board cells as its children.
    // The way up has to lead to the same table, or a reader would find two different trees.
    // Preview slots keep their widget parent.
    QAccessibleInterface* parent() const override
    {
        BoardAccessibility* board = the_board;
        if (board != nullptr && board_index(object()) >= 0) return interface_of(board->board_object());
        return QAccessibleWidget::parent();
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast comes before the pointer turns into void*: the cell interface is a second base
        // with its own address, and a plain `this` would be read as the wrong type. Preview slots
        // are refused, so the row and column methods are reached with a valid cell.
        if (t == QAccessible::TableCellInterface && board_index(object()) >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    bool isSelected() const override
    {
        BoardAccessibility* board = the_board;
        return board != nullptr && board->is_selected(board_index(object()));
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Counted from 0, unlike the spoken name: cell 21 has column index 3 and row index 2, but
    // reads "row 3, column 4".
    int columnIndex() const override { return board_index(object()) % columns; }
    int rowIndex() const override { return board_index(object()) / columns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // For a board cell parent() is the table itself.
    QAccessibleInterface* table() const override { return parent(); }
};

// The objects without a widget: they live as long as the board's accessibility does.
class PartAccessible : public QAccessibleObject {
public:
    explicit PartAccessible(QObject* part) : QAccessibleObject(part) {}

    // The parts are members of the board accessibility, so their interfaces count as invalid once
    // it is gone.
    bool isValid() const override { return QAccessibleObject::isValid() && the_board != nullptr; }
    // A part has no window of its own and borrows the client area's top-level one; the result is
    // null until that has a native window.
    QWindow* window() const override
    {
        BoardAccessibility* board = the_board;
        return board != nullptr ? board->client()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        BoardAccessibility* board = the_board;
        return board != nullptr ? interface_of(board->client()) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::State state() const override { return {}; }

protected:
    // Accessible rectangles are in screen coordinates, while sprites and counter are placed within
    // the client area. Only the corner is mapped, the size stays: with the client's origin at
    // (100, 50), a part at (10, 20) is reported at (110, 70).
    static QRect on_screen(const QRect& in_client)
    {
        BoardAccessibility* board = the_board;
        if (board == nullptr) return {};
        return QRect(board->client()->mapToGlobal(in_client.topLeft()), in_client.size());
    }
};

// Offers the cells both ways, as a flat list by cell number and by row and column. Both lead to
// the same sprite interfaces, and none of the cells is stored here.
class BoardTableAccessible : public PartAccessible, public QAccessibleTableInterface {
public:
    explicit BoardTableAccessible(QObject* part) : PartAccessible(part) {}

    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? BoardAccessibility::tr("Board") : QString();
    }
    // The first cell is the top left corner and the last the bottom right, so the two together
    // span the whole board. Without either sprite the rectangle is empty.
    QRect rect() const override
    {
        if (cells[0] == nullptr || cells[board_cells - 1] == nullptr) return {};
        return on_screen(cells[0]->geometry().united(cells[board_cells - 1]->geometry()));
    }
    int childCount() const override { return board_cells; }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < board_cells ? interface_of(cells[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr ? board_index(child->object()) : -1;
    }
    // The point is in screen coordinates, like the cells' rectangles. A point that lies in no cell
    // gives null.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (TMyImage* cell : cells) {
            QAccessibleInterface* iface = interface_of(cell);
            if (iface != nullptr && iface->rect().contains(x, y)) return iface;
        }
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return PartAccessible::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override { return BoardAccessibility::tr("column %1").arg(column + 1); }
    QString rowDescription(int row) const override { return BoardAccessibility::tr("row %1").arg(row + 1); }
    int columnCount() const override { return columns; }
    int rowCount() const override { return board_cells / columns; }
    // The reverse of the cells' row and column index: row 2, column 3 is cell 2 * 9 + 3 = 21.
    // Indexes outside the board give null, since a reader may ask for any.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columns) return nullptr;
        return interface_of(cells[row * columns + column]);
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    // Holds one cell at most, because the game keeps a single selected ball; the list is empty
    // when none is selected.
    QList<QAccessibleInterface*> selectedCells() const override
    {
        BoardAccessibility* board = the_board;
        QList<QAccessibleInterface*> selected;
        for (int cell = 0; cell < board_cells; ++cell)
            if (board != nullptr && board->is_selected(cell)) selected.append(interface_of(cells[cell]));
        return selected;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The player selects balls, never whole rows or columns.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The board never changes its shape; its cells announce their own changes.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// Presents the row of digit pictures as one text with a value. Both are read from the game's
// score; the counter serves only for the place on the screen.
class ScoreAccessible : public PartAccessible, public QAccessibleValueInterface {
public:
    ScoreAccessible(QObject* part, const lcd* counter) : PartAccessible(part), counter_(counter) {}

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        BoardAccessibility* board = the_board;
        return t == QAccessible::Name && board != nullptr ? board->score_name() : QString();
    }
    // The digits stand side by side, so the width is their number times the width of one.
    QRect rect() const override
    {
        return on_screen(QRect(counter_->x, counter_->y, counter_->digits * counter_->digit_width, counter_->digit_height));
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return PartAccessible::interface_cast(t);
    }

    QVariant currentValue() const override
    {
        BoardAccessibility* board = the_board;
        return board != nullptr ? board->score() : 0;
    }
    // The score is the game's to change, not the reader's.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return INT_MAX; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    const lcd* counter_;
};

// Its name is the latest announcement, empty before the first. tell() stores the sentence before
// it sends the event, so a reader that asks at once gets the new one.
class StatusAccessible : public PartAccessible {
public:
    explicit StatusAccessible(QObject* part) : PartAccessible(part) {}

    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QString text(QAccessible::Text t) const override
    {
        BoardAccessibility* board = the_board;
        return t == QAccessible::Name && board != nullptr ? board->announcement() : QString();
    }
    // The status line has no picture: it takes the client area's place, as a window's status bar would.
    QRect rect() const override
    {
        BoardAccessibility* board = the_board;
        return board != nullptr ? on_screen(board->client()->rect()) : QRect();
    }
};

// Called by Qt when an object has no interface yet; Qt owns what is returned. The board's client
// and parts are recognised by address, the pictures by type. Null leaves the object to Qt's other
// factories.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    BoardAccessibility* board = the_board;
    if (board != nullptr) {
        if (object == board->client()) return new ClientAccessible(board->client());
        if (object == board->board_object()) return new BoardTableAccessible(object);
        if (object == board->score_object()) return new ScoreAccessible(object, board->score_counter());
        if (object == board->status_object()) return new StatusAccessible(object);
    }
    // The sprite type must be tested first: it is a TImage as well, and the next line would turn
    // it into a plain graphic without cell or name.
    if (auto* sprite = qobject_cast<TMyImage*>(object)) return new SpriteAccessible(sprite);
    if (auto* picture = qobject_cast<TImage*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void install_accessible_factory()
{
    // The static's initialiser runs once, so the factory is registered a single time however often
    // a board is made.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

BoardAccessibility::BoardAccessibility(QWidget* client, Spielklasse* game, const lcd* counter)
    : client_(client), game_(game), counter_(counter)
{
    install_accessible_factory();
    // Must be set before the client's interface is queried below: the factory recognises the
    // client area only through this pointer.
    the_board = this;
    // The client area may have been given the plain widget's interface before the board existed.
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(client_);
    // Qt keeps the interface it made first, so a plain one has to be removed; the next query then
    // goes through the factory. One of the right class stays.
    if (before != nullptr && dynamic_cast<ClientAccessible*>(before) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));

    for (int cell = 0; cell < board_cells; ++cell) {
        // The starting names are recorded without an event, as the state against which tell()
        // finds changes.
        cell_names_[cell] = cell_name(cell);
        // Every change of a cell's name comes with a new picture: only those cells are read again.
        connect(cells[cell], &TImage::picture_changed, this, [this, cell] {
            redrawn_.set(std::size_t(cell));
            changed();
        });
    }
    for (int slot = 0; slot < preview_slots; ++slot) {
        preview_names_[slot] = preview_name(slot);
        connect(preview_cells[slot], &TImage::picture_changed, this, &BoardAccessibility::changed);
    }
    // The score is a plain number without a signal, so the change of a digit picture is the cue to
    // compare it. The digits are numbered from 1.
    for (int digit = 1; digit <= counter_->digits; ++digit)
        connect(counter_->digit_images->item_at(digit), &TImage::picture_changed, this, &BoardAccessibility::changed);
    score_ = score();
    // The selected sprite's Tag is its cell number; -1 stands for no selection.
    selected_cell_ = game_->selected != nullptr ? game_->selected->Tag : -1;
    // Back from a dialog the main window is active again: the reader is told the cursor's cell
    // again, after Qt has told it of the window.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        // Windows other than the client's, and the loss of focus to no window, are not answered.
        // With the cursor hidden, cell -1, the queued call sends nothing.
        if (now == nullptr || now != client_->window()->windowHandle()) return;
        QMetaObject::invokeMethod(this, [this] { cursor_moved(focus_cell_); }, Qt::QueuedConnection);
    });
    // Comes last, so that the first event finds names, score and selection already recorded.
    game_->events = this;
}

BoardAccessibility::~BoardAccessibility()
{
    // Detaches only itself: another listener may have been set since, and it must keep its place.
    if (game_ != nullptr && game_->events == this) game_->events = nullptr;
    if (the_board == this) the_board = nullptr;
}

// Null while no board accessibility exists.
BoardAccessibility* BoardAccessibility::current() { return the_board; }

// A missing sprite counts as an empty cell, and emptiness is settled before the game is asked
// about vanishing. A blue ball in cell 21 reads "blue ball, row 3, column 4".
QString BoardAccessibility::cell_name(int cell) const
{
    const int v = cells[cell] != nullptr ? cells[cell]->value : color_value::empty;
    if (v == color_value::empty) return tr("empty, %1").arg(place(cell));
    if (game_->is_vanishing(cell)) return tr("leaving, %1").arg(place(cell));
    // A growing ball already reads as the ball it becomes.
    return tr("%1 ball, %2").arg(colour_name(color_value::kind_of(v)), place(cell));
}

QString BoardAccessibility::preview_name(int slot) const
{
    return tr("next: %1").arg(colour_name(game_->preview[slot]));
}

QString BoardAccessibility::score_name() const { return tr("Score %1").arg(score()); }

int BoardAccessibility::score() const { return game_->score; }

// Callers pass the result of board_index unchecked, so -1, a sprite that is not on the board, must
// give false.
bool BoardAccessibility::is_selected(int cell) const
{
    return cell >= 0 && game_->selected != nullptr && game_->selected->Tag == cell;
}

void BoardAccessibility::cursor_moved(int cell)
{
    // Stored before the event, because the cell's state() compares against it when the reader
    // asks. -1 hides the cursor: it is stored too, but no event goes out.
    focus_cell_ = cell;
    if (cell >= 0 && cell < board_cells && cells[cell] != nullptr) send(cells[cell], QAccessible::Focus);
}

void BoardAccessibility::line_removed(int balls, int points)
{
    say(tr("%1 balls removed, %2 points.").arg(balls).arg(points));
}

// Gathers the balls in spawned_. The empty text said for the first one keeps the sentence's place
// among the news until tell() knows them all.
void BoardAccessibility::ball_spawned(int cell, int kind)
{
    // The balls of one turn are told in one sentence, where the first of them came.
    if (spawned_.isEmpty()) say(QString());
    // Appended after the test above: the list must still be empty when the first ball asks for its
    // place.
    spawned_.append(tr("%1 at %2").arg(colour_name(kind), place(cell)));
}

void BoardAccessibility::target_unreachable(int cell) { say(tr("%1 cannot be reached.").arg(place(cell))); }

void BoardAccessibility::game_ended(int score) { say(tr("Game over, score %1.").arg(score)); }

// Keeps the order in which things happened. Empty text is reserved as the mark for the new balls,
// so it must not be passed for anything else.
void BoardAccessibility::say(const QString& text)
{
    news_.append(text);
    changed();
}

void BoardAccessibility::changed()
{
    // Everything that changes within one handler is told once, when it has returned: a cell's
    // value is stored after its picture, and one turn changes many cells.
    if (telling_) return;
    // Stays set until tell() begins, so further changes add to what is waiting without queueing a
    // second call.
    telling_ = true;
    QMetaObject::invokeMethod(this, &BoardAccessibility::tell, Qt::QueuedConnection);
}

void BoardAccessibility::tell()
{
    // Cleared before any event is sent, so a change that happens meanwhile queues another round
    // instead of being lost.
    telling_ = false;
    // Taken and emptied in one step for the same reason: a cell redrawn during the loop is marked
    // for the next round.
    const std::bitset<board_cells> redrawn = std::exchange(redrawn_, {});
    for (int cell = 0; cell < board_cells; ++cell) {
        if (!redrawn.test(std::size_t(cell))) continue;
        QString name = cell_name(cell);
        // A new picture with the same name, such as a ball that is still growing, stays silent.
        if (name == cell_names_[cell]) continue;
        cell_names_[cell] = std::move(name);
        send(cells[cell], QAccessible::NameChanged);
    }
    const int selected = game_->selected != nullptr ? game_->selected->Tag : -1;
    // The old cell is told before the new one. Going from cell 12 to cell 40 sends a removal for
    // 12 and an addition for 40; deselecting sends the removal alone.
    if (selected != selected_cell_) {
        if (selected_cell_ >= 0) send(cells[selected_cell_], QAccessible::SelectionRemove);
        selected_cell_ = selected;
        if (selected >= 0) send(cells[selected], QAccessible::SelectionAdd);
    }
    for (int slot = 0; slot < preview_slots; ++slot) {
        QString name = preview_name(slot);
        if (name == preview_names_[slot]) continue;
        preview_names_[slot] = std::move(name);
        send(preview_cells[slot], QAccessible::NameChanged);
    }
    // Sends two events because the score is exposed twice, as a value and within the name "Score
    // 12".
    if (score() != score_) {
        score_ = score();
        QAccessibleValueChangeEvent value(&score_object_, score_);
        QAccessible::updateAccessibility(&value);
        send(&score_object_, QAccessible::NameChanged);
    }
    // Cells, preview and score can change without news, and the last announcement then stays as it
    // is.
    if (news_.isEmpty()) return;
    // Fills the place kept by ball_spawned with all balls at once, such as "New balls: red at row
    // 1, column 2; blue at row 3, column 4."
    for (QString& part : news_)
        if (part.isEmpty()) part = tr("New balls: %1.").arg(spawned_.join(QStringLiteral("; ")));
    announcement_ = news_.join(QLatin1Char(' '));
    // Both lists are emptied together: a ball left in spawned_ would stop the next turn's first
    // ball from asking for its place.
    news_.clear();
    spawned_.clear();
    send(&status_object_, QAccessible::NameChanged);
}
