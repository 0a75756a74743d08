/*
 * Runs a window for screening one pupil at a time: it picks the pupil, shows the pages of answers,
 * saves them and imports scanned answer sheets. The ID box, the list, Previous, Next and the
 * search by name all load through goTo, which sets m_loadedId, the pupil that store writes to.
 * Much of the code steers the focus, because leaving the ID box can look up what it holds. The
 * pupils must be read, and pages, tools and save button added, before startWithFirstPupil fixes
 * the tab order and loads the first pupil.
 */
#include "screening/screening_form.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/card.h"
#include "foundation/controls/labels.h"
#include "foundation/controls/photo_box.h"
#include "foundation/text.h"
#include "platform/files.h"
#include "platform/status_popup.h"
#include "screening/digit_box.h"
#include "screening/messages.h"
#include "screening/pupil_id_box.h"
#include "screening/pupil_list.h"
#include "screening/screening_store.h"
#include "task_form/task_form.h"

#include <QBoxLayout>
#include <QDir>
#include <QGridLayout>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTabWidget>

#include <algorithm>

namespace quillery::screening {

namespace {

constexpr int kSideWidth = 236;
constexpr QMargins kCardMargins{theme::kSpacing, theme::kSpacing, theme::kSpacing, theme::kSpacing};

// Widgets with a focus proxy pass the focus on, so they are no stops themselves.
QWidgetList tabStopsIn(const QWidget& parent)
{
    QWidgetList stops = parent.findChildren<QWidget*>();
    stops.removeIf(
        [](const QWidget* widget) { return widget->focusProxy() || !(widget->focusPolicy() & Qt::TabFocus); });
    return stops;
}

} // namespace

ScreeningForm::ScreeningForm(const ScreeningTable& table, const ScreeningTexts& texts, Session& session,
                             QWidget* parent)
    : Form(texts.formName, session, parent), m_table(table), m_id(new PupilIdBox), m_list(new PupilList),
      m_name(new QLineEdit), m_seat(makeHeading("เลขที่", "LblNo")), m_times(new Chooser("sTimes")),
      m_pages(new QTabWidget), m_photo(new PhotoBox("Image1"))
{
    setWindowTitle(table.name);
    coverMainWindow(kCurrentLook.size, kCurrentLook.background);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    layout->addLayout(makeHeader(texts), 0, 0);
    layout->addWidget(makeWorkCard(texts), 1, 0);
    layout->addWidget(makeToolCard(), 0, 1, 2, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    // Comes last because it connects to m_close, which makeToolCard creates.
    connectNavigation();
}

QLayout* ScreeningForm::makeHeader(const ScreeningTexts& texts)
{
    auto* header = new QHBoxLayout;
    header->setContentsMargins(theme::kSpacing, 0, theme::kSpacing, 0);
    header->addWidget(makeLabel("Labelf121", texts.title, theme::Text::Heading, theme::kOnBrand), 1);
    header->addWidget(makeLabel(texts.legendName, texts.legend, theme::Text::Body, theme::kOnBrand));
    return header;
}

QWidget* ScreeningForm::makeWorkCard(const ScreeningTexts& texts)
{
    m_name->setObjectName("Names");
    m_name->setReadOnly(true);
    m_name->setFont(theme::font(theme::Text::Strong));
    m_seat->setMinimumWidth(48);
    m_times->addItems(texts.times);
    m_times->setMinimumWidth(72);
    m_pages->setObjectName(m_table.name + "Frame");
    // A click on a tab must not move the focus by itself: the handler of currentChanged decides
    // where it goes.
    m_pages->setFocusPolicy(Qt::NoFocus);

    m_details = new QHBoxLayout;
    auto* line = new QHBoxLayout;
    line->addWidget(makeCaption("เลขประจำตัว", "LBLID1"));
    line->addWidget(m_id);
    line->addWidget(m_list);
    line->addSpacing(theme::kSpacing);
    line->addWidget(makeCaption("ชื่อ-สกุล", "Standardlabel26"));
    line->addWidget(m_name, 1);
    line->addWidget(m_seat);
    line->addLayout(m_details);
    line->addSpacing(theme::kSpacing);
    line->addWidget(makeCaption(texts.timesCaption, "Standardlabel1"));
    line->addWidget(m_times);

    auto* card = new Card;
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(kCardMargins);
    layout->setSpacing(theme::kSpacing);
    layout->addLayout(line);
    layout->addWidget(m_pages, 1);
    return card;
}

QWidget* ScreeningForm::makeToolCard()
{
    m_photo->setFixedSize(112, 140);
    m_close = wired(new HoverButton(HoverButton::rbutton, "Rbutton1", {"ยกเลิก", "box-arrow-right", "ยกเลิก"}),
                    [this] { reject(); });
    // Tools added later stack up here, above the stretch that holds the close button at the
    // bottom.
    m_tools = new QVBoxLayout;

    auto* card = new Card;
    card->setFixedWidth(kSideWidth);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(kCardMargins);
    layout->setSpacing(4);
    layout->addWidget(m_photo, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addLayout(m_tools);
    layout->addStretch();
    layout->addWidget(m_close);
    return card;
}

void ScreeningForm::connectNavigation()
{
    // Like the buttons, the lists leave the focus where it is.
    m_list->setFocusPolicy(Qt::TabFocus);
    m_times->setFocusPolicy(Qt::TabFocus);

    connect(m_id, &PupilIdBox::entered, this, [this](const QString& id) { runAction(this, [&] { lookUp(id); }); });
    // activated reports the user's choices only, so the setCurrentIndex in goTo does not come back
    // here.
    connect(m_list, &QComboBox::activated, this, [this](int row) { runAction(this, [&] { startAnswering(row); }); });
    connect(m_photo, &PhotoBox::doubleClicked, m_close, &Button::click);
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        // A page that the teacher turns is a way out of the ID box like any other; the form's own turns are not. It is
        // no click that leaves a page's last box either.
        if (!m_turning)
            focusFirstBox(Qt::ShortcutFocusReason);
    });
    for (const auto& [keys, step] :
         {std::pair(QKeySequence::NextChild, 1), std::pair(QKeySequence::PreviousChild, -1)}) {
        new QShortcut(keys, this, this, [this, step = step] {
            // The count is added so that stepping back from page 0 does not go negative: with 3
            // pages, (0 + 3 - 1) % 3 is 2. As m_turning is false here, this counts as a turn by
            // the teacher.
            m_pages->setCurrentIndex((m_pages->currentIndex() + m_pages->count() + step) % m_pages->count());
        });
    }
}

void ScreeningForm::addPupilDetail(QLabel* caption, QWidget* control)
{
    m_details->addWidget(caption);
    m_details->addWidget(control);
}

// Has to come before startWithFirstPupil and importAnswers, since m_save takes the focus after an
// import and whenever a page has no box to offer.
void ScreeningForm::addSaveButton(const ButtonFace& face, std::function<void()> save)
{
    m_save = wired(new HoverButton(HoverButton::gbutton, "Gbutton1", face), std::move(save));
    addTool(m_save);
}

void ScreeningForm::addPreviousAndNext()
{
    auto* line = new QHBoxLayout;
    m_tools->addLayout(line);
    const auto addStep = [&](const QString& name, const ButtonFace& face, int step) {
        line->addWidget(wired(new HoverButton(HoverButton::bbutton, name, face), [this, step] {
            // At either end the clamp loads the same pupil again, and without a current row (-1)
            // both buttons lead to row 0. An empty list is kept out because clamp must not get an
            // upper limit below the lower one.
            if (m_list->count() > 0)
                startAnswering(std::clamp(m_list->currentIndex() + step, 0, m_list->count() - 1));
        }));
    };
    addStep("Bbutton1", {"ก่อนหน้า", "chevron-left", "Previous"}, -1);
    addStep("Bbutton2", {"ถัดไป", "chevron-right", "Next"}, 1);
}

void ScreeningForm::addTool(QWidget* tool)
{
    m_tools->addWidget(tool);
}

void ScreeningForm::addToolHeading(const QString& text)
{
    addTool(makeLabel({}, text, theme::Text::Small, theme::kInkSoft));
}

Button* ScreeningForm::wired(Button* button, std::function<void()> action)
{
    // A click must not take the focus: leaving the ID box reloads the pupil, or insists on a known ID.
    button->setFocusPolicy(Qt::TabFocus);
    onClick(button, std::move(action));
    return button;
}

bool ScreeningForm::readPupils()
{
    const auto pupils = readPupilList(connection(), session().cipher);
    if (pupils)
        m_list->setPupils(*pupils);
    else
        closeWith(messages::pupilListFail.with(pupils.error().statement));
    return !isClosed();
}

// On failure the form closes and the caller's rows stay as they were.
bool ScreeningForm::readLookup(const QString& name, Table& rows, const Message& failure)
{
    if (auto read = screening::readLookup(connection(), name))
        rows = std::move(*read);
    else
        closeWith(failure);
    return !isClosed();
}

void ScreeningForm::showPicture(const QString& fileName)
{
    const auto path = findFile(session().ProgPath, {fileName});
    m_photo->setPicture(path ? QImage(*path) : QImage());
}

// The tab order covers only widgets that exist by now, so pages and tools have to be added first.
// With an empty list, "00000" goes through the same load as a real ID.
void ScreeningForm::startWithFirstPupil()
{
    arrangeTabOrder();
    turnTo(0);
    session().dID = m_list->ids().value(0, "00000");
    reload();
}

/// An ID and Enter lead to the first answer, and the last answer leads to the save button.
void ScreeningForm::arrangeTabOrder()
{
    QWidgetList stops = QWidgetList{m_times, m_name, m_id, m_list} + tabStopsIn(*m_pages);
    QWidgetList tools = tabStopsIn(*m_close->parentWidget());
    // The close button was the first one made, yet belongs at the end. It is sure to be in the
    // list, because wired gave it Qt::TabFocus.
    tools.move(tools.indexOf(m_close), tools.size() - 1);
    stops += tools;
    for (qsizetype next = 1; next < stops.size(); ++next)
        setTabOrder(stops[next - 1], stops[next]);
}

void ScreeningForm::turnTo(int page)
{
    // Keeps the currentChanged handler from setting the focus. That is done below in any case,
    // since no signal comes when the page was already current. With OtherFocusReason the ID box
    // puts back the ID last shown instead of looking up what was typed.
    const QScopedValueRollback turning(m_turning, true);
    m_pages->setCurrentIndex(page);
    focusFirstBox(Qt::OtherFocusReason);
}

void ScreeningForm::focusFirstBox(Qt::FocusReason reason)
{
    for (DigitBox* box : m_pages->currentWidget()->findChildren<DigitBox*>()) {
        // isHidden is true only for a box that was hidden itself, while isVisible would also be
        // false for all of them as long as the form is not on screen.
        if (!box->isHidden()) {
            box->setFocus(reason);
            return;
        }
    }
    m_save->setFocus(reason);
}

void ScreeningForm::reload()
{
    goTo(session().dID);
}

// Unlike startAnswering, this leaves the current page open. An unlisted ID stays in the box to be
// corrected, and nothing is loaded.
void ScreeningForm::lookUp(const QString& id)
{
    if (m_list->rowOf(id) >= 0) {
        goTo(id);
    } else {
        tell(messages::idNotListed.with(id));
        m_id->askAgain();
    }
}

void ScreeningForm::findByName(const QString& name)
{
    // An empty name would match the first pupil, since every text begins with an empty one.
    if (const int row = m_list->rowOfName(name); row >= 0 && !name.isEmpty())
        goTo(m_list->ids()[row]);
}

void ScreeningForm::startAnswering(int row)
{
    // When the pupil cannot be loaded, the page stays as it is.
    if (goTo(m_list->ids()[row]))
        turnTo(0);
}

/// After a load that fails, everything on the form still belongs to the pupil before.
bool ScreeningForm::goTo(const QString& id)
{
    const auto pupil = load(id);
    const bool found = pupil && !pupil->isEmpty();
    if (found) {
        // store writes to m_loadedId, so it may change only when a row was found. Otherwise one
        // pupil's answers would be saved under another's ID.
        session().dID = m_loadedId = id;
        showPupil((*pupil)[0]);
    } else if (pupil) {
        tell(messages::noSuchPupil.with(id, session().ProgName));
        m_id->askAgain();
    } else {
        // Kept for store, which reports it if no pupil has been loaded.
        m_loadError = pupil.error();
    }
    // After a failure this puts the earlier ID back: with 00007 loaded and 00012 not found, the
    // box shows 00007. The timer in askAgain selects it afterwards.
    m_id->showId(m_loadedId);
    m_list->setCurrentIndex(m_list->rowOf(session().dID));
    return found;
}

void ScreeningForm::showPupil(const Row& pupil)
{
    m_name->setText(withoutTrailingBlanks(pupil.text("PREFIX")) + pupil.text("FIRSTNAME") + "  "
                    + pupil.text("LASTNAME"));
    m_seat->setText(nNullTrim(pupil.number("ROOM")) + '-' + nNullTrim(pupil.number("ORDINAL")));
    m_photo->setPicture(QImage::fromData(pupil.value("StudImage").toByteArray()));
    // The picture is null when StudImage is empty or cannot be decoded.
    if (m_photo->picture().isNull())
        showDefaultPhoto();
}

bool ScreeningForm::store(const QList<Assignments>& updates)
{
    // A click on the save button leaves the focus where it is, so a half-typed ID may still stand
    // in the box. The save goes to m_loadedId, and the box has to agree.
    m_id->restore();
    // Pages that were never loaded must not replace what is stored.
    SaveOutcome outcome{.pupilExists = false};
    // Without a loaded pupil nothing is written: the outcome carries the error that goTo kept, or
    // else says that the pupil does not exist.
    if (!m_loadedId.isEmpty())
        outcome = saveRow(connection(), m_table, session().key(), m_loadedId, updates);
    else if (m_loadError)
        outcome = {.failure = FailedStep{*m_loadError}};

    tellIfNotStored(outcome, session().dID);
    return outcome.isStored();
}

void ScreeningForm::tellIfNotStored(const SaveOutcome& outcome, const QString& id)
{
    if (outcome.failure)
        tell(saveFailure(*outcome.failure));
    else if (!outcome.pupilExists)
        tell(messages::noSuchPupil.with(id, session().ProgName));
}

Message ScreeningForm::saveFailure(const FailedStep& step) const
{
    return messages::saveFail.with(step.error.number, step.error.text, m_table.name);
}

void ScreeningForm::importAnswers(const AnswerImport& import)
{
    QList<AnswerLine> lines = readAnswerFile(import.fileName);
    // An ID that only begins a pupil's is nobody's.
    lines.removeIf([this](const AnswerLine& line) {
        const bool isListed = m_list->rowOf(line.id) >= 0;
        // Speaks up only for an unlisted ID, as this outcome carries no failure.
        tellIfNotStored({.pupilExists = isListed}, line.id);
        return !isListed;
    });
    // Also the case after a missing, declined or unreadable file, which readAnswerFile has dealt
    // with. The steps below rely on there being a last line.
    if (lines.isEmpty())
        return;
    const auto stored = ClassResults::read(connection(), m_table.name, import.storedColumns);
    if (!stored)
        return tellUnreadable(stored.error());

    const bool isStored = storeLines(lines, *stored, import);
    // A box that has the focus would check the scanned answers put into it.
    m_save->setFocus(Qt::OtherFocusReason);
    // The pupil has to be loaded before the scanned answers are shown, so that the form already
    // belongs to the pupil they came from.
    if (goTo(lines.last().id))
        import.show(lines.last(), isStored);
}

QList<AnswerLine> ScreeningForm::readAnswerFile(const QString& fileName)
{
    const auto found = findFile(session().QL_Path, {fileName});
    const QString path = QDir::toNativeSeparators(found.value_or(QDir(session().QL_Path).filePath(fileName)));
    if (!found) {
        tell(messages::noAnswerFile.with(path));
    } else if (ask(messages::confirmImport.with(path))) {
        const auto lines = readLines(path);
        if (lines)
            return parseAnswerLines(*lines, m_list->ids());
        tell(messages::answerFileFail.with(path, lines.error().text));
    }
    return {};
}

bool ScreeningForm::storeLines(const QList<AnswerLine>& lines, const ClassResults& stored, const AnswerImport& import)
{
    QStringList ids;
    for (const AnswerLine& line : lines)
        ids << line.id;
    // ids and lines run in parallel, so one index picks the pupil and that pupil's answers.
    const auto outcomes = saveRows(connection(), m_table, session().key(), ids, [&](qsizetype index) {
        xDisplay(m_table.name + ' ' + ids[index]);
        return import.updates(stored.of(ids[index]), lines[index]);
    });
    hideStatus();

    // An error here concerns the save as a whole, while the outcomes of single pupils are told one
    // by one below.
    if (!outcomes) {
        tell(saveFailure({outcomes.error()}));
        return false;
    }
    for (qsizetype index = 0; index < ids.size(); ++index)
        tellIfNotStored(outcomes->at(index), ids[index]);
    // Only the last pupil counts, as that is the one importAnswers goes on to show. It never
    // passes an empty list, so last() has an element.
    return outcomes->last().isStored();
}

} // namespace quillery::screening
