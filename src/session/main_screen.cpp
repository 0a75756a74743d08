/*
 * Runs the window from which tasks are started: a header with school and clock, a card for the
 * open record, and three panels of which `showPanel` keeps at most one visible. Wired buttons go
 * through `run`, which carries out a `Command` and then refreshes the school lines. The texts are
 * read from the shared session, so whatever changes it, such as a new log-in, has to be followed
 * by the matching `show` method. A timer keeps the clock going.
 */
#include "session/main_screen.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/card.h"
#include "foundation/controls/labels.h"
#include "foundation/controls/photo_box.h"
#include "foundation/dates.h"
#include "foundation/names.h"
#include "foundation/sounds.h"
#include "foundation/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "session/artwork.h"
#include "session/gradients.h"
#include "session/panels.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QTimer>

namespace quillery::session {

namespace {

constexpr int kHeaderHeight = 135;
constexpr int kSideMargin = 36;
constexpr int kPictureSide = 240;
// The clock shows hours and minutes only; at this interval a new minute appears about a tenth of a
// second late at worst, as long as the event loop is free.
constexpr int kClockIntervalMs = 100;
constexpr int kCreditsDelayMs = 200;

QLabel* makeDisplayLine(const QString& name, const QString& text, int pixelSize, QColor colour)
{
    QLabel* label = makeLabel(name, text, theme::Text::Title, colour);
    label->setFont(displayFont(pixelSize));
    return label;
}

// The explicit `hide` is needed, because a child that was never hidden appears together with its
// parent. The parent also becomes the owner.
template <typename Control>
Control* hiddenOn(QWidget* parent, Control* control)
{
    control->setParent(parent);
    control->hide();
    return control;
}

} // namespace

// The panels are made in the initialiser list, before the labels and the picture exist, so their
// factories may keep the screen but must not call methods that write to those.
MainScreen::MainScreen(Session& session, OpenForm openForm, QWidget* parent)
    : QWidget(parent), m_session(session), m_openForm(std::move(openForm)), m_thaiPanel(makeThaiPanel(*this)),
      m_englishPanel(makeEnglishPanel(*this)), m_toolsPanel(makeToolsPanel(*this))
{
    setObjectName("Quillery2551");
    session.ProgName = "Quillerys Program Version " + session.Versions;
    session.Report_From = (isEnglish() ? "Report From : " : "รายงานจาก : ") + session.ProgName;
    // `buildRecordCard` prints this copy, so it is taken before the card is built; `LoginForm` can
    // change `QL_FullName` later.
    session.mainScreenFile = session.QL_FullName;
    PlayWave1(session, "type.wav");

    auto* body = new QHBoxLayout;
    body->setSpacing(20);
    body->addWidget(buildRecordCard(), 1);
    for (QWidget* panel : {m_thaiPanel, m_englishPanel, m_toolsPanel})
        body->addWidget(hiddenOn(this, panel));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSideMargin, 0, kSideMargin, theme::kMargin);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addLayout(body, 1);
    layout->addSpacing(theme::kMargin);
    layout->addWidget(
        makeLabel("CompileDate", "Compile " + session.Compile_Date, theme::Text::Small, theme::kOnBrandSoft), 0,
        Qt::AlignRight);
    buildHiddenLabels();
    buildHiddenButtons();

    // English opens with its panel, Thai only if the setting asks for it; otherwise all three stay
    // hidden.
    if (isEnglish())
        showPanel(m_englishPanel);
    else if (session.settings.flag("main_screen", "show_panels"))
        showPanel(m_thaiPanel);

    auto* clock = new QTimer(this);
    clock->setObjectName("Timer1");
    clock->callOnTimeout(this, &MainScreen::showTime);
    clock->start(kClockIntervalMs);
    showTime();
    showSchool();
}

