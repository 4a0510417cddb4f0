/*
 * Checks the Windows-1252 conversions both ways: every byte value must come back unchanged after
 * decoding and re-encoding, and characters outside the code page must make encoding fail.
 */
#include <QtTest>

#include "ui/text_codec.h"

using brelox::ui::fromCp1252;
using brelox::ui::toCp1252;

class TextCodecTest : public QObject {
    Q_OBJECT
private slots:
    void everyByteSurvivesTheRoundTrip() {
        std::string all;
        for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
        const QString text = fromCp1252(all);
        QCOMPARE(text.size(), qsizetype(256));
        std::string back;
        QChar bad;
        QVERIFY(toCp1252(text, back, bad));
        QVERIFY(back == all);
    }

    void windowsCharactersMapToTheirOwnCodePoints() {
        QCOMPARE(fromCp1252("\x80\x93\x94\xE9"), QString::fromUtf8("\u20ac\u201c\u201d\u00e9"));
        std::string bytes;
        QChar bad;
        // Both the Cyrillic and the CJK letter lack a byte, so expecting 0x0416 shows that `bad`
        // reports the first one met.
        QVERIFY(!toCp1252(QString::fromUtf8("ok \u0416 \u4e2d"), bytes, bad));
        QCOMPARE(bad, QChar(0x0416));
    }
};

QTEST_APPLESS_MAIN(TextCodecTest)
#include "text_codec_test.moc"
