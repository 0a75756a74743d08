#pragma once

#include "attendance/absence.h"
#include "task_form/task_form.h"

class QModelIndex;

namespace quillery {
class NumberBox;
class PupilGrid;
} // namespace quillery

namespace quillery::attendance {

class AbsenceFields;
class PeriodPanel;
class RecordGrid;
struct AbsenceSave;
struct RollUp;

struct AbsenceVariant {
    QString name;
    FormLook look;
    /// Too narrow for the lists side by side: they stand under each other.
    bool narrow = false;
    bool showsLogo = false;
    QString summaryForm; ///< Empty: the form offers no way to the hours summary.
};

/// The variant of that form name. An unknown name throws.
const AbsenceVariant& absenceVariant(const QString& name);

/// The form on which one absence is stored for every ticked pupil, and one pupil's records are corrected.
class AbsenceForm : public TaskForm {
    Q_OBJECT

public:
    AbsenceForm(const AbsenceVariant& variant, Session& session, QWidget* parent);

protected:
    void setUp() override;
    QString pupilLine(const Pupil& pupil, const Row& card) const override;

private:
    // Building.
    void buildWorkArea();
    QWidget* makePupilList();
    QWidget* makeRecordList();
    void buildTools();
    void showSummary();

    // The lists.
    int room() const;
    void readPupils();
    void clickPupil(const QModelIndex& cell);
    void loadChosenPupil();
    void loadRecords();
    void loadChosenRecord();

    // The changes. Each ends by reading the pupils again, with their new totals.
    std::optional<Absence> completeAbsence();
    void save();
    void updateRecord();
    void deleteRecord();
    void importFile();

    void writeTraces(const AbsenceSave& save) const;
    /// `row` is the pupil named when the sums could not be read, and `failures` the count in that box's title.
    void tellFailures(const RollUp& totals, int row, int failures);
    void tellFailure(const Message& failure, const QString& id, int count);

    const AbsenceVariant& m_variant;
    NumberBox* m_room = nullptr;
    int m_listedRoom = 0; ///< Not the box's room when the read of that one was refused.
    PupilGrid* m_pupils = nullptr;
    AbsenceFields* m_fields = nullptr;
    PeriodPanel* m_periodPanel = nullptr;

    QString m_chosenId = "xxxxx";
    Button* m_chosenPupilButton = nullptr;
    QLabel* m_chosenName = nullptr;
    QLabel* m_chosenTotal = nullptr;
    RecordGrid* m_records = nullptr;
    Button* m_updateButton = nullptr;
    /// Its tool tip is the number of the chosen record, so the teacher sees which one a press takes; empty from the
    /// listing of a pupil's records until one of them is chosen.
    Button* m_deleteButton = nullptr;
};

} // namespace quillery::attendance
