// The menu editor window: a menu's items as a tree, with Add, Add Childe,
// Delete, Up and Down. It is not modal but the designer's tool window, kept
// above the designer by the window manager; the selected item is handed to the
// object inspector, so the user edits captions and the other properties
// there while the window stays open. Every change in the tree is made to
// the menu items at once, so the tree and the menu always agree and a main
// menu shown in the designer's menu bar follows along.
#pragma once

#include "platform/menus.h"

#include <QHash>
#include <QWidget>
#include <memory>

class QMenu;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TAction;
class TDesignChange;
class TfDesigner;
class TunMenuEditor;

class TfUnMenuEditor : public QWidget {
    Q_OBJECT
public:
    // The window alone, with its caption and size: the designer creates it
    // at start, and most sessions never open it.
    explicit TfUnMenuEditor(QWidget* parent = nullptr);
    ~TfUnMenuEditor() override;

    // Builds what the window holds (actions, tool bar, tree, pop-up menu)
    // unless it is built already: the first time the window is shown or a
    // tree is built, or when a caller wants to reach the parts. Until then
    // the members below are nil.
    void BuildContents();

    // Rebuilds the tree from FMenuItem, in menu order at every level; an
    // empty tree when FMenuItem is nil. Nothing is selected afterwards.
    void BuildTree();
    // Adds the node of item (under parentNode, or at the top level when it
    // is nil) and below it the nodes of item's sub-items.
    void AddItemNode(TMenuItem* item, QTreeWidgetItem* parentNode);
    // "N1", "N2", ...: the first such name no component of the design form
    // uses.
    QString NewItemName();
    // Sets every node's text to its item's current caption.
    void RefreshCaptions();

    // The handlers get the action or widget that sent the event.
    void aAddUpdate(QObject* sender);
    void aAddExecute(TObject* sender);
    void aAddChildeExecute(TObject* sender);
    void aDeleteExecute(TObject* sender);
    void aUpExecute(TObject* sender);
    void aDownExecute(TObject* sender);
    void TreeView1Change(TObject* sender);
    void TreeView1Click(TObject* sender);
    void FormActivate(TObject* sender);

    // The selected node, nil when none; its absolute index counts the nodes
    // top to bottom, each followed by its whole subtree, from 0.
    QTreeWidgetItem* Selected() const;
    int AbsoluteIndex(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* NodeAt(int absoluteIndex) const;
    int NodeCount() const;
    // The menu item a node stands for; nil for nil.
    static TMenuItem* NodeItem(const QTreeWidgetItem* node);

    // The root item whose sub-items are the top-level nodes; not owned.
    // When it or an item shown is freed elsewhere, the window drops what it
    // shows of them (and hides itself when the whole menu is gone).
    TMenuItem* FMenuItem = nullptr;
    TfDesigner* FDesigner = nullptr;
    TunMenuEditor* FEditor = nullptr;

    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QAction* ToolButton4 = nullptr;  // the separator
    QToolButton* ToolButton5 = nullptr;
    QToolButton* ToolButton6 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;
    TAction* aAdd = nullptr;
    TAction* aAddChilde = nullptr;
    TAction* aDelete = nullptr;
    TAction* aUp = nullptr;
    TAction* aDown = nullptr;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class TItemWatcher;

    TAction* MakeAction(const QString& caption, const QString& themeIcon);
    QToolButton* AddToolButton(TAction* action);
    void UpdateActions();
    // A change of the menu for the design's undo history, its state noted.
    TDesignChange MenuChange(const QString& label) const;
    void Select(QTreeWidgetItem* node);
    // The item below which the node's siblings live: its parent node's item,
    // or FMenuItem for a top-level node.
    TMenuItem* LevelItem(const QTreeWidgetItem* node) const;
    // The node of item, last under parentNode (or at the top level), with
    // the item watched for its freeing.
    QTreeWidgetItem* NewNode(TMenuItem* item, QTreeWidgetItem* parentNode);
    // A new item named and captioned name, owned by the design form and
    // added at the end of parent's sub-items.
    TMenuItem* CreateItem(TMenuItem* parent, const QString& name);
    // Moves node with its subtree to just before the node before, in the
    // tree and in the menu.
    void MoveNode(QTreeWidgetItem* node, QTreeWidgetItem* before);
    // Forgets node and its subtree: no references, no free notification.
    void ForgetSubtree(QTreeWidgetItem* node);
    void ForgetAll();
    void ItemFreed(TComponent* component);

    std::unique_ptr<TItemWatcher> FWatcher;
    QHash<const TMenuItem*, QTreeWidgetItem*> FNodes;
    // The root the tree was built from, watched while the tree shows it.
    TMenuItem* FShownRoot = nullptr;
    bool FPlaced = false;
};
