/*
 * Drives MusicPlayer against a FakeModPlug and compares the exact calls the player makes on the
 * plug, read back with take(), with sequences built by startCalls and releaseCalls. Check marks
 * are read back as one string through marks(), and a QSignalSpy counts checkMarksChanged
 * emissions. Tests that need the title-screen state call startFirstTrack and then
 * setStartDefaults, then drain the recorded calls with take(), so only the calls of the step under
 * test are compared. Handles count up in the order players are created on one fake and are not
 * reused after a Destroy.
 */
#include "content/tracks.h"
#include "media/musicplayer.h"
#include "readingfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <set>

namespace {

// Expected plug calls for creating a looping player on a handle and starting a file on it, in this
// order; startCalls(2, "Night1.xm") gives "CreateEx loop|True = 2", "SetWindow 2 0", "Load 2
// Night1.xm", "Play 2".
QStringList startCalls(int handle, const QString &file) {
    return {QStringLiteral("CreateEx loop|True = %1").arg(handle),
            QStringLiteral("SetWindow %1 0").arg(handle),
            QStringLiteral("Load %1 %2").arg(handle).arg(file),
            QStringLiteral("Play %1").arg(handle)};
}

// Expected calls for releasing a player: it is stopped before it is destroyed.
QStringList releaseCalls(int handle) {
    return {QStringLiteral("Stop %1").arg(handle), QStringLiteral("Destroy %1").arg(handle)};
}

// Check marks as text: the checked tracks, then "ON" / "OFF".
QString marks(const MusicPlayer &m) {
    QStringList out;
    // Tracks are walked in table order, so the string lists checked tracks in that order, not the
    // order they were checked in.
    for (const content::Track &t : content::tracks())
        if (m.isTrackChecked(t.id))
            out << QString::fromUtf8(t.id);
    if (m.isMusicOnChecked())
        out << "ON";
    if (m.isMusicOffChecked())
        out << "OFF";
    // With nothing checked the result is the empty string, which the title-load test relies on.
    return out.join(", ");
}

} // namespace

