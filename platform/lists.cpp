// The list controls: list box and combo box over a list of strings.
#include "platform/stdctrls.h"
#include "platform/stdctrls_internal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

using namespace stdctrls_internal;

namespace {
const TTypeInfo* ListBoxStyleType()
{
    static const TTypeInfo* t = MakeEnumType("TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"});
    return t;
}
const TTypeInfo* ComboBoxStyleType()
{
    static const TTypeInfo* t = MakeEnumType("TComboBoxStyle", {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"});
    return t;
}

// Brings the texts a widget shows in line with the wanted ones, touching only
// the run that differs, so that adding a line to a long list does not
// rebuild it.
void SyncTexts(const QStringList& shown, const QStringList& wanted, const std::function<void(int)>& removeAt,
               const std::function<void(int, const QString&)>& insertAt)
{
    const int n = int(shown.size()), m = int(wanted.size());
    int prefix = 0;
    while (prefix < n && prefix < m && shown[prefix] == wanted[prefix])
        ++prefix;
    int suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix && shown[n - 1 - suffix] == wanted[m - 1 - suffix])
        ++suffix;
    for (int i = n - suffix - 1; i >= prefix; --i)
        removeAt(i);
    for (int i = prefix; i < m - suffix; ++i)
        insertAt(i, wanted[i]);
}
}  // namespace

// ---------------------------------------------------------------- item height

// Gives every line of a list the same height and, for columns, the same
// width.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int Height = 13;
    int Width = 0;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(qMax(1, Height));
        if (Width > 0)
            s.setWidth(Width);
        return s;
    }
};

// ---------------------------------------------------------------- TListBox

const TClassInfo* TListBox::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TListBox"), TWinControl::StaticClass(), &FdConstruct<TListBox>, [] {
        return std::vector<TPropInfo>{
            publish::Align(),
            publish::Anchors(),
            OrdProp("BorderStyle", ti::TBorderStyle(), &TListBox::BorderStyle, &TListBox::SetBorderStyle),
            publish::Color(),
            OrdProp("Columns", TypeInfo_Integer(), &TListBox::Columns, &TListBox::SetColumns),
            publish::Constraints(),
            publish::DragCursor(),
            publish::Enabled(),
            OrdProp("ExtendedSelect", TypeInfo_Boolean(), &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect),
            publish::Font(),
            OrdProp("ItemHeight", TypeInfo_Integer(), &TListBox::ItemHeight, &TListBox::SetItemHeight),
            ObjProp("Items", ti::TStrings(), &TListBox::Items, &TListBox::SetItems),
            OrdProp("MultiSelect", TypeInfo_Boolean(), &TListBox::MultiSelect, &TListBox::SetMultiSelect),
            publish::ParentColor(),
            publish::ParentFont(),
            publish::ParentShowHint(),
            publish::PopupMenu(),
            publish::ShowHint(),
            OrdProp("Sorted", TypeInfo_Boolean(), &TListBox::Sorted, &TListBox::SetSorted),
            OrdProp("Style", ListBoxStyleType(), &TListBox::Style, &TListBox::SetStyle),
            publish::TabOrder(),
            publish::TabStop(),
            publish::Visible(),
            publish::OnClick(),
            publish::OnDblClick(),
            publish::OnEnter(),
            publish::OnExit(),
            publish::OnKeyDown()};
    });
    return &info;
}

TListBox::TListBox(TComponent* owner) : TWinControl(owner), FItems(std::make_unique<TStringList>())
{
    FColor = clWindow;
    FList = new QListWidget(ControlWidgetHome());
    FDelegate = new TItemHeightDelegate(FList);
    FList->setItemDelegate(FDelegate);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setTextElideMode(Qt::ElideNone);
    SetWidget(FList);
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
    // A selection the user makes is a click; one the program makes is not.
    QObject::connect(FList, &QListWidget::currentRowChanged, FList, [this] {
        if (IsDestroying())
            return;
        if (!FSyncing)
            Guard([this] { Click(); });
    });
    SetTabStop(true);
    ApplyColor();
    SetBounds(0, 0, 121, 97);
    UpdateLayout();
}

