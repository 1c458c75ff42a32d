#pragma once
// A printer used as a line printer: one string per line, top to bottom, with
// explicit page ends. Units: font size in points. Threads: the GUI thread only.
// Ownership: a LinePrinter owns the document it is building until it is ended
// (handed to the printer) or aborted (discarded).
#include <QFont>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QPrinter;
class LinePrinter;

// Makes the printer a print job writes to: the system's default printer in
// the program, a recording printer in tests.
using PrinterFactory = std::function<std::unique_ptr<LinePrinter>()>;

class LinePrinter {
  public:
    virtual ~LinePrinter() = default;
    // Starts a new document whose lines are set in a font of this size.
    virtual bool setFontSize(int points) = 0;
    // line: UTF-8 text, drawn as it is.
    virtual bool printLine(std::string_view line) = 0;
    virtual bool newPage() = 0;
    // Hands the document to the printer.
    virtual bool endDocument() = 0;
    // Discards the unfinished document: none of it reaches the printer.
    virtual void abortDocument() = 0;
};

// The system's default printer through Qt's printing (CUPS on Linux), or a PDF
// file for checks without a print service. Pages are kept in memory and painted
// in one go by endDocument, so an aborted document never reaches the spooler,
// which would otherwise send whatever was painted when the painter ends. Once
// endDocument has begun painting, Qt cannot take the job back: a page break that
// fails there (Qt fails one only when the printer is no longer active) ends the
// job with what was painted so far.
class QtLinePrinter : public LinePrinter {
  public:
    // The default printer on its default paper; with none installed every call
    // fails and nothing is shown.
    QtLinePrinter();
    explicit QtLinePrinter(const QString &pdfFile);
    ~QtLinePrinter() override;

    bool setFontSize(int points) override;
    bool printLine(std::string_view line) override;
    bool newPage() override;
    bool endDocument() override;
    void abortDocument() override;

    bool hasPrinter() const { return m_printer != nullptr; }

  private:
    std::unique_ptr<QPrinter> m_printer;
    QFont m_font;
    std::vector<std::vector<QString>> m_pages;
    bool m_open = false;
};
