#pragma once
// A folder named on the command line, kept as the bytes the system passed.
// Qt holds file names as Unicode and cannot write a name that is not valid in
// the system's encoding (a Latin-1 name on a UTF-8 system); such a folder is
// opened once and reached through /proc/self/fd while this object lives.
// Not copyable; create before and destroy after every use of path().
#include <QByteArray>
#include <QString>

class CommandLineFolder {
  public:
    // name: as given, relative to the working folder or absolute; may be empty.
    explicit CommandLineFolder(const QByteArray &name);
    ~CommandLineFolder();
    CommandLineFolder(const CommandLineFolder &) = delete;
    CommandLineFolder &operator=(const CommandLineFolder &) = delete;

    // An absolute path Qt can open the folder and its files by; empty when
    // no name was given.
    const QString &path() const { return m_path; }
    // The name as well as it can be shown, for messages.
    QString shownName() const;

  private:
    QByteArray m_name;
    QString m_path;
    int m_fd = -1;
};
