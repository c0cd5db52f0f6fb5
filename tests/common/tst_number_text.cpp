// Numbers kept as text: how a change reads a field's text and writes its result.
#include "common/number_text.h"

#include <QTest>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void change_data();
    void change();
};

void TestNumberText::change_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("result");

    QTest::newRow("training from the start rank") << "100" << -2 << "98";
    QTest::newRow("below zero") << "0" << -1 << "-1";
    QTest::newRow("a win counted") << "100" << 1 << "101";
    QTest::newRow("negative rank goes on down") << "-5" << -1 << "-6";
    QTest::newRow("a loaded value keeps counting past its CR LF") << "98\r\n" << -2 << "96";
    QTest::newRow("blanks and tabs around") << " \t42 \n" << 1 << "43";
    QTest::newRow("explicit plus sign") << "+7" << 1 << "8";
    QTest::newRow("fraction kept") << "2.5" << 1 << "3.5";
    QTest::newRow("fraction without leading digit") << ".5" << 1 << "1.5";
    QTest::newRow("trailing point is whole") << "5." << 1 << "6";
    QTest::newRow("exponent comes out as digits") << "1e3" << 1 << "1001";
    QTest::newRow("negative fraction crosses zero") << "-0.5" << 1 << "0.5";
    QTest::newRow("just below 2^53 stays digits") << "9007199254740990" << 1 << "9007199254740991";
    QTest::newRow("2^53 and beyond in shortest form") << "1e20" << 1 << "1e+20";
    QTest::newRow("non-whole result shortest round trip") << "0.1" << 1 << "1.1";

    // Not numbers: the field keeps its text exactly.
    QTest::newRow("empty") << "" << 1 << "";
    QTest::newRow("only a line end") << "\r\n" << 1 << "\r\n";
    QTest::newRow("letters") << "abc" << 1 << "abc";
    QTest::newRow("number then letters") << "12abc" << 1 << "12abc";
    QTest::newRow("two lines of numbers") << "12\r\n34\r\n" << 1 << "12\r\n34\r\n";
    QTest::newRow("inf") << "inf" << 1 << "inf";
    QTest::newRow("Infinity") << "Infinity" << 1 << "Infinity";
    QTest::newRow("nan") << "nan" << 1 << "nan";
    QTest::newRow("hexadecimal") << "0x10" << 1 << "0x10";
    QTest::newRow("overflows a double") << "1e400" << 1 << "1e400";
    QTest::newRow("comma decimal") << "1,5" << 1 << "1,5";
    QTest::newRow("sign apart from digits") << "- 5" << 1 << "- 5";
    QTest::newRow("non-Latin digits") << QString::fromUtf8("\xd9\xa3") << 1 << QString::fromUtf8("\xd9\xa3");
}

void TestNumberText::change()
{
    // A change adds to the number the text holds, or leaves a text that holds none.
    QFETCH(QString, text);
    QFETCH(int, delta);
    QFETCH(QString, result);
    QCOMPARE(common::addToNumberText(text, delta), result);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
