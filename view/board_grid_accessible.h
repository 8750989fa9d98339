// The board as a screen reader finds it: a grid of 9 rows and 9 columns of cells.
#pragma once

#include "view/part_accessible.h"

// A list of the 81 cells, row by row, that also answers as a table, so a reader that walks
// tables finds each cell's row and column. It lists rather than tabulates: a screen reader
// reads a table's whole row at every step up or down.
class BoardGridAccessible : public PartAccessible, public QAccessibleTableInterface {
public:
    explicit BoardGridAccessible(QObject* part) : PartAccessible(part) {}

    QAccessible::Role role() const override { return QAccessible::List; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override;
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