TListBox::~TListBox() { FItems->OnChange = nullptr; }

TStrings* TListBox::Items() const { return FItems.get(); }

void TListBox::SetItems(TStrings* items)
{
    if (items && items != FItems.get())
        FItems->Assign(items);
}

void TListBox::ItemsChanged()
{
    FSyncing = true;
    QStringList shown;
    for (int i = 0; i < FList->count(); ++i)
        shown << FList->item(i)->text();
    SyncTexts(
        shown, FItems->ToStringList(), [this](int i) { delete FList->takeItem(i); },
        [this](int i, const QString& s) { FList->insertItem(i, s); });
    FSyncing = false;
}

void TListBox::UpdateLayout()
{
    if (!FList || !FDelegate)
        return;
    const int fontHeight = QFontMetrics(FontValue().ToQFont()).height();
    // An item no taller than the tallest control: Qt sums item heights in
    // an int.
    FDelegate->Height = qMin(FStyle == lbStandard ? qMax(FItemHeight, fontHeight) : FItemHeight, MaxControlExtent);
    if (FColumns > 0) {
        FList->setWrapping(true);
        FList->setResizeMode(QListView::Adjust);
        FList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FDelegate->Width = qMax(1, (FWidth - 2 * FList->frameWidth()) / FColumns);
    } else {
        FList->setWrapping(false);
        FList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        FDelegate->Width = 0;
    }
    FList->doItemsLayout();
}

void TListBox::Resize()
{
    if (FColumns > 0)
        UpdateLayout();
    TWinControl::Resize();
}

void TListBox::ApplyFont()
{
    TWinControl::ApplyFont();
    UpdateLayout();
}

