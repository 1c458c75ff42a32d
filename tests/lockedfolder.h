#pragma once
// A folder, made by the test, that refuses new files. File modes alone do not
// stop root, so the folder is also made immutable (chattr +i) where the file
// system allows it; the destructor unlocks it again so it can be removed.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

class LockedFolder {
  public:
    explicit LockedFolder(const QString &path) : m_path(path) {
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        if (takesFiles()) {
            m_immutable = QProcess::execute("chattr", {"+i", path}) == 0;
            m_locked = m_immutable && !takesFiles();
        } else {
            m_locked = true;
        }
    }
    ~LockedFolder() {
        if (m_immutable)
            QProcess::execute("chattr", {"-i", m_path});
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    // False when nothing here could stop this user from writing.
    bool locked() const { return m_locked; }
    const QString &path() const { return m_path; }
    // Everything the folder holds, hidden files included.
    QStringList entries() const {
        return QDir(m_path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                      QDir::System);
    }

  private:
    bool takesFiles() const {
        QFile probe(m_path + "/probe");
        const bool made = probe.open(QIODevice::WriteOnly);
        probe.remove();
        return made;
    }
    QString m_path;
    bool m_immutable = false;
    bool m_locked = false;
};
