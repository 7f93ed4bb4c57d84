// The project manager: the application's main window with the menu bar,
// the component palette that arms a component class for placing, and the
// status bar in which the designer shows the cursor position.
#pragma once

#include "app/UnPalette.h"
#include "platform/forms.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QStatusBar;
class QTabBar;
class TDesignDocument;
class TfDesigner;
class TfUnObjectInspector;

// One palette entry: the class to create, its page and its own 24 x 24
// copy of the glyph, with the glyph at the larger sizes scaled screens ask for.
class TComponentcreator : public TObject {
public:
    static const TClassInfo* StaticClass();
    const TClassInfo* ClassInfo() const override { return StaticClass(); }

    TComponentcreator();

    QString PageName;
    const TClassInfo* ComponentClass = nullptr;
    const std::unique_ptr<TBitmap> Glyph = std::make_unique<TBitmap>();
    // The glyph at each size it is drawn in (24, 36 and 48 pixels), from
    // which the palette's buttons take the one for their screen's scale;
    // Glyph alone when the registration gave no other sizes.
    QIcon Glyphs;
};

class TfUnProjectManager : public QMainWindow {
    Q_OBJECT
public:
    explicit TfUnProjectManager(QWidget* parent = nullptr);
    ~TfUnProjectManager() override;

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormDestroy(TObject* sender);
    void aDeleteExecute(TObject* sender);
    // Edit > Copy, Cut, Paste, Bring To Front, Send To Back on the
    // designer's selection (designer/UnDesignClipboard).
    void aCopyExecute(TObject* sender);
    void aCutExecute(TObject* sender);
    void aPasteExecute(TObject* sender);
    void aBringToFromtExecute(TObject* sender);
    void aSendToBackExecute(TObject* sender);

    // Adds a palette entry; false when the class is registered already.
    // Raises Exception when the glyph is not 24 x 24. The glyph is copied;
    // scaledGlyphs, when given, holds it at the larger sizes too.
    bool RegisterComponentClass(const TClassInfo* componentClass, const QString& pageName, TBitmap* glyph,
                                const QIcon& scaledGlyphs = QIcon());
    // Rebuilds the buttons of the page selected in tcPalette.
    void RefreshPalette();
    // The handlers of the Qt widgets get the widget that sent the event.
    void tcPaletteChange(TObject* sender);
    // Arms the class of the sender's entry; raises for a sender that is not
    // a component button.
    void ComponentButtonClick(QObject* sender);
    void sbCursorClick(TObject* sender);
    // Hands the armed class to the caller (nil when none) and disarms.
    const TClassInfo* TakeSelectedClass();
    // The glyph of the class's entry, still owned by the entry; nil when the
    // class is not registered.
    TBitmap* GetClassGlyph(const TClassInfo* componentClass) const;
    void ClearCreators();

    // The panels of sbHelp: 0 "Cursor :", 1 and 2 the designer's cursor X
    // and Y, 3 empty. An index out of range is ignored (reads "").
    void SetStatusPanel(int index, const QString& text);
    QString PanelText(int index) const;

    // Read-only looks at the palette state for the designer and tests.
    const std::vector<TComponentcreator*>& Creators() const { return FCreators; }
    const TClassInfo* SelectedClass() const { return FSelectedClass; }
    // The generated buttons, in their order on the strip.
    std::vector<TComponentButton*> ComponentButtons() const;

    QStatusBar* sbHelp = nullptr;
    QWidget* CoolBar1 = nullptr;
    QTabBar* tcPalette = nullptr;
    QWidget* Panel1 = nullptr;
    TPaletteButton* sbCursor = nullptr;
    QScrollArea* PageScroller1 = nullptr;
    QWidget* pComponntsButton = nullptr;
    QMenuBar* MainMenu1 = nullptr;

    TAction* aOpen = nullptr;
    TAction* aSave = nullptr;
    TAction* aOpenProject = nullptr;
    TAction* aSaveProject = nullptr;
    TAction* aCopy = nullptr;
    TAction* aCut = nullptr;
    TAction* aPaste = nullptr;
    TAction* aBringToFromt = nullptr;
    TAction* aSendToBack = nullptr;
    TAction* aDelete = nullptr;
    // Edit > Undo and Redo of the design's history (Ctrl+Z; Ctrl+Shift+Z and
    // Ctrl+Y), named after the step they take back or do again.
    TAction* aUndo = nullptr;
    TAction* aRedo = nullptr;
    void UpdateUndoActions();

    // Search > Find component...: selects the component named in a dialog
    // on the surface, so that the inspector shows it.
    TAction* aFindComponent = nullptr;
    // View > Object Inspector and Designer: bring the window back (closing
    // one only hides it).
    TAction* aViewInspector = nullptr;
    TAction* aViewDesigner = nullptr;
    // Test > Preview: the design as a running form in a window of its own.
    TAction* aPreview = nullptr;
    // Help > About and Keyboard shortcuts.
    TAction* aAbout = nullptr;
    TAction* aKeyboardShortcuts = nullptr;
    void aFindComponentExecute(TObject* sender);
    void aViewInspectorExecute(TObject* sender);
    void aViewDesignerExecute(TObject* sender);
    void aPreviewExecute(TObject* sender);
    void aAboutExecute(TObject* sender);
    void aKeyboardShortcutsExecute(TObject* sender);
    // The About box's text.
    QString AboutText() const;
    // The window of the last preview; nil before the first.
    TForm* Preview() const { return FPreview.get(); }

    // The design's file: the File commands, the modified mark, the recent
    // files (app/UnDesignDocument).
    TDesignDocument* FDocument = nullptr;

signals:
    // The window was closed by the user (or by a signal to the process):
    // the program ends its message loop on this.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void BuildMenus();
    TAction* MakeAction(const QString& category, const QString& caption, const QString& hint);
    void ButtonClicked(TComponentButton* button);
    // Moves the focus from a palette button to the one step buttons on
    // (the cursor button first, then the page's buttons), scrolled into view.
    void StepPalette(TPaletteButton* from, int step);

    std::unique_ptr<TForm> FPreview;
    std::vector<TComponentcreator*> FCreators;
    const TClassInfo* FSelectedClass = nullptr;
    std::array<QLabel*, 4> FPanels{};
};

extern TfUnProjectManager* fUnProjectManager;

// Gives a command its keys, which work in the project manager, the designer
// and the inspector, or with everyWindow in every window of the program.
void SetCommandKeys(QAction* action, const QList<QKeySequence>& keys, bool everyWindow = false);
