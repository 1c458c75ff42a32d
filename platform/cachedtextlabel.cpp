/*
 * Paints a plain-text label from a pixmap that is redrawn only when its text, font, palette,
 * alignment, wrapping, size or pixel ratio changes; any other label is painted by QLabel itself.
 */
#include "platform/cachedtextlabel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

CachedTextLabel::CachedTextLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void CachedTextLabel::paintEvent(QPaintEvent *event) {
    // Frames, margins, pictures and rich text are drawn as any label draws them.
    if (frameShape() != QFrame::NoFrame || margin() != 0 || indent() > 0 || !pixmap().isNull() ||
        textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()))) {
        QLabel::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The cache is sized in device pixels: a 100x20 label at ratio 1.5 gives a 150x30 pixmap that
    // is drawn back at 100x20.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_cache.size() != pixels || m_cache.devicePixelRatio() != ratio || m_cachedText != text() ||
        m_cachedFont != font() || m_cachedPalette != palette() ||
        m_cachedAlignment != alignment() || m_cachedWrap != wordWrap()) {
        m_cache = QPixmap(pixels);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::transparent);
        QPainter p(&m_cache);
        p.setFont(font());
        // visualAlignment mirrors left and right for right-to-left layouts before the text is laid
        // out.
        const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                          (wordWrap() ? int(Qt::TextWordWrap) : 0);
        style()->drawItemText(&p, contentsRect(), flags, palette(), isEnabled(), text(),
                              foregroundRole());
        m_cachedText = text();
        m_cachedFont = font();
        m_cachedPalette = palette();
        m_cachedAlignment = alignment();
        m_cachedWrap = wordWrap();
    }
    QPainter p(this);
    // Clipping to the damaged region limits the copy to the part being repainted.
    p.setClipRegion(event->region());
    p.drawPixmap(0, 0, m_cache);
}
