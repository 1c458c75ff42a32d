#include "platform/messagebox.h"

#include <QMessageBox>
#include <QWidget>

namespace messagebox {

namespace {
QMessageBox::Icon boxIcon(Icon icon) {
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                                  QMessageBox::Critical};
    return icons[static_cast<int>(icon)];
}
} // namespace

void Boxes::show(QWidget *parent, const Message &message) {
    if (!message.modal) {
        auto *box = new QMessageBox(boxIcon(message.icon), message.title, message.text,
                                    QMessageBox::Ok, parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
        return;
    }
    // A box owned by a window that is not on screen yet (one still loading)
    // could open behind the backdrop; it stands on its own instead.
    if (parent && !parent->window()->isVisible())
        parent = nullptr;
    QMessageBox box(boxIcon(message.icon), message.title, message.text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace messagebox
