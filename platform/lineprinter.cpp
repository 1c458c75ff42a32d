/*
 * PagedLinePrinter keeps a document's lines page by page between setFontSize and endDocument or
 * abortDocument, and only endDocument hands them to a subclass's paint, which lays them out with
 * the shared drawPages. QtLinePrinter paints them on a QPrinter, either the default system printer
 * or a PDF file; PdfLinePrinter paints through QPdfWriter into a SafeSave file and records the
 * failed step. localePaper picks Letter or A4.
 */
#include "platform/lineprinter.h"

#include "platform/fonts.h"
#include "platform/safesave.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIODevice>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdint>
#include <utility>

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

// A size of zero or less, or a device that is not ready, fails without touching any document in
// progress.
bool PagedLinePrinter::setFontSize(int points) {
    if (!ready() || points <= 0)
        return false;
    // A fixed-pitch face suits a line printer; the face is not part of the layout.
    m_font = fonts::withStandIn("Courier New", points);
    // Any unended document is dropped; the buffer starts with one empty page so printLine always
    // has a last page to append to.
    m_pages.assign(1, {});
    m_open = true;
    return true;
}

bool PagedLinePrinter::printLine(std::string_view line) {
    // Lines and page ends are refused until setFontSize has opened a document, and again after it
    // is ended or aborted.
    if (!m_open)
        return false;
    m_pages.back().push_back(QString::fromUtf8(line.data(), qsizetype(line.size())));
    return true;
}

bool PagedLinePrinter::newPage() {
    if (!m_open)
        return false;
    m_pages.emplace_back();
    return true;
}

bool PagedLinePrinter::endDocument() {
    if (!m_open)
        return false;
    m_open = false;
    // The buffer is taken before painting, so even a failed paint leaves nothing behind and the
    // next document needs setFontSize.
    const Pages pages = std::exchange(m_pages, {});
    return paint(pages, m_font);
}

void PagedLinePrinter::abortDocument() {
    m_open = false;
    m_pages.clear();
}

bool PagedLinePrinter::drawPages(QPainter &painter, QPagedPaintDevice &device, const Pages &pages,
                                 const QFont &font) {
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    const qreal spacing = metrics.lineSpacing();
    const qreal height = device.height();

    qreal y = 0;
    bool first = true;
    for (const auto &page : pages) {
        if (!first) {
            if (!device.newPage())
                return false;
            y = 0;
        }
        first = false;
        for (const QString &line : page) {
            // A page shorter than the plan continues on a fresh sheet rather
            // than losing lines below the printable area.
            if (y > 0 && y + spacing > height) {
                // The y > 0 test puts at least one line on every sheet; with height 100 and
                // spacing 12, eight lines fit (the ninth would end at 108) before a new sheet
                // starts.
                if (!device.newPage())
                    return false;
                y = 0;
            }
            // Empty lines are not drawn but still take their line of space.
            if (!line.isEmpty())
                painter.drawText(QPointF(0, y + metrics.ascent()), line);
            y += spacing;
        }
    }
    return true;
}

std::unique_ptr<QtLinePrinter> QtLinePrinter::systemDefault() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Qt starts every job on its own default paper (A4); the printer's own
    // default is what it holds, so a Letter printer never stops for paper.
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid())
        printer->setPageSize(paper);
    return std::unique_ptr<QtLinePrinter>(new QtLinePrinter(std::move(printer)));
}

QtLinePrinter::QtLinePrinter(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

QtLinePrinter::QtLinePrinter(const QString &pdfFile)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfFile);
}

QtLinePrinter::~QtLinePrinter() = default;

bool QtLinePrinter::ready() const {
    return m_printer && m_printer->isValid();
}

bool QtLinePrinter::paint(const Pages &pages, const QFont &font) {
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        return false;
    if (!drawPages(painter, *m_printer, pages, font)) {
        m_printer->abort();
        painter.end();
        return false;
    }
    // A printer left in the Error state counts as a failure even when the painter ended.
    return painter.end() && m_printer->printerState() != QPrinter::Error;
}

PdfLinePrinter::PdfLinePrinter(const QString &path, const QPageSize &paper)
    : m_path(path), m_paper(paper) {}

bool PdfLinePrinter::paint(const Pages &pages, const QFont &font) {
    SafeSave file(m_path);
    // Maps the step SafeSave reports to a Failure and copies its texts; a failure with no step
    // recorded counts as CannotWrite. Returning false lets it stand as the paint's result.
    const auto failed = [&] {
        switch (file.failedStep()) {
        case SafeSave::Step::None:
        case SafeSave::Step::CannotWrite:
            m_failure = Failure::CannotWrite;
            break;
        case SafeSave::Step::NotAFile:
            m_failure = Failure::NotAFile;
            break;
        case SafeSave::Step::CannotCreate:
            m_failure = Failure::CannotCreate;
            break;
        case SafeSave::Step::CannotReplace:
            m_failure = Failure::CannotReplace;
            break;
        }
        m_errorString = file.reason();
        m_errorMessage = file.errorMessage();
        return false; // the temporary file goes with `file`
    };
    QIODevice *device = file.open();
    if (!device)
        return failed();
    {
        // The block destroys painter and writer before commit, so the PDF is complete on the
        // device when it is committed.
        QPdfWriter writer(device);
        writer.setPageSize(m_paper);
        // Half an inch on every side: the 61 lines of the fullest page fit on
        // Letter as on A4.
        writer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
        writer.setCreator(QCoreApplication::applicationName());
        QPainter painter;
        // A failed begin or page break returns before commit, so the target is left untouched.
        if (!painter.begin(&writer) || !drawPages(painter, writer, pages, font)) {
            m_failure = Failure::CannotWrite;
            m_errorString = device->errorString();
            m_errorMessage = QStringLiteral("%1 could not be written (%2).")
                                 .arg(file.shownPath(), m_errorString);
            return false;
        }
        painter.end();
    }
    return file.commit() || failed();
}

QPageSize localePaper() {
#if defined(__GLIBC__)
    // The locale's own paper (LC_PAPER), as the C library knows it.
    const auto height = int(reinterpret_cast<intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    return QPageSize(height == 279 ? QPageSize::Letter : QPageSize::A4);
#else
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
#endif
}
