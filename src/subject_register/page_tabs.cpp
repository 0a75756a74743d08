/*
 * Shows tabs drawn by hand over cards that are filled on demand. `addPage` stores a builder and
 * adds an empty card; when a tab comes to the front, `fill` runs the builder with the same index
 * and puts its widget into the card. The list of builders and the tabs must therefore stay in the
 * same order, with one builder for one tab.
 */
#include "subject_register/page_tabs.h"

#include "foundation/controls/card.h"
#include "foundation/controls/leave_check.h"
#include "foundation/theme.h"
#include "platform/error_guard.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTabBar>

namespace quillery::subject_register {

namespace {

constexpr int kTabHeight = 32;
constexpr int kTabGap = 4;

/// Flat tabs for a dark ground: the one in front has the colour of its card.
class TabStrip : public QTabBar {
public:
    TabStrip()
    {
        setDrawBase(false);
        setExpanding(false);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    QSize tabSizeHint(int tab) const override
    {
        // The gap is part of the tab's size, and painting takes it off again at the right and the
        // bottom: a tab 36 high shows a face of 32.
        return {fontMetrics().horizontalAdvance(tabText(tab)) + 2 * theme::kMargin + kTabGap, kTabHeight + kTabGap};
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int tab = 0; tab < count(); ++tab) {
            const bool inFront = tab == currentIndex();
            const QRect face = tabRect(tab).adjusted(0, 0, -kTabGap, -kTabGap);
            // The outline marks keyboard focus, so it is drawn only round the front tab of a
            // focused strip.
            painter.setPen(inFront && hasFocus() ? QPen(theme::kAccent, 2) : QPen(Qt::NoPen));
            painter.setBrush(inFront ? theme::kCard : QColor(255, 255, 255, 36));
            painter.drawRoundedRect(face, 6, 6);
            // The pen that drew the outline also colours text, so it is set anew before the
            // caption.
            painter.setPen(inFront ? theme::kBrand : theme::kOnBrand);
            painter.drawText(face, Qt::AlignCenter, tabText(tab));
        }
    }
};

} // namespace

PageTabs::PageTabs(const QString& name)
{
    setObjectName(name);
    // Qt wants its tab bar replaced before the first tab is added.
    setTabBar(new TabStrip);
    setDocumentMode(true);
    connect(this, &QTabWidget::currentChanged, this, [this](int tab) { guarded([&] { fill(tab); }); });
}

void PageTabs::addPage(const QString& name, const QString& caption, Builder build)
{
    // The builder must be stored before `addTab`: adding the first tab makes it current, and that
    // signal calls `fill` at once.
    m_builders.push_back(std::move(build));
    addTab(new Card(name), caption);
}

void PageTabs::keyPressEvent(QKeyEvent* event)
{
    const bool turnsPage = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    // A page key reaches the base class only if `settleEntry` agrees; otherwise it is swallowed
    // and the page stays. Other keys pass straight on.
    if (!turnsPage || settleEntry(this))
        QTabWidget::keyPressEvent(event);
}

void PageTabs::fill(int tab)
{
    QWidget* card = widget(tab);
    // A layout on the card means that it is filled already. There is no card when the last tab is
    // gone and the index is -1.
    if (!card || card->layout())
        return;
    // Built before the card gets its layout: if the builder throws, the card still counts as empty
    // and is tried again when its tab next comes to the front.
    QWidget* page = m_builders[tab]();
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins({});
    layout->addWidget(page);
    page->show();
    if (page->focusProxy())
        page->setFocus();
}

} // namespace quillery::subject_register
