// Qt Designer forms: a design written as a .ui file that uic compiles and
// QUiLoader loads. The form becomes a top-level QWidget, each palette class
// its nearest Qt widget, the form's main menu a QMenuBar with its menus and
// actions; controls nest as on the surface. The walk of the design is the
// design file's own (DesignFile::WriteDesign), so every value comes as the
// text the inspector shows. One table maps classes and properties; what has
// no Qt counterpart is left out, and the properties left out with a value
// other than a freshly placed component's are listed for the user.
#pragma once

#include "designer/UnDesignFile.h"

#include <QByteArray>
#include <QStringList>

class TCustomForm;

namespace UiExport {

inline const QString kExtension = QStringLiteral("ui");

struct TUiExport {
    // The .ui document, UTF-8.
    QByteArray Text;
    // One line per component that lost something, in the order of the
    // design: "Button1: Cancel, ModalResult, OnClick". Empty when the whole
    // design has a Qt counterpart.
    QStringList LeftOut;
};

// The design on the form (the designer) as a Qt Designer form.
TUiExport ExportDesign(TCustomForm* form);

// Writes ExportDesign's text to the file through a temporary file renamed
// over it only when complete, and gives the left-out list. A failed write
// raises EDesignFileError naming the file; nothing is written then and an
// existing file stays as it was.
QStringList ExportDesignToFile(TCustomForm* form, const QString& fileName);

// The message shown after an export: the left-out list under a line naming
// the file, at most maxLines of it; empty for an empty list.
QString LeftOutMessage(const QStringList& leftOut, const QString& fileName, int maxLines = 30);

}  // namespace UiExport
