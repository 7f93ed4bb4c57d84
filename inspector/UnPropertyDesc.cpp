/*
 * Looks up, through the run-time type information of the row's component, which class a row's
 * published property declares, and whether that class descends from TComponent.
 */
#include "inspector/UnPropertyDesc.h"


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
