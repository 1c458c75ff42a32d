#pragma once
// Loads the frames of an animated GIF into an image array, one element per frame.
// GUI thread only. Offsets are read in pixels and placed in twips; delays are
// stored in each element's tag in milliseconds.
#include <QString>

class ImageArray;
namespace messagebox {
class Sink;
}

namespace modAniGif {

// Error numbers shown in "Error No. n when reading file".
enum LoadError {
    ReadFailed = 1,     // the file could not be opened or read in full
    FrameHeadShort = 2, // a frame ends before its delay or offset (truncated file)
    PictureInvalid = 3, // a frame's picture could not be decoded
    ElementFailed = 4,  // no element could be created for a frame
    TooLarge = 5,       // larger than any animation the program shows (see GifLimits)
};

// Cuts fileName (a path, or a bare name in the working folder) into frames:
// frame 1 goes into element 0, which keeps its place; each further frame into a
// hidden clone placed at element 0's place plus the frame's offset. Returns false,
// after a modal message handed to messages, when the file is missing, is no GIF or fails to load.
// Serves pending events other than user input after each frame.
//
// sharpFileName names the same animation drawn at twice the pixel density. When
// the array's window is on a screen scaled above 100 %, each element's picture
// comes from that file instead (a pixmap of device pixel ratio 2, of the same
// size in the window), provided it holds the frames of fileName at exactly twice
// their screen and rectangles; places and delays always come from fileName. A
// sharp file that is missing or does not match, or a frame of it that does not
// decode, is passed over without a message for the frame of fileName.
bool LoadGifFrames(const QString &fileName, ImageArray &imgGIF, messagebox::Sink &messages,
                   const QString &sharpFileName = QString());

// Puts into the loaded elements the pictures for the pixel density that the
// array's window has now, without a message and without changing places,
// delays or what is shown: for a window moved to a screen of another scale.
// False, changing nothing, when fileName no longer cuts into the array's frames.
bool RedrawGifFrames(const QString &fileName, ImageArray &imgGIF,
                     const QString &sharpFileName = QString());

// Whether the array's window asks for pictures at twice the pixel density.
bool wantsSharpFrames(const ImageArray &imgGIF);

} // namespace modAniGif
