// Menus: a tree of menu items, the main menu shown as a form's menu bar and
// the pop-up menu.
#pragma once

#include "platform/classes.h"
#include "platform/graphics.h"

#include <QMenu>
#include <QPointer>

class QMenuBar;
class QAction;
class TMenu;

enum TMenuBreak { mbNone, mbBreak, mbBarBreak };
enum TPopupAlignment { paLeft, paRight, paCenter };
enum TMenuAutoFlag { maAutomatic, maManual, maParent };
using TShortCut = quint16;
using TMenuChangeEvent = std::function<void(TObject* sender, class TMenuItem* source, bool rebuild)>;

QString ShortCutToText(TShortCut shortCut);
TShortCut TextToShortCut(const QString& text);

class TMenuItem : public TComponent {
    FD_CLASS(TMenuItem)
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int index) const { return FItems.at(size_t(index)); }
    TMenuItem* Parent() const { return FParent; }
    int MenuIndex() const;
    void SetMenuIndex(int index);
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    void Delete(int index);
    void Clear();
    int IndexOf(const TMenuItem* item) const;
    // The menu the item belongs to, through its parents.
    TMenu* GetParentMenu() const;
    bool IsLine() const { return FCaption == QStringLiteral("-"); }

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& v);
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool v) { FAutoCheck = v; }
    TBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(TBitmap* v);
    TMenuBreak Break() const { return FBreak; }
    void SetBreak(TMenuBreak v);
    bool Checked() const { return FChecked; }
    void SetChecked(bool v);
    bool Default() const { return FDefault; }
    void SetDefault(bool v);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int v);
    QString Hint() const { return FHint; }
    void SetHint(const QString& v);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int v);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool v);
    int ShortCut() const { return FShortCut; }
    void SetShortCut(int v);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);

    virtual void Click();
    TNotifyEvent OnClick;

    // Fills a Qt menu with the item's children.
    void BuildQMenu(QMenu* menu);
    QAction* MakeAction(QObject* parent);

protected:
    void Changed(bool rebuild);

private:
    friend class TMenu;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr;  // set on the root item of a menu
    QString FCaption;
    bool FAutoCheck = false;
    std::unique_ptr<TBitmap> FBitmap;
    TMenuBreak FBreak = mbNone;
    bool FChecked = false;
    bool FDefault = false;
    bool FEnabled = true;
    int FGroupIndex = 0;
    QString FHint;
    int FImageIndex = -1;
    bool FRadioItem = false;
    int FShortCut = 0;
    bool FVisible = true;
};

class TMenu : public TComponent {
    FD_CLASS(TMenu)
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;
    // The invisible root whose children are the menu's top-level items.
    TMenuItem* Items() const { return FItems; }
    TMenuAutoFlag AutoHotkeys() const { return FAutoHotkeys; }
    void SetAutoHotkeys(TMenuAutoFlag v) { FAutoHotkeys = v; }
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool v) { FOwnerDraw = v; }

    // Something in the tree changed; listeners rebuild what they show.
    void MenuChanged(TMenuItem* source, bool rebuild);
    // Listeners are told of every change (forms showing the menu).
    int AddChangeListener(std::function<void()> listener);
    void RemoveChangeListener(int id);
    TMenuChangeEvent OnChange;

private:
    TMenuItem* FItems;
    TMenuAutoFlag FAutoHotkeys = maAutomatic;
    bool FOwnerDraw = false;
    std::vector<std::pair<int, std::function<void()>>> FListeners;
    int FNextListener = 1;
};

class TMainMenu : public TMenu {
    FD_CLASS(TMainMenu)
public:
    explicit TMainMenu(TComponent* owner);
    // Fills a menu bar with the top-level items.
    void BuildMenuBar(QMenuBar* bar);
};

class TPopupMenu : public TMenu {
    FD_CLASS(TPopupMenu)
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;
    TPopupAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment v) { FAlignment = v; }
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool v) { FAutoPopup = v; }
    // Shows the menu at a screen point (not modal in tests: the menu is
    // built and shown, and closes on the next click elsewhere).
    virtual void Popup(int x, int y);
    TNotifyEvent OnPopup;
    QMenu* QtMenu() const { return FMenu.data(); }

private:
    TPopupAlignment FAlignment = paLeft;
    bool FAutoPopup = true;
    QPointer<QMenu> FMenu;
};

namespace ti {
const TTypeInfo* TMainMenu();
const TTypeInfo* TMenuItem();
}