class TestMediaMusic : public QObject {
    Q_OBJECT
  private slots:
    // The title load plays Luna1.xm at once but leaves every mark clear and emits nothing; the
    // marks and the single signal come only from setStartDefaults, which makes no plug calls.
    void titleLoadStartsLunaWithoutCheckMarks() {
        FakeModPlug plug;
        MusicPlayer music(plug);
        QSignalSpy changed(&music, &MusicPlayer::checkMarksChanged);

        music.startFirstTrack();
        QCOMPARE(plug.take(), startCalls(1, "Luna1.xm"));
        QCOMPARE(marks(music), QString());
        QCOMPARE(changed.count(), 0);
        QVERIFY(music.playerExists());
        QCOMPARE(music.trackFile(), std::string("Luna1.xm"));

        music.setStartDefaults();
        QCOMPARE(marks(music), QString("Crystal_Eternity, ON"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(plug.take().isEmpty());
    }

    void trackTableAndProcedures() {
        struct Row {
            const char *menuItem, *file;
            void (MusicPlayer::*procedure)();
        };
        const Row expected[] = {
            {"Andante", "2.mod", &MusicPlayer::Option17},
            {"Angelic_Embrace", "night9.xm", &MusicPlayer::Option23},
            {"An_Angels_Dream", "night3.xm", &MusicPlayer::Option29},
            {"Love_Theme", "night19.xm", &MusicPlayer::Option21},
            {"When_Angels_Cry", "Whenange.xm", &MusicPlayer::Option32},
            {"Moon_Goddess", "Night1.xm", &MusicPlayer::Option33},
            {"Crystal_Eternity", "Luna1.xm", &MusicPlayer::Option34},
            {"Solo_nel_Vento", "Alonesh.it", &MusicPlayer::Option35},
        };
        FakeModPlug plug;
        MusicPlayer music(plug);
        music.startFirstTrack();
        music.setStartDefaults();
        plug.take();

        // Handle 1 is the player of startFirstTrack; each change stops and destroys the current
        // handle and creates the next, so the eight procedures use handles 2 to 9 and the menu
        // clicks carry on from 10.
        int handle = 1;
        // Each procedure plays its track's file.
        for (const Row &e : expected) {
            const content::Track *t = content::findTrack(e.menuItem);
            QVERIFY2(t, e.menuItem);
            QCOMPARE(t->file, std::string_view(e.file));
            (music.*e.procedure)();
            QCOMPARE(plug.take(), releaseCalls(handle) + startCalls(handle + 1, e.file));
            ++handle;
        }
        // Each row of the table, as its menu entry: only this track checked,
        // "Music ON" checked, its file playing.
        for (const content::Track &t : content::tracks()) {
            music.trackClick(t.id);
            const QString file = QString::fromUtf8(t.file);
            QCOMPARE(plug.take(), releaseCalls(handle) + startCalls(handle + 1, file));
            QCOMPARE(marks(music), QString("%1, ON").arg(QString::fromUtf8(t.id)));
            ++handle;
        }
        // An empty or unknown id must make no plug call at all.
        music.trackClick("");
        music.trackClick("No_Such_Track");
        QVERIFY(plug.take().isEmpty());
        QVERIFY(!plug.overlapping);
    }

    void musicOffTwiceCallsNothingTheSecondTime() {
        FakeModPlug plug;
        MusicPlayer music(plug);
        music.startFirstTrack();
        music.setStartDefaults();
        plug.take();

        // OFF releases the player but keeps the track's mark; only ON moves to OFF.
        music.Music_OFF_Click();
        QCOMPARE(plug.take(), releaseCalls(1));
        QCOMPARE(marks(music), QString("Crystal_Eternity, OFF"));
        QVERIFY(!music.playerExists());

        // With no player left, a second OFF makes no call and leaves the marks as they were.
        music.Music_OFF_Click();
        QVERIFY(plug.take().isEmpty());
        QCOMPARE(marks(music), QString("Crystal_Eternity, OFF"));
    }

    void choosingWhileOffSwitchesOnAndMovesMarks() {
        FakeModPlug plug;
        MusicPlayer music(plug);
        music.startFirstTrack();
        music.setStartDefaults();
        music.Music_OFF_Click();
        plug.take();

        // Choosing while off starts a player without any release, and gets handle 2 since handle
        // 1, destroyed by OFF, is not reused.
        music.trackClick("Moon_Goddess");
        QCOMPARE(plug.take(), startCalls(2, "Night1.xm"));
        QCOMPARE(marks(music), QString("Moon_Goddess, ON"));
    }

    void musicOnStartsCheckedTrackFromItsBeginning() {
        FakeModPlug plug;
        MusicPlayer music(plug);
        music.startFirstTrack();
        music.setStartDefaults();
        music.trackClick("Solo_nel_Vento");
        plug.take();
        // Made after the setup, so it counts only the signals of the Music ON click.
        QSignalSpy changed(&music, &MusicPlayer::checkMarksChanged);

        // While playing: the track starts again.
        music.Music_ON_Click();
        // Handle 2 holds Solo_nel_Vento; ON does not leave it playing but restarts the file on a
        // new handle 3.
        QCOMPARE(plug.take(), releaseCalls(2) + startCalls(3, "Alonesh.it"));
        QCOMPARE(marks(music), QString("Solo_nel_Vento, ON"));
        // A menu that toggled its own mark on the click is told to set it back.
        QVERIFY(changed.count() >= 1);

        // While off: the track starts, nothing to release.
        music.Music_OFF_Click();
        plug.take();
        // OFF destroyed handle 3, so ON creates handle 4 with no release before it.
        music.Music_ON_Click();
        QCOMPARE(plug.take(), startCalls(4, "Alonesh.it"));
        QCOMPARE(marks(music), QString("Solo_nel_Vento, ON"));
        QVERIFY(!plug.overlapping);
    }

    void musicOnWithNoTrackCheckedPlaysNothing() {
        FakeModPlug plug;
        MusicPlayer music(plug);
        // With no track ever checked, ON sets only its own mark and creates no player.
        music.Music_ON_Click();
        QVERIFY(plug.take().isEmpty());
        QCOMPARE(marks(music), QString("ON"));
        QVERIFY(!music.playerExists());
    }

    void exitSequenceAndEndOfRun() {
        FakeModPlug plug;
        {
            MusicPlayer music(plug);
            music.startFirstTrack();
            music.setStartDefaults();
            music.trackClick("Andante");
            plug.take();

            // OFF releases handle 2 but trackFile still names the last file; the destructor at the
            // end of the block then has nothing left to release.
            music.OFF(); // exit sequence
            QCOMPARE(plug.take(), releaseCalls(2));
            QVERIFY(!music.playerExists());
            QCOMPARE(music.trackFile(), std::string("2.mod"));
        }
        QVERIFY(plug.take().isEmpty()); // nothing left to release at the end of the run

        // A run that ends without the exit sequence still releases its player.
        {
            // The same fake keeps counting, so this player gets handle 3; leaving the block must
            // stop and destroy it.
            MusicPlayer music(plug);
            music.startFirstTrack();
            QCOMPARE(plug.take(), QStringList({"CreateEx loop|True = 3", "SetWindow 3 0",
                                               "Load 3 Luna1.xm", "Play 3"}));
        }
        QCOMPARE(plug.take(), releaseCalls(3));
        QVERIFY(!plug.destroyedUnknown);
    }
};

QTEST_GUILESS_MAIN(TestMediaMusic)
#include "test_media_music.moc"
