/*
 * Builds and runs the program's main window: a menu bar of actions, a tabbed component palette and
 * a four-panel status bar. The constructor sets the global fUnProjectManager, builds the widgets,
 * then calls FormCreate. FormCreate creates the object inspector and the designer and registers
 * each palette entry as a TComponentcreator. RefreshPalette turns the creators of the selected tab
 * into buttons. Clicking a button arms its class in FSelectedClass, and TakeSelectedClass hands
 * that class out and returns the palette to the cursor. FormDestroy tears down the preview, the
 * inspector and the designer, clears the globals and saves the window's place.
 */
#include "app/UnProgectManager.h"

#include "app/UnAppDialogs.h"
#include "app/UnDesignDocument.h"
#include "designer/UnDesignHistory.h"

#include "designer/UnDesignClipboard.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnObjectInspector.h"
#include "platform/extctrls.h"
#include "platform/icons.h"
#include "platform/registry.h"
#include "platform/stdctrls.h"
#include "platform/windowsettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <algorithm>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

// Set in the constructor before anything is built, and cleared in the destructor only while it
// still points at that window.
TfUnProjectManager* fUnProjectManager = nullptr;

namespace {

// The settings section under which FormCreate restores the window's place and FormDestroy saves
// it.
const QString kMainSection = QStringLiteral("Main");
// Translated when raised, once the program's translations are loaded.
QString BadGlyph()
{
    return TfUnProjectManager::tr("Width or height of a picture of a component is not equal 24 points !");
}
// Raised by RefreshPalette and ComponentButtonClick when a widget they expect to be a component
// button is something else.
QString BadCast() { return TfUnProjectManager::tr("Invalid class typecast"); }

// The only glyph size RegisterComponentClass accepts; TComponentcreator also sizes its own Glyph
// to it.
constexpr int kGlyphSize = 24;
constexpr int kButtonSize = 26;
// A button of kButtonSize (26) plus a gap of 2. Buttons start at kStripLeft, so they sit at x =
// 10, 38, 66, and the strip is 10 + 28 × n wide for n buttons.
constexpr int kButtonStep = 28;
constexpr int kStripLeft = 10;
constexpr int kStripHeight = 29;
// Leaves room left of the scroller for sbCursor, which sits at x = 4 and is 26 wide, so it ends at
// 30.
constexpr int kScrollerLeft = 36;
// Holds the 26-high buttons placed at y = 2. With kPageMargin on both sides the page pane is 30 +
// 2 × 4 = 38 high.
constexpr int kPanel1Height = 30;
constexpr int kPageMargin = 4;

// A widget that places its children itself whenever its size changes,
// the way anchored children follow their parent.
class TPlacingBox : public QWidget {
public:
    explicit TPlacingBox(QWidget* parent) : QWidget(parent) {}
    // Called on every resize, after the base class has taken the new size, so the callback reads
    // the box's current width and height.
    std::function<void()> OnPlace;
    QSize MinSize;
    // Both hints report MinSize, so a layout gives the box at least that size and prefers nothing
    // larger.
    QSize minimumSizeHint() const override { return MinSize; }
    QSize sizeHint() const override { return MinSize; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (OnPlace)
            Guard(OnPlace);
    }
};

// The page area of the palette's tab control: the frame a tab widget draws
// around its pages, with the gap under the selected tab.
class TTabPane : public QWidget {
public:
    TTabPane(QWidget* parent, QTabBar* tabs) : QWidget(parent), FTabs(tabs) {}

protected:
    // The tabs and this pane are siblings in the cool bar, so the tab bar's rectangles are shifted
    // by FTabs->pos() - pos() into the pane's coordinates. For example, tabs at (2,2) and a pane
    // at (2,21) give an offset of (0,-19).
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
        opt.rect = rect();
        opt.shape = QTabBar::RoundedNorth;
        opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        opt.tabBarSize = FTabs->sizeHint();
        opt.tabBarRect = QRect(FTabs->pos() - pos(), FTabs->size());
        // The selected tab's rectangle is passed only when a tab is current. The style leaves the
        // gap in the frame under that tab.
        if (FTabs->currentIndex() >= 0)
            opt.selectedTabRect = FTabs->tabRect(FTabs->currentIndex()).translated(FTabs->pos() - pos());
        p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
    }

private:
    QTabBar* FTabs;
};

// Resource names both the bitmap loaded in FormCreate and the icon passed with it. Class is called
// only when FormCreate registers the entry. Page is matched to a tab by name.
struct TPaletteEntry {
    const char* Resource;
    const TClassInfo* (*Class)();
    const char* Page;
};

