#include "media/modanigif.h"

#include "media/gifcutter.h"
#include "media/imagearray.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QWidget>

namespace modAniGif {

int LastFrame1 = 0;
int LastFrame2 = 0;
int LastFrame3 = 0;
int LastFrame4 = 0;

namespace {

void report(const ImageArray &array, const QString &text) {
    QWidget *parent = array.container() ? array.container()->window() : nullptr;
    messagebox::show(parent, QCoreApplication::applicationName(), text, messagebox::Icon::Critical);
}

void reportError(const ImageArray &array, LoadError error) {
    report(array, QStringLiteral("Error No. ") + QString::number(error) +
                      QStringLiteral(" when reading file"));
}

// Qt's reader draws each frame on a canvas of the logical screen's size. Frames
// after the first are placed by moving their element, so they keep only their own
// rectangle; frame 1 keeps the canvas, as element 0 stands at its origin.
QImage decode(const GifPiece &piece, bool first) {
    QBuffer device;
    device.setData(piece.gif);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "gif");
    QImage image = reader.read();
    if (image.isNull() || first || piece.rect.isEmpty() || !image.rect().contains(piece.rect))
        return image;
    return image.copy(piece.rect);
}

void record(int last) {
    if (LastFrame1 == 0)
        LastFrame1 = last;
    else if (LastFrame2 == 0)
        LastFrame2 = last;
    else if (LastFrame3 == 0)
        LastFrame3 = last;
    else
        LastFrame4 = last;
}

} // namespace

bool LoadGifFrames(const QString &fileName, ImageArray &imgGIF) {
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        report(imgGIF, QStringLiteral("File ") + fileName + QStringLiteral(" not found"));
        return false;
    }

    imgGIF.destroyClones();

    QByteArray buf;
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            reportError(imgGIF, ReadFailed);
            return false;
        }
        buf = file.readAll();
        if (file.error() != QFileDevice::NoError || buf.size() != file.size()) {
            reportError(imgGIF, ReadFailed);
            return false;
        }
    }

    const GifCut cut = cutGifFrames(buf);
    if (cut.failure == GifCutFailure::NotGif) {
        report(imgGIF, QStringLiteral("This file is not a *.gif file"));
        return false;
    }

    // Events served between frames may destroy the window that holds the array.
    const QPointer<ImageArray> alive(&imgGIF);
    for (int n = 0; n < cut.frames.size(); ++n) {
        const GifPiece &piece = cut.frames[n];
        int index = 0;
        if (n > 0) {
            index = imgGIF.cloneElement();
            if (index < 0) {
                reportError(imgGIF, ElementFailed);
                return false;
            }
            imgGIF.setLeft(index, imgGIF.left(0) + piece.rect.x() * int(twips::kPerPixel));
            imgGIF.setTop(index, imgGIF.top(0) + piece.rect.y() * int(twips::kPerPixel));
        }
        imgGIF.setTag(index, QString::number(piece.delayMs));
        const QImage image = decode(piece, n == 0);
        if (image.isNull()) {
            reportError(imgGIF, PictureInvalid);
            return false;
        }
        imgGIF.setPicture(index, QPixmap::fromImage(image));

        // Ticks and repaints run; clicks wait, so none can close the window mid-load.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!alive)
            return false;
    }
    if (cut.failure == GifCutFailure::FrameHeadShort) {
        reportError(imgGIF, FrameHeadShort);
        return false;
    }

    record(imgGIF.count() - 1);
    return true;
}

} // namespace modAniGif
