#pragma once

#include "platform/result.h"

#include <QHash>

#include <optional>

namespace quillery {

/// A file of "[section]" and "key = value" lines. Names match without regard to case. A value is everything after the
/// "=", trimmed: commas, quotes and semicolons mean nothing there, since passwords hold them.
class IniFile {
public:
    static Result<IniFile> read(const QString& path);
    static IniFile parse(const QString& text);

    std::optional<QString> find(const QString& section, const QString& key) const;
    /// Empty when the key is missing.
    QString value(const QString& section, const QString& key) const { return find(section, key).value_or(QString()); }
    bool flag(const QString& section, const QString& key) const;
    void set(const QString& section, const QString& key, const QString& value);

private:
    QHash<std::pair<QString, QString>, QString> m_values;
};

} // namespace quillery
