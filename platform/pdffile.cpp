#include "platform/pdffile.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPdfWriter>
#include <QSaveFile>

PdfFile::PdfFile(const QString &path, const QPageSize &paper, const QString &title)
    : m_path(path), m_paper(paper), m_title(title) {}

bool PdfFile::write(const std::function<bool(QPdfWriter &)> &paint, double marginMm,
                    int resolution) {
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_failure = Failure::CannotCreate;
        m_errorString = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageSize(m_paper);
        writer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm),
                              QPageLayout::Millimeter);
        writer.setResolution(resolution);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(m_title);
        if (!paint(writer)) {
            m_failure = Failure::CannotWrite;
            m_errorString = file.errorString();
            return false; // the temporary file goes with `file`
        }
    }
    if (!file.commit()) {
        m_failure = Failure::CannotWrite;
        m_errorString = file.errorString();
        return false;
    }
    return true;
}
