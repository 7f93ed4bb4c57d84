// The inspector window: its controls and layout, creation and destruction
// with the "Propertys" settings, the component list and the context menu.
#include "inspector/UnObjectInspector.h"

#include "designer/UnDesignHistory.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/registry.h"
#include "platform/windowbounds.h"
#include "platform/windowsettings.h"

#include <QAction>
#include <QScopeGuard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolTip>

#include <algorithm>

TfUnObjectInspector* fUnObjectInspector = nullptr;

namespace {
const QString kSection = QStringLiteral("Propertys");
constexpr int kPanelHeight = 22;
constexpr int kGridTop = 44;

quint16 VirtualKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    default: return 0;
    }
}
}  // namespace

TfUnObjectInspector::TfUnObjectInspector(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    InstallInspectorAccessibility();
    BuildWindow();
    Guard([this] { FormCreate(nullptr); });
    fUnObjectInspector = this;
}

TfUnObjectInspector::~TfUnObjectInspector()
{
    Guard([this] { FormDestroy(nullptr); });
    FDestroying = true;
    // Nothing may reach the window through the global once it is gone.
    if (fUnObjectInspector == this)
        fUnObjectInspector = nullptr;
}

void TfUnObjectInspector::BuildWindow()
{
    setObjectName(QStringLiteral("fUnObjectInspector"));
    setWindowTitle(QStringLiteral("Object Inspector"));
    // The window's outer size, as its bounds are.
    SetWindowMinimumSize(this, QSize(180, 120));
    setAttribute(Qt::WA_DeleteOnClose, false);

    // "MS Sans Serif" at 11 pixels; fontconfig gives the desktop's
    // sans-serif where that family is missing.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorToQColor(clBtnFace));
    pal.setColor(QPalette::WindowText, ColorToQColor(clWindowText));
    setPalette(pal);
    setAutoFillBackground(true);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    cbParentObjects = new TComponentBox(Panel1);
    cbParentObjects->setObjectName(QStringLiteral("cbParentObjects"));
    cbParentObjects->setEditable(false);
    cbParentObjects->setMaxVisibleItems(16);
    connect(cbParentObjects, &QComboBox::activated, this, Guarded(this, &TfUnObjectInspector::cbParentObjectsClick));

    tcPages = new QTabBar(this);
    tcPages->setObjectName(QStringLiteral("tcPages"));
    tcPages->setDrawBase(false);
    tcPages->setExpanding(false);
    // Reached with Tab; a click does not take the focus from the value box.
    tcPages->setFocusPolicy(Qt::TabFocus);
    tcPages->addTab(QStringLiteral("Properties"));
    tcPages->addTab(QStringLiteral("Events"));
    tcPages->setCurrentIndex(0);
    connect(tcPages, &QTabBar::currentChanged, this, Guarded(this, &TfUnObjectInspector::tcPagesChange));

    // The filter shares the tabs' line: it takes no row from the grid.
    eFilter = new QLineEdit(this);
    eFilter->setObjectName(QStringLiteral("eFilter"));
    eFilter->setPlaceholderText(tr("Filter"));
    eFilter->setAccessibleName(tr("Filter properties and events"));
    eFilter->setToolTip(tr("Shows the rows whose names contain this text (Escape clears it)"));
    connect(eFilter, &QLineEdit::textChanged, this, [this](const QString& text) { Guard([&] { eFilterChange(text); }); });

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->verticalScrollBar()->setSingleStep(16);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this,
            Guarded(this, &TfUnObjectInspector::ScrollBox1ConstrainedResize));

    pInspector = new TInspectorPanel(this, nullptr);
    pInspector->setFixedHeight(1);
    // The grid takes the focus by Tab: Enter there starts editing.
    pInspector->setFocusPolicy(Qt::TabFocus);
    pInspector->setAccessibleName(tr("Properties"));
    pbInspector = new TInspectorPaintBox(this, pInspector);
    // The designed width of the grid; the layout gives the running one.
    pInspector->setGeometry(0, 0, 238, 1);
    pbInspector->setGeometry(0, 0, 238, 1);

    eValue = new QLineEdit(pInspector);
    eValue->setObjectName(QStringLiteral("eValue"));
    eValue->setFrame(false);
    eValue->setTextMargins(0, 0, 0, 0);
    eValue->setFixedHeight(15);
    eValue->setAutoFillBackground(true);
    eValue->setMouseTracking(true);
    eValue->hide();
    eValue->setAccessibleName(tr("Value"));

    const auto makeButton = [this](const char* name, TInspectorButton::TGlyph glyph, void (TfUnObjectInspector::*handler)(TObject*)) {
        auto* b = new TInspectorButton(glyph, pInspector);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QAbstractButton::clicked, this, [this, handler] { GuardEdit([this, handler] { (this->*handler)(nullptr); }); });
        return b;
    };
    sbDown = makeButton("sbDown", TInspectorButton::gDown, &TfUnObjectInspector::sbDownClick);
    sbSelect = makeButton("sbSelect", TInspectorButton::gDots, &TfUnObjectInspector::sbSelectClick);
    spPlus = makeButton("spPlus", TInspectorButton::gPlus, &TfUnObjectInspector::spPlusClick);
    sbMinus = makeButton("sbMinus", TInspectorButton::gMinus, &TfUnObjectInspector::sbMinusClick);
    sbMetods = makeButton("sbMetods", TInspectorButton::gDots, &TfUnObjectInspector::sbMetodsClick);
    sbDown->setAccessibleName(tr("Open the list of values"));
    sbSelect->setAccessibleName(tr("Edit the value"));
    spPlus->setAccessibleName(tr("Open the set's members"));
    sbMinus->setAccessibleName(tr("Close the set's members"));
    sbMetods->setAccessibleName(tr("Declare the event's method"));
    cbParentObjects->setAccessibleName(tr("Component"));
    ScrollBox1->setWidget(pInspector);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    nSortbyname = AddMenuItem("nSortbyname", 1, QStringLiteral("Sort by name"), QStringLiteral("|Sort by name propertys"),
                              QKeySequence(Qt::CTRL | Qt::Key_N), &TfUnObjectInspector::nSortbyindexClick);
    nSortbyindex = AddMenuItem("nSortbyindex", 2, QStringLiteral("Sort by index"),
                               QStringLiteral("Sort by way of addition of properties in a tree of inheritance"),
                               QKeySequence(Qt::CTRL | Qt::Key_I), &TfUnObjectInspector::nSortbyindexClick);
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    N1->setProperty("Tag", 0);
    nStayontop = AddMenuItem("nStayontop", 1, QStringLiteral("Stay on top"), QString(), QKeySequence(),
                             &TfUnObjectInspector::nNormalClick);
    nNormal = AddMenuItem("nNormal", 2, QStringLiteral("Normal"), QString(), QKeySequence(), &TfUnObjectInspector::nNormalClick);
    nSortbyname->setChecked(true);
    nStayontop->setChecked(true);

    // Not part of the menu's own items: put in front of them while the menu
    // is opened over a property row.
    nResetDefault = new QAction(tr("Reset to default"), this);
    nResetDefault->setObjectName(QStringLiteral("nResetDefault"));
    connect(nResetDefault, &QAction::triggered, this, [this] { GuardEdit([this] { nResetDefaultClick(nResetDefault); }); });
    nResetSeparator = new QAction(this);
    nResetSeparator->setSeparator(true);
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
        PopupMenu1->removeAction(nResetDefault);
        PopupMenu1->removeAction(nResetSeparator);
    });

    // Key preview and the implicit commits: the window sees the keys, the
    // wheel and the focus changes of its controls first.
    for (QWidget* w : std::initializer_list<QWidget*>{eValue, eFilter, cbParentObjects, tcPages, ScrollBox1, ScrollBox1->viewport(),
                                                      ScrollBox1->verticalScrollBar(), pInspector, pbInspector})
        w->installEventFilter(this);

    // The designed size; the settings replace it.
    resize(250, 400);
}

