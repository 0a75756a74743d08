#pragma once

#include "platform/report/layout.h"
#include "platform/report/report.h"

#include <QHash>

#include <optional>

namespace quillery::layout {

/// The rows that a block runs over, and the one whose fields it shows.
struct Scope {
    const Table* table = nullptr;
    int first = 0;
    int end = 0;
    int current = 0;

    static Scope of(const Table& table) { return {&table, 0, table.size(), 0}; }
    Scope at(int row) const { return {table, first, end, row}; }
};

/// Fills the {fields} of a layout's texts from a report's feed, and answers its conditions.
/// Whatever the feed lacks is a fault of `line`.
class Fields {
public:
    Fields(const Report& report, const Layout& layout);

    void setPage(int page, int pageCount);

    QString fill(const QString& text, const Scope& scope, const Line& line);
    /// The value of the first field in `text`, as it is in the feed.
    QVariant rawValue(const QString& text, const Scope& scope, const Line& line);
    bool holds(const QString& condition, const Scope& scope, const Line& line);
    /// By the line's `if` and `unless`.
    bool shows(const Line& line, const Scope& scope);

    /// The cursor that the line's `from` names; without one, `scope`.
    Scope rowsFor(const Line& line, const Scope& scope);
    /// `scope` cut wherever the value of `field` changes.
    std::vector<Scope> runsOf(const QString& field, const Scope& scope, const Line& line);

private:
    /// A field, or a figure over the rows, with the plain text before it.
    struct Piece {
        QString before;
        QString figure;
        QString name;
        QStringList formats;
    };

    QList<Piece> piecesOf(const QString& text, const Line& line);
    QVariant valueOf(const Piece& piece, const Scope& scope, const Line& line);
    QVariant valueOf(const QString& name, const Scope& scope, const Line& line);
    QVariant builtIn(const QString& name, const Scope& scope, const Line& line) const;
    QVariant figureOf(const Piece& piece, const Scope& scope, const Line& line);
    bool passes(const QString& test, const Scope& scope, const Line& line);
    QString formatted(const QVariant& value, const QStringList& formats, const Line& line) const;
    const Table& cursor(const QString& name, const Line& line) const;

    const Layout& m_layout;
    QHash<QString, const Table*> m_cursors;
    QHash<QString, QVariant> m_variables;
    QHash<QString, QList<Piece>> m_parsed;
    qint64 m_readsLeft;
    int m_page = 0;
    int m_pageCount = 0;
};

} // namespace quillery::layout
