// The designer: the design surface on which components are placed, with
// its dotted grid, the application-wide message hook, placing, naming and
// deleting components.
#pragma once

#include "platform/extctrls.h"
#include "platform/forms.h"

#include <QHash>
#include <QJsonObject>
#include <QVariant>
#include <memory>
#include <optional>

class TDesignHistory;
class TStretchHandle;
class TUnEditorProperty;
class TUnPropertyDesc;
class TfUnObjectInspector;

// An entry of the hidden-property list: the property is left out of the
// inspector on Class and its descendants, or on every class when Class is nil.
struct THiddenProperty {
    QString PropName;
    const TClassInfo* Class = nullptr;
};

// The panel that stands for a non-visual component on the surface.
class TUnSubComponent : public TPanel {
    FD_CLASS(TUnSubComponent)
public:
    explicit TUnSubComponent(TComponent* owner);
    ~TUnSubComponent() override;
    // Always 26 x 26, whatever is asked: the panel can only be moved.
    void SetBounds(int left, int top, int width, int height) override;
    void Paint() override;

    std::unique_ptr<TBitmap> FGlyph = std::make_unique<TBitmap>();
    TComponent* FPlacedComponent = nullptr;

protected:
    void Notification(TComponent* component, TOperation operation) override;
};

class TfDesigner : public TForm {
    FD_CLASS(TfDesigner)
public:
    explicit TfDesigner(TComponent* owner);
    ~TfDesigner() override;

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormActivate(TObject* sender);
    void FormDestroy(TObject* sender);
    void FormKeyDown(TObject* sender, quint16& key, TShiftState shift);
    void Paint() override;
    void ApplicationEvents1Message(TMsg& msg, bool& handled);
    void sh_sh_shMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    TControl* CreateComponentAt(const TClassInfo* componentClass, int x, int y);
    // Creates and places a component as CreateComponentAt does, in a
    // container chosen already: a control at `at` in the container's client
    // coordinates, a non-visual component's panel at onForm on the designer.
    // One step of the history.
    TControl* PlaceComponent(const TClassInfo* componentClass, TWinControl* container, const QPoint& at, const QPoint& onForm);
    // Enter on the surface: places the palette's armed class without the
    // mouse (one step, as a click does) and selects it; nil when no class
    // is armed.
    TControl* PlaceArmedClass();
    // Panels and group boxes: what Enter places into when it is selected.
    static bool IsContainer(const TControl* control);

    // The property-editor registry. Registration order counts: among the
    // editors of a row's kind and type name (both exact), the last one limited
    // to the row's property wins, else the last one of the type.
    // False, and nothing changed, when an editor of the same kind, type name
    // and property name is registered already. The list does not own editors.
    bool RegisterPropertyEditor(TUnEditorProperty* editor);
    // nil when no editor serves the row.
    TUnEditorProperty* FindPropertyEditor(TUnPropertyDesc* desc);
    // As FindPropertyEditor; raises Exception when no editor serves the row.
    TUnEditorProperty* GetPropertyEditor(TUnPropertyDesc* desc);
    // Find the row's editor with GetPropertyEditor and call it.
    void EditorGetValues(TUnPropertyDesc* desc);
    void EditorGetText(TUnPropertyDesc* desc, QString& text);
    void EditorSetValue(TUnPropertyDesc* desc, QVariant& v);
    void EditorEdit(TUnPropertyDesc* desc);
    // Refresh of the editor whose window is open; nothing when none is.
    void RefreshActiveEditor();
    // True when the property is left out of the inspector for the class.
    bool IsHiddenProperty(const TClassInfo* cls, const QString& propName) const;
    // Hides a property on cls and its descendants (every class when nil).
    void AddHiddenProperty(const QString& propName, const TClassInfo* cls = nullptr);
    void DeleteControl(TControl* control);
    // Selects a component of the design as a click on it does and shows it
    // in the inspector: a control is framed by the handle, a non-visual
    // component by way of its panel; the form itself clears the selection.
    void SelectComponent(TComponent* component);

    // The design changed: a component placed or deleted, moved or resized
    // with the stretch handle, a property or an editor's change, a menu's
    // items. Fires OnDesignChanged (the document marks itself modified).
    void DesignChanged();
    TNotifyEvent OnDesignChanged;
    // The menu's item changes count as design changes; those no step of
    // the history holds (an item changed on the form's own menu bar) become
    // one once the event that made them is done.
    void WatchMenu(TMenu* menu);
    // Remembers how the component the inspector shows is now, so that a
    // change the inspector reports that left it so (a value typed again, a
    // dialog cancelled) is no change of the design.
    void RememberShown(TComponent* component);

