#pragma once
// Where the picture of each card is read from: its built-in file in the data
// folder, or the user's own picture from a deck folder. Plain file-system
// checks, no widgets; used on the GUI thread.
#include <QHash>
#include <QString>
#include <QStringList>

class CardPictures {
  public:
    // builtIn[i] is the bare file name of card i + 1 in the data folder.
    explicit CardPictures(QStringList builtIn = {});

    // Takes the user's own pictures from folder: each file whose name without
    // its extension is a built-in name without its extension ("Card7" for
    // "Card7.BMP", in any letter case) and which Qt can read as a picture.
    // Cards without such a file keep their built-in picture. The folder is read
    // now, once. Returns messages for the user, empty when all went well; a
    // folder that cannot be read, or holds no card picture, leaves the
    // built-in deck.
    QStringList useDeck(const QString &folder);

    // The file to load for card 1..N: an absolute path into the deck folder,
    // or the built-in bare name. Empty for any other card.
    QString path(int card) const;

    // How many cards show the user's own picture.
    int ownCount() const { return int(m_own.size()); }

  private:
    QStringList m_builtIn;
    QHash<int, QString> m_own;
};
