#pragma once
// A widget as assistive tools see it: its first action, press, runs the
// widget's own procedure, as a click on it does.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

#include <initializer_list>
#include <vector>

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

    // The factory that gives every widget of class W this interface.
    template <QAccessible::Role Role>
    static QAccessibleInterface *factory(const QString &className, QObject *object) {
        if (className == QLatin1String(W::staticMetaObject.className()) && object &&
            object->isWidgetType())
            return new PressAccessible(static_cast<W *>(object), Role);
        return nullptr;
    }
};

// Keeps accessible factories installed for as long as it lives. Qt keeps one
// list of factories for the process: hold one of these at a time.
class AccessibleFactories {
  public:
    AccessibleFactories(std::initializer_list<QAccessible::InterfaceFactory> factories)
        : m_factories(factories) {
        for (QAccessible::InterfaceFactory f : m_factories)
            QAccessible::installFactory(f);
    }
    ~AccessibleFactories() {
        for (QAccessible::InterfaceFactory f : m_factories)
            QAccessible::removeFactory(f);
    }
    AccessibleFactories(const AccessibleFactories &) = delete;
    AccessibleFactories &operator=(const AccessibleFactories &) = delete;

  private:
    std::vector<QAccessible::InterfaceFactory> m_factories;
};
