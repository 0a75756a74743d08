/*
 * Common ground for tests that work the register form. A test passes inRegister a script, which is
 * registered under the form's name before open builds the form and runs it. Within the script,
 * turnTo and save act through real clicks, and afterwards storedSubject and expectStored read the
 * record back from the database. The form's name also picks the variant that is opened.
 */
#pragma once

#include "subject_register/register_form.h"
#include "support/record_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace quillery::test {

inline const QString kCurrent = "ledra3_curriculumn";
inline const QString kEarlier = "ledra2_curriculumn";
inline const QString kOldest = "ledra_curriculumn";

class RegisterTest : public RecordTest {
protected:
    void open(const QString& name = kCurrent)
    {
        subject_register::RegisterForm(subject_register::registerVariant(name), session, nullptr).run();
    }

    void inRegister(std::function<void(QDialog&)> use, const QString& name = kCurrent)
    {
        dialogs.inForm(name, std::move(use));
        open(name);
    }

    /// Clicks the tab of the page with that name, and returns the page.
    static QWidget& turnTo(QDialog& form, const QString& name)
    {
        const auto& pages = find<QTabWidget>(form, "Pages");
        QWidget& page = find(form, name);
        // The page must be a direct page of the tab widget, as its index gives the tab to click.
        QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(pages.indexOf(&page)).center());
        QApplication::processEvents();
        return page;
    }

    static QString focusName() { return QApplication::focusWidget()->objectName(); }
    static bool isTicked(QWidget& page, const QString& name)
    {
        // A partly checked box counts as not ticked.
        return find<QCheckBox>(page, name).checkState() == Qt::Checked;
    }

    void save(QDialog& form)
    {
        click(form, "cmdeditsave");
        // Takes all waiting messages, so one left over from an earlier step fails the save as
        // well.
        EXPECT_EQ(dialogs.takeTitles(), QStringList{"Save Success..."});
    }

    /// The columns of both rows of the subject, by their names in capitals. The stamps are left out.
    QVariantMap storedSubject() const
    {
        QVariantMap columns;
        for (const QString table : {"SUBJECTS", "SUBJECTS2"}) {
            for (const Row& row : stored("SELECT * FROM " + table)) {
                for (const QString& column : row.columns())
                    columns[column.toUpper()] = row.value(column);
            }
        }
        columns.remove("TIMESTAMPS");
        return columns;
    }

    void expectStored(const QVariantMap& expected) const
    {
        const QVariantMap found = storedSubject();
        // Only the columns given are compared. The default text makes an absent column fail even
        // where null is expected.
        for (const auto& [column, value] : expected.asKeyValueRange())
            EXPECT_EQ(found.value(column.toUpper(), "no such column"), value) << column;
    }
};

} // namespace quillery::test
