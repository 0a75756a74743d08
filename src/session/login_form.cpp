/*
 * Takes the teacher from a chosen record file to a checked password and leaves the outcome in the
 * session. There are two stages: `pick` tests the path, lets `readPicked` load school, teacher and
 * subject, and then enables the start button; `start` compares the password, opens the record once
 * as a trial, writes the start file and accepts. `m_path`, `m_fields` and `m_expectedPassword`
 * carry the pick from the first stage to the second, and `forgetPick` withdraws it whenever a new
 * one begins.
 */
#include "session/login_form.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/labels.h"
#include "foundation/record_file.h"
#include "foundation/record_store.h"
#include "foundation/shutdown.h"
#include "foundation/sounds.h"
#include "platform/error_guard.h"
#include "platform/files.h"
#include "session/artwork.h"
#include "session/messages.h"
#include "session/password.h"
#include "session/record_fields.h"
#include "session/school_store.h"
#include "session/start_file.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace quillery::session {

namespace {

constexpr QSize kSize{820, 500};
constexpr int kBannerWidth = 270;
constexpr int kBoxHeight = 34;
constexpr int kAllowedWrongEntries = 3;

QLineEdit* makeDisabledBox(const QString& name)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setEnabled(false);
    box->setFixedHeight(kBoxHeight);
    box->setTextMargins(4, 0, 4, 0);
    return box;
}

QLayout* afterIcon(const QString& icon, QLabel* line)
{
    auto* picture = new QLabel;
    picture->setPixmap(theme::icon(icon, theme::kAccent).pixmap(20));
    auto* row = new QHBoxLayout;
    row->setSpacing(theme::kMargin);
    row->addWidget(picture);
    row->addWidget(line, 1);
    return row;
}

QWidget* makeDatabaseChoice()
{
    auto* group = new QWidget;
    group->setObjectName("Optiongroup1");
    group->setEnabled(false);
    group->setFont(theme::font(theme::Text::Small));
    auto* local = new QRadioButton("MS Access [This PC]");
    local->setChecked(true);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins({});
    layout->addWidget(local);
    layout->addWidget(new QRadioButton("MS SQL [Lumora Server]"));
    return group;
}

} // namespace

LoginForm::LoginForm(Session& session, QWidget* parent) : Form("ledraii_start", session, parent)
{
    // Set first, because `buildBanner` prints `windowTitle()`.
    setWindowTitle("ข้อมูลและรหัสผ่านโปรแกรม");
    setFrameless(kSize, theme::kCard);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(buildBanner());
    layout->addWidget(buildCard(), 1);

    // Kept hidden: it holds the picked key and folder between `pick` and `start`. The card is
    // built before it, because the slot writes to `m_passwordCaption`.
    m_fields = new RecordFields(session, this);
    m_fields->hide();
    connect(m_fields, &RecordFields::languageChosen, this,
            [this](bool english) { m_passwordCaption->setText(english ? "Password" : "รหัสผ่าน"); });
}

QWidget* LoginForm::buildBanner()
{
    constexpr int kLogoSide = 140;
    // At a pixel ratio of 1.5 the logo is drawn 210 pixels wide and still takes 140 units in the
    // layout.
    QPixmap picture = QPixmap::fromImage(logoPicture(qRound(kLogoSide * devicePixelRatio())));
    picture.setDevicePixelRatio(devicePixelRatio());
    auto* logo = new QLabel;
    logo->setPixmap(picture);
    QLabel* name = makeLabel({}, session().LedraProgName, theme::Text::Title, theme::kOnBrand);
    name->setFont(displayFont(30));

    auto* banner = new QWidget;
    banner->setFixedWidth(kBannerWidth);
    auto* layout = new QVBoxLayout(banner);
    layout->setContentsMargins(theme::kMargin, 0, theme::kMargin, 24);
    layout->addStretch(3);
    layout->addWidget(logo, 0, Qt::AlignCenter);
    layout->addWidget(name, 0, Qt::AlignCenter);
    layout->addWidget(makeLabel({}, windowTitle(), theme::Text::Body, theme::kOnBrandSoft), 0, Qt::AlignCenter);
    layout->addStretch(3);
    layout->addWidget(makeLabel("lblCompileDate", session().Compile_Date, theme::Text::Small, theme::kOnBrandSoft), 0,
                      Qt::AlignCenter);
    return banner;
}

