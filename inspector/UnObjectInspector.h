// The object inspector: the window that lists the published properties
// (Properties page) and events (Events page) of one component of the design
// surface, paints the rows itself, edits the selected row in place and
// writes every change to the live component, and lets the user pick
// another component from the list at its top.
//
// The window's methods are spread over four files: UnObjectInspector.cpp
// (the window, its settings, component list and menu), UnInspectorCollect.cpp
// (collecting the rows), UnInspectorGrid.cpp (painting and navigation) and
// UnInspectorEditing.cpp (in-place editing and method declarations).
#pragma once

#include "inspector/UnPropertyDesc.h"
#include "platform/classes.h"
#include "platform/typinfo.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QStaticText>
#include <QWidget>
#include <unordered_map>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QMenu;
class QPainter;
class QScrollArea;
class QTabBar;
class TDesignChange;
class TfDesigner;
class TInspectorButton;
class TInspectorPaintBox;
class TInspectorPanel;
class TUnPropertyDesc;

// Receives the inspected component and the declaration text of the event
// row the user activated.
using TMethodRequestEvent = std::function<void(TComponent* component, const QString& declaration)>;

class TfUnObjectInspector : public QWidget {
    Q_OBJECT
public:
    explicit TfUnObjectInspector(QWidget* parent = nullptr);
    // Saves the settings and frees the rows.
    ~TfUnObjectInspector() override;

    // ---- what the designer, the editors and the menu editor use
    // Remembers the designer whose components are inspected; must be set
    // before a component is inspected.
    void SetDesigner(TfDesigner* designer);
    // Shows a component's properties and events; nil clears. Asking for the
    // component already shown does nothing, and so does any call while a
    // mouse button is held on the grid. A panel that stands for a
    // non-visual component shows that component. An exception from a
    // property getter ends the collection; the rows read before it remain.
    void InspectComponent(TComponent* component);
    TComponent* Component() const { return FComponent; }
    // Shows what several components of the design share: the properties
    // and events every one of them publishes (not Name nor TabOrder), a
    // value they share or an empty one where they differ. A change writes
    // every one of them as one step of the history. One component is shown
    // as InspectComponent shows it, none clears; a panel that stands for a
    // non-visual component stands for that component.
    void InspectComponents(const std::vector<TComponent*>& components);
    // The components shown together, the first being Component(); empty
    // while one component or none is shown.
    const std::vector<TComponent*>& Selection() const { return FSelection; }
    // Refills the component list at the window's top.
    void RefreshComponentList();
    // Takes the entry of a component the designer no longer owns out of the
    // list at once; the designer calls it for each component it loses.
    void ComponentRemoved(TComponent* component);
    // Receives the declaration of the event row the user activates;
    // unassigned by default, since nothing in the designer consumes it.
    TMethodRequestEvent OnMethodRequest;

    // ---- the rows, read-only: what the grid shows
    // The rows of the Properties page in the current order.
    const std::vector<std::unique_ptr<TUnPropertyDesc>>& Rows() const { return FProps; }
    // The row of a property, nil when there is none.
    TUnPropertyDesc* FindProp(const QString& propName) const;
    // The Events page's "name: type" entries in their order.
    QStringList EventEntries() const;
    // What the value cell of a row shows ("(None)", "(Button1)", "(TFont)",
    // the editor's text or the value itself).
    QString DisplayText(TUnPropertyDesc* desc);
    // "procedure OnClick(Sender: TObject);" for the event property of a
    // component.
    QString BuildMethodDeclaration(TComponent* component, const QString& eventName) const;
    // The selected row's property name, empty when none is.
    QString SelectedProp() const { return FSelectedProp; }
    // Selects the row named propName (exact) and places its editing
    // controls; a pending edit of the previous row is committed first.
    void SelectProperty(const QString& propName);
    // true = by name, false = by index (declaration order); repaints.
    void SortProperties(bool byName);
    bool SortByName() const { return FSortByName; }
    // Frees every row and empties the Events page.
    void ClearProperties();
    static int ComparePropNames(const TUnPropertyDesc* a, const TUnPropertyDesc* b);
    static int ComparePropIndexes(const TUnPropertyDesc* a, const TUnPropertyDesc* b);
    // The divider between the name and value columns, kept 10 pixels from
    // either edge of the grid.
    int SplitterPos() const { return FSplitterPos; }
    void SetSplitterPos(int x);
    // True from a press on the grid until its release; inspections wait.
    bool Busy() const { return FBusy; }
    // True while the divider is dragged.
    bool SplitDragging() const { return FSplitDragging; }
    // The names of the rows the grid shows on the Properties page (all rows
    // unless the filter narrows them), top to bottom.
    QStringList ShownPropNames() const;
    // True when the row's value differs from that of a fresh component of
    // the inspected class (owned objects such as a font are not compared);
    // such values are painted bold.
    bool IsChanged(const TUnPropertyDesc* desc) const;
    // The Events page's entries the grid shows, top to bottom.
    QStringList ShownEventEntries() const { return FShownEvents; }