// Made on first use: the window sees the list's keys, focus changes and
// mouse moves as it sees those of its other controls.
QListWidget* TfUnObjectInspector::MakeFloatingList(const char* name, const QString& accessibleName)
{
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setFrameShape(QFrame::Box);
    list->setItemDelegate(new TFixedRowDelegate(list));
    list->setUniformItemSizes(true);
    list->setMouseTracking(true);
    list->hide();
    list->setAccessibleName(accessibleName);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    return list;
}

QListWidget* TfUnObjectInspector::ValueList()
{
    if (!lbEnumeration) {
        lbEnumeration = MakeFloatingList("lbEnumeration", tr("Values"));
        connect(lbEnumeration, &QListWidget::itemClicked, this, Guarded(this, &TfUnObjectInspector::lbEnumerationClick));
        connect(lbEnumeration, &QListWidget::itemActivated, this, Guarded(this, &TfUnObjectInspector::lbEnumerationClick));
        ArrangeEditors();
    }
    return lbEnumeration;
}

QListWidget* TfUnObjectInspector::SetMemberList()
{
    if (!clbSets) {
        clbSets = MakeFloatingList("clbSets", tr("Set members"));
        connect(clbSets, &QListWidget::itemChanged, this, Guarded(this, &TfUnObjectInspector::clbSetsClickCheck));
        ArrangeEditors();
    }
    return clbSets;
}

