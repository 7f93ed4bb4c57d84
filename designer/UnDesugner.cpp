#include "designer/UnDesugner.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesignFile.h"
#include "designer/UnDesignHistory.h"
#include "handles/Handles.h"
#include "inspector/UnObjectInspector.h"
#include "platform/groupboxes.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>

TfDesigner* fDesigner = nullptr;

namespace {
const QString kSection = QStringLiteral("Designer");
const QString kHandleName = QStringLiteral("sh_sh_sh");
const QString kUndoLimit = QStringLiteral("UndoLimit");
constexpr int kDefaultGrid = 4;
}  // namespace

// ---------------------------------------------------------------- placing helpers

namespace {

// The last child of the group under (x, y), the selection frame left out.
// Straight over the vector: on a surface of thousands the scan is most of
// what a click costs, and a call per child doubled it.
TControl* LastHit(const std::vector<TControl*>& group, int x, int y)
{
    for (auto it = group.rbegin(); it != group.rend(); ++it) {
        TControl* child = *it;
        // The right and bottom edges count: the hit area is one pixel wider
        // and higher than the control. The selection frame is never hit.
        if (x >= child->Left() && y >= child->Top() && x <= qint64(child->Left()) + child->Width() &&
            y <= qint64(child->Top()) + child->Height() && child->Name() != kHandleName)
            return child;
    }
    return nullptr;
}

}  // namespace

TControl* ControlAtPos(int& x, int& y, TWinControl* parent)
{
    for (;;) {
        // From the last child to the first, as Controls() counts them: the
        // windowed ones, then those without a window.
        TControl* child = LastHit(parent->WindowedControls(), x, y);
        if (!child)
            child = LastHit(parent->NonWindowedControls(), x, y);
        if (!child)
            return parent;
        auto* container = dynamic_cast<TWinControl*>(child);
        if (!container)
            return child;
        x -= child->Left();
        y -= child->Top();
        parent = container;
    }
}

QString UniqueComponentName(const QString& className, TfDesigner* designer)
{
    const QString base = className.mid(1);
    // Names below the hint are taken (the designer lowers it when one is
    // given up), so a surface of thousands of buttons costs one or two
    // lookups here rather than one per button.
    int& hint = designer->FNameHints[base.toLower()];
    int n = qMax(hint, 1);
    while (designer->FindComponent(base + QString::number(n)))
        ++n;
    hint = n;
    return base + QString::number(n);
}

// ---------------------------------------------------------------- TUnSubComponent

const TClassInfo* TUnSubComponent::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TUnSubComponent"), TPanel::StaticClass(), &FdConstruct<TUnSubComponent>, {});
    return &info;
}

TUnSubComponent::TUnSubComponent(TComponent* owner) : TPanel(owner)
{
    SetSubComponent(true);
    SetCaption(QStringLiteral(" "));
    SetBounds(Left(), Top(), 26, 26);
}

TUnSubComponent::~TUnSubComponent()
{
    Destroying();
    // The panel may still be painted while its base classes go.
    FGlyph.reset();
}

void TUnSubComponent::SetBounds(int left, int top, int, int)
{
    TPanel::SetBounds(left, top, 26, 26);
}

void TUnSubComponent::Paint()
{
    TPanel::Paint();
    if (FGlyph && !FGlyph->Empty())
        if (QPainter* p = Canvas()->Painter())
            p->drawImage(1, 1, FGlyph->TransparentImage());
}

void TUnSubComponent::Notification(TComponent* component, TOperation operation)
{
    TPanel::Notification(component, operation);
    if (operation == opRemove && component == FPlacedComponent)
        FPlacedComponent = nullptr;
}

// ---------------------------------------------------------------- TfDesigner

const TClassInfo* TfDesigner::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TfDesigner"), TForm::StaticClass(), &FdConstruct<TfDesigner>, {});
    return &info;
}

