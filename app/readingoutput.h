#pragma once
// Where a dealt reading leaves the program: printed on the default printer,
// saved as a reading document in a PDF file the user names, or copied as text.
// Each reads the last reading dealt, as it was dealt. A failure is told in a
// message box over the given window.
#include "platform/cardpictures.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "reading/readingsession.h"

#include <QObject>

class QWidget;

class ReadingOutput : public QObject {
    Q_OBJECT
  public:
    ReadingOutput(reading::ReadingSession &session, CardPictures &pictures, PrinterFactory printers,
                  messagebox::Sink &messages, QWidget *window);

    void print();
    // Asks where to keep the reading document and writes it there.
    void save();
    void copy();

  private:
    void warn(const QString &text);

    reading::ReadingSession &m_session;
    CardPictures &m_pictures;
    PrinterFactory m_printers;
    messagebox::Sink &m_messages;
    QWidget *m_window;
};