QWidget* MainScreen::buildHeader()
{
    m_schoolLine = wrapping(makeDisplayLine("Label1", {}, 24, theme::kOnBrand));
    m_classLine = makeLabel("Label2", {}, theme::Text::Heading, theme::kOnBrandSoft);
    m_time = makeDisplayLine("Label7", {}, 24, theme::kOnBrand);
    m_date = makeLabel("Label6", {}, theme::Text::Heading, theme::kOnBrandSoft);

    auto* header = new QWidget;
    header->setFixedHeight(kHeaderHeight);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(0);
    grid->addWidget(m_schoolLine, 1, 0);
    grid->addWidget(m_classLine, 2, 0);
    grid->addWidget(m_time, 1, 1, Qt::AlignRight);
    grid->addWidget(m_date, 2, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    // The empty rows 0 and 3 share the spare height, which centres the two lines of text.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(3, 1);
    return header;
}

QWidget* MainScreen::buildRecordCard()
{
    m_picture = new PhotoBox("Image1");
    m_picture->setFixedSize(kPictureSide, kPictureSide);
    m_picture->setPicture(logoPicture(2 * kPictureSide));
    connect(m_picture, &PhotoBox::doubleClicked, this, [this] { run(commands::quit); });

    const QString subject = m_session.QL_Code + "  " + m_session.QL_Title;
    const QString teacher = m_session.QL_TeacCode + "  " + m_session.QL_TeacName;
    const QString teacherLine =
        isEnglish() ? "Teacher Code " + teacher + "  Subject Code " + subject : "รหัสครู " + teacher;

    auto* card = new Card;
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(kSideMargin, theme::kMargin, kSideMargin, theme::kMargin);
    layout->setSpacing(0);
    const auto addLine = [layout](QLabel* line) {
        line->setAlignment(Qt::AlignCenter);
        layout->addWidget(wrapping(line));
    };
    layout->addStretch();
    layout->addWidget(m_picture, 0, Qt::AlignCenter);
    layout->addSpacing(20);
    addLine(makeDisplayLine("lblStatus1", "รหัสวิชา " + subject, 28, theme::kBrand));
    addLine(makeLabel("lblStatus", teacherLine, isEnglish() ? theme::Text::Heading : theme::Text::Title));
    layout->addStretch();
    addLine(makeLabel("lblStatus2", m_session.mainScreenFile, theme::Text::Small, theme::kInkSoft));
    return card;
}

void MainScreen::buildHiddenLabels()
{
    m_databaseLine = hiddenOn(this, makeLabel("Label5", "DBMS = " + m_session.Drivers));
    m_teacherCode = hiddenOn(this, makeLabel("lblName1", m_session.QL_TeacCode));
    m_subjectCode = hiddenOn(this, makeLabel("lblName2", m_session.QL_Code));
    QLabel* credits = hiddenOn(this, makeLabel("NextCopy"));
    // With the label as context, the call is dropped if the label is destroyed within the 200 ms.
    QTimer::singleShot(kCreditsDelayMs, credits, [this, credits] { credits->setText(m_session.ProgName); });
}

void MainScreen::buildHiddenButtons()
{
    const auto add = [this](const QString& name, const ButtonFace& face, Command command) {
        wire(hiddenOn(this, new Button(name, face)), std::move(command));
    };
    add("btn_Show", {.icon = "list", .toolTip = "รายการหลัก"}, commands::clickSound);
    add("btn_Quit", {.icon = "power", .toolTip = "สวัสดี ดี ดี"}, commands::quitAfterLongGoodbye);
    add("Command3", {.icon = "flag-fill", .toolTip = "ภาษาไทย"},
        [](MainScreen& screen) { screen.chooseLanguage("1"); });
    add("Command2", {.icon = "flag", .toolTip = "English"}, [](MainScreen& screen) { screen.chooseLanguage("2"); });
    // Capturing a reference is enough, because the schemes live in a static table for the whole
    // run.
    for (const Gradient& gradient : gradients())
        add(gradient.button, {gradient.caption}, [&gradient](MainScreen& screen) { screen.applyGradient(gradient); });
}

// The common path of the wired buttons and of the double click on the picture. A command may
// change the session, and the header is brought up to date once it returns.
void MainScreen::run(const Command& command)
{
    runAction(this, [&] { command(*this); });
    // Not every desktop activates this window again when a form over it closes.
    showSchool();
}

void MainScreen::wire(QAbstractButton* button, Command command)
{
    connect(button, &QAbstractButton::clicked, this, [this, command = std::move(command)] { run(command); });
}

void MainScreen::runTask(const Task& task)
{
    // Asked at each start of a task, since the session can change while this screen is open.
    if (!mayRunTasks(m_session, this))
        return;
    runInTaskFrame(task, m_openForm, m_session, this);
    m_databaseLine->setText("DBMS = " + m_session.Drivers + "  DataBase = " + m_session.QL_File);
}

void MainScreen::showTools()
{
    showPanel(m_toolsPanel);
    // The tools panel must contain a widget of this name, and so must the Thai panel for
    // `leaveTools`.
    m_toolsPanel->findChild<QWidget*>("Cmd9")->setFocus();
    m_picture->setPicture(toolsPicture(2 * kPictureSide));
}

void MainScreen::leaveTools()
{
    showPanel(m_thaiPanel);
    m_thaiPanel->findChild<QWidget*>("Cmd9")->setFocus();
    // Also puts the teacher's photo or the logo back in place of the tools picture.
    showTeacher();
}

void MainScreen::showTeacher()
{
    m_teacherCode->setText(m_session.QL_TeacCode);
    m_subjectCode->setText(m_session.QL_Code);

    // Unlike the task forms, this screen falls back on the logo and not on a stand-in portrait.
    QImage photo;
    // For the code 012 this looks for TC012.jpg. An empty code would make it TC.jpg, which belongs
    // to no teacher and is not loaded.
    if (const auto path = findFile(m_session.QL_Path, {"TC" + m_session.QL_TeacCode + ".jpg"});
        path && !xEmpty(m_session.QL_TeacCode))
        photo.load(*path);
    // An empty code, a missing file and a file that cannot be read all leave `photo` null.
    m_picture->setPicture(photo.isNull() ? logoPicture(2 * kPictureSide) : photo);
}

bool MainScreen::event(QEvent* event)
{
    // A form that lay over this window may have changed the school in the session.
    if (event->type() == QEvent::WindowActivate)
        showSchool();
    return QWidget::event(event);
}

void MainScreen::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintBackdrop(painter, rect());
    // Tiled over the backdrop, which shows alone until a scheme's picture has been loaded.
    if (!m_wallpaper.isNull())
        painter.drawTiledPixmap(rect(), m_wallpaper);
}

