#pragma once

#include "platform/files.h"
#include "sample/text_files.h"
#include "screening/screening.h"
#include "support/record_test.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace quillery::test {

class ScreeningTest : public RecordTest {
protected:
    using RecordTest::RecordTest;
    using Use = std::function<void(QDialog&)>;

    void makeSdqTable()
    {
        if (!std::exchange(m_hasSdq, true))
            screening::openSdq(session, nullptr);
    }

    void inSdq(Use use)
    {
        makeSdqTable();
        dialogs.inForm("admin_sdq2544", std::move(use));
        screening::openSdq(session, nullptr);
    }

    void inEq(Use use = {})
    {
        dialogs.inForm("admin_eq2544", std::move(use));
        screening::openEq(session, nullptr);
    }

    static QWidget& page(QWidget& form, int number) { return findWidget(form, "Page" + QString::number(number)); }

    static void openPage(QWidget& form, int number)
    {
        form.findChild<QTabWidget*>()->setCurrentIndex(number - 1);
        QApplication::processEvents();
    }

    /// Clicks the tab of a page, as the teacher turns it.
    static void clickTab(QWidget& form, int number)
    {
        QTabBar& tabs = *form.findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(number - 1).center());
        QApplication::processEvents();
    }

    static QString focusName()
    {
        const QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    }

    /// Makes each message a window of its own, as the program's are: the form loses the keyboard to it and gets it
    /// back only once the teacher closes the message (`closeMessage`), after the events that were waiting have run.
    void showMessagesAsWindows()
    {
        dialogs.whileShown = [](const Message& /*message*/) {
            QWidget box;
            showAndActivate(box);
        };
    }

    static void closeMessage(QWidget& form) { showAndActivate(form); }

    /// Expects that `leave` shows the not-found message of `id`, once, and that the teacher is kept in the ID box.
    void expectKeptInIdBox(QWidget& form, const QString& id, const std::function<void()>& leave)
    {
        leave();
        closeMessage(form);
        QStringList texts;
        for (const Message& message : dialogs.takeMessages())
            texts << message.text;
        EXPECT_EQ(texts, QStringList{"ไม่พบหมายเลข " + id});
        EXPECT_EQ(focusName(), "ID");
    }

    /// Each way out of an ID box that holds nobody's ID brings the message back and the teacher into the box, so the
    /// answer then typed goes there. The save after it is pupil 00101's. A known ID goes on to pupil 00103.
    void expectAnUnknownIdToKeepTheFocus(QWidget& form)
    {
        showMessagesAsWindows();
        expectKeptInIdBox(form, "77777", [&] { typeInto(form, "ID", "77777"); });
        expectKeptInIdBox(form, "77777", [] { type("\t"); });
        expectKeptInIdBox(form, "77777", [] { type("\t"); });
        expectKeptInIdBox(form, "77777", [&] { click(page(form, 1), "A03"); });
        expectKeptInIdBox(form, "77777", [&] { clickTab(form, 2); });
        expectKeptInIdBox(form, "77777", [] { press(Qt::Key_Tab, Qt::ControlModifier); });
        type("3");
        EXPECT_EQ(textOf(form, "ID"), "3");
        click(form, "Gbutton1");

        typeInto(form, "ID", "00103");
        EXPECT_TRUE(dialogs.takeMessages().empty());
        EXPECT_NE(focusName(), "ID");
        EXPECT_EQ(session.dID, "00103");
        EXPECT_EQ(textOf(form, "Names"), pupil("00103").fullName());
        type("\t");
        EXPECT_TRUE(dialogs.takeMessages().empty());
    }

    /// While the ID box holds nobody's ID, the save, previous, next and close buttons act on the pupil shown.
    /// The first answer has been typed for pupil 00101.
    void expectTheButtonsToActOnThePupilShown(QWidget& form)
    {
        showMessagesAsWindows();
        const auto mistype = [&] { expectKeptInIdBox(form, "105", [&] { typeInto(form, "ID", "105\n"); }); };
        mistype();
        click(form, "Gbutton1");
        mistype();
        click(form, "Bbutton2");
        EXPECT_EQ(textOf(form, "ID"), "00102");
        mistype();
        click(form, "Bbutton1");
        EXPECT_EQ(session.dID, "00101");
        EXPECT_EQ(textOf(form, "Names"), pupil("00101").fullName());
        mistype();
        click(form, "Rbutton1");
        EXPECT_FALSE(form.isVisible());
    }

    /// The blank-separated `columns` of a pupil's row, joined by blanks.
    QString storedOf(const QString& table, const QString& id, const QString& columns) const
    {
        const Table rows = stored("SELECT * FROM " + table + " WHERE ID = ?", {id});
        QStringList values;
        for (const QString& column : columns.split(' '))
            values << rows[0].text(column);
        return values.join(' ');
    }

    void writeAnswerFile(const QString& name, const QStringList& lines)
    {
        ASSERT_TRUE(writeLines(QDir(recordFolder()).filePath(name), lines));
    }

    void writeSampleFiles(const RecordOptions& options)
    {
        for (const sample::TextFile& file : sample::recordTextFiles(options))
            writeAnswerFile(file.name, file.lines);
    }

    /// Clicks an import button and agrees to its question.
    void importWith(QWidget& form, const QString& button)
    {
        dialogs.answer(Answer::Yes);
        click(form, button);
    }

    /// Clicks a button that asks for rooms, and leaves them all ticked.
    void clickForAllRooms(QWidget& form, const QString& button)
    {
        dialogs.inForm("orv_selected");
        click(form, button);
    }

private:
    bool m_hasSdq = false;
};

} // namespace quillery::test
