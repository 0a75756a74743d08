/*
 * Tests deciphering against known texts, against the sample enciphering as its inverse, and
 * through a FieldCipher built from the installation's settings. That cipher has its own width per
 * field, so the table test enciphers with the width it asks the cipher for. The settings are read
 * afresh for each bad value, so one case cannot spoil the next.
 */
#include "foundation/field_cipher.h"

#include "sample/encrypt.h"
#include "support/printers.h"

namespace quillery {
namespace {

using sample::MyEncrypt;

IniFile widths()
{
    return *IniFile::read(QUILLERY_RESOURCES "/installation.ini");
}

TEST(FieldCipher, ReadsWhatRegistrarsWrite)
{
    EXPECT_EQ(MyDecrypt("ebhgcdfa  ", 3), "abcdefgh");
    EXPECT_EQ(MyDecrypt("cbda", 3), "abcd");
    // 161 + 162 + 164 + 165 = 652, so the closing blank adds nothing to the sum.
    EXPECT_EQ(MyDecrypt("abc", 3), "abc");
    // The sum, which shapes the grid, is of code page 874 bytes and not of Unicode values.
    EXPECT_EQ(SumAscii("กขคฅ "), 161 + 162 + 164 + 165);
}

TEST(FieldCipher, UndoesEncipheringAtEveryWidthAndLength)
{
    const QString name = "ปวีณ์ธิดา ณ ทุ่งดอกคูน Smith-Jones";
    for (int width = 1; width <= 9; ++width) {
        // Some cuts end in a blank, which deciphering drops, hence trimmed() on the expected side.
        for (int length = 0; length <= name.size(); ++length)
            EXPECT_EQ(MyDecrypt(MyEncrypt(name.left(length), width), width), name.left(length).trimmed()) << width;
    }
}

TEST(FieldCipher, DeciphersOnlyThePupilsFieldsAndKeepsApostrophesInPlace)
{
    const FieldCipher cipher = *FieldCipher::fromSettings(widths());
    const QString stored = MyEncrypt("O'Sullivan-Smith", cipher.width("LastName"));
    // Column names match in upper and lower case, and a null turns into empty text.
    Table table({"FIRSTNAME", "lastname", "ELASTNAME", "tlastname"});
    table.append({QVariant(), stored + "  ", stored, stored});
    cipher.DecryptTables(table);

    EXPECT_EQ(table[0].text("FIRSTNAME"), "");
    EXPECT_EQ(table[0].text("lastname"), "O`Sullivan-Smith");
    EXPECT_EQ(table[0].text("ELASTNAME"), "O`Sullivan-Smith");
    EXPECT_EQ(table[0].text("tlastname"), stored);
}

TEST(FieldCipher, NamesAWidthThatIsNoSingleDigit)
{
    for (const QString bad : {"", "0", "12", "x"}) {
        IniFile settings = widths();
        settings.set("cipher", "PIN", bad);
        const auto cipher = FieldCipher::fromSettings(settings);
        ASSERT_FALSE(cipher) << bad;
        EXPECT_TRUE(cipher.error().text.contains("PIN"));
    }
}

} // namespace
} // namespace quillery
