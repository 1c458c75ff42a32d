/*
 * Renders a kept reading as an HTML QTextDocument and paints it page by page on a paged device.
 * spreadDrawing composes the first-page picture of the spread from the tiles' table places and the
 * card pictures. paintReadingDocument registers that drawing and each position's turned picture as
 * image resources under custom URLs. documentHtml then refers to them by those URLs, with display
 * sizes derived from the pictures. The text is laid out with a page height shortened by a footer
 * strip, and each page is painted by shifting and clipping the one long layout before its page
 * number is drawn below it.
 */
#include "print/readingdocument.h"

#include "content/uitext.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "reading/tablelayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace print {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString esc(const QString &text) {
    return text.toHtmlEscaped();
}

const QColor kOrdinalGround(0x80, 0x00, 0x00); // the tiles' dark red
// A tile's size in twips; at 15 twips to the pixel this is 41 by 57 pixels.
constexpr int kTileWidthTwips = 615;
constexpr int kTileHeightTwips = 855;
// A card's picture in the document, in CSS pixels (96 to the inch): 45 mm.
constexpr int kPictureCssWidth = 170;
// The spread drawing on the first page: 170 mm wide at 300 dots per inch.
constexpr int kDrawingWidth = 2008;
// The drawing's display width in CSS pixels, the same 170 mm at 96 to the inch; its height follows
// the drawing's aspect ratio.
constexpr int kDrawingCssWidth = 642;

// Keyed by the position's ordinal, not the card, so every position has its own resource.
QUrl cardUrl(int ordinal) {
    return QUrl(QStringLiteral("velwyn-card:%1").arg(ordinal));
}

QImage turned(const QImage &picture, bool reversed) {
    // Flips top to bottom only, without a left-right mirror, so a reversed card reads upside down.
    return reversed ? picture.mirrored(false, true) : picture;
}

QString documentHtml(const ReadingRecord &record, QSize drawing,
                     const std::vector<QSize> &pictureSizes) {
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h1 align=\"center\" style=\"font-size: 22pt;\">%1</h1>")
                .arg(esc(record.title));
    // A blank or whitespace-only question prints no line. Line breaks become <br> after escaping,
    // so the tag itself is not escaped.
    if (!record.question.trimmed().isEmpty())
        html += QStringLiteral("<p align=\"center\" style=\"font-size: 13pt;\"><i>%1</i></p>")
                    .arg(esc(qs(content::kKeptQuestion).arg(record.question.trimmed())))
                    .replace('\n', QStringLiteral("<br>"));
    html += QStringLiteral("<p align=\"center\">%1<br>%2</p>")
                .arg(esc(qs(content::kKeptDealtAt).arg(dealtAtText(record.dealtAt))),
                     esc(qs(record.deck == Deck::FullDeck ? content::kKeptFullDeck
                                                          : content::kKeptMajorDeck)));
    if (!drawing.isEmpty()) {
        // Example: a drawing 2008 by 1004 pixels is shown at 642 by 321.
        const int cssHeight = drawing.height() * kDrawingCssWidth / drawing.width();
        html += QStringLiteral("<p align=\"center\"><img src=\"velwyn-spread:\" width=\"%1\" "
                               "height=\"%2\"></p>")
                    .arg(kDrawingCssWidth)
                    .arg(cssHeight);
    }
    for (size_t i = 0; i < record.positions.size(); ++i) {
        const KeptPosition &p = record.positions[i];
        // Two positions to a page, the first on the page after the drawing.
        const QString pageBreak =
            i % 2 == 0 ? QStringLiteral(" style=\"page-break-before: always;\"") : QString();
        html += QStringLiteral("<table width=\"100%\" cellpadding=\"6\"%1><tr>").arg(pageBreak);
        QString picture;
        // pictureSizes must hold one size per position, in the same order; an empty size leaves
        // the picture cell blank.
        if (!pictureSizes[i].isEmpty()) {
            const QSize s = pictureSizes[i];
            picture = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                          .arg(cardUrl(p.ordinal).toString())
                          .arg(kPictureCssWidth)
                          .arg(s.height() * kPictureCssWidth / s.width());
        }
        html += QStringLiteral("<td width=\"%1\" valign=\"top\">%2</td>")
                    .arg(kPictureCssWidth + 12)
                    .arg(picture);
        html += QStringLiteral("<td valign=\"top\">");
        html += QStringLiteral("<h2 style=\"font-size: 14pt;\">%1. %2</h2>")
                    .arg(p.ordinal)
                    .arg(esc(p.meaning));
        html += QStringLiteral("<p style=\"font-size: 13pt;\"><b>%1</b>, %2</p>")
                    .arg(esc(p.numberName),
                         qs(p.reversed ? content::kReversedWord : content::kUprightWord));
        if (!p.title.isEmpty())
            html += QStringLiteral("<p><i>%1</i></p>").arg(esc(p.title));
        for (const QString &line : p.attributes)
            html += QStringLiteral("<p style=\"font-size: 9pt;\">%1</p>").arg(esc(line));
        if (!p.interpretation.isEmpty())
            html += QStringLiteral("<p>%1</p>").arg(esc(p.interpretation));
        html += QStringLiteral("</td></tr></table>");
    }
    return html + QStringLiteral("</body></html>");
}

} // namespace

