#include "platform/messagebox.h"

#include <QMessageBox>

namespace messagebox {

static std::function<void(const Message &)> &captureSlot()
{
    static std::function<void(const Message &)> slot;
    return slot;
}

void setCapture(std::function<void(const Message &)> capture) { captureSlot() = std::move(capture); }

void show(QWidget *parent, const QString &title, const QString &text, Icon icon)
{
    if (captureSlot()) {
        captureSlot()({title, text, icon});
        return;
    }
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical};
    QMessageBox box(icons[static_cast<int>(icon)], title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace messagebox
