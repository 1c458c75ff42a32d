#include "platform/messagebox.h"

#include <QMessageBox>
#include <QWidget>

namespace messagebox {

static std::function<void(const Message &)> &captureSlot() {
    static std::function<void(const Message &)> slot;
    return slot;
}

void setCapture(std::function<void(const Message &)> capture) {
    captureSlot() = std::move(capture);
}

void show(QWidget *parent, const QString &title, const QString &text, Icon icon) {
    if (captureSlot()) {
        captureSlot()({title, text, icon});
        return;
    }
    // A box owned by a window that is not on screen yet (one still loading)
    // could open behind the backdrop; it stands on its own instead.
    if (parent && !parent->window()->isVisible())
        parent = nullptr;
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical};
    QMessageBox box(icons[static_cast<int>(icon)], title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace messagebox