void TfUnObjectInspector::HideFloatingLists()
{
    for (QWidget* list : {static_cast<QWidget*>(lbEnumeration), static_cast<QWidget*>(clbSets)})
        if (list)
            list->hide();
}

QAction* TfUnObjectInspector::AddMenuItem(const char* name, int tag, const QString& caption, const QString& hint,
                                          const QKeySequence& shortCut, void (TfUnObjectInspector::*handler)(QAction*))
{
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setProperty("Tag", tag);
    a->setProperty("Hint", hint);
    // A hint is "short|long"; the long part is what a status line shows.
    const int bar = hint.indexOf(u'|');
    a->setToolTip(bar < 0 ? hint : hint.left(bar));
    a->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    a->setShortcut(shortCut);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, Guarded(this, handler, a));
    PopupMenu1->addAction(a);
    // The short cuts act while the window has the focus.
    addAction(a);
    return a;
}

// ---------------------------------------------------------------- creation and settings

void TfUnObjectInspector::FormCreate(TObject*)
{
    FEvents = std::make_unique<TStringList>();
    FBusy = false;
    SetSplitterPos(pbInspector->width() / 2);
    FComponent = nullptr;
    FDesigner = nullptr;
    FProps.clear();
    FSplitDragging = false;
    FLastScrollPos = -1;
    pInspector->setFixedHeight(1);
    ReadSettings();
}

void TfUnObjectInspector::ReadSettings()
{
    const TRegIniFile reg(kSettingsKey);
    // The bounds are the window's with its frame, as the other windows keep theirs.
    RestoreWindowPlace(this, reg, kSection, QRect(0, 0, 250, 400));

    const bool onTop = reg.ReadBool(kSection, QStringLiteral("StayOnTop"), false);
    nStayontop->setChecked(onTop);
    if (onTop)
        SetStayOnTop(true);
    else
        nNormal->setChecked(true);

    nSortbyname->setChecked(reg.ReadBool(kSection, QStringLiteral("SortByName"), true));
    FSortByName = nSortbyname->isChecked();
    nSortbyindex->setChecked(!FSortByName);
}

void TfUnObjectInspector::FormDestroy(TObject*)
{
    // The rows are freed also when the settings cannot be written.
    const auto clear = qScopeGuard([this] {
        ClearProperties();
        FEvents.reset();
    });
    WriteSettings();
}

void TfUnObjectInspector::WriteSettings()
{
    TRegIniFile reg(kSettingsKey);
    SaveWindowPlace(this, reg, kSection);
    reg.WriteBool(kSection, QStringLiteral("StayOnTop"), nStayontop->isChecked());
    reg.WriteBool(kSection, QStringLiteral("SortByName"), nSortbyname->isChecked());
}

void TfUnObjectInspector::SetStayOnTop(bool onTop)
{
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window flag makes the window anew, hidden, and the window
    // system frames it again only once it is shown: the frame's place and
    // the outer size are kept, and put back when the new frame is known.
    const QRect bounds = WindowBounds(this);
    const Qt::WindowStates state = windowState();
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    SetWindowBounds(this, bounds);
    setWindowState(state);
    if (wasVisible)
        show();
}

// ---------------------------------------------------------------- layout and window events

