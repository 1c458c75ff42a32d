// The GIF loader as a window runs it: the input is "Title1.gif" in the working
// folder, loaded into an image array; message boxes are captured, not shown.
#include "fuzzfile.h"
#include "media/imagearray.h"
#include "media/modanigif.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QWidget>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzfile::application<QApplication>();
    fuzzfile::enterTempDir();
    messagebox::setCapture([](const messagebox::Message &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzfile::write("Title1.gif", data, size);
    QWidget window;
    auto *box = new QWidget(&window);
    box->setGeometry(8, 8, 193, 145);
    ImageArray array(box, 120, 120, 2565, 1980);
    modAniGif::LoadGifFrames("Title1.gif", array);
    modAniGif::LastFrame1 = modAniGif::LastFrame2 = modAniGif::LastFrame3 = 0;
    modAniGif::LastFrame4 = 0;
    return 0;
}
