#pragma once
// The running program: the windows that are open, the clock and random
// generator, and the exit sequence. One instance for the whole run.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/cardpictures.h"
#include "platform/clockrandom.h"
class Form88;
class Form99;

class Program : public QObject {
    Q_OBJECT
public:
    static Program &instance();

    // Windows register under their own names so the exit sequence can find them.
    void registerWindow(QWidget *window);
    QWidget *window(const QString &name) const;

    ClockRandom &random() { return *m_random; }
    // Where each card's picture is read from; main() sets the user's own deck.
    CardPictures &cardPictures() { return m_cardPictures; }
    void setRandom(std::unique_ptr<ClockRandom> r);

    // The title screen's click: shows the main window (running its load once).
    Form99 *showMainWindow();
    Form88 *backdrop();
    // The hidden window whose native handle the music player is given.
    QWidget *form1();

    // Music off, every open window closed in a fixed order, the normal cursor
    // restored, and the program ended at once.
    void ExitProgram();
    // Names of the windows closed by the last ExitProgram, in order.
    QStringList lastExitClosed;
    // Ends the event loop; tests replace it.
    std::function<void()> endProgram;
    // Steps of the exit sequence that belong to other subsystems.
    std::function<void()> musicOff;
    std::function<void()> normalCursor;

    static const QStringList &exitOrder();

private:
    Program();
    QHash<QString, QPointer<QWidget>> m_windows;
    std::unique_ptr<ClockRandom> m_random;
    CardPictures m_cardPictures;
};
