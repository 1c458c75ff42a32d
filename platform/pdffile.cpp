/*
 * Writes a PDF through a SafeSave: the temporary file's device is opened first, a QPdfWriter is
 * set up on it with the paper, margins, resolution and title, the caller's paint function draws
 * the pages, and only then is the file committed over the target. Each failure leaves one message
 * in m_errorMessage.
 */
#include "platform/pdffile.h"

#include "platform/safesave.h"
#include <QCoreApplication>
#include <QMarginsF>
#include <QPdfWriter>

#include <QDir>

PdfFile::PdfFile(const QString &path, const QPageSize &paper, const QString &title)
    : m_path(path), m_paper(paper), m_title(title) {}

bool PdfFile::write(const std::function<bool(QPdfWriter &)> &paint, double marginMm,
                    int resolution) {
    SafeSave file(m_path);
    QIODevice *device = file.open();
    if (!device) {
        m_errorMessage = file.errorMessage();
        return false;
    }
    {
        // The writer lives only in this inner block, so it is destroyed before commit() flushes,
        // syncs and renames the file.
        QPdfWriter writer(device);
        writer.setPageSize(m_paper);
        writer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm),
                              QPageLayout::Millimeter);
        writer.setResolution(resolution);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(m_title);
        if (!paint(writer)) {
            // The temporary file goes with `file`; the target is untouched.
            m_errorMessage = QStringLiteral("The PDF could not be written to %1.")
                                 .arg(QDir::toNativeSeparators(m_path));
            return false;
        }
    }
    // Flush, sync or rename failures carry SafeSave's own sentence, which names the step and the
    // system's reason.
    if (!file.commit()) {
        m_errorMessage = file.errorMessage();
        return false;
    }
    return true;
}
