#pragma once
// A PDF file written whole or not at all: the pages go to a temporary file
// beside the target, which replaces the target only once every byte is on the
// disk. Fonts are embedded; text stays text. GUI thread.
#include <QPageSize>
#include <QString>

#include <functional>

class QPdfWriter;

class PdfFile {
  public:
    enum class Failure {
        None,
        CannotCreate, // the folder does not take a new file (not writable, missing)
        CannotWrite,  // the file could not be finished (disk full, device error)
    };
    // paper: the sheet size; title: the document's title in its properties.
    PdfFile(const QString &path, const QPageSize &paper, const QString &title);

    // Runs paint on a writer for the file, whose pages have a margin of
    // marginMm on every side; true when the file is in place. paint returns
    // false when it failed.
    bool write(const std::function<bool(QPdfWriter &)> &paint, double marginMm = 12.7,
               int resolution = 300);

    Failure failure() const { return m_failure; }
    // The system's reason for the failure, for the user.
    QString errorString() const { return m_errorString; }

  private:
    QString m_path;
    QPageSize m_paper;
    QString m_title;
    Failure m_failure = Failure::None;
    QString m_errorString;
};
