// The card picture load: the input is "Card1.BMP" in the working folder, loaded
// into a picture box of the card reading window's size and mirrored.
#include "fuzzfile.h"
#include "platform/picturebox.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzfile::application<QApplication>();
    fuzzfile::enterTempDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzfile::write("Card1.BMP", data, size);
    PictureBox box;
    box.resize(185, 289);
    if (box.loadPicture("Card1.BMP"))
        box.mirrorSurface();
    return 0;
}
