/*
 * Implements the panel and the radio group, both kept on Qt widgets. A panel paints a frame of
 * border, bevels and caption, and AlignRect gives the area its aligned children fill. With
 * AutoSize on, it sizes itself from its children through ContentSize, and FSizing stops the nested
 * calls that its own resizing sets off. A radio group creates its items list on first use, and
 * each change to that list goes through ItemsChanged: it rebuilds the QRadioButtons, lays them out
 * in columns with ArrangeButtons and checks the one at FItemIndex with UpdateChecks.
 */
#include "platform/extctrls.h"

#include <QChildEvent>
#include <QGroupBox>
#include <QRadioButton>

namespace {
const TTypeInfo* PanelBevelType()
{
    static const TTypeInfo* t = MakeEnumType("TPanelBevel", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
    return t;
}

// A radio group's items, read without making the list of a group that has
// none yet.
TPropInfo RadioGroupItemsProp()
{
    TPropInfo p = ObjProp("Items", ti::TStrings(), &TRadioGroup::Items, &TRadioGroup::SetItems);
    // ItemsValue returns a shared empty list when FItems does not exist yet, so reading the
    // property never creates it.
    p.PeekObj = [](TObject* o) -> TObject* { return const_cast<TStrings*>(&static_cast<TRadioGroup*>(o)->ItemsValue()); };
    return p;
}
}  // namespace

// ---------------------------------------------------------------- TCustomPanel

const TClassInfo* TCustomPanel::StaticClass()
{
    // Registered with no constructor and no published properties; TPanel below supplies both.
    static const TClassInfo info(QStringLiteral("TCustomPanel"), TCustomControl::StaticClass(), nullptr, {});
    return &info;
}

// A panel is not a tab stop and starts at 185 by 41.
TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner)
{
    SetWidget(new TPaintWidget(this));
    SetTabStop(false);
    ApplyColor();
    SetBounds(0, 0, 185, 41);
}

TCustomPanel::~TCustomPanel() = default;

void TCustomPanel::SetAlignment(TAlignment v)
{
    FAlignment = v;
    Invalidate();
}

void TCustomPanel::SetAutoSize(bool v)
{
    FAutoSize = v;
    AdjustSize();
}

// The order matters: Realign moves the aligned children into the new AlignRect, AdjustSize then
// fits the panel around them, and Invalidate repaints the frame.
void TCustomPanel::FrameChanged()
{
    Realign();
    AdjustSize();
    Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel v)
{
    FBevelInner = v;
    FrameChanged();
}

void TCustomPanel::SetBevelOuter(TPanelBevel v)
{
    FBevelOuter = v;
    FrameChanged();
}

void TCustomPanel::SetBevelWidth(int v)
{
    // Kept at 1 or more, matching the TBevelWidth range published in TPanel::StaticClass.
    FBevelWidth = qMax(1, v);
    FrameChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle v)
{
    FBorderStyle = v;
    FrameChanged();
}

void TCustomPanel::SetBorderWidth(int v)
{
    // Kept at 0 or more, matching the TBorderWidth range.
    FBorderWidth = qMax(0, v);
    FrameChanged();
}

// Example: BorderWidth 2 with bsSingle and both bevels at width 1 gives an inset of 5. A 100 by 40
// client area then yields the rectangle from (5,5) to (94,34), which is 90 by 30.
QRect TCustomPanel::AlignRect() const
{
    // Wide: the widths go up to the largest int each. An inset beyond the
    // largest control leaves nothing inside either way.
    qint64 inset = qint64(FBorderWidth) + (FBorderStyle == bsSingle ? 1 : 0);
    if (FBevelOuter != bvNone) inset += FBevelWidth;
    if (FBevelInner != bvNone) inset += FBevelWidth;
    const int in = ClampExtent(inset);
    return ClientRect().adjusted(in, in, -in, -in);
}