    // Reads every row's value again from the component and repaints only
    // the rows whose values changed: the selection, the scroll position and
    // text typed into the value box stay. For changes made outside the
    // inspector (moving, resizing, an editor, the menu editor).
    void RefreshValues();

    // The drop-down's value list and the set's member list, hidden until a
    // row opens them: each is made the first time it is asked for, so that
    // a start that opens neither loads no list view.
    QListWidget* ValueList();
    QListWidget* SetMemberList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The grid's paint box and panel hand their events to the handlers.
    friend class TInspectorPaintBox;
    friend class TInspectorPanel;

    // ---- handlers, named as the window's controls and events
    void FormCreate(TObject* sender);
    void FormDestroy(TObject* sender);
    void pbInspectorPaint(QPainter& painter, const QRect& exposed);
    void pbInspectorMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void pbInspectorMouseMove(TShiftState shift, int x, int y);
    void pbInspectorMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void pbInspectorDblClick(TObject* sender);
    void pbInspectorMouseLeave();
    void eValueMouseMove(TObject* sender);
    void eValueKeyUp(quint16& key, TShiftState shift);
    void eValueKeyDown(quint16& key, TShiftState shift);
    void eValueExit(TObject* sender);
    void eValueDblClick(TObject* sender);
    void FormMouseWheel(int delta, bool& handled);
    void ScrollBox1ConstrainedResize(TObject* sender);
    void pInspectorResize(TObject* sender);
    void tcPagesChange(TObject* sender);
    void sbDownClick(TObject* sender);
    void lbEnumerationClick(TObject* sender);
    void lbEnumerationExit(TObject* sender);
    void spPlusClick(TObject* sender);
    void sbMinusClick(TObject* sender);
    void clbSetsClickCheck(TObject* sender);
    void clbSetsExit(TObject* sender);
    void sbSelectClick(TObject* sender);
    void sbMetodsClick(TObject* sender);
    void cbParentObjectsClick(TObject* sender);
    void nSortbyindexClick(QAction* sender);
    void nNormalClick(QAction* sender);

    // Commits eValue's text to the selected row (the Enter key). Raises the
    // platform's conversion error when the text does not fit the property;
    // the component then keeps its value and eValue keeps the text.
    void CommitValue();
    void ArrangeEditors();
    bool AnyButtonVisible() const;
    // Hides the floating lists that were made.
    void HideFloatingLists();
    QListWidget* MakeFloatingList(const char* name, const QString& accessibleName);
    bool IsFloatingListViewport(const QObject* watched) const;

    // ---- state
    TComponent* FComponent = nullptr;
    TfDesigner* FDesigner = nullptr;
    std::vector<std::unique_ptr<TUnPropertyDesc>> FProps;
    std::unique_ptr<TStringList> FEvents;
    // The published properties of the inspected class, in index order.
    std::vector<const TPropInfo*> FPropList;
    bool FSortByName = true;
    bool FBusy = false;
    int FSplitterPos = 0;
    bool FSplitDragging = false;
    QString FSelectedProp;
    int FLastScrollPos = -1;

    // ---- controls
    QWidget* Panel1 = nullptr;
    QComboBox* cbParentObjects = nullptr;
    QTabBar* tcPages = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    TInspectorPanel* pInspector = nullptr;
    TInspectorPaintBox* pbInspector = nullptr;
    QLineEdit* eValue = nullptr;
    TInspectorButton* sbDown = nullptr;
    TInspectorButton* sbSelect = nullptr;
    TInspectorButton* spPlus = nullptr;
    TInspectorButton* sbMinus = nullptr;
    TInspectorButton* sbMetods = nullptr;
    // Nil until ValueList() and SetMemberList() make them.
    QListWidget* lbEnumeration = nullptr;
    QListWidget* clbSets = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* nSortbyname = nullptr;
    QAction* nSortbyindex = nullptr;
    QAction* N1 = nullptr;
    QAction* nStayontop = nullptr;
    QAction* nNormal = nullptr;

