// Stat files: the exact bytes a save writes, a load taking the whole file unchanged,
// every failure ending silently with the record as it was, and a failed save never
// costing the player the file he had.
#include "doubles/game_test.h"
#include "doubles/player.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/stat_files.h"
#include "office/title_menu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class TestStatFiles : public GameTest {
    Q_OBJECT
public:
    TestStatFiles() : GameTest(Stage::Roster) {}

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        GameTest::init();
    }

    void savesWriteTheTextAndALineEnd_data();
    void savesWriteTheTextAndALineEnd();
    void saveBoxerMovesToTheOfficeFirst_data();
    void saveBoxerMovesToTheOfficeFirst();
    void loadsTakeTheWholeFile_data();
    void loadsTakeTheWholeFile();
    void everyByteComesBackUnchanged();
    void aLoadedValueCountsOn();
    void failuresLeaveTheRecordAsItWas_data();
    void failuresLeaveTheRecordAsItWas();
    void failedSaveKeepsTheOldFile();
    void eachDialogRemembersItsOwnName();

private:
    // The office, reached from the roster form by "Continue" when a case has not gone there yet.
    Form3& inOffice()
    {
        if (!office().isVisible())
            player::clickAt(roster().Command1);
        return office();
    }
    QString path(const char* name) const { return folder->filePath(QString::fromLatin1(name)); }
    void click(const QString& button)
    {
        player::clickAt(inOffice().control<platform::CommandButton>(button.toLatin1().constData()));
    }

    std::unique_ptr<QTemporaryDir> folder;
};

void TestStatFiles::savesWriteTheTextAndALineEnd_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Save Rank") << "Command4" << QByteArray("100\r\n");
    QTest::newRow("Save Wins") << "Command5" << QByteArray("0\r\n");
    QTest::newRow("Save Losses") << "Command13" << QByteArray("0\r\n");
    QTest::newRow("Save Rating, left") << "Command6" << QByteArray("3\r\n");
    QTest::newRow("Save Rating, right") << "Command7" << QByteArray("3\r\n");
}

void TestStatFiles::savesWriteTheTextAndALineEnd()
{
    // A save writes its field's text as it stands and CR LF, through a save dialog
    // offering the two filters; it changes no field.
    QFETCH(QString, button);
    QFETCH(QByteArray, bytes);
    t->files.answers << path("value.txt");
    click(button);
    QCOMPARE(bytesOf(path("value.txt")), bytes);
    QCOMPARE(t->files.requests.size(), 1);
    QCOMPARE(t->files.requests[0].mode, platform::FileRequest::Mode::Save);
    QCOMPARE(t->files.requests[0].filter, QStringLiteral("Text Files (*.txt*);;HTML Files (*.htm*)"));
    QCOMPARE(inOffice().intCap.text(), QStringLiteral("100"));
}

void TestStatFiles::saveBoxerMovesToTheOfficeFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a name") << "Corin Vale" << false << QByteArray("Corin Vale\r\n");
    QTest::newRow("an empty box") << "" << false << QByteArray("\r\n");
    QTest::newRow("Latin-1 letters, one byte each")
        << QString::fromUtf8("Jos\xc3\xa9") << false << QByteArray("Jos\xe9\r\n");
    QTest::newRow("cancelled") << "Corin Vale" << true << QByteArray("<missing>");
}

void TestStatFiles::saveBoxerMovesToTheOfficeFirst()
{
    // "Save Boxer" shows the office and hides the roster before its dialog opens, so the
    // player is in the office whatever follows.
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(QByteArray, bytes);
    Form2& rosterForm = roster();
    player::clickAt(rosterForm.txtNotepad);
    player::type(rosterForm, typed);
    t->files.answers << (cancel ? std::nullopt : std::optional<QString>(path("boxer.txt")));
    bool officeFirst = false;
    t->files.whileOpen = [&](const platform::FileRequest&) {
        officeFirst = t->game.form3().isVisible() && !rosterForm.isVisible();
    };
    player::clickAt(rosterForm.cmdSave);
    QVERIFY(officeFirst);
    QCOMPARE(bytesOf(path("boxer.txt")), bytes);
    QVERIFY(t->game.form3().isVisible());
    QCOMPARE(t->game.form3().txtNotepad.text(), QString());
}

void TestStatFiles::loadsTakeTheWholeFile_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Load Boxer") << "Command2"
                                << "txtNotepad" << QByteArray("Corin Vale\r\n");
    QTest::newRow("Load Rank") << "Command8"
                               << "intCap" << QByteArray("98\r\n");
    QTest::newRow("Load Wins") << "Command9"
                               << "longCap" << QByteArray("12\r\n");
    QTest::newRow("Load Losses") << "Command12"
                                 << "longCap2" << QByteArray("4\r\n");
    QTest::newRow("Load Rating") << "Command10"
                                 << "intCap4" << QByteArray("17\r\n");
    QTest::newRow("several lines of anything") << "Command8"
                                               << "intCap" << QByteArray("one\r\ntwo\n\r\n");
    QTest::newRow("an empty file empties the field") << "Command9"
                                                     << "longCap" << QByteArray();
    QTest::newRow("1 MiB exactly still loads") << "Command10"
                                               << "intCap4" << QByteArray(largestStatFile, '7');
}

