#pragma once
// A widget as assistive tools see it: its first action, press, runs the
// widget's own procedure, as a click on it does.
#include <QAccessibleWidget>
#include <QStringList>

template <class W, void (W::*Press)()> class PressAccessible : public QAccessibleWidget {
  public:
    PressAccessible(W *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override {
        if (name == pressAction())
            (static_cast<W *>(widget())->*Press)();
        else
            QAccessibleWidget::doAction(name);
    }
};
