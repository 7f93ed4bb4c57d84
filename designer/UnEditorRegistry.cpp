// The designer's property-editor registry and its hidden-property list.
#include "designer/UnDesugner.h"

#include "designer/UnDesignFile.h"
#include "designer/UnDesignHistory.h"
#include "inspector/UnObjectInspector.h"

#include "editors/TunBitmapEditor.h"
#include "editors/TunColorEditor.h"
#include "editors/TunConstraintsEditor.h"
#include "editors/TunCursorEditor.h"
#include "editors/TunFontEditor.h"
#include "editors/TunIconEditor.h"
#include "editors/TunMenuEditor.h"
#include "editors/TunScrollBarEditor.h"
#include "editors/TunStringsEditor.h"
#include "editors/UnEditorProperty.h"
#include "inspector/UnPropertyDesc.h"

#include <algorithm>

// Each editor joins in its place in this order; the registry's lookup
// depends on registration order.
void TfDesigner::CreateEditors()
{
    const auto add = [this](TUnEditorProperty*& field, TUnEditorProperty* editor) {
        field = editor;
        RegisterPropertyEditor(editor);
    };
    add(FColorEditor, new TunColorEditor);
    add(FCursorEditor, new TunCursorEditor);
    add(FFontEditor, new TunFontEditor);
    add(FIconEditor, new TunIconEditor);
    add(FConstraintsEditor, new TunConstraintsEditor);
    add(FScrollBarEditor, new TunScrollBarEditor);
    add(FStringsEditor, new TunStringsEditor);
    add(FMenuEditor, new TunMenuEditor);
    add(FBitmapEditor, new TunBitmapEditor);
}

void TfDesigner::DestroyEditors()
{
    if (FActiveEditor)
        FActiveEditor = nullptr;
    for (TUnEditorProperty** field : {&FColorEditor, &FCursorEditor, &FFontEditor, &FIconEditor, &FConstraintsEditor,
                                      &FScrollBarEditor, &FStringsEditor, &FMenuEditor, &FBitmapEditor}) {
        TUnEditorProperty* editor = *field;
        *field = nullptr;
        std::erase(FEditors, editor);
        delete editor;
    }
}

bool TfDesigner::RegisterPropertyEditor(TUnEditorProperty* editor)
{
    for (TUnEditorProperty* known : FEditors) {
        if (known->GetTypeKind() == editor->GetTypeKind() && known->GetTypeName() == editor->GetTypeName() &&
            known->GetPropName() == editor->GetPropName())
            return false;
    }
    FEditors.push_back(editor);
    editor->FDesigner = this;
    return true;
}

TUnEditorProperty* TfDesigner::FindPropertyEditor(TUnPropertyDesc* desc)
{
    // One pass keeps the last candidate of the type and the last one limited
    // to the row's property; the limited one wins.
    TUnEditorProperty* lastOfType = nullptr;
    TUnEditorProperty* lastForProperty = nullptr;
    for (TUnEditorProperty* editor : FEditors) {
        if (editor->GetTypeKind() != desc->Kind || editor->GetTypeName() != desc->TypeName)
            continue;
        lastOfType = editor;
        if (editor->GetPropName() == desc->PropName)
            lastForProperty = editor;
    }
    return lastForProperty ? lastForProperty : lastOfType;
}

TUnEditorProperty* TfDesigner::GetPropertyEditor(TUnPropertyDesc* desc)
{
    TUnEditorProperty* editor = FindPropertyEditor(desc);
    if (!editor)
        throw Exception(QStringLiteral("Not finde Editor for property \"%1\" as class \"%2\"")
                            .arg(desc->PropName, desc->TypeName));
    return editor;
}

void TfDesigner::EditorGetValues(TUnPropertyDesc* desc) { GetPropertyEditor(desc)->GetValues(desc); }

void TfDesigner::EditorGetText(TUnPropertyDesc* desc, QString& text) { GetPropertyEditor(desc)->GetText(desc, text); }

void TfDesigner::EditorSetValue(TUnPropertyDesc* desc, QVariant& v) { GetPropertyEditor(desc)->SetValue(desc, v); }

void TfDesigner::EditorEdit(TUnPropertyDesc* desc)
{
    // A dialog that changed the object itself (a font, a list, a picture)
    // changed the design; one left with Cancel did not.
    const TPropInfo* prop = desc->Instance ? GetPropInfo(desc->Instance, desc->PropName) : nullptr;
    const bool compare = prop && DesignFile::ValueKindOf(prop) != DesignFile::TValueKind::None &&
                         DesignFile::ValueKindOf(prop) != DesignFile::TValueKind::Event;
    const QJsonValue before = compare ? DesignFile::WritePropertyValue(desc->Instance, prop, this) : QJsonValue();
    RememberShown(desc->Instance);
    GetPropertyEditor(desc)->Edit(desc);
    // One step of the history for the dialog's OK, whatever it changed.
    const bool recorded = RecordShownChange();
    if (recorded || (compare && TObject::IsLive(desc->Instance) && DesignFile::WritePropertyValue(desc->Instance, prop, this) != before))
        DesignChanged();
}

bool TfDesigner::RecordShownChange()
{
    if (!FShownBefore || !TObject::IsLive(FShownBefore))
        return false;
    QJsonObject now = DesignFile::WriteComponentAlone(FShownBefore, this);
    // Unchanged itself, it may still have moved what follows it.
    const auto moved = [](const auto& follower) { return TObject::IsLive(follower.first) && follower.first->BoundsRect() != follower.second; };
    if (now == FShownState && std::none_of(FShownFollowers.begin(), FShownFollowers.end(), moved))
        return false;
    TDesignChange change(FHistory.get(), QString());
    change.Touched(FShownBefore, FShownState, &FShownFollowers);
    if (!change.Commit())
        return false;
    FShownState = std::move(now);
    FShownFollowers = FHistory->FollowersOf(FShownBefore);
    return true;
}

void TfDesigner::RefreshActiveEditor()
{
    // The inspector calls this after each change it made to the component
    // it shows. Showing another than the one remembered, what changed of
    // that one is the step, and the one shown is remembered for the next;
    // with none remembered the change is not known, but counts as one.
    TComponent* shown = FInspector ? FInspector->Component() : nullptr;
    if (shown && shown == FShownBefore && TObject::IsLive(shown)) {
        if (RecordShownChange())
            DesignChanged();
    } else {
        if (RecordShownChange() || !FShownBefore || !TObject::IsLive(FShownBefore))
            DesignChanged();
        RememberShown(shown);
    }
    if (FActiveEditor)
        FActiveEditor->Refresh();
}

void TfDesigner::RememberShown(TComponent* component)
{
    FShownBefore = component && TObject::IsLive(component) ? component : nullptr;
    FShownState = FShownBefore ? DesignFile::WriteComponentAlone(FShownBefore, this) : QJsonObject();
    FShownFollowers = FShownBefore ? FHistory->FollowersOf(FShownBefore) : std::vector<std::pair<TControl*, QRect>>();
}

bool TfDesigner::IsHiddenProperty(const TClassInfo* cls, const QString& propName) const
{
    for (const THiddenProperty& entry : FHiddenProperties) {
        if (entry.PropName.compare(propName, Qt::CaseInsensitive) == 0 &&
            (!entry.Class || (cls && cls->InheritsFrom(entry.Class))))
            return true;
    }
    return false;
}

void TfDesigner::AddHiddenProperty(const QString& propName, const TClassInfo* cls)
{
    FHiddenProperties.push_back(THiddenProperty{propName, cls});
}
