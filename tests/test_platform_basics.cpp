/*
 * Checks five small platform helpers: twips conversion, reseeding of a clock-based random source,
 * reading data files only from regular files, the check made before start-up of which Qt platform
 * can start, and reaching a command-line folder by its raw bytes. The data-driven tests build each
 * case in a QTemporaryDir: files, a FIFO and a folder in the current directory for data files, and
 * a compositor socket, a left-over file or a silent X server for the display check. Process-wide
 * state a row changes, the current directory and the display environment variables, is put back
 * before the comparisons.
 */
#include "platform/clockrandom.h"
#include "platform/commandlinefolder.h"
#include "platform/datafile.h"
#include "platform/displaycheck.h"
#include "platform/twips.h"

#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A Unix socket listening at path, as a Wayland compositor's; closed with the object.
struct ListeningSocket {
    // The socket is made by the member initializer, before the constructor body binds it; CLOEXEC
    // keeps it out of any child process.
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    explicit ListeningSocket(const QByteArray &path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // qstrncpy stops at the size of sun_path and always writes a terminating zero, so a long
        // runtime path is cut short instead of overrunning the struct.
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        // Any failure ends the whole run, since a row without its socket would test a different
        // case.
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(fd, 1) != 0)
            qFatal("cannot listen at %s", path.constData());
    }
    ~ListeningSocket() { ::close(fd); }
};

// An X server that takes connections and never answers, as a stopped one:
// a socket listening in the abstract namespace where X clients look first
// for display :number, which never accepts.
struct SilentXServer {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    explicit SilentXServer(int number) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(number);
        // sun_path[0] stays zero from the value-initialized address and the name is copied after
        // it without a terminating zero, which places it in the abstract namespace.
        std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
        // For an abstract name the address length alone marks where the name ends, so it counts
        // the family field, the leading zero and exactly the name's bytes; listen lets the kernel
        // complete client connections into the backlog although nothing ever calls accept.
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address),
                   socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size())) != 0 ||
            ::listen(fd, 8) != 0)
            qFatal("cannot listen as display :%d", number);
    }
    ~SilentXServer() { ::close(fd); }
};

// The variables the display check reads; each row clears them all first so the host session's
// values cannot reach the check, and restores them afterwards.
const char *const kDisplayVariables[] = {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "DISPLAY",
                                         "WAYLAND_DISPLAY", "WAYLAND_SOCKET",   "XDG_RUNTIME_DIR"};

} // namespace

class TestPlatformBasics : public QObject {
    Q_OBJECT
  private slots:
    // At 15 twips per pixel: 11910 / 15 = 794 and -120 / 15 = -8; rect converts each of its four
    // values alike, so 480, 240, 2175, 2775 become 32, 16, 145, 185.
    void twipsConvertAt15PerPixel() {
        QCOMPARE(twips::px(15), 1);
        QCOMPARE(twips::px(11910), 794);
        QCOMPARE(twips::px(-120), -8);
        QCOMPARE(twips::rect(480, 240, 2175, 2775), QRect(32, 16, 145, 185));
    }
    void reseedingWithSameClockDoesNotRepeat() {
        FixedClockRandom r(1234.0f);
        std::set<float> seen;
        for (int i = 0; i < 1000; ++i) {
            // Every pass seeds with the same fixed clock value, so requiring more than 990
            // distinct values out of 1000 means a reseed does not restart one and the same
            // sequence.
            r.seed(r.secondsSinceMidnight());
            float v = r.next();
            QVERIFY(v >= 0.0f && v < 1.0f);
            seen.insert(v);
        }
        QVERIFY(seen.size() > 990);
    }