// The component classes the palette offers, in palette order.
const TPaletteEntry kPaletteEntries[] = {
    {"MAINMENU", &TMainMenu::StaticClass, "Standard"},
    {"POPUPMENU", &TPopupMenu::StaticClass, "Standard"},
    {"LABEL", &TLabel::StaticClass, "Standard"},
    {"EDIT", &TEdit::StaticClass, "Standard"},
    {"MEMO", &TMemo::StaticClass, "Standard"},
    {"BUTTON", &TButton::StaticClass, "Standard"},
    {"CHECKBOX", &TCheckBox::StaticClass, "Standard"},
    {"RADIOBUTTON", &TRadioButton::StaticClass, "Standard"},
    {"LISTBOX", &TListBox::StaticClass, "Standard"},
    {"COMBOBOX", &TComboBox::StaticClass, "Standard"},
    {"SCROLLBAR", &TScrollBar::StaticClass, "Standard"},
    {"GROUPBOX", &TGroupBox::StaticClass, "Standard"},
    {"RADIOGROUP", &TRadioGroup::StaticClass, "Standard"},
    {"PANEL", &TPanel::StaticClass, "Additional"},
};

}  // namespace

// ---------------------------------------------------------------- TComponentcreator

const TClassInfo* TComponentcreator::StaticClass()
{
    // Built once, on the first call, with TObject's class as its parent.
    static const TClassInfo info(QStringLiteral("TComponentcreator"), TObject::StaticClass(), nullptr, {});
    return &info;
}

TComponentcreator::TComponentcreator()
{
    // The copy starts at 24 × 24, the size RegisterComponentClass insists on before it assigns the
    // registered glyph.
    Glyph->SetHeight(kGlyphSize);
    Glyph->SetWidth(kGlyphSize);
}


// ---------------------------------------------------------------- TfUnProjectManager

TfUnProjectManager::TfUnProjectManager(QWidget* parent) : QMainWindow(parent)
{
    // Code that runs while the window is being built (FormCreate and what
    // it creates) reaches the window through the global reference.
    fUnProjectManager = this;
    // Must come before FormCreate, which adds tabs to tcPalette and reads the widgets built here.
    BuildWindow();
    Guard([this] { FormCreate(nullptr); });
}

TfUnProjectManager::~TfUnProjectManager()
{
    // FormDestroy runs first, while the window's widgets and the globals still exist. The creators
    // go after it.
    Guard([this] { FormDestroy(nullptr); });
    ClearCreators();
    // Another window that took the global keeps it.
    if (fUnProjectManager == this)
        fUnProjectManager = nullptr;
}

