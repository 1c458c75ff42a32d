#pragma once
// A printer used as a line printer: one string per line, top to bottom, with
// explicit page ends. Units: font size in points. Threads: the GUI thread only.
// Ownership: a LinePrinter owns the document it is building until it is ended
// (handed to the printer) or aborted (discarded).
#include <QFont>
#include <QPageSize>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class LinePrinter;

// Makes the printer a print job writes to: the system's default printer in
// the program, a recording printer in tests; nullptr when no printer is set up.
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

// Collects a document's lines page by page; endDocument paints them in one go,
// so an aborted document never reaches the device (a print spooler would
// otherwise send whatever was painted when the painter ends). Lines are set
// from the top of the printable area in a fixed-pitch face.
class PagedLinePrinter : public LinePrinter {
  public:
    bool setFontSize(int points) override;
    bool printLine(std::string_view line) override;
    bool newPage() override;
    bool endDocument() override;
    void abortDocument() override;

  protected:
    using Pages = std::vector<std::vector<QString>>;
    // Whether a document can be started at all.
    virtual bool ready() const = 0;
    // Paints the pages on the device; false when the device failed.
    virtual bool paint(const Pages &pages, const QFont &font) = 0;
    // Paints the pages with a painter already begun on the device. A page that
    // holds fewer lines than the document's page continues on a fresh sheet.
    // False when the device refused a new page.
    static bool drawPages(QPainter &painter, QPagedPaintDevice &device, const Pages &pages,
                          const QFont &font);

  private:
    QFont m_font;
    Pages m_pages;
    bool m_open = false;
};

// The system's default printer through Qt's printing (CUPS on Linux), or a PDF
// file written by Qt's printing for checks without a print service. Once
// endDocument has begun painting, Qt cannot take the job back: a page break that
// fails there (Qt fails one only when the printer is no longer active) ends the
// job with what was painted so far.
class QtLinePrinter : public PagedLinePrinter {
  public:
    // The default printer on its own default paper, or nullptr when no printer
    // is set up.
    static std::unique_ptr<QtLinePrinter> systemDefault();
    explicit QtLinePrinter(const QString &pdfFile);
    ~QtLinePrinter() override;

  protected:
    bool ready() const override;
    bool paint(const Pages &pages, const QFont &font) override;

  private:
    explicit QtLinePrinter(std::unique_ptr<QPrinter> printer);
    std::unique_ptr<QPrinter> m_printer;
};

// A PDF file of the document, written whole or not at all through SafeSave:
// the pages go to a temporary file beside the target, which replaces the
// target only once every byte is on the disk; a name that leads to anything but
// a regular file or a new name is refused. Text is kept as text (selectable and
// searchable).
class PdfLinePrinter : public PagedLinePrinter {
  public:
    enum class Failure {
        None,
        NotAFile,      // the name leads to a device, pipe, socket, folder or nowhere
        CannotCreate,  // the folder does not take a new file (not writable, missing)
        CannotWrite,   // the file could not be finished (disk full, device error)
        CannotReplace, // the finished file could not take the old one's place
    };
    // paper: the sheet size; lines start inside a margin on every side.
    PdfLinePrinter(const QString &path, const QPageSize &paper);

    Failure failure() const { return m_failure; }
    // The system's reason for the failure, for the user.
    QString errorString() const { return m_errorString; }
    // One sentence for the user naming the file, the failed step and the reason.
    QString errorMessage() const { return m_errorMessage; }

  protected:
    bool ready() const override { return true; }
    bool paint(const Pages &pages, const QFont &font) override;

  private:
    QString m_path;
    QPageSize m_paper;
    Failure m_failure = Failure::None;
    QString m_errorString;
    QString m_errorMessage;
};

// The paper of the user's locale: Letter where the locale uses it, else A4.
QPageSize localePaper();
