#pragma once

#include <QMap>
#include <QStringList>

#include <vector>

namespace quillery::layout {

/// What is wrong with a layout, or with the feed it was given. Thrown inside the engine only.
struct LayoutFault {
    QString text;
};

/// One line of a layout file, with the lines indented under it: `keyword word "text" option=value`.
struct Line {
    QString keyword;
    QStringList words;
    QStringList texts;
    QMap<QString, QString> options;
    std::vector<Line> children;
    QString place; ///< File and line number, for messages.

    QString text(int index = 0) const { return texts.value(index); }
    bool has(const QString& word) const { return words.contains(word); }
    /// Fails unless the option is absent or a number from 0 to 1000.
    double number(const QString& option, double fallback) const;

    [[noreturn]] void fail(const QString& why) const;
};

inline constexpr int kDeepestNesting = 32;

/// The unindented lines of a file's text.
std::vector<Line> parseLines(const QString& fileName, const QString& text);

} // namespace quillery::layout
