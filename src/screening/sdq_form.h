#pragma once

#include "screening/screening_form.h"
#include "screening/sdq_sheet.h"

class QButtonGroup;

namespace quillery::screening {

/// The Strengths and Difficulties Questionnaire, as the pupil, the teacher and the parent answered it.
class SdqForm : public ScreeningForm {
    Q_OBJECT

public:
    SdqForm(Session& session, QWidget* parent);

private:
    void addPrintButtons();
    QWidget* makeScannerPanel();

    void setUp() override;
    void showQuestions();
    Result<Table> load(const QString& id) override;
    void tellUnreadable(const Error& error) override;

    int time() const;
    PerRespondent<SdqAnswers> shownAnswers() const;
    void showResult(SdqMethod method, const SdqResult& result);
    void save(SdqMethod method);
    Message saveFailure(const FailedStep& step) const override;
    void importCopies(const QString& fileLetter, const QList<Respondent>& copies);

    std::vector<SdqSheet> m_sheets; ///< In the order of `Respondent`.
    QButtonGroup* m_scannedSides;
    QButtonGroup* m_importMethod;
    SdqKey m_key;
};

} // namespace quillery::screening