void TestStatFiles::loadsTakeTheWholeFile()
{
    // A load puts every byte of the file into its field, line ends included.
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QByteArray, bytes);
    writeBytes(path("value.txt"), bytes);
    t->files.answers << path("value.txt");
    click(button);
    QCOMPARE(t->files.requests.last().mode, platform::FileRequest::Mode::Open);
    QCOMPARE(inOffice().control<platform::TextBox>(field.toLatin1().constData()).text(), QString::fromLatin1(bytes));
}

void TestStatFiles::everyByteComesBackUnchanged()
{
    // Any file loaded and saved again comes back byte for byte, with its CR LF added.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    writeBytes(path("all.txt"), all);
    t->files.answers << path("all.txt") << path("again.txt");
    click("Command8");
    click("Command4");
    QCOMPARE(bytesOf(path("again.txt")), all + "\r\n");
}

void TestStatFiles::aLoadedValueCountsOn()
{
    // A rank loaded with its line end saves with both line ends and still counts as a number.
    writeBytes(path("rank.txt"), "98\r\n");
    t->files.answers << path("rank.txt") << path("saved.txt");
    click("Command8");
    QCOMPARE(inOffice().intCap.text(), QStringLiteral("98\r\n"));
    click("Command4");
    QCOMPARE(bytesOf(path("saved.txt")), QByteArray("98\r\n\r\n"));
    t->random.drawNext(4, 13);
    player::clickAt(inOffice().Command1);
    QCOMPARE(inOffice().intCap.text(), QStringLiteral("96"));
}

void TestStatFiles::failuresLeaveTheRecordAsItWas_data()
{
    QTest::addColumn<QString>("picked");
    QTest::newRow("cancelled") << QString();
    QTest::newRow("missing file") << "missing.txt";
    QTest::newRow("unreadable: a folder") << "folder";
    QTest::newRow("over 1 MiB") << "huge.txt";
}

void TestStatFiles::failuresLeaveTheRecordAsItWas()
{
    // A load that fails changes nothing and says nothing; the next action works as usual.
    QFETCH(QString, picked);
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("folder")));
    writeBytes(path("huge.txt"), QByteArray(largestStatFile + 1, '5'));
    writeBytes(path("good.txt"), "55\r\n");
    t->files.answers << (picked.isEmpty() ? std::nullopt : std::optional<QString>(folder->filePath(picked)));
    click("Command8");
    QCOMPARE(inOffice().intCap.text(), QStringLiteral("100"));
    QVERIFY(t->messageBox.shown.isEmpty());

    t->files.answers << path("good.txt");
    click("Command8");
    QCOMPARE(inOffice().intCap.text(), QStringLiteral("55\r\n"));
}

void TestStatFiles::failedSaveKeepsTheOldFile()
{
    // A save whose writing fails part-way (here: a file-size limit, which binds root too)
    // leaves the old file byte for byte and no stray file beside it; so does a cancel.
    const QByteArray old("OLD RANK 42\r\n");
    writeBytes(path("rank.txt"), old);
    inOffice().intCap.setText(QStringLiteral("a rank text longer than the limit"));
    t->files.answers << path("rank.txt") << std::nullopt;

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 8;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    click("Command4");
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(bytesOf(path("rank.txt")), old);
    click("Command4");
    QCOMPARE(bytesOf(path("rank.txt")), old);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"rank.txt"});
}

void TestStatFiles::eachDialogRemembersItsOwnName()
{
    // A dialog offers the file last chosen with it; the roster's and the office's keep
    // their names apart, and a cancel leaves the name as it was.
    Form2& rosterForm = roster();
    t->files.answers << path("boxer.txt") << path("rank.txt") << std::nullopt << path("wins.txt");
    player::clickAt(rosterForm.cmdSave);
    click("Command4");
    click("Command8");
    click("Command5");
    const auto& asked = t->files.requests;
    QCOMPARE(asked.size(), 4);
    QCOMPARE(asked[0].fileName, QString());
    QCOMPARE(asked[1].fileName, QString());
    QCOMPARE(asked[2].fileName, path("rank.txt"));
    QCOMPARE(asked[3].fileName, path("rank.txt"));
    QCOMPARE(rosterForm.cdbOpenSave.fileName(), path("boxer.txt"));
    QCOMPARE(inOffice().cdbOpenSave.fileName(), path("wins.txt"));
}

VADRIK_TEST_MAIN(TestStatFiles)
#include "tst_stat_files.moc"