bool TCustomPanel::ContentSize(int& width, int& height) const
{
    const QRect inner = AlignRect();
    const int insetLeft = inner.left(), insetTop = inner.top();
    // The insets are worked back out of AlignRect. With the example above, the right inset is 100
    // - 94 - 1 = 5.
    const int insetRight = ClientWidth() - inner.right() - 1, insetBottom = ClientHeight() - inner.bottom() - 1;
    bool byWidth = false, byHeight = false;
    // Wide sums: many stacked controls together may exceed an int.
    qint64 right = 0, bottom = 0, stackedWidth = 0, stackedHeight = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        // Hidden controls count only in the design state, and a control that opts out through
        // CountsInParentContent is never counted.
        if ((!c->Visible() && !c->IsDesigning()) || !c->CountsInParentContent())
            continue;
        switch (c->Align()) {
        case alTop:
        case alBottom:
            stackedHeight += c->Height();
            byHeight = true;
            break;
        case alLeft:
        case alRight:
            stackedWidth += c->Width();
            byWidth = true;
            break;
        case alClient:
            break;
        default:
            right = qMax(right, qint64(c->Left()) + c->Width());
            bottom = qMax(bottom, qint64(c->Top()) + c->Height());
            byWidth = byHeight = true;
            break;
        }
    }
    // A side no control decides keeps its size.
    if (byWidth)
        width = ClampExtent(qMax(right + insetRight, stackedWidth + insetLeft + insetRight));
    if (byHeight)
        height = ClampExtent(qMax(bottom + insetBottom, stackedHeight + insetTop + insetBottom));
    return byWidth || byHeight;
}

void TCustomPanel::SetBounds(int left, int top, int width, int height)
{
    // ContentSize changes only the sides that some child decides. Left and top pass through
    // unchanged.
    if (FAutoSize && !FSizing && !IsDestroying())
        ContentSize(width, height);
    // Growing moves controls anchored to the right or bottom, which tells
    // the panel again; the size in hand is the one to keep.
    const bool wasSizing = FSizing;
    FSizing = true;
    // FSizing goes back to its earlier value whether the base call returns or throws.
    try {
        TCustomControl::SetBounds(left, top, width, height);
    } catch (...) {
        FSizing = wasSizing;
        throw;
    }
    FSizing = wasSizing;
}

void TCustomPanel::AdjustSize()
{
    if (FAutoSize && !FSizing && !IsDestroying())
        SetBounds(FLeft, FTop, FWidth, FHeight);
}

// A child that moves or resizes makes the panel fit itself again when AutoSize is on.
void TCustomPanel::ChildBoundsChanged(TControl* child)
{
    TCustomControl::ChildBoundsChanged(child);
    AdjustSize();
}

// Draws from the outside in: a one-pixel window frame for bsSingle, the outer bevel, the
// BorderWidth gap and the inner bevel. The caption is then drawn in what is left, centred
// vertically.
void TCustomPanel::Paint()
{
    TCanvas* c = Canvas();
    QRect r = ClientRect();
    if (FBorderStyle == bsSingle) {
        c->Draw3DFrame(r, clWindowFrame, clWindowFrame, 1);
        r.adjust(1, 1, -1, -1);
    }
    // A width beyond the largest control covers it all the same; the
    // rectangle's edges then stay within an int.
    const int bevelWidth = ClampExtent(FBevelWidth), borderWidth = ClampExtent(FBorderWidth);
    auto bevel = [&](TPanelBevel b) {
        if (b == bvNone)
            return;
        // bvSpace takes up its width but draws nothing.
        if (b != bvSpace)
            c->Draw3DFrame(r, b == bvLowered ? clBtnShadow : clBtnHighlight, b == bvLowered ? clBtnHighlight : clBtnShadow, bevelWidth);
        r.adjust(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth);
    };
    bevel(FBevelOuter);
    r.adjust(borderWidth, borderWidth, -borderWidth, -borderWidth);
    bevel(FBevelInner);
    if (!Enabled())
        c->Font()->SetColor(clGrayText);
    const int align = (FAlignment == taLeftJustify ? Qt::AlignLeft : FAlignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter) |
                      Qt::AlignVCenter | Qt::TextShowMnemonic;
    c->DrawText(r, align, Caption());
}

