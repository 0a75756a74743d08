#pragma once

#include "foundation/session.h"
#include "platform/report/report.h"
#include "support/scripted_dialogs.h"

#include <QElapsedTimer>

namespace quillery::bench {

/// What a row's time is held against.
enum class Budget {
    Start,     ///< 3 times the bare window.
    Action,    ///< 4 times the bare window.
    KeyPress,  ///< Half the bare window, whatever the size of the class.
    PlainLoop, ///< None: the floor for the class list.
    ClassList, ///< 1.5 times the plain loop.
    Growth,    ///< Only the limit on growth with the size of the class, which holds for every row.
};

struct Measure {
    QString name;
    Budget budget;
    double milliseconds;
};

/// Works the real forms on a sample installation, and keeps the best time of each step. Prints go to a PDF file.
class Bench : public ReportOutput {
public:
    Bench(const QString& programFolder, const QString& recordPath);
    ~Bench() override;

    /// Opens a form as its pad does, times that, and lets `use` work it.
    void inForm(const QString& name, const std::function<void(QDialog&)>& use = {});
    /// Times `step` up to the repaint that follows it. A step that runs `times` times counts as one of them.
    void time(const QString& name, Budget budget, const std::function<void()>& step, int times = 1);
    void timeClick(const QString& name, QWidget& form, const QString& button, Budget budget = Budget::Action);

    const std::vector<Measure>& measures() const { return m_measures; }
    Session& session() { return *m_session; }
    const Report& lastReport() const { return m_lastReport; }
    QString pdfPath() const;

    bool run(QWidget* parent, const QString& programFolder, const Report& report, Destination destination) override;

    test::ScriptedDialogs dialogs;
    /// Counts from 0, so that each round can save other values than the one before.
    int round = 0;

private:
    void record(const QString& name, Budget budget, double milliseconds);

    std::unique_ptr<Session> m_session;
    std::vector<Measure> m_measures;
    Report m_lastReport;
};

/// One round of a term's work.
void workThroughTheTerm(Bench& bench);

} // namespace quillery::bench
