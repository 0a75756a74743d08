#pragma once

#include <QList>
#include <QString>

namespace quillery::reports {

/// One page of the subject record.
struct RecordPage {
    enum class Kind {
        Cover,
        Outcomes,
        Names,
        Attendance,
        Units,
        Totals,
        Characteristics,
        Literacy,
        PrePostTest,
        Plan,
        Statistics,
        Indicators,
        TValues,
    };

    Kind kind;
    QString a4Layout;
    QString legalLayout;

    QString checkBox;
    QString caption;
    bool tickedAtStart = true;

    /// The button that prints it alone on the earlier form; not every page has one.
    QString button;
    QString buttonCaption;

    int firstUnit = 0;
};

/// In the order in which they are printed.
const QList<RecordPage>& recordPages();

} // namespace quillery::reports
