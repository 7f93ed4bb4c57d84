/*
 * Keeps menus as trees of items and turns them into Qt menus, menu bars and actions. Every item
 * change walks up to the root, whose menu tells its OnChange handler and its change listeners.
 * Those listeners can then call BuildMenuBar or BuildQMenu again, and each of these clears its Qt
 * target before refilling it. A proxy style lets menu bar items show a bitmap and a caption
 * together. The two text functions translate between packed shortcut numbers and portable key
 * text.
 */
#include "platform/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/controls.h"

namespace {
// The style of the menu bars of forms. Qt's styles show a menu bar item
// with an icon as the icon alone; an item with a bitmap shows the bitmap
// and its caption side by side, as it does in a drop-down menu.
class TMenuBarStyle : public QProxyStyle {
public:
    // Made on first use and parented to the application, so the application frees it. The QPointer
    // becomes null once the style is gone, and a later call then makes a new one.
    static TMenuBarStyle* Instance()
    {
        static QPointer<TMenuBarStyle> style;
        if (!style) {
            style = new TMenuBarStyle;
            style->setParent(qApp);
        }
        return style;
    }

    // For a bar item with both icon and caption, the content size is the small icon plus a gap
    // plus the caption. For example, a 16-pixel icon with a 40 by 14 caption gives 16 + 4 + 40 =
    // 60 by 16, and the base style then adds its own margins. Every other element and item keeps
    // the base size.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuBarItem || !ShowsBoth(item))
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        const int extent = pixelMetric(PM_SmallIconSize, option, widget);
        const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
        const QSize both(extent + Gap(extent) + text.width(), qMax(extent, text.height()));
        return QProxyStyle::sizeFromContents(type, option, both, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !ShowsBoth(item)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The style's own background and highlight, then glyph and caption.
        QStyleOptionMenuItem background = *item;
        // Blanking icon and text makes the base style paint only the frame and highlight, so
        // nothing is drawn twice.
        background.icon = QIcon();
        background.text.clear();
        QProxyStyle::drawControl(element, &background, painter, widget);
        const bool enabled = item->state & State_Enabled;
        const int extent = pixelMetric(PM_SmallIconSize, option, widget);
        const int textWidth = item->fontMetrics.size(Qt::TextShowMnemonic, item->text).width();
        const int width = extent + Gap(extent) + textWidth;
        const QRect r = item->rect;
        // Icon and caption are centred as one block. In an 80-pixel-wide item, a 60-pixel block
        // starts 10 pixels in.
        const QRect glyph(r.left() + (r.width() - width) / 2, r.top() + (r.height() - extent) / 2, extent, extent);
        const QPixmap pixmap = item->icon.pixmap(QSize(extent, extent), painter->device()->devicePixelRatio(),
                                                 enabled ? QIcon::Normal : QIcon::Disabled);
        drawItemPixmap(painter, glyph, Qt::AlignCenter, pixmap);
        int alignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!styleHint(SH_UnderlineShortcut, item, widget))
            alignment |= Qt::TextHideMnemonic;
        // The highlighted text colour is used only while the item is both selected and pressed. A
        // disabled pressed item uses the normal text colour, and every other state uses the button
        // text colour.
        const bool pressed = (item->state & State_Selected) && (item->state & State_Sunken);
        const QPalette::ColorRole role = pressed ? (enabled ? QPalette::HighlightedText : QPalette::Text) : QPalette::ButtonText;
        const QRect text(glyph.right() + 1 + Gap(extent), r.top(), textWidth, r.height());
        drawItemText(painter, text, alignment, item->palette, enabled, item->text, role);
    }

private:
    // An item needs both a non-null icon and a non-empty caption before the combined layout is
    // used.
    static bool ShowsBoth(const QStyleOptionMenuItem* item) { return item && !item->icon.isNull() && !item->text.isEmpty(); }
    // The gap is a quarter of the icon side but never below 2 pixels: a 16-pixel icon gives 4, an
    // 8-pixel icon gives 2.
    static int Gap(int extent) { return qMax(2, extent / 4); }
};

// The item's bitmap as the icon of its action.
void ApplyBitmap(QAction* action, TBitmap* bitmap)
{
    // An empty bitmap leaves the action's icon as it was.
    if (!bitmap->Empty())
        action->setIcon(QIcon(bitmap->ToPixmap(true)));
}
}  // namespace

