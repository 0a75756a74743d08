#pragma once

#include "attendance/absence.h"

#include <QWidget>

#include <array>

class QComboBox;
class QPlainTextEdit;

namespace quillery {
class NumberBox;
struct Session;
} // namespace quillery

namespace quillery::attendance {

class MaskedBox;

/// The boxes that describe one absence. They start on today, with one period from the last.
class AbsenceFields : public QWidget {
    Q_OBJECT

public:
    /// The four notes stand in lines of `notesPerLine`.
    AbsenceFields(Session& session, int notesPerLine);

    Absence absence() const;
    void setAbsence(const Absence& absence);
    void setStartTime(const QString& time);

    void focusDate();
    void focusPeriod();

signals:
    /// By the teacher; never by `setAbsence`.
    void periodPicked(int period);

private:
    QLayout* makeWhen(Session& session);
    QLayout* makeKind();
    QLayout* makeNotes(int notesPerLine);

    MaskedBox* m_date;
    QComboBox* m_period;
    MaskedBox* m_time;
    NumberBox* m_periodCount;
    QComboBox* m_kind;
    std::array<QPlainTextEdit*, 4> m_notes{};
};

} // namespace quillery::attendance
