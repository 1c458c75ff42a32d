// Saving over what a chosen name leads to. Targets that need no privilege are
// made in a temporary folder here; devices, a full disk, a read-only disk and a
// final rename that fails are made in a private mount namespace by
// e2e_save.sh.
#include "platform/safesave.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <ftw.h>
#include <optional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kOld = "the old file's bytes\n";
const QByteArray kNew = QByteArray("%PDF-1.4 new bytes\n").repeated(512);

// Every entry of a folder by name, kind and content: what a refused or failed
// save must leave exactly as it was.
QStringList snapshot(const QString &folder) {
    QStringList entries;
    for (const QFileInfo &info : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        struct stat st {};
        ::lstat(QFile::encodeName(info.filePath()).constData(), &st);
        QString entry = info.fileName() + ' ' + QString::number(st.st_mode, 8);
        if (info.isSymLink())
            entry += " -> " + info.symLinkTarget();
        else if (S_ISREG(st.st_mode)) {
            QFile f(info.filePath());
            f.open(QIODevice::ReadOnly);
            entry += ' ' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        }
        entries << entry;
    }
    return entries;
}

QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool save(SafeSave &file, const QByteArray &bytes) {
    QIODevice *device = file.open();
    return device && device->write(bytes) == bytes.size() && file.commit();
}