void TfUnObjectInspector::resizeEvent(QResizeEvent*)
{
    Guard([this] {
        const int w = width();
        Panel1->setGeometry(0, 0, w, kPanelHeight);
        cbParentObjects->setGeometry(0, 0, w, 21);
        const int tabsWidth = tcPages->tabRect(tcPages->count() - 1).right() + 1;
        tcPages->setGeometry(0, kPanelHeight, qMin(w, tabsWidth), kGridTop - kPanelHeight);
        eFilter->setGeometry(tabsWidth + 4, kPanelHeight + 1, qMax(0, w - tabsWidth - 6), kGridTop - kPanelHeight - 2);
        ScrollBox1->setGeometry(0, kGridTop, w, qMax(0, height() - kGridTop));
        ArrangeEditors();
    });
}

void TfUnObjectInspector::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu takes the mouse: the release of the press that opened it
    // never reaches the grid.
    EndGridPress();
    FContextProp.clear();
    // From the keyboard the menu opens over the selected row.
    const TUnPropertyDesc* selected = SelectedRow();
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard && selected
                          ? QPoint(10, selected->Top + 8)
                          : pbInspector->mapFromGlobal(event->globalPos());
    if (tcPages->currentIndex() == 0 && pbInspector->rect().contains(at) && at.y() >= 1) {
        const size_t row = size_t((at.y() - 1) / 16);
        if (row < FShown.size()) {
            TUnPropertyDesc* desc = FShown[row];
            FContextProp = desc->PropName;
            nResetDefault->setEnabled(IsChanged(desc));
            PopupMenu1->insertActions(PopupMenu1->actions().value(0), {nResetDefault, nResetSeparator});
        }
    }
    PopupMenu1->popup(event->globalPos());
}

void TfUnObjectInspector::nResetDefaultClick(QAction*)
{
    if (TUnPropertyDesc* desc = FindProp(FContextProp); desc && desc->Top >= 0)
        ResetToDefault(desc);
}

void TfUnObjectInspector::EndGridPress()
{
    FBusy = false;
    FSplitDragging = false;
}

void TfUnObjectInspector::wheelEvent(QWheelEvent* event)
{
    bool handled = false;
    Guard([&] { FormMouseWheel(event->angleDelta().y(), handled); });
    event->setAccepted(handled);
}

bool TfUnObjectInspector::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && !FDestroying) {
        // A press whose release goes to another window ends here.
        EndGridPress();
        GuardEdit([this] { eValueExit(nullptr); });
    }
    else if (event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress)
        eventFilter(this, event);
    return QWidget::event(event);
}