QWidget* LoginForm::buildCard()
{
    m_title = wrapping(
        makeLabel("lblTitle", "Quillerys Program [" + session().EDBE + ']', theme::Text::Title, theme::kBrand));
    m_pathLine = wrapping(makeLabel("TxtFullFileName", "?", theme::Text::Small, theme::kInkSoft));
    m_teacherLine = wrapping(makeLabel("Label1", "?", theme::Text::Strong));
    m_subjectLine = wrapping(makeLabel("Label2", "?", theme::Text::Strong));
    m_passwordCaption = makeCaption("รหัสผ่าน", "Label18");
    // Its resting dot is drawn in the colour of the card.
    m_warning = wrapping(makeLabel("LblPW", ".", theme::Text::Body, theme::kCard));

    auto* card = new QWidget;
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(2);
    layout->addWidget(m_title);
    layout->addStretch();
    layout->addWidget(makeCaption("แฟ้มรหัสวิชา", "Label19"));
    // Has to come before the password and button rows, which size their buttons by `m_pickButton`.
    layout->addLayout(buildFileRow());
    layout->addWidget(m_pathLine);
    layout->addStretch();
    layout->addLayout(afterIcon("person", m_teacherLine));
    layout->addLayout(afterIcon("journal-text", m_subjectLine));
    layout->addStretch();
    layout->addWidget(m_passwordCaption);
    layout->addLayout(buildPasswordRow());
    layout->addWidget(m_warning);
    layout->addStretch();
    layout->addLayout(buildButtonRow());
    return card;
}

QLayout* LoginForm::buildFileRow()
{
    m_fileName = makeDisabledBox("TxtFileName");
    m_pickButton = new HoverButton(HoverButton::bbutton, "CommandFile", {"เลือกแฟ้ม", "folder2-open"});
    onClick(m_pickButton, [this] { pick(); });

    auto* row = new QHBoxLayout;
    row->setSpacing(theme::kSpacing);
    row->addWidget(m_fileName, 1);
    row->addWidget(m_pickButton);
    return row;
}

QLayout* LoginForm::buildPasswordRow()
{
    m_password = makeDisabledBox("TeacPassword");
    m_password->setEchoMode(QLineEdit::Password);
    m_startButton = new HoverButton(HoverButton::gbutton, "Gbutton1", {"เริ่มต้น", "box-arrow-in-right"});
    m_startButton->keepEnteredColour();
    m_startButton->setMinimumWidth(m_pickButton->sizeHint().width());
    onClick(m_startButton, [this] { start(); });

    auto* row = new QHBoxLayout;
    row->setSpacing(theme::kSpacing);
    row->addWidget(m_password, 1);
    row->addWidget(m_startButton);
    return row;
}

QLayout* LoginForm::buildButtonRow()
{
    auto* quitButton = new HoverButton(HoverButton::rbutton, "Rbutton1", {"ยุติ", "power"});
    quitButton->keepEnteredColour();
    quitButton->setMinimumWidth(m_pickButton->sizeHint().width());
    onClick(quitButton, [this] { reject(); });

    auto* database = new QVBoxLayout;
    database->addWidget(makeLabel("Label3", "ระบบฐานข้อมูล", theme::Text::Small, theme::kInkSoft));
    database->addWidget(makeDatabaseChoice());
    auto* row = new QHBoxLayout;
    row->addLayout(database);
    row->addStretch();
    row->addWidget(quitButton, 0, Qt::AlignBottom);
    return row;
}

void LoginForm::setUp()
{
    PlayWave1(session(), "type.wav");
    // The form can be opened again from the main screen, so an earlier log-in must not count for
    // this one.
    session().QL_PassTask = false;
    forgetPick();
    m_pickButton->setFocus();
}

// `accept` and `reject` both end here, so the quit button needs no clearing up of its own. The
// session is settled before the base class closes the form and the caller goes on.
void LoginForm::done(int result)
{
    // However the form is left without a log-in, a file that was only picked must not begin a session.
    if (result != Accepted) {
        session().QL_Code = "EXIT";
        session().QL_FullName = "?";
    }
    Form::done(result);
}