// Removes a folder whose entries' names Qt cannot spell, when the test ends.
struct BytesTree {
    QByteArray path;
    explicit BytesTree(QByteArray p) : path(std::move(p)) {}
    ~BytesTree() {
        ::nftw(
            path.constData(),
            [](const char *entry, const struct stat *, int, FTW *) { return ::remove(entry); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
};

struct Socket {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    explicit Socket(const QString &path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            qFatal("cannot bind a socket");
    }
    ~Socket() { ::close(fd); }
};

} // namespace

class TestPlatformSafeSave : public QObject {
    Q_OBJECT
  private slots:
    void targets_data();
    void targets();
    void missingFolderCannotCreate();
    void writeFailureKeepsTheOldFile();
    void nothingWrittenWhenNotCommitted();
    void saveFolderFoundByItsBytes_data();
    void saveFolderFoundByItsBytes();
};

// Each kind of thing a chosen name can be. A regular file or a new name is
// written (through any links, which stay links); anything else is refused
// before it is opened, with a message naming the path, and the folder is left
// exactly as it was. A named pipe is never opened: the save does not block on
// one without a reader, and one with a reader waiting gets nothing.
void TestPlatformSafeSave::targets_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("written"); // the file that then holds the new bytes
    QTest::addColumn<QString>("reason");  // words of the refusal
    QTest::newRow("regular file") << "file" << true << "target"
                                  << "";
    QTest::newRow("new name") << "none" << true << "target"
                              << "";
    QTest::newRow("link to a regular file") << "link-file" << true << "real"
                                            << "";
    QTest::newRow("relative links through a folder") << "link-chain" << true << "sub/real"
                                                     << "";
    QTest::newRow("FIFO, no reader") << "fifo" << false << ""
                                     << "a named pipe";
    QTest::newRow("FIFO, reader waiting") << "fifo-reader" << false << ""
                                          << "a named pipe";
    QTest::newRow("link to a FIFO") << "link-fifo" << false << ""
                                    << "which is a named pipe";
    QTest::newRow("socket") << "socket" << false << ""
                            << "a socket";
    QTest::newRow("folder") << "folder" << false << ""
                            << "a folder";
    QTest::newRow("dangling link") << "dangling" << false << ""
                                   << "which does not exist";
    QTest::newRow("links in a circle") << "loop" << false << ""
                                       << "symbolic links";
}

void TestPlatformSafeSave::targets() {
    QFETCH(QString, kind);
    QFETCH(bool, saved);
    QFETCH(QString, written);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("target");
    const QByteArray t = QFile::encodeName(target);
    const auto writeFile = [](const QString &path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kOld);
    };
    std::optional<Socket> socket;
    int reader = -1;
    if (kind == "file") {
        writeFile(target);
        QVERIFY(
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    } else if (kind == "link-file") {
        writeFile(dir.filePath("real"));
        QVERIFY(QFile::link("real", target));
    } else if (kind == "link-chain") {
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        writeFile(dir.filePath("sub/real"));
        QVERIFY(QFile::link("real", dir.filePath("sub/link")));
        QVERIFY(QFile::link("sub/link", target));
    } else if (kind.contains("fifo")) {
        const QString fifo = kind == "link-fifo" ? dir.filePath("pipe") : target;
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind == "link-fifo")
            QVERIFY(QFile::link("pipe", target));
        if (kind == "fifo-reader")
            reader = ::open(t.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } else if (kind == "socket") {
        socket.emplace(target);
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("target"));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link("gone", target));
    } else if (kind == "loop") {
        QVERIFY(QFile::link("target", dir.filePath("other")));
        QVERIFY(QFile::link("other", target));
    }
    const QStringList before = snapshot(dir.path());

    SafeSave file(target);
    QCOMPARE(save(file, kNew), saved);
    if (saved) {
        QCOMPARE(file.failedStep(), SafeSave::Step::None);
        QCOMPARE(file.errorMessage(), QString());
        QCOMPARE(contents(dir.filePath(written)), kNew);
        // Links stay links, the old file's permissions go to the new one, and
        // no other entry appears or goes (no temporary file is left).
        const auto names = [&](const QString &folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot);
        };
        const QStringList top = kind == "link-chain"  ? QStringList{"sub", "target"}
                                : kind == "link-file" ? QStringList{"real", "target"}
                                                      : QStringList{"target"};
        QCOMPARE(names(dir.path()), top);
        if (kind == "link-chain")
            QCOMPARE(names(dir.filePath("sub")), (QStringList{"link", "real"}));
        if (kind.startsWith("link"))
            QVERIFY(QFileInfo(target).isSymLink());
        struct stat st {};
        QCOMPARE(::stat(t.constData(), &st), 0);
        if (kind == "file")
            QCOMPARE(st.st_mode & 0777, mode_t(0640));
    } else {
        QCOMPARE(file.failedStep(), SafeSave::Step::NotAFile);
        QVERIFY2(file.reason().contains(reason), qPrintable(file.reason()));
        QVERIFY2(file.errorMessage().contains(target), qPrintable(file.errorMessage()));
        QCOMPARE(snapshot(dir.path()), before);
        if (reader >= 0) {
            char byte;
            QCOMPARE(::read(reader, &byte, 1), 0); // no writer ever came: end of file
            ::close(reader);
        }
    }
}

// The first step fails: a folder that does not exist takes no new file.
void TestPlatformSafeSave::missingFolderCannotCreate() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("missing/reading.pdf");
    SafeSave file(target);
    QVERIFY(!file.open());
    QVERIFY(!file.commit());
    QCOMPARE(file.failedStep(), SafeSave::Step::CannotCreate);
    QVERIFY(file.errorMessage().contains(target));
    QVERIFY(!file.reason().isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// The write step fails (here a file size limit stands in for a full disk; the
// full disk itself is in e2e_save.sh): the commit says so, the old file stays
// whole and the temporary file goes.
void TestPlatformSafeSave::writeFailureKeepsTheOldFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("reading.pdf");
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kOld);
    }
    const QStringList before = snapshot(dir.path());
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool committed = true;
    SafeSave::Step step = SafeSave::Step::None;
    QString message;
    {
        SafeSave file(target);
        QIODevice *device = file.open();
        if (device) {
            device->write(kNew);
            committed = file.commit();
            step = file.failedStep();
            message = file.errorMessage();
        }
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!committed);
    QCOMPARE(step, SafeSave::Step::CannotWrite);
    QVERIFY2(message.contains(target), qPrintable(message));
    QCOMPARE(snapshot(dir.path()), before);
}

