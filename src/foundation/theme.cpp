/*
 * Gives the whole application its look. `apply` installs a style based on Fusion together with the
 * palette, the font and the tooltip colours; the other functions supply fonts and icons or
 * recolour a single widget. The style paints button faces and header sections from the palette it
 * is handed, which is how a colour set by `setBackColour` reaches an enabled button. Icons are SVG
 * resources, rendered on demand, tinted and kept in the application's pixmap cache.
 */
#include "foundation/theme.h"

#include "platform/error_guard.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QToolTip>

namespace quillery::theme {

namespace {

QString iconPath(const QString& name)
{
    return ":/icons/" + name + ".svg";
}

/// Draws an icon when it is first shown, at the size asked for.
class TintedIcon : public QIconEngine {
public:
    TintedIcon(QString name, QColor colour) : m_name(std::move(name)), m_colour(colour) {}

    // `QIcon` calls this when a shared icon must detach, and then owns the copy.
    QIconEngine* clone() const override { return new TintedIcon(m_name, m_colour); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The size is asked for in device pixels to keep the icon sharp: a rectangle of 16 at a
        // ratio of 2 draws a pixmap of 32.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        // Only the disabled mode has its own colour; the active and selected modes look like the
        // normal one.
        const QColor colour = mode == QIcon::Disabled ? kInkDisabled : m_colour;
        const int side = std::min(size.width(), size.height());
        // The cache is shared by the whole application, so the key must tell apart the icon, the
        // colour and the size.
        const QString key = m_name + colour.name() + QString::number(side);
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;

        pixmap = QPixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QSvgRenderer(iconPath(m_name)).render(&painter);
        // Keeps the transparency of what was drawn and replaces its colour, so the colours inside
        // the SVG do not matter and soft edges stay soft.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), colour);
        // The painter must let go of the pixmap before the cache takes a copy of it.
        painter.end();
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

private:
    QString m_name;
    QColor m_colour;
};

/// Fusion with flat buttons and headers, which show a palette's colour as it is.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Push buttons lose the usual focus frame because `drawButton` shows focus as an accent
        // outline. Other widgets keep theirs.
        if (element == PE_PanelButtonCommand)
            drawButton(*option, *painter);
        else if (element != PE_FrameFocusRect || !qobject_cast<const QPushButton*>(widget))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button && element == CE_PushButtonLabel && !button->icon.isNull() && !button->text.isEmpty()) {
            // Fusion sets the caption hard against the icon.
            QStyleOptionButton spaced = *button;
            // The option passed in is const, so the blank goes into a copy. A button with only an
            // icon or only a caption is drawn unchanged.
            spaced.text.prepend(' ');
            return QProxyStyle::drawControl(element, &spaced, painter, widget);
        }
        if (element != CE_HeaderSection)
            return QProxyStyle::drawControl(element, option, painter, widget);
        const QRect rect = option->rect;
        // The line colour fills the whole section, then the face covers all but the last pixel
        // column and row. A section of 100 by 24 gets a face of 99 by 23, with rules at its right
        // and bottom.
        painter->fillRect(rect, kLine);
        painter->fillRect(rect.adjusted(0, 0, -1, -1), option->palette.button());
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // A list drops down below its box instead of covering it, and dialog buttons carry words alone.
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_EtchDisabledText)
            return 0;
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    static void drawButton(const QStyleOption& option, QPainter& painter)
    {
        const bool enabled = option.state.testFlag(State_Enabled);
        const bool focused = enabled && option.state.testFlag(State_HasFocus);
        QColor fill = enabled ? option.palette.button().color() : kCard.darker(103);
        // Pressed or checked wins over hovering, so a checked button does not change under the
        // mouse.
        if (option.state.testAnyFlags(State_Sunken | State_On))
            fill = fill.darker(114);
        else if (enabled && option.state.testFlag(State_MouseOver))
            fill = fill.darker(104);

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(focused ? QPen(kAccent, 2) : QPen(fill.darker(enabled ? 122 : 108), 1));
        painter.setBrush(fill);
        // Half the pen's width, so the outline lies wholly inside the button: 1 for the focus pen
        // of 2, and 0.5 for the pen of 1.
        const qreal inset = focused ? 1 : 0.5;
        painter.drawRoundedRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset), 5, 5);
        painter.restore();
    }
};

QPalette applicationPalette()
{
    QPalette palette(kButton, kCard);
    palette.setColor(QPalette::Base, kField);
    palette.setColor(QPalette::AlternateBase, kCard);
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::HighlightedText, kOnBrand);
    palette.setColor(QPalette::ToolTipBase, kNotice);
    palette.setColor(QPalette::ToolTipText, kInk);
    palette.setColor(QPalette::PlaceholderText, kInkDisabled);
    // Setting a role without a group fills every group, so the disabled colour has to come second.
    // The softer disabled text below must in turn follow this loop, which would overwrite it.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, kInk);
        palette.setColor(QPalette::Disabled, role, kInkDisabled);
    }
    // A box that cannot be changed still has something to say.
    palette.setColor(QPalette::Disabled, QPalette::Text, kInkSoft);
    palette.setColor(QPalette::Disabled, QPalette::Base, kCard);
    return palette;
}

} // namespace

QFont font(Text text)
{
    // One size for each value of `Text`, in the order of the enum: `Heading` gets 16. A new value
    // needs its size at the same place.
    constexpr int kPixelSizes[] = {13, 14, 14, 16, 20};
    QFont font("Laksaman");
    font.setPixelSize(kPixelSizes[static_cast<int>(text)]);
    // Relies on the enum's order as well: `Strong` and everything after it is bold.
    font.setBold(text >= Text::Strong);
    return font;
}

QIcon icon(const QString& name, QColor colour)
{
    // Checked here because the renderer would only draw nothing for a missing file, and much
    // later.
    if (!QFile::exists(iconPath(name)))
        throw Fault("Icon is not found.", name);
    return QIcon(new TintedIcon(name, colour));
}

void setTextColour(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    // The disabled group is left alone, so a disabled widget keeps its grey text.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, widget->foregroundRole(), colour);
    widget->setPalette(palette);
}

void setBackColour(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    // A button paints its own rounded face.
    widget->setAutoFillBackground(widget->backgroundRole() != QPalette::Button);
}

void apply()
{
    // The application takes ownership of the style.
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(applicationPalette());
    QApplication::setFont(font(Text::Body));
    QToolTip::setPalette(applicationPalette());
}

} // namespace quillery::theme