namespace ti {
const TTypeInfo* TMainMenu()
{
    // Made once, on the first call, and shared afterwards.
    static const TTypeInfo* t = MakeClassType("TMainMenu", &::TMainMenu::StaticClass);
    return t;
}
const TTypeInfo* TMenuItem()
{
    static const TTypeInfo* t = MakeClassType("TMenuItem", &::TMenuItem::StaticClass);
    return t;
}
}  // namespace ti

// The low 12 bits hold the key; 0x2000, 0x4000 and 0x8000 add Shift, Ctrl and Alt. For example,
// 0x6000 plus a key gives Ctrl+Shift with that key. Zero means no shortcut and gives empty text.
QString ShortCutToText(TShortCut shortCut)
{
    if (shortCut == 0)
        return QString();
    int key = VirtualKeyToQtKey(quint16(shortCut & 0x0FFF));
    if (shortCut & 0x2000) key |= Qt::SHIFT;
    if (shortCut & 0x4000) key |= Qt::CTRL;
    if (shortCut & 0x8000) key |= Qt::ALT;
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// Only the first key combination of the text counts, and text that gives an empty sequence gives
// 0. The modifiers are packed into the same bits that ShortCutToText reads.
TShortCut TextToShortCut(const QString& text)
{
    const QKeySequence seq(text, QKeySequence::PortableText);
    if (seq.isEmpty())
        return 0;
    const QKeyCombination combo = seq[0];
    TShortCut s = QtKeyToVirtualKey(combo.key());
    if (combo.keyboardModifiers() & Qt::ShiftModifier) s |= 0x2000;
    if (combo.keyboardModifiers() & Qt::ControlModifier) s |= 0x4000;
    if (combo.keyboardModifiers() & Qt::AltModifier) s |= 0x8000;
    return s;
}

// ---------------------------------------------------------------- TMenuItem

const TClassInfo* TMenuItem::StaticClass()
{
    static const TTypeInfo* menuBreak = MakeEnumType("TMenuBreak", {"mbNone", "mbBreak", "mbBarBreak"});
    // The range 0 to 65535 matches SetShortCut's clamping and fits TShortCut.
    static const TTypeInfo* shortCut = MakeIntegerType("TShortCut", 0, 65535, otUWord);
    static const TTypeInfo* imageIndex = MakeIntegerType("TImageIndex", INT32_MIN, INT32_MAX);
    static const TTypeInfo* bitmap = MakeClassType("TBitmap", &TBitmap::StaticClass);
    static const TClassInfo info(QStringLiteral("TMenuItem"), TComponent::StaticClass(), &FdConstruct<TMenuItem>, [] {
        return std::vector<TPropInfo>{
            OrdProp("AutoCheck", TypeInfo_Boolean(), &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck),
            ObjProp("Bitmap", bitmap, &TMenuItem::Bitmap, &TMenuItem::SetBitmap),
            OrdProp("Break", menuBreak, &TMenuItem::Break, &TMenuItem::SetBreak),
            StrProp("Caption", TypeInfo_TCaption(), &TMenuItem::Caption, &TMenuItem::SetCaption),
            OrdProp("Checked", TypeInfo_Boolean(), &TMenuItem::Checked, &TMenuItem::SetChecked),
            OrdProp("Default", TypeInfo_Boolean(), &TMenuItem::Default, &TMenuItem::SetDefault),
            OrdProp("Enabled", TypeInfo_Boolean(), &TMenuItem::Enabled, &TMenuItem::SetEnabled),
            OrdProp("GroupIndex", TypeInfo_Byte(), &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex),
            StrProp("Hint", TypeInfo_String(), &TMenuItem::Hint, &TMenuItem::SetHint),
            OrdProp("ImageIndex", imageIndex, &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex),
            OrdProp("RadioItem", TypeInfo_Boolean(), &TMenuItem::RadioItem, &TMenuItem::SetRadioItem),
            OrdProp("ShortCut", shortCut, &TMenuItem::ShortCut, &TMenuItem::SetShortCut),
            OrdProp("Visible", TypeInfo_Boolean(), &TMenuItem::Visible, &TMenuItem::SetVisible),
            EventProp("OnClick", TypeInfo_TNotifyEvent(), &TMenuItem::OnClick)};
    });
    return &info;
}

// A change to the bitmap refreshes the shown actions without asking for the tree to be rebuilt.
TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), FBitmap(std::make_unique<TBitmap>())
{
    FBitmap->OnChange = [this](TObject*) { Changed(false); };
}

