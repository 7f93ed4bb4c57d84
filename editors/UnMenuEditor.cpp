#include "editors/UnMenuEditor.h"

#include "designer/UnDesignHistory.h"
#include "designer/UnDesugner.h"
#include "editors/TunMenuEditor.h"
#include "inspector/UnObjectInspector.h"
#include "platform/forms.h"
#include "platform/icons.h"
#include "platform/windowbounds.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// The outer size of the window on the screen.
constexpr QSize kWindowSize(471, 316);
constexpr int kButtonSize = 25;
constexpr int kIndent = 19;
constexpr int kItemRole = Qt::UserRole;

void CollectExpanded(QTreeWidgetItem* node, std::vector<QTreeWidgetItem*>& open)
{
    if (node->isExpanded())
        open.push_back(node);
    for (int i = 0; i < node->childCount(); ++i)
        CollectExpanded(node->child(i), open);
}
bool SubtreeShows(const QTreeWidgetItem* node, const TComponent* item)
{
    if (TfUnMenuEditor::NodeItem(node) == item)
        return true;
    for (int i = 0; i < node->childCount(); ++i)
        if (SubtreeShows(node->child(i), item))
            return true;
    return false;
}
}  // namespace

// Hears of the freeing of every item the tree shows and of the edited root:
// the platform tells the components that asked for free notification.
class TfUnMenuEditor::TItemWatcher : public TComponent {
public:
    explicit TItemWatcher(TfUnMenuEditor* form) : TComponent(nullptr), FForm(form) {}

    void Watch(TComponent* component) { FreeNotification(component); }
    void Unwatch(TComponent* component) { RemoveFreeNotification(component); }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove)
            FForm->ItemFreed(component);
    }

private:
    TfUnMenuEditor* FForm;
};

TfUnMenuEditor::TfUnMenuEditor(QWidget* parent) : QWidget(parent, Qt::Tool), FWatcher(std::make_unique<TItemWatcher>(this))
{
    setObjectName(QStringLiteral("fUnMenuEditor"));
    setWindowTitle(tr("Menu"));
    resize(kWindowSize);
}

