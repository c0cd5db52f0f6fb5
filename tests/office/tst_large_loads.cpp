// Loads of the largest stat file into the record's fields: the game answers at once, keeps
// and passes on every byte, and each box shows what it can as the start of the file would.
#include "doubles/files.h"
#include "doubles/game_test.h"
#include "doubles/player.h"
#include "fight/fight_form.h"
#include "office/office_form.h"
#include "office/stat_files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// Laying out such a load took seconds to most of a minute; this is far below that and
// still far above what a load and a click take, even with the sanitizers.
constexpr qint64 answerMs = 2000;
// What an editor or a list entry may hold of such a load: what a box can show, far less
// than the megabyte behind it.
constexpr qsizetype heldAtMost = 128 * 1024;

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    std::mt19937 random(20240601);
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// What the box's editor holds, with its line ends as the editor keeps them.
QString heldByEditor(const platform::TextBox& box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box.focusProxy()))
        return line->text();
    return qobject_cast<const QPlainTextEdit*>(box.focusProxy())->toPlainText();
}

}  // namespace

class TestLargeLoads : public GameTest {
    Q_OBJECT
public:
    TestLargeLoads() : GameTest(Stage::Office) {}

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        GameTest::init();
    }

    void largeLoadIsKeptWholeAndAnswersAtOnce_data() { largeLoads(); }
    void largeLoadIsKeptWholeAndAnswersAtOnce();
    void largeLoadLooksAsItsStart_data() { largeLoads(); }
    void largeLoadLooksAsItsStart();
    void everydayTextsShowWhole_data();
    void everydayTextsShowWhole();

private:
    // Each shape of the largest file the game loads and saves back, into each field; the click
    // after the load passes the field's text on: "Schedule Match" for the name, a save for a number.
    static void largeLoads();
    QString path(const char* name) const { return folder->filePath(QString::fromLatin1(name)); }
    void click(const QString& button)
    {
        player::clickAt(office().control<platform::CommandButton>(button.toLatin1().constData()));
        QCoreApplication::processEvents();
    }
    platform::TextBox& box(const QString& name)
    {
        return office().control<platform::TextBox>(name.toLatin1().constData());
    }

    std::unique_ptr<QTemporaryDir> folder;
};

void TestLargeLoads::largeLoads()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QByteArray>("bytes");
    // A start of the file that fills every box and is short enough to be shown whole.
    QTest::addColumn<int>("start");
    struct Field {
        const char* name;
        const char* load;
        const char* field;
        const char* next;
    };
    const Field fields[] = {
        {"name", "Command2", "txtNotepad", "Command11"}, {"rank", "Command8", "intCap", "Command4"},
        {"wins", "Command9", "longCap", "Command5"},     {"losses", "Command12", "longCap2", "Command13"},
        {"rating", "Command10", "intCap4", "Command6"},
    };
    // The largest value a save still writes: its file, CR LF included, is as large as a load takes.
    constexpr qint64 largest = largestStatFile - 2;
    const struct {
        const char* name;
        QByteArray bytes;
        int start;
    } shapes[] = {
        {"one line", QByteArray(largest, '7'), 400},
        {"only line ends", QByteArray(largest, '\n'), 20},
        {"random bytes", randomBytes(largest), 400},
    };
    for (const Field& f : fields)
        for (const auto& shape : shapes)
            QTest::addRow("%s, %s", f.name, shape.name) << f.load << f.field << f.next << shape.bytes << shape.start;
}

void TestLargeLoads::largeLoadIsKeptWholeAndAnswersAtOnce()
{
    // The load and the click after it are answered at once; the field keeps every byte,
    // its editor holds only a small part, and the next click passes the whole text on.
    QFETCH(QString, load);
    QFETCH(QString, field);
    QFETCH(QString, next);
    QFETCH(QByteArray, bytes);
    writeBytes(path("large.txt"), bytes);
    t->files.answers << path("large.txt") << path("saved.txt");

    QElapsedTimer timer;
    timer.start();
    click(load);
    click(next);
    QVERIFY2(timer.elapsed() < answerMs, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));

    const QString text = box(field).text();
    QVERIFY(text == QString::fromLatin1(bytes));
    QVERIFY(heldByEditor(box(field)).size() <= heldAtMost);
    if (field == QLatin1String("txtNotepad")) {
        QVERIFY(fight().isVisible());
        QVERIFY(fight().List1.itemText(0) == text);
        QVERIFY(fight().List1.item(0)->text().size() <= heldAtMost);
    } else {
        QVERIFY(bytesOf(path("saved.txt")) == bytes + "\r\n");
    }
}

void TestLargeLoads::largeLoadLooksAsItsStart()
{
    // A field, and the fight form's name list, show a large load as they show its start.
    QFETCH(QString, load);
    QFETCH(QString, field);
    QFETCH(QByteArray, bytes);
    QFETCH(int, start);
    const QByteArray startOfFile = bytes.left(start);
    writeBytes(path("large.txt"), bytes);
    writeBytes(path("start.txt"), startOfFile);
    t->files.answers << path("large.txt") << path("start.txt");

    click(load);
    const QImage large = box(field).grab().toImage();
    click(load);
    QCOMPARE(box(field).text(), QString::fromLatin1(startOfFile));
    // Shown whole: a multi-line box makes a CR LF one line break, and cuts nothing else.
    QVERIFY(heldByEditor(box(field)).size() >= startOfFile.size() - startOfFile.count("\r\n"));
    QCOMPARE(box(field).grab().toImage(), large);

    if (field == QLatin1String("txtNotepad")) {
        t->files.answers << path("large.txt");
        click(load);
        click(QStringLiteral("Command11"));
        platform::ListBox& names = fight().List1;
        const QImage listed = names.grab().toImage();
        names.removeItem(0);
        names.addItem(QString::fromLatin1(startOfFile));
        QCOMPARE(names.grab().toImage(), listed);
    }
}

void TestLargeLoads::everydayTextsShowWhole_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a name and its line end") << "Command2"
                                             << "txtNotepad" << QByteArray("Corin Vale\r\n") << "Corin Vale\n";
    QTest::newRow("several lines of a name")
        << "Command2"
        << "txtNotepad" << QByteArray("one\r\ntwo\n\rthree\r") << "one\ntwo\n\nthree\n";
    QTest::newRow("a number") << "Command8"
                              << "intCap" << QByteArray("98") << "98";
    QTest::newRow("a number and its line end") << "Command9"
                                               << "longCap" << QByteArray("12\r\n") << "12\r\n";
    QTest::newRow("several lines of a number") << "Command10"
                                               << "intCap4" << QByteArray("1\r\n2\n") << "1\r\n2\n";
    QTest::newRow("a long name of one line") << "Command2"
                                             << "txtNotepad" << QByteArray(500, 'W') << QString(500, u'W');
}

void TestLargeLoads::everydayTextsShowWhole()
{
    // A text of everyday length is in its box whole; a multi-line box breaks it at its line ends.
    QFETCH(QString, load);
    QFETCH(QString, field);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    writeBytes(path("value.txt"), bytes);
    t->files.answers << path("value.txt");
    click(load);
    QCOMPARE(box(field).text(), QString::fromLatin1(bytes));
    QCOMPARE(heldByEditor(box(field)), shown);
}

VADRIK_TEST_MAIN(TestLargeLoads)
#include "tst_large_loads.moc"
