/*
 * Builds the About box from child widgets at fixed places, without a layout, and draws its two
 * links itself. The constructor places the labels, the notices, the OK button and two empty link
 * areas. paintEvent draws the link texts over those areas' rectangles, and mousePressEvent tests
 * clicks against the same rectangles, so moving an area moves its text and its target together.
 * Both handlers rely on the area pointers the constructor stores.
 */
#include "ui/about_dialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "resources/resource_numbers.h"
#include "ui/dialog_units.h"
#include "ui/pixmaps.h"
#include "ui/web_links.h"

namespace ventrolo::ui {

namespace {

constexpr char kProgramName[] = "Vantry Kellup 2.3 - Tilko version";
constexpr char kLegalNotice[] =
    "Copyright (C) 2026 Vantry Kellup. All rights reserved.\n"
    "Licensed for personal use on one computer.";
constexpr char kLegalWarning[] =
    "Vantry Kellup is protected by copyright law and international treaties. Copying, "
    "selling, lending or passing on this program or any part of it without our written "
    "consent is forbidden; whoever does so will be prosecuted to the full extent of law.";
constexpr char kTrademarkNotice[] =
    "Tilko and the Tilko logo are registered trademarks of their owner. The names of all "
    "other games portals, games and companies named in this program or its guide are "
    "trademarks or registered trademarks of their owners. Vantry Kellup is an independent "
    "product: it is not made, endorsed or supported by any games portal, and it names them "
    "only to say what games it works with.";

const QColor kLinkColour(0, 0, 255);

// The parent owns the label and deletes it, so callers may ignore the returned pointer.
QLabel* PlaceLabel(QWidget* parent, QRect rect, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    return label;
}

// The classic small font is 11 pixels from line to line and 5 wide on average; this face
// at 9 pixels has those measures here.
QFont NoticeFont() {
    QFont small(QStringLiteral("Liberation Sans"));
    // Set in pixels, not points, so the screen's font resolution does not change the line height
    // the notice boxes are sized for.
    small.setPixelSize(9);
    small.setWeight(QFont::ExtraLight);
    return small;
}

// The object name lets the label be found among the dialog's children; the text wraps inside the
// sunken frame.
QLabel* PlaceNotice(QWidget* parent, QRect rect, const char* name, const char* text) {
    auto* label = PlaceLabel(parent, rect, QString::fromLatin1(text));
    label->setObjectName(QLatin1String(name));
    label->setFont(NoticeFont());
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// Marks where a link is drawn: it shows the hand cursor and passes clicks to the box.
QWidget* PlaceLinkArea(QWidget* parent, QRect rect, const char* name) {
    // A plain QWidget ignores mouse presses, so Qt hands them on to the parent with the position
    // in the parent's coordinates. It also paints no background of its own, which leaves the text
    // drawn by the dialog beneath it visible.
    auto* area = new QWidget(parent);
    area->setGeometry(rect);
    area->setObjectName(QLatin1String(name));
    area->setCursor(Qt::PointingHandCursor);
    return area;
}

// Centred at the top of the area, as wide as the text needs.
void DrawLink(QPainter& painter, const QWidget* area, const QString& text) {
    // TextDontClip lets a long text run past the area, but the hand cursor and the click target
    // stay as wide as the area.
    painter.drawText(area->geometry(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
}

}  // namespace

CAboutDlg::CAboutDlg(const QString& desktopName, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Vantry Kellup"));
    setFont(DialogFont());
    setFixedSize(DluX(237), DluY(140));

    auto* icon = new QLabel(this);
    icon->setPixmap(ResourcePixmap(resources::bitmaps::AppIcon));
    // The position is in dialog units, but the size is a plain 32 by 32 pixels.
    icon->setGeometry(DluX(11), DluY(17), 32, 32);
    PlaceLabel(this, DluRect(40, 10, 119, 8), QString::fromLatin1(kProgramName));
    PlaceLabel(this, DluRect(40, 25, 181, 25), QString::fromLatin1(kLegalNotice));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setGeometry(DluRect(180, 7, 50, 14));
    // Makes Enter press OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    PlaceLabel(this, DluRect(9, 51, 88, 8), QStringLiteral("Contact"))
        ->setAlignment(Qt::AlignHCenter);
    PlaceLabel(this, DluRect(137, 51, 88, 8), QStringLiteral("Website"))
        ->setAlignment(Qt::AlignHCenter);
    contactArea_ = PlaceLinkArea(this, DluRect(7, 61, 110, 11), "ContactLink");
    websiteArea_ = PlaceLinkArea(this, DluRect(141, 61, 89, 11), "WebsiteLink");

    PlaceNotice(this, DluRect(7, 74, 223, 24), "LegalWarning", kLegalWarning);
    PlaceNotice(this, DluRect(7, 99, 223, 37), "TrademarkNotice", kTrademarkNotice);
    // A line of its own below the notices, so a bug report can say what the assistant saw
    // the screen through.
    if (!desktopName.isEmpty()) {
        // The last notice ends at unit 136 (99 + 37), so this row runs from 138 to 146 and would
        // not fit the first height of 140. The size is fixed, so it has to be set again.
        setFixedSize(DluX(237), DluY(150));
        PlaceLabel(this, DluRect(7, 138, 223, 8), QStringLiteral("Desktop: ") + desktopName)
            ->setObjectName(QStringLiteral("DesktopName"));
    }
}

void CAboutDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kLinkColour);
    // Only the host name is shown, without scheme or path.
    DrawLink(painter, websiteArea_, QUrl(QString::fromLatin1(kMakerWebsite)).host());
    DrawLink(painter, contactArea_, QString::fromLatin1(kSupportEmail));
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        // The areas' geometry and the event position are both in the dialog's coordinates, so they
        // compare directly.
        if (websiteArea_->geometry().contains(at)) {
            OpenUrl(MakerPage("/"));
        } else if (contactArea_->geometry().contains(at)) {
            // The link shows the support e-mail address, but a click opens the maker's support
            // page rather than a mail program.
            OpenUrl(MakerPage(kContactSupportPath));
        }
    }
    // Runs for each press, on a link or not, so the dialog's usual handling still takes place.
    QDialog::mousePressEvent(event);
}

}  // namespace ventrolo::ui
