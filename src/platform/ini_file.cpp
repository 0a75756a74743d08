/*
 * Parses text into a hash from section and key to value, and looks values up in it. Both `set` and
 * `find` lower the case of the names, which is what makes them match.
 */
#include "platform/ini_file.h"

#include "platform/files.h"

namespace quillery {

Result<IniFile> IniFile::read(const QString& path)
{
    const auto text = readText(path);
    if (!text)
        return text.error();
    return parse(*text);
}

IniFile IniFile::parse(const QString& text)
{
    IniFile file;
    QString section;
    for (const QString& rawLine : splitLines(text)) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(';') || line.startsWith('#'))
            continue;
        // Tested before the "=", so "[a=b]" opens a section. Keys above the first section belong
        // to the empty one, and a line that starts with "=" is skipped.
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2).trimmed();
        else if (const qsizetype equals = line.indexOf('='); equals > 0)
            file.set(section, line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return file;
}

std::optional<QString> IniFile::find(const QString& section, const QString& key) const
{
    const auto found = m_values.constFind({section.toLower(), key.toLower()});
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

bool IniFile::flag(const QString& section, const QString& key) const
{
    // Only "true", in any case, counts; a missing key, "1" and "yes" are all false.
    return value(section, key).compare("true", Qt::CaseInsensitive) == 0;
}

void IniFile::set(const QString& section, const QString& key, const QString& value)
{
    // Replaces an earlier value, so the last of two equal keys in a file wins.
    m_values.insert({section.toLower(), key.toLower()}, value);
}

} // namespace quillery
