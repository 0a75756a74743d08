// Every button of every form is pressed: on both engines, and on records that lack tables or are full of nulls.

#include "app/task_test.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/leave_check.h"
#include "sample/record.h"
#include "support/grids.h"
#include "support/odbc.h"
#include "support/statement_check.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>

namespace quillery::test {
namespace {

// One form to visit; its name also becomes the name of the test, so it must be unique and consist
// of letters, digits and underscores.
struct Tour {
    QString form;
    /// Pressed first, where they can be, because they give the other buttons something to work on.
    QStringList opening;
    // Item to choose in the aUnit box before anything is pressed, if the box is live and lists it.
    QString part;
};

// The opening buttons are pressed in the order given and may repeat: ledra3_absent goes through
// GridX and GridY again before CmdCut. Each name must exist in its form, since it is looked up as
// a reference, but one that is hidden or disabled at its turn is passed over.
const Tour kTours[] = {
    {"ledra3_markunit",
     {"OCol1", "AnswerSheet", "AnsCmd1", "AnsCmd2", "PrnAnalysis", "ExelExport", "CmdSUM"},
     "หน่วยที่ 01"},
    {"ledra3_markmidtermfinal", {"ExelExport"}, "ปลายภาค"},
    {"ledra3_marktotal", {"ExelExport"}},
    {"ledra3_markquality", {"ExelExport", "Q1"}},
    {"ledra3_markliterature", {"ExelExport"}},
    {"ledra3_absent", {"BtnReadStudent", "GridX", "GridY", "CmdQUpDate", "GridX", "GridY", "CmdCut"}},
    {"ledra3_absentsum", {"Command8"}},
    {"ledra3_report", {"OptionRoom2", "PagePre_PostTest", "PageT", "Command1", "CmdPrint1", "Command3"}},
    {"ledraii_tcalculation", {"Command1", "CmdPrint", "Command2", "CmdPrint"}},
    {"ledra2_curriculumn", {}},
    {"ledra_schoolinfo", {"Ybutton1"}},
    {"admin_sdq2544", {}},
    {"admin_eq2544", {}},
    {"ledra3_server", {}},
};

bool isLive(const QWidget* control)
{
    return control && control->isVisible() && control->isEnabled();
}

// These close the form, so the round of presses leaves them out and leave() presses them at the
// end.
bool isExit(const QWidget& button)
{
    return button.objectName() == "CmdExit" || button.objectName() == "Rbutton1";
}

/// Presses whatever can be pressed and agrees to everything. Forms that open on the way have their own tours.
class Tourist : public Dialogs {
public:
    // The dialogs in force are noted before this object takes their place, and the destructor puts
    // them back. Tourists must therefore end in the reverse order of their making.
    explicit Tourist(const Tour& tour) : m_tour(tour), m_outer(current()) { setCurrent(this); }
    ~Tourist() override { setCurrent(&m_outer); }