TMenuItem::~TMenuItem()
{
    Destroying();
    // Cleared so that destroying the bitmap cannot call Changed on an item that is already half
    // destroyed.
    FBitmap->OnChange = nullptr;
    if (FParent)
        FParent->Remove(this);
    // An item frees the items below it, whoever owns them.
    while (!FItems.empty()) {
        TMenuItem* child = FItems.back();
        FItems.pop_back();
        // The child's parent is cleared first, so the child's own destructor does not try to
        // remove itself from this item's list, which this loop is already emptying.
        child->FParent = nullptr;
        delete child;
    }
}

// The root item and detached items answer -1.
int TMenuItem::MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

void TMenuItem::SetMenuIndex(int index)
{
    if (!FParent)
        return;
    TMenuItem* parent = FParent;
    const int count = parent->Count();
    // Clamped to 0 to count - 1: with 3 siblings, index 7 becomes 2. After the erase only count -
    // 1 items remain, so 2 is the end.
    index = qBound(0, index, count - 1);
    auto& items = parent->FItems;
    items.erase(std::find(items.begin(), items.end(), this));
    items.insert(items.begin() + index, this);
    parent->Changed(true);
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item)
        return;
    // An item has at most one parent. It must be removed before it is added elsewhere.
    if (item->FParent)
        throw EInvalidOperation(QStringLiteral("Menu inserted twice"));
    // Walks up from this item to the root, so that inserting an ancestor below itself cannot make
    // a cycle.
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == item)
            throw EInvalidOperation(QStringLiteral("A menu item cannot contain itself"));
    // An index past the end appends and a negative one prepends.
    index = qBound(0, index, Count());
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    Changed(true);
}

// Detaches without freeing; an item that is not a child is ignored and sends no notice.
void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    item->FParent = nullptr;
    Changed(true);
}

// Like Remove, this detaches the item at the index without freeing it. Out-of-range indexes throw.
void TMenuItem::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    Remove(FItems[size_t(index)]);
}

void TMenuItem::Clear()
{
    // Each child's destructor removes it from this list through Remove, so the loop shrinks the
    // list and sends one rebuild notice per child.
    while (!FItems.empty())
        delete FItems.back();
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

// An item in a tree not yet attached to a menu answers null, and its changes then go nowhere.
TMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* root = this;
    while (root->FParent)
        root = root->FParent;
    return root->FMenu;
}

// When rebuild is true, the structure or captions changed; when false, only the state of existing
// entries changed.
void TMenuItem::Changed(bool rebuild)
{
    if (TMenu* menu = GetParentMenu())
        menu->MenuChanged(this, rebuild);
}

void TMenuItem::SetCaption(const QString& v)
{
    // Only the caption setter skips an unchanged value. The other setters notify on every call.
    if (FCaption == v)
        return;
    FCaption = v;
    Changed(true);
}

void TMenuItem::SetBitmap(TBitmap* v) { FBitmap->Assign(v); }

// A break changes the layout, so a rebuild is asked for.
void TMenuItem::SetBreak(TMenuBreak v)
{
    FBreak = v;
    Changed(true);
}

void TMenuItem::SetChecked(bool v)
{
    if (FChecked == v)
        return;
    // Siblings are unchecked through the field, not their setters, so the whole group sends one
    // notice. Unchecking an item leaves its siblings alone.
    FChecked = v;
    // Radio items of one group: checking one unchecks the others.
    if (v && FRadioItem && FParent)
        for (TMenuItem* sibling : FParent->FItems)
            if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex)
                sibling->FChecked = false;
    Changed(false);
}

void TMenuItem::SetDefault(bool v)
{
    FDefault = v;
    Changed(false);
}

void TMenuItem::SetEnabled(bool v)
{
    FEnabled = v;
    Changed(false);
}

void TMenuItem::SetGroupIndex(int v)
{
    // Kept within a byte: 300 becomes 255 and -1 becomes 0.
    FGroupIndex = qBound(0, v, 255);
    Changed(false);
}

void TMenuItem::SetHint(const QString& v)
{
    FHint = v;
    Changed(false);
}

void TMenuItem::SetImageIndex(int v)
{
    FImageIndex = v;
    Changed(false);
}