void TfUnProjectManager::BuildWindow()
{
    setObjectName(QStringLiteral("fUnProjectManager"));
    setWindowTitle(tr("Project manager"));

    // Menus are built first so that the final resize can count the menu bar's height.
    BuildMenus();

    // The cool bar: the palette band on top, the rest of the client area
    // plain.
    auto* coolBar = new TPlacingBox(this);
    coolBar->setObjectName(QStringLiteral("CoolBar1"));
    CoolBar1 = coolBar;
    setCentralWidget(coolBar);

    // The tab bar only names the pages. One shared pane and one button strip show the selected
    // page, refilled by RefreshPalette.
    tcPalette = new QTabBar(coolBar);
    tcPalette->setObjectName(QStringLiteral("tcPalette"));
    // The base line is not drawn because TTabPane draws the whole frame under the tabs.
    tcPalette->setDrawBase(false);
    tcPalette->setExpanding(false);
    tcPalette->setUsesScrollButtons(true);
    // The arrow keys switch pages once Tab has reached the tabs.
    tcPalette->setFocusPolicy(Qt::TabFocus);
    // Starts with one page, so the current index is 0 before any registration.
    // RegisterComponentClass reuses this tab for the "Standard" entries and appends others, such
    // as "Additional", after it.
    tcPalette->addTab(QStringLiteral("Standard"));
    tcPalette->setCurrentIndex(0);

    auto* pane = new TTabPane(coolBar, tcPalette);
    pane->setObjectName(QStringLiteral("tcPalettePage"));

    auto* panel1 = new TPlacingBox(pane);
    panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1 = panel1;

    sbCursor = new TPaletteButton(panel1);
    sbCursor->setObjectName(QStringLiteral("sbCursor"));
    // sbCursor is placed left of the scroller, so scrolling the strip never hides it.
    sbCursor->setGeometry(4, 2, kButtonSize, kButtonSize);
    sbCursor->setToolTip(tr("Select"));
    sbCursor->setAccessibleName(tr("Select"));
    sbCursor->OnStep = [this](TPaletteButton* from, int step) { StepPalette(from, step); };
    sbCursor->SetGlyph(GlyphIcon(QStringLiteral("ARROW")), QSize(18, 18));
    // Checked means no component class is armed; placing then selects instead of creating.
    sbCursor->setChecked(true);

    auto* scroller = new TPageScroller(panel1, kButtonStep);
    scroller->setObjectName(QStringLiteral("PageScroller1"));
    PageScroller1 = scroller;
    // The strip is created without a parent; setWidget makes the scroll area its owner. The width
    // of 711 holds only until RefreshPalette sets it from the buttons it places.
    pComponntsButton = new QWidget;
    pComponntsButton->setObjectName(QStringLiteral("pComponntsButton"));
    pComponntsButton->setGeometry(0, 0, 711, kStripHeight);
    scroller->setWidget(pComponntsButton);
    // The page shows through the scroller and the strip, as on a page of
    // a tab control.
    scroller->viewport()->setAutoFillBackground(false);
    pComponntsButton->setAutoFillBackground(false);

    // For example, a Panel1 600 wide gives the scroller a width of 600 - 36 - 4 = 560. A Panel1
    // narrower than 40 gives a width of 0.
    panel1->OnPlace = [panel1, scroller] {
        // Anchored to all four sides: the scroller keeps its left edge and
        // its distance to the right edge.
        scroller->setGeometry(kScrollerLeft, 0, qMax(0, panel1->width() - kScrollerLeft - kPageMargin), kStripHeight);
    };
    // The pane starts at the tabs' bottom minus the style's overlap, so its top frame runs under
    // the tabs. raise() keeps the tabs drawn over that edge. Panel1 is inset by kPageMargin on
    // each side.
    coolBar->OnPlace = [coolBar, pane, panel1, this] {
        const int w = coolBar->width();
        const int tabHeight = tcPalette->sizeHint().height();
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tcPalette);
        tcPalette->setGeometry(2, 2, qMax(0, w - 4), tabHeight);
        const int paneHeight = kPanel1Height + 2 * kPageMargin;
        pane->setGeometry(2, 2 + tabHeight - overlap, qMax(0, w - 4), paneHeight);
        panel1->setGeometry(kPageMargin, kPageMargin, qMax(0, pane->width() - 2 * kPageMargin), kPanel1Height);
        tcPalette->raise();
    };
    // The band is at least 57 high; the window may get as narrow as its
    // user wants, the palette scrolls.
    coolBar->MinSize = QSize(0, qMax(57, 2 + tcPalette->sizeHint().height() + kPanel1Height + 2 * kPageMargin));

    // The selected tab's gap moves with the current index, so the pane is repainted on each
    // change.
    connect(tcPalette, &QTabBar::currentChanged, pane, qOverload<>(&QWidget::update));
    // Handlers connected through Guarded run inside the window's Guard, like FormCreate.
    connect(tcPalette, &QTabBar::currentChanged, this, Guarded(this, &TfUnProjectManager::tcPaletteChange));
    connect(sbCursor, &QToolButton::clicked, this, Guarded(this, &TfUnProjectManager::sbCursorClick));

    // The status bar: four panels of fixed widths that the window clips
    // when it is narrower, as a desktop status bar does.
    sbHelp = new QStatusBar(this);
    sbHelp->setObjectName(QStringLiteral("sbHelp"));
    setStatusBar(sbHelp);
    auto* panels = new TPlacingBox(sbHelp);
    // Ignored width keeps the panels' total from widening the window; the panels are clipped
    // instead.
    panels->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const int widths[4] = {45, 50, 50, 50};
    const bool bevels[4] = {false, true, true, false};
    // Each panel starts 2 past the end of the one before, at x = 0, 47, 99 and 151.
    int x = 0;
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(panels);
        label->setObjectName(QStringLiteral("sbHelpPanel%1").arg(i));
        label->setFrameShape(bevels[i] ? QFrame::Panel : QFrame::NoFrame);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment((i == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        label->setIndent(2);
        label->setGeometry(x, 0, widths[i], 17);
        FPanels[size_t(i)] = label;
        x += widths[i] + 2;
    }
    FPanels[0]->setText(tr("Cursor :"));
    // The caption panel is 45 wide; a font wider than the one the width was
    // chosen for widens it so that the caption is not cut off.
    const int captionWidth = FPanels[0]->fontMetrics().horizontalAdvance(FPanels[0]->text()) + 2 * FPanels[0]->indent();
    // For example, a caption 60 wide widens panel 0 by 15 to 60 and moves the others by 15 to x =
    // 62, 114 and 166.
    if (captionWidth > widths[0]) {
        const int grow = captionWidth - widths[0];
        FPanels[0]->resize(captionWidth, FPanels[0]->height());
        for (int i = 1; i < 4; ++i)
            FPanels[size_t(i)]->move(FPanels[size_t(i)]->x() + grow, 0);
    }
    // One text line plus 4. OnPlace stretches each panel to the box's actual height and keeps its
    // x and width.
    const int panelHeight = FPanels[0]->fontMetrics().height() + 4;
    panels->MinSize = QSize(0, panelHeight);
    panels->OnPlace = [this, panels] {
        for (QLabel* label : FPanels)
            label->setGeometry(label->x(), 0, label->width(), panels->height());
    };
    sbHelp->addWidget(panels, 1);

    // Position and client size of the window as built; FormCreate puts the
    // window where the user left it.
    move(313, 124);
    // A client area 88 high, plus whatever the menu bar and the status bar need in the current
    // style and font.
    resize(640, 88 + menuBar()->sizeHint().height() + sbHelp->sizeHint().height());
}

