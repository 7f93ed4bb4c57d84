// Designs as data: a design (the designer form and every component on it),
// or any set of its components, written as JSON through the run-time type
// information alone. A component is its class, its name and the texts of
// its published properties, the texts the inspector shows and accepts;
// nested objects (fonts, size constraints, scroll bars) are nested entries,
// string lists arrays of lines, pictures PNG data, menu items a tree,
// references to other components their names, events the names of the
// methods bound to them; the controls a container holds follow in z-order.
// This unit holds what the writer and the reader (UnDesignReader) share and
// the writer.
//
// A design file:
//   { "format": "formdesigner-design", "version": "1.0",
//     "window": { "class": "TfDesigner", "name": "fDesigner",
//                 "properties": { "Caption": "Designer", "Font": { ... }, ... },
//                 "subcomponents": [ { "class": "TButton", "name": "Button1",
//                                      "properties": { ... },
//                                      "events": { "OnClick": "Button1Click" } },
//                                    { "class": "TMainMenu", "name": "MainMenu1",
//                                      "panel": { "Left": "8", "Top": "8" },
//                                      "properties": { "Items": [ { "class": "TMenuItem", ... } ] } } ] } }
// Qt's JSON classes write the keys of an object in sorted order; the names
// are chosen so that an entry reads class, name, properties and its
// subcomponents last.
#pragma once

#include "platform/classes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <vector>

class TCustomForm;

// A design that cannot be read or written; the message names the file (or
// the clipboard) and the place in it.
FD_DECLARE_EXCEPTION(EDesignFileError, Exception)

namespace DesignFile {

inline const QString kFormat = QStringLiteral("formdesigner-design");
// A newer major version is refused; a newer minor version only adds
// properties, which an older reader skips with a warning.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
inline const QString kExtension = QStringLiteral("fdesign");
inline const QString kMimeType = QStringLiteral("application/x-formdesigner-design");

// The keys.
inline const QString kKeyFormat = QStringLiteral("format");
inline const QString kKeyVersion = QStringLiteral("version");
inline const QString kKeyWindow = QStringLiteral("window");
inline const QString kKeyClass = QStringLiteral("class");
inline const QString kKeyName = QStringLiteral("name");
inline const QString kKeyProperties = QStringLiteral("properties");
inline const QString kKeyEvents = QStringLiteral("events");
inline const QString kKeyPanel = QStringLiteral("panel");
inline const QString kKeySubcomponents = QStringLiteral("subcomponents");
inline const QString kKeyPng = QStringLiteral("png");
// A document of components alone (what Copy puts on the clipboard) holds
// their entries here, where a design holds its "window".
inline const QString kKeyComponents = QStringLiteral("components");

// Limits of what a design may hold: beyond them a file is taken as damaged
// or hostile rather than read into millions of controls.
constexpr qint64 kMaxFileSize = qint64(128) * 1024 * 1024;
constexpr int kMaxComponents = 100000;
constexpr int kMaxNesting = 100;

// How a published property's value is held in an entry, decided by its type.
enum class TValueKind {
    Text,       // the value's text
    Reference,  // a component of the design, by name ("" for none)
    Object,     // an object the component owns, as a nested entry of its properties
    Strings,    // a string list, as an array of lines
    Picture,    // a bitmap or an icon, as {"png": [base64 PNG, ...]}
    MenuItems,  // the items of a menu, as an array of item entries
    Event,      // in the entry's "events", by method name
    None        // not written (read-only texts, the name, classes not held)
};
TValueKind ValueKindOf(const TPropInfo* prop);

// The published properties of a class that name another component
// (kind Reference), looked up once per class.
const std::vector<const TPropInfo*>& ReferenceProperties(const TClassInfo* cls);

// The text of a property as the inspector shows it: the property's value
// text, but the identifier of a colour or a cursor where it has one
// ("clBtnFace" rather than -2147483633).
QString PropertyText(TObject* instance, const TPropInfo* prop);
// Sets a property from such a text; raises as SetPropValueText.
void SetPropertyText(TObject* instance, const TPropInfo* prop, const QString& text);

// The value of one property as an entry holds it (any kind but Event and
// None); designOwner owns the components references name.
QJsonValue WritePropertyValue(TObject* instance, const TPropInfo* prop, const TComponent* designOwner);

// One component's entry with everything below it: the controls a windowed
// control holds, in z-order (the panel of a non-visual component stands for
// it there), and the items below a menu item. Children that designOwner does
// not own (the stretch handle, parts a control makes for itself) are not
// part of the design.
QJsonObject WriteComponent(TComponent* component, const TComponent* designOwner);
// A component's own entry, without the components below it: what a change
// made to that component alone shows in.
QJsonObject WriteComponentAlone(TComponent* component, const TComponent* designOwner);
// The entries of a set of components (a selection, a deleted subtree), in
// the order given.
QJsonArray WriteComponents(const std::vector<TComponent*>& components, const TComponent* designOwner);
// The whole design: the document object with the form and every component
// it owns that is on it.
QJsonObject WriteDesign(TCustomForm* form);
// WriteDesign as indented UTF-8 text, one property to a line.
QByteArray DesignToText(TCustomForm* form);

// "1.0" for the version this program writes.
QString VersionText();

}  // namespace DesignFile
