#pragma once

#include <QPushButton>

namespace quillery {

/// What a button shows. One without a caption is a picture button, known by its tool tip.
struct ButtonFace {
    QString caption;
    QString icon; ///< The name of a Bootstrap icon.
    QString toolTip;
};

class Button : public QPushButton {
    Q_OBJECT

public:
    Button(const QString& name, const ButtonFace& face, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// A button that takes a stronger shade of its colour under the pointer.
class HoverButton : public Button {
    Q_OBJECT

public:
    /// Green goes on, red stops, yellow prints, blue does the rest.
    enum Kind { gbutton, rbutton, ybutton, bbutton };

    HoverButton(Kind kind, const QString& name, const ButtonFace& face, QWidget* parent = nullptr);

    /// The button keeps the stronger shade after the pointer has left.
    void keepEnteredColour() { m_keepsEnteredColour = true; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Kind m_kind;
    bool m_keepsEnteredColour = false;
};

} // namespace quillery