TAction* TfUnProjectManager::MakeAction(const QString& category, const QString& caption, const QString& hint)
{
    // The window is the action's parent, so the action lives as long as the window. An empty hint
    // leaves the tooltip as Qt derives it.
    auto* a = new TAction(this);
    a->Category = category;
    a->setText(caption);
    if (!hint.isEmpty())
        a->setToolTip(hint);
    return a;
}

namespace {

bool IsMainWindow(const QWidget* window)
{
    // False for null. The designer's window counts only while fDesigner and its widget exist, so
    // the test is safe to make during teardown.
    return window && (window == fUnProjectManager || window == fUnObjectInspector ||
                      (fDesigner && fDesigner->Widget() && window == fDesigner->Widget()->window()));
}

// Drops a command's key pressed in a window other than the three main ones:
// such a window (the menu editor, a preview) has keys of its own, and a
// command there would reach the design behind the user's back.
class TMainWindowsOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true swallows the action's Shortcut event while another window is active. All
        // other events, and shortcuts in the three windows, go through.
        return event->type() == QEvent::Shortcut && !IsMainWindow(QApplication::activeWindow());
    }
};

}  // namespace

void SetCommandKeys(QAction* action, const QList<QKeySequence>& keys, bool everyWindow)
{
    // In the three windows (or every window of the program); a text box
    // that has the focus claims its own editing keys (Delete, the
    // clipboard's, undo) first.
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    // One filter for all actions, created on first use with the application as parent. The
    // QPointer becomes null if the filter is destroyed, and the next call then creates a new one.
    static QPointer<TMainWindowsOnly> filter;
    if (!filter)
        filter = new TMainWindowsOnly(qApp);
    // Actions with everyWindow get no filter, so their keys fire whichever window is active.
    if (!everyWindow)
        action->installEventFilter(filter);
}

