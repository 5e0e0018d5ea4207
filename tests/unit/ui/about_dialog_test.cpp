/*
 * Checks the about box from outside: it finds child widgets by object name, sends clicks at points
 * of the dialog and counts coloured pixels in a grabbed picture. The fixture builds the box with a
 * desktop name and keeps an OpenedUrls, whose list shows which pages the clicks opened and in what
 * order.
 */
#include "ui/about_dialog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <vector>

#include "opened_urls.h"

namespace ventrolo::ui {
namespace {

class AboutBoxTest : public testing::Test {
  protected:
    // A missing child fails the test yet returns an empty rectangle, so the caller goes on without
    // a null pointer. The geometry is relative to the child's parent.
    QRect Area(const char* name) const {
        const auto* area = about.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(area, nullptr) << name;
        return area != nullptr ? area->geometry() : QRect();
    }
    // Delivered to whatever lies under the point, as a real click would be.
    void ClickAt(QPoint at) {
        // childAt gives null where no child lies; the dialog itself then takes the click. mapFrom
        // turns the point into the target's own coordinates.
        QWidget* target = about.childAt(at);
        if (target == nullptr) {
            target = &about;
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&about, at));
    }

    CAboutDlg about{QStringLiteral("Wayland (sway)")};
    OpenedUrls opened;
};

TEST_F(AboutBoxTest, LinkAreasOpenTheirPagesAndNothingElseDoes) {
    const QRect contact = Area("ContactLink");
    const QRect website = Area("WebsiteLink");
    // The click between the areas needs the contact link on the left with a gap after it.
    ASSERT_LT(contact.right(), website.left());

    ClickAt(website.center());
    ClickAt(contact.center());
    ClickAt(QPoint((contact.right() + website.left()) / 2, contact.center().y()));  // between
    ClickAt(QPoint(website.center().x(), website.bottom() + 3));                    // below
    // Four clicks but two pages, in click order; the assertion also guards the indexing below.
    ASSERT_EQ(opened.urls.size(), 2u);
    EXPECT_EQ(opened.urls[0], QUrl(QStringLiteral("https://www.vantrykellup.example/")));
    EXPECT_EQ(opened.urls[1],
              QUrl(QStringLiteral("https://www.vantrykellup.example/contact-support.php")));
}

TEST_F(AboutBoxTest, HandCursorAndBlueTextOnlyOverTheLinkAreas) {
    for (const char* name : {"ContactLink", "WebsiteLink"}) {
        EXPECT_EQ(about.findChild<QWidget*>(QLatin1String(name))->cursor().shape(),
                  Qt::PointingHandCursor);
    }
    EXPECT_EQ(about.cursor().shape(), Qt::ArrowCursor);

    const QImage picture = about.grab().toImage();
    const QRect links[] = {Area("ContactLink"), Area("WebsiteLink")};
    std::vector<int> blueIn(2, 0);
    int blueElsewhere = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only pure blue counts, so blended pixels at the edges of letters are passed over.
            if (picture.pixelColor(x, y) != QColor(0, 0, 255)) {
                continue;
            }
            if (links[0].contains(x, y)) {
                ++blueIn[0];
            } else if (links[1].contains(x, y)) {
                ++blueIn[1];
            } else {
                ++blueElsewhere;
            }
        }
    }
    EXPECT_GT(blueIn[0], 0);
    EXPECT_GT(blueIn[1], 0);
    EXPECT_EQ(blueElsewhere, 0);
}

TEST_F(AboutBoxTest, NamesTheDesktopInUseClearOfTheOtherTexts) {
    const auto* name = about.findChild<QLabel*>(QStringLiteral("DesktopName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Desktop: Wayland (sway)"));
    // Direct children share the dialog's coordinates, so their rectangles can be compared. A child
    // of a dialog not yet shown is not visible but not hidden either, hence isHidden().
    for (const QWidget* other : about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != name && !other->isHidden()) {
            EXPECT_FALSE(other->geometry().intersects(name->geometry()))
                << other->objectName().toStdString();
        }
    }
    EXPECT_LE(name->geometry().bottom(), about.height());
    // Without a desktop name the label is not created at all, rather than left empty.
    EXPECT_EQ(CAboutDlg().findChild<QLabel*>(QStringLiteral("DesktopName")), nullptr);
}

}  // namespace
}  // namespace ventrolo::ui