    void BuildWindow();
    QAction* AddMenuItem(const char* name, int tag, const QString& caption, const QString& hint,
                         const QKeySequence& shortCut, void (TfUnObjectInspector::*handler)(QAction*));
    void ReadSettings();
    void WriteSettings();
    void SetStayOnTop(bool onTop);
    // Forgets a press on the grid whose release will not come.
    void EndGridPress();
    // Runs an edit that may commit eValue's text. A refused value is
    // reported; once its message is closed the window is active again with
    // the refused text in eValue and the keyboard focus there.
    void GuardEdit(const std::function<void()>& edit);
    // Ends the step of several components that a refused value left open.
    void EndRefusedChange();
    // Records the open step of several components, named after the
    // property; true when it changed the design.
    bool CommitSeveralChange(const QString& propName);
    // Gives eValue the keyboard focus when it is shown and the window active.
    void FocusValueBox();

    void CollectProperties();
    // Fills the cleared grid with the rows collect reads (none for nil),
    // lists and sorts them, and scrolls where the last grid was.
    void ShowRows(void (TfUnObjectInspector::*collect)());
    void AddDescriptor(TComponent* component, TUnPropertyDesc* desc, int& top);
    // Sets pInspector's height for what is shown: 40 with no component,
    // else one 16-pixel row per entry of the page plus the top border.
    void ResizeGrid();
    void PaintProperties(QPainter& painter, const QRect& exposed);
    void PaintEvents(QPainter& painter, const QRect& exposed);
    void PaintPropName(QPainter& painter, TUnPropertyDesc* desc, int y);
    void PaintPropValue(QPainter& painter, TUnPropertyDesc* desc, int y);
    // Repaints the one row of a property.
    void UpdateRow(const TUnPropertyDesc* desc);
    void DrawCellText(QPainter& painter, const QRect& cell, const QString& text);
    void UpdateGrid();
    // What a row of the page shown paints: the name, the text and whether
    // it is bold (an Events entry: the entry).
    struct TRowLook {
        QString Name;
        QString Text;
        bool Bold = false;
        bool operator==(const TRowLook&) const = default;
    };
    std::vector<TRowLook> RowLooks();
    // Between these two the grid is not repainted whole: the end repaints
    // the rows that look other than they did at the beginning (the next
    // button of a surface differs from the last in a few rows), or the
    // whole grid when the page, the row count or the component's liveness
    // leaves nothing to compare.
    void BeginRowChanges();
    void EndRowChanges();
    std::optional<std::vector<TRowLook>> FLooksBefore;
    int FLooksPage = 0;
    bool FGridUpdateHeld = false;
    // Puts text into eValue unless the user has typed into it.
    void SyncEditText(const QString& text);
    void SetEditText(const QString& text);
    void ShowEditor(bool buttonFace);
    int SelectedRowIndex() const;
    TUnPropertyDesc* SelectedRow() const;

    // Writes text to the row's property and reads the value back; on an
    // error the row gets the component's value back and the error goes on.
    void StoreText(TUnPropertyDesc* desc, const QString& text);
    void StoreObject(TUnPropertyDesc* desc, TObject* object);
    // The commit of typed text, one rule per kind of row.
    void CommitEnumeration(TUnPropertyDesc* desc, const QString& typed);
    void CommitSet(TUnPropertyDesc* desc, const QString& typed);
    void CommitClass(TUnPropertyDesc* desc, const QString& typed);
    void CommitText(TUnPropertyDesc* desc, const QString& typed);
    void ReadBack(TUnPropertyDesc* desc);
    // After a change: other rows the component changed along with it show
    // their new values, the stretch handle follows the control, and an open
    // editor window is brought up to date.
    void AfterChange(TUnPropertyDesc* desc, bool repaintDesigner);
    // Notes where the inspected control is before a change.
    void BeforeChange();
    // The designer's components that fit a class row, without the inspected
    // one.
    QStringList CandidateNames(TUnPropertyDesc* desc) const;
    // Selects the inspected component's entry of the component list, none
    // when it has no entry.
    void SelectInspectedEntry();
    void PlaceFloatingList(QWidget* list, int itemCount, bool halfLimit);
    bool IsActive() const;
    bool ShownIn(const QWidget* w) const;