void TListBox::SetBorderStyle(TBorderStyle value)
{
    FBorderStyle = value;
    FList->setFrameShape(value == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    UpdateLayout();
}

void TListBox::SetColumns(int value)
{
    FColumns = qMax(0, value);
    UpdateLayout();
}

namespace {
QAbstractItemView::SelectionMode ListSelectionMode(bool multi, bool extended)
{
    if (!multi)
        return QAbstractItemView::SingleSelection;
    return extended ? QAbstractItemView::ExtendedSelection : QAbstractItemView::MultiSelection;
}
}  // namespace

void TListBox::SetExtendedSelect(bool value)
{
    FExtendedSelect = value;
    FList->setSelectionMode(ListSelectionMode(FMultiSelect, FExtendedSelect));
}

void TListBox::SetMultiSelect(bool value)
{
    FMultiSelect = value;
    FList->setSelectionMode(ListSelectionMode(FMultiSelect, FExtendedSelect));
}

void TListBox::SetItemHeight(int value)
{
    FItemHeight = qMax(1, value);
    UpdateLayout();
}

void TListBox::SetSorted(bool value)
{
    FSorted = value;
    FItems->SetSorted(value);
}

void TListBox::SetStyle(TListBoxStyle value)
{
    FStyle = value;
    UpdateLayout();
}

int TListBox::ItemIndex() const { return FList->currentRow(); }

void TListBox::SetItemIndex(int index)
{
    if (index < -1 || index >= FList->count())
        index = -1;
    FSyncing = true;
    FList->setCurrentRow(index);
    if (index < 0)
        FList->clearSelection();
    FSyncing = false;
}

bool TListBox::Selected(int index) const
{
    QListWidgetItem* item = FList->item(index);
    if (!item)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return item->isSelected();
}

void TListBox::SetSelected(int index, bool value)
{
    QListWidgetItem* item = FList->item(index);
    if (!item)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    FSyncing = true;
    item->setSelected(value);
    FSyncing = false;
}

// ---------------------------------------------------------------- TComboBox

// The combo box of TComboBox: it tells the control before its list drops
// down, and never drops down in the design state.
class TComboWidget : public QComboBox {
public:
    explicit TComboWidget(TComboBox* owner) : QComboBox(ControlWidgetHome()), FOwner(owner) {}
    void showPopup() override
    {
        if (FOwner->IsDesigning())
            return;
        Guard([this] { FOwner->DropDown(); });
        FOwner->PrepareList();
        QComboBox::showPopup();
    }

    // Whether the drop-down list (a window of its own) has been made.
    bool HasList() const
    {
        for (QObject* child : children())
            if (auto* frame = qobject_cast<QFrame*>(child); frame && frame->isWindow())
                return true;
        return false;
    }
    void FontChangedForList()
    {
        QEvent change(QEvent::FontChange);
        QComboBox::changeEvent(&change);
    }

protected:
    // A combo box far larger than what shows of it has its frame and button
    // drawn over the part that shows only (Qt's styles paint the whole box
    // into a picture first); the text stays where it is on the whole box.
    // The style keeps the pictures by the palette's cache key, and each
    // widget's own palette has a key of its own: the style is handed the
    // one palette of those colours, else every new box would add pictures
    // to the cache, never to be found again.
    void paintEvent(QPaintEvent* e) override
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // Without its parts the box paints what it would show with them.
        const bool lineShown = !FOwner->PartsMade() && FOwner->Editable();
        if (!FOwner->PartsMade()) {
            option.editable = FOwner->Editable();
            option.currentText = FOwner->ShownText();
        }
        option.palette = SharedPalette(option.palette);
        QStylePainter p(this);
        p.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox frame = option;
        frame.rect = FShown.Part(this, option.rect, e->rect());
        p.drawComplexControl(QStyle::CC_ComboBox, frame);
        // As QComboBox paints itself: the placeholder in its own colour.
        if (currentIndex() < 0 && !placeholderText().isEmpty()) {
            option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
            option.currentText = placeholderText();
        }
        p.drawControl(QStyle::CE_ComboBoxLabel, option);
        if (lineShown)
            PaintEditLine(p, option);
    }

    void focusInEvent(QFocusEvent* e) override
    {
        FOwner->MakeParts();
        QComboBox::focusInEvent(e);
    }

    void changeEvent(QEvent* e) override
    {
        // QComboBox makes its drop-down list to hand it a new font; a list
        // not made yet takes the font when it is.
        if (e->type() == QEvent::FontChange && !HasList()) {
            QWidget::changeEvent(e);
            updateGeometry();
            return;
        }
        QComboBox::changeEvent(e);
    }

private:
    // The text as the edit line (frameless, over the box's edit field)
    // draws it: two pixels in, centred upright, scrolled to its end when
    // it is longer than the field, as after the edit's setText.
    void PaintEditLine(QStylePainter& p, const QStyleOptionComboBox& option)
    {
        const QString& text = option.currentText;
        if (text.isEmpty())
            return;
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        const QFontMetrics fm = fontMetrics();
        const int height = qMax(fm.boundingRect(text).height(), fm.height());
        constexpr int margin = 2;
        const QRect line(field.x() + margin, field.y() + (field.height() - height + 1) / 2, field.width() - 2 * margin, height);
        const int width = fm.horizontalAdvance(text);
        const int scroll = width + 1 <= line.width() ? 0 : width - line.width() + 1;
        p.save();
        p.setClipRect(field);
        p.setFont(font());
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QPoint(line.x() - scroll, line.y() + fm.ascent()), text);
        p.restore();
    }

    TComboBox* FOwner;
    TShownPart FShown;
};

namespace {
// The items of every box that has no parts: none. One model for all of
// them instead of one each.
QAbstractItemModel* EmptyItemModel()
{
    static QPointer<QStandardItemModel> model;
    if (!model)
        model = new QStandardItemModel(0, 1, ControlWidgetHome());
    return model;
}
}  // namespace

