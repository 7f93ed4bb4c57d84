// The standard controls: label, edit, memo, button, check box, radio
// button, list box, combo box, scroll bar and group box, each a platform
// control over a Qt widget whose published properties show at once.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/groupboxes.h"
#include "platform/labels.h"
#include "platform/lists.h"
#include "platform/scrollbars.h"

// Type information shared with the other control units.
namespace ti {
const TTypeInfo* TStrings();
const TTypeInfo* TScrollEvent();
}  // namespace ti

// Entries of the published property tables that many control classes
// share, reaching the members of TControl and TWinControl.
namespace publish {
TPropInfo Align();
TPropInfo Anchors();
TPropInfo Caption();
TPropInfo Color();
TPropInfo Constraints();
TPropInfo DragCursor();
TPropInfo Enabled();
TPropInfo Font();
TPropInfo ParentColor();
TPropInfo ParentFont();
TPropInfo ParentShowHint();
TPropInfo PopupMenu();
TPropInfo ShowHint();
TPropInfo TabOrder();
TPropInfo TabStop();
TPropInfo Visible();
TPropInfo OnClick();
TPropInfo OnDblClick();
TPropInfo OnEnter();
TPropInfo OnExit();
TPropInfo OnKeyDown();
TPropInfo OnKeyPress();
TPropInfo OnKeyUp();
TPropInfo OnMouseDown();
TPropInfo OnMouseMove();
TPropInfo OnMouseUp();
TPropInfo OnResize();
}  // namespace publish
