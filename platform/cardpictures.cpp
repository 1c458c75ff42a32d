#include "platform/cardpictures.h"

#include "platform/datafile.h"
#include "platform/imagelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <atomic>

namespace {

// Pictures kept fitted into the box: the whole deck at the box's usual size.
constexpr int kKeptPixels = 8 * 1024 * 1024;

// A file whose reads fail once `stop` is set: a decoder reading it then meets
// the end of its data and finishes at once.
class StoppableFile : public QFile {
  public:
    explicit StoppableFile(const std::atomic<bool> &stop) : m_stop(stop) {}

  protected:
    qint64 readData(char *data, qint64 maxSize) override {
        return m_stop.load(std::memory_order_relaxed) ? -1 : QFile::readData(data, maxSize);
    }

  private:
    const std::atomic<bool> &m_stop;
};

struct Read {
    QImage image;
    QSize tooLarge; // the stated size of a picture over the decode budget
};

// Reads the picture at path fitted into box, keeping its proportions, so that
// a large photo costs the box rather than the photo (JPEG is decoded at the
// reduced size itself); a picture smaller than the box is read as it is. A
// picture whose decoder would hold more than the budget, as its header says,
// is not decoded. A null image when the file is no regular file, or no picture
// that Qt decodes within its allocation limit. Any thread.
Read readFitted(const QString &path, QSize box, const std::atomic<bool> &stop) {
    StoppableFile file(stop);
    if (!datafile::openRegular(path, file))
        return {};
    if (const auto cost = imagelimit::decoderCost(file); cost.bytes > imagelimit::kMaxDecoderBytes)
        return {{}, QSize(cost.width, cost.height)};
    imagelimit::limitQtReaders();
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && size.isEmpty())
        return {};
    // The box as the stored picture stands: turned when the file asks to be
    // shown turned a quarter.
    QSize fit = box;
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        fit.transpose();
    if (size.isValid() && (size.width() > fit.width() || size.height() > fit.height()))
        reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return {reader.read(), {}};
}

// For reads on the calling thread, which run to their end.
const std::atomic<bool> kNeverStop{false};

} // namespace

CardPictures::CardPictures(QStringList builtIn, QObject *parent)
    : QObject(parent), m_builtIn(std::move(builtIn)), m_ready(kKeptPixels) {
    m_pool.setMaxThreadCount(1);
}

CardPictures::~CardPictures() {
    stopReading();
}

void CardPictures::stopReading() {
    m_stop = true;
    m_pool.clear();
    m_pool.waitForDone();
    m_reading.clear();
}

QImage CardPictures::pictureNow(int card, QSize box) const {
    if (isOwn(card) && !m_failed.contains(card)) {
        const QImage own = readFitted(m_own.value(card), box, kNeverStop).image;
        if (!own.isNull())
            return own;
    }
    return readFitted(builtInPath(card), box, kNeverStop).image;
}

void CardPictures::useDeck(const QString &folder, const QString &shownName) {
    const QFileInfo info(folder);
    m_deckFolder = QDir(info.absoluteFilePath()).path();
    m_shownFolder = shownName.isEmpty() ? QDir::toNativeSeparators(folder) : shownName;
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        report(QStringLiteral("cannot read the deck folder %1; using the built-in cards")
                   .arg(m_shownFolder));
        return;
    }

    QHash<QString, int> cardOfStem;
    for (int i = 0; i < m_builtIn.size(); ++i)
        cardOfStem.insert(QFileInfo(m_builtIn[i]).completeBaseName().toLower(), i + 1);
    QSet<QString> pictureSuffixes;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        pictureSuffixes.insert(QString::fromLatin1(format).toLower());

    // In name order, so that of two files of one card the choice is the same
    // every run. Only the names are read here; a name that matches no card
    // costs nothing more.
    const QDir dir(m_deckFolder);
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QHash<int, QString> own;
    QSet<int> ownIsPictureName;
    for (const QString &name : names) {
        const QFileInfo file(name);
        const int card = cardOfStem.value(file.completeBaseName().toLower());
        if (card == 0)
            continue;
        const bool pictureName = pictureSuffixes.contains(file.suffix().toLower());
        if (own.contains(card) && (ownIsPictureName.contains(card) || !pictureName))
            continue;
        // A link counts by what it leads to: a FIFO, device or folder is no picture.
        const QString path = dir.filePath(name);
        if (!datafile::isRegular(path))
            continue;
        own.insert(card, path);
        if (pictureName)
            ownIsPictureName.insert(card);
    }
    if (own.isEmpty()) {
        const QString first = QFileInfo(m_builtIn.value(0)).completeBaseName();
        const QString last = QFileInfo(m_builtIn.value(m_builtIn.size() - 1)).completeBaseName();
        report(QStringLiteral("the deck folder %1 holds no card pictures named %2 .. %3; "
                              "using the built-in cards")
                   .arg(m_shownFolder, first, last));
        return;
    }
    m_own = std::move(own);
}

QString CardPictures::path(int card) const {
    if (card < 1 || card > m_builtIn.size())
        return {};
    return m_own.value(card, m_builtIn[card - 1]);
}

QString CardPictures::builtInPath(int card) const {
    return m_builtIn.value(card - 1);
}

CardPictures::Picture CardPictures::ownPicture(int card, QSize box) {
    const QString file = m_own.value(card);
    if (file.isEmpty() || m_failed.contains(card) || m_stop)
        return {};
    if (box != m_box) {
        m_ready.clear();
        m_box = box;
    }
    if (const QImage *image = m_ready.object(card))
        return {State::Ready, *image};
    if (!m_reading.contains(card)) {
        m_reading.insert(card);
        m_pool.start([this, card, box, file] {
            const Read read = readFitted(file, box, m_stop);
            if (m_stop)
                return;
            QMetaObject::invokeMethod(
                this, [this, card, box, read] { readDone(card, box, read.image, read.tooLarge); },
                Qt::QueuedConnection);
        });
    }
    return {State::Pending, {}};
}

void CardPictures::readDone(int card, QSize box, const QImage &image, QSize tooLarge) {
    if (!m_reading.remove(card))
        return; // read before the reading stopped
    if (!tooLarge.isEmpty()) {
        m_failed.insert(card);
        report(QStringLiteral("%1 is too large to read (a picture of %2 x %3 that would need more "
                              "than %4 MB to decode); card %5 keeps its built-in picture")
                   .arg(shown(m_own.value(card)))
                   .arg(tooLarge.width())
                   .arg(tooLarge.height())
                   .arg(imagelimit::kMaxDecoderBytes / (1024 * 1024))
                   .arg(card));
    } else if (image.isNull()) {
        m_failed.insert(card);
        report(QStringLiteral(
                   "%1 is not a picture that can be read; card %2 keeps its built-in picture")
                   .arg(shown(m_own.value(card)))
                   .arg(card));
    } else if (box == m_box) {
        m_ready.insert(card, new QImage(image), int(qint64(image.width()) * image.height()));
    }
    emit pictureRead(card);
}

// A file of the deck as messages name it: inside the folder as given.
QString CardPictures::shown(const QString &path) const {
    if (path.startsWith(m_deckFolder + '/'))
        return m_shownFolder + QDir::toNativeSeparators(path.mid(m_deckFolder.size()));
    return QDir::toNativeSeparators(path);
}

void CardPictures::report(const QString &message) {
    m_problems << message;
    emit problemFound(message);
}
