// Reading designs (see UnDesignFile for the format): the text is read and
// checked completely into fresh components owned by a scratch owner, with
// the controls in a hidden container; only when everything was read are
// they swapped into the designer. A bad text raises one EDesignFileError
// that names the source (the file) and the place in it (component and
// property), and whatever was read is freed: the design it was to replace
// stays as it was.
#pragma once

#include "designer/UnDesignFile.h"

#include <QSize>
#include <functional>
#include <memory>

class TBitmap;
class TControl;
class TCustomForm;
class TPanel;
class TWinControl;
class TfDesigner;

struct TDesignReadOptions {
    // Whether a component class may be placed on a design (the palette's
    // classes); unset, every control and menu class may, but forms and the
    // designer's own kinds. Menu items are always read inside menus.
    std::function<bool(const TClassInfo*)> Placeable;
    // The glyph shown on the panel of a non-visual component; may be unset
    // or give nil.
    std::function<TBitmap*(const TClassInfo*)> GlyphOf;
    // Where references that name no component read are looked up too (a
    // deleted subtree read back into the design it referred into); unset,
    // such a reference is refused.
    const TComponent* ReferencesBesides = nullptr;
    // The control the components read are meant to go into (ReadComponents):
    // the hidden container takes its colour, font and hints first, so that
    // what the controls take from their parent is what they will have there.
    const TControl* MeantFor = nullptr;
};

class TDesignReader {
public:
    // Source names the text in messages: a file name, "the clipboard".
    explicit TDesignReader(QString source, TDesignReadOptions options = {});
    // Frees whatever was read and not taken.
    ~TDesignReader();
    TDesignReader(const TDesignReader&) = delete;
    TDesignReader& operator=(const TDesignReader&) = delete;

    // Reads a whole design document: the form's properties are checked on a
    // scratch form, its components built under the scratch owner. Raises
    // EDesignFileError; nothing read is kept then.
    void ReadDesign(const QByteArray& text);
    // Reads the document of a set of components (what Copy writes): format
    // and version as in a design, the entries under "components". Returns
    // the entries, for ReadComponents with MinorVersion(). Raises
    // EDesignFileError.
    QJsonArray ReadComponentsDocument(const QByteArray& text);
    // The minor format version of the document read last.
    int MinorVersion() const { return FMinor; }
    // Raises EDesignFileError naming the source and the place in it: for
    // what the caller finds wrong with the entries before reading them.
    [[noreturn]] void Fail(const QString& place, const QString& reason) const;

    // Reads component entries (a written set: the clipboard, a deleted
    // subtree) into fresh components; the controls go into the container,
    // sized as the client area they are meant for. References that name no
    // component read here raise, as in a design. Raises EDesignFileError.
    void ReadComponents(const QJsonArray& entries, const QSize& clientSize, int minorVersion = DesignFile::kVersionMinor);

    // The owner of every component read.
    TComponent* Owner() const { return FOwner.get(); }
    // The hidden windowed control that holds the top-level controls read
    // (and the panels of non-visual components), in the order read.
    TWinControl* Container() const;
    // The form whose properties ReadDesign checked (nil before).
    TCustomForm* Form() const { return FForm.get(); }
    // What a newer minor version held that this one skipped, one line each.
    const QStringList& Warnings() const { return FWarnings; }
    // The entry of the form ReadDesign read.
    const QJsonObject& FormEntry() const { return FFormEntry; }

    // The form's properties and events read by ReadDesign, set on another
    // form; with references, those name components that form owns.
    void ApplyFormTo(TCustomForm* form, bool references);
    // Sets a live component of designOwner from its own entry (as
    // WriteComponentAlone writes it): its name, the properties the entry
    // holds, its events (those not named are unbound), references resolved
    // among designOwner's components; a menu's items become those the
    // entry lists, taken by name from designOwner where it holds them.
    // Raises EDesignFileError.
    void ApplyEntryTo(TComponent* component, const QJsonObject& entry, TComponent* designOwner);
    // Moves every component read to a new owner, in the order read; the
    // owner's names must not clash with them.
    void AdoptInto(TComponent* owner);
    // Frees the container (it must be empty by then).
    void ReleaseContainer();

private:
    QString FSource;
    TDesignReadOptions FOptions;
    std::unique_ptr<TComponent> FOwner;
    std::unique_ptr<TPanel> FContainer;
    std::unique_ptr<TCustomForm> FForm;
    QJsonObject FFormEntry;
    int FMinor = DesignFile::kVersionMinor;
    QStringList FWarnings;
    friend struct TReading;
};

// Replaces the design on the designer by what the reader read: the selection
// and the inspector are cleared, the old components freed, the form's
// properties set, the new components moved in in their order and named
// references resolved; the inspector then shows the designer.
void ReplaceDesign(TfDesigner* designer, TDesignReader& reader);
