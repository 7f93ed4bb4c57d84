// The object a class-kind row's value text refers to, for the editors that
// change that object in place.
#pragma once

#include "platform/sysutils.h"
#include "platform/typinfo.h"

// Raises EConvertError when the text is not an integer ("'%s' is not a valid
// integer value"), not the address of a live object, or the object is none
// or not a T.
template <class T>
T* EditedObject(const QString& valueText)
{
    T* object = dynamic_cast<T*>(TextToObject(valueText));
    if (!object)
        throw EConvertError(QStringLiteral("'%1' does not refer to a %2").arg(valueText, T::StaticClass()->ClassName));
    return object;
}

class TUnPropertyDesc;

// The object the row's value refers to; nil for "0". Another class than
// the one the editor serves is a fault of the caller.
template <class T, class Desc>
T* EditedObject(Desc* desc)
{
    TObject* object = TextToObject(desc->Value);
    if (!object)
        return nullptr;
    auto* typed = dynamic_cast<T*>(object);
    if (!typed)
        throw EConvertError(QStringLiteral("Invalid class typecast"));
    return typed;
}