void TfUnProjectManager::BuildMenus()
{
    const QString file = QStringLiteral("File");
    const QString edit = QStringLiteral("Edit");
    aOpen = MakeAction(file, tr("&Open"), {});
    aSave = MakeAction(file, tr("&Save"), {});
    aOpenProject = MakeAction(file, tr("Open P&roject"), {});
    aSaveProject = MakeAction(file, tr("Sa&ve Project"), {});
    aCopy = MakeAction(edit, tr("&Copy"), tr("Copy"));
    aCut = MakeAction(edit, tr("Cu&t"), tr("Cut"));
    aPaste = MakeAction(edit, tr("&Paste"), tr("Paste"));
    aBringToFromt = MakeAction(edit, tr("&Bring To Fromt"), tr("Bring To Fromt"));
    aSendToBack = MakeAction(edit, tr("Send To Bac&k"), tr("Send To Back"));
    aDelete = MakeAction(edit, tr("&Delete"), {});
    aDelete->OnExecute = [this](TObject* sender) { aDeleteExecute(sender); };
    aCopy->OnExecute = [this](TObject* sender) { aCopyExecute(sender); };
    aCut->OnExecute = [this](TObject* sender) { aCutExecute(sender); };
    aPaste->OnExecute = [this](TObject* sender) { aPasteExecute(sender); };
    aBringToFromt->OnExecute = [this](TObject* sender) { aBringToFromtExecute(sender); };
    aSendToBack->OnExecute = [this](TObject* sender) { aSendToBackExecute(sender); };
    SetCommandKeys(aOpen, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    SetCommandKeys(aSave, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    SetCommandKeys(aCut, {QKeySequence(Qt::CTRL | Qt::Key_X)});
    SetCommandKeys(aCopy, {QKeySequence(Qt::CTRL | Qt::Key_C)});
    SetCommandKeys(aPaste, {QKeySequence(Qt::CTRL | Qt::Key_V)});
    SetCommandKeys(aDelete, {QKeySequence(Qt::Key_Delete)});
    // What acts on the selection is offered while something is selected.
    for (TAction* a : {aCopy, aCut, aBringToFromt, aSendToBack})
        a->OnUpdate = [a](TObject*) { a->setEnabled(fDesigner && fDesigner->FHandles && fDesigner->FHandles->Attached()); };
    aUndo = MakeAction(edit, tr("Undo"), {});
    aUndo->setObjectName(QStringLiteral("aUndo"));
    // fDesigner is tested on each run because FormDestroy clears it before the actions go.
    aUndo->OnExecute = [](TObject*) {
        if (fDesigner)
            fDesigner->FHistory->Undo();
    };
    aRedo = MakeAction(edit, tr("Redo"), {});
    aRedo->setObjectName(QStringLiteral("aRedo"));
    aRedo->OnExecute = [](TObject*) {
        if (fDesigner)
            fDesigner->FHistory->Redo();
    };
    // Undo and Redo act in every window, the menu editor's too.
    SetCommandKeys(aUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, true);
    SetCommandKeys(aRedo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, true);
    // Both start disabled. UpdateUndoActions then sets their text and state, both from OnUpdate
    // and from the history's listener added in FormCreate.
    for (TAction* a : {aUndo, aRedo}) {
        a->OnUpdate = [this](TObject*) { UpdateUndoActions(); };
        a->setEnabled(false);
    }

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* mFile = MainMenu1->addMenu(tr("&File"));
    mFile->setObjectName(QStringLiteral("mFile"));
    mFile->addAction(aOpen);
    mFile->addAction(aSave);
    mFile->addSeparator();
    mFile->addAction(aOpenProject);
    mFile->addAction(aSaveProject);
    QMenu* mEdit = MainMenu1->addMenu(tr("&Edit"));
    mEdit->setObjectName(QStringLiteral("mEdit"));
    mEdit->addAction(aUndo);
    mEdit->addAction(aRedo);
    mEdit->addSeparator();
    mEdit->addAction(aCut);
    mEdit->addAction(aCopy);
    mEdit->addAction(aPaste);
    mEdit->addSeparator();
    mEdit->addAction(aDelete);
    mEdit->addSeparator();
    mEdit->addAction(aBringToFromt);
    mEdit->addAction(aSendToBack);

    // Binds a member handler to this window, so each entry below needs only its name, category,
    // caption and handler.
    const auto command = [this](const QString& name, const QString& category, const QString& caption,
                                void (TfUnProjectManager::*handler)(TObject*)) {
        TAction* a = MakeAction(category, caption, {});
        a->setObjectName(name);
        a->OnExecute = [this, handler](TObject* sender) { (this->*handler)(sender); };
        return a;
    };
    aFindComponent = command(QStringLiteral("aFindComponent"), QStringLiteral("Search"), tr("&Find component..."),
                             &TfUnProjectManager::aFindComponentExecute);
    SetCommandKeys(aFindComponent, {QKeySequence(Qt::CTRL | Qt::Key_F)});
    aViewInspector = command(QStringLiteral("aViewInspector"), QStringLiteral("View"), tr("Object &Inspector"),
                             &TfUnProjectManager::aViewInspectorExecute);
    SetCommandKeys(aViewInspector, {QKeySequence(Qt::Key_F11)});
    aViewDesigner = command(QStringLiteral("aViewDesigner"), QStringLiteral("View"), tr("&Designer"),
                            &TfUnProjectManager::aViewDesignerExecute);
    SetCommandKeys(aViewDesigner, {QKeySequence(Qt::Key_F12)});
    aPreview = command(QStringLiteral("aPreview"), QStringLiteral("Test"), tr("&Preview"), &TfUnProjectManager::aPreviewExecute);
    SetCommandKeys(aPreview, {QKeySequence(Qt::CTRL | Qt::Key_R)});
    aKeyboardShortcuts = command(QStringLiteral("aKeyboardShortcuts"), QStringLiteral("Help"), tr("&Keyboard shortcuts"),
                                 &TfUnProjectManager::aKeyboardShortcutsExecute);
    aAbout = command(QStringLiteral("aAbout"), QStringLiteral("Help"), tr("&About"), &TfUnProjectManager::aAboutExecute);

    const auto menu = [this](const QString& title, const char* name, std::initializer_list<QAction*> entries) {
        QMenu* m = MainMenu1->addMenu(title);
        m->setObjectName(QLatin1String(name));
        for (QAction* a : entries)
            m->addAction(a);
    };
    menu(tr("&Seach"), "mSearch", {aFindComponent});
    menu(tr("&View"), "mView", {aViewInspector, aViewDesigner});
    // Menus without entries are plain items of the bar, disabled: clicking
    // one opens nothing.
    MainMenu1->addAction(tr("&Project"))->setEnabled(false);
    menu(tr("&Test"), "mTest", {aPreview});
    MainMenu1->addAction(tr("T&ools"))->setEnabled(false);
    menu(tr("&Help"), "mHelp", {aKeyboardShortcuts, aAbout});
}

void TfUnProjectManager::FormCreate(TObject*)
{
    // No class is armed when the window starts.
    FSelectedClass = nullptr;

    // A top-level window without a parent; only FormDestroy deletes it.
    fUnObjectInspector = new TfUnObjectInspector(nullptr);
    // The inspector is on the screen from its creation on.
    fUnObjectInspector->show();

    // The inspector is handed over before the listener is added. From then on every change in the
    // history updates the Undo and Redo captions.
    fDesigner = Create<TfDesigner>(nullptr);
    fDesigner->FInspector = fUnObjectInspector;
    fDesigner->FHistory->AddListener([this] { UpdateUndoActions(); });
    FDocument = new TDesignDocument(this);

    {
        // The place of the window with its frame, as the user left it.
        const TRegIniFile reg(kSettingsKey);
        RestoreWindowPlace(this, reg, kMainSection, QRect(0, 0, 125, 640));
    }

    // One bitmap is reused for every entry. Each load replaces its picture, and
    // RegisterComponentClass copies it, so nothing refers to it afterwards. The table's order
    // becomes the order of the buttons on each page.
    TBitmap bitmap;
    for (const TPaletteEntry& e : kPaletteEntries) {
        const QString resource = QString::fromLatin1(e.Resource);
        bitmap.LoadFromResourceName(resource);
        // Goes through the global, which the constructor set to this window before calling
        // FormCreate.
        fUnProjectManager->RegisterComponentClass(e.Class(), QString::fromLatin1(e.Page), &bitmap, GlyphIcon(resource));
    }
}

// Registration adds tabs but no buttons, so the first show builds the buttons of the selected
// page.
void TfUnProjectManager::FormShow(TObject*) { RefreshPalette(); }

void TfUnProjectManager::FormDestroy(TObject*)
{
    // The preview goes first, before the designer it was built from.
    FPreview.reset();
    // Both pointers are cleared at once: the designer's destruction must not
    // reach the inspector that is gone, and nothing may reach either later.
    TfUnObjectInspector* inspector = fUnObjectInspector;
    fUnObjectInspector = nullptr;
    if (fDesigner && fDesigner->FInspector == inspector)
        fDesigner->FInspector = nullptr;
    delete inspector;

    TfDesigner* designer = fDesigner;
    fDesigner = nullptr;
    delete designer;

    // The window's place is saved last, after the other windows are gone.
    TRegIniFile reg(kSettingsKey);
    SaveWindowPlace(this, reg, kMainSection);
}

void TfUnProjectManager::UpdateUndoActions()
{
    const TDesignHistory* history = fDesigner ? fDesigner->FHistory.get() : nullptr;
    // Empty labels, including when no designer exists, give the plain captions and disabled
    // actions. For example, a label "Move" gives "Undo Move", enabled.
    const QString undo = history ? history->UndoLabel() : QString();
    const QString redo = history ? history->RedoLabel() : QString();
    aUndo->setText(undo.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undo));
    aUndo->setEnabled(!undo.isEmpty());
    aRedo->setText(redo.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redo));
    aRedo->setEnabled(!redo.isEmpty());
}

