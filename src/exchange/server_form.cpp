/*
 * Shows the grades of the subject record, either from the form's own connection or from its online
 * copy, in one grid. The constructor builds the widgets and `setUp` fills in the record's path.
 * The online database name is derived from that path box each time, so `setUp` has to come before
 * any connection. Both ways of loading end in `showGrades`, which fills the model and the status
 * line or closes the form. The online connection is opened anew for each action and given up at
 * its end.
 */
#include "exchange/server_form.h"

#include "exchange/grade_list_model.h"
#include "exchange/messages.h"
#include "exchange/other_databases.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/card.h"
#include "foundation/controls/labels.h"
#include "foundation/sounds.h"
#include "task_form/cell_painter.h"
#include "task_form/messages.h"
#include "task_form/pupil_grid.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

namespace quillery::exchange {

namespace {

constexpr QSize kSize{960, 660};
constexpr int kRowHeight = 29;
constexpr int kColumnWidth = 72;

// Puts the caption in `column` and the box in the column after it; `span` counts the box's columns
// alone. The file box, at column 0 with a span of 3, thus covers columns 1 to 3, in line with both
// pairs above it.
QLineEdit* addBox(QGridLayout& boxes, const QString& name, const QString& caption, int row, int column, int span = 1)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setEnabled(false);
    boxes.addWidget(makeCaption(caption), row, column, Qt::AlignRight);
    boxes.addWidget(box, row, column + 1, 1, span);
    return box;
}

} // namespace

ServerForm::ServerForm(Session& session, QWidget* parent) : Form("ledra3_server", session, parent)
{
    setWindowTitle("QuilleryServer Tools");
    setFrameless(kSize, theme::kBrand);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kSpacing, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    layout->addWidget(makeLabel("lblTitle", windowTitle(), theme::Text::Title, theme::kOnBrand));
    layout->addWidget(makeServerCard());
    layout->addWidget(makeGridCard(), 1);
    layout->addLayout(makeButtons());
}

QWidget* ServerForm::makeServerCard()
{
    auto* card = new Card;
    auto* boxes = new QGridLayout(card);
    boxes->setSpacing(theme::kSpacing);
    addBox(*boxes, "TxtSIP", "Server IP", 0, 0);
    addBox(*boxes, "TxtSName", "Server Name", 0, 2);
    addBox(*boxes, "TxtsUser", "Server UserName", 1, 0);
    addBox(*boxes, "TxtPW", "Server PassWord", 1, 2);
    m_fileBox = addBox(*boxes, "TxtFileName", "This PC DB", 2, 0, 3);
    return card;
}

QWidget* ServerForm::makeGridCard()
{
    // A view doesn't own its model or its delegate, so each gets a parent that deletes it: the
    // form here, the grid for the painter.
    m_grades = new GradeListModel(this);
    m_grid = new QTableView;
    m_grid->setObjectName("GridX");
    m_grid->setModel(m_grades);
    m_grid->setItemDelegate(new CellPainter(m_grid));
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setTabKeyNavigation(false);
    dressGrid(*m_grid, kRowHeight);
    QHeaderView* header = m_grid->horizontalHeader();
    header->setDefaultSectionSize(kColumnWidth);
    header->setSectionResizeMode(GradeListModel::Name, QHeaderView::Stretch);
    m_status = makeCaption("?", "LblLumora");

    auto* card = new Card;
    auto* layout = new QVBoxLayout(card);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_status);
    return card;
}

QLayout* ServerForm::makeButtons()
{
    const struct {
        QString name;
        ButtonFace face;
        void (ServerForm::*run)();
    } actions[] = {{"Gbutton1", {"Test Connection", "plug"}, &ServerForm::testConnection},
                   {"Gbutton2", {"UpLoad Data", "cloud-arrow-up"}, &ServerForm::showLocalGrades},
                   {"Gbutton3", {"DnLoad Data", "cloud-arrow-down"}, &ServerForm::showOnlineGrades}};

    auto* line = new QHBoxLayout;
    for (const auto& action : actions) {
        auto* button = new HoverButton(HoverButton::gbutton, action.name, action.face);
        button->setEnabled(false);
        // `run` is copied into the handler because the table of actions is a local that is gone by
        // the time of a click.
        onClick(button, [this, run = action.run] { (this->*run)(); });
        line->addWidget(button, 1);
    }
    m_closeButton = new HoverButton(HoverButton::rbutton, "Rbutton1", {"ยุติ", "box-arrow-right"});
    onClick(m_closeButton, [this] { reject(); });
    line->addStretch(1);
    line->addWidget(m_closeButton, 1);
    return line;
}

// The focus goes to the close button, the one button that is not disabled when built.
void ServerForm::setUp()
{
    PlayTypeWave(session());
    m_fileBox->setText(session().QL_File);
    m_closeButton->setFocus();
}

QString ServerForm::database() const
{
    return onlineDatabaseOf(m_fileBox->text());
}

// A failure is returned, not reported, since each caller words it differently: a message for the
// test, the status line for the grades.
Result<std::unique_ptr<Connection>> ServerForm::connectOnline() const
{
    return Connection::openOdbc(onlineServerText(session(), database()));
}

void ServerForm::testConnection()
{
    auto online = connectOnline();
    m_status->setText(online ? "Test Connection to SQL Server OK" : "Test Connection to SQL Server Fail");
    if (!online) {
        tell(messages::serverNotReached.with(database()));
        return;
    }
    // The session's list takes over the connection and hands back the handle that the message
    // shows. The handle is padded to ten places, so 7 is shown after nine blanks. It is
    // disconnected once the message has been told, so the test leaves no connection behind.
    const int handle = session().connections.add(std::move(*online));
    tell(messages::serverReached.with(database(), QString::number(handle).rightJustified(10)));
    session().connections.disconnect(handle);
}

void ServerForm::showLocalGrades()
{
    showGrades(readGradeList(connection(), session().cipher, session().key()), "Data From Table From DB From This PC");
}

void ServerForm::showOnlineGrades()
{
    auto online = connectOnline();
    // Only the message's text is used, in the status line, and the rows of an earlier load stay in
    // the grid.
    if (!online)
        return m_status->setText(messages::serverNotReached.with(database()).text);
    auto grades = readGradeList(**online, session().cipher, session().key());
    // The grades are already read into memory here, so the connection is closed before the grid is
    // filled.
    online->reset();
    showGrades(std::move(grades), "Data From Table From DB From Lumora SQL Server");
}

// Takes the result of the reading itself, so a failed read is handled in one place for both
// sources: the form closes with a message and the grid is left untouched.
void ServerForm::showGrades(Result<std::vector<PupilGrades>> grades, const QString& status)
{
    if (!grades)
        return closeWith(task_messages::registerTableFail);
    m_grades->setRows(std::move(*grades));
    m_grid->hideColumn(GradeListModel::Tick);
    m_status->setText(status);
}

} // namespace quillery::exchange
