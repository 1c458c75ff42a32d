// How long a full Zodiac reading (13 positions, five pages) takes to lay out and
// hand to Qt's printing path, and how long the reading document of a Celtic
// Cross reading takes to save with its card pictures. Both menu commands run
// on the GUI thread, so these are the pauses the user sees. The printout is
// written to a PDF file, which is what Qt hands to CUPS for a real printer.
// Run in the data folder (the document reads the built-in card pictures).
#include "content/catalogue.h"
#include "platform/cardpictures.h"
#include "platform/clockrandom.h"
#include "platform/lineprinter.h"
#include "platform/pdffile.h"
#include "print/printjob.h"
#include "print/readingdocument.h"
#include "print/readingrecord.h"
#include "reading/readingsession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    FixedClockRandom rng(30000.0f);
    reading::ReadingSession session(rng);
    session.chooseSpread(6);
    session.deal();

    std::vector<double> ms;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer t;
        t.start();
        QtLinePrinter printer(dir.filePath(QString("zodiac%1.pdf").arg(run)));
        print::PSetup(session, printer);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Zodiac reading to PDF: median %.1f ms, best %.1f ms, worst %.1f ms (20 runs)\n",
                ms[ms.size() / 2], ms.front(), ms.back());

    // The document: each save reads its pictures anew, as the program does.
    QStringList builtIn;
    for (int card = 1; card <= content::kCardCount; ++card)
        builtIn << QDir::current().filePath(QString::fromStdString(content::pictureFileName(card)));
    CardPictures pictures(builtIn);
    session.endReading();
    session.chooseSpread(content::kStartSpreadCode);
    session.deal("What does the coming season ask of me?");
    std::vector<double> doc;
    qint64 bytes = 0;
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer t;
        t.start();
        const print::ReadingRecord record = print::readingRecord(session);
        const QString path = dir.filePath(QString("celtic%1.pdf").arg(run));
        PdfFile pdf(path, QPageSize(QPageSize::A4), record.title);
        const bool ok = pdf.write([&](QPdfWriter &writer) {
            return print::paintReadingDocument(
                record,
                [&](int card) {
                    return pictures.pictureNow(card, QSize(print::kDocumentPictureWidth,
                                                           2 * print::kDocumentPictureWidth));
                },
                writer);
        });
        doc.push_back(t.nsecsElapsed() / 1e6);
        if (!ok)
            return 1;
        bytes = QFileInfo(path).size();
    }
    std::sort(doc.begin(), doc.end());
    std::printf("Celtic Cross document with pictures: median %.1f ms, best %.1f ms, worst %.1f ms "
                "(10 runs), %lld bytes\n",
                doc[doc.size() / 2], doc.front(), doc.back(), static_cast<long long>(bytes));
    return 0;
}
