#pragma once
// The folder the program reads its data files from. The files keep their own
// names; each is opened as that name inside this folder, so the process's
// working folder plays no part unless it is the folder chosen. A small value,
// copied freely; no widgets, any thread.
#include <QString>
#include <QStringList>

class DataFolder {
  public:
    // folder: where the data files lie; empty for the working folder.
    explicit DataFolder(QString folder = {});

    // The data folder of a run: `given` (from --data) when set; else the
    // installed data folder beside the executable, else the build's data
    // folder, whichever first holds any of `names`; else the working folder.
    static DataFolder choose(const QString &given, const QString &installed, const QString &build,
                             const QStringList &names);
    // True when folder holds at least one of the named files as a regular file.
    static bool holdsAny(const QString &folder, const QStringList &names);

    // The folder as given; empty for the working folder.
    const QString &path() const { return m_folder; }
    // Where the data file `name` lies: name inside the folder (the bare name
    // for the working folder).
    QString filePath(const QString &name) const;

  private:
    QString m_folder;
};