    // Only a regular file (or a link to one) is read, at most up to its limit; a
    // FIFO or a device of a data file's name is refused without waiting on it.
    void dataFilesAreReadOnlyFromRegularFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QByteArray>("expected"); // null: nothing read
        QTest::newRow("regular file") << "Title1.gif" << qint64(16) << true << QByteArray("GIF89a");
        QTest::newRow("at its limit") << "Title1.gif" << qint64(6) << true << QByteArray("GIF89a");
        // The six bytes of GIF89a pass at limit 6 and fail at limit 5: the limit is inclusive, and
        // a file over it gives no value rather than a truncated one.
        QTest::newRow("over its limit") << "Title1.gif" << qint64(5) << true << QByteArray();
        // QByteArray("") is empty but not null, so an empty regular file still counts as read;
        // only a null expected value means nothing read.
        QTest::newRow("empty file") << "Blue.ani" << qint64(16) << true << QByteArray("");
        QTest::newRow("link to a regular file")
            << "Lace.ani" << qint64(16) << true << QByteArray("GIF89a");
        QTest::newRow("FIFO without a writer") << "Luna1.xm" << qint64(16) << false << QByteArray();
        QTest::newRow("folder") << "Card2.BMP" << qint64(16) << false << QByteArray();
        // An absolute name reaches outside the temporary folder, to a device that opens but is not
        // a regular file.
        QTest::newRow("character device") << "/dev/zero" << qint64(16) << false << QByteArray();
        QTest::newRow("missing") << "Card3.BMP" << qint64(16) << false << QByteArray();
        QTest::newRow("empty name") << "" << qint64(16) << false << QByteArray();
    }
    void dataFilesAreReadOnlyFromRegularFiles() {
        QFETCH(QString, name);
        QFETCH(qint64, limit);
        QFETCH(bool, opens);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString old = QDir::currentPath();
        // The helpers are given relative names, so the current directory moves into the fresh
        // folder and back right after the two calls, before the comparisons.
        QDir::setCurrent(dir.path());
        QFile regular("Title1.gif");
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.write("GIF89a");
        regular.close();
        QFile empty("Blue.ani");
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(QFile::link("Title1.gif", "Lace.ani"));
        // A FIFO with no writer would block an ordinary open for reading; the row expects it
        // refused without hanging.
        QCOMPARE(::mkfifo("Luna1.xm", 0600), 0);
        QVERIFY(QDir().mkdir("Card2.BMP"));

        const std::optional<QByteArray> bytes = datafile::readRegular(name, limit);
        QFile file;
        // openRegular fills the given QFile, and its result must agree with whether that file was
        // left open.
        const bool opened = datafile::openRegular(name, file);
        QDir::setCurrent(old);
        // has_value is compared with the null-ness of expected, not its emptiness, which tells the
        // empty-file row apart from the refused ones.
        QCOMPARE(bytes.has_value(), !expected.isNull());
        QCOMPARE(opened, opens);
        QCOMPARE(file.isOpen(), opened);
        if (bytes)
            QCOMPARE(*bytes, expected);
    }

    // Before the application object exists, the platforms Qt would try are
    // checked: the -platform option, else QT_QPA_PLATFORM, else the session's
    // kind and then X. Rows give the environment as NAME=value pairs; "socket"
    // is where a compositor listens (relative to XDG_RUNTIME_DIR); "file" a
    // left-over file nobody listens at. No X server runs in this test.
    void displayCheckNamesWhyNoPlatformStarts_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArrayList>("environment");
        QTest::addColumn<QByteArray>("listening");
        // The text the check returns; an @ in it stands for the temporary runtime folder and is
        // replaced before comparing.
        QTest::addColumn<QString>("problem"); // empty: a platform can start

        QTest::newRow("offscreen needs no server")
            << QByteArray("offscreen") << QByteArray() << QByteArrayList{} << QByteArray() << "";
        QTest::newRow("X without DISPLAY") << QByteArray("xcb") << QByteArray() << QByteArrayList{}
                                           << QByteArray() << "DISPLAY is not set";
        // Arguments after the colon do not change which plug-in is checked.
        QTest::newRow("X with arguments, without DISPLAY")
            << QByteArray("xcb:nolibinput") << QByteArray() << QByteArrayList{} << QByteArray()
            << "DISPLAY is not set";
        QTest::newRow("DISPLAY at no server")
            << QByteArray("xcb") << QByteArray() << QByteArrayList{"DISPLAY=:4713"} << QByteArray()
            << "no X server answers at :4713";
        // A -display argument wins over DISPLAY, so the message names :4714.
        QTest::newRow("-display before DISPLAY")
            << QByteArray("xcb") << QByteArray(":4714") << QByteArrayList{"DISPLAY=:4713"}
            << QByteArray() << "no X server answers at :4714";
        QTest::newRow("QT_QPA_PLATFORM offscreen")
            << QByteArray() << QByteArray() << QByteArrayList{"QT_QPA_PLATFORM=offscreen"}
            << QByteArray() << "";
        QTest::newRow("-platform before QT_QPA_PLATFORM")
            << QByteArray("xcb") << QByteArray() << QByteArrayList{"QT_QPA_PLATFORM=offscreen"}
            << QByteArray() << "DISPLAY is not set";
        QTest::newRow("X by default") << QByteArray() << QByteArray() << QByteArrayList{}
                                      << QByteArray() << "DISPLAY is not set";
        // When several platforms are tried, their problems are joined with "; " in the order
        // tried: Wayland first for a Wayland session, then X.
        QTest::newRow("Wayland session, no compositor, no X")
            << QByteArray() << QByteArray() << QByteArrayList{"XDG_SESSION_TYPE=wayland"}
            << QByteArray() << "no Wayland compositor answers at @/wayland-0; DISPLAY is not set";
        QTest::newRow("Wayland session with its compositor")
            << QByteArray() << QByteArray() << QByteArrayList{"XDG_SESSION_TYPE=wayland"}
            << QByteArray("socket wayland-0") << "";
        QTest::newRow("WAYLAND_DISPLAY named")
            << QByteArray("wayland") << QByteArray() << QByteArrayList{"WAYLAND_DISPLAY=w-test"}
            << QByteArray("socket w-test") << "";
        QTest::newRow("WAYLAND_DISPLAY at a left-over file")
            << QByteArray("wayland") << QByteArray() << QByteArrayList{"WAYLAND_DISPLAY=w-test"}
            << QByteArray("file w-test") << "no Wayland compositor answers at @/w-test";
        // The pair XDG_RUNTIME_DIR= unsets the variable the test otherwise points at the temporary
        // folder.
        QTest::newRow("Wayland without XDG_RUNTIME_DIR")
            << QByteArray("wayland-egl") << QByteArray() << QByteArrayList{"XDG_RUNTIME_DIR="}
            << QByteArray() << "XDG_RUNTIME_DIR is not set, so no Wayland compositor is found";
        QTest::newRow("a plug-in that is not installed")
            << QByteArray("nothere") << QByteArray() << QByteArrayList{} << QByteArray()
            << "no Qt platform plug-in named 'nothere' is installed";
        // A list stops at the first platform that can start, so a plug-in that is not installed
        // ahead of offscreen is no problem.
        QTest::newRow("a list past a plug-in that is not installed")
            << QByteArray("nothere;offscreen") << QByteArray() << QByteArrayList{} << QByteArray()
            << "";
        // Once, the check waited for ever for the server's first answer.
        QTest::newRow("an X server that never answers")
            << QByteArray("xcb") << QByteArray(":4715") << QByteArrayList{}
            << QByteArray("silent-x 4715")
            << "the X server at :4715 does not answer (it took the connection but sent nothing "
               "for 2 s)";
        QTest::newRow("a list falls through to offscreen")
            << QByteArray() << QByteArray() << QByteArrayList{"QT_QPA_PLATFORM=wayland;offscreen"}
            << QByteArray() << "";
    }
    void displayCheckNamesWhyNoPlatformStarts() {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArrayList, environment);
        QFETCH(QByteArray, listening);
        QFETCH(QString, problem);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // Present values are saved and then every variable is unset, so one the host set and the
        // row does not name cannot reach the check.
        QHash<QByteArray, QByteArray> saved;
        for (const char *name : kDisplayVariables) {
            if (qEnvironmentVariableIsSet(name))
                saved[name] = qgetenv(name);
            qunsetenv(name);
        }
        // Compositor sockets and left-over files of a row are placed in the temporary folder, and
        // the check looks for them there.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        for (const QByteArray &pair : environment) {
            const qsizetype equals = pair.indexOf('=');
            // Nothing after the equals sign unsets the variable: for XDG_RUNTIME_DIR= the sign is
            // at index 15 and the size is 16.
            if (pair.size() == equals + 1)
                qunsetenv(pair.left(equals).constData());
            else
                qputenv(pair.left(equals).constData(), pair.mid(equals + 1));
        }
        std::optional<ListeningSocket> compositor;
        // The last word of listening names the socket or file inside the runtime folder; with no
        // listening value the result is just the folder and a slash, and nothing is created.
        const QByteArray where =
            QFile::encodeName(runtime.path()) + '/' + listening.split(' ').last();
        if (listening.startsWith("socket "))
            compositor.emplace(where);
        if (listening.startsWith("file "))
            QVERIFY(QFile(where).open(QIODevice::WriteOnly));
        std::optional<SilentXServer> silent;
        if (listening.startsWith("silent-x "))
            silent.emplace(listening.split(' ').last().toInt());

        // Empty platform and display values stand for options not given on the command line, as in
        // the rows X by default and Wayland session.
        const QString found = displaycheck::problem(platform, display);
        // The environment is restored before comparing, because a failing QCOMPARE returns from
        // the test at once.
        for (const char *name : kDisplayVariables) {
            if (saved.contains(name))
                qputenv(name, saved[name]);
            else
                qunsetenv(name);
        }
        QCOMPARE(found, QString(problem).replace("@", runtime.path()));
    }

    // A folder named on the command line is reached by the bytes given, also
    // when they are not valid UTF-8 and so cannot be held in a QString.
    void commandLineFolderIsReachedByItsBytes_data() {
        QTest::addColumn<QByteArray>("name"); // inside a fresh folder
        QTest::addColumn<bool>("exists");
        // The literal is split because a c straight after \xa9 would be read into the same hex
        // escape, c being a hex digit.
        QTest::newRow("UTF-8 name") << QByteArray("d\xc3\xa9"
                                                  "ck")
                                    << true;
        // A lone \xe9 is not valid UTF-8, so this name is one that a QString cannot hold as given.
        QTest::newRow("Latin-1 name") << QByteArray("d\xe9"
                                                    "ck")
                                      << true;
        QTest::newRow("bytes of no encoding") << QByteArray("\xff\xfe") << true;
        QTest::newRow("missing folder, Latin-1 name") << QByteArray("d\xe9"
                                                                    "ck")
                                                      << false;
    }
    void commandLineFolderIsReachedByItsBytes() {
        QFETCH(QByteArray, name);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The temporary path is encoded to bytes and the row's name appended unchanged, so the
        // folder's name is exactly those bytes.
        const QByteArray folder = QFile::encodeName(dir.path()) + '/' + name;
        if (exists) {
            // ::mkdir and fopen take the bytes directly, so the folder and Card1.png exist under
            // the exact name passed on.
            QCOMPARE(::mkdir(folder.constData(), 0700), 0);
            const QByteArray card = folder + "/Card1.png";
            std::FILE *file = std::fopen(card.constData(), "w");
            QVERIFY(file);
            std::fputs("picture", file);
            std::fclose(file);
        }
        {
            const CommandLineFolder given(folder);
            QVERIFY(QFileInfo(given.path()).isAbsolute());
            QCOMPARE(QDir(given.path()).exists(), exists);
            QCOMPARE(QDir(given.path()).entryList(QDir::Files),
                     exists ? QStringList{"Card1.png"} : QStringList());
            // shownName is the decoded form of the given bytes, used for display, while path()
            // must still reach the folder and list Card1.png.
            QCOMPARE(given.shownName(), QFile::decodeName(folder));
        }
        // An empty byte string gives an empty path.
        QCOMPARE(CommandLineFolder(QByteArray()).path(), QString());
    }
};

QTEST_GUILESS_MAIN(TestPlatformBasics)
#include "test_platform_basics.moc"
