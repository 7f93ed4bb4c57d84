// The object a class-kind row's value text refers to, for the editors that
// change that object in place or open a window on it. Every editor takes it
// here, so that all refuse a bad value alike and none opens on nothing.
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

