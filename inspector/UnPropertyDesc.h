// One row of the inspector's Properties page: a published property of the
// inspected component with its value as text and the choices it offers.
// The inspector creates and owns the rows; property editors read and write
// Value and Values.
#pragma once

#include "platform/classes.h"
#include "platform/typinfo.h"

#include <memory>
#include <vector>

class TUnPropertyDesc : public TObject {
public:

    QString TypeName;
    QString PropName;
    TTypeKind Kind = tkUnknown;
    // The value in text form: integers and characters in decimal, members by
    // name, sets joined by "," without brackets, objects as their address in
    // decimal ("0" for none).
    QString Value;
    int Top = 0;
    // Owned: enumeration and set member names, or the editor's choices.
    const std::unique_ptr<TStringList> Values = std::make_unique<TStringList>();
    bool HasEditor = false;
    int Index = 0;
    TComponent* Instance = nullptr;

    // Several components shown at once: every one of them (Instance is the
    // first) with its own value text; Value then holds the first's, and
    // Differs tells that they do not share one. Empty for one component.
    std::vector<TComponent*> Instances;
    QStringList InstanceValues;
    bool Differs = false;
};

// The class a class-kind row's property declares; nil for other kinds and
// for a property the instance does not publish.
const TClassInfo* DeclaredClass(const TUnPropertyDesc* desc);
// True when the row's property refers to a component of the design, shown
// and chosen by its name, rather than to an object its component owns.
bool RefersToComponent(const TUnPropertyDesc* desc);
