#pragma once
// A PDF file written whole or not at all, through a safe save: the pages go to
// a temporary file beside the target, which replaces the target only once
// every byte is on the disk, and only a regular file or a new name is ever
// replaced. Fonts are embedded; text stays text. GUI thread.
#include <QPageSize>
#include <QString>

#include <functional>

class QPdfWriter;

class PdfFile {
  public:
    // paper: the sheet size; title: the document's title in its properties.
    PdfFile(const QString &path, const QPageSize &paper, const QString &title);

    // Runs paint on a writer for the file, whose pages have a margin of
    // marginMm on every side; true when the file is in place. paint returns
    // false when it failed.
    bool write(const std::function<bool(QPdfWriter &)> &paint, double marginMm = 12.7,
               int resolution = 300);

    // One sentence for the user naming the path, the step that failed and the
    // system's reason; empty when nothing failed.
    QString errorMessage() const { return m_errorMessage; }

  private:
    QString m_path;
    QPageSize m_paper;
    QString m_title;
    QString m_errorMessage;
};
