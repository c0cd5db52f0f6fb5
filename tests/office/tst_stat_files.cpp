// Stat files: the exact bytes a save writes, a load taking the whole file unchanged,
// every failure ending silently with the record as it was, a failed save never costing
// the player the file he had, and pipes, sockets and devices never waited on nor replaced.
#include "doubles/files.h"
#include "doubles/game_test.h"
#include "doubles/player.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/stat_files.h"
#include "office/title_menu.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

const QString bothFilters = QStringLiteral("Text Files (*.txt*);;HTML Files (*.htm*)");

// What a case puts where the player points the dialog, in place of a stat file.
enum class Special { Pipe, PipeWithWriter, PipeWithNoName, LinkToPipe, Socket, Folder, Device };

// What the player's save meets in a folder he may not write to.
enum class InLockedFolder { FileHeMayWrite, NewName, Pipe };

// The file itself, or what its links lead to: type, identity and device numbers.
struct Node {
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t device = 0;
    bool operator==(const Node&) const = default;
};

Node nodeOf(const QString& path, bool followLinks)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0)
        return {};
    return {st.st_mode, st.st_ino, st.st_rdev};
}

// Whatever waits unread in a pipe, taken without waiting.
QByteArray unread(int fd)
{
    char buffer[64];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    return got > 0 ? QByteArray(buffer, int(got)) : QByteArray();
}

// The file-creation mask that a new stat file's permissions obey, put back as it was at once.
mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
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
    void whatASaveWritesLoadsBack_data();
    void whatASaveWritesLoadsBack();
    void aLoadedValueCountsOn();
    void failuresLeaveTheRecordAsItWas_data();
    void failuresLeaveTheRecordAsItWas();
    void failedSaveKeepsTheOldFile();
    void onlyRegularFilesAreReadOrWritten_data();
    void onlyRegularFilesAreReadOrWritten();
    void savesIntoAFolderThePlayerMayNotWriteTo_data();
    void savesIntoAFolderThePlayerMayNotWriteTo();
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
    // offering the two filters, into a new file of ordinary permissions; it changes no field.
    QFETCH(QString, button);
    QFETCH(QByteArray, bytes);
    t->files.answers << path("value.txt");
    click(button);
    QCOMPARE(bytesOf(path("value.txt")), bytes);
    QCOMPARE(nodeOf(path("value.txt"), false).mode, S_IFREG | (0666 & ~currentUmask()));
    QCOMPARE(t->files.requests.size(), 1);
    QCOMPARE(t->files.requests[0].mode, platform::FileRequest::Mode::Save);
    QCOMPARE(t->files.requests[0].filter, bothFilters);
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
    QTest::newRow("a file at the limit still loads") << "Command10"
                                                     << "intCap4" << QByteArray(largestStatFile, '7');
}

void TestStatFiles::loadsTakeTheWholeFile()
{
    // A load, through an open dialog offering the two filters, puts every byte of the file
    // into its field, line ends included.
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QByteArray, bytes);
    writeBytes(path("value.txt"), bytes);
    t->files.answers << path("value.txt");
    click(button);
    QCOMPARE(t->files.requests.last().mode, platform::FileRequest::Mode::Open);
    QCOMPARE(t->files.requests.last().filter, bothFilters);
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

void TestStatFiles::whatASaveWritesLoadsBack_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("saved");
    QTest::newRow("a 1 MiB value saves with its CR LF and loads back") << (1 << 20) << true;
    QTest::newRow("a value whose file just fits the limit") << int(largestStatFile - 2) << true;
    QTest::newRow("a value one byte longer: not saved, the old file kept") << int(largestStatFile - 1) << false;
}

void TestStatFiles::whatASaveWritesLoadsBack()
{
    // Every file a save writes loads back whole; a save that could not be loaded back is not
    // made, and the old file stays.
    QFETCH(int, size);
    QFETCH(bool, saved);
    const QByteArray value(size, '7');
    writeBytes(path("value.txt"), value);
    writeBytes(path("saved.txt"), "OLD\r\n");
    t->files.answers << path("value.txt") << path("saved.txt") << path("saved.txt");
    click("Command10");
    click("Command6");
    const QByteArray expected = saved ? value + "\r\n" : QByteArray("OLD\r\n");
    QVERIFY(bytesOf(path("saved.txt")) == expected);
    click("Command10");
    QVERIFY(inOffice().intCap4.text() == QString::fromLatin1(expected));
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
    QTest::newRow("over the limit") << "huge.txt";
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
    // A save whose writing fails part-way (here: a file-size limit, which binds root too,
    // and whose signal the game ignores rather than die of it) leaves the old file byte for
    // byte and no stray file beside it; so does a cancel.
    const QByteArray old("OLD RANK 42\r\n");
    writeBytes(path("rank.txt"), old);
    inOffice().intCap.setText(QStringLiteral("a rank text longer than the limit"));
    t->files.answers << path("rank.txt") << std::nullopt;

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 8;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    click("Command4");
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(bytesOf(path("rank.txt")), old);
    click("Command4");
    QCOMPARE(bytesOf(path("rank.txt")), old);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"rank.txt"});
}