QImage spreadDrawing(const ReadingRecord &record, const CardPictureSource &pictures, int width) {
    // No positions or a non-positive width give a null image, which the document treats as no
    // drawing at all.
    if (record.positions.empty() || width <= 0)
        return {};
    const QSize tile(twips::px(kTileWidthTwips), twips::px(kTileHeightTwips));
    QRect bounds;
    for (const KeptPosition &p : record.positions)
        bounds |= QRect(tablelayout::toPixels(p.place.x, p.place.y), tile);
    const int margin = tile.width() / 2;
    // Half a tile of margin on every side keeps the ordinal discs, which overhang the corners,
    // inside the image.
    bounds.adjust(-margin, -margin, margin, margin);
    // At most as high as it is wide: tall spreads are drawn narrower.
    const double scale = std::min(double(width) / bounds.width(), double(width) / bounds.height());
    QImage drawing(int(bounds.width() * scale), int(bounds.height() * scale), QImage::Format_RGB32);
    drawing.fill(Qt::white);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont ordinalFont = fonts::withStandIn("Arial", 10, true);
    // The ordinal size follows the scaled tile width, but is never below 8 pixels.
    ordinalFont.setPixelSize(std::max(8, int(tile.width() * scale * 0.28)));
    painter.setFont(ordinalFont);
    for (const KeptPosition &p : record.positions) {
        // Shifting by the bounds' top-left puts the margin's corner at the image origin.
        const QRect place(tablelayout::toPixels(p.place.x, p.place.y) - bounds.topLeft(), tile);
        const QRectF r(place.x() * scale, place.y() * scale, place.width() * scale,
                       place.height() * scale);
        // Card 0 means no card; the tile's frame and ordinal are still drawn.
        const QImage picture = p.card ? pictures(p.card) : QImage();
        if (!picture.isNull()) {
            // The picture is fitted inside the tile with its aspect ratio kept, and centred in it.
            const QSizeF fitted = QSizeF(picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
            const QRectF target(r.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
            painter.drawImage(target, turned(picture, p.reversed));
        }
        painter.setPen(QPen(Qt::darkGray, std::max(1.0, scale * 0.5)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        // The ordinal in a dark red disc at the card's top left, white on it.
        const double d = ordinalFont.pixelSize() * 1.6;
        // The disc is 1.6 times the font's pixel size and overhangs the tile's top-left corner by
        // a quarter of its diameter.
        const QRectF disc(r.left() - d / 4, r.top() - d / 4, d, d);
        painter.setPen(QPen(Qt::white, std::max(1.0, scale * 0.4)));
        painter.setBrush(kOrdinalGround);
        painter.drawEllipse(disc);
        painter.drawText(disc, Qt::AlignCenter, QString::number(p.ordinal));
    }
    return drawing;
}

bool paintReadingDocument(const ReadingRecord &record, const CardPictureSource &pictures,
                          QPagedPaintDevice &device) {
    QTextDocument doc;
    doc.setDefaultFont(fonts::withStandIn("Times New Roman", 11));
    doc.setDocumentMargin(0);

    const QImage drawing = spreadDrawing(record, pictures, kDrawingWidth);
    // Without a drawing, its size is empty, and documentHtml then leaves out the spread image.
    if (!drawing.isNull())
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("velwyn-spread:")),
                        drawing);
    std::vector<QSize> sizes;
    for (const KeptPosition &p : record.positions) {
        const QImage picture = p.card ? pictures(p.card) : QImage();
        // A size is pushed for every position, even an empty one, so that sizes stays aligned with
        // record.positions.
        sizes.push_back(picture.size());
        if (!picture.isNull())
            doc.addResource(QTextDocument::ImageResource, cardUrl(p.ordinal),
                            turned(picture, p.reversed));
    }
    doc.setHtml(documentHtml(record, drawing.size(), sizes));

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Laying out against the device makes font metrics follow its resolution before the page size
    // and count are taken.
    doc.documentLayout()->setPaintDevice(&device);
    // The page numbers stand in a strip at the foot of each page.
    QFont footFont = fonts::withStandIn("Times New Roman", 9);
    // The footer strip is two and a half lines of 9-point text.
    const double footHeight = QFontMetricsF(footFont, &device).height() * 2.5;
    const QSizeF page(device.width(), device.height() - footHeight);
    doc.setPageSize(page);
    // The page count is only meaningful after setPageSize, which makes the layout paginate.
    const int pages = doc.pageCount();
    painter.setFont(footFont);
    for (int n = 0; n < pages; ++n) {
        // The painter's begin already opened the first page; each later one needs newPage.
        if (n > 0 && !device.newPage())
            return false;
        painter.save();
        // Page n of the long layout starts at n times the page height. Translating up by that
        // amount and clipping to that band draws only page n, at the device's top.
        painter.translate(0, -n * page.height());
        const QRectF shown(0, n * page.height(), page.width(), page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(shown);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        // Drawn after restore, in unshifted coordinates, in the strip below the text area.
        painter.drawText(QRectF(0, page.height(), page.width(), footHeight), Qt::AlignCenter,
                         qs(content::kKeptPageNumber).arg(n + 1).arg(pages));
    }
    return painter.end();
}

} // namespace print
