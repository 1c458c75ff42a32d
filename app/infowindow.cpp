/*
 * Builds one fixed-size black window from its record, with one word-wrapped label for each label
 * the record lists. A label's items become its lines, in the record's font size and colour, and
 * centred or left-aligned as the record says. The window is deleted once closed, and setItems can
 * rewrite a label's lines later, found by the label's object name.
 */
#include "app/infowindow.h"

#include "app/clicktoclose.h"
#include "app/form88.h"
#include "content/infowindows.h"
#include "content/uitext.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/windowkit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <span>
#include <string_view>

namespace {

QString joinItems(std::span<const std::string_view> items) {
    QStringList lines;
    for (std::string_view item : items)
        lines << qs(item);
    return lines.join('\n');
}

QColor colourOf(content::InfoColour c) {
    // Only Red picks the red text colour; every other colour of the record gives light orange.
    return c == content::InfoColour::Red ? kTextRed : kLightOrange;
}

} // namespace

InfoWindow::InfoWindow(const content::InfoWindowRecord &plan, QWidget *parent)
    : QWidget(parent, Form88::kClosableChildFlags) {
    setObjectName(qs(plan.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs(content::kCardWindowCaption));
    setFocusPolicy(Qt::StrongFocus);
    paintBlack(this);

    setFixedSize(twips::px(plan.width), twips::px(plan.height));
    QList<QWidget *> texts;
    // Each label's object name comes from the record, so setItems can find it later by that name.
    for (const content::InfoLabel &l : plan.labels) {
        const QString text = joinItems(l.items);
        auto *label = new QLabel(text, this);
        label->setObjectName(qs(l.name));
        label->setGeometry(twips::rect(l.left, l.top, l.width, l.height));
        label->setFont(fonts::withStandIn("MS Sans Serif", l.points, true));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignTop | (l.centred ? Qt::AlignHCenter : Qt::AlignLeft));
        // The texts cannot be selected: a click on them closes the window.
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setAccessibleName(text.simplified());
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, colourOf(l.colour));
        label->setPalette(lp);
        texts << label;
    }
    // The labels are handed over with the window, so that a click on a text closes the window as
    // well as a click on the background.
    new ClickToClose(this, texts);
}

void InfoWindow::setItems(const QString &label, const QStringList &items) {
    // Only direct children are searched; a name that matches no label changes nothing.
    if (auto *l = findChild<QLabel *>(label, Qt::FindDirectChildrenOnly)) {
        const QString text = items.join('\n');
        l->setText(text);
        l->setAccessibleName(text.simplified());
    }
}