void TestStatFiles::onlyRegularFilesAreReadOrWritten_data()
{
    QTest::addColumn<Special>("special");
    QTest::addColumn<FileAction>("action");
    const std::pair<const char*, Special> specials[] = {
        {"a named pipe nobody writes", Special::Pipe},
        {"a named pipe whose writer keeps it open", Special::PipeWithWriter},
        {"a pipe with no name, like standard input", Special::PipeWithNoName},
        {"a link to a named pipe", Special::LinkToPipe},
        {"a socket", Special::Socket},
        {"a folder", Special::Folder},
        {"a device like /dev/null (as root)", Special::Device},
    };
    for (const auto& [name, special] : specials) {
        QTest::addRow("load: %s", name) << special << FileAction::Load;
        QTest::addRow("save: %s", name) << special << FileAction::Save;
    }
}

void TestStatFiles::onlyRegularFilesAreReadOrWritten()
{
    // A load or save of anything but a regular file ends at once and silently: the record
    // as it was, and the path as it was, neither replaced nor read from nor written into.
    // An action that blocks fails its row when QtTest's time limit for a test function ends.
    QFETCH(Special, special);
    QFETCH(FileAction, action);
    QString picked = path("special");
    std::vector<int> held;  // descriptors the case keeps open while the game acts
    const auto closeHeld = qScopeGuard([&] {
        for (int fd : held)
            ::close(fd);
    });
    int reader = -1, writer = -1;  // a pipe's ends, where "98" CR LF waits unread
    const QByteArray name = QFile::encodeName(picked);
    switch (special) {
    case Special::Pipe:
        QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        break;
    case Special::PipeWithWriter:
        QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        reader = writer = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        held.push_back(reader);
        break;
    case Special::PipeWithNoName: {
        int ends[2];
        QCOMPARE(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
        held.assign(ends, ends + 2);
        reader = ends[0];
        writer = ends[1];
        picked = QStringLiteral("/dev/fd/%1").arg(reader);
        break;
    }
    case Special::LinkToPipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0666), 0);
        QVERIFY(QFile::link(path("pipe"), picked));
        break;
    case Special::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(fd >= 0);
        held.push_back(fd);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        break;
    }
    case Special::Folder:
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("special")));
        break;
    case Special::Device:
        // A node of our own, never the real /dev: a fault here can harm nothing else.
        if (::geteuid() != 0 || ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node takes root");
        break;
    }
    if (writer >= 0)
        QCOMPARE(::write(writer, "98\r\n", 4), ssize_t(4));
    const Node itself = nodeOf(picked, false);
    const Node target = nodeOf(picked, true);
    const QStringList entries = QDir(folder->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

    t->files.answers << picked;
    click(action == FileAction::Load ? "Command8" : "Command4");

    QCOMPARE(inOffice().intCap.text(), QStringLiteral("100"));
    QVERIFY(t->messageBox.shown.isEmpty());
    QVERIFY(nodeOf(picked, false) == itself);
    QVERIFY(nodeOf(picked, true) == target);
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), entries);
    if (reader >= 0)
        QCOMPARE(unread(reader), QByteArray("98\r\n"));
}

void TestStatFiles::savesIntoAFolderThePlayerMayNotWriteTo_data()
{
    QTest::addColumn<InLockedFolder>("there");
    QTest::newRow("a file he may write is written in place") << InLockedFolder::FileHeMayWrite;
    QTest::newRow("a new name cannot be made there") << InLockedFolder::NewName;
    QTest::newRow("a pipe there is neither waited on nor replaced") << InLockedFolder::Pipe;
}

void TestStatFiles::savesIntoAFolderThePlayerMayNotWriteTo()
{
    // In a folder the player may not write to, a save over a file he may write still
    // happens, in place; nothing new appears there, and nothing else is written into.
    QFETCH(InLockedFolder, there);
    QDir locked(folder->filePath(QStringLiteral("locked")));
    QVERIFY(locked.mkpath(QStringLiteral(".")));
    const QString target = locked.filePath(QStringLiteral("rank.txt"));
    if (there == InLockedFolder::FileHeMayWrite)
        writeBytes(target, "OLD RANK 42\r\n");
    if (there == InLockedFolder::Pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0666), 0);
    const QByteArray lockedName = QFile::encodeName(locked.path());
    QCOMPARE(::chmod(lockedName.constData(), 0555), 0);
    const auto unlock = qScopeGuard([&] { ::chmod(lockedName.constData(), 0755); });
    if (::access(lockedName.constData(), W_OK) == 0)
        QSKIP("a folder's mode does not bind root; the run without its override covers this case");

    t->files.answers << target;
    click("Command4");
    const QStringList entries = locked.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    switch (there) {
    case InLockedFolder::FileHeMayWrite:
        QCOMPARE(bytesOf(target), QByteArray("100\r\n"));
        QCOMPARE(entries, QStringList{"rank.txt"});
        break;
    case InLockedFolder::NewName:
        QCOMPARE(entries, QStringList());
        break;
    case InLockedFolder::Pipe:
        QVERIFY(S_ISFIFO(nodeOf(target, false).mode));
        QCOMPARE(entries, QStringList{"rank.txt"});
        break;
    }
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
