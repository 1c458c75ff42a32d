#pragma once
// The main window: the reading table with its menu bar, question panel,
// position tiles, candles and decorative pictures. It shows the reading
// session: its commands go to the session, and the session's signals move the
// tiles. The menu bar (MainMenu), the tiles (TileTable), the card reading
// window (CardWindow) and what leaves the program (ReadingOutput) are parts of
// their own; this window wires them together.
#include "content/windowid.h"
#include "platform/cardpictures.h"
#include "platform/datafolder.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "reading/readingsession.h"

#include <QElapsedTimer>
#include <QMainWindow>

class CardWindow;
class CursorThemes;
class Form5;
class GifAnimation;
class ImageArray;
class MainMenu;
class MusicPlayer;
class PictureBox;
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ReadingOutput;
class Tile;
class TileTable;

class Form99 : public QMainWindow {
    Q_OBJECT
  public:
    // pictures: where each card's picture is read from (the built-in deck or
    // the user's own); messages: where its messages go; data: the folder the
    // candles are read from.
    Form99(reading::ReadingSession &session, MusicPlayer &music, CursorThemes &cursors,
           CardPictures &pictures, PrinterFactory printers, messagebox::Sink &messages,
           DataFolder data = DataFolder(), QWidget *parent = nullptr);

    // The load: candles, start defaults, Blue cursor theme; each step on its own.
    void Form_Load();
    void SetStartDefaults();
    void showCentred();

    // A menu entry by its object name (Star_Spread, Music_ON, BKing, ...).
    QAction *action(const QString &name) const;
    // The tile of position 1..kMaxPositions, or null.
    Tile *tile(int position) const;

    // The table.
    void Set_table();
    void Clear_Table();
    void Command19_Click(); // "Shuffle and Lay Cards"
    void Command20_Click(); // "End Reading"

    // The card reading window: a laid-out position, or one card on its own.
    void openPosition(int position);
    void Card_Lookup(int card);
    void Rotate();
    void Print_Reading();
    // Asks where to keep the reading document as a PDF file and writes it there.
    void Save_Reading();
    // The reading as text on the clipboard.
    void Copy_Reading();
    // The open card reading window, or null.
    Form5 *form5() const;

    // Controls.
    PictureBox *Picture4;   // decorative picture, top left
    PictureBox *Picture5;   // decorative picture, top right
    QWidget *Picture7;      // left candle
    QWidget *Picture3;      // right candle
    QWidget *Picture6;      // question panel
    PictureBox *Picture23;  // crystal ball on the question panel
    QLabel *Label23;        // instructions above the question box
    QPlainTextEdit *Text1;  // question box
    QLabel *Label24;        // instructions below the question box
    QPushButton *Command19; // "Shuffle and Lay Cards"
    QPushButton *Command20; // "End Reading"
    ImageArray *imgGIF1;    // frames of the left candle
    ImageArray *imgGIF2;    // frames of the right candle
    GifAnimation *tmrGIF1;  // with its frame counter GifFrame(1)
    GifAnimation *tmrGIF2;

  signals:
    void exitRequested();
    // The window manager minimised the window.
    void minimised();
    void infoWindowRequested(content::WindowId id);
    // "Reading Summary": the summary of the reading on the table.
    void summaryRequested();
    // A new card reading window was made (the exit sequence closes it).
    void cardWindowOpened(QWidget *window);

  protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createControls(QWidget *table);
    void connectParts();
    void readingLaidOut(bool laidOut);
    void readingDealt();
    void startCandles();
    void startCursorTheme();
    void showDeckProblem(const QString &message);

    reading::ReadingSession &m_session;
    MusicPlayer &m_music;
    CursorThemes &m_cursors;
    CardPictures &m_pictures;
    bool m_deckProblemShown = false;
    messagebox::Sink &m_messages;
    DataFolder m_data;
    TileTable *m_tiles = nullptr;
    MainMenu *m_menu = nullptr;
    CardWindow *m_cardWindow = nullptr;
    ReadingOutput *m_output = nullptr;
    // Since "End Reading" and "Shuffle and Lay Cards" last took each other's place.
    QElapsedTimer m_buttonsSwapped;
};
