#include "platform/extctrls.h"

namespace {
const TTypeInfo* PanelBevelType()
{
    static const TTypeInfo* t = MakeEnumType("TPanelBevel", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
    return t;
}
}  // namespace

const TClassInfo* TCustomPanel::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TCustomPanel"), TCustomControl::StaticClass(), nullptr, {});
    return &info;
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner)
{
    SetWidget(new TPaintWidget(this));
    SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetAlignment(TAlignment v) { FAlignment = v; Invalidate(); }
void TCustomPanel::SetAutoSize(bool v) { FAutoSize = v; }
void TCustomPanel::SetBevelInner(TPanelBevel v) { FBevelInner = v; Realign(); Invalidate(); }
void TCustomPanel::SetBevelOuter(TPanelBevel v) { FBevelOuter = v; Realign(); Invalidate(); }
void TCustomPanel::SetBevelWidth(int v) { FBevelWidth = qMax(1, v); Realign(); Invalidate(); }
void TCustomPanel::SetBorderStyle(TBorderStyle v) { FBorderStyle = v; Realign(); Invalidate(); }
void TCustomPanel::SetBorderWidth(int v) { FBorderWidth = qMax(0, v); Realign(); Invalidate(); }

QRect TCustomPanel::AlignRect() const
{
    int inset = FBorderWidth + (FBorderStyle == bsSingle ? 1 : 0);
    if (FBevelOuter != bvNone) inset += FBevelWidth;
    if (FBevelInner != bvNone) inset += FBevelWidth;
    return ClientRect().adjusted(inset, inset, -inset, -inset);
}

void TCustomPanel::Paint()
{
    TCanvas* c = Canvas();
    QRect r = ClientRect();
    if (FBorderStyle == bsSingle) {
        c->Draw3DFrame(r, clWindowFrame, clWindowFrame, 1);
        r.adjust(1, 1, -1, -1);
    }
    auto bevel = [&](TPanelBevel b) {
        if (b == bvNone)
            return;
        if (b != bvSpace)
            c->Draw3DFrame(r, b == bvLowered ? clBtnShadow : clBtnHighlight, b == bvLowered ? clBtnHighlight : clBtnShadow, FBevelWidth);
        r.adjust(FBevelWidth, FBevelWidth, -FBevelWidth, -FBevelWidth);
    };
    bevel(FBevelOuter);
    r.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
    bevel(FBevelInner);
    const int align = (FAlignment == taLeftJustify ? Qt::AlignLeft : FAlignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
    c->DrawText(r, align, Caption());
}

const TClassInfo* TPanel::StaticClass()
{
    static const TTypeInfo* bevelWidth = MakeIntegerType("TBevelWidth", 1, INT32_MAX);
    static const TTypeInfo* borderWidth = MakeIntegerType("TBorderWidth", 0, INT32_MAX);
    static const TClassInfo info(
        QStringLiteral("TPanel"), TCustomPanel::StaticClass(), &FdConstruct<TPanel>,
        {OrdProp("Align", ti::TAlign(), &TControl::Align, &TControl::SetAlign),
         OrdProp("Alignment", ti::TAlignment(), &TCustomPanel::Alignment, &TCustomPanel::SetAlignment),
         OrdProp("Anchors", ti::TAnchors(), &TControl::Anchors, &TControl::SetAnchors),
         OrdProp("AutoSize", TypeInfo_Boolean(), &TCustomPanel::AutoSize, &TCustomPanel::SetAutoSize),
         OrdProp("BevelInner", PanelBevelType(), &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner),
         OrdProp("BevelOuter", PanelBevelType(), &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter),
         OrdProp("BevelWidth", bevelWidth, &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth),
         OrdProp("BorderStyle", ti::TBorderStyle(), &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle),
         OrdProp("BorderWidth", borderWidth, &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth),
         StrProp("Caption", TypeInfo_TCaption(), &TControl::Caption, &TControl::SetCaption),
         OrdProp("Color", ti::TColor(), &TControl::Color, &TControl::SetColor),
         ObjProp("Constraints", ti::TSizeConstraints(), &TControl::Constraints, &TControl::SetConstraints),
         OrdProp("DragCursor", ti::TCursor(), &TControl::DragCursor, &TControl::SetDragCursor),
         OrdProp("Enabled", TypeInfo_Boolean(), &TControl::Enabled, &TControl::SetEnabled),
         ObjProp("Font", ti::TFont(), &TControl::Font, &TControl::SetFont),
         OrdProp("ParentColor", TypeInfo_Boolean(), &TControl::ParentColor, &TControl::SetParentColor),
         OrdProp("ParentFont", TypeInfo_Boolean(), &TControl::ParentFont, &TControl::SetParentFont),
         OrdProp("ParentShowHint", TypeInfo_Boolean(), &TControl::ParentShowHint, &TControl::SetParentShowHint),
         ObjProp("PopupMenu", ti::TPopupMenu(), &TControl::PopupMenu, &TControl::SetPopupMenu),
         OrdProp("ShowHint", TypeInfo_Boolean(), &TControl::ShowHint, &TControl::SetShowHint),
         OrdProp("TabOrder", ti::TTabOrder(), &TWinControl::TabOrder, &TWinControl::SetTabOrder),
         OrdProp("TabStop", TypeInfo_Boolean(), &TWinControl::TabStop, &TWinControl::SetTabStop),
         OrdProp("Visible", TypeInfo_Boolean(), &TControl::Visible, &TControl::SetVisible),
         EventProp("OnClick", TypeInfo_TNotifyEvent(), &TControl::OnClick),
         EventProp("OnDblClick", TypeInfo_TNotifyEvent(), &TControl::OnDblClick),
         EventProp("OnEnter", TypeInfo_TNotifyEvent(), &TWinControl::OnEnter),
         EventProp("OnExit", TypeInfo_TNotifyEvent(), &TWinControl::OnExit),
         EventProp("OnResize", TypeInfo_TNotifyEvent(), &TControl::OnResize)});
    return &info;
}

TPanel::TPanel(TComponent* owner) : TCustomPanel(owner) {}
