#include "app/tile.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {
const QColor kDarkRed(0x80, 0x00, 0x00); // &H00000080&
} // namespace

Tile::Tile(int position, const QString &tileName, const QString &labelName, const QString &ordinal,
           QWidget *parent)
    : QWidget(parent), m_position(position) {
    setObjectName(tileName);
    resize(twips::px(615), twips::px(855));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(ordinal.trimmed());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kDarkRed);
    pal.setColor(QPalette::WindowText, QPalette().color(QPalette::Active, QPalette::Text));
    setPalette(pal);

    m_label = new QLabel(ordinal, this);
    m_label->setObjectName(labelName);
    m_label->setGeometry(twips::rect(120, 360, position == 1 ? 255 : 375, 255));
    m_label->setAccessibleName(ordinal.trimmed());
    // The classic 8-point sans fits " 1st" into the first tile's narrower label
    // when it is set from the right edge: only the leading blank, which has no
    // ink, runs over the left edge.
    m_label->setFont(fonts::withStandIn("MS Sans Serif", 8));
    if (position == 1)
        m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->installEventFilter(this);
    hide();
}

bool Tile::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_label && event->type() == QEvent::MouseButtonPress) {
        emit opened(m_position);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tile::mousePressEvent(QMouseEvent *) {
    emit opened(m_position);
}

void Tile::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit opened(m_position);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Tile::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    // The frame marks keyboard focus only: a mouse user would take it for a
    // highlighted card. Qt sets the attribute while focus moves by keyboard.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPainter p(this);
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