const TClassInfo* TComboBox::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TComboBox"), TWinControl::StaticClass(), &FdConstruct<TComboBox>, [] {
        return std::vector<TPropInfo>{
            publish::Anchors(),
            publish::Color(),
            publish::Constraints(),
            publish::DragCursor(),
            OrdProp("DropDownCount", TypeInfo_Integer(), &TComboBox::DropDownCount, &TComboBox::SetDropDownCount),
            publish::Enabled(),
            publish::Font(),
            OrdProp("ItemHeight", TypeInfo_Integer(), &TComboBox::ItemHeight, &TComboBox::SetItemHeight),
            OrdProp("ItemIndex", TypeInfo_Integer(), &TComboBox::ItemIndex, &TComboBox::SetItemIndex),
            ObjProp("Items", ti::TStrings(), &TComboBox::Items, &TComboBox::SetItems),
            OrdProp("MaxLength", TypeInfo_Integer(), &TComboBox::MaxLength, &TComboBox::SetMaxLength),
            publish::ParentColor(),
            publish::ParentFont(),
            publish::ParentShowHint(),
            publish::PopupMenu(),
            publish::ShowHint(),
            OrdProp("Sorted", TypeInfo_Boolean(), &TComboBox::Sorted, &TComboBox::SetSorted),
            OrdProp("Style", ComboBoxStyleType(), &TComboBox::Style, &TComboBox::SetStyle),
            publish::TabOrder(),
            publish::TabStop(),
            StrProp("Text", TypeInfo_TCaption(), &TControl::Text, &TControl::SetText),
            publish::Visible(),
            EventProp("OnChange", TypeInfo_TNotifyEvent(), &TComboBox::OnChange),
            publish::OnClick(),
            EventProp("OnDropDown", TypeInfo_TNotifyEvent(), &TComboBox::OnDropDown),
            publish::OnEnter(),
            publish::OnExit()};
    });
    return &info;
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), FItems(std::make_unique<TStringList>())
{
    FColor = clWindow;
    FCombo = new TComboWidget(this);
    // The edit line and the box's own items are made when first needed
    // (see MakeParts); the drop-down list (a window with a view, scrollers
    // and a frame) when it first drops down, its delegate with it: most
    // combo boxes of a form never do.
    FCombo->setModel(EmptyItemModel());
    FCombo->setMaxVisibleItems(FDropDownCount);
    SetWidget(FCombo);
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
    SetTabStop(true);
    ApplyColor();
    ApplyCursor();
    SetItemHeight(FItemHeight);
    SetBounds(0, 0, 145, 21);
    if (!IsDesigning())
        MakeParts();
}

void TComboBox::MakeParts()
{
    if (FPartsMade || !FCombo)
        return;
    const QString text = GetText();
    FPartsMade = true;
    FCombo->setModel(new QStandardItemModel(0, 1, FCombo));
    FCombo->addItems(FItems->ToStringList());
    FCombo->setCurrentIndex(FItemIndex);
    FShownItems.clear();
    if (Editable()) {
        SetEditable(true);
        ConnectLineEdit();
        FCombo->setEditText(text);
    }
    // Only a box with its parts is picked from.
    QObject::connect(FCombo, qOverload<int>(&QComboBox::activated), FCombo, [this] {
        if (IsDestroying())
            return;
        Guard([this] {
            Click();
            Change();
        });
    });
    FCombo->update();
}

QString TComboBox::LimitedEditText(const QString& text) const { return text.left(FMaxLength > 0 ? FMaxLength : 32767); }

QString TComboBox::ShownText() const
{
    if (Editable())
        return FText;
    return FItemIndex >= 0 && FItemIndex < FItems->Count() ? FItems->Get(FItemIndex) : QString();
}

TComboBox::~TComboBox() { FItems->OnChange = nullptr; }

QComboBox* TComboBox::Combo() const
{
    const_cast<TComboBox*>(this)->MakeParts();
    return FCombo;
}

void TComboBox::ConnectLineEdit()
{
    QLineEdit* edit = FCombo->lineEdit();
    if (!edit)
        return;
    edit->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this] {
        if (IsDestroying())
            return;
        Guard([this] { Change(); });
    });
    // The edit is new: the design state must cover it too.
    AdoptInnerWidgets();
    ApplyCursor();
}

void TComboBox::SetEditable(bool editable)
{
    if (!editable) {
        FCombo->setEditable(false);
        return;
    }
    // Given its edit directly: QComboBox::setEditable would make the
    // drop-down list at once.
    // It takes its colours from the box, now and when they change (given
    // the box's palette as its own, as QComboBox::setEditable gives it, it
    // would keep the colours of the moment).
    auto* edit = new QLineEdit(FCombo);
    FCombo->setLineEdit(edit);
    // What the user types is text, not a new item.
    FCombo->setInsertPolicy(QComboBox::NoInsert);
    ApplyCompleter();
}

