#pragma once

#include "reports/print_options.h"
#include "reports/record_pages.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QFormLayout;

namespace quillery::reports {

/// A check box for each page of the record, in the order of printing.
class PageTicks : public QWidget {
    Q_OBJECT

public:
    explicit PageTicks(QWidget* parent = nullptr);

    QList<RecordPage> tickedPages() const;

private:
    QList<QCheckBox*> m_boxes;
};

/// The four option groups. A group's buttons are named after it and their number, as `OptionPaper1`.
class OptionGroups : public QWidget {
    Q_OBJECT

public:
    explicit OptionGroups(QWidget* parent = nullptr);

    PrintOptions options() const;

private:
    QButtonGroup* addGroup(const QString& name, const QString& caption, const QStringList& choices, int chosen);

    QFormLayout* m_layout;
    QButtonGroup* m_output;
    QButtonGroup* m_paper;
    QButtonGroup* m_rooms;
    QButtonGroup* m_banner;
};

} // namespace quillery::reports