const TClassInfo* TPanel::StaticClass()
{
    static const TTypeInfo* bevelWidth = MakeIntegerType("TBevelWidth", 1, INT32_MAX);
    static const TTypeInfo* borderWidth = MakeIntegerType("TBorderWidth", 0, INT32_MAX);
    static const TClassInfo info(QStringLiteral("TPanel"), TCustomPanel::StaticClass(), &FdConstruct<TPanel>, [] {
        return std::vector<TPropInfo>{
            publish::Align(),
            OrdProp("Alignment", ti::TAlignment(), &TCustomPanel::Alignment, &TCustomPanel::SetAlignment),
            publish::Anchors(),
            OrdProp("AutoSize", TypeInfo_Boolean(), &TCustomPanel::AutoSize, &TCustomPanel::SetAutoSize),
            OrdProp("BevelInner", PanelBevelType(), &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner),
            OrdProp("BevelOuter", PanelBevelType(), &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter),
            OrdProp("BevelWidth", bevelWidth, &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth),
            OrdProp("BorderStyle", ti::TBorderStyle(), &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle),
            OrdProp("BorderWidth", borderWidth, &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth),
            publish::Caption(),
            publish::Color(),
            publish::Constraints(),
            publish::DragCursor(),
            publish::Enabled(),
            publish::Font(),
            publish::ParentColor(),
            publish::ParentFont(),
            publish::ParentShowHint(),
            publish::PopupMenu(),
            publish::ShowHint(),
            publish::TabOrder(),
            publish::TabStop(),
            publish::Visible(),
            publish::OnClick(),
            publish::OnDblClick(),
            publish::OnEnter(),
            publish::OnExit(),
            publish::OnResize()};
    });
    return &info;
}

TPanel::TPanel(TComponent* owner) : TCustomPanel(owner) {}

// ---------------------------------------------------------------- TRadioGroup

const TClassInfo* TRadioGroup::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TRadioGroup"), TCustomGroupBox::StaticClass(), &FdConstruct<TRadioGroup>, [] {
        return std::vector<TPropInfo>{
            publish::Align(),
            publish::Anchors(),
            publish::Caption(),
            publish::Color(),
            OrdProp("Columns", TypeInfo_Integer(), &TRadioGroup::Columns, &TRadioGroup::SetColumns),
            publish::Constraints(),
            publish::DragCursor(),
            publish::Enabled(),
            publish::Font(),
            OrdProp("ItemIndex", TypeInfo_Integer(), &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex),
            RadioGroupItemsProp(),
            publish::ParentColor(),
            publish::ParentFont(),
            publish::ParentShowHint(),
            publish::PopupMenu(),
            publish::ShowHint(),
            publish::TabOrder(),
            publish::TabStop(),
            publish::Visible(),
            publish::OnClick(),
            publish::OnEnter(),
            publish::OnExit()};
    });
    return &info;
}

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {}

TRadioGroup::~TRadioGroup()
{
    // The list is a member and is destroyed after this body, so its handler is cleared first and
    // nothing it does then reaches ItemsChanged.
    if (FItems)
        FItems->OnChange = nullptr;
}

TStrings* TRadioGroup::Items() const
{
    // The list is created on first use, even from a const call. From then on every change to it
    // rebuilds the buttons.
    if (!FItems) {
        FItems = std::make_unique<TStringList>();
        auto* self = const_cast<TRadioGroup*>(this);
        FItems->OnChange = [self](TObject*) { self->ItemsChanged(); };
    }
    return FItems.get();
}

const TStrings& TRadioGroup::ItemsValue() const
{
    // A shared empty list, created once and never freed, that stands in until the group has items
    // of its own.
    static const TStringList* none = new TStringList;
    return FItems ? *FItems : *none;
}

void TRadioGroup::SetItems(TStrings* items)
{
    if (items && items != FItems.get())
        Items()->Assign(items);
}