void TMenuItem::SetRadioItem(bool v)
{
    FRadioItem = v;
    Changed(false);
}

void TMenuItem::SetShortCut(int v)
{
    // Kept within 0 to 65535, so the value can be cast to TShortCut later.
    FShortCut = qBound(0, v, 65535);
    Changed(false);
}

void TMenuItem::SetVisible(bool v)
{
    FVisible = v;
    // Visibility is treated as a structural change and asks for a rebuild.
    Changed(true);
}

void TMenuItem::Click()
{
    // Toggles through SetChecked so that radio group rules apply. OnClick is not called while
    // designing.
    if (FAutoCheck)
        SetChecked(!FChecked);
    if (OnClick && !IsDesigning())
        OnClick(this);
}

QAction* TMenuItem::MakeAction(QObject* parent)
{
    auto* action = new QAction(parent);
    // A "-" caption makes a separator, and none of the item's other properties are applied to it.
    if (IsLine()) {
        action->setSeparator(true);
        return action;
    }
    action->setText(FCaption);
    action->setEnabled(FEnabled);
    action->setVisible(FVisible);
    // Checkable if the item is checked now or can become checked, whether by auto-check or by its
    // radio group.
    action->setCheckable(FChecked || FAutoCheck || FRadioItem);
    action->setChecked(FChecked);
    action->setStatusTip(FHint);
    if (FShortCut)
        action->setShortcut(QKeySequence(ShortCutToText(TShortCut(FShortCut)), QKeySequence::PortableText));
    ApplyBitmap(action, FBitmap.get());
    if (FDefault) {
        QFont f = action->font();
        f.setBold(true);
        action->setFont(f);
    }
    QPointer<TMenuItem> self;
    TMenuItem* item = this;
    // The action may outlive its item, so the lambda holds a raw pointer and checks
    // TObject::IsLive before clicking.
    QObject::connect(action, &QAction::triggered, action, [item] {
        if (TObject::IsLive(item))
            Guard([item] { item->Click(); });
    });
    return action;
}

void TMenuItem::BuildQMenu(QMenu* menu)
{
    // Clearing first lets the same Qt menu be refilled after every rebuild notice.
    menu->clear();
    for (TMenuItem* child : FItems) {
        // An item with children becomes a submenu, filled by recursion. A separator or a leaf
        // becomes an action owned by the Qt menu.
        if (child->Count() > 0 && !child->IsLine()) {
            QMenu* sub = menu->addMenu(child->FCaption);
            ApplyBitmap(sub->menuAction(), child->FBitmap.get());
            sub->menuAction()->setVisible(child->FVisible);
            sub->setEnabled(child->FEnabled);
            child->BuildQMenu(sub);
        } else {
            menu->addAction(child->MakeAction(menu));
        }
    }
}

// ---------------------------------------------------------------- TMenu

const TClassInfo* TMenu::StaticClass()
{
    // Registers no factory and no published properties of its own. Its subclasses add them.
    static const TClassInfo info(QStringLiteral("TMenu"), TComponent::StaticClass(), nullptr, {});
    return &info;
}

// The root item has no owner and belongs to this menu alone. Its FMenu field is how GetParentMenu
// finds this menu from any item in the tree.
TMenu::TMenu(TComponent* owner) : TComponent(owner), FItems(new TMenuItem(nullptr))
{
    FItems->FMenu = this;
}

TMenu::~TMenu()
{
    // Marked as destroying before the items go, so each removal during deletion finds MenuChanged
    // returning early. Listeners are dropped before the tree is freed.
    Destroying();
    FListeners.clear();
    delete FItems;
}

void TMenu::MenuChanged(TMenuItem* source, bool rebuild)
{
    if (IsDestroying())
        return;
    if (OnChange && !IsDesigning())
        OnChange(this, source, rebuild);
    // Iterates over a copy, so a listener can add or remove listeners without breaking the loop.
    const auto listeners = FListeners;
    for (const auto& l : listeners)
        l.second();
}

int TMenu::AddChangeListener(std::function<void()> listener)
{
    // Ids start at 1 and rise; they are never reused within one menu.
    const int id = FNextListener++;
    FListeners.emplace_back(id, std::move(listener));
    return id;
}

void TMenu::RemoveChangeListener(int id)
{
    // An unknown id removes nothing.
    FListeners.erase(std::remove_if(FListeners.begin(), FListeners.end(), [id](const auto& l) { return l.first == id; }),
                     FListeners.end());
}