    Answer message(QWidget* /*parent*/, const Message& message) override
    {
        boxes.push_back(message);
        return message.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    // Requests for text or a file are answered as if cancelled.
    std::optional<QString> input(QWidget*, const InputRequest&) override { return std::nullopt; }
    std::optional<QString> pickFile(QWidget*, const FileRequest&) override { return std::nullopt; }

    int modal(QDialog& form) override
    {
        QWidget* opener = QApplication::activeWindow();
        // Painting between the clicks would take most of the time; each page is painted once instead.
        form.setUpdatesEnabled(false);
        showAndActivate(form);
        // The name is compared first, so hasEntered is set only by the toured form. If that form
        // opens again during its own tour, it is rejected like any other, which keeps the tour
        // from nesting.
        if (form.objectName() == m_tour.form && !std::exchange(hasEntered, true))
            tour(form);
        else
            form.reject();
        // Later typing and clicks need the opener active again, unless it was closed in the
        // meantime.
        if (opener && opener->isVisible())
            showAndActivate(*opener);
        return form.result();
    }

    std::vector<Message> boxes;
    QStringList cells; ///< What the grids showed.
    bool hasEntered = false;

private:
    void tour(QDialog& form)
    {
        if (auto* parts = form.findChild<QComboBox*>("aUnit"); isLive(parts) && parts->findText(m_tour.part) >= 0)
            choose(form, "aUnit", m_tour.part);
        for (const QString& name : m_tour.opening) {
            // Checked just before each press, because an earlier one may have enabled this control
            // or closed the form.
            if (QWidget& control = findWidget(form, name); isLive(&control))
                use(form, control);
        }
        auto* pages = form.findChild<QTabWidget*>();
        // A form without tabs counts as one page. The round ends early when a press closes the
        // form.
        for (int page = 0; page < (pages ? pages->count() : 1) && form.isVisible(); ++page) {
            if (pages)
                pages->setCurrentIndex(page);
            lookAt(form);
            // The search starts afresh after each press, since that may show, enable or disable
            // other controls. It comes to an end because use() marks each control, and a closed
            // form has no visible ones left.
            while (QWidget* control = nextUnused(form))
                use(form, *control);
        }
        leave(form);
    }

    // Finds a live button or grid that has not been used yet, or null. Controls on other tabs are
    // not visible and wait for their page.
    QWidget* nextUnused(QDialog& form) const
    {
        for (QWidget* control : form.findChildren<QWidget*>()) {
            const bool isPressed = qobject_cast<Button*>(control) || qobject_cast<QTableView*>(control);
            if (isPressed && isLive(control) && !isExit(*control) && !m_used.contains(control))
                return control;
        }
        return nullptr;
    }

    void use(QDialog& form, QWidget& control)
    {
        SCOPED_TRACE(control.objectName());
        // Marked before the click, so the opening buttons are not pressed again in the general
        // round.
        m_used << &control;
        const auto* grid = qobject_cast<QTableView*>(&control);
        if (!grid)
            click(control);
        else if (grid->model() && grid->model()->rowCount() > 0)
            clickCell(*grid->parentWidget(), 0, 2, grid->objectName());
        // A click may have opened and closed other windows; the next one must find this form
        // active.
        if (form.isVisible())
            QApplication::setActiveWindow(&form);
    }

    /// No box may hold the teacher fast over a value that the teacher never typed.
    void lookAt(QDialog& form)
    {
        form.grab();
        for (const QTableView* grid : form.findChildren<QTableView*>()) {
            // Adds one string for each column, its rows joined by bars, so two tours can be
            // compared cell by cell. Hidden grids add nothing.
            for (int section = 0; isLive(grid) && section < grid->model()->columnCount(); ++section)
                cells << gridColumn(*grid->parentWidget(), section, grid->objectName()).join('|');
        }
        for (LeaveCheck* check : form.findChildren<LeaveCheck*>()) {
            if (auto* box = qobject_cast<QWidget*>(check->parent()); isLive(box)) {
                box->setFocus();
                // A failure here leaves lookAt() but not the tour, which goes on with the page.
                ASSERT_TRUE(check->settle()) << box->objectName() << " traps the focus";
            }
        }
    }

    static void leave(QDialog& form)
    {
        for (Button* button : form.findChildren<Button*>()) {
            // Once one exit has closed the form, the others are no longer visible and are not
            // pressed.
            if (isExit(*button) && isLive(button))
                click(*button);
        }
        EXPECT_FALSE(form.isVisible()) << "The form cannot be left.";
    }

    const Tour& m_tour;
    Dialogs& m_outer;
    QSet<const QWidget*> m_used;
};

/// What a tour came upon.
struct Sights {
    std::vector<Message> boxes;
    QStringList cells;
    QStringList prints;
    // A set, so neither the order nor the number of repeats is kept.
    QSet<QString> statements;
};

class EveryButton : public TaskTest, public testing::WithParamInterface<Tour> {
protected:
    EveryButton()
    {
        EXPECT_TRUE(sample::makeRecord(recordFolder(), session.cipher, {.filled = true, .schoolYear = 2566}));
        // Has no WHERE, so every row of TimeCourse goes to pupil 00101. It must precede
        // keepRecord(), or restoreRecord() would bring back the rows without it.
        change("UPDATE TimeCourse SET ID = '00101', [Counter] = 1101");
        keepRecord();
    }