    // The undo history of the design (designer/UnDesignHistory). Its limit
    // is the setting "UndoLimit" of the "Designer" section.
    std::unique_ptr<TDesignHistory> FHistory;

    int FCursorX = 0;
    int FCursorY = 0;
    int FGridWidth = 4;
    int FGridHeight = 4;
    bool FShowGrid = true;
    TMessageEvent FOldOnMessage;
    std::vector<TUnEditorProperty*> FEditors;
    std::vector<THiddenProperty> FHiddenProperties;
    // The nine editors, owned through these fields; created and registered
    // by FormCreate and freed by FormDestroy, both in this order.
    TUnEditorProperty* FColorEditor = nullptr;
    TUnEditorProperty* FCursorEditor = nullptr;
    TUnEditorProperty* FFontEditor = nullptr;
    TUnEditorProperty* FIconEditor = nullptr;
    TUnEditorProperty* FConstraintsEditor = nullptr;
    TUnEditorProperty* FScrollBarEditor = nullptr;
    TUnEditorProperty* FStringsEditor = nullptr;
    TUnEditorProperty* FMenuEditor = nullptr;
    TUnEditorProperty* FBitmapEditor = nullptr;
    QString FDesignClassName;
    QString FDesignName;
    TStretchHandle* FHandles = nullptr;
    TfUnObjectInspector* FInspector = nullptr;
    TUnEditorProperty* FActiveEditor = nullptr;

    // The grid spacing actually painted: a spacing read from the settings
    // that is not positive or absurdly large is painted as the default.
    int PaintGridWidth() const;
    int PaintGridHeight() const;

    // Per base name ("Button"), in lower case: every number below it is
    // taken, so UniqueComponentName starts looking there. Lowered whenever
    // an owned component gives up a name of that base.
    QHash<QString, int> FNameHints;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void ValidateRename(TComponent* component, const QString& curName, const QString& newName) override;
    // The window system framed the surface after the inspector read it: the
    // inspector reads it again, so that it shows the client size the
    // surface has.
    void WindowFramed() override;

private:
    void NameGivenUp(const QString& name);
    void CreateEditors();
    void DestroyEditors();
    // The grid picture for a device pixel ratio.
    void RebuildGridTile(qreal ratio);
    // The bounds of the held controls when the stretch handle was pressed,
    // to tell a drag that moved them from a click, with the bounds of the
    // controls that follow them (what they hold, aligned siblings) then.
    struct THeldState {
        std::vector<QRect> Bounds;
        std::vector<std::pair<TControl*, QRect>> Followers;
    };
    std::vector<QRect> HeldBounds() const;
    THeldState HeldState() const;
    // Taken when the handle is about to move the held controls, so that a
    // click that only selects walks none of the controls beside them; let
    // go when the press or key that moved them is recorded.
    std::optional<THeldState> FHeldBefore;
    // The last press selected a control and was kept from the controls.
    bool FClickSelected = false;
    // One step of the history for the held controls that moved or resized
    // from before.
    void RecordHeldBounds(const THeldState& before);
    // One step for a component the inspector or an editor changed from
    // FShownState; false when it is as it was.
    bool RecordShownChange();
    TComponent* FShownBefore = nullptr;
    QJsonObject FShownState;
    // The bounds of the controls that may follow a change of it, then.
    std::vector<std::pair<TControl*, QRect>> FShownFollowers;
    // Menus hold their listeners past the designer's own part of its
    // destruction; they reach it only while this lives.
    std::shared_ptr<TfDesigner*> FAlive = std::make_shared<TfDesigner*>(this);
    // The own entries of the watched menus as the history last knew them.
    QHash<TMenu*, QJsonObject> FMenuStates;
    bool FMenuCheckPosted = false;
    void NoteMenus();
    // One step for the watched menus that changed since they were noted.
    void RecordMenuChanges();
    QImage FGridTile;
    int FTileGridWidth = 0;
    int FTileGridHeight = 0;
    QColor FTileColor;
    qreal FTileRatio = 0;
};

// The deepest control under (x, y) of parent, or parent itself; x and y
// end relative to the container in which the result was found.
TControl* ControlAtPos(int& x, int& y, TWinControl* parent);
// "Label1", "Label2", ...: the first name not used by a component the
// designer owns, compared without regard to case.
QString UniqueComponentName(const QString& className, TfDesigner* designer);

extern TfDesigner* fDesigner;
