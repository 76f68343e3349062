/*
 * Presents the playing board to assistive tools as a table of cells. Qt calls the installed
 * factory for a board widget and gets a table interface, which makes cell interfaces on demand and
 * registers each with Qt under an id it keeps. Cells hold only their place and a pointer back to
 * the table, so texts, selection and focus are read from the live game and widget at each query.
 * When the focus frame moves, the widget calls the notifier, whose events name the cell by the
 * same row-by-row index that the table's child lookup uses. Qt's table calls count rows and
 * columns from 0, the game and the widget from 1, and the conversion happens here.
 */
#include "render/board_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <array>
#include <memory>

#include "core/game.h"
#include "render/board_widget.h"

namespace {

constexpr int Side = 9;

// The context must stay "Board", the one the marked literals carry; under another context the
// lookup fails and the source text comes back.
QString translated(const char* text) {
    return QCoreApplication::translate("Board", text);
}

// The colours of the built-in ball set, by cell code; another set's tile k stands for the
// same colour code.
QString ballText(int code) {
    // The macro only marks the literals for extraction. They are translated at each call, so a
    // language change takes effect without rebuilding the array.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Board", "puste pole"),
        QT_TRANSLATE_NOOP("Board", "czerwona kulka"),
        QT_TRANSLATE_NOOP("Board", "zielona kulka"),
        QT_TRANSLATE_NOOP("Board", "niebieska kulka"),
        QT_TRANSLATE_NOOP("Board", "żółta kulka"),
        QT_TRANSLATE_NOOP("Board", "fioletowa kulka"),
        QT_TRANSLATE_NOOP("Board", "turkusowa kulka"),
        QT_TRANSLATE_NOOP("Board", "biała kulka"),
        QT_TRANSLATE_NOOP("Board", "czarna kulka"),
    };
    // A code outside 0 … 8 is spoken as an empty cell instead of indexing past the array.
    if (code < 0 || code > 8) return translated(names[0]);
    return translated(names[code]);
}

class BoardAccessible;

// Doesn't own its table. The table's destructor deletes the registered cells, so the pointer holds
// for as long as they live.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CellAccessible(BoardAccessible* table, int column, int row)
        : table_(table), column_(column), row_(row) {}

    bool isValid() const override;
    // No QObject stands behind a cell, so tools reach it through the table, by child index or by
    // registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // The cast matters: with two base classes the table-cell part has its own address, and the
    // caller takes the void pointer for exactly that part.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Stored from 1, reported from 0: the cell in column 5 answers 4.
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    BoardAccessible* table_;
    int column_;
    int row_;
};

// Rows and columns count from the board's top left, as the game numbers its cells.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}
    // Cells point back at this table, so they go with it. An id of 0 marks a cell that was never
    // asked for.
    ~BoardAccessible() override {
        for (QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    // The cast holds because the factory makes this interface only for objects whose class name is
    // BoardWidget.
    BoardWidget* board() const { return static_cast<BoardWidget*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("Board", "Plansza %1 × %2").arg(Side).arg(Side);
        // The description follows the focus frame, which is why a move of the frame also announces
        // a changed description.
        if (t == QAccessible::Description && board()->focusShown()) {
            const QPoint c = board()->focusCell();
            return boardCellText(*board(), c.x(), c.y());
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return Side * Side; }
    // Row by row: index 21 gives row 2, column 3 from 0, which is the game's row 3, column 4.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Side * Side) return nullptr;
        return cellAt(index / Side, index % Side);
    }
    // Looks only among cells already registered and creates none; a cell not yet made cannot be
    // the one passed in.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < Side * Side; ++i)
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = board()->mapFromGlobal(QPoint(x, y));
        // The widget's cellAt clamps to 1 … 9, so without this test a point off the board would
        // report an edge cell.
        if (!board()->rect().contains(local)) return nullptr;
        const QPoint c = board()->cellAt(local);
        return cellAt(c.y() - 1, c.x() - 1);
    }
    // No child has focus while the frame is hidden, as after a mouse click, even if the widget
    // itself has it.
    QAccessibleInterface* focusChild() const override {
        if (!board()->hasFocus() || !board()->focusShown()) return nullptr;
        const QPoint c = board()->focusCell();
        return cellAt(c.y() - 1, c.x() - 1);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= Side || column < 0 || column >= Side) return nullptr;
        // A reference, so the id assigned below lands in the table's own array.
        QAccessible::Id& id = ids_[row * Side + column];
        if (!id) {
            // Registered once; the tools keep asking for the same cell object by its id.
            id = QAccessible::registerAccessibleInterface(
                new CellAccessible(const_cast<BoardAccessible*>(this), column + 1, row + 1));
        }
        return QAccessible::accessibleInterface(id);
    }
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        const marblix::Board& b = board()->game().state().board;
        // An empty cell is left out even if its flag is set, the same rule as in the cell's
        // isSelected.
        for (int y = 1; y <= Side; ++y)
            for (int x = 1; x <= Side; ++x)
                if (b.cell(x, y).Selected && b.cell(x, y).Colour > 0)
                    cells.append(cellAt(y - 1, x - 1));
        return cells;
    }
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("Board", "kolumna %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("Board", "wiersz %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Side; }
    int rowCount() const override { return Side; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Selection can't be changed through this interface: these calls do nothing and answer false.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // Indexed by row * 9 + column, from 0. Mutable because the const lookups fill it on first use.
    mutable std::array<QAccessible::Id, Side * Side> ids_{};
};

