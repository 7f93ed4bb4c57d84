#include "inspector/UnPropertyDesc.h"

TUnPropertyDesc::TUnPropertyDesc() : Values(new TStringList) {}

TUnPropertyDesc::~TUnPropertyDesc() { delete Values; }

const TClassInfo* DeclaredClass(const TUnPropertyDesc* desc)
{
    const TPropInfo* info = desc->Instance ? GetPropInfo(desc->Instance, desc->PropName) : nullptr;
    return info ? info->PropType->ClassType : nullptr;
}

bool RefersToComponent(const TUnPropertyDesc* desc)
{
    const TClassInfo* declared = DeclaredClass(desc);
    return declared && declared->InheritsFrom(TComponent::StaticClass());
}
