// Keeping a reading from the main window: "Print Reading" on a printer that is
// missing or fails, and "Save Reading as PDF..." through the save dialog.
#include "app/form99.h"
#include "appfixture.h"
#include "content/spreads.h"
#include "content/uitext.h"
#include "lockedfolder.h"
#include "platform/messagebox.h"
#include "platform/windowkit.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// Runs `answer` on the save dialog once it is open (the test's own stand-in for
// the user); the dialog is left open when none appears in time.
void whenDialogOpens(std::function<void(QFileDialog *)> answer) {
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

// Answers the save dialog as a user does: the name typed into its name box,
// then Save. (selectFile() may keep the proposed name while the dialog is
// still reading its folder.)
void typeName(QFileDialog *dialog, const QString &path) {
    auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(name);
    name->setText(path);
    static_cast<QDialog *>(dialog)->accept();
}
} // namespace

class TestAppPrint : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    int failAt = -1;        // the printer call that fails, -1 none
    bool noPrinter = false; // the factory finds no printer
    std::unique_ptr<RecordingPrinter> lastPrinter;
    std::unique_ptr<TestProgram> t;
    Form99 *f = nullptr;

    QStringList texts() const {
        QStringList out;
        for (const messagebox::Message &m : t->messages.list)
            out << m.text;
        return out;
    }

  private slots:
    void initTestCase() {
        QDir::setCurrent(qEnvironmentVariable("VELWYN_DATA_DIR"));
        // The user's folders: a home of the test's own, with a Documents folder.
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
        QVERIFY(QDir(home.path()).mkdir("Documents"));
    }
    void init() {
        t = std::make_unique<TestProgram>([this]() -> std::unique_ptr<LinePrinter> {
            if (noPrinter)
                return nullptr;
            lastPrinter = std::make_unique<RecordingPrinter>(failAt);
            return std::make_unique<ForwardingPrinter>(*lastPrinter);
        });
        f = t->program.showMainWindow();
        t->messages.list.clear();
        failAt = -1;
        noPrinter = false;
    }
    void cleanup() {
        t.reset();
        lastPrinter.reset();
        closeAll();
    }

    // With no printer set up, or a printer that fails at any one of its calls,
    // the user hears it once, in one message that names what to do; the job
    // stops there. A job that succeeds says nothing.
    void failedPrintSaysSoOnce() {
        f->Command19_Click();
        noPrinter = true;
        triggerAction(f, "Print_Reading");
        QCOMPARE(texts(), QStringList{qs(content::kNoPrinter)});
        QCOMPARE(t->messages.list[0].icon, messagebox::Icon::Warning);
        noPrinter = false;

        t->messages.list.clear();
        triggerAction(f, "Print_Reading");
        QCOMPARE(texts(), QStringList());
        const std::vector<std::string> all = lastPrinter->calls;
        QVERIFY(all.size() > 100);
        for (failAt = 0; failAt < int(all.size()); ++failAt) {
            t->messages.list.clear();
            triggerAction(f, "Print_Reading");
            QCOMPARE(texts(), QStringList{qs(content::kPrintFailed)});
            QCOMPARE(lastPrinter->calls.size(), size_t(failAt + 1));
            QCOMPARE(lastPrinter->aborts, 1);
        }
    }

    // The dialog proposes the Documents folder and a name made of the dealt
    // spread's caption and the date of the deal, without the characters a file
    // name cannot hold.
    void pdfDialogProposesDocumentsAndName_data() {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QString>("name");
        QTest::newRow("Celtic Cross") << "Celtic_Cross"
                                      << "Celtic Cross";
        QTest::newRow("Questions /Answers") << "Question_Answers"
                                            << "Questions Answers";
        QTest::newRow("3 Card") << "ThreePPF"
                                << "3 Card Past, Present, Future";
    }
    void pdfDialogProposesDocumentsAndName() {
        QFETCH(QString, spread);
        QFETCH(QString, name);
        const QDate before = QDate::currentDate();
        triggerAction(f, spread.toUtf8().constData());
        f->Command19_Click();
        QString proposed, title;
        whenDialogOpens([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        triggerAction(f, "Save_Reading_as_PDF");
        QCOMPARE(title, qs(content::kPdfDialogTitle));
        const QString folder = home.filePath("Documents");
        QVERIFY2(
            proposed == QDir(folder).filePath(name + " " + before.toString(Qt::ISODate) + ".pdf") ||
                proposed == QDir(folder).filePath(
                                name + " " + QDate::currentDate().toString(Qt::ISODate) + ".pdf"),
            qPrintable(proposed));
        // Cancelled: nothing is written and nothing is said.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QCOMPARE(texts(), QStringList());
    }

    // Without a Documents folder the home folder is proposed.
    void pdfDialogFallsBackToHome() {
        f->Command19_Click();
        QVERIFY(QDir(home.path()).rename("Documents", "Elsewhere"));
        QString proposed;
        whenDialogOpens([&](QFileDialog *dialog) {
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        triggerAction(f, "Save_Reading_as_PDF");
        QVERIFY(QDir(home.path()).rename("Elsewhere", "Documents"));
        QCOMPARE(QFileInfo(proposed).absolutePath(), QDir(home.path()).absolutePath());
    }

    // The chosen file receives the reading document, with ".pdf" added when the
    // name has no suffix; the printer is not asked.
    void pdfIsWrittenWhereTheUserChose() {
        f->Command19_Click();
        QTemporaryDir out;
        whenDialogOpens([&](QFileDialog *dialog) { typeName(dialog, out.filePath("my reading")); });
        triggerAction(f, "Save_Reading_as_PDF");
        QCOMPARE(texts(), QStringList());
        QFile pdf(out.filePath("my reading.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(!lastPrinter);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"my reading.pdf"});
    }

    // A folder that takes no file: one message naming the folder, and no file.
    void pdfIntoReadOnlyFolderSaysSo() {
        QTemporaryDir out;
        const LockedFolder folder(out.filePath("locked"));
        if (!folder.locked())
            QSKIP("no folder here refuses new files to this user");
        f->Command19_Click();
        whenDialogOpens(
            [&](QFileDialog *dialog) { typeName(dialog, folder.path() + "/reading.pdf"); });
        triggerAction(f, "Save_Reading_as_PDF");
        QCOMPARE(t->messages.list.size(), 1);
        QVERIFY2(
            t->messages.list[0].text.startsWith(folder.path() + "/reading.pdf cannot be saved"),
            qPrintable(t->messages.list[0].text));
        QCOMPARE(folder.entries(), QStringList());
    }
};

QTEST_MAIN(TestAppPrint)
#include "test_app_print.moc"
