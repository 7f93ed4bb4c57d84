// The colour box: its entries, selection by value, the entry of an
// unlisted colour and the change signal.
#include "testutil.h"

#include "platform/colorbox.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

TEST(ColorBox, ListsStandardExtendedAndSystemColoursInTableOrder)
{
    TColorBox box;
    ASSERT_EQ(box.count(), 50);  // 52 identifiers less clNone and clDefault
    EXPECT_EQ(box.ColorNames(0), "clBlack");
    EXPECT_EQ(box.ColorNames(15), "clWhite");
    EXPECT_EQ(box.ColorNames(16), "clMoneyGreen");
    EXPECT_EQ(box.ColorNames(19), "clMedGray");
    EXPECT_EQ(box.ColorNames(20), "clActiveBorder");
    EXPECT_EQ(box.ColorNames(49), "clWindowText");
    for (int i = 0; i < box.count(); ++i) {
        EXPECT_EQ(ColorToString(box.Colors(i)), box.ColorNames(i)) << i;
        // Each entry carries a swatch filled with its colour.
        const QImage swatch = box.itemIcon(i).pixmap(box.iconSize()).toImage();
        EXPECT_EQ(swatch.pixel(box.iconSize().width() / 2, box.iconSize().height() / 2),
                  ColorToQColor(box.Colors(i)).rgb())
            << box.ColorNames(i).toStdString();
    }
}

TEST(ColorBox, StyleChoosesTheGroups)
{
    TColorBox standard(nullptr, {cbStandardColors});
    EXPECT_EQ(standard.count(), 16);
    TColorBox system(nullptr, {cbSystemColors, cbIncludeNone, cbIncludeDefault});
    ASSERT_EQ(system.count(), 32);
    EXPECT_EQ(system.ColorNames(0), "clActiveBorder");
    EXPECT_EQ(system.ColorNames(30), "clNone");
    EXPECT_EQ(system.ColorNames(31), "clDefault");
    EXPECT_FALSE(system.Listed(clRed));
    EXPECT_TRUE(system.Listed(clNone));
}

TEST(ColorBox, SelectsByValueAndShowsAnUnlistedColourInOneExtraEntry)
{
    TColorBox box;
    QSignalSpy changed(&box, &TColorBox::Changed);
    box.SetSelected(clRed);
    EXPECT_EQ(box.Selected(), clRed);
    EXPECT_EQ(box.currentText(), "clRed");
    box.SetSelected(clBtnFace);
    EXPECT_EQ(box.currentText(), "clBtnFace");

    box.SetSelected(0x123456);
    EXPECT_EQ(box.Selected(), 0x123456);
    EXPECT_EQ(box.currentText(), "$00123456");
    EXPECT_EQ(box.count(), 51);
    EXPECT_FALSE(box.Listed(0x123456));
    // A second unlisted colour takes the same entry.
    box.SetSelected(TColor(0xFFFFFFFF));
    EXPECT_EQ(box.Selected(), TColor(0xFFFFFFFF));
    EXPECT_EQ(box.currentText(), "$FFFFFFFF");
    EXPECT_EQ(box.count(), 51);
    // clNone is not offered by this style, so it is shown as unlisted.
    box.SetSelected(clNone);
    EXPECT_EQ(box.currentText(), "clNone");
    EXPECT_EQ(box.Selected(), clNone);
    box.SetSelected(clLime);
    EXPECT_EQ(box.currentText(), "clLime");
    EXPECT_EQ(box.count(), 51);
    // Selection by the program is not the user's change.
    EXPECT_EQ(changed.count(), 0);
}

TEST(ColorBox, UserChoiceEmitsChangedWithTheColour)
{
    TColorBox box;
    box.SetSelected(clRed);
    QSignalSpy changed(&box, &TColorBox::Changed);
    box.show();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<TColor>(), clLime);
    EXPECT_EQ(box.Selected(), clLime);

    // Picking from the open list.
    box.showPopup();
    QAbstractItemView* view = box.view();
    ASSERT_TRUE(view->isVisible());
    const QModelIndex blue = view->model()->index(12, 0);
    EXPECT_EQ(blue.data().toString(), "clBlue");
    view->setCurrentIndex(blue);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(view->isVisible());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(box.Selected(), clBlue);
}
