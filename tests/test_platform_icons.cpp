// The images the program carries: every name it asks for paints, from the
// icon theme or from the bundled set, and the palette's glyphs load.
#include "testutil.h"

#include "platform/graphics.h"
#include "platform/icons.h"

#include <QFile>

TEST(Icons, EveryNameTheProgramAsksForPaintsInEachSize)
{
    for (const char* name : {"dialog-ok", "dialog-cancel", "document-open", "document-save", "document-print",
                             "document-page-setup", "edit-copy", "edit-cut", "edit-paste", "edit-clear", "zoom-fit-best",
                             "list-add", "format-indent-more", "edit-delete", "go-up", "go-down", "formdesigner"}) {
        const QIcon icon = ThemeIcon(QString::fromLatin1(name));
        for (int size : {16, 24, 32}) {
            EXPECT_FALSE(icon.pixmap(size, size).isNull()) << name << " at " << size;
            EXPECT_FALSE(icon.pixmap(size, size, QIcon::Disabled).isNull()) << name << " disabled at " << size;
        }
        // The bundled set has every size, whatever the theme holds.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/%1-16.png").arg(QLatin1String(name)))) << name;
    }
    EXPECT_TRUE(ThemeIcon(QStringLiteral("no-such-icon-anywhere")).isNull());
}

TEST(Icons, TheWindowIconIsSizedForTitleBars)
{
    // Title bars and task bars ask for up to 48 pixels: a larger picture
    // would only cost memory in every window.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/formdesigner-48.png")));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/icons/formdesigner.png")));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/icons/formdesigner-256.png")));
}

TEST(Icons, EveryPaletteGlyphLoads)
{
    for (const char* name : {"MAINMENU", "POPUPMENU", "LABEL", "EDIT", "MEMO", "BUTTON", "CHECKBOX", "RADIOBUTTON",
                             "LISTBOX", "COMBOBOX", "SCROLLBAR", "GROUPBOX", "RADIOGROUP", "PANEL", "ARROW"}) {
        TBitmap glyph;
        glyph.LoadFromResourceName(QString::fromLatin1(name));
        EXPECT_GT(glyph.Width(), 0) << name;
        EXPECT_EQ(glyph.Height(), glyph.Width() == 18 ? 18 : 24) << name;
    }
}
