#pragma once

#include "ratings/quality_save.h"
#include "ratings/rating_form.h"

class QComboBox;
class QTabWidget;

namespace quillery {
class FillPanel;
}

namespace quillery::ratings {

class QualityPage;

/// The form on which the eight desired characteristics are rated by sub-item, and their levels derived and saved.
class QualityForm : public RatingForm {
    Q_OBJECT

public:
    QualityForm(Generation generation, Session& session, QWidget* parent);

protected:
    void setUp() override;
    QString pupilLine(const Pupil& pupil, const Row& card) const override;

private:
    void buildPages();
    void buildFillPanel();
    void buildTools();

    /// Leaves the flags and full marks in `aSubjects`. The columns follow them only at the next load.
    [[nodiscard]] bool readScheme();
    /// On failure the teacher has been told, and the grids are as they were.
    bool load();
    void listCsvColumns();
    QualityRows rowsAt(int index) const;

    void aimFillPanel();
    void setTickable(bool tickable);
    void deriveOverall(int column);
    void save(QualitySave manner);
    void editSubject();
    void loadCsv();

    QTabWidget* m_pageFrame = nullptr;
    std::array<QualityPage*, kPageCount> m_pages{};
    FillPanel* m_fillPanel = nullptr;
    const QualityPage* m_filledPage = nullptr; ///< The one whose columns the panel lists.
    QComboBox* m_csvColumnChooser = nullptr;
};

} // namespace quillery::ratings