void MainScreen::showSchool()
{
    m_schoolLine->setText("โรงเรียน" + withoutTrailingBlanks(m_session.School_Name) + "  อำเภอ"
                          + withoutTrailingBlanks(m_session.School_Amphur) + "  จังหวัด"
                          + withoutTrailingBlanks(m_session.School_Province));
    m_classLine->setText(IsLevelYearth(m_session.vLevel, m_session.vYearth) + "  ปีการศึกษา " + m_session.EDBE
                         + "   ภาคเรียนที่  " + m_session.vTerm);
}

void MainScreen::showTime()
{
    // One reading serves both labels, so that date and time agree at midnight.
    const QDateTime time = now();
    m_date->setText(CEToC(time.date()));
    m_time->setText(time.toString("HH:mm"));
}

void MainScreen::showPanel(QWidget* panel)
{
    // Hidden first: two panels side by side would widen the window.
    for (QWidget* other : {m_thaiPanel, m_englishPanel, m_toolsPanel})
        other->hide();
    panel->show();
}

void MainScreen::chooseLanguage(const QString& language)
{
    m_session.nLanguage = language;
    showPanel(isEnglish() ? m_englishPanel : m_thaiPanel);
}

void MainScreen::applyGradient(const Gradient& gradient)
{
    m_shades = shadesOf(gradient);
    // If no file is found, the earlier wallpaper stays. A file that fails to load empties the
    // pixmap, and the backdrop shows alone.
    if (const auto picture = findFile(m_session.ProgPath, {gradient.picture})) {
        m_wallpaper.load(*picture);
        update();
    }
}

} // namespace quillery::session