void TfUnMenuEditor::BuildContents()
{
    if (TreeView1)
        return;
    aAdd = MakeAction(tr("Add"), QStringLiteral("list-add"));
    aAddChilde = MakeAction(tr("Add Childe"), QStringLiteral("format-indent-more"));
    aDelete = MakeAction(tr("Delete"), QStringLiteral("edit-delete"));
    aUp = MakeAction(tr("Up"), QStringLiteral("go-up"));
    aDown = MakeAction(tr("Down"), QStringLiteral("go-down"));
    aAdd->setObjectName(QStringLiteral("aAdd"));
    aAddChilde->setObjectName(QStringLiteral("aAddChilde"));
    aDelete->setObjectName(QStringLiteral("aDelete"));
    aUp->setObjectName(QStringLiteral("aUp"));
    aDown->setObjectName(QStringLiteral("aDown"));
    aAdd->OnExecute = [this](TObject* sender) { aAddExecute(sender); };
    aAddChilde->OnExecute = [this](TObject* sender) { aAddChildeExecute(sender); };
    aDelete->OnExecute = [this](TObject* sender) { aDeleteExecute(sender); };
    aUp->OnExecute = [this](TObject* sender) { aUpExecute(sender); };
    aDown->OnExecute = [this](TObject* sender) { aDownExecute(sender); };
    // Add needs a menu to add to; the other two a selected node.
    aAdd->OnUpdate = [this](TObject*) { aAdd->setEnabled(FMenuItem != nullptr); };
    aAddChilde->OnUpdate = [this](TObject*) { aAddUpdate(aAddChilde); };
    aDelete->OnUpdate = [this](TObject*) { aAddUpdate(aDelete); };

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setCursor(Qt::PointingHandCursor);
    ToolButton1 = AddToolButton(aAdd);
    ToolButton2 = AddToolButton(aAddChilde);
    ToolButton3 = AddToolButton(aDelete);
    ToolButton4 = ToolBar1->addSeparator();
    ToolButton5 = AddToolButton(aUp);
    ToolButton6 = AddToolButton(aDown);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    ToolButton5->setObjectName(QStringLiteral("ToolButton5"));
    ToolButton6->setObjectName(QStringLiteral("ToolButton6"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(aAdd);
    PopupMenu1->addAction(aAddChilde);
    N1 = PopupMenu1->addSeparator();
    PopupMenu1->addAction(aDelete);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setFrameShape(QFrame::NoFrame);
    TreeView1->setHeaderHidden(true);
    // No label names the tree.
    TreeView1->setAccessibleName(tr("Menu items"));
    TreeView1->setColumnCount(1);
    TreeView1->setIndentation(kIndent);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette pal = TreeView1->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    // The selection stays as visible when the tree loses the focus.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    TreeView1->setPalette(pal);
    // The selection, not the current item: a press makes a node current
    // before it selects it, and a node made current by the focus alone is
    // not selected.
    connect(TreeView1, &QTreeWidget::itemSelectionChanged, this, Guarded(this, &TfUnMenuEditor::TreeView1Change));
    connect(TreeView1, &QTreeWidget::itemClicked, this, Guarded(this, &TfUnMenuEditor::TreeView1Click));
    connect(TreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Guard([this, at] {
            UpdateActions();
            PopupMenu1->popup(TreeView1->viewport()->mapToGlobal(at));
        });
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(TreeView1);
    // Escape closes the window as it cancels every dialog; closing only
    // hides it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    UpdateActions();
}

void TfUnMenuEditor::setVisible(bool visible)
{
    if (visible)
        BuildContents();
    QWidget::setVisible(visible);
}


TfUnMenuEditor::~TfUnMenuEditor()
{
    // Nothing that happens to the tree while it goes may reach the designer
    // or the inspector, which may be gone already.
    if (TreeView1)
        TreeView1->blockSignals(true);
    ForgetAll();
}

TAction* TfUnMenuEditor::MakeAction(const QString& caption, const QString& themeIcon)
{
    auto* action = new TAction(this);
    action->setText(caption);
    action->setToolTip(caption);
    // The normal, highlighted and disabled pictures are the icon's modes.
    action->setIcon(ThemeIcon(themeIcon));
    return action;
}

QToolButton* TfUnMenuEditor::AddToolButton(TAction* action)
{
    ToolBar1->addAction(action);
    auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setAutoRaise(true);
    // Tab reaches the buttons too, not only the tree.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void TfUnMenuEditor::UpdateActions()
{
    if (!aAdd)
        return;
    aAdd->OnUpdate(nullptr);
    aAddChilde->OnUpdate(nullptr);
    aDelete->OnUpdate(nullptr);
}

// ---------------------------------------------------------------- the tree

TMenuItem* TfUnMenuEditor::NodeItem(const QTreeWidgetItem* node)
{
    return node ? static_cast<TMenuItem*>(node->data(0, kItemRole).value<void*>()) : nullptr;
}

QTreeWidgetItem* TfUnMenuEditor::Selected() const
{
    if (!TreeView1)
        return nullptr;
    QTreeWidgetItem* node = TreeView1->currentItem();
    return node && node->isSelected() ? node : nullptr;
}

int TfUnMenuEditor::AbsoluteIndex(const QTreeWidgetItem* node) const
{
    if (!TreeView1)
        return -1;
    int index = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it, ++index)
        if (*it == node)
            return index;
    return -1;
}

QTreeWidgetItem* TfUnMenuEditor::NodeAt(int absoluteIndex) const
{
    if (absoluteIndex < 0 || !TreeView1)
        return nullptr;
    QTreeWidgetItemIterator it(TreeView1);
    for (int i = 0; *it && i < absoluteIndex; ++i)
        ++it;
    return *it;
}

int TfUnMenuEditor::NodeCount() const { return int(FNodes.size()); }

TMenuItem* TfUnMenuEditor::LevelItem(const QTreeWidgetItem* node) const
{
    return node && node->parent() ? NodeItem(node->parent()) : FMenuItem;
}

QTreeWidgetItem* TfUnMenuEditor::NewNode(TMenuItem* item, QTreeWidgetItem* parentNode)
{
    BuildContents();
    auto* node = new QTreeWidgetItem(QStringList(item->Caption()));
    node->setData(0, kItemRole, QVariant::fromValue<void*>(item));
    if (parentNode)
        parentNode->addChild(node);
    else
        TreeView1->addTopLevelItem(node);
    FNodes.insert(item, node);
    FWatcher->Watch(item);
    return node;
}

void TfUnMenuEditor::BuildTree()
{
    BuildContents();
    const QSignalBlocker quiet(TreeView1);
    TreeView1->setUpdatesEnabled(false);
    try {
        ForgetAll();
        if (FMenuItem) {
            FShownRoot = FMenuItem;
            FWatcher->Watch(FMenuItem);
            for (int i = 0; i < FMenuItem->Count(); ++i)
                AddItemNode(FMenuItem->Items(i), nullptr);
        }
        TreeView1->expandAll();
    } catch (...) {
        TreeView1->setUpdatesEnabled(true);
        UpdateActions();
        throw;
    }
    TreeView1->setUpdatesEnabled(true);
    UpdateActions();
}

void TfUnMenuEditor::AddItemNode(TMenuItem* item, QTreeWidgetItem* parentNode)
{
    QTreeWidgetItem* node = NewNode(item, parentNode);
    for (int i = 0; i < item->Count(); ++i)
        AddItemNode(item->Items(i), node);
}

QString TfUnMenuEditor::NewItemName() { return UniqueComponentName(QStringLiteral("TN"), FDesigner); }

void TfUnMenuEditor::RefreshCaptions()
{
    if (!TreeView1)
        return;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if (TMenuItem* item = NodeItem(*it))
            (*it)->setText(0, item->Caption());
}

void TfUnMenuEditor::Select(QTreeWidgetItem* node)
{
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    TreeView1->setCurrentItem(node);
    node->setSelected(true);
    TreeView1->scrollToItem(node);
}

// ---------------------------------------------------------------- the actions

void TfUnMenuEditor::aAddUpdate(QObject* sender)
{
    if (auto* action = qobject_cast<QAction*>(sender))
        action->setEnabled(Selected() != nullptr);
}

TMenuItem* TfUnMenuEditor::CreateItem(TMenuItem* parent, const QString& name)
{
    auto* item = new TMenuItem(FDesigner);
    try {
        item->SetName(name);
        item->SetCaption(name);
        parent->Add(item);
    } catch (...) {
        delete item;
        throw;
    }
    return item;
}

TDesignChange TfUnMenuEditor::MenuChange(const QString& label) const
{
    TDesignChange change(FDesigner ? FDesigner->FHistory.get() : nullptr, label);
    change.Touch(FMenuItem ? FMenuItem->GetParentMenu() : nullptr);
    return change;
}

void TfUnMenuEditor::aAddExecute(TObject*)
{
    if (!FMenuItem || !FDesigner)
        return;
    QTreeWidgetItem* selected = Selected();
    QTreeWidgetItem* parentNode = selected ? selected->parent() : nullptr;
    TDesignChange change = MenuChange(tr("Add %1").arg(NewItemName()));
    TMenuItem* item = CreateItem(selected ? LevelItem(selected) : FMenuItem, NewItemName());
    Select(NewNode(item, parentNode));
    change.Commit();
    UpdateActions();
}

void TfUnMenuEditor::aAddChildeExecute(TObject*)
{
    QTreeWidgetItem* selected = Selected();
    if (!selected || !FDesigner)
        return;
    TDesignChange change = MenuChange(tr("Add Child %1").arg(NewItemName()));
    TMenuItem* item = CreateItem(NodeItem(selected), NewItemName());
    Select(NewNode(item, selected));
    change.Commit();
    UpdateActions();
}

void TfUnMenuEditor::aDeleteExecute(TObject*)
{
    QTreeWidgetItem* selected = Selected();
    if (!selected)
        return;
    int index = AbsoluteIndex(selected);
    TMenuItem* item = NodeItem(selected);
    TDesignChange change = MenuChange(tr("Delete %1").arg(item->Name()));
    {
        // The selection is set below; the one the tree picks on its own in
        // between is of no interest.
        const QSignalBlocker quiet(TreeView1);
        ForgetSubtree(selected);
        delete selected;
        TreeView1->setCurrentItem(nullptr);
        TreeView1->clearSelection();
    }
    // The item leaves the menu with its sub-items but lives on, owned by the
    // design form, so its name stays taken.
    if (TMenuItem* parent = item->Parent())
        parent->Remove(item);
    change.Commit();
    const int count = NodeCount();
    if (index >= count)
        index = count - 1;
    if (count > 0)
        Select(NodeAt(index));
    UpdateActions();
}

void TfUnMenuEditor::aUpExecute(TObject*)
{
    QTreeWidgetItem* selected = Selected();
    if (!selected)
        return;
    const int index = AbsoluteIndex(selected);
    if (index - 1 < 0)
        return;
    TDesignChange change = MenuChange(tr("Move Up %1").arg(NodeItem(selected)->Name()));
    MoveNode(selected, NodeAt(index - 1));
    change.Commit();
}

void TfUnMenuEditor::aDownExecute(TObject*)
{
    QTreeWidgetItem* selected = Selected();
    if (!selected)
        return;
    const int index = AbsoluteIndex(selected);
    if (index + 2 >= NodeCount())
        return;
    QTreeWidgetItem* before = NodeAt(index + 2);
    for (QTreeWidgetItem* p = before; p; p = p->parent())
        if (p == selected)
            return;
    TDesignChange change = MenuChange(tr("Move Down %1").arg(NodeItem(selected)->Name()));
    MoveNode(selected, before);
    change.Commit();
}

void TfUnMenuEditor::MoveNode(QTreeWidgetItem* node, QTreeWidgetItem* before)
{
    TMenuItem* item = NodeItem(node);
    TMenuItem* oldParent = item->Parent();
    const int oldIndex = oldParent ? oldParent->IndexOf(item) : -1;
    TMenuItem* newParent = LevelItem(before);

    // The menu first: should it refuse, the tree has not changed either.
    if (oldParent)
        oldParent->Remove(item);
    try {
        const int at = newParent->IndexOf(NodeItem(before));
        newParent->Insert(at < 0 ? newParent->Count() : at, item);
    } catch (...) {
        if (oldParent)
            oldParent->Insert(oldIndex, item);
        throw;
    }

    const QSignalBlocker quiet(TreeView1);
    // A node taken out of the view and put back loses its open branches.
    std::vector<QTreeWidgetItem*> open;
    CollectExpanded(node, open);
    if (QTreeWidgetItem* p = node->parent())
        p->takeChild(p->indexOfChild(node));
    else
        TreeView1->takeTopLevelItem(TreeView1->indexOfTopLevelItem(node));
    if (QTreeWidgetItem* p = before->parent())
        p->insertChild(p->indexOfChild(before), node);
    else
        TreeView1->insertTopLevelItem(TreeView1->indexOfTopLevelItem(before), node);
    for (QTreeWidgetItem* branch : open)
        branch->setExpanded(true);
    Select(node);
}

// ---------------------------------------------------------------- selection

void TfUnMenuEditor::TreeView1Change(TObject* sender)
{
    if (QTreeWidgetItem* node = Selected())
        node->setExpanded(true);
    TreeView1Click(sender);
    UpdateActions();
}

void TfUnMenuEditor::TreeView1Click(TObject*)
{
    QTreeWidgetItem* node = Selected();
    if (!node || !FDesigner)
        return;
    if (FDesigner->FInspector)
        FDesigner->FInspector->InspectComponent(NodeItem(node));
    FDesigner->FActiveEditor = FEditor;
}

void TfUnMenuEditor::FormActivate(TObject* sender) { TreeView1Click(sender); }

bool TfUnMenuEditor::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        Guard([this] { FormActivate(nullptr); });
    return result;
}

void TfUnMenuEditor::showEvent(QShowEvent* event)
{
    // The designer's tool window: the window manager keeps it above the
    // designer, so a click on the design surface does not bury it. Set
    // before the window is mapped, which is when the window system reads it.
    if (!event->spontaneous() && windowHandle()) {
        QWidget* designerWindow = FDesigner && FDesigner->Widget() ? FDesigner->Widget()->window() : nullptr;
        windowHandle()->setTransientParent(designerWindow ? designerWindow->windowHandle() : nullptr);
    }
    QWidget::showEvent(event);
    if (event->spontaneous() || FPlaced)
        return;
    FPlaced = true;
    // The size given is the outer one; the frame the window system puts
    // around the window is taken off once the window system tells it.
    QPoint topLeft = pos();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        topLeft = screen->availableGeometry().center() - QPoint(kWindowSize.width() / 2, kWindowSize.height() / 2);
    SetWindowBounds(this, QRect(topLeft, kWindowSize));
}

// ---------------------------------------------------------------- freeing

void TfUnMenuEditor::ForgetSubtree(QTreeWidgetItem* node)
{
    for (int i = 0; i < node->childCount(); ++i)
        ForgetSubtree(node->child(i));
    if (TMenuItem* item = NodeItem(node)) {
        FNodes.remove(item);
        FWatcher->Unwatch(item);
    }
    node->setData(0, kItemRole, QVariant::fromValue<void*>(nullptr));
}

void TfUnMenuEditor::ForgetAll()
{
    for (auto it = FNodes.cbegin(); it != FNodes.cend(); ++it)
        FWatcher->Unwatch(const_cast<TMenuItem*>(it.key()));
    FNodes.clear();
    if (FShownRoot)
        FWatcher->Unwatch(FShownRoot);
    FShownRoot = nullptr;
    if (TreeView1)
        TreeView1->clear();
}

namespace {

// The node of a component found by its address alone: the component may be
// no menu item at all, or be half destroyed, so it is cast neither way (a
// menu item is a component by single inheritance: the same address).
QTreeWidgetItem* NodeOfComponent(const QHash<const TMenuItem*, QTreeWidgetItem*>& nodes, const TComponent* component)
{
    if (!component)
        return nullptr;
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
        if (static_cast<const void*>(it.key()) == static_cast<const void*>(component))
            return it.value();
    return nullptr;
}

}  // namespace

void TfUnMenuEditor::ItemFreed(TComponent* component)
{
    // Called while the component is being destroyed: drop the references,
    // touch nothing of it and run no handler.
    const QSignalBlocker quiet(TreeView1);
    TComponent* inspected = FDesigner && FDesigner->FInspector ? FDesigner->FInspector->Component() : nullptr;
    bool inspectedGoes = inspected == component;
    if (component == FShownRoot) {
        inspectedGoes = inspectedGoes || NodeOfComponent(FNodes, inspected);
        ForgetAll();
        if (FMenuItem == component)
            FMenuItem = nullptr;
        hide();
    } else if (QTreeWidgetItem* node = NodeOfComponent(FNodes, component)) {
        inspectedGoes = inspectedGoes || SubtreeShows(node, inspected);
        ForgetSubtree(node);
        delete node;
    } else {
        return;
    }
    // The inspector must not go on showing an item handed to it from here.
    if (inspectedGoes && inspected)
        FDesigner->FInspector->InspectComponent(nullptr);
    UpdateActions();
}
