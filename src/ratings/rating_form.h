#pragma once

#include "ratings/rating_lists.h"
#include "task_form/task_form.h"

class QBoxLayout;

namespace quillery {
class PupilGrid;
}

namespace quillery::ratings {

/// What `FLabel` shows while "Load CSV" has no column to fill.
inline const QString kNoColumn = QStringLiteral("XXX");

enum class Generation { Current, Earlier };

/// What a generation of the rating forms has of its own.
struct RatingVariant {
    QString prefix; ///< Of the forms' names.
    FormLook look;
    QString registerForm;
    bool loadsCsv = false;
    bool showsCodes = false;
    bool hasOlderSave = false; ///< On the characteristics form.
};

/// What the characteristics form and the literacy form share.
class RatingForm : public TaskForm {
    Q_OBJECT

protected:
    /// The form's name is the generation's prefix and `task`.
    RatingForm(const QString& task, Generation generation, Session& session, QWidget* parent);

    const RatingVariant& variant() const { return m_variant; }
    /// The line over the grid, of a variant that `showsCodes`.
    QBoxLayout& codeLine() const { return *m_codeLine; }

    /// Makes a click in `grid` show the pupil.
    void showPupilsOf(PupilGrid* grid);
    void addPrintTools(const std::vector<RatingPrint>& prints);
    /// "Load CSV", beside `csvColumn`, which shows where its values go.
    void addCsvTools(QWidget* csvColumn, std::function<void()> loadCsv);

    /// Tells the teacher when the subject's `statusColumn` keeps these ratings out of its learning area's.
    void noteUnlessShared(const QString& statusColumn, const Message& notice);

private:
    QBoxLayout* makeCodeLine() const;

    const RatingVariant& m_variant;
    QBoxLayout* m_codeLine = nullptr;
};

/// What stands over the pupils' own columns of a rating grid: the list's heading, and the scale.
QWidget* makeListHeading();

} // namespace quillery::ratings
