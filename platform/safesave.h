#pragma once
// Saving a file the user named, whole or not at all, and only ever as a
// regular file. A name that is a link is followed to its end, which must be a
// regular file; a device, named pipe, socket or folder at the end (or a link
// that leads nowhere) is refused before anything is opened, so a named pipe
// never blocks the save. The bytes go to a new file beside the target, which
// replaces the target only once every byte is on the disk; the old file stays
// whole whatever step fails, and no temporary file is left behind.
// File names are handled as the system's bytes, so a folder whose name is not
// valid text can be saved into through /proc/self/fd (see SaveFolder).
// Threads: one object on one thread.
#include <QByteArray>
#include <QString>

#include <memory>

#include <sys/types.h>

class QFile;
class QIODevice;

class SafeSave {
  public:
    enum class Step {
        None,
        NotAFile,      // the name leads to something other than a regular file or a new name
        CannotCreate,  // no new file can be made beside the target
        CannotWrite,   // the bytes could not all be written and kept (disk full, device error)
        CannotReplace, // the finished file could not take the target's place
    };

    explicit SafeSave(const QString &path);
    // Removes the unfinished temporary file, if any; the target is untouched.
    ~SafeSave();
    SafeSave(const SafeSave &) = delete;
    SafeSave &operator=(const SafeSave &) = delete;

    // The device to write the file's bytes to; null when the name is refused
    // or no file can be made. Owned by this object.
    QIODevice *open();
    // Puts the written file in place of the target. True only when it is
    // there with every byte; false when any step failed, the old file whole.
    bool commit();

    Step failedStep() const { return m_step; }
    // The system's reason for the failure, or why the name is refused.
    QString reason() const { return m_reason; }
    // One sentence for the user naming the path, the step and the reason;
    // empty when nothing failed.
    QString errorMessage() const;
    // The path as messages show it (a /proc/self/fd folder by its own name).
    QString shownPath() const { return m_shown; }

  private:
    bool resolve();
    void fail(Step step, const QString &reason);
    void discard();

    QByteArray m_target; // the regular file or new name at the end of the links
    QByteArray m_temp;
    QString m_shown;
    std::unique_ptr<QFile> m_file;
    int m_fd = -1;
    bool m_exists = false; // the target is a regular file to be replaced
    mode_t m_mode = 0;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    Step m_step = Step::None;
    QString m_reason;
};

// The folder a save is proposed in: the user's Documents folder (as the XDG
// user-dirs file names it, else ~/Documents), else the home folder ($HOME,
// else the account's). Both are found by the bytes of their names; a folder
// whose name is not valid text is held open and reached through
// /proc/self/fd while this object lives, so create it before the file dialog
// and keep it until the save has ended. Not copyable.
class SaveFolder {
  public:
    SaveFolder();
    ~SaveFolder();
    SaveFolder(const SaveFolder &) = delete;
    SaveFolder &operator=(const SaveFolder &) = delete;

    // fileName in the proposed folder; fileName alone when no folder was found.
    QString proposedPath(const QString &fileName) const;
    // Empty when a folder was found; else one sentence for the user saying
    // that neither Documents nor the home folder can be found.
    QString problem() const { return m_problem; }

  private:
    QString m_folder;
    QString m_problem;
    int m_fd = -1;
};
