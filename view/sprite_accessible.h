// A board cell or a preview slot as a screen reader finds it.
#pragma once

#include <QAccessibleWidget>

// Which of the two a sprite is, is looked up when asked, so the sprite may be queried before
// the board lists it. A cell is an item of the board's grid, with its row and column.
class SpriteAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit SpriteAccessible(QWidget* sprite);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QAccessibleInterface* parent() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
};
