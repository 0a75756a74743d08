/*
 * Turns enciphered fields back into plain text by undoing two rearrangements of their characters.
 * MyDecrypt has xDeCrypt take the interleaving apart, then refills a grid whose column count
 * depends on the stored text and the field's width. FieldCipher holds the widths, which
 * fromSettings reads, and DecryptTables applies decipher to each known column of a table.
 */
#include "foundation/field_cipher.h"

#include "foundation/text.h"
#include "platform/files.h"

namespace quillery {

namespace {

constexpr QChar kBlankSubstitute = u'๛';
constexpr QChar kFiller = u'#';

struct Field {
    const char* name;
    // The settings key for the width; two fields can share one, as EFIRSTNAME does with FirstName.
    const char* widthKey;
};

constexpr Field kFields[] = {
    {"FirstName", "FirstName"},  {"LastName", "LastName"},  {"PIN", "PIN"},       {"NameX", "NameX"},
    {"F_Name", "F_Name"},        {"M_Name", "M_Name"},      {"A_Name", "A_Name"}, {"EnglishNAME", "EnglishNAME"},
    {"EFIRSTNAME", "FirstName"}, {"ELASTNAME", "LastName"},
};

Status readWidth(const IniFile& settings, const QString& key, int& width)
{
    const QString text = settings.value("cipher", key);
    // Zero must be refused, since MyDecrypt takes a remainder by the width.
    if (text.size() != 1 || text[0] < '1' || text[0] > '9')
        return Error{"[cipher] " + key + " must be one digit from 1 to 9."};
    width = text.toInt();
    return done;
}

} // namespace

int SumAscii(const QString& text)
{
    int sum = 0;
    for (const QChar character : withoutTrailingBlanks(text))
        sum += codePage874(character);
    return sum;
}

QString xDeCrypt(const QString& text)
{
    const QString input = withoutTrailingBlanks(text);
    QString output;
    output.reserve(input.size());
    // Takes every second character backwards from the last, then the others forwards: "ABCDE"
    // gives "ECA" and then "BD".
    for (qsizetype at = input.size() - 1; at >= 0; at -= 2)
        output += input[at];
    for (qsizetype at = input.size() % 2; at < input.size(); at += 2)
        output += input[at];
    return output;
}

QString MyDecrypt(const QString& text, int width)
{
    const QString stored = withoutTrailingBlanks(text);
    if (stored.size() <= width)
        return stored;

    // The letters were written into a grid row by row and read off column by column.
    const QString letters = xDeCrypt(stored);
    // Between width and 2 * width - 1 columns. For "ABCDE" and width 2 the sum is 335, so there
    // are 1 + 2 = 3 columns; "ECABD" then fills the rows "EAD" and "CB", giving "EADCB".
    const qsizetype columns = SumAscii(stored) % width + width;
    QString grid(letters.size(), kFiller);
    qsizetype next = 0;
    for (qsizetype column = 0; column < columns; ++column) {
        for (qsizetype cell = column; cell < grid.size(); cell += columns)
            grid[cell] = letters[next++];
    }

    QString plain;
    for (qsizetype start = 0; start < grid.size(); start += columns) {
        const QStringView row = QStringView(grid).mid(start, columns);
        // Drops the row from its first filler on. Without a filler indexOf() gives -1, for which
        // left() returns the whole row.
        plain += row.left(row.indexOf(kFiller));
    }
    return withoutTrailingBlanks(plain.replace(kBlankSubstitute, ' '));
}

Result<FieldCipher> FieldCipher::fromSettings(const IniFile& settings)
{
    FieldCipher cipher;
    if (const auto read = readWidth(settings, "default", cipher.m_defaultWidth); !read)
        return read.error();
    if (const auto read = readWidth(settings, "database_password", cipher.m_passwordWidth); !read)
        return read.error();
    for (const Field& field : kFields) {
        // Names are stored in lower case, as width() looks them up, so the case of a column name
        // does not matter.
        if (const auto read = readWidth(settings, field.widthKey, cipher.m_widths[QString(field.name).toLower()]);
            !read)
            return read.error();
    }
    return cipher;
}

int FieldCipher::width(const QString& field) const
{
    return m_widths.value(field.toLower(), m_defaultWidth);
}

QString FieldCipher::decipher(const QString& field, const QString& stored) const
{
    // In this order: changing an apostrophe first would change the sum that the grid's shape rests on.
    return xTrim(MyDecrypt(stored, width(field)));
}

void FieldCipher::DecryptTables(Table& table) const
{
    for (const Field& field : kFields) {
        const QString name = field.name;
        if (!table.has(name))
            continue;
        for (Row& row : table)
            row.set(name, decipher(name, row.text(name)));
    }
}

} // namespace quillery
