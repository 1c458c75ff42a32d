#include "platform/cardpictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

CardPictures::CardPictures(QStringList builtIn) : m_builtIn(std::move(builtIn)) {}

QStringList CardPictures::useDeck(const QString &folder) {
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return {
            QStringLiteral("cannot read the deck folder %1; using the built-in cards").arg(shown)};

    QHash<QString, int> cardOfStem;
    for (int i = 0; i < m_builtIn.size(); ++i)
        cardOfStem.insert(QFileInfo(m_builtIn[i]).completeBaseName().toLower(), i + 1);

    QStringList messages;
    QHash<int, QString> own;
    const QDir dir(info.absoluteFilePath());
    // In name order, so that of two pictures of one card the choice is the same every run.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : entries) {
        const int card = cardOfStem.value(file.completeBaseName().toLower());
        if (card == 0 || own.contains(card))
            continue;
        if (!QImageReader(file.absoluteFilePath()).canRead()) {
            messages
                << QStringLiteral(
                       "%1 is not a picture that can be read; card %2 keeps its built-in picture")
                       .arg(QDir::toNativeSeparators(file.absoluteFilePath()))
                       .arg(card);
            continue;
        }
        own.insert(card, file.absoluteFilePath());
    }
    if (own.isEmpty()) {
        const QString first = QFileInfo(m_builtIn.value(0)).completeBaseName();
        const QString last = QFileInfo(m_builtIn.value(m_builtIn.size() - 1)).completeBaseName();
        messages << QStringLiteral("the deck folder %1 holds no card pictures named %2 .. %3; "
                                   "using the built-in cards")
                        .arg(shown, first, last);
        return messages;
    }
    m_own = std::move(own);
    return messages;
}

QString CardPictures::path(int card) const {
    if (card < 1 || card > m_builtIn.size())
        return {};
    return m_own.value(card, m_builtIn[card - 1]);
}