    // Runs the form once on the record as it stands and collects what was seen. The record is left
    // as the tour changed it, so callers restore it before the next one.
    Sights tour()
    {
        Sights sights;
        const StatementWatch note([&sights](const QString& statement) { sights.statements << statement; });
        Tourist tourist(GetParam());
        // A tour can change the session, so each starts from the same ID.
        session.dID = "00000";
        runTask(GetParam().form);
        // Without its table, a screening form first makes it.
        if (!tourist.hasEntered && tourist.boxes.empty())
            runTask(GetParam().form);
        EXPECT_TRUE(tourist.hasEntered || !tourist.boxes.empty()) << "Neither the form nor a message came.";

        // The next tour would be asked whether to replace them.
        for (QDir folder : {programFolder(), programFolder() + "/DataBase"}) {
            for (const QString& exported : folder.entryList({"*.XLS", "*-101.XLSX"}))
                folder.remove(exported);
        }

        sights.boxes = tourist.boxes;
        sights.cells = tourist.cells;
        // Taking the jobs also empties the list, so the next tour does not count them again.
        for (const PrintJob& job : printed.takeAll())
            sights.prints << job.text;
        return sights;
    }

    /// Those that the form reads or writes on a sound record. Damage to another cannot reach it.
    QStringList tablesInUse()
    {
        // One tour on the sound record gathers the SQL text in which the table names are then
        // sought.
        const QString statements = tour().statements.values().join(' ');
        restoreRecord();
        // Read after the record is restored, so a table that only the tour made is not listed.
        QStringList names = tables();
        names.removeIf([&statements](const QString& name) {
            // Whole words count, in either case: the column EQ1_A does not make the table EQ one
            // in use.
            return !statements.contains(
                QRegularExpression("\\b" + name + "\\b", QRegularExpression::CaseInsensitiveOption));
        });
        return names;
    }

    // InValues spares the columns by which rows are found; InKeysToo spares the primary key alone.
    enum class Nulls { InValues, InKeysToo };

    void storeNulls(const QString& table, Nulls where)
    {
        // With nulls in these, the rows are simply not found.
        static const QStringList keys{"ID",    "Code",  "Counter",  "xLevel",  "xYearth",
                                      "xEDBE", "xTerm", "TeacCode", "xStatus", "Studstatus"};
        QStringList columns;
        for (const Row& column : stored("PRAGMA table_info([" + table + "])")) {
            const QString name = column.text("name");
            // Primary key columns are left alone in both modes, and the names in keys are matched
            // in any case.
            if (column.integer("pk") == 0 && (where == Nulls::InKeysToo || !keys.contains(name, Qt::CaseInsensitive)))
                columns << '[' + name + "] = NULL";
        }
        // Sets at most 100 columns in one statement: 250 columns take updates of 100, 100 and 50.
        // A table without columns to clear gets none.
        for (qsizetype first = 0; first < columns.size(); first += 100)
            change("UPDATE [" + table + "] SET " + columns.mid(first, 100).join(", "));
    }
};

TEST_P(EveryButton, DoesTheSameThroughOdbc)
{
    const Sights embedded = tour();
    // Taken before the restore, which would wipe out what the first tour wrote.
    const auto written = contents();
    restoreRecord();

    // Set only now, so that the first tour uses the embedded engine and the second starts from the
    // same record through ODBC.
    session.connector = [this](const QString& path, const QString&) { return openThroughOdbc(path, programFolder()); };
    const Sights odbc = tour();
    EXPECT_EQ(odbc.boxes, embedded.boxes);
    EXPECT_EQ(odbc.cells, embedded.cells);
    EXPECT_EQ(odbc.prints, embedded.prints);
    EXPECT_EQ(contents(), written);
    for (const QString& statement : odbc.statements)
        expectReservedNamesBracketed(statement);
}

TEST_P(EveryButton, CopesWithoutEachTable)
{
    for (const QString& table : tablesInUse()) {
        SCOPED_TRACE("without " + table);
        restoreRecord();
        dropTable(table);
        // What it returns is not needed: the test rests on the checks inside the tour, that a form
        // or message comes and that the form can be left.
        tour();
    }
}

TEST_P(EveryButton, CopesWithNulls)
{
    const QStringList used = tablesInUse();
    for (const QString& table : used) {
        for (const Nulls where : {Nulls::InValues, Nulls::InKeysToo}) {
            SCOPED_TRACE((where == Nulls::InValues ? "null values in " : "all null in ") + table);
            restoreRecord();
            storeNulls(table, where);
            tour();
        }
    }

    // Last, all tables in use have null values at once. Their keys stay, so rows are still found
    // and the nulls reach the form.
    restoreRecord();
    for (const QString& table : used)
        storeNulls(table, Nulls::InValues);
    tour();
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryButton, testing::ValuesIn(kTours),
                         [](const auto& info) { return info.param.form.toStdString(); });

} // namespace
} // namespace quillery::test
