/*
 * Fills a drop-down list, selects the entry of the given code and disables the others, so that the
 * list can be read but not changed. A delegate draws each entry's code over the row that the
 * standard painting has finished.
 */
#include "subject_register/shown_choice.h"

#include "foundation/theme.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace quillery::subject_register {

namespace {

/// Sets each entry's code at the right of its name.
class CodePainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        // The pen is changed between save and restore, so that the next entry does not inherit it.
        painter->setPen(option.state.testFlag(QStyle::State_Selected) ? theme::kOnBrand : theme::kInkSoft);
        painter->drawText(option.rect.adjusted(0, 0, -theme::kSpacing, 0), Qt::AlignRight | Qt::AlignVCenter,
                          index.data(Qt::UserRole).toString());
        painter->restore();
    }
};

} // namespace

ShownChoice::ShownChoice(const QString& name, const Choices& choices, const QString& code) : Chooser(name)
{
    setItemDelegate(new CodePainter(this));
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    for (const Choice& choice : choices)
        addItem(choice.name, choice.code);
    // An unknown code becomes an entry of its own, with the code as its name. An empty code
    // without an entry adds nothing: the index is then -1, no entry is selected and all are
    // disabled.
    if (!code.isEmpty() && findData(code) < 0)
        addItem(code, code);
    setCurrentIndex(findData(code));

    // Has to follow the selection, because the current entry is the one left enabled.
    const auto* entries = qobject_cast<QStandardItemModel*>(model());
    for (int entry = 0; entry < count(); ++entry)
        entries->item(entry)->setEnabled(entry == currentIndex());
}

void ShownChoice::focusInEvent(QFocusEvent* event)
{
    Chooser::focusInEvent(event);
    // A click opens the list by itself, and the focus also comes back when the list closes.
    if (m_dropsOpen && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        showPopup();
}

} // namespace quillery::subject_register