void LoginForm::keyPressEvent(QKeyEvent* event)
{
    // `click` does nothing on a disabled button, so Enter has no effect while no pick is complete.
    if (focusWidget() == m_password && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        m_startButton->click();
    else
        Form::keyPressEvent(event);
}

void LoginForm::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    paintBackdrop(painter, {0, 0, kBannerWidth, height()});
    painter.setPen(theme::kBrand);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Clears the expected password and disables the start button together, so that a new file cannot
// be started with the password of the previous one. `m_path` is left alone, because `pick` takes
// the folder to begin in from it.
void LoginForm::forgetPick()
{
    session().QL_FullName = "?";
    m_expectedPassword.clear();
    m_pathLine->setText("?");
    m_startButton->setEnabled(false);
}

void LoginForm::pick()
{
    forgetPick();
    // No choice becomes an empty path, which the length test below refuses with rule 1; the next
    // pick then begins in the program folder again.
    m_path = pickRecordFile(this, m_path.isEmpty() ? session().ProgPath : folderOf(m_path)).value_or(QString());
    if (m_path.size() < kRecordNameLength) {
        m_pathLine->setText("เลือกฐานข้อมูลรายวิชาปัจจุบัน ?");
        return refusePick(1);
    }
    const QFileInfo file(m_path);
    // A long enough path can still end in a name of the wrong length. With this test
    // `parseRecordName` gets a name of exactly `kRecordNameLength` characters. The second
    // condition refuses a path that has no folder.
    if (file.fileName().size() != kRecordNameLength || file.fileName() == m_path)
        return refusePick(2);

    const RecordKey key = parseRecordName(file.fileName());
    session().School_Code = "X";
    m_fileName->setText(file.fileName());
    m_fields->setRecord(key, folderOf(m_path));
    if (!file.isFile() || !m_path.endsWith("accdb", Qt::CaseInsensitive))
        return;

    // Written before the password is known, which is why `done` has to overwrite the code when the
    // form is left.
    session().QL_TeacCode = key.teacher;
    session().QL_Code = key.code;
    session().QL_Path = m_fields->folder();
    m_password->setEnabled(true);
    if (!readPicked(key))
        return m_pickButton->setFocus();

    // Only a pick that was read completely gets this far; until then the name is "?".
    session().QL_FullName = m_path;
    m_pathLine->setText(m_path);
    m_startButton->setEnabled(true);
    m_password->setFocus();
}

void LoginForm::refusePick(int rule)
{
    tell(messages::pickAgain.with(rule));
    m_pickButton->setFocus();
}

// Reads what the card shows and what the password has to be. The lines fill in as the reads
// succeed, while `m_expectedPassword` is set last and so stays empty after any failure.
bool LoginForm::readPicked(const RecordKey& key)
{
    const auto failWith = [this](const Message& message, const QString& code = {}) {
        tell(message.with(m_path, code));
        return false;
    };
    const auto opened = connectRecord(session(), m_path, key);
    if (!opened)
        return failWith(messages::pickRefused);
    Connection& record = **opened;

    // A school that cannot be loaded does not refuse the file, unlike a missing teacher or
    // subject.
    if (!loadSchool(session(), record))
        session().School_Code = "X";
    m_title->setText(session().School_Code + "  " + session().School_Name);

    const auto teacher = readRecordTeacher(record, key.teacher);
    // Two failures are told apart: an empty outer value means that the read failed, an empty inner
    // one that no teacher was found for the code. The subject is handled in the same way.
    if (!teacher || !*teacher)
        return failWith(teacher ? messages::noTeacher : messages::teachersFail, key.teacher);
    m_teacherLine->setText("รหัสครู " + (*teacher)->code + "  " + (*teacher)->formalName());
    m_password->clear();

    const auto subject = readRecordSubject(record, key.code);
    if (!subject || !*subject)
        return failWith(subject ? messages::noSubject : messages::subjectsFail, key.code);
    m_subjectLine->setText("รหัสวิชา " + (*subject)->code + "  " + (*subject)->title);

    m_expectedPassword = expectedPassword(**teacher, session().settings.value("login", "default_password"));
    return true;
}

void LoginForm::start()
{
    if (!passwordMatches(m_password->text(), m_expectedPassword))
        return refusePassword();

    adoptRecordKey(session(), m_fields->key());
    session().QL_Path = m_fields->folder();
    session().QL_File = session().QL_FullName = m_path;
    // A trial: on failure the name goes back to "?" and the form stays open for another try.
    if (!canOpenRecord()) {
        session().QL_FullName = "?";
        return;
    }

    // Guarded apart: only the repair reads the start file, so a teacher who ignores its failure still gets in.
    guarded([this] {
        // The failed status is thrown as a `Fault` so that it reaches `guarded`.
        if (const Status written = writeStartFile(session(), {m_fields->key(), m_fields->folder()}); !written)
            throw Fault(written.error());
    });
    // If the session was shut down in the meantime, the log-in must not be marked as passed.
    if (session().isShutDown)
        return;
    session().QL_PassTask = true;
    accept();
}

void LoginForm::refusePassword()
{
    // Three wrong entries are answered with warnings numbered 1 to 3, and the fourth shuts down.
    // The count belongs to the form, so picking another file does not reset it.
    if (++m_wrongEntries > kAllowedWrongEntries)
        return OnShutdown(session());
    theme::setTextColour(m_warning, theme::kBad);
    m_warning->setText("เตือนครั้งที่ " + QString::number(m_wrongEntries) + " ใส่รหัสผ่านที่ถูกต้อง ถ้าลืมสอบถามที่นายทะเบียนวัดผล !");
    m_password->setFocus();
    m_password->selectAll();
}

bool LoginForm::canOpenRecord()
{
    // Checked again, since the file may have been moved after it was picked.
    if (!QFileInfo(m_path).isFile()) {
        tell(record_messages::notInstalled.with(m_path));
        return false;
    }
    const int handle = QuilleryOpenDataBase(session(), this, m_fields->key(), m_fields->folder());
    if (handle <= 0) {
        tell(record_messages::connectFail.with(m_path));
        return false;
    }
    // The connection served only as a test and is released at once, so that its handle does not
    // stay behind.
    session().connections.disconnect(handle);
    return true;
}

} // namespace quillery::session
