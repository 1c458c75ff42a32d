#include "captureaudiooutput.h"
#include "platform/modplug.h"
#include "platform/openmptmodplug.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

constexpr int Rate = 44100;

// A 4-channel ProTracker module: one pattern whose first row plays a looped
// square-wave sample at speed 1 and whose eighth row breaks back to the start,
// so the song lasts 8 ticks (0.16 s).
QByteArray tinyMod() {
    QByteArray mod(20, '\0');
    mod.replace(0, 10, "velwyntest");
    for (int s = 0; s < 31; ++s) {
        QByteArray header(30, '\0');
        if (s == 0) {
            header[23] = 16; // length in words
            header[25] = 64; // volume
            header[29] = 16; // loop length in words, loop start 0
        }
        mod += header;
    }
    mod += char(1);   // song length
    mod += char(127); // restart byte
    mod += QByteArray(128, '\0');
    mod += "M.K.";
    QByteArray pattern(64 * 4 * 4, '\0');
    const int period = 428;
    pattern[0] = char(period >> 8); // sample 1 high nibble 0
    pattern[1] = char(period & 0xff);
    pattern[2] = char(0x1f); // sample 1 low nibble, effect F: speed
    pattern[3] = char(0x01);
    const int breakCell = (7 * 4 + 1) * 4; // row 7, channel 2
    pattern[breakCell + 2] = char(0x0d);   // effect D: pattern break to row 0
    mod += pattern;
    for (int i = 0; i < 32; ++i)
        mod += char(i < 16 ? 64 : -64);
    return mod;
}

float peak(const std::vector<float> &samples) {
    float p = 0.0f;
    for (float v : samples)
        p = std::max(p, std::fabs(v));
    return p;
}

std::string write(const QTemporaryDir &dir, const char *name, const QByteArray &bytes) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", name);
    return f.fileName().toStdString();
}

} // namespace

class TestPlatformModplug : public QObject {
    Q_OBJECT
  private slots:
    void loopingDecidesWhetherMusicGoesPastItsEnd_data() {
        QTest::addColumn<QString>("params");
        QTest::addColumn<bool>("soundAfterEnd");
        QTest::newRow("loop|True") << "loop|True" << true;
        QTest::newRow("any case") << "LOOP|true" << true;
        QTest::newRow("among others") << "volume|50|loop|True" << true;
        QTest::newRow("loop|False") << "loop|False" << false;
        QTest::newRow("no parameters") << "" << false;
        QTest::newRow("key without value") << "loop" << false;
    }
    void loopingDecidesWhetherMusicGoesPastItsEnd() {
        QFETCH(QString, params);
        QFETCH(bool, soundAfterEnd);
        QTemporaryDir dir;
        const std::string file = write(dir, "2.mod", tinyMod());
        CaptureAudioOutput sink(Rate);
        OpenMptModPlug plug(sink);

        const std::int32_t p = plug.ModPlug_CreateEx(params.toStdString());
        QVERIFY(p != 0);
        QCOMPARE(plug.ModPlug_Load(p, file), std::int16_t(1));
        QVERIFY(sink.pull(Rate / 10) == std::vector<float>(2 * Rate / 10)); // idle until played
        QCOMPARE(plug.ModPlug_Play(p), 1);
        QVERIFY(peak(sink.pull(Rate / 20)) > 0.05f);

        // Twelve times the song's length later.
        sink.pull(2 * Rate);
        const float late = peak(sink.pull(Rate / 5));
        QCOMPARE(late > 0.05f, soundAfterEnd);
        if (!soundAfterEnd)
            QCOMPARE(late, 0.0f);
        QCOMPARE(plug.ModPlug_Destroy(p), 1);
    }

    void stopAndDestroyEndTheStream() {
        QTemporaryDir dir;
        const std::string file = write(dir, "Luna1.xm", tinyMod());
        CaptureAudioOutput sink(Rate);
        OpenMptModPlug plug(sink);
        const std::int32_t p = plug.ModPlug_CreateEx("loop|True");
        QCOMPARE(plug.ModPlug_SetWindow(p, 0x1234), 1);
        plug.ModPlug_Load(p, file);
        plug.ModPlug_Play(p);
        QVERIFY(peak(sink.pull(Rate / 20)) > 0.05f);

        QCOMPARE(plug.ModPlug_Stop(p), 1);
        QCOMPARE(sink.openStreams(), 0);
        QCOMPARE(peak(sink.pull(Rate / 20)), 0.0f);

        plug.ModPlug_Play(p); // playing again after a stop is allowed
        QVERIFY(peak(sink.pull(Rate / 20)) > 0.05f);

        QCOMPARE(plug.ModPlug_Destroy(p), 1);
        QCOMPARE(sink.openStreams(), 0);
        QCOMPARE(plug.playerCount(), 0);
        QCOMPARE(peak(sink.pull(Rate / 20)), 0.0f);

        // The handle is dead now.
        QCOMPARE(plug.ModPlug_Play(p), 0);
        QCOMPARE(plug.ModPlug_Load(p, file), std::int16_t(0));
        QCOMPARE(plug.ModPlug_Stop(p), 0);
        QCOMPARE(plug.ModPlug_Destroy(p), 0);
        QCOMPARE(sink.openStreams(), 0);

        // A plug-in torn down while a player plays closes its stream first.
        {
            OpenMptModPlug other(sink);
            const std::int32_t q = other.ModPlug_CreateEx("loop|True");
            other.ModPlug_Load(q, file);
            other.ModPlug_Play(q);
            QCOMPARE(sink.runningStreams(), 1);
        }
        QCOMPARE(sink.openStreams(), 0);
    }

