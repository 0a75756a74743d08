#pragma once

#include "ratings/literacy.h"
#include "ratings/rating_form.h"

#include <optional>

namespace quillery {
class ColumnLock;
class FillPanel;
} // namespace quillery

namespace quillery::ratings {

/// The form on which reading, thinking, analysing and writing are rated item by item, and the overall level is derived
/// and saved.
class LiteracyForm : public RatingForm {
    Q_OBJECT

public:
    LiteracyForm(Generation generation, Session& session, QWidget* parent);

protected:
    void setUp() override;

private:
    void buildWorkArea();
    void buildTools();
    void buildCsvTools();
    void buildEarlierControls();

    /// Reads the subject and the pupils afresh. A failed read closes the form.
    void load();
    void showRatings(std::vector<PupilRow> rows);

    void sum();
    void save();
    void revert();
    void editSubject();
    void loadCsv();

    LiteracyScheme m_scheme;
    std::optional<int> m_csvColumn; ///< The column last opened; it outlasts a load.

    PupilGrid* m_grid = nullptr;
    ColumnLock* m_columnLock = nullptr;
    FillPanel* m_fillPanel = nullptr;
    Button* m_sumButton = nullptr;
    Button* m_saveButton = nullptr;
};

} // namespace quillery::ratings