// Extra buttons are removed from the end, missing ones are added, and every button takes its
// item's text. Because buttons only ever leave from the end, the index each click handler captured
// stays correct. FItemIndex is reset when it falls off the list: with 5 items and index 4, cutting
// the list to 3 sets it to -1.
void TRadioGroup::ItemsChanged()
{
    const int n = FItems->Count();
    while (int(FButtons.size()) > n) {
        delete FButtons.back();
        FButtons.pop_back();
    }
    for (int i = 0; i < n; ++i) {
        if (i == int(FButtons.size())) {
            auto* button = new QRadioButton(FBox);
            // The group decides which button is checked, not Qt.
            button->setAutoExclusive(false);
            QObject::connect(button, &QRadioButton::clicked, button, [this, i] {
                if (IsDestroying())
                    return;
                Guard([this, i] { ButtonClicked(i); });
            });
            button->show();
            FButtons.push_back(button);
        }
        FButtons[size_t(i)]->setText(FItems->Get(i));
    }
    if (FItemIndex >= n)
        FItemIndex = -1;
    // New buttons are parts of the group's widget: the design state covers
    // them as it covers the group.
    AdoptInnerWidgets();
    ArrangeButtons();
    UpdateChecks();
}

void TRadioGroup::ArrangeButtons()
{
    if (FButtons.empty() || !FBox)
        return;
    // Buttons fill columns top to bottom before moving to the next column. Example: 5 buttons in 2
    // columns give 3 rows, with buttons 0 to 2 in column 0 and 3 and 4 in column 1. With 3 buttons
    // and Columns 4, only 3 columns are used.
    const QRect r = FBox->contentsRect();
    const int n = int(FButtons.size());
    const int columns = qMin(FColumns, n);
    const int rows = (n + columns - 1) / columns;
    const int columnWidth = r.width() / columns;
    const int rowHeight = qMax(1, r.height() / rows);
    // Left over height is shared above and below, so the buttons sit in the
    // middle of the frame.
    const int top = r.top() + (r.height() - rowHeight * rows) / 2;
    constexpr int indent = 4;
    for (int i = 0; i < n; ++i) {
        const int column = i / rows, row = i % rows;
        FButtons[size_t(i)]->setGeometry(r.left() + column * columnWidth + indent, top + row * rowHeight,
                                         qMax(1, columnWidth - indent), rowHeight);
    }
}

void TRadioGroup::UpdateChecks()
{
    // An FItemIndex of -1 leaves every button unchecked.
    for (size_t i = 0; i < FButtons.size(); ++i)
        FButtons[i]->setChecked(int(i) == FItemIndex);
}

// With auto-exclusivity off, Qt unchecks a button that is clicked while checked, and UpdateChecks
// checks it again. Click fires only when the index actually changes, and never in the design
// state.
void TRadioGroup::ButtonClicked(int index)
{
    // A click on the checked button leaves it checked.
    const bool changed = FItemIndex != index;
    FItemIndex = index;
    UpdateChecks();
    if (changed && !IsDesigning())
        Click();
}

void TRadioGroup::SetColumns(int value)
{
    // Kept between 1 and 16, so 0 becomes 1 and 20 becomes 16.
    FColumns = qBound(1, value, 16);
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int value)
{
    // Kept between -1 and the last index, so with no items every value becomes -1. Setting the
    // index this way does not raise Click.
    FItemIndex = qBound(-1, value, ItemsValue().Count() - 1);
    UpdateChecks();
}

void TRadioGroup::Resize()
{
    // The buttons are laid out again for the new contents area on every size change.
    ArrangeButtons();
    TCustomGroupBox::Resize();
}

void TRadioGroup::ApplyFont()
{
    // The buttons are laid out again after the base class has applied the font, reading the
    // contents area afresh.
    TCustomGroupBox::ApplyFont();
    ArrangeButtons();
}

void TRadioGroup::ApplyText()
{
    // Likewise after a caption change, so the layout uses the contents area as it is once the new
    // title is set.
    TCustomGroupBox::ApplyText();
    ArrangeButtons();
}