TfDesigner::TfDesigner(TComponent* owner) : TForm(owner)
{
    // What the form file holds.
    SetName(QStringLiteral("fDesigner"));
    SetCaption(QStringLiteral("Designer"));
    SetBounds(364, 189, 665, 476);
    SetColor(clBtnFace);
    Font()->SetName(QStringLiteral("MS Sans Serif"));
    Font()->SetHeight(-11);
    SetKeyPreview(true);
    FVisible = true;
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) { FormKeyDown(s, key, shift); };
    OnShow = [this](TObject* s) { FormShow(s); };

    FHandles = new TStretchHandle(nullptr);
    FHandles->SetName(kHandleName);
    FHandles->SetSubComponent(true);
    FHandles->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { sh_sh_shMouseUp(s, b, sh, x, y); };
    // The held controls and what follows them, as they were before the
    // handle moves them: at the release of a drag, or at an arrow key that
    // moves the selection by a pixel. A press that only selects, or a drag
    // that ends where it started, changes nothing and notes nothing.
    FHandles->OnChanging = [this](TObject*) {
        if (!FHeldBefore)
            FHeldBefore = HeldState();
    };
    FHandles->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { FHeldBefore.reset(); };
    FHandles->OnKeyDown = [this](TObject*, quint16& key, TShiftState) {
        if ((key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) && FHandles->Attached() && !FHandles->Locked() &&
            FHeldBefore) {
            RecordHeldBounds(*FHeldBefore);
            DesignChanged();
        }
        FHeldBefore.reset();
    };
    FHistory = std::make_unique<TDesignHistory>(this);
    FHistory->AddListener([this] { NoteMenus(); });
    FCursorX = 0;
    FCursorY = 0;
    FGridWidth = kDefaultGrid;
    FGridHeight = kDefaultGrid;
    FShowGrid = true;
    FDesignClassName = ClassName();
    FDesignName = Name();
    SetDoubleBuffered(true);
    FActiveEditor = nullptr;
}

TfDesigner::~TfDesigner()
{
    DoDestroy();
    FEditors.clear();
    FHiddenProperties.clear();
    delete FHandles;
    FHandles = nullptr;
}

void TfDesigner::FormCreate(TObject*)
{
    FOldOnMessage = Application->OnMessage;
    Application->OnMessage = [this](TMsg& msg, bool& handled) { ApplicationEvents1Message(msg, handled); };
    TRegIniFile ini(kSettingsKey);
    FShowGrid = ini.ReadBool(kSection, QStringLiteral("ShowGrid"), true);
    FGridHeight = ini.ReadInteger(kSection, QStringLiteral("GridHeight"), kDefaultGrid);
    FGridWidth = ini.ReadInteger(kSection, QStringLiteral("GridWidth"), kDefaultGrid);
    FHistory->SetLimit(ini.ReadInteger(kSection, kUndoLimit, TDesignHistory::kDefaultLimit));
    CreateEditors();
}

void TfDesigner::FormShow(TObject*)
{
    SetDesigning(true);
    SetDesignInstance(true);
    if (fUnObjectInspector) {
        fUnObjectInspector->SetDesigner(this);
        fUnObjectInspector->InspectComponent(this);
    }
}

void TfDesigner::FormActivate(TObject*)
{
    if (FHandles)
        FHandles->Realign();
}

void TfDesigner::FormDestroy(TObject*)
{
    DestroyEditors();
    if (Application)
        Application->OnMessage = FOldOnMessage;
    TRegIniFile ini(kSettingsKey);
    ini.WriteBool(kSection, QStringLiteral("ShowGrid"), FShowGrid);
    ini.WriteInteger(kSection, QStringLiteral("GridHeight"), FGridHeight);
    ini.WriteInteger(kSection, QStringLiteral("GridWidth"), FGridWidth);
    ini.WriteInteger(kSection, kUndoLimit, FHistory->Limit());
}

bool TfDesigner::IsContainer(const TControl* control)
{
    // What the user puts controls into: panels and group boxes. A radio
    // group makes its own buttons; a non-visual component's panel only
    // stands for it.
    if (dynamic_cast<const TUnSubComponent*>(control) || dynamic_cast<const TRadioGroup*>(control))
        return false;
    return dynamic_cast<const TCustomPanel*>(control) || dynamic_cast<const TCustomGroupBox*>(control);
}