// ---------------------------------------------------------------- TMainMenu

const TClassInfo* TMainMenu::StaticClass()
{
    static const TTypeInfo* autoFlag = MakeEnumType("TMenuAutoFlag", {"maAutomatic", "maManual", "maParent"});
    static const TTypeInfo* menuChange = MakeMethodType("TMenuChangeEvent", mkProcedure,
                                                        {{pfAddress, "Sender", "TObject"}, {0, "Source", "TMenuItem"}, {0, "Rebuild", "Boolean"}});
    static const TClassInfo info(QStringLiteral("TMainMenu"), TMenu::StaticClass(), &FdConstruct<TMainMenu>, [] {
        return std::vector<TPropInfo>{
            OrdProp("AutoHotkeys", autoFlag, &TMenu::AutoHotkeys, &TMenu::SetAutoHotkeys),
            ObjProp<TMenu,
            TMenuItem>("Items", ti::TMenuItem(), &TMenu::Items, nullptr),
            OrdProp("OwnerDraw", TypeInfo_Boolean(), &TMenu::OwnerDraw, &TMenu::SetOwnerDraw),
            EventProp("OnChange", menuChange, &TMenu::OnChange)};
    });
    return &info;
}

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

void TMainMenu::BuildMenuBar(QMenuBar* bar)
{
    bar->clear();
    // The style is set only when it differs, which avoids restyling the bar on every rebuild.
    if (bar->style() != TMenuBarStyle::Instance())
        bar->setStyle(TMenuBarStyle::Instance());
    TMenuItem* root = Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        // Top-level items with children open drop-down menus; the others sit on the bar as plain
        // actions.
        if (item->Count() > 0) {
            QMenu* menu = bar->addMenu(item->Caption());
            ApplyBitmap(menu->menuAction(), item->Bitmap());
            menu->menuAction()->setVisible(item->Visible());
            menu->setEnabled(item->Enabled());
            item->BuildQMenu(menu);
        } else {
            bar->addAction(item->MakeAction(bar));
        }
    }
}

// ---------------------------------------------------------------- TPopupMenu

const TClassInfo* TPopupMenu::StaticClass()
{
    static const TTypeInfo* alignment = MakeEnumType("TPopupAlignment", {"paLeft", "paRight", "paCenter"});
    static const TClassInfo info(QStringLiteral("TPopupMenu"), TMenu::StaticClass(), &FdConstruct<TPopupMenu>, [] {
        return std::vector<TPropInfo>{
            OrdProp("Alignment", alignment, &TPopupMenu::Alignment, &TPopupMenu::SetAlignment),
            OrdProp("AutoHotkeys", TMainMenu::StaticClass()->FindProp("AutoHotkeys")->PropType, &TMenu::AutoHotkeys, &TMenu::SetAutoHotkeys),
            OrdProp("AutoPopup", TypeInfo_Boolean(), &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup),
            ObjProp<TMenu,
            TMenuItem>("Items", ti::TMenuItem(), &TMenu::Items, nullptr),
            OrdProp("OwnerDraw", TypeInfo_Boolean(), &TMenu::OwnerDraw, &TMenu::SetOwnerDraw),
            EventProp("OnPopup", TypeInfo_TNotifyEvent(), &TPopupMenu::OnPopup)};
    });
    return &info;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

// The Qt menu has no parent, so this menu frees it. If Qt has already destroyed it, the QPointer
// gives null.
TPopupMenu::~TPopupMenu() { delete FMenu.data(); }

void TPopupMenu::Popup(int x, int y)
{
    // Runs before building, so changes the handler makes to the items appear in the menu shown.
    if (OnPopup && !IsDesigning())
        OnPopup(this);
    // Created on the first popup and reused after that. Each popup rebuilds its contents.
    if (!FMenu)
        FMenu = new QMenu;
    Items()->BuildQMenu(FMenu);
    QPoint at(x, y);
    // x is the left edge for paLeft, the right edge for paRight and the middle for paCenter. With
    // a width of 120 and x = 500, the menu's left edge is 380 for paRight and 440 for paCenter.
    const int w = FMenu->sizeHint().width();
    if (FAlignment == paRight)
        at.rx() -= w;
    else if (FAlignment == paCenter)
        at.rx() -= w / 2;
    FMenu->popup(at);
}
