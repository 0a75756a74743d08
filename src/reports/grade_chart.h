#pragma once

#include <QWidget>

namespace quillery::reports {

/// A bar for each grade, with its number of pupils.
class GradeChart : public QWidget {
    Q_OBJECT

public:
    explicit GradeChart(const QString& name, QWidget* parent = nullptr);

    /// `text` is what `chartText` gives. It also serves as the chart's accessible description.
    void setData(const QString& text);

    QSize minimumSizeHint() const override { return {200, 90}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_grades;
    QList<int> m_counts;
};

} // namespace quillery::reports
