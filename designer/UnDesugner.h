// The designer: the design surface on which components are placed, with
// its dotted grid, the application-wide message hook, placing, naming and
// deleting components.
#pragma once

#include "platform/extctrls.h"
#include "platform/forms.h"

class TStretchHandle;
class TUnEditorProperty;
class TfUnObjectInspector;

// The panel that stands for a non-visual component on the surface.
class TUnSubComponent : public TPanel {
    FD_CLASS(TUnSubComponent)
public:
    explicit TUnSubComponent(TComponent* owner);
    ~TUnSubComponent() override;
    // Always 26 x 26, whatever is asked: the panel can only be moved.
    void SetBounds(int left, int top, int width, int height) override;
    void Paint() override;

    TBitmap* FGlyph;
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
    void DeleteControl(TControl* control);

    int FCursorX = 0;
    int FCursorY = 0;
    int FGridWidth = 4;
    int FGridHeight = 4;
    bool FShowGrid = true;
    TMessageEvent FOldOnMessage;
    std::vector<TUnEditorProperty*> FEditors;
    QString FDesignClassName;
    QString FDesignName;
    TStretchHandle* FHandles = nullptr;
    TfUnObjectInspector* FInspector = nullptr;
    TUnEditorProperty* FActiveEditor = nullptr;

    // The grid spacing actually painted: a spacing read from the settings
    // that is not positive or absurdly large is painted as the default.
    int PaintGridWidth() const;
    int PaintGridHeight() const;

private:
    void RebuildGridTile();
    QImage FGridTile;
    int FTileGridWidth = 0;
    int FTileGridHeight = 0;
    TColor FTileColor = 0;
};

// The deepest control under (x, y) of parent, or parent itself; x and y
// end relative to the container in which the result was found.
TControl* ControlAtPos(int& x, int& y, TWinControl* parent);
// "Label1", "Label2", ...: the first name not used by a component the
// designer owns, compared without regard to case.
QString UniqueComponentName(const QString& className, TfDesigner* designer);

extern TfDesigner* fDesigner;