void TfUnProjectManager::aDeleteExecute(TObject*)
{
    // Every control the stretch handle holds (Ctrl+click selects several),
    // each a step of its own as Cut takes them; they share a parent, so
    // none frees another.
    if (fDesigner && fDesigner->FHandles && fDesigner->FHandles->Attached())
        for (TControl* control : DesignClipboard::SelectedControls(fDesigner))
            fDesigner->DeleteControl(control);
}

void TfUnProjectManager::aFindComponentExecute(TObject*)
{
    if (!fDesigner)
        return;
    QStringList names;
    // Unnamed components are left out. The names are sorted case-insensitively for the dialog.
    for (TComponent* c : fDesigner->ComponentList())
        if (!c->Name().isEmpty())
            names << c->Name();
    names.sort(Qt::CaseInsensitive);
    TfFindComponent dialog(this, names);
    // A cancelled dialog, or one that returns an empty name, changes nothing.
    if (Application->ExecuteModal(&dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.Name();
    if (name.isEmpty())
        return;
    // The designer's own name is compared first, case-insensitively, so the form itself can be
    // found as well as the components.
    TComponent* found = SameText(name, fDesigner->Name()) ? fDesigner : fDesigner->FindComponent(name);
    if (!found) {
        Application->MessageBox(tr("The design has no component named \"%1\".").arg(name), Application->Title);
        return;
    }
    // The found component is selected, then the designer's window is brought to the front.
    fDesigner->SelectComponent(found);
    aViewDesignerExecute(nullptr);
}

void TfUnProjectManager::aViewInspectorExecute(TObject*)
{
    if (!fUnObjectInspector)
        return;
    // show() brings back a window that was closed, since closing only hides it. raise() and
    // activateWindow() then put it in front.
    fUnObjectInspector->show();
    fUnObjectInspector->raise();
    fUnObjectInspector->activateWindow();
}

void TfUnProjectManager::aViewDesignerExecute(TObject*)
{
    if (!fDesigner)
        return;
    fDesigner->Show();
    // The designer's widget may sit inside another top-level window, so that window is the one
    // raised.
    QWidget* window = fDesigner->Widget()->window();
    window->raise();
    window->activateWindow();
}

void TfUnProjectManager::aPreviewExecute(TObject*)
{
    if (!fDesigner || !FDocument)
        return;
    // The new preview is built before the old one goes, so a design that
    // cannot be read back leaves the last preview as it was.
    std::unique_ptr<TForm> preview = PreviewDesign(fDesigner, FDocument->ReadOptions());
    // Assigning the new preview destroys the previous one.
    FPreview = std::move(preview);
    FPreview->Show();
    QWidget* window = FPreview->Widget()->window();
    window->raise();
    window->activateWindow();
}

QString TfUnProjectManager::AboutText() const
{
    // Shows the Qt version the program runs with next to the one it was built with, which can
    // differ.
    return tr("<h3>Form designer</h3>"
              "<p>Version %1</p>"
              "<p>A visual form designer for the Linux desktop.</p>"
              "<p>Licence: MIT</p>"
              "<p>Qt version %2 (built with %3)</p>")
        .arg(ProgramVersion(), QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR));
}

void TfUnProjectManager::aAboutExecute(TObject*)
{
    QMessageBox box(QMessageBox::Information, tr("About Form designer"), AboutText(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("fAbout"));
    box.setTextFormat(Qt::RichText);
    // The box takes its picture from the window's icon at 64 × 64.
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    Application->ExecuteModal(&box);
}

void TfUnProjectManager::aKeyboardShortcutsExecute(TObject*)
{
    // The list of shortcuts is gathered from the menu bar, so it follows whatever keys the actions
    // hold.
    TfKeyboardShortcuts dialog(this, KeyboardShortcuts(MainMenu1));
    Application->ExecuteModal(&dialog);
}

void TfUnProjectManager::aCopyExecute(TObject*) { DesignClipboard::CopySelection(fDesigner); }

void TfUnProjectManager::aCutExecute(TObject*) { DesignClipboard::CutSelection(fDesigner); }

void TfUnProjectManager::aPasteExecute(TObject*)
{
    // Paste reads with the document's options, so it needs both the designer and the document.
    if (fDesigner && FDocument)
        DesignClipboard::PasteClipboard(fDesigner, FDocument->ReadOptions());
}

void TfUnProjectManager::aBringToFromtExecute(TObject*) { DesignClipboard::BringSelectionToFront(fDesigner); }

void TfUnProjectManager::aSendToBackExecute(TObject*) { DesignClipboard::SendSelectionToBack(fDesigner); }

// The duplicate check comes before the glyph check, so a class already registered returns false
// even with a bad glyph. A null glyph raises like a wrong size.
bool TfUnProjectManager::RegisterComponentClass(const TClassInfo* componentClass, const QString& pageName,
                                                TBitmap* glyph, const QIcon& scaledGlyphs)
{
    for (TComponentcreator* c : FCreators)
        if (c->ComponentClass == componentClass)
            return false;
    if (!glyph || glyph->Height() != kGlyphSize || glyph->Width() != kGlyphSize)
        throw Exception(BadGlyph());

    bool pageExists = false;
    // Page names match case-insensitively, so "standard" reuses the "Standard" tab, and that tab
    // keeps its existing caption.
    for (int i = 0; i < tcPalette->count() && !pageExists; ++i)
        pageExists = SameText(tcPalette->tabText(i), pageName);
    if (!pageExists) {
        // Appending a tab leaves the selected page as it is.
        tcPalette->addTab(pageName);
        CoolBar1->update();
    }

    auto* creator = new TComponentcreator;
    FCreators.push_back(creator);
    creator->ComponentClass = componentClass;
    creator->PageName = pageName;
    creator->Glyph->Assign(glyph);
    // A null icon falls back to a single-size icon made from the copied Glyph.
    creator->Glyphs = scaledGlyphs.isNull() ? QIcon(creator->Glyph->ToPixmap(true)) : scaledGlyphs;
    return true;
}

void TfUnProjectManager::RefreshPalette()
{
    // Only direct children are removed. The strip is expected to hold nothing but component
    // buttons; the first other widget raises BadCast.
    const QList<QWidget*> old = pComponntsButton->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : old) {
        if (!qobject_cast<TComponentButton*>(w))
            throw Exception(BadCast());
        delete w;
    }

    // With no current tab (-1), every creator is skipped and the strip shrinks to kStripLeft.
    const int current = tcPalette->currentIndex();
    const QString page = current >= 0 ? tcPalette->tabText(current) : QString();
    int x = kStripLeft;
    for (size_t i = 0; i < FCreators.size(); ++i) {
        TComponentcreator* creator = FCreators[i];
        if (current < 0 || !SameText(creator->PageName, page))
            continue;
        auto* button = new TComponentButton(pComponntsButton);
        button->SetGlyph(creator->Glyphs, QSize(kGlyphSize, kGlyphSize));
        // Tag is the creator's index in FCreators, not the button's place on the strip. For
        // example, the Panel entry, 14th in the table, gets Tag 13 but is the first button of
        // "Additional", at x = 10.
        button->Tag = int(i);
        connect(button, &QToolButton::clicked, this, [this, button] { Guard([this, button] { ButtonClicked(button); }); });
        button->setObjectName(QStringLiteral("ComponentButton%1").arg(i));
        // The tooltip is the class name without its first character. It is empty when the creator
        // has no class.
        button->setToolTip(creator->ComponentClass ? creator->ComponentClass->ClassName.mid(1) : QString());
        button->setAccessibleName(button->toolTip());
        button->OnStep = [this](TPaletteButton* from, int step) { StepPalette(from, step); };
        button->setGeometry(x, 2, kButtonSize, kButtonSize);
        button->show();
        x += kButtonStep;
    }
    // For example, 13 "Standard" buttons give 10 + 13 × 28 = 374.
    pComponntsButton->resize(x, pComponntsButton->height());
}

void TfUnProjectManager::StepPalette(TPaletteButton* from, int step)
{
    // The order is the cursor first, then the strip's buttons left to right.
    std::vector<TPaletteButton*> buttons{sbCursor};
    for (TComponentButton* b : ComponentButtons())
        buttons.push_back(b);
    const auto it = std::find(buttons.begin(), buttons.end(), from);
    if (it == buttons.end())
        return;
    // Steps past either end stop at the first or last button. For example, with 13 page buttons,
    // stepping +1 from the last one stays on index 13.
    const auto at = std::clamp<std::ptrdiff_t>((it - buttons.begin()) + step, 0, std::ptrdiff_t(buttons.size()) - 1);
    TPaletteButton* next = buttons[size_t(at)];
    next->setFocus(Qt::TabFocusReason);
    // sbCursor lies outside the scroller, so only strip buttons are scrolled into view.
    if (next != sbCursor)
        PageScroller1->ensureWidgetVisible(next, 0, 0);
}

void TfUnProjectManager::ButtonClicked(TComponentButton* button)
{
    // The buttons of the strip form one group: the one that went down
    // takes the others up; a click on the one that is down leaves all up.
    if (button->isChecked())
        for (TComponentButton* other : ComponentButtons())
            if (other != button)
                other->setChecked(false);
    // Runs whether the button went down or came up.
    ComponentButtonClick(button);
}

void TfUnProjectManager::tcPaletteChange(TObject*) { RefreshPalette(); }

void TfUnProjectManager::ComponentButtonClick(QObject* sender)
{
    auto* button = qobject_cast<TComponentButton*>(sender);
    // Nothing is changed before the check, so a wrong sender leaves the palette as it was.
    if (!button)
        throw Exception(BadCast());
    // The cursor goes up before the Tag is checked, so an out-of-range Tag raises with the cursor
    // already up.
    sbCursor->setChecked(false);
    if (button->Tag < 0 || size_t(button->Tag) >= FCreators.size())
        throw EListError(tr("List index out of bounds (%1)").arg(button->Tag));
    FSelectedClass = FCreators[size_t(button->Tag)]->ComponentClass;
}

void TfUnProjectManager::sbCursorClick(TObject*)
{
    // Nothing is armed after this, and every component button is up.
    FSelectedClass = nullptr;
    for (TComponentButton* b : ComponentButtons())
        b->setChecked(false);
}

const TClassInfo* TfUnProjectManager::TakeSelectedClass()
{
    // Once a caller has taken the class, the palette is back on the cursor, and another take
    // returns null until the next click.
    const TClassInfo* taken = FSelectedClass;
    FSelectedClass = nullptr;
    sbCursor->setChecked(true);
    for (TComponentButton* b : ComponentButtons())
        b->setChecked(false);
    return taken;
}

TBitmap* TfUnProjectManager::GetClassGlyph(const TClassInfo* componentClass) const
{
    // The first match wins. RegisterComponentClass refuses duplicates, so at most one match
    // exists.
    for (TComponentcreator* c : FCreators)
        if (c->ComponentClass == componentClass)
            return c->Glyph.get();
    return nullptr;
}

void TfUnProjectManager::ClearCreators()
{
    // The creators are raw pointers owned by this list. Clearing the vector afterwards makes a
    // second call do nothing.
    for (TComponentcreator* c : FCreators)
        delete c;
    FCreators.clear();
}

std::vector<TComponentButton*> TfUnProjectManager::ComponentButtons() const
{
    std::vector<TComponentButton*> result;
    // Children are listed in creation order, and RefreshPalette creates buttons left to right, so
    // this is their order on the strip.
    for (QObject* child : pComponntsButton->children())
        if (auto* b = qobject_cast<TComponentButton*>(child))
            result.push_back(b);
    return result;
}

void TfUnProjectManager::SetStatusPanel(int index, const QString& text)
{
    // Valid indexes are 0 to 3; others are ignored.
    if (index >= 0 && index < int(FPanels.size()))
        FPanels[size_t(index)]->setText(text);
}

QString TfUnProjectManager::PanelText(int index) const
{
    return index >= 0 && index < int(FPanels.size()) ? FPanels[size_t(index)]->text() : QString();
}

void TfUnProjectManager::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window coming back from the task bar is not shown anew.
    if (event->spontaneous())
        return;
    Guard([this] { FormShow(nullptr); });
}

void TfUnProjectManager::closeEvent(QCloseEvent* event)
{
    // Unsaved changes: the user saves, discards them or stays.
    bool leave = true;
    if (FDocument && FDocument->FAskOnClose)
        Guard([&] {
            // leave is cleared before the question, so a question that does not return a value
            // keeps the window open instead of closing it.
            leave = false;
            leave = FDocument->QuerySaveChanges();
        });
    if (!leave) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    event->accept();
    // Emitted only after the close has been accepted; a close the user cancels emits nothing.
    emit Closed();
}
