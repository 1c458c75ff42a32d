#pragma once
// Where the picture of each card comes from: its built-in file in the data
// folder, or the user's own picture from a deck folder. The deck folder is
// listed by name only, once; each own picture is read when its card is first
// shown, on a worker thread of its own, fitted into the card box, and kept for
// the next showing. One picture is decoded at a time, within the decode budget
// of imagelimit, and the kept pictures hold at most 8 Mpx: the deck costs at
// most 32 MiB kept and one decode's 64 MiB output and 64 MiB decoder memory.
// The object lives on the GUI thread and signals there.
#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>

class CardPictures : public QObject {
    Q_OBJECT
  public:
    // builtIn[i] is the file of card i + 1 in the data folder.
    explicit CardPictures(QStringList builtIn = {}, QObject *parent = nullptr);
    // Stops reading as stopReading does.
    ~CardPictures() override;

    // Takes the user's own pictures from folder, by their names alone: for each
    // card the first file by name whose name without its extension is the
    // built-in one's ("Card7" for "Card7.BMP", in any letter case), names with
    // a picture format's extension first. Links are followed; only regular
    // files count. Nothing is opened or decoded here. A folder that cannot be
    // read, or holds no such file, leaves the built-in deck. Each problem is
    // reported through problemFound; messages call the folder shownName when
    // one is given.
    void useDeck(const QString &folder, const QString &shownName = {});

    // The file to load for card 1..N: an absolute path into the deck folder,
    // or the built-in file. Empty for any other card.
    QString path(int card) const;
    // The built-in file of card 1..N, whatever the deck; empty for any other.
    QString builtInPath(int card) const;
    bool isOwn(int card) const { return m_own.contains(card); }
    // How many cards show the user's own picture.
    int ownCount() const { return int(m_own.size()); }

    enum class State { Ready, Pending, Failed };
    struct Picture {
        State state = State::Failed;
        QImage image; // when Ready: fitted into the box, keeping its proportions
    };
    // The user's own picture of `card` fitted into `box` (in device pixels).
    // Pending starts reading it, unless that has begun: pictureRead(card)
    // follows, after which this says Ready or Failed. Failed also for a card
    // without an own picture; a failed picture is not read again.
    Picture ownPicture(int card, QSize box);

    // The picture of card 1..N as it is now in use (the user's own, else the
    // built-in one), read at once on the calling thread and fitted into box;
    // null when neither can be read. For documents, which want the pictures
    // sharper than the card box keeps them.
    QImage pictureNow(int card, QSize box) const;

    // True while an own picture is being read or waits to be.
    bool reading() const { return !m_reading.isEmpty(); }
    // Drops the reads that have not begun and cuts the running one short (its
    // file reads as ended, so the decoder finishes at once), then waits for
    // it; no pictureRead follows, and no picture is read after. For Quit,
    // which then does not wait for a deck's queued photos.
    void stopReading();

    // Every problem with the deck so far, in the order found.
    const QStringList &problems() const { return m_problems; }

  signals:
    void pictureRead(int card);
    void problemFound(const QString &message);

  private:
    void readDone(int card, QSize box, const QImage &image, QSize tooLarge);
    void report(const QString &message);
    QString shown(const QString &path) const;

    QStringList m_builtIn;
    QHash<int, QString> m_own;
    QStringList m_problems;
    QString m_deckFolder; // as the files are reached, and as messages name it
    QString m_shownFolder;
    QSize m_box;                 // what the kept pictures are fitted into
    QCache<int, QImage> m_ready; // costs in pixels
    QSet<int> m_failed;
    QSet<int> m_reading;
    std::atomic<bool> m_stop = false; // read by the worker
    QThreadPool m_pool;               // one thread: one picture in memory at a time
};
