/*
 * Builds the frame shared by the class forms and does their common reads. The constructor makes
 * the labels and layouts first and then fills in the session's subject and teacher; a derived form
 * adds its own controls through `workArea()`, `titleLine()` and `addTools`. The set-up reads close
 * the form with a message when they fail and return false, so the caller has to stop there. The
 * labels hold the shown subject, and `shownSubject` reads it back from them.
 */
#include "task_form/task_form.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/card.h"
#include "foundation/controls/labels.h"
#include "foundation/controls/photo_box.h"
#include "foundation/names.h"
#include "foundation/photos.h"
#include "foundation/text.h"
#include "task_form/subject_store.h"

#include <QBoxLayout>

namespace quillery {

namespace {

constexpr int kSideWidth = 228;
constexpr int kToolSpacing = 4;

QVBoxLayout* cardLayout(Card* card, int spacing)
{
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(theme::kSpacing, theme::kSpacing, theme::kSpacing, theme::kSpacing);
    layout->setSpacing(spacing);
    return layout;
}

Button* wired(Button* button, std::function<void()> action)
{
    onClick(button, std::move(action));
    return button;
}

PhotoBox* closingPicture(const QString& name, Form* form)
{
    auto* picture = new PhotoBox(name);
    // With the form as context the connection ends when the form is destroyed, so the lambda can't
    // run with a dangling `form`.
    QObject::connect(picture, &PhotoBox::doubleClicked, form, [form] { runAction(form, [form] { form->reject(); }); });
    return picture;
}

} // namespace

TaskForm::TaskForm(const QString& name, const FormLook& look, Session& session, QWidget* parent, FrameTexts texts)
    : Form(name, session, parent), m_texts(std::move(texts))
{
    coverMainWindow(look.size, look.background);

    auto* workCard = new Card;
    m_workArea = cardLayout(workCard, 0);

    auto* side = new QVBoxLayout;
    side->addWidget(makePhotoCard());
    side->addWidget(makeToolCard(), 1);

    auto* left = new QVBoxLayout;
    left->addLayout(makeHeader());
    left->addWidget(workCard, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    layout->addLayout(left, 1);
    layout->addLayout(side);

    // These write into labels that `makeHeader` creates, so they have to come after it.
    showSubject(session.QL_Code, session.QL_Title);
    showTeacher(session.QL_TeacName);
}

QLayout* TaskForm::makeHeader()
{
    using theme::Text;
    m_title = makeLabel("Standardlabel3", {}, Text::Heading, theme::kOnBrand);
    m_title->setWordWrap(true);
    m_titleLine = new QHBoxLayout;
    m_titleLine->addWidget(m_title, 1);
    m_subjectCode = makeLabel("lblS", {}, Text::Strong, theme::kOnBrand);
    m_subjectTitle = makeLabel("lblSubject", {}, Text::Body, theme::kOnBrand);
    m_teacherName = makeLabel("lblTeacher", {}, Text::Body, theme::kOnBrand);

    auto* identity = new QHBoxLayout;
    identity->setSpacing(theme::kSpacing);
    identity->addWidget(makeLabel("Standardlabel5", m_texts.subjectCaption, Text::Body, theme::kOnBrandSoft));
    identity->addWidget(m_subjectCode);
    identity->addWidget(m_subjectTitle);
    identity->addSpacing(3 * theme::kSpacing);
    identity->addWidget(makeLabel("Standardlabel8", m_texts.teacherCaption, Text::Body, theme::kOnBrandSoft));
    identity->addWidget(makeLabel("lblT", session().QL_TeacCode, Text::Strong, theme::kOnBrand));
    identity->addWidget(m_teacherName);
    identity->addStretch();

    auto* header = new QVBoxLayout;
    header->setContentsMargins(theme::kSpacing, 0, 0, 0);
    header->setSpacing(0);
    header->addLayout(m_titleLine);
    header->addLayout(identity);
    return header;
}

QWidget* TaskForm::makePhotoCard()
{
    m_photo = closingPicture("Image1", this);
    m_photo->setFixedSize(96, 120);
    m_photo->setPicture(teacherPhoto(session()));

    m_pupilLine = makeLabel("StudentName", ">>", theme::Text::Small, theme::kInkSoft);
    m_pupilLine->setAlignment(Qt::AlignCenter);
    m_pupilLine->setWordWrap(true);
    // Two lines are reserved whatever the text, so the tools below don't move when a long name
    // wraps or a short one replaces it.
    m_pupilLine->setFixedHeight(2 * m_pupilLine->fontMetrics().lineSpacing() + 2);

    auto* card = new Card;
    card->setFixedWidth(kSideWidth);
    QVBoxLayout* layout = cardLayout(card, 0);
    layout->addWidget(m_photo, 0, Qt::AlignHCenter);
    layout->addWidget(m_pupilLine);
    return card;
}

QWidget* TaskForm::makeToolCard()
{
    auto* card = new Card;
    card->setFixedWidth(kSideWidth);
    QVBoxLayout* layout = cardLayout(card, kToolSpacing);
    // This inner layout stays above the stretch, so tools added later still stand over the exit
    // button, which keeps to the bottom.
    m_tools = new QVBoxLayout;
    layout->addLayout(m_tools);
    layout->addStretch();
    layout->addWidget(makeButton(HoverButton::rbutton, "CmdExit", {m_texts.exit, "box-arrow-right", m_texts.exit},
                                 [this] { reject(); }));
    return card;
}

void TaskForm::hideTitle()
{
    m_title->hide();
}

void TaskForm::addTools(const QWidgetList& controls)
{
    auto* line = new QHBoxLayout;
    m_tools->addLayout(line);
    for (QWidget* control : controls) {
        QSizePolicy policy = control->sizePolicy();
        // `Ignored` lets a control become narrower than its size hint, and the hint serves as its
        // stretch instead. Spacing aside, hints of 60 and 120 in a line of 150 give 50 and 100.
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        control->setSizePolicy(policy);
        line->addWidget(control, control->sizeHint().width());
    }
}

void TaskForm::addToolHeading(const QString& text)
{
    m_tools->addWidget(makeLabel({}, text, theme::Text::Small, theme::kInkSoft));
}

void TaskForm::addLogo(const QString& icon)
{
    constexpr int kSide = 96;
    PhotoBox* logo = closingPicture("LogoImage", this);
    logo->setFixedHeight(kSide);
    logo->setPicture(theme::icon(icon, theme::kLine).pixmap(kSide).toImage());
    addTools({logo});
}

Button* TaskForm::makeButton(const QString& name, const ButtonFace& face, std::function<void()> action)
{
    return wired(new Button(name, face), std::move(action));
}

Button* TaskForm::makeButton(HoverButton::Kind kind, const QString& name, const ButtonFace& face,
                             std::function<void()> action)
{
    return wired(new HoverButton(kind, name, face), std::move(action));
}

void TaskForm::setTitle(const QString& title)
{
    // A long title in smaller type reads better than one broken in the middle of a phrase.
    const int room = width() - kSideWidth - 2 * (theme::kMargin + theme::kSpacing);
    // The room is the work column: a form 1265 wide leaves 1037 beside the tools, less the outer
    // margins, the gap between the columns and the header's indent.
    if (m_title->fontMetrics().horizontalAdvance(title) > room)
        m_title->setFont(theme::font(theme::Text::Strong));
    m_title->setText(title);
    setWindowTitle(title);
}

QString TaskForm::classAndTerm() const
{
    const Session& state = session();
    return IsLevelYearth(state.vLevel, state.vYearth) + "   ปีการศึกษา " + state.EDBE + "  ภาคเรียนที่ " + state.vTerm;
}

void TaskForm::showSubject(const QString& code, const QString& title)
{
    m_subjectCode->setText(code);
    m_subjectTitle->setText(title);
}

void TaskForm::showTeacher(const QString& name)
{
    m_teacherName->setText(name);
}

RecordSubject TaskForm::shownSubject() const
{
    return {m_subjectCode->text(), m_subjectTitle->text()};
}

bool TaskForm::readGradeTables()
{
    for (const GradeKind kind : {GradeKind::Subject, GradeKind::Quality, GradeKind::Literature, GradeKind::Activity}) {
        auto bands = readGradeTable(connection(), kind);
        if (!bands) {
            // The texts are picked by the value of `kind`, so they must keep the order of the
            // enum. The first failure ends the loop, and the teacher sees one message.
            closeWith(m_texts.gradeTableFails.at(static_cast<size_t>(kind)));
            return false;
        }
        // Only the subject bands are kept; the other three reads are there for their success
        // alone.
        if (kind == GradeKind::Subject)
            atabgrade = std::move(*bands);
    }
    return true;
}

bool TaskForm::readSubject()
{
    const QString code = session().key().code;
    // Keeps the first row, or closes the form with one of two messages: `failed` when the query
    // broke, `missing` with the code when it ran but found nothing. The result is taken from
    // `isClosed()`.
    const auto take = [&](const Result<Table>& read, Row& row, const Message& failed, const Message& missing) {
        if (read && !read->isEmpty())
            row = (*read)[0];
        else
            closeWith(read ? missing.with(code) : failed);
        return !isClosed();
    };
    // The `&&` keeps the second read from running, and from showing a second message, once the
    // first has closed the form.
    return take(readSubjects(connection(), code), aSubjects, m_texts.subjectsFail, task_messages::subjectsMissing)
           && take(readSubjects2(connection(), code), aSubjects2, task_messages::subjects2Fail,
                   task_messages::subjects2Missing);
}

void TaskForm::showstudentpict(const Pupil& pupil)
{
    // Set before the read, so the session names this pupil even when the card can't be read or has
    // no photo and the method returns early.
    session().dID = pupil.ID;
    const auto card = readPupilCard(connection(), session().cipher, pupil.ID);
    if (!card || card->isEmpty() || (*card)[0].isNull("StudImage"))
        return;
    m_photo->setPicture(QImage::fromData((*card)[0].value("StudImage").toByteArray()));
    m_pupilLine->setText(pupilLine(pupil, (*card)[0]));
}

QString TaskForm::pupilLine(const Pupil& /*pupil*/, const Row& card) const
{
    // A card of "Ms", "Ann", "Lee" and "12" gives " >> MsAnn  Lee  12 >>": the prefix joins the
    // first name without a blank.
    return " >> " + xTrim(card.text("PREFIX")) + card.text("FirstName") + "  " + card.text("LastName") + "  "
           + xTrim(card.text("Mobile")) + " >>";
}

bool TaskForm::mayDrop(int changedRows, const Message& question)
{
    // With no changed rows the question isn't asked at all; otherwise it is shown with their
    // number filled in.
    return changedRows == 0 || ask(question.with(changedRows));
}

} // namespace quillery