void TComboBox::ApplyCompleter()
{
    // The completer of what is typed (a model of its own, a filter over the
    // items) serves typing only, which the design state takes no part in:
    // it is made as QComboBox makes it when the control first leaves it.
    QLineEdit* edit = FCombo->lineEdit();
    if (!edit)
        return;
    if (IsDesigning()) {
        // Freed, it leaves the edit and the box by itself (taken off first,
        // the edit would make its list just to hide it).
        delete edit->completer();
    } else if (!edit->completer()) {
        auto* completer = new QCompleter(FCombo->model(), edit);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCompletionColumn(FCombo->modelColumn());
        FCombo->setCompleter(completer);
    }
}

void TComboBox::SetDesigning(bool value, bool setChildren)
{
    TWinControl::SetDesigning(value, setChildren);
    if (!value)
        MakeParts();
    if (FCombo)
        ApplyCompleter();
}

void TComboBox::PrepareList()
{
    MakeParts();
    const bool made = FCombo->HasList();
    if (!FDelegate) {
        FDelegate = new TItemHeightDelegate(FCombo);
        SetItemHeight(FItemHeight);
    }
    if (FCombo->itemDelegate() != FDelegate)
        FCombo->setItemDelegate(FDelegate);
    if (!made)
        FCombo->FontChangedForList();
}

void TComboBox::DropDown()
{
    if (OnDropDown && !IsDesigning())
        OnDropDown(this);
}

void TComboBox::Change()
{
    if (OnChange && !IsDesigning())
        OnChange(this);
}

QString TComboBox::GetText() const
{
    if (!FPartsMade)
        return FCombo ? ShownText() : FText;
    return FCombo->currentText();
}

void TComboBox::SetText(const QString& text)
{
    FText = text;
    if (!FCombo)
        return;
    if (!FPartsMade) {
        // As the edit line would keep it, or the item of that text.
        if (Editable())
            FText = LimitedEditText(text);
        else
            FItemIndex = FItems->IndexOf(text);
        FCombo->update();
        return;
    }
    if (Editable()) {
        if (FCombo->currentText() != text)
            FCombo->setEditText(text);
    } else {
        // A list without an edit can only show one of its items.
        FCombo->setCurrentIndex(FItems->IndexOf(text));
    }
}

int TComboBox::AutoHeight() const { return EditLineHeight(&FontValue(), true); }

void TComboBox::SetBounds(int left, int top, int width, int height)
{
    if (FCombo && FStyle != csSimple && AutoHeightFor(Align()))
        height = AutoHeight();
    TWinControl::SetBounds(left, top, width, height);
}

