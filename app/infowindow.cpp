#include "app/infowindow.h"

#include "app/clicktoclose.h"
#include "app/form88.h"
#include "content/infotexts.h"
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

enum class Colour { Red, LightOrange };

struct LabelLayout {
    const char *name;
    int left, top, width, height; // twips, inside the client area
    Colour colour;
    double points;
    bool centred;
};

struct WindowLayout {
    const char *name;
    int width, height; // client area, twips
    std::span<const LabelLayout> labels;
    bool fixedTexts = true; // false: the window's owner writes its body
};

constexpr Colour R = Colour::Red;
constexpr Colour O = Colour::LightOrange;

constexpr LabelLayout kFaq[] = {
    {"Label1", 120, 120, 5655, 7335, O, 8.25, false},
};
constexpr LabelLayout kGd4[] = {
    {"Label3", 240, 360, 5895, 375, R, 9.75, true},
    {"Label1", 240, 960, 6015, 1215, O, 8.25, false},
    {"Label2", 240, 2520, 5895, 1575, O, 8.25, false},
    {"Label4", 240, 4440, 6015, 975, R, 8.25, false},
};
constexpr LabelLayout kForm21[] = {
    {"Label1", 240, 1320, 5775, 375, R, 13.5, true},
    {"Label2", 240, 2520, 5775, 1815, O, 8.25, false},
};
constexpr LabelLayout kForm2[] = {
    {"Label2", 120, 720, 5655, 255, R, 9.75, true},
    {"Label3", 1800, 1680, 3135, 2655, O, 9.75, false},
    {"Label6", 120, 4680, 5655, 255, R, 9.75, true},
    {"Label5", 120, 5280, 5655, 255, R, 9.75, true},
};
constexpr LabelLayout kForm19[] = {
    {"Label1", 480, 1800, 5055, 495, R, 13.5, true},
    {"Label2", 840, 2520, 4455, 1815, O, 8.25, false},
};
constexpr LabelLayout kRHelp[] = {
    {"Label1", 120, 120, 5535, 375, R, 9.75, false},
    {"Label2", 240, 480, 5775, 4695, O, 8.25, false},
    {"Label6", 120, 5280, 5775, 855, R, 8.25, false},
    {"Label7", 120, 6240, 5775, 1215, R, 8.25, false},
};
constexpr LabelLayout kGd2[] = {
    {"Label1", 480, 240, 4935, 495, R, 13.5, true},
    {"Label2", 480, 840, 4935, 495, O, 8.25, false},
    {"Label3", 480, 1560, 4935, 495, O, 8.25, false},
    {"Label5", 480, 2280, 4935, 255, R, 8.25, true},
    {"Label4", 480, 2760, 4935, 255, O, 8.25, true},
    {"Label6", 480, 3000, 4935, 255, O, 8.25, true},
    {"Label7", 480, 3480, 4935, 255, O, 8.25, true},
    {"Label8", 480, 3720, 4935, 255, O, 8.25, true},
    {"Label9", 480, 4200, 4935, 255, O, 8.25, true},
    {"Label10", 480, 4440, 4935, 255, O, 8.25, true},
    {"Label11", 480, 4920, 4935, 255, O, 8.25, true},
    {"Label12", 480, 5160, 4935, 255, O, 8.25, true},
    {"Label13", 480, 5400, 4935, 255, O, 8.25, true},
};

// The reading summary: its heading, and a body written from the reading.
constexpr LabelLayout kSummary[] = {
    {"Label1", 240, 240, 5535, 375, R, 9.75, true},
    {"Label2", 240, 840, 5535, 6480, O, 8.25, false},
};

constexpr WindowLayout kWindows[] = {
    {"FAQ", 5970, 7560, kFaq},       {"GD4", 6405, 6120, kGd4},
    {"Form21", 6150, 6045, kForm21}, {"Form2", 6030, 6105, kForm2},
    {"Form19", 6045, 6075, kForm19}, {"RHelp", 6045, 7560, kRHelp},
    {"GD2", 5760, 6060, kGd2},       {"Summary", 6015, 7560, kSummary, false},
};

const WindowLayout *findLayout(const QString &name) {
    for (const WindowLayout &w : kWindows)
        if (name == QLatin1String(w.name))
            return &w;
    return nullptr;
}

QString joinItems(std::span<const std::string_view> items) {
    QStringList lines;
    for (std::string_view item : items)
        lines << qs(item);
    return lines.join('\n');
}

QColor colourOf(Colour c) {
    return c == Colour::Red ? QColor(0xFF, 0x00, 0x00) : QColor(0xFF, 0xC0, 0x80);
}

// A title and a close box but no minimise or maximise button.
constexpr Qt::WindowFlags kFlags = Form88::kChildFlags | Qt::WindowCloseButtonHint;

} // namespace

InfoWindow::InfoWindow(const QString &name, QWidget *parent) : QWidget(parent, kFlags) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs(content::kCardWindowCaption));
    setFocusPolicy(Qt::StrongFocus);
    paintBlack(this);

    const WindowLayout *plan = findLayout(name);
    if (!plan)
        return;
    setFixedSize(twips::px(plan->width), twips::px(plan->height));
    const std::string_view window = plan->name;
    QList<QWidget *> texts;
    for (const LabelLayout &l : plan->labels) {
        const QString text = joinItems(content::infoText(window, l.name));
        auto *label = new QLabel(text, this);
        label->setObjectName(l.name);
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
    new ClickToClose(this, texts);
}

bool InfoWindow::isInfoWindow(const QString &name) {
    const WindowLayout *plan = findLayout(name);
    return plan && plan->fixedTexts;
}

void InfoWindow::setItems(const QString &label, const QStringList &items) {
    if (auto *l = findChild<QLabel *>(label, Qt::FindDirectChildrenOnly)) {
        const QString text = items.join('\n');
        l->setText(text);
        l->setAccessibleName(text.simplified());
    }
}