bool TfUnObjectInspector::eventFilter(QObject* watched, QEvent* event)
{
    if (FDestroying)
        return false;
    if (watched == FDesignerWindow) {
        if (FComponent == FDesigner && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
            QueueRefresh();
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (watched == eFilter && ke->key() == Qt::Key_Escape) {
            if (event->type() == QEvent::KeyPress)
                eFilter->clear();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            bool used = false;
            GuardEdit([&] { used = GridKey(watched, ke); });
            if (used)
                return true;
        }
        // Alt+Down opened a list; it does not step the rows as well.
        if (ke->modifiers() & Qt::AltModifier)
            return false;
        quint16 key = VirtualKeyOf(ke->key());
        if (!key)
            return false;
        const TShiftState shift = ShiftStateFromQt(ke->modifiers());
        if (key == VK_RETURN || key == VK_ESCAPE) {
            if (event->type() == QEvent::KeyPress && watched == eValue)
                GuardEdit([&] { eValueKeyDown(key, shift); });
            // An Escape that took back typed text goes no further.
            return key == 0;
        }
        // Up and Down move through the rows wherever the focus is; their
        // presses are kept from the controls so that the component list
        // and the floating lists do not step as well.
        if (event->type() == QEvent::KeyRelease)
            Guard([&] { eValueKeyUp(key, shift); });
        event->accept();
        return true;
    }
    case QEvent::Wheel:
        if (IsFloatingListViewport(watched) || watched == cbParentObjects)
            return false;
        {
            bool handled = false;
            Guard([&] { FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y(), handled); });
            return handled;
        }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Deactivating the window commits through the window's own event;
        // a context menu leaves the edit as it is.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (watched == eValue)
            GuardEdit([this] { eValueExit(nullptr); });
        else if (watched == lbEnumeration)
            Guard([this] { lbEnumerationExit(nullptr); });
        else if (watched == clbSets)
            Guard([this] { clbSetsExit(nullptr); });
        return false;
    }
    case QEvent::ToolTip:
        if (watched == pbInspector) {
            auto* help = static_cast<QHelpEvent*>(event);
            const QString hint = RowHint(help->pos());
            if (hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), hint, pbInspector);
            return true;
        }
        return false;
    case QEvent::MouseMove:
        if (watched == eValue || IsFloatingListViewport(watched))
            Guard([this] { eValueMouseMove(nullptr); });
        return false;
    case QEvent::MouseButtonDblClick:
        if (watched == eValue) {
            GuardEdit([this] { eValueDblClick(nullptr); });
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TfUnObjectInspector::IsActive() const { return isActiveWindow(); }

bool TfUnObjectInspector::ShownIn(const QWidget* w) const { return w && !w->isHidden(); }

bool TfUnObjectInspector::IsFloatingListViewport(const QObject* watched) const
{
    return (lbEnumeration && watched == lbEnumeration->viewport()) || (clbSets && watched == clbSets->viewport());
}

// ---------------------------------------------------------------- component list

void TfUnObjectInspector::RefreshComponentList()
{
    if (!FDesigner) {
        cbParentObjects->clear();
        FComponentEntries.clear();
        FEntryComponents.clear();
        FEntriesFirst.clear();
        return;
    }
    const QString first = FDesigner->FDesignName + QStringLiteral(": ") + FDesigner->FDesignClassName;
    const QSignalBlocker block(cbParentObjects);
    // Refilled only when the entries differ: selecting another component
    // of the same surface just moves the selection.
    if (first != FEntriesFirst || FEntriesGeneration != TComponent::NamesGeneration() || FComponentEntries.isEmpty()) {
        QStringList entries;
        entries.reserve(FDesigner->ComponentCount() + 1);
        entries << first;
        FEntryComponents.clear();
        for (TComponent* c : FDesigner->ComponentList())
            if (!c->ComponentStyle().Contains(csSubComponent)) {
                entries << c->Name() + QStringLiteral(": ") + c->ClassName();
                FEntryComponents.push_back(c);
            }
        if (entries != FComponentEntries) {
            cbParentObjects->clear();
            cbParentObjects->addItems(entries);
            FComponentEntries = entries;
        }
        FEntriesFirst = first;
        FEntriesGeneration = TComponent::NamesGeneration();
    }
    SelectInspectedEntry();
}

void TfUnObjectInspector::SelectInspectedEntry()
{
    // Several components shown have an entry of their own after the
    // components' entries.
    const int several = int(FComponentEntries.size());
    if (Several() && cbParentObjects->count() >= several) {
        const QString text = tr("%1 components selected").arg(FSelection.size());
        const QSignalBlocker block(cbParentObjects);
        if (cbParentObjects->count() == several)
            cbParentObjects->addItem(text);
        else
            cbParentObjects->setItemText(several, text);
        cbParentObjects->setCurrentIndex(several);
        return;
    }
    if (cbParentObjects->count() > several && several > 0) {
        const QSignalBlocker block(cbParentObjects);
        cbParentObjects->removeItem(several);
    }
    int selected = FComponent && FComponent == FDesigner ? 0 : -1;
    if (selected < 0 && FComponent) {
        auto it = std::find(FEntryComponents.begin(), FEntryComponents.end(), FComponent);
        if (it != FEntryComponents.end())
            selected = int(it - FEntryComponents.begin()) + 1;
    }
    const QSignalBlocker block(cbParentObjects);
    cbParentObjects->setCurrentIndex(selected);
}

void TfUnObjectInspector::ComponentRemoved(TComponent* component)
{
    DropFromSelection(component);
    // The latest inserted are the likeliest to go first.
    const auto it = std::find(FEntryComponents.rbegin(), FEntryComponents.rend(), component);
    if (it == FEntryComponents.rend())
        return;
    const int entry = int(FEntryComponents.rend() - it);
    FEntryComponents.erase(std::next(it).base());
    if (entry < FComponentEntries.size())
        FComponentEntries.removeAt(entry);
    {
        const QSignalBlocker block(cbParentObjects);
        cbParentObjects->removeItem(entry);
    }
    SelectInspectedEntry();
}

void TfUnObjectInspector::DropFromSelection(TComponent* component)
{
    const auto it = std::find(FSelection.begin(), FSelection.end(), component);
    if (it == FSelection.end())
        return;
    // Nothing keeps its address from here on; the rows go on with the rest.
    FSelection.erase(it);
    FComponent = FSelection.empty() ? nullptr : FSelection.front();
    for (const auto& row : FProps) {
        const auto at = std::find(row->Instances.begin(), row->Instances.end(), component);
        if (at == row->Instances.end())
            continue;
        row->InstanceValues.removeAt(int(at - row->Instances.begin()));
        row->Instances.erase(at);
        row->Instance = FComponent;
    }
    FSeveralChange.reset();
    HideFloatingLists();
    UpdateGrid();
    // The component is still being freed, and what held it may be too: the
    // rest are read once that is done, unless something else was shown by
    // then.
    const quint64 inspection = FInspections;
    QMetaObject::invokeMethod(
        this,
        [this, inspection] {
            Guard([&] {
                if (inspection != FInspections || !Several())
                    return;
                std::vector<TComponent*> rest = FSelection;
                FSelection.clear();
                FComponent = nullptr;
                if (rest.empty()) {
                    ++FInspections;
                    ClearProperties();
                    for (QWidget* w : std::initializer_list<QWidget*>{eValue, sbDown, spPlus, sbSelect, sbMinus, sbMetods})
                        w->hide();
                    FSelectedProp.clear();
                    ResizeGrid();
                    RefreshComponentList();
                    return;
                }
                InspectComponents(rest);
            });
        },
        Qt::QueuedConnection);
}

void TfUnObjectInspector::cbParentObjectsClick(TObject*)
{
    if (!FDesigner)
        return;
    const int index = cbParentObjects->currentIndex();
    if (index < 0)
        return;
    if (index == 0) {
        InspectComponent(FDesigner);
        if (FDesigner->FHandles)
            FDesigner->FHandles->Detach();
        return;
    }
    // The entry stands for its own component, also where two entries read
    // alike; one renamed since the list was filled matches nothing.
    if (size_t(index - 1) >= FEntryComponents.size())
        return;
    TComponent* match = FEntryComponents[size_t(index - 1)];
    if (!TObject::IsLive(match) || match->Owner() != FDesigner || match->ComponentStyle().Contains(csSubComponent)
        || match->Name() + QStringLiteral(": ") + match->ClassName() != cbParentObjects->itemText(index))
        return;
    InspectComponent(match);
    TStretchHandle* handles = FDesigner->FHandles;
    if (!handles)
        return;
    handles->Detach();
    if (auto* control = dynamic_cast<TControl*>(FComponent)) {
        handles->Attach(control);
        return;
    }
    for (int i = 0; i < FDesigner->ControlCount(); ++i) {
        auto* sub = dynamic_cast<TUnSubComponent*>(FDesigner->Controls(i));
        if (sub && sub->FPlacedComponent == FComponent) {
            handles->Attach(sub);
            return;
        }
    }
}

// ---------------------------------------------------------------- options

void TfUnObjectInspector::nSortbyindexClick(QAction* sender)
{
    switch (sender->property("Tag").toInt()) {
    case 1:
        SortProperties(true);
        nSortbyname->setChecked(true);
        nSortbyindex->setChecked(false);
        break;
    case 2:
        SortProperties(false);
        nSortbyname->setChecked(false);
        nSortbyindex->setChecked(true);
        break;
    default:
        break;
    }
}

void TfUnObjectInspector::nNormalClick(QAction* sender)
{
    switch (sender->property("Tag").toInt()) {
    case 1:
        SetStayOnTop(true);
        nStayontop->setChecked(true);
        nNormal->setChecked(false);
        break;
    case 2:
        SetStayOnTop(false);
        nStayontop->setChecked(false);
        nNormal->setChecked(true);
        break;
    default:
        break;
    }
}

QString TfUnObjectInspector::RowHint(const QPoint& at) const
{
    // The name cell of a Properties row tells the row's type, and an
    // enumeration's members.
    if (tcPages->currentIndex() != 0 || at.y() < 1 || at.x() >= FSplitterPos)
        return QString();
    const size_t row = size_t((at.y() - 1) / 16);
    if (row >= FShown.size())
        return QString();
    const TUnPropertyDesc* desc = FShown[row];
    if (desc->Kind == tkEnumeration && desc->Values->Count() > 0)
        return tr("%1: %2").arg(desc->TypeName, desc->Values->ToStringList().join(QStringLiteral(", ")));
    return desc->TypeName;
}
