#include "app/readingoutput.h"

#include "content/uitext.h"
#include "platform/pdffile.h"
#include "platform/safesave.h"

#include "platform/windowkit.h"
#include "print/printjob.h"
#include "print/readingdocument.h"
#include "print/readingrecord.h"
#include <QPdfWriter>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {
// The name a reading is proposed to be kept under: the spread's caption and
// the date of the deal. Characters that a file name cannot hold on every
// system become blanks.
QString proposedPdfName(const print::ReadingRecord &record) {
    QString caption = record.title;
    caption.replace(QRegularExpression(R"([/\\:*?"<>|])"), " ");
    return qs(content::kPdfFileName)
        .arg(caption.simplified(), record.dealtAt.date().toString(Qt::ISODate));
}
} // namespace

ReadingOutput::ReadingOutput(reading::ReadingSession &session, CardPictures &pictures,
                             PrinterFactory printers, messagebox::Sink &messages, QWidget *window)
    : QObject(window), m_session(session), m_pictures(pictures), m_printers(std::move(printers)),
      m_messages(messages), m_window(window) {}

// A print job that cannot start or fails says so; the job itself still stops
// at the first error and prints nothing more.
void ReadingOutput::print() {
    std::unique_ptr<LinePrinter> printer = m_printers ? m_printers() : nullptr;
    if (!printer) {
        warn(qs(content::kNoPrinter));
        return;
    }
    if (!print::PSetup(m_session, *printer))
        warn(qs(content::kPrintFailed));
}

void ReadingOutput::save() {
    if (!m_session.hasReading())
        return;
    const print::ReadingRecord record = print::readingRecord(m_session);
    // Documents, else the home folder, found by its bytes and held open until
    // the save is over.
    const SaveFolder folder;
    if (!folder.problem().isEmpty())
        warn(folder.problem());
    QFileDialog dialog(m_window, qs(content::kPdfDialogTitle),
                       folder.proposedPath(proposedPdfName(record)), qs(content::kPdfFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(qs(content::kPdfSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString title =
        qs(content::kKeptDocumentTitle).arg(record.title, print::dealtAtText(record.dealtAt));
    PdfFile pdf(path, localePaper(), title);
    const auto pictures = [this](int card) {
        return m_pictures.pictureNow(
            card, QSize(print::kDocumentPictureWidth, 2 * print::kDocumentPictureWidth));
    };
    if (pdf.write([&](QPdfWriter &writer) {
            return print::paintReadingDocument(record, pictures, writer);
        }))
        return;
    warn(pdf.errorMessage());
}

void ReadingOutput::copy() {
    if (m_session.hasReading())
        QGuiApplication::clipboard()->setText(print::copyText(print::readingRecord(m_session)));
}

void ReadingOutput::warn(const QString &text) {
    m_messages.show(m_window,
                    {QCoreApplication::applicationName(), text, messagebox::Icon::Warning});
}
