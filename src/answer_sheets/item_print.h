#pragma once

#include <QString>

namespace quillery {
class Form;
}

namespace quillery::answer_sheets {

/// What the heading lines of a printed analysis say. The school, the year and the term come from the session.
struct AnalysisHeaders {
    QString subjectCode;
    QString subjectTitle;
    QString part; ///< As the part chooser shows it; empty where there is no chooser.
    QString teacherCode;
    QString teacher; ///< The name, and whatever else is to end the teacher's line.
};

/// Previews the stored analysis of a test: first item by item, then its summary. One that is missing or cannot be read
/// is told in a box.
void printItemAnalysis(Form& form, const QString& testName, const AnalysisHeaders& headers);

} // namespace quillery::answer_sheets