void TComboBox::AdjustSize()
{
    if (FCombo)
        SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TComboBox::ApplyFont()
{
    TWinControl::ApplyFont();
    if (FDelegate)
        SetItemHeight(FItemHeight);
}

void TComboBox::ApplyPalette()
{
    TWinControl::ApplyPalette();
    if (!FCombo)
        return;
    // A list-only combo box paints its face with the button colour.
    QPalette pal = FCombo->palette();
    pal.setColor(QPalette::Button, ColorToQColor(FColor));
    SetWidgetPalette(FCombo, pal);
    KeepWholePalette(FCombo);
}

void TComboBox::ApplyCursor()
{
    if (!FCombo)
        return;
    TWinControl::ApplyCursor();
    if (QLineEdit* edit = FCombo->lineEdit())
        edit->setCursor(Cursor() == crDefault ? QCursor(Qt::IBeamCursor) : CursorToQCursor(Cursor()));
}

TStrings* TComboBox::Items() const { return FItems.get(); }

void TComboBox::SetItems(TStrings* items)
{
    if (items && items != FItems.get())
        FItems->Assign(items);
}

void TComboBox::ItemsChanged()
{
    if (!FPartsMade) {
        ItemsChangedWithoutParts();
        return;
    }
    const int index = FCombo->currentIndex();
    const QString oldItem = index >= 0 ? FCombo->itemText(index) : QString();
    const QString text = FCombo->currentText();
    QStringList shown;
    for (int i = 0; i < FCombo->count(); ++i)
        shown << FCombo->itemText(i);
    SyncTexts(
        shown, FItems->ToStringList(), [this](int i) { FCombo->removeItem(i); },
        [this](int i, const QString& s) { FCombo->insertItem(i, s); });
    // Qt selects the first item put into an empty list and moves to a
    // neighbour when the selected one goes; the selection here stays with
    // its item or becomes none, and typed text stays.
    int now = FCombo->currentIndex();
    if (index < 0 || now < 0 || FCombo->itemText(now) != oldItem)
        now = -1;
    if (FCombo->currentIndex() != now)
        FCombo->setCurrentIndex(now);
    if (Editable() && FCombo->currentText() != text)
        FCombo->setEditText(text);
}

// Follows the selection through the change as the box's own items would:
// an item removed from under it moves it to the one now in its place,
// the first item put into an empty list is selected; in the end it stays
// with its item or becomes none.
void TComboBox::ItemsChangedWithoutParts()
{
    const QStringList wanted = FItems->ToStringList();
    QStringList shown = FShownItems;
    const int before = FItemIndex;
    const QString oldItem = before >= 0 && before < shown.size() ? shown[before] : QString();
    int index = before;
    SyncTexts(
        shown, wanted,
        [&](int i) {
            shown.removeAt(i);
            if (index == i)
                index = shown.isEmpty() ? -1 : qMin(int(shown.size()) - 1, i);
            else if (i < index)
                --index;
        },
        [&](int i, const QString& item) {
            shown.insert(i, item);
            if (index < 0 && shown.size() == 1)
                index = 0;
            else if (index >= 0 && i <= index)
                ++index;
        });
    FShownItems = wanted;
    if (before < 0 || index < 0 || wanted[index] != oldItem)
        index = -1;
    FItemIndex = index;
    FCombo->update();
}

void TComboBox::SetDropDownCount(int value)
{
    FDropDownCount = qMax(1, value);
    FCombo->setMaxVisibleItems(FDropDownCount);
}

void TComboBox::SetItemHeight(int value)
{
    FItemHeight = qMax(1, value);
    if (!FDelegate)
        return;
    const bool ownerDraw = FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable;
    FDelegate->Height = qMin(ownerDraw ? FItemHeight : qMax(FItemHeight, QFontMetrics(FontValue().ToQFont()).height()), MaxControlExtent);
}

int TComboBox::ItemIndex() const { return FPartsMade ? FCombo->currentIndex() : FItemIndex; }

void TComboBox::SetItemIndex(int index)
{
    if (!FPartsMade) {
        if (index < -1 || index >= FItems->Count())
            index = -1;
        // The edit line shows the item selected, or nothing.
        if (Editable())
            FText = LimitedEditText(index >= 0 ? FItems->Get(index) : QString());
        FItemIndex = index;
        FCombo->update();
        return;
    }
    if (index < -1 || index >= FCombo->count())
        index = -1;
    FCombo->setCurrentIndex(index);
}

void TComboBox::SetMaxLength(int value)
{
    FMaxLength = qMax(0, value);
    if (!FPartsMade && Editable())
        FText = LimitedEditText(FText);
    if (QLineEdit* edit = FCombo->lineEdit())
        edit->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
}

void TComboBox::SetSorted(bool value)
{
    FSorted = value;
    FItems->SetSorted(value);
}

void TComboBox::SetStyle(TComboBoxStyle value)
{
    if (FStyle == value)
        return;
    const bool wasEditable = Editable();
    FStyle = value;
    const bool editable = Editable();
    if (!FPartsMade) {
        // A new edit line starts with the selected item.
        if (editable && !wasEditable)
            FText = LimitedEditText(FItemIndex >= 0 ? FItems->Get(FItemIndex) : QString());
    } else if (FCombo->isEditable() != editable) {
        SetEditable(editable);
        if (editable)
            ConnectLineEdit();
    }
    SetItemHeight(FItemHeight);
    AdjustSize();
}