    void badModuleGivesSilentPlayer_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // null: no file is made
        QByteArray noise(4096, '\0');
        quint32 x = 2463534242u;
        for (char &c : noise) {
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            c = char(x);
        }
        QTest::newRow("missing") << "night9.xm" << QByteArray();
        QTest::newRow("empty") << "night3.xm" << QByteArray("");
        QTest::newRow("text") << "night19.xm" << QByteArray("Extended Module: not really\n");
        QTest::newRow("noise") << "Whenange.xm" << noise;
        QTest::newRow("cut before tag") << "Night1.xm" << tinyMod().left(1000);
        QTest::newRow("folder") << "Alonesh.it" << QByteArray("<folder>");
    }
    void badModuleGivesSilentPlayer() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const std::string file = dir.filePath(name).toStdString();
        if (bytes == "<folder>")
            QVERIFY(QDir(dir.path()).mkdir(name));
        else if (!bytes.isNull())
            write(dir, name.toLatin1().constData(), bytes);

        CaptureAudioOutput sink(Rate);
        OpenMptModPlug plug(sink);
        const std::int32_t p = plug.ModPlug_CreateEx("loop|True");
        QCOMPARE(plug.ModPlug_Load(p, file), std::int16_t(0));
        plug.ModPlug_Play(p);
        QCOMPARE(peak(sink.pull(Rate / 2)), 0.0f);
        plug.ModPlug_Stop(p);
        plug.ModPlug_Destroy(p);

        // A bad file loaded over a good one silences the player too.
        const std::int32_t q = plug.ModPlug_CreateEx("loop|True");
        plug.ModPlug_Load(q, write(dir, "good.mod", tinyMod()));
        plug.ModPlug_Play(q);
        QVERIFY(peak(sink.pull(Rate / 20)) > 0.05f);
        QCOMPARE(plug.ModPlug_Load(q, file), std::int16_t(0));
        QCOMPARE(peak(sink.pull(Rate / 20)), 0.0f);
        plug.ModPlug_Destroy(q);
    }

    // The sink's pulls stand in for the sound card's callback thread while the
    // GUI thread switches tracks: a render must never see a freed module.
    void trackChangesWhileTheCallbackRenders() {
        QTemporaryDir dir;
        const std::string file = write(dir, "Luna1.xm", tinyMod());
        CaptureAudioOutput sink(Rate);
        OpenMptModPlug plug(sink);
        std::atomic<bool> done{false};
        std::atomic<long> loudPulls{0};
        std::thread callback([&] {
            while (!done) {
                if (peak(sink.pull(256)) > 0.05f)
                    ++loudPulls;
                std::this_thread::yield(); // a device, too, waits between buffers
            }
        });
        for (int i = 0; i < 60; ++i) {
            const std::int32_t p = plug.ModPlug_CreateEx("loop|True");
            plug.ModPlug_Load(p, file);
            plug.ModPlug_Play(p);
            plug.ModPlug_Load(p, file); // a module swapped under a playing stream
            if (i % 2)
                plug.ModPlug_Stop(p);
            plug.ModPlug_Destroy(p);
        }
        const std::int32_t last = plug.ModPlug_CreateEx("loop|True");
        plug.ModPlug_Load(last, file);
        plug.ModPlug_Play(last);
        while (loudPulls == 0)
            std::this_thread::yield();
        done = true;
        callback.join();
        plug.ModPlug_Destroy(last);
        QCOMPARE(sink.openStreams(), 0);
    }

    // Under an ALSA configuration of the test's own (and no sound server), the
    // plug-in in a program of its own: without a device it must not abort, as
    // PortAudio 19.6 does when asked to list no devices, and says why once.
    void noSoundDeviceGivesSilenceAndOneLine_data() {
        QTest::addColumn<QByteArray>("alsaConfiguration");
        QTest::addColumn<QString>("said");
        QTest::newRow("no device defined")
            << QByteArray("# nothing\n")
            << "velwyn: no music: ALSA's configuration defines no sound device\n";
        QTest::newRow("a PCM that is neither default nor dmix")
            << QByteArray("pcm.elsewhere { type null }\n")
            << "velwyn: no music: ALSA's configuration defines no sound device\n";
        QTest::newRow("default device missing")
            << QByteArray("pcm.!default { type hw card 9 }\n")
            << "velwyn: no music: ALSA cannot open its default sound device "
               "(No such file or directory)\n";
        QTest::newRow("default device that takes the sound")
            << QByteArray("pcm.!default { type null }\n") << QString();
    }
    void noSoundDeviceGivesSilenceAndOneLine() {
        QFETCH(QByteArray, alsaConfiguration);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QFile conf(dir.filePath("asound.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(alsaConfiguration);
        conf.close();
        QFile module(dir.filePath("tiny.mod"));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.write(tinyMod());
        module.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ALSA_CONFIG_PATH", conf.fileName());
        env.insert("HOME", dir.path());
        env.insert("XDG_RUNTIME_DIR", dir.path());
        env.remove("PULSE_SERVER");
        env.insert("JACK_NO_START_SERVER", "1");
        QProcess player;
        player.setProcessEnvironment(env);
        player.start(PLAY_DEFAULT_PROGRAM, {module.fileName()});
        QVERIFY(player.waitForFinished(60000));
        QCOMPARE(player.exitStatus(), QProcess::NormalExit);
        QCOMPARE(player.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(player.readAllStandardError()), said);
    }
};

QTEST_GUILESS_MAIN(TestPlatformModplug)
#include "test_platform_modplug.moc"
