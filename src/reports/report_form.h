#pragma once

#include "reports/record_printer.h"
#include "task_form/task_form.h"

class QComboBox;

namespace quillery {
class PupilGrid;
}

namespace quillery::reports {

class GradeChart;
class OptionGroups;
class PageTicks;
class RoomGrid;

struct ReportVariant {
    const char* name;
    FormLook look;
    /// The earlier form shows its title and the logo, and prints single pages; it has no way to the school's data.
    bool isEarlier;
};

inline constexpr ReportVariant kReportForm{"ledra3_report", kCurrentLook, false};
inline constexpr ReportVariant kEarlierReportForm{
    "ledra2_report1", {{900, 765}, kEarlierLook.background, kEarlierLook.rowHeight}, true};

/// Shows the subject's results, and prints the official record, the fail list and the analysis of a test.
class ReportForm : public TaskForm {
    Q_OBJECT

public:
    ReportForm(const ReportVariant& variant, Session& session, QWidget* parent);

protected:
    void setUp() override;

private:
    void buildTitle(const ReportVariant& variant);
    void buildWorkArea(const ReportVariant& variant);
    QLayout* buildPupilList(int rowHeight);
    QLayout* buildRoomList();
    void buildTools(const ReportVariant& variant);
    void buildPageButtons();

    /// When `read` has failed, it tells the teacher and closes the form.
    template <typename T>
    bool succeeded(const Result<T>& read, const Message& failure);
    void showPupils(const Table& pupils);
    void showTests();

    void editSchool();

    PupilGrid* m_pupils = nullptr;
    GradeChart* m_chart;
    RoomGrid* m_rooms;
    PageTicks* m_pages;
    OptionGroups* m_options;
    QComboBox* m_test;
    std::optional<RecordPrinter> m_printer; ///< From the end of the set-up.
};

} // namespace quillery::reports
