/*
 * Maps form names to functions that build and run the form, and opens a form by looking its name
 * up. Forms that share a class differ by a variant value, which is bound into the opener when the
 * table is built. Each opening constructs a new form with the caller's session and parent, so no
 * form object is kept between calls.
 */
#include "app/forms.h"

#include "attendance/absence_form.h"
#include "attendance/hours_form.h"
#include "exchange/server_form.h"
#include "marks/part_marks_form.h"
#include "marks/totals_form.h"
#include "platform/error_guard.h"
#include "ratings/literacy_form.h"
#include "ratings/quality_form.h"
#include "reports/report_form.h"
#include "reports/t_score_form.h"
#include "screening/screening.h"
#include "session/school_form.h"
#include "subject_register/register_form.h"

#include <functional>
#include <map>

namespace quillery::app {

namespace {

using Opener = std::function<void(Session& session, QWidget* parent)>;

/// The opener of a form that is built from the session and its parent, after the `variant` that tells it from any
/// twins.
template <typename FormClass, typename... Variant>
Opener form(Variant... variant)
{
    // The variant is captured by value, so the opener holds its own copy for as long as the table
    // lives. The form is a temporary that is destroyed once run() returns. For QualityForm with
    // Generation::Current the call becomes QualityForm(Generation::Current, session,
    // parent).run(); with no variant, as for TScoreForm, only the session and parent are passed.
    return [variant...](Session& session, QWidget* parent) { FormClass(variant..., session, parent).run(); };
}

std::map<QString, Opener> openers()
{
    // Where a variant is looked up by name, that name repeats the key, so both must be changed
    // together. Keys must be unique: a map built from a list keeps the first entry of a repeated
    // key and silently drops the later one. The screening functions already have the opener's
    // signature and are stored directly.
    return {
        // Marks
        {"ledra3_markunit", form<marks::PartMarksForm>(marks::partMarksVariant("ledra3_markunit"))},
        {"ledra2_markunit", form<marks::PartMarksForm>(marks::partMarksVariant("ledra2_markunit"))},
        {"ledra3_markmidtermfinal", form<marks::PartMarksForm>(marks::partMarksVariant("ledra3_markmidtermfinal"))},
        {"ledra2_markmidtermfinal", form<marks::PartMarksForm>(marks::partMarksVariant("ledra2_markmidtermfinal"))},

        // Totals and grades
        {"ledra3_marktotal", form<marks::TotalsForm>(marks::totalsVariant("ledra3_marktotal"))},
        {"ledra2_marktotal", form<marks::TotalsForm>(marks::totalsVariant("ledra2_marktotal"))},

        // Ratings
        {"ledra3_markquality", form<ratings::QualityForm>(ratings::Generation::Current)},
        {"ledra2_markquality", form<ratings::QualityForm>(ratings::Generation::Earlier)},
        {"ledra3_markliterature", form<ratings::LiteracyForm>(ratings::Generation::Current)},
        {"ledra2_markliterature", form<ratings::LiteracyForm>(ratings::Generation::Earlier)},

        // Attendance
        {"ledra3_absent", form<attendance::AbsenceForm>(attendance::absenceVariant("ledra3_absent"))},
        {"ledra2_absent", form<attendance::AbsenceForm>(attendance::absenceVariant("ledra2_absent"))},
        {"ledra3_absentsum", form<attendance::HoursForm>(attendance::hoursVariant("ledra3_absentsum"))},
        {"ledra_absentsum", form<attendance::HoursForm>(attendance::hoursVariant("ledra_absentsum"))},

        // The subject register, on the session's subject
        {"ledra2_curriculumn",
         form<subject_register::RegisterForm>(subject_register::registerVariant("ledra2_curriculumn"))},

        // Reports
        {"ledra3_report", form<reports::ReportForm>(reports::kReportForm)},
        {"ledra2_report1", form<reports::ReportForm>(reports::kEarlierReportForm)},

        // T-scores
        {"ledraii_tcalculation", form<reports::TScoreForm>()},

        // The online server
        {"ledra3_server", form<exchange::ServerForm>()},

        // Screening: each first sees to it that the record has its table
        {"admin_sdq2544", screening::openSdq},
        {"admin_eq2544", screening::openEq},

        // The school
        {"ledra_schoolinfo", form<session::SchoolForm>()},
    };
}

} // namespace

void openForm(const QString& name, Session& session, QWidget* parent)
{
    // Built at the first call and kept for the rest of the run, so the variants are looked up
    // once. Keys are compared with regard to case, so "Ledra3_Report" would not be found.
    static const auto forms = openers();
    const auto found = forms.find(name);
    if (found == forms.end())
        throw Fault("Form is not found.", name);
    found->second(session, parent);
}

} // namespace quillery::app
