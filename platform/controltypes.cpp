// What the controls are made of: keys, shift state and mouse buttons from
// Qt, the exception guard, the type information of their properties and size constraints.
#include "platform/controls.h"

#include "platform/forms.h"

// ---------------------------------------------------------------- keys and shift state

quint16 QtKeyToVirtualKey(int k)
{
    // Letters and digits have the same codes in Qt and as virtual keys (Qt::Key_A is 'A'), so they
    // pass through unchanged.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return quint16(k);
    // The function keys map by their offset from F1: Qt::Key_F5 is four past Qt::Key_F1 and
    // becomes VK_F1 + 4.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return quint16(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    // Back-tab becomes plain VK_TAB, and the reverse mapping gives Qt::Key_Tab, so shift-tab is
    // told apart only by the shift state.
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    // Return and the keypad's Enter both become VK_RETURN; the way back always gives
    // Qt::Key_Return.
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    // Any other key keeps only its low 16 bits, so a Qt code above 0xFFFF comes out as a different
    // number, which VirtualKeyToQtKey returns as it is.
    default: return quint16(k & 0xFFFF);
    }
}

int VirtualKeyToQtKey(quint16 vk)
{
    // This mirrors the first test of QtKeyToVirtualKey, so letters and digits make the round trip
    // unchanged.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return vk;
    // The bound is exclusive: VK_F1 + 23 is F24, the last key the forward mapping produces.
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return Qt::Key_F1 + (vk - VK_F1);
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    // Codes without a named key come back unchanged, the counterpart of the 16-bit pass-through
    // above.
    default: return vk;
    }
}

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons)
{
    // Only Shift, Alt and Ctrl are mapped, and any other modifier is dropped. Key events pass no
    // buttons, so their state holds modifiers alone.
    TShiftState s;
    if (mods & Qt::ShiftModifier) s.Include(ssShift);
    if (mods & Qt::AltModifier) s.Include(ssAlt);
    if (mods & Qt::ControlModifier) s.Include(ssCtrl);
    if (buttons & Qt::LeftButton) s.Include(ssLeft);
    if (buttons & Qt::RightButton) s.Include(ssRight);
    if (buttons & Qt::MiddleButton) s.Include(ssMiddle);
    return s;
}

