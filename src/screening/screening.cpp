#include "screening/screening.h"

#include "platform/dialogs.h"
#include "platform/status_popup.h"
#include "screening/eq_form.h"
#include "screening/eq_store.h"
#include "screening/messages.h"
#include "screening/screening_store.h"
#include "screening/sdq_form.h"
#include "screening/sdq_store.h"
#include "screening/trace_file.h"

namespace quillery::screening {

namespace {

/// Ends at the first row that cannot be zeroed. A pupil who is left without a row gets it at their first save.
std::optional<FailedStep> addRows(Session& session, const ScreeningTable& table, const QStringList& ids)
{
    const RecordKey key = session.key();
    for (const QString& id : ids) {
        xDisplay("Create " + table.name + ' ' + id);
        const auto failure = addZeroedRow(session.connection(), table, key, id);
        if (failure && failure->index >= 0)
            return failure;
    }
    return std::nullopt;
}

void seed(Session& session, QWidget* parent, const ScreeningTable& table)
{
    const auto ids = readPupilIds(session.connection());
    if (!ids)
        return;

    // One commit for the class, not three for each pupil. It keeps the rows before a failure too.
    Transaction transaction(session.connection());
    const auto failure = transaction.begun() ? addRows(session, table, *ids) : std::nullopt;
    const Status committed = transaction.commit();
    hideStatus();

    if (failure) {
        showMessage(parent, messages::zeroingFail.with(failure->error.statement, session.ProgName));
        writeTrace(session, table.name + QString::number(failure->index + 2) + ".TXT", failure->error);
    } else if (!committed) {
        showMessage(parent, messages::saveFail.with(committed.error().number, committed.error().text, table.name));
    }
}

/// Whether the table now exists.
bool createAndSeed(Session& session, QWidget* parent, const ScreeningTable& table)
{
    if (const Status created = createTable(session.connection(), table); !created) {
        showMessage(parent, messages::createFail.with(table.name));
        writeTrace(session, table.name + "1.TXT", created.error());
        return false;
    }
    seed(session, parent, table);
    return true;
}

/// The years of upper secondary are numbered 4 to 6.
void setYearSlot(Session& session)
{
    session.vYearth123 = session.vLevel == "4" ? QString::number(session.vYearth.toInt() - 3) : session.vYearth;
}

} // namespace

void openSdq(Session& session, QWidget* parent)
{
    if (!isPresent(session.connection(), sdqTable())) {
        createAndSeed(session, parent, sdqTable());
        return;
    }
    setYearSlot(session);
    SdqForm(session, parent).run();
}

void openEq(Session& session, QWidget* parent)
{
    if (!isPresent(session.connection(), eqTable()) && !createAndSeed(session, parent, eqTable()))
        return;
    setYearSlot(session);
    EqForm(session, parent).run();
}

} // namespace quillery::screening
