#pragma once

#include "platform/files.h"
#include "sample/text_files.h"
#include "screening/screening.h"
#include "support/record_test.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTabWidget>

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

    static QString focusName() { return QApplication::focusWidget()->objectName(); }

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