TControl* TfDesigner::PlaceArmedClass()
{
    if (!fUnProjectManager || !fUnProjectManager->SelectedClass())
        return nullptr;
    // Inside a selected container at its top-left; below another selected
    // control, so that Enter after Enter makes a column; else at the
    // surface's top-left. A margin of two grid steps keeps the new control
    // off the edge (and a group box's caption).
    const int margin = 2 * PaintGridWidth();
    const int marginY = 2 * PaintGridHeight();
    TControl* selected = FHandles->Attached() ? FHandles->GetChild(0) : nullptr;
    TWinControl* container = this;
    QPoint at(margin, marginY);
    if (selected && IsContainer(selected)) {
        container = static_cast<TWinControl*>(selected);
    } else if (selected && selected->Parent() && !dynamic_cast<TUnSubComponent*>(selected)) {
        container = selected->Parent();
        at = QPoint(selected->Left(), selected->Top() + selected->Height() + marginY);
    }
    QPoint onForm = at;
    if (container != this)
        onForm = HandleOf(container)->mapTo(ClientWidget(), at);
    const TClassInfo* cls = fUnProjectManager->TakeSelectedClass();
    TControl* placed = PlaceComponent(cls, container, at, onForm);
    FHandles->Detach();
    FHandles->Attach(placed);
    if (FInspector)
        FInspector->InspectComponent(placed);
    return placed;
}

void TfDesigner::FormKeyDown(TObject*, quint16& key, TShiftState)
{
    if (key == VK_RETURN && fUnProjectManager && fUnProjectManager->SelectedClass()) {
        key = 0;
        PlaceArmedClass();
        return;
    }
    if (key != VK_ESCAPE || !FHandles->Attached())
        return;
    // One container up: the parent of the selection, or nothing.
    TWinControl* parent = FHandles->GetChild(0)->Parent();
    FHandles->Detach();
    if (parent != this)
        FHandles->Attach(parent);
    if (FInspector)
        FInspector->InspectComponent(parent);
}

int TfDesigner::PaintGridWidth() const { return FGridWidth > 0 ? FGridWidth : kDefaultGrid; }
int TfDesigner::PaintGridHeight() const { return FGridHeight > 0 ? FGridHeight : kDefaultGrid; }

void TfDesigner::RebuildGridTile(qreal ratio)
{
    const int gw = PaintGridWidth(), gh = PaintGridHeight();
    const QColor back = ColorToQColor(Color());
    // Twenty cells each way, as long as that stays a small picture; a wide
    // spacing is drawn dot by dot instead. The tile is in device pixels,
    // each dot one square block of one size where its grid point falls:
    // scaled from one logical pixel, a dot at a ratio of 1.5 would come out
    // one or two pixels wide depending on where it stands.
    constexpr int kCells = 20;
    QImage tile(std::max(1, int(std::lround(gw * kCells * ratio))), std::max(1, int(std::lround(gh * kCells * ratio))),
                QImage::Format_RGB32);
    tile.fill(back);
    // Black on the light default, light on a dark surface.
    const QColor ink = ContrastingInk(back);
    const int side = std::max(1, int(std::lround(ratio)));
    QPainter dots(&tile);
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j)
            dots.fillRect(int(std::lround(i * gw * ratio)), int(std::lround(j * gh * ratio)), side, side, ink);
    dots.end();
    tile.setDevicePixelRatio(ratio);
    FGridTile = tile;
    FTileGridWidth = gw;
    FTileGridHeight = gh;
    FTileColor = back;
    FTileRatio = ratio;
}

void TfDesigner::Paint()
{
    QPainter* p = Canvas()->Painter();
    if (!p)
        return;
    const int gw = PaintGridWidth(), gh = PaintGridHeight();
    // The whole client area, wherever the form's scroll bars have taken it,
    // but only the part this paint shows: the client area of a scrolled
    // form reaches far beyond the window.
    const QRect area = Canvas()->ClipRect() & ClientWidget()->rect();
    if (area.isEmpty()) {
        TForm::Paint();
        return;
    }
    if (qint64(gw) * gh <= 64 * 64) {
        const qreal ratio = p->deviceTransform().m11() > 0 ? p->deviceTransform().m11() : 1.0;
        if (FGridTile.isNull() || FTileGridWidth != gw || FTileGridHeight != gh || FTileColor != ColorToQColor(Color()) ||
            FTileRatio != ratio)
            RebuildGridTile(ratio);
        p->setBrushOrigin(0, 0);
        p->fillRect(area, QBrush(FGridTile));
    } else {
        const QColor back = ColorToQColor(Color());
        p->fillRect(area, back);
        p->setPen(ContrastingInk(back));
        // The dots from the first grid column and row within the area.
        const qint64 left = (qint64(area.left()) + gw - 1) / gw * gw, top = (qint64(area.top()) + gh - 1) / gh * gh;
        for (qint64 x = left; x <= area.right(); x += gw)
            for (qint64 y = top; y <= area.bottom(); y += gh)
                p->drawPoint(int(x), int(y));
    }
    TForm::Paint();
}

