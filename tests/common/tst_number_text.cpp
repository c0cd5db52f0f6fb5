// Numbers kept as text: how a change reads a field's text and writes its result.
#include "common/number_text.h"

#include <QTest>

// Feeds texts and whole-number deltas to common::addToNumberText and compares the returned text
// character for character. change_data() builds the table and QtTest runs change() once for each
// of its rows, so a new case needs only a new row. The rows fall into texts that hold a number,
// very long texts, and texts that hold none and must come back untouched.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void change_data();
    void change();
};

void TestNumberText::change_data()
{
    // Column names and types must match the QFETCH calls in change(), or the fetch fails at run
    // time.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("result");

    QTest::newRow("training from the start rank") << "100" << -2 << "98";
    QTest::newRow("below zero") << "0" << -1 << "-1";
    QTest::newRow("a win counted") << "100" << 1 << "101";
    QTest::newRow("negative rank goes on down") << "-5" << -1 << "-6";
    // The line end goes with the change: the result is the bare number, not "96\r\n".
    QTest::newRow("a loaded value keeps counting past its CR LF") << "98\r\n" << -2 << "96";
    QTest::newRow("blanks and tabs around") << " \t42 \n" << 1 << "43";
    QTest::newRow("explicit plus sign") << "+7" << 1 << "8";
    QTest::newRow("fraction kept") << "2.5" << 1 << "3.5";
    QTest::newRow("fraction without leading digit") << ".5" << 1 << "1.5";
    QTest::newRow("trailing point is whole") << "5." << 1 << "6";
    QTest::newRow("exponent comes out as digits") << "1e3" << 1 << "1001";
    QTest::newRow("negative fraction crosses zero") << "-0.5" << 1 << "0.5";
    // The sum is one below 2^53 = 9007199254740992, so it is still written out in full.
    QTest::newRow("just below 2^53 stays digits") << "9007199254740990" << 1 << "9007199254740991";
    // Neighbouring doubles near 1e20 lie 16384 apart, so adding 1 rounds back to 1e20; only the
    // spelling changes, to "1e+20".
    QTest::newRow("2^53 and beyond in shortest form") << "1e20" << 1 << "1e+20";
    QTest::newRow("non-whole result shortest round trip") << "0.1" << 1 << "1.1";
    QTest::newRow("sign and point only before the fraction") << "-.5" << 1 << "0.5";
    QTest::newRow("plus sign and point only") << "+.5" << 1 << "1.5";
    QTest::newRow("negative with trailing point") << "-5." << 1 << "-4";
    QTest::newRow("capital exponent") << "1E3" << 1 << "1001";
    QTest::newRow("exponent with plus sign") << "1e+3" << 1 << "1001";
    QTest::newRow("negative exponent") << "25e-1" << 1 << "3.5";
    QTest::newRow("exponent after a point") << "5.e1" << 1 << "51";
    // The digits before the exponent are zero, so its size cannot matter: 0 + 1 = 1. With a
    // nonzero digit, as in "1e400" below, the text is refused.
    QTest::newRow("zero with a huge exponent is zero") << "0e99999999999999999999" << 1 << "1";
    QTest::newRow("largest double") << "1.7976931348623157e308" << -1 << "1.7976931348623157e+308";
    // A subnormal value still counts as a number, unlike "1e-400" below, which is too small for
    // any double. The sum rounds to exactly 1.
    QTest::newRow("smallest double") << "4.9e-324" << 1 << "1";

    // Texts far longer than any stack: each is read in one pass.
    QTest::newRow("a million leading zeros") << QString(1 << 20, u'0') + "98" << -1 << "97";
    QTest::newRow("a million zeros after the point") << "2." + QString(1 << 20, u'0') << 1 << "3";
    QTest::newRow("a million digits after the point") << "0." + QString(1 << 20, u'5') << 1 << "1.5555555555555556";
    // Leading zeros in the exponent carry no weight: this is 1e3, and 1000 + 1 = 1001.
    QTest::newRow("a million digits of exponent") << "1e" + QString(1 << 20, u'0') + "3" << 1 << "1001";
    QTest::newRow("a million blanks around") << QString(1 << 19, u' ') + "7" + QString(1 << 19, u'\n') << 1 << "8";

    // Not numbers: the field keeps its text exactly.
    QTest::newRow("empty") << "" << 1 << "";
    QTest::newRow("only a line end") << "\r\n" << 1 << "\r\n";
    QTest::newRow("letters") << "abc" << 1 << "abc";
    QTest::newRow("number then letters") << "12abc" << 1 << "12abc";
    // Line ends are passed over around a number but not between digits, so two lines never join
    // into 1234.
    QTest::newRow("two lines of numbers") << "12\r\n34\r\n" << 1 << "12\r\n34\r\n";
    // C's strtod accepts this spelling, the next two and the hexadecimal one, so its grammar is
    // wider than the one held here.
    QTest::newRow("inf") << "inf" << 1 << "inf";
    QTest::newRow("Infinity") << "Infinity" << 1 << "Infinity";
    QTest::newRow("nan") << "nan" << 1 << "nan";
    QTest::newRow("hexadecimal") << "0x10" << 1 << "0x10";
    QTest::newRow("overflows a double") << "1e400" << 1 << "1e400";
    QTest::newRow("comma decimal") << "1,5" << 1 << "1,5";
    QTest::newRow("sign apart from digits") << "- 5" << 1 << "- 5";
    QTest::newRow("non-Latin digits") << QString::fromUtf8("\xd9\xa3") << 1 << QString::fromUtf8("\xd9\xa3");
    QTest::newRow("underflows a double") << "1e-400" << 1 << "1e-400";
    QTest::newRow("lone plus") << "+" << 1 << "+";
    QTest::newRow("lone minus") << "-" << 1 << "-";
    QTest::newRow("lone point") << "." << 1 << ".";
    QTest::newRow("sign and point") << "-." << 1 << "-.";
    QTest::newRow("two signs") << "+-5" << 1 << "+-5";
    QTest::newRow("sign after the digits") << "5-" << 1 << "5-";
    QTest::newRow("two points") << "1.2.3" << 1 << "1.2.3";
    QTest::newRow("exponent without digits") << "1e" << 1 << "1e";
    QTest::newRow("exponent sign without digits") << "1e+" << 1 << "1e+";
    QTest::newRow("exponent without a number before it") << "e5" << 1 << "e5";
    QTest::newRow("point and exponent only") << ".e5" << 1 << ".e5";
    QTest::newRow("fraction in the exponent") << "1e2.5" << 1 << "1e2.5";
    QTest::newRow("two exponents") << "1e2e3" << 1 << "1e2e3";
    QTest::newRow("blank inside") << "5 5" << 1 << "5 5";
    // QString::trimmed() would strip this character and the form feed below; only space, tab, CR
    // and LF may surround a number.
    QTest::newRow("vertical tab is no blank") << "\v5" << 1 << "\v5";
    QTest::newRow("form feed is no blank") << "5\f" << 1 << "5\f";
    // The nul is appended as a QChar because a plain C string literal would end at it and leave
    // just "5".
    QTest::newRow("a nul after the number") << QStringLiteral("5") + QChar(0) << 1 << QStringLiteral("5") + QChar(0);
    QTest::newRow("a million nines overflow a double") << QString(1 << 20, u'9') << -1 << QString(1 << 20, u'9');
    // Only the last character rules the text out, after 1048576 valid digits, and the whole of it
    // must still come back.
    QTest::newRow("a million digits and then a letter")
        << QString(1 << 20, u'1') + "x" << -1 << QString(1 << 20, u'1') + "x";
}

void TestNumberText::change()
{
    // A change adds to the number the text holds, or leaves a text that holds none.
    QFETCH(QString, text);
    QFETCH(int, delta);
    QFETCH(QString, result);
    QCOMPARE(common::addToNumberText(text, delta), result);
}

// Runs without an application object, which these text-only cases do not need.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
