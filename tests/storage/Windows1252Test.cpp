#include "Windows1252.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Windows1252, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1252(text), all);
    EXPECT_EQ(toWindows1252Lossy(text), all);
}

TEST(Windows1252, DecodesTheCodePageNotLatin1)
{
    EXPECT_EQ(fromWindows1252("\x80"), u"\u20AC"_s);
    EXPECT_EQ(fromWindows1252("\x8A\x9A\x9F"), u"\u0160\u0161\u0178"_s);
    EXPECT_EQ(fromWindows1252("\x93quoted\x94"), u"\u201Cquoted\u201D"_s);
    EXPECT_EQ(fromWindows1252("Caf\xE9"), u"Caf\u00E9"_s);
    EXPECT_EQ(fromWindows1252(QByteArrayView("a\0b", 3)), QStringView(u"a\u0000b", 3).toString());
}

TEST(Windows1252, RefusesWhatItCannotHold)
{
    EXPECT_EQ(toWindows1252(u"\u20AC 5"), QByteArray("\x80 5"));
    EXPECT_EQ(toWindows1252(u"\u03A9mega"), std::nullopt);
    // A C1 control that the code page gives a printable character instead.
    EXPECT_EQ(toWindows1252(u"\u0080"), std::nullopt);
    EXPECT_EQ(toWindows1252(u"\U0001F600"), std::nullopt);
}

TEST(Windows1252, LossyEncodingMarksEachCharacterOnce)
{
    EXPECT_EQ(toWindows1252Lossy(u"\u03A9 \u00E9"), QByteArray("? \xE9"));
    // One character outside the basic plane is two UTF-16 units but one '?'.
    EXPECT_EQ(toWindows1252Lossy(u"a\U0001F600b"), QByteArray("a?b"));
    // A lone surrogate is damaged text, still one '?'.
    EXPECT_EQ(toWindows1252Lossy(QString(QChar(0xD800)) + u"x"_s), QByteArray("?x"));
}

} // namespace
