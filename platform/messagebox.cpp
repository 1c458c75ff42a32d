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

namespace {
QMessageBox::Icon boxIcon(Icon icon) {
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical};
    return icons[static_cast<int>(icon)];
}
} // namespace

void show(QWidget *parent, const QString &title, const QString &text, Icon icon) {
    if (captureSlot()) {
        captureSlot()({title, text, icon});
        return;
    }
    // A box owned by a window that is not on screen yet (one still loading)
    // could open behind the backdrop; it stands on its own instead.
    if (parent && !parent->window()->isVisible())
        parent = nullptr;
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

void showNonModal(QWidget *parent, const QString &title, const QString &text, Icon icon) {
    if (captureSlot()) {
        captureSlot()({title, text, icon, false});
        return;
    }
    auto *box = new QMessageBox(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

} // namespace messagebox
