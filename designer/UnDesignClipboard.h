// The Edit commands on a design: Copy, Cut and Paste of the selected
// components through the system clipboard, and their z-order among their
// siblings. The clipboard holds a document of component entries in the
// design-file format (UnDesignFile), under its own MIME type and as plain
// text of the same JSON, so that it can go through a text editor and back:
//   { "format": "formdesigner-design", "version": "1.0",
//     "components": [ { "class": "TButton", "name": "Button1", ... }, ... ] }
// Taking components to entries and pasting entries are separate steps, so
// that something else holding entries (a history of changes) can paste
// them too.
#pragma once

#include "designer/UnDesignReader.h"

#include <QByteArray>
#include <QJsonArray>
#include <vector>

class TControl;
class TWinControl;
class TfDesigner;

namespace DesignClipboard {

// What the stretch handle holds, in z-order: the controls and the panels of
// non-visual components (a panel stands for its component).
std::vector<TControl*> SelectedControls(TfDesigner* designer);

// The entries of controls (and panels) with everything below them.
QJsonArray CopyEntries(TfDesigner* designer, const std::vector<TControl*>& controls);
// The document of entries as indented UTF-8 JSON text.
QByteArray EntriesToText(const QJsonArray& entries);
// Puts the document of entries on the system clipboard, as the design MIME
// type and as plain text.
void PutOnClipboard(const QJsonArray& entries);

// The text a paste reads from the system clipboard: the design MIME type,
// else plain text. Raises EDesignFileError when it holds no format at all,
// no text or an empty one.
QByteArray ClipboardText();

// Where a paste puts controls: the selected control when it can hold
// controls (a panel, a group box), else the form.
TWinControl* PasteTarget(TfDesigner* designer);
// Whether a control takes other controls into it on the surface.
bool CanHoldControls(const TControl* control);

// Pastes entries: the controls go into target, non-visual components onto
// the form. A name the design has already is renamed as placing names
// ("Button1" becomes the next free "ButtonN"); references among the entries
// follow the renames. Every top-level control and panel is moved by the
// same number of grid steps, the fewest (at least one) that leave none of
// them on the place of a control already there, so that pastes of the same
// entries step on. The pasted controls end selected and shown in the
// inspector, and the design is marked changed. All or nothing: a bad entry
// raises EDesignFileError (source names the text) and the design stays as
// it was. Returns the top-level controls and panels pasted, in order.
std::vector<TControl*> PasteEntries(TfDesigner* designer, const QJsonArray& entries, TWinControl* target,
                                    const TDesignReadOptions& options, const QString& source,
                                    int minorVersion = DesignFile::kVersionMinor);

// The Edit commands. Copy, Cut and the z-order commands do nothing while
// nothing is selected; Cut deletes as Edit > Delete does.
void CopySelection(TfDesigner* designer);
void CutSelection(TfDesigner* designer);
// Reads the clipboard and pastes it into PasteTarget; raises
// EDesignFileError (and changes nothing) when it holds no design.
std::vector<TControl*> PasteClipboard(TfDesigner* designer, const TDesignReadOptions& options);
void BringSelectionToFront(TfDesigner* designer);
void SendSelectionToBack(TfDesigner* designer);

// "the clipboard": the source named in a paste's messages.
QString ClipboardSource();

}  // namespace DesignClipboard
