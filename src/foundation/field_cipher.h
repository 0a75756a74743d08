#pragma once

#include "platform/ini_file.h"
#include "platform/table.h"

namespace quillery {

/// The sum of the code page 874 bytes of `text` without its trailing blanks.
int SumAscii(const QString& text);

/// Undoes the interleaving that ends enciphering.
QString xDeCrypt(const QString& text);

/// Deciphers one stored value. `width` is 1 to 9.
QString MyDecrypt(const QString& text, int width);

/// The transposition cipher in which record files keep pupils' names and ID numbers, with this installation's widths.
class FieldCipher {
public:
    /// Fails, naming the key, when a width is missing or is not one digit from 1 to 9: a wrong width scrambles names.
    static Result<FieldCipher> fromSettings(const IniFile& settings);

    /// The width of an enciphered field, or the default width for any other name.
    int width(const QString& field) const;
    int passwordWidth() const { return m_passwordWidth; }

    /// The plain value of `field`, through `xTrim`.
    QString decipher(const QString& field, const QString& stored) const;

    /// Deciphers, in place, every enciphered field that `table` has. Fields are known by their name in the table, so
    /// teachers' plain names must come under other names. Call it once for each read.
    void DecryptTables(Table& table) const;

private:
    int m_defaultWidth = 1;
    int m_passwordWidth = 1;
    QHash<QString, int> m_widths;
};

} // namespace quillery