    // Lays the shown rows out top to bottom: the Properties rows and Events
    // entries whose names contain the filter text; the selected row's
    // controls follow it, and go when the filter hides it.
    void LayOutRows();
    // The tooltip of the grid at a point: the type of the row whose name
    // is there, with an enumeration's members; empty elsewhere.
    QString RowHint(const QPoint& at) const;
    // Selects the k-th shown row and scrolls it into view.
    void MoveToRow(int k);
    // The grid's keys: lists, the "..." editor, editing, and moving through
    // the rows. True when the key was used.
    bool GridKey(QObject* watched, QKeyEvent* ke);
    // Reads the rows' values again, repainting the changed ones.
    void ReadRows(const TUnPropertyDesc* except);
    // The designer's window moved or was resized: its rows are read once
    // the form has taken the new bounds.
    void QueueRefresh();
    bool FRefreshQueued = false;

    // Writes the fresh component's value to the row's property, as one
    // step of the history.
    void ResetToDefault(TUnPropertyDesc* desc);
    void nResetDefaultClick(QAction* sender);
    // The row the context menu was opened on.
    QString FContextProp;
    // Offered at the top of the context menu while it is open over a row.
    QAction* nResetDefault = nullptr;
    QAction* nResetSeparator = nullptr;
    // The values of a fresh component of the inspected class, by property.
    const QHash<QString, QString>* FDefaults = nullptr;
    static const QHash<QString, QString>* FreshValuesOf(const TClassInfo* cls);
    // The component shown before the grid was last cleared, compared only,
    // and its selected row.
    const TComponent* FReturnTo = nullptr;
    QString FReturnSelected;
    QPointer<QWidget> FDesignerWindow;
    void eFilterChange(const QString& text);

    // The rows the grid shows under the filter, in order.
    std::vector<TUnPropertyDesc*> FShown;
    QStringList FShownEvents;
    QString FFilter;
    QLineEdit* eFilter = nullptr;

    QStringList FComponentEntries;
    // The components of the entries after the first, and what the entries
    // were built from: the list is rebuilt only when names or owners changed.
    std::vector<TComponent*> FEntryComponents;
    quint64 FEntriesGeneration = 0;
    QString FEntriesFirst;
    // Cell texts laid out in FTextCacheFont; the bold event names share it
    // under their own font.
    std::unordered_map<QString, QStaticText> FTextCache;
    QFont FTextCacheFont;
    // The text last refused by the property, none once a value is shown.
    std::optional<QString> FRejectedText;
    // A committed set shows its brackets in eValue; the repaint of its row
    // leaves them.
    bool FKeepSetBrackets = false;
    int FKeptScrollPos = 0;
    QRect FBoundsBefore;
    bool FDestroying = false;
    bool FCommitting = false;

    // ---- several components at once
    std::vector<TComponent*> FSelection;
    // The rows are those of several components (one or none of them may be
    // left, freed while shown, until the rest are shown anew).
    bool Several() const { return !FSelection.empty(); }
    // The rows and events every selected component publishes alike.
    void CollectShared();
    // Reads the row's value from every selected component; true when what
    // the row shows changed.
    bool ReadShared(TUnPropertyDesc* desc);
    // True when the row's value of the component differs from that of a
    // fresh component of its class.
    bool DiffersFromFresh(const TUnPropertyDesc* desc, TComponent* component, const QString& value) const;
    // A selected component was freed: it leaves the rows at once, and the
    // rest are shown anew once the event that freed it is done.
    void DropFromSelection(TComponent* component);
    // The "..." editor of a row of several components.
    void EditSeveral(TUnPropertyDesc* desc);
    // Counts the inspections, so that a queued showing of the rest gives way
    // to any inspection made after it was queued.
    quint64 FInspections = 0;
    // The one step of the history a change of the selected components is,
    // open from BeforeChange to AfterChange, with their bounds before.
    std::unique_ptr<TDesignChange> FSeveralChange;
    std::vector<QRect> FSeveralBounds;
};

// The declaration of a method of the given type under a name:
// "procedure OnKeyDown(Sender: TObject; var Key: Word; Shift: TShiftState);".
QString MethodDeclaration(const TTypeInfo* methodType, const QString& name);

extern TfUnObjectInspector* fUnObjectInspector;
