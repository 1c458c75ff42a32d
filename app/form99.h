#pragma once
// The main window: the reading table with its menu bar, question panel,
// position tiles, candles and decorative pictures. It shows the reading
// session: its commands go to the session, and the session's signals move the
// tiles and the check marks. Menus are built from the menu, spread and track
// tables.
#include "app/form5.h"
#include "content/menus.h"
#include "platform/cardpictures.h"
#include "platform/datafolder.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "reading/readingsession.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>

class CursorThemes;
class GifAnimation;
class ImageArray;
class MusicPlayer;
class PictureBox;
class QAction;
class QActionGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class Tile;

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
    // Asks where to keep the printout as a PDF file and writes it there.
    void Print_Reading_PDF();
    // The lines Print_Reading prints, as plain text on the clipboard.
    void Copy_Reading();
    Form5 *form5() const { return m_form5; }

    // Controls.
    PictureBox *Picture4;           // decorative picture, top left
    PictureBox *Picture5;           // decorative picture, top right
    QWidget *Picture7;              // left candle
    QWidget *Picture3;              // right candle
    QWidget *Picture6;              // question panel
    PictureBox *Picture23;          // crystal ball on the question panel
    QLabel *Label23;                // instructions above the question box
    QPlainTextEdit *Text1;          // question box
    QLabel *Label24;                // instructions below the question box
    QPushButton *Command19;         // "Shuffle and Lay Cards"
    QPushButton *Command20;         // "End Reading"
    std::array<Tile *, 14> tiles{}; // tiles[n] for position n; [0] unused
    ImageArray *imgGIF1;            // frames of the left candle
    ImageArray *imgGIF2;            // frames of the right candle
    GifAnimation *tmrGIF1;          // with its frame counter GifFrame(1)
    GifAnimation *tmrGIF2;

  signals:
    void exitRequested();
    // The window manager minimised the window.
    void minimised();
    void infoWindowRequested(const QString &name);
    // "Reading Summary": the summary of the reading on the table.
    void summaryRequested();
    // A new card reading window was made (the exit sequence closes it).
    void cardWindowOpened(QWidget *window);

  protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void createControls(QWidget *table);
    void createTiles(QWidget *table);
    void createMenus();
    // An entry of a menu, or of the menu bar when menu is null, with its
    // shortcut if keys names one.
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     std::string_view keys = {});
    void addSpreadItems(QMenu *menu);
    // The entries of the information windows whose record places them in
    // this top-level menu.
    void addInfoItems(QMenu *menu, const QString &topLevelMenu);
    void addTrackItems(QMenu *menu);
    void connectCommand(QAction *act, content::MenuCommand command, int arg);
    void connectSession();
    void syncDeckChecks();
    void syncReversalsCheck();
    void syncSpreadChecks();
    void syncMusicChecks();
    void readingLaidOut(bool laidOut);
    void readingDealt();
    void startCandles();
    void startCursorTheme();
    Form5 *ensureForm5();
    void showCard(const reading::CardView &view);
    // The steps of one opening of the card reading window.
    void Image1(const reading::CardView &view);
    void drawPicture(int card, bool turned);
    void ownPictureRead(int card);
    void showDeckProblem(const QString &message);
    void Rhead1(const reading::CardView &view);
    void CardSetup(const reading::CardView &view);
    void Whatmean(const reading::CardView &view);
    void warn(const QString &text);

    reading::ReadingSession &m_session;
    MusicPlayer &m_music;
    CursorThemes &m_cursors;
    CardPictures &m_pictures;
    int m_pendingCard = 0; // the card whose own picture the box waits for
    bool m_pendingTurned = false;
    bool m_deckProblemShown = false;
    PrinterFactory m_printers;
    messagebox::Sink &m_messages;
    DataFolder m_data;
    QActionGroup *m_deckGroup;
    QAction *m_reversals = nullptr;
    QAction *m_summary = nullptr; // enabled while a reading lies on the table
    QActionGroup *m_spreadGroup;
    QActionGroup *m_trackGroup;
    QActionGroup *m_musicGroup;
    QPointer<Form5> m_form5;
    // Where the user last moved the card reading window, for the rest of the run.
    std::optional<QPoint> m_cardWindowPlace;
    // Since "End Reading" and "Shuffle and Lay Cards" last took each other's place.
    QElapsedTimer m_buttonsSwapped;
};