bool MouseButtonFromQt(Qt::MouseButton qtButton, TMouseButton& button)
{
    // For the extra buttons the function returns false and leaves `button` as the caller had it.
    switch (qtButton) {
    case Qt::LeftButton: button = mbLeft; return true;
    case Qt::RightButton: button = mbRight; return true;
    case Qt::MiddleButton: button = mbMiddle; return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- exception guard

void HandleGuardedException()
{
    // Rethrowing the exception in flight lets one handler sort it by type. This only works when
    // called inside a catch block, as Guard does; with no exception in flight, `throw;` calls
    // std::terminate.
    try {
        throw;
    } catch (const Exception& e) {
        // Without an Application object, the exception is dropped here and goes no further.
        if (Application)
            Application->HandleException(e);
    } catch (const std::exception& e) {
        // The text of what() is read as UTF-8 and wrapped in the platform's Exception, so the
        // handler sees one type.
        if (Application)
            Application->HandleException(Exception(QString::fromUtf8(e.what())));
    } catch (...) {
        if (Application)
            Application->HandleException(Exception(QStringLiteral("Unknown error")));
    }
}

// ---------------------------------------------------------------- type information

namespace ti {
const TTypeInfo* TColor()
{
    // Each function-local static is built once, on the first call (thread-safely since C++11), and
    // every later call returns the same pointer.
    static const TTypeInfo* t = MakeIntegerType("TColor", INT32_MIN, INT32_MAX);
    return t;
}
const TTypeInfo* TCursor()
{
    // Cursors are published as a signed 16-bit range.
    static const TTypeInfo* t = MakeIntegerType("TCursor", -32768, 32767, otSWord);
    return t;
}
const TTypeInfo* TAlign()
{
    static const TTypeInfo* t = MakeEnumType("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"});
    return t;
}
const TTypeInfo* TAlignment()
{
    static const TTypeInfo* t = MakeEnumType("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
    return t;
}
const TTypeInfo* TLeftRight()
{
    // TLeftRight is published as the first two values of TAlignment, although the C++ alias admits
    // all three.
    static const TTypeInfo* t = MakeEnumSubrange("TLeftRight", TAlignment(), 0, 1);
    return t;
}
const TTypeInfo* TAnchors()
{
    // The TAnchorKind type is made only here, and is reachable only as the element type of the
    // set.
    static const TTypeInfo* t = MakeSetType("TAnchors", MakeEnumType("TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}));
    return t;
}
const TTypeInfo* TFormBorderStyle()
{
    static const TTypeInfo* t = MakeEnumType("TFormBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
    return t;
}
const TTypeInfo* TBorderStyle()
{
    // TBorderStyle is published as values 0 and 1 of TFormBorderStyle, that is bsNone and
    // bsSingle.
    static const TTypeInfo* t = MakeEnumSubrange("TBorderStyle", TFormBorderStyle(), 0, 1);
    return t;
}
const TTypeInfo* TTextLayout()
{
    static const TTypeInfo* t = MakeEnumType("TTextLayout", {"tlTop", "tlCenter", "tlBottom"});
    return t;
}
const TTypeInfo* TTabOrder()
{
    // A tab order runs from -1 to 32767.
    static const TTypeInfo* t = MakeIntegerType("TTabOrder", -1, 32767, otSWord);
    return t;
}
const TTypeInfo* TFont()
{
    // The leading :: is needed because, inside namespace ti, the name TFont means this function.
    static const TTypeInfo* t = MakeClassType("TFont", &::TFont::StaticClass);
    return t;
}
const TTypeInfo* TSizeConstraints()
{
    static const TTypeInfo* t = MakeClassType("TSizeConstraints", &::TSizeConstraints::StaticClass);
    return t;
}
const TTypeInfo* TPopupMenu()
{
    static const TTypeInfo* t = MakeClassType("TPopupMenu", &::TPopupMenu::StaticClass);
    return t;
}
const TTypeInfo* TWinControl()
{
    static const TTypeInfo* t = MakeClassType("TWinControl", &::TWinControl::StaticClass);
    return t;
}
const TTypeInfo* TMouseEvent()
{
    // Sender is passed as an address and the other parameters by value.
    static const TTypeInfo* t = MakeMethodType("TMouseEvent", mkProcedure,
                                               {{pfAddress, "Sender", "TObject"}, {0, "Button", "TMouseButton"},
                                                {0, "Shift", "TShiftState"}, {0, "X", "Integer"}, {0, "Y", "Integer"}});
    return t;
}
const TTypeInfo* TMouseMoveEvent()
{
    static const TTypeInfo* t = MakeMethodType("TMouseMoveEvent", mkProcedure,
                                               {{pfAddress, "Sender", "TObject"}, {0, "Shift", "TShiftState"},
                                                {0, "X", "Integer"}, {0, "Y", "Integer"}});
    return t;
}
const TTypeInfo* TKeyEvent()
{
    // Key is a var parameter, so a handler may change it; this matches the quint16& in TKeyEvent.
    static const TTypeInfo* t = MakeMethodType("TKeyEvent", mkProcedure,
                                               {{pfAddress, "Sender", "TObject"}, {pfVar, "Key", "Word"}, {0, "Shift", "TShiftState"}});
    return t;
}
const TTypeInfo* TKeyPressEvent()
{
    static const TTypeInfo* t = MakeMethodType("TKeyPressEvent", mkProcedure, {{pfAddress, "Sender", "TObject"}, {pfVar, "Key", "Char"}});
    return t;
}
}  // namespace ti

// ---------------------------------------------------------------- TSizeConstraints

const TClassInfo* TSizeConstraints::StaticClass()
{
    // Published limits run from 0 up, and the setters also turn a negative value into 0, which
    // means no limit.
    static const TTypeInfo* constraintSize = MakeIntegerType("TConstraintSize", 0, INT32_MAX);
    static const TClassInfo info(QStringLiteral("TSizeConstraints"), TPersistent::StaticClass(), nullptr, [] {
        return std::vector<TPropInfo>{
            OrdProp("MaxHeight", constraintSize, &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight),
            OrdProp("MaxWidth", constraintSize, &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth),
            OrdProp("MinHeight", constraintSize, &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight),
            OrdProp("MinWidth", constraintSize, &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth)};
    });
    return &info;
}

void TSizeConstraints::SetMaxHeight(int v)
{
    v = qMax(0, v);
    // An unchanged value returns before Changed, so OnChange fires only on a real change.
    if (v == FMaxHeight)
        return;
    FMaxHeight = v;
    // A maximum set below the minimum pulls the minimum down: with MinHeight 50, SetMaxHeight(30)
    // leaves both at 30. Setting 0 removes the limit and leaves the minimum alone.
    if (v > 0 && v < FMinHeight)
        FMinHeight = v;
    Changed();
}

void TSizeConstraints::SetMaxWidth(int v)
{
    v = qMax(0, v);
    if (v == FMaxWidth)
        return;
    FMaxWidth = v;
    if (v > 0 && v < FMinWidth)
        FMinWidth = v;
    Changed();
}

void TSizeConstraints::SetMinHeight(int v)
{
    v = qMax(0, v);
    if (v == FMinHeight)
        return;
    FMinHeight = v;
    // A minimum set above a set maximum pushes the maximum up: with MaxHeight 100,
    // SetMinHeight(150) leaves both at 150.
    if (FMaxHeight > 0 && v > FMaxHeight)
        FMaxHeight = v;
    Changed();
}

void TSizeConstraints::SetMinWidth(int v)
{
    v = qMax(0, v);
    if (v == FMinWidth)
        return;
    FMinWidth = v;
    if (FMaxWidth > 0 && v > FMaxWidth)
        FMaxWidth = v;
    Changed();
}

void TSizeConstraints::Assign(TPersistent* source)
{
    // The four fields are copied as they stand, without the setters' adjustments. Changed fires
    // once, even when nothing differed; any other source goes to TPersistent::Assign.
    if (auto* c = dynamic_cast<TSizeConstraints*>(source)) {
        FMaxHeight = c->FMaxHeight;
        FMaxWidth = c->FMaxWidth;
        FMinHeight = c->FMinHeight;
        FMinWidth = c->FMinWidth;
        Changed();
        return;
    }
    TPersistent::Assign(source);
}

void TSizeConstraints::Constrain(int& width, int& height) const
{
    // Each limit applies only when above 0. Take MinWidth 50 and MaxWidth 200: width 300 becomes
    // 200 and width 10 becomes 50. Because the setters keep min at or below a set max, the order
    // of the checks cannot change the result.
    if (FMinWidth > 0 && width < FMinWidth) width = FMinWidth;
    if (FMaxWidth > 0 && width > FMaxWidth) width = FMaxWidth;
    if (FMinHeight > 0 && height < FMinHeight) height = FMinHeight;
    if (FMaxHeight > 0 && height > FMaxHeight) height = FMaxHeight;
}

void TSizeConstraints::Changed()
{
    // With no handler attached, a change notifies no one.
    if (OnChange)
        OnChange(this);
}