void TfDesigner::ApplicationEvents1Message(TMsg& msg, bool& handled)
{
    // Every key passes here before the stretch handle moves the selection
    // with it; the form's own key preview is the design's KeyPreview, which
    // the user may turn off.
    if (msg.Message == WM_KEYDOWN &&
        (msg.WParam == VK_LEFT || msg.WParam == VK_RIGHT || msg.WParam == VK_UP || msg.WParam == VK_DOWN) && msg.Window &&
        msg.Window == HandleOf(FHandles))
        FHeldBefore.reset();
    const QPoint p = ClientWidget()->mapFromGlobal(Application->CursorPos());
    if (!(p.x() >= 0 && p.y() >= 0 && p.x() <= Width() && p.y() <= Height()))
        return;
    FCursorX = p.x();
    FCursorY = p.y();
    if (fUnProjectManager) {
        fUnProjectManager->SetStatusPanel(1, QString::number(FCursorX));
        fUnProjectManager->SetStatusPanel(2, QString::number(FCursorY));
    }
    // A press on the designer's own window acts even while the window
    // system is still activating it: the click that activates a window is
    // meant for it. Presses on other windows act only while the designer
    // is the active form.
    if (msg.Message == WM_LBUTTONUP && FClickSelected) {
        // The release of a click that selected is the designer's as its
        // press was, unless the press went on into a drag.
        FClickSelected = false;
        if (msg.Window == HandleOf(FHandles) && !FHandles->Dragging())
            handled = true;
        return;
    }
    if (msg.Message != WM_LBUTTONDOWN ||
        !(Application->ActiveForm() == this || (msg.Window && msg.Window->window() == Widget())))
        return;
    FClickSelected = false;
    const TClassInfo* cls = fUnProjectManager ? fUnProjectManager->TakeSelectedClass() : nullptr;
    TControl* target = cls ? CreateComponentAt(cls, FCursorX, FCursorY) : ControlAtPos(FCursorX, FCursorY, this);
    bool selected = false;
    if (target == this) {
        FHandles->Detach();
        if (fUnObjectInspector)
            fUnObjectInspector->InspectComponent(this);
        selected = true;
    } else if (FHandles->IndexOfChild(target) < 0) {
        // Ctrl+click adds a control of the same container to the selection.
        const bool adding = !cls && (msg.WParam & MK_CONTROL) && FHandles->Attached() && target->Parent() == FHandles->Parent();
        if (adding)
            FHandles->Attach(target);
        else
            FHandles->AttachAlone(target);
        // The press that selects may go on into a drag: its bounds change
        // at the release.
        FHeldBefore.reset();
        if (fUnObjectInspector) {
            if (adding) {
                std::vector<TComponent*> held;
                for (int i = 0; i < FHandles->ChildCount(); ++i)
                    held.push_back(FHandles->GetChild(i));
                fUnObjectInspector->InspectComponents(held);
            } else {
                fUnObjectInspector->InspectComponent(target);
            }
        }
        selected = true;
    }
    if (target == this)
        return;
    if (target->IsWindowed()) {
        // A press that selects is done with, as it is when nothing was
        // selected before. Delivered to the stretch handle that held the
        // selection before, its place would be reckoned from where the
        // handle stood then: it would go on to whatever lies there now.
        if (HandleOf(target) == msg.Window || (selected && !cls && msg.Window == HandleOf(FHandles))) {
            handled = true;
            FClickSelected = selected && !cls;
        }
        else if (cls)
            msg.Message = WM_LBUTTONUP;
    } else {
        handled = selected;
    }
}

void TfDesigner::sh_sh_shMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    if (FHeldBefore && !FHeldBefore->Bounds.empty() && HeldBounds() != FHeldBefore->Bounds) {
        RecordHeldBounds(*FHeldBefore);
        DesignChanged();
    }
    // A move or resize went through DesignChanged, which shows the new
    // values in the inspector's rows; a drop where the drag started
    // changed none.
    FHeldBefore.reset();
    FHandles->Realign();
}

