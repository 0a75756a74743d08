#pragma once

#include "foundation/controls/buttons.h"
#include "foundation/form.h"
#include "foundation/grades.h"
#include "foundation/record_store.h"
#include "foundation/theme.h"
#include "task_form/messages.h"
#include "task_form/pupil_row.h"

#include <array>
#include <functional>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace quillery {

class PhotoBox;

/// What tells the generations of a form apart at a glance.
struct FormLook {
    QSize size;
    QColor background;
    int rowHeight;
};

inline constexpr FormLook kCurrentLook{{1265, 728}, theme::kBrand, 29};
inline constexpr FormLook kEarlierLook{{1017, 765}, theme::kBrandMuted, 23};

struct FrameTexts {
    QString subjectCaption = "รหัสวิชา";
    QString teacherCaption = "รหัสครู";
    QString exit = "สิ้นสุด";
    /// In the order of `GradeKind`.
    std::array<Message, 4> gradeTableFails = {task_messages::gradeFail, task_messages::qualityGradeFail,
                                              task_messages::literatureGradeFail, task_messages::activeGradeFail};
    Message subjectsFail = task_messages::subjectsFail;
};

/// The faces of the buttons that most task forms have.
namespace faces {
inline const ButtonFace sum{"รวมคะแนน", "calculator", "รวมคะแนน"};
inline const ButtonFace save{"จัดเก็บ", "save", "จัดเก็บ"};
inline const ButtonFace revert{"เริ่มใหม่", "arrow-counterclockwise", "เริ่มใหม่"};
inline const ButtonFace subjectRegister{"ข้อมูลรหัสวิชา", "journal-text", "ตรวจสอบ/ปรับปรุงข้อมูลรหัสวิชา"};
inline const ButtonFace loadCsv{"Load CSV", "filetype-csv", "CSV DAta"};
} // namespace faces

/// The frame of the forms that list a class: the title and identity lines on top, the work area on the left, and on
/// the right the photo and the tools, which end with the exit button. Closing asks nothing.
class TaskForm : public Form {
    Q_OBJECT

protected:
    TaskForm(const QString& name, const FormLook& look, Session& session, QWidget* parent, FrameTexts texts = {});

    // Building. The Tab key visits controls in the order in which they are added, so the work area comes first.

    QVBoxLayout& workArea() const { return *m_workArea; }
    /// Holds the title; what is added stands after it.
    QHBoxLayout& titleLine() const { return *m_titleLine; }
    void hideTitle();
    /// A line of the tools. Its controls share its width.
    void addTools(const QWidgetList& controls);
    void addToolHeading(const QString& text);
    /// A picture among the tools. Like the photo, it closes the form on a double-click.
    void addLogo(const QString& icon);
    /// A button that runs `action`, for the caller to place.
    static Button* makeButton(const QString& name, const ButtonFace& face, std::function<void()> action);
    static Button* makeButton(HoverButton::Kind kind, const QString& name, const ButtonFace& face,
                              std::function<void()> action);

    // Setting up. A read that fails has told the teacher and closed the form.

    void setTitle(const QString& title);
    /// The class name, the school year and the term, as titles end.
    QString classAndTerm() const;
    void showSubject(const QString& code, const QString& title);
    void showTeacher(const QString& name);
    /// The code and the title as the form shows them.
    RecordSubject shownSubject() const;

    /// Reads all four grade tables, so that a damaged record stops the form at once.
    [[nodiscard]] bool readGradeTables();
    [[nodiscard]] bool readSubject();

    GradeTable atabgrade;
    Row aSubjects;
    Row aSubjects2;

    // Working.

    /// Shows the pupil's photo and name line. For a pupil without a photo both stay as they are.
    void showstudentpict(const Pupil& pupil);
    /// `card` is the pupil's row of `readPupilCard`.
    virtual QString pupilLine(const Pupil& pupil, const Row& card) const;

    /// Whether the changed rows may be dropped: there are none, or the teacher says Yes to `question`.
    bool mayDrop(int changedRows, const Message& question);

private:
    QLayout* makeHeader();
    QWidget* makePhotoCard();
    QWidget* makeToolCard();

    FrameTexts m_texts;
    QHBoxLayout* m_titleLine = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subjectCode = nullptr;
    QLabel* m_subjectTitle = nullptr;
    QLabel* m_teacherName = nullptr;
    PhotoBox* m_photo = nullptr;
    QLabel* m_pupilLine = nullptr;
    QVBoxLayout* m_workArea = nullptr;
    QVBoxLayout* m_tools = nullptr;
};

} // namespace quillery
