// What the standard control units share: type information, the common
// entries of the published property tables and a few layout helpers.
#include "platform/stdctrls.h"
#include "platform/stdctrls_internal.h"

#include <QFontMetrics>
#include <QPainter>

// ---------------------------------------------------------------- type information

namespace ti {
const TTypeInfo* TStrings()
{
    // Built on the first call and kept in a function-local static, so every caller gets the same
    // pointer for the rest of the run.
    static const TTypeInfo* t = MakeClassType("TStrings", &::TStrings::StaticClass);
    return t;
}
const TTypeInfo* TScrollEvent()
{
    static const TTypeInfo* t = MakeMethodType("TScrollEvent", mkProcedure,
                                               {{pfAddress, "Sender", "TObject"}, {0, "ScrollCode", "TScrollCode"},
                                                {pfVar, "ScrollPos", "Integer"}});
    return t;
}
}  // namespace ti

namespace stdctrls_internal {
// The height of an edit line for a font: the text and the frame around it,
// measured so that the default font gives the usual 21 pixels.
int EditLineHeight(const TFont* font, bool framed)
{
    // Measured once, from a default-constructed font, the first time any edit line height is asked
    // for.
    static const int defaultText = QFontMetrics(TFont().ToQFont()).height();
    // The margin tops the default text up to 21 framed or 17 unframed pixels but never goes below
    // 6 or 2: a default height of 15 gives 6, one of 13 gives 8, and one of 18 gives the floor 6.
    const int margin = qMax(framed ? 6 : 2, framed ? 21 - defaultText : 17 - defaultText);
    // Every font gets the same margin, so with a default height of 15 a framed line for a font 20
    // pixels high is 26.
    return QFontMetrics(font->ToQFont()).height() + margin;
}

Qt::Alignment HorizontalAlignment(TAlignment a)
{
    // Any value other than right-justified or centred, left-justified among them, maps to left.
    return a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

// False only for alLeft, alRight and alClient, true for every other alignment.
bool AutoHeightFor(TAlign align) { return align != alLeft && align != alRight && align != alClient; }

// A control covers what lies beneath it with its colour (the design grid
// too), except inside a group box following the box's colour: a style may
// shade the box's inside, which a fill with the plain colour would break.
bool InsideShadedParent(const TControl* control)
{
    // Only the direct parent is tested; with ParentColor off, or with no parent at all, the result
    // is false, since dynamic_cast of a null pointer yields null.
    return control->ParentColor() && dynamic_cast<const TCustomGroupBox*>(control->Parent());
}

void FillUnlessShaded(QWidget* widget)
{
    // A widget that belongs to no control is always filled.
    if (const TControl* control = TControl::ControlOfWidget(widget); control && InsideShadedParent(control))
        return;
    QPainter painter(widget);
    // The brush of the background role is used, not just its colour, so a palette brush with a
    // texture is painted as set.
    painter.fillRect(widget->rect(), widget->palette().brush(widget->backgroundRole()));
}

void KeepWholePalette(QWidget* widget)
{
    // Only widgets whose palette was set on them explicitly are touched; others keep the palette
    // they inherit.
    if (!widget || !widget->testAttribute(Qt::WA_SetPalette))
        return;
    QPalette whole = widget->palette();
    // Setting every resolve bit marks each colour role as the widget's own, making the palette
    // whole.
    whole.setResolveMask(~QPalette::ResolveMask(0));
    // SharedPalette returns one instance for each set of equal colours, so many such widgets hold
    // the same palette.
    widget->setPalette(SharedPalette(whole));
}
}  // namespace stdctrls_internal

// ---------------------------------------------------------------- shared table entries

namespace publish {
TPropInfo Align() { return OrdProp("Align", ti::TAlign(), &TControl::Align, &TControl::SetAlign); }
TPropInfo Anchors() { return OrdProp("Anchors", ti::TAnchors(), &TControl::Anchors, &TControl::SetAnchors); }
TPropInfo Caption() { return StrProp("Caption", TypeInfo_TCaption(), &TControl::Caption, &TControl::SetCaption); }
TPropInfo Color() { return OrdProp("Color", ti::TColor(), &TControl::Color, &TControl::SetColor); }
TPropInfo Constraints() { return ObjProp("Constraints", ti::TSizeConstraints(), &TControl::Constraints, &TControl::SetConstraints); }
TPropInfo DragCursor() { return OrdProp("DragCursor", ti::TCursor(), &TControl::DragCursor, &TControl::SetDragCursor); }
TPropInfo Enabled() { return OrdProp("Enabled", TypeInfo_Boolean(), &TControl::Enabled, &TControl::SetEnabled); }
TPropInfo Font()
{
    TPropInfo p = ObjProp("Font", ti::TFont(), &TControl::Font, &TControl::SetFont);
    // PeekObj gives ReadObjectProp the font object itself through FontValue, which returns a const
    // reference, hence the const_cast; readers take this path instead of the Font getter.
    p.PeekObj = [](TObject* o) -> TObject* { return const_cast<TFont*>(&static_cast<TControl*>(o)->FontValue()); };
    return p;
}
TPropInfo ParentColor() { return OrdProp("ParentColor", TypeInfo_Boolean(), &TControl::ParentColor, &TControl::SetParentColor); }
TPropInfo ParentFont() { return OrdProp("ParentFont", TypeInfo_Boolean(), &TControl::ParentFont, &TControl::SetParentFont); }
TPropInfo ParentShowHint() { return OrdProp("ParentShowHint", TypeInfo_Boolean(), &TControl::ParentShowHint, &TControl::SetParentShowHint); }
TPropInfo PopupMenu() { return ObjProp("PopupMenu", ti::TPopupMenu(), &TControl::PopupMenu, &TControl::SetPopupMenu); }
TPropInfo ShowHint() { return OrdProp("ShowHint", TypeInfo_Boolean(), &TControl::ShowHint, &TControl::SetShowHint); }
// TabOrder, TabStop and the focus and key event entries take TWinControl members, unlike the
// TControl members of the other entries.
TPropInfo TabOrder() { return OrdProp("TabOrder", ti::TTabOrder(), &TWinControl::TabOrder, &TWinControl::SetTabOrder); }
TPropInfo TabStop() { return OrdProp("TabStop", TypeInfo_Boolean(), &TWinControl::TabStop, &TWinControl::SetTabStop); }
TPropInfo Visible() { return OrdProp("Visible", TypeInfo_Boolean(), &TControl::Visible, &TControl::SetVisible); }
TPropInfo OnClick() { return EventProp("OnClick", TypeInfo_TNotifyEvent(), &TControl::OnClick); }
TPropInfo OnDblClick() { return EventProp("OnDblClick", TypeInfo_TNotifyEvent(), &TControl::OnDblClick); }
TPropInfo OnEnter() { return EventProp("OnEnter", TypeInfo_TNotifyEvent(), &TWinControl::OnEnter); }
TPropInfo OnExit() { return EventProp("OnExit", TypeInfo_TNotifyEvent(), &TWinControl::OnExit); }
TPropInfo OnKeyDown() { return EventProp("OnKeyDown", ti::TKeyEvent(), &TWinControl::OnKeyDown); }
TPropInfo OnKeyPress() { return EventProp("OnKeyPress", ti::TKeyPressEvent(), &TWinControl::OnKeyPress); }
TPropInfo OnKeyUp() { return EventProp("OnKeyUp", ti::TKeyEvent(), &TWinControl::OnKeyUp); }
TPropInfo OnMouseDown() { return EventProp("OnMouseDown", ti::TMouseEvent(), &TControl::OnMouseDown); }
TPropInfo OnMouseMove() { return EventProp("OnMouseMove", ti::TMouseMoveEvent(), &TControl::OnMouseMove); }
TPropInfo OnMouseUp() { return EventProp("OnMouseUp", ti::TMouseEvent(), &TControl::OnMouseUp); }
TPropInfo OnResize() { return EventProp("OnResize", TypeInfo_TNotifyEvent(), &TControl::OnResize); }
}  // namespace publish
