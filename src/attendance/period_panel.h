#pragma once

#include <QFrame>

#include <optional>
#include <vector>

namespace quillery::attendance {

class MaskedBox;

/// The panel `TimeContainer`, which lies over its form while the times of the day's periods are edited.
class PeriodPanel : public QFrame {
    Q_OBJECT

public:
    PeriodPanel(const QString& programFolder, QWidget* form);

    /// Fills the boxes from the file, when there is one.
    void read();
    void open();
    /// As the file has it; empty when it does not name the period.
    std::optional<QString> startOf(int period) const;

signals:
    void closed();

private:
    void save();

    QString m_path;
    QString m_timeperiod;
    std::vector<MaskedBox*> m_boxes;
};

} // namespace quillery::attendance