// A save given up before its commit changes nothing and leaves nothing.
void TestPlatformSafeSave::nothingWrittenWhenNotCommitted() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        SafeSave file(dir.filePath("reading.pdf"));
        QVERIFY(file.open());
        file.open()->write(kNew);
    }
    QCOMPARE(snapshot(dir.path()), QStringList());
}

// The proposed folder is found by the bytes of its name: a home folder whose
// name is not valid text still has its Documents folder (or itself) proposed,
// and a file saved under the proposed path lands there. The XDG user-dirs file
// names Documents when it has a line for it.
void TestPlatformSafeSave::saveFolderFoundByItsBytes_data() {
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("userDirs"); // the XDG_DOCUMENTS_DIR value, if any
    QTest::addColumn<QByteArray>("make");     // folder made below the home
    QTest::addColumn<QByteArray>("expected"); // where the file lands, below the home
    QTest::newRow("text name, Documents")
        << QByteArray("home") << QByteArray() << QByteArray("Documents") << QByteArray("Documents");
    QTest::newRow("Latin-1 name, Documents") << QByteArray("h\xf6me") << QByteArray()
                                             << QByteArray("Documents") << QByteArray("Documents");
    QTest::newRow("Latin-1 name, no Documents")
        << QByteArray("h\xf6me") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("user-dirs names a Latin-1 folder")
        << QByteArray("home") << QByteArray("$HOME/Pap\xe9rs") << QByteArray("Pap\xe9rs")
        << QByteArray("Pap\xe9rs");
    QTest::newRow("user-dirs names the home itself")
        << QByteArray("h\xf6me") << QByteArray("$HOME/") << QByteArray("Documents") << QByteArray();
}

void TestPlatformSafeSave::saveFolderFoundByItsBytes() {
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, userDirs);
    QFETCH(QByteArray, make);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const BytesTree tree(QFile::encodeName(dir.path()));
    const QByteArray homePath = QFile::encodeName(dir.path()) + '/' + home;
    QCOMPARE(::mkdir(homePath.constData(), 0700), 0);
    if (!make.isEmpty())
        QCOMPARE(::mkdir((homePath + '/' + make).constData(), 0700), 0);
    const QByteArray config = homePath + "/.config";
    QCOMPARE(::mkdir(config.constData(), 0700), 0);
    if (!userDirs.isEmpty()) {
        const QByteArray line = "XDG_DOCUMENTS_DIR=\"" + userDirs + "\"\n";
        const int fd = ::open((config + "/user-dirs.dirs").constData(), O_WRONLY | O_CREAT, 0600);
        QCOMPARE(::write(fd, line.constData(), size_t(line.size())), ssize_t(line.size()));
        ::close(fd);
    }
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", homePath);
    qunsetenv("XDG_CONFIG_HOME");
    bool saved = false;
    QString proposed;
    {
        SaveFolder folder;
        QCOMPARE(folder.problem(), QString());
        proposed = folder.proposedPath("Zodiac Spread.pdf");
        SafeSave file(proposed);
        saved = save(file, kNew);
    }
    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    QVERIFY2(saved, qPrintable(proposed));
    const QByteArray landed =
        homePath + (expected.isEmpty() ? QByteArray() : '/' + expected) + "/Zodiac Spread.pdf";
    struct stat st {};
    QVERIFY2(::stat(landed.constData(), &st) == 0 && S_ISREG(st.st_mode), landed.constData());
    QCOMPARE(qint64(st.st_size), qint64(kNew.size()));
    // A folder whose name is text is proposed by that name, as the dialog shows it.
    const QByteArray folder = landed.left(landed.lastIndexOf('/'));
    if (QFile::encodeName(QFile::decodeName(folder)) == folder)
        QCOMPARE(proposed, QFile::decodeName(landed));
}

QTEST_GUILESS_MAIN(TestPlatformSafeSave)
#include "test_platform_safesave.moc"