void TfDesigner::WindowFramed()
{
    if (fUnObjectInspector && fUnObjectInspector->Component() == this)
        fUnObjectInspector->RefreshValues();
}

TControl* TfDesigner::CreateComponentAt(const TClassInfo* componentClass, int x, int y)
{
    const QPoint onForm(x, y);
    TControl* hit = ControlAtPos(x, y, this);
    auto* container = dynamic_cast<TWinControl*>(hit);
    if (!container)
        container = hit->Parent();
    return PlaceComponent(componentClass, container, QPoint(x, y), onForm);
}

TControl* TfDesigner::PlaceComponent(const TClassInfo* componentClass, TWinControl* container, const QPoint& at,
                                     const QPoint& onForm)
{
    const int x = onForm.x();
    const int y = onForm.y();
    TComponent* created = componentClass->Create(this);
    if (auto* control = dynamic_cast<TControl*>(created)) {
        control->SetLeft(at.x());
        control->SetTop(at.y());
        control->SetName(UniqueComponentName(control->ClassName(), this));
        TDesignChange change(FHistory.get(), QCoreApplication::translate("TfDesigner", "Place %1").arg(control->Name()));
        change.Placing(container);
        control->SetParent(container);
        change.Added(control);
        change.Commit();
        DesignChanged();
        return control;
    }
    auto* panel = new TUnSubComponent(this);
    panel->SetLeft(x);
    panel->SetTop(y);
    if (fUnProjectManager)
        if (TBitmap* glyph = fUnProjectManager->GetClassGlyph(componentClass))
            panel->FGlyph->Assign(glyph);
    created->SetName(UniqueComponentName(created->ClassName(), this));
    panel->SetParent(this);
    panel->FPlacedComponent = created;
    created->FreeNotification(panel);
    if (auto* menu = dynamic_cast<TMenu*>(created))
        WatchMenu(menu);
    TDesignChange change(FHistory.get(), QCoreApplication::translate("TfDesigner", "Place %1").arg(created->Name()));
    change.Added(panel);
    change.Commit();
    DesignChanged();
    return panel;
}

void TfDesigner::Notification(TComponent* component, TOperation operation)
{
    TForm::Notification(component, operation);
    if (operation == opRemove && component && component->Owner() == this) {
        NameGivenUp(component->Name());
        // The inspector's component list offers only what is still here.
        if (FInspector)
            FInspector->ComponentRemoved(component);
    }
}

void TfDesigner::ValidateRename(TComponent* component, const QString& curName, const QString& newName)
{
    TForm::ValidateRename(component, curName, newName);
    NameGivenUp(curName);
}

void TfDesigner::NameGivenUp(const QString& name)
{
    for (auto it = FNameHints.begin(); it != FNameHints.end(); ++it) {
        const QString& base = it.key();
        if (name.size() <= base.size() || name.size() - base.size() > 9 || !name.startsWith(base, Qt::CaseInsensitive))
            continue;
        const QStringView digits = QStringView(name).mid(base.size());
        if (digits.front() == u'0')
            continue;
        int n = 0;
        bool allDigits = true;
        for (QChar ch : digits) {
            allDigits = allDigits && ch >= u'0' && ch <= u'9';
            n = n * 10 + (ch.unicode() - u'0');
        }
        if (allDigits && n < it.value())
            it.value() = n;
    }
}

void TfDesigner::SelectComponent(TComponent* component)
{
    TControl* control = dynamic_cast<TControl*>(component);
    if (!control)
        for (TComponent* c : ComponentList())
            if (auto* panel = dynamic_cast<TUnSubComponent*>(c); panel && panel->FPlacedComponent == component)
                control = panel;
    if (control && control != this)
        FHandles->AttachAlone(control);
    else
        FHandles->Detach();
    if (FInspector)
        FInspector->InspectComponent(component);
}

