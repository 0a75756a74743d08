#pragma once

#include <QPixmap>
#include <QWidget>

namespace quillery {

/// Shows a picture in its own proportions, or a plain silhouette while it has none.
class PhotoBox : public QWidget {
    Q_OBJECT

public:
    explicit PhotoBox(const QString& name, QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    /// A null image clears the box.
    void setPicture(const QImage& picture);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
};

} // namespace quillery
