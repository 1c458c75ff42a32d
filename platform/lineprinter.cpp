#include "platform/lineprinter.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QtLinePrinter::QtLinePrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return;
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Qt starts every job on its own default paper (A4); the printer's own
    // default is what it holds, so a Letter printer never stops for paper.
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid())
        m_printer->setPageSize(paper);
}

QtLinePrinter::QtLinePrinter(const QString &pdfFile)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfFile);
}

QtLinePrinter::~QtLinePrinter() = default;

bool QtLinePrinter::setFontSize(int points) {
    if (!m_printer || !m_printer->isValid() || points <= 0)
        return false;
    // A fixed-pitch face suits a line printer; the face is not part of the layout.
    m_font = fonts::withStandIn("Courier New", points);
    m_pages.assign(1, {});
    m_open = true;
    return true;
}

bool QtLinePrinter::printLine(std::string_view line) {
    if (!m_open)
        return false;
    m_pages.back().push_back(QString::fromUtf8(line.data(), qsizetype(line.size())));
    return true;
}

bool QtLinePrinter::newPage() {
    if (!m_open)
        return false;
    m_pages.emplace_back();
    return true;
}

bool QtLinePrinter::endDocument() {
    if (!m_open)
        return false;
    m_open = false;
    const auto pages = std::move(m_pages);
    m_pages.clear();

    QPainter painter;
    if (!painter.begin(m_printer.get()))
        return false;
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font, m_printer.get());
    const qreal spacing = metrics.lineSpacing();
    const qreal height = m_printer->height();

    qreal y = 0;
    bool first = true;
    for (const auto &page : pages) {
        if (!first) {
            if (!m_printer->newPage()) {
                m_printer->abort();
                painter.end();
                return false;
            }
            y = 0;
        }
        first = false;
        for (const QString &line : page) {
            // A page shorter than the plan continues on a fresh sheet rather
            // than losing lines below the printable area.
            if (y > 0 && y + spacing > height) {
                if (!m_printer->newPage()) {
                    m_printer->abort();
                    painter.end();
                    return false;
                }
                y = 0;
            }
            if (!line.isEmpty())
                painter.drawText(QPointF(0, y + metrics.ascent()), line);
            y += spacing;
        }
    }
    return painter.end() && m_printer->printerState() != QPrinter::Error;
}

void QtLinePrinter::abortDocument() {
    m_open = false;
    m_pages.clear();
}