void TfDesigner::DeleteControl(TControl* control)
{
    if (!control)
        return;
    auto* panel = dynamic_cast<TUnSubComponent*>(control);
    TDesignChange change(FHistory.get(), QCoreApplication::translate("TfDesigner", "Delete %1")
                                             .arg(panel && panel->FPlacedComponent ? panel->FPlacedComponent->Name() : control->Name()));
    change.Removing(control);
    if (panel)
        delete panel->FPlacedComponent;
    FHandles->Detach();
    if (FInspector)
        FInspector->InspectComponent(nullptr);
    // Freed where it stands: the control leaves its parent as it goes, and
    // taking its widget out of the window first would walk every widget of
    // the window for nothing.
    delete control;
    change.Commit();
    DesignChanged();
}

void TfDesigner::RecordHeldBounds(const THeldState& before)
{
    const std::vector<QRect> after = HeldBounds();
    if (after.size() != before.Bounds.size() || after.empty())
        return;
    bool resized = false;
    for (size_t i = 0; i < after.size(); ++i)
        resized = resized || after[i].size() != before.Bounds[i].size();
    TControl* first = FHandles->GetChild(0);
    auto* panel = dynamic_cast<TUnSubComponent*>(first);
    const QString name = panel && panel->FPlacedComponent ? panel->FPlacedComponent->Name() : first->Name();
    TDesignChange change(FHistory.get(), (resized ? QCoreApplication::translate("TfDesigner", "Resize %1") : QCoreApplication::translate("TfDesigner", "Move %1")).arg(name));
    // The followers noted once, with the first: they are those of all.
    for (size_t i = 0; i < after.size(); ++i)
        change.Moved(FHandles->GetChild(int(i)), before.Bounds[i], i == 0 ? &before.Followers : nullptr);
    change.Commit();
}

void TfDesigner::DesignChanged()
{
    // Values changed outside the inspector (a nudge, an editor, the menu
    // editor) show in its rows.
    if (FInspector)
        FInspector->RefreshValues();
    if (OnDesignChanged)
        OnDesignChanged(this);
}

void TfDesigner::WatchMenu(TMenu* menu)
{
    if (!menu)
        return;
    FMenuStates.insert(menu, DesignFile::WriteComponentAlone(menu, this));
    std::weak_ptr<TfDesigner*> alive = FAlive;
    menu->AddChangeListener([alive] {
        auto designer = alive.lock();
        if (!designer)
            return;
        TfDesigner* self = *designer;
        self->DesignChanged();
        // A change a step records (the menu editor's, the inspector's, undo)
        // is noted with the step before the check comes.
        if (self->FHistory->Applying() || self->FMenuCheckPosted || !self->Widget())
            return;
        self->FMenuCheckPosted = true;
        QTimer::singleShot(0, self->Widget(), [alive] {
            if (auto designer = alive.lock()) {
                (*designer)->FMenuCheckPosted = false;
                (*designer)->RecordMenuChanges();
            }
        });
    });
}

void TfDesigner::NoteMenus()
{
    for (auto it = FMenuStates.begin(); it != FMenuStates.end();)
        if (TObject::IsLive(it.key()) && it.key()->Owner() == this) {
            it.value() = DesignFile::WriteComponentAlone(it.key(), this);
            ++it;
        } else {
            it = FMenuStates.erase(it);
        }
}

void TfDesigner::RecordMenuChanges()
{
    TDesignChange change(FHistory.get(), QString());
    for (auto it = FMenuStates.begin(); it != FMenuStates.end(); ++it)
        if (TObject::IsLive(it.key()) && it.key()->Owner() == this)
            change.Touched(it.key(), it.value());
    // Nothing recorded: the menus are as noted, or a step is being applied.
    change.Commit();
}

TfDesigner::THeldState TfDesigner::HeldState() const
{
    THeldState state{HeldBounds(), {}};
    // Each held control's own: what one holds is no other's. A follower
    // noted for two (aligned siblings) is noted once.
    QSet<const TControl*> noted;
    for (int i = 0; FHandles && i < FHandles->ChildCount(); ++i)
        for (const auto& [control, bounds] : FHistory->FollowersOfBounds(FHandles->GetChild(i)))
            if (!noted.contains(control)) {
                noted.insert(control);
                state.Followers.emplace_back(control, bounds);
            }
    return state;
}

std::vector<QRect> TfDesigner::HeldBounds() const
{
    std::vector<QRect> bounds;
    for (int i = 0; FHandles && i < FHandles->ChildCount(); ++i)
        bounds.push_back(FHandles->GetChild(i)->BoundsRect());
    return bounds;
}
