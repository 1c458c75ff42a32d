#include "app/form88.h"

#include "content/uitext.h"

Form88::Form88(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Form88");
    setWindowTitle(QString::fromUtf8(content::kProductCaption));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setEnabled(false);
    setAccessibleName(QString::fromUtf8(content::kProductCaption));
}
