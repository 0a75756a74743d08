#pragma once

#include <QLineEdit>

namespace quillery::screening {

/// Shows the pupil's ID and takes another. Typing the last of its five places leaves the box.
class PupilIdBox : public QLineEdit {
    Q_OBJECT

public:
    PupilIdBox();

    void showId(const QString& id);
    /// Drops what was typed in favour of the ID last shown.
    void restore() { setText(m_shownId); }
    /// Brings the teacher back into the box, to type over what it holds. Leaving it again looks the ID up again.
    void askAgain();

signals:
    /// The teacher has been in the box and is leaving it, changed or not.
    void entered(const QString& id);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_shownId;
    /// A click that a refused answer holds back lends the box the focus for a moment. That is no visit.
    bool m_visited = false;
};

} // namespace quillery::screening
