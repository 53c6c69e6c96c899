// Value sets: a grid of cells, its size given by the template text
// ("rows,columns"), each cell showing one text and picked by the user.
#include <algorithm>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableWidget>

#include "controls_family.h"
#include "kpcode.h"

namespace kp {

// The grid is 1 by 1 unless the text has exactly two comma-separated parts. Each count is clamped
// to 1..64, and a part that isn't a number reads as 0 and becomes 1. For example, "3,200" gives 3
// rows and 64 columns.
QWidget *CreateValueSet(HWND h, const DLGITEM &, const QString &text, QWidget *parent) {
    int rows = 1, cols = 1;
    QStringList rc = text.split(',');
    if (rc.size() == 2) {
        rows = std::clamp(rc[0].toInt(), 1, 64);
        cols = std::clamp(rc[1].toInt(), 1, 64);
    }
    auto *t = new QTableWidget(rows, cols, parent);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    // Stretched sections with both scroll bars off make every cell fit inside the control, so the
    // grid never scrolls.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every cell gets an item up front, so VM_SETITEM can call item(r, c) without a null check.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            t->setItem(r, c, item);
        }
    // VM_SELECTITEM's setCurrentCell also emits currentCellChanged, so a selection made by the
    // program sends VN_SELECT too.
    QObject::connect(t, &QTableWidget::currentCellChanged, [h] { Notify(h, VN_SELECT); });
    QObject::connect(t, &QTableWidget::cellActivated, [h] { Notify(h, VN_ENTER); });
    return t;
}

bool ValueSetMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT &result) {
    auto *vs = qobject_cast<QTableWidget *>(h->widget);
    // Cells are numbered from 1 in the messages.
    auto cell = [vs, mp1](int &r, int &c) {
        // This turns message numbers into table indexes. Cell (2, 3) becomes row 1, column 2. It
        // is true only when the widget is a table and the cell lies inside it.
        r = SHORT1FROMMP(mp1) - 1;
        c = SHORT2FROMMP(mp1) - 1;
        return vs && r >= 0 && c >= 0 && r < vs->rowCount() && c < vs->columnCount();
    };
    int r, c;
    result = 0;
    switch (msg) {
    case VM_SETITEM: {
        // A null text pointer clears the cell to empty text.
        const char *text = reinterpret_cast<const char *>(mp2);
        if (!cell(r, c)) return true;
        vs->item(r, c)->setText(SjisToDisplayQString(text ? text : ""));
        result = 1;
        return true;
    }
    case VM_SELECTITEM:
        if (!cell(r, c)) return true;
        vs->setCurrentCell(r, c);
        result = 1;
        return true;
    case VM_QUERYSELECTEDITEM:
        // When no cell is current the result stays 0. A real cell is never reported as 0 because
        // rows and columns count from 1.
        if (vs && vs->currentRow() >= 0)
            result = MPFROM2SHORT(vs->currentRow() + 1, vs->currentColumn() + 1);
        return true;
    }
    // Any other message is left to the caller.
    return false;
}

}  // namespace kp
