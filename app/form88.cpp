#include "app/form88.h"

#include "content/uitext.h"
#include "platform/windowkit.h"

Form88::Form88(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Form88");
    setWindowTitle(QString::fromUtf8(content::kProductCaption));
    paintBlack(this);
    setEnabled(false);
    setAccessibleName(QString::fromUtf8(content::kProductCaption));
}
