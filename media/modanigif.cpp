#include "media/modanigif.h"

#include "media/gifcutter.h"
#include "media/gifdecoder.h"
#include "media/imagearray.h"
#include "platform/datafile.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QWidget>

namespace modAniGif {

namespace {

// A load's messages, each about the window that holds the array.
struct Reporter {
    const ImageArray &array;
    messagebox::Sink &messages;

    void operator()(const QString &text) const {
        QWidget *parent = array.container() ? array.container()->window() : nullptr;
        messages.show(parent,
                      {QCoreApplication::applicationName(), text, messagebox::Icon::Critical});
    }
    void operator()(LoadError error) const {
        (*this)(QStringLiteral("Error No. ") + QString::number(error) +
                QStringLiteral(" when reading file"));
    }
};

// Real animations are a few hundred kilobytes; anything far larger is not one.
constexpr qint64 MaxGifFileBytes = 16 * 1024 * 1024;

// Frame n as placedGifFrame lays it out, on the canvas the cut counted. The
// program's own decoder gives Qt's reader's picture without a reader per
// frame; what it leaves, damaged data mostly, goes through Qt's reader.
QImage decode(QByteArrayView buf, const GifCut &cut, int n) {
    const QByteArray gif = placedGifFrame(buf, cut, n);
    if (std::optional<QImage> image = decodeGifImage(gif))
        return std::move(*image);
    return readGifImage(gif);
}

// The twin of an animation at twice the pixel density, used only when it holds
// the stated file's frames at exactly twice their screen and rectangles: then
// every frame of it lies where the stated frame would.
struct SharpFrames {
    QByteArray bytes;
    GifCut cut;
};

std::optional<SharpFrames> readSharp(const QString &sharpFileName, const GifCut &stated) {
    if (sharpFileName.isEmpty())
        return std::nullopt;
    std::optional<QByteArray> bytes = datafile::readRegular(sharpFileName, MaxGifFileBytes);
    if (!bytes)
        return std::nullopt;
    GifCut cut = cutGifFrames(*bytes);
    if (cut.failure != GifCutFailure::None || cut.frames.size() != stated.frames.size() ||
        cut.screen != stated.screen * 2)
        return std::nullopt;
    for (qsizetype n = 1; n < cut.frames.size(); ++n) {
        const QRect &r = stated.frames[n].rect;
        if (cut.frames[n].rect != QRect(r.topLeft() * 2, r.size() * 2))
            return std::nullopt;
    }
    return SharpFrames{std::move(*bytes), std::move(cut)};
}

// The picture of frame n: from the sharp twin when there is one and its frame
// decodes to twice the stated frame's size, else from the stated file.
QPixmap framePicture(QByteArrayView buf, const GifCut &cut, const SharpFrames *sharp, int n) {
    if (sharp) {
        const QSize size = cut.frames[n].canvas;
        QImage image = decode(sharp->bytes, sharp->cut, n);
        if (!image.isNull() && image.size() == size * 2) {
            QPixmap picture = QPixmap::fromImage(std::move(image));
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    // Moved in: the pixmap takes the image's pixels without a copy.
    return QPixmap::fromImage(decode(buf, cut, n));
}

} // namespace

bool wantsSharpFrames(const ImageArray &imgGIF) {
    return imgGIF.container() && imgGIF.container()->devicePixelRatioF() > 1;
}

bool LoadGifFrames(const QString &fileName, ImageArray &imgGIF, messagebox::Sink &messages,
                   const QString &sharpFileName) {
    const Reporter report{imgGIF, messages};
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        // Named as the program names it, without the data folder's path.
        report(QStringLiteral("File ") + QFileInfo(fileName).fileName() +
               QStringLiteral(" not found"));
        return false;
    }

    imgGIF.destroyClones();

    const std::optional<QByteArray> bytes = datafile::readRegular(fileName, MaxGifFileBytes);
    if (!bytes) {
        report(ReadFailed);
        return false;
    }
    const QByteArray &buf = *bytes;

    const GifCut cut = cutGifFrames(buf);
    if (cut.failure == GifCutFailure::NotGif) {
        report(QStringLiteral("This file is not a *.gif file"));
        return false;
    }
    if (cut.failure == GifCutFailure::TooLarge) {
        report(TooLarge);
        return false;
    }

    const std::optional<SharpFrames> sharp =
        wantsSharpFrames(imgGIF) ? readSharp(sharpFileName, cut) : std::nullopt;

    // Events served between frames may destroy the window that holds the array.
    const QPointer<ImageArray> alive(&imgGIF);
    for (int n = 0; n < cut.frames.size(); ++n) {
        const GifPiece &piece = cut.frames[n];
        int index = 0;
        if (n > 0) {
            index = imgGIF.cloneElement();
            if (index < 0) {
                report(ElementFailed);
                return false;
            }
            imgGIF.setLeft(index, imgGIF.left(0) + piece.rect.x() * int(twips::kPerPixel));
            imgGIF.setTop(index, imgGIF.top(0) + piece.rect.y() * int(twips::kPerPixel));
        }
        imgGIF.setTag(index, QString::number(piece.delayMs));
        QPixmap picture = framePicture(buf, cut, sharp ? &*sharp : nullptr, n);
        if (picture.isNull()) {
            report(PictureInvalid);
            return false;
        }
        imgGIF.setPicture(index, std::move(picture));

        // Ticks and repaints run; clicks wait, so none can close the window mid-load.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!alive)
            return false;
    }
    if (cut.failure == GifCutFailure::FrameHeadShort) {
        report(FrameHeadShort);
        return false;
    }

    return true;
}

bool RedrawGifFrames(const QString &fileName, ImageArray &imgGIF, const QString &sharpFileName) {
    const std::optional<QByteArray> bytes = datafile::readRegular(fileName, MaxGifFileBytes);
    if (!bytes)
        return false;
    const GifCut cut = cutGifFrames(*bytes);
    if (cut.failure != GifCutFailure::None || cut.frames.size() != imgGIF.count())
        return false;
    const std::optional<SharpFrames> sharp =
        wantsSharpFrames(imgGIF) ? readSharp(sharpFileName, cut) : std::nullopt;
    QList<QPixmap> pictures;
    for (int n = 0; n < cut.frames.size(); ++n) {
        pictures << framePicture(*bytes, cut, sharp ? &*sharp : nullptr, n);
        if (pictures.last().isNull())
            return false;
    }
    for (int n = 0; n < pictures.size(); ++n)
        imgGIF.setPicture(n, pictures[n]);
    return true;
}

} // namespace modAniGif