bool CellAccessible::isValid() const {
    return table_ && table_->isValid();
}
QWindow* CellAccessible::window() const {
    return table_->window();
}
QAccessibleInterface* CellAccessible::parent() const {
    return table_;
}
QAccessibleInterface* CellAccessible::table() const {
    return table_;
}
QString CellAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) return {};
    return boardCellText(*table_->board(), column_, row_);
}
QRect CellAccessible::rect() const {
    const BoardWidget* b = table_->board();
    const QRect r = b->cellRect(QPoint(column_, row_));
    // Only the corner needs mapping to the screen; the size is the tile's, without the gap around
    // it.
    return QRect(b->mapToGlobal(r.topLeft()), r.size());
}
bool CellAccessible::isSelected() const {
    const marblix::TBoardCell& c = table_->board()->game().state().board.cell(column_, row_);
    return c.Selected && c.Colour > 0;
}
QAccessible::State CellAccessible::state() const {
    QAccessible::State s;
    const BoardWidget* b = table_->board();
    s.focusable = true;
    s.selectable = true;
    s.selected = isSelected();
    // The same three facts decide the table's focusChild; change both together or the tools get
    // contradictory answers.
    s.focused = b->hasFocus() && b->focusShown() && b->focusCell() == QPoint(column_, row_);
    if (!b->isVisible()) s.invisible = true;
    return s;
}

QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("BoardWidget") && object)
        return new BoardAccessible(static_cast<BoardWidget*>(object));
    // Null lets Qt go on to its other factories for widgets that are not the board.
    return nullptr;
}

} // namespace

QString ballColourText(int code) {
    return ballText(code);
}

void installBoardAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(boardFactory);
}

// Column comes first in the arguments but row first in the text, so the order of the arg calls
// matters.
QString boardCellText(const BoardWidget& board, int column, int row) {
    const marblix::TBoardCell& cell = board.game().state().board.cell(column, row);
    QString text = QCoreApplication::translate("Board", "wiersz %1, kolumna %2, %3")
                       .arg(row)
                       .arg(column)
                       .arg(ballText(cell.Colour));
    if (cell.Selected && cell.Colour > 0)
        text += QCoreApplication::translate("Board", ", zaznaczona");
    return text;
}

void notifyBoardFocusCell(BoardWidget& board) {
    // Leaves early when no tool is listening, so ordinary play doesn't build the interfaces.
    // Hiding the frame sends nothing either.
    if (!QAccessible::isActive() || !board.focusShown() || !board.hasFocus()) return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&board);
    if (!iface) return;
    const QPoint c = board.focusCell();
    QAccessibleEvent event(&board, QAccessible::Focus);
    // Must match the table's child order: the focus cell in column 5, row 3 gives 2 * 9 + 4 = 22.
    event.setChild((c.y() - 1) * Side + (c.x() - 1));
    QAccessible::updateAccessibility(&event);
    // Sent for the board itself, with no child set, since its description now reads out the new
    // cell.
    QAccessibleEvent description(&board, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}
