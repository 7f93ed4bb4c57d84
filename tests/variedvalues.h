// Values other than the defaults for every published property of a
// component, for designs that are to show that everything they hold is
// written and read back (a round trip through a file, a copy and paste).
#pragma once

#include "designer/UnDesignFile.h"
#include "platform/graphics.h"

#include <QImage>
#include <map>
#include <set>

// Values where "something other than the default" needs a sensible choice:
// a length that keeps the texts whole, an item that exists, a combo box text
// that is one of its items, limits that leave the controls visible.
inline const std::map<QString, QString>& Overrides()
{
    static const std::map<QString, QString> values{
        {QStringLiteral("*.MaxLength"), QStringLiteral("200")},
        {QStringLiteral("*.ItemIndex"), QStringLiteral("1")},
        {QStringLiteral("TComboBox.Text"), QStringLiteral("Beta")},
        {QStringLiteral("TSizeConstraints.MinWidth"), QStringLiteral("10")},
        {QStringLiteral("TSizeConstraints.MinHeight"), QStringLiteral("10")},
        {QStringLiteral("TSizeConstraints.MaxWidth"), QStringLiteral("900")},
        {QStringLiteral("TSizeConstraints.MaxHeight"), QStringLiteral("700")},
        {QStringLiteral("TFont.Name"), QStringLiteral("DejaVu Serif")},
        {QStringLiteral("TfDesigner.ClientWidth"), QStringLiteral("700")},
        {QStringLiteral("TfDesigner.ClientHeight"), QStringLiteral("560")},
        {QStringLiteral("TfDesigner.WindowState"), QStringLiteral("wsNormal")},
        {QStringLiteral("TfDesigner.FormStyle"), QStringLiteral("fsStayOnTop")},
        {QStringLiteral("TControlScrollBar.Range"), QStringLiteral("900")},
        {QStringLiteral("TControlScrollBar.Position"), QStringLiteral("12")},
    };
    return values;
}

// Properties no instance is given a value of its own: the tab order is the
// order of the windowed controls, written as the order of the entries; a
// form's window state other than normal would hand its size to the window
// system of the machine running the test.
inline const std::set<QString>& NotVaried()
{
    static const std::set<QString> names{QStringLiteral("*.TabOrder"), QStringLiteral("TfDesigner.WindowState")};
    return names;
}

inline QString Lookup(const std::map<QString, QString>& table, const QString& cls, const QString& prop)
{
    auto it = table.find(cls + u'.' + prop);
    if (it == table.end())
        it = table.find(QStringLiteral("*.") + prop);
    return it == table.end() ? QString() : it->second;
}

inline bool Listed(const std::set<QString>& names, const QString& cls, const QString& prop)
{
    return names.count(cls + u'.' + prop) || names.count(QStringLiteral("*.") + prop);
}

// A value other than the default text, by the property's type.
inline QString OtherValue(const TPropInfo* prop, const QString& defaultText, const QString& owner)
{
    const TTypeInfo* type = prop->PropType;
    switch (type->Kind) {
    case tkEnumeration: {
        const int v = type->EnumValue(defaultText);
        return type->EnumName(v + 1 > type->MaxValue ? type->MinValue : v + 1);
    }
    case tkSet: {
        if (!defaultText.isEmpty())
            return QString();
        QStringList all;
        for (qint64 i = type->CompType->MinValue; i <= type->CompType->MaxValue; ++i)
            all << type->CompType->EnumName(i);
        return all.join(u',');
    }
    case tkInteger:
        if (type->Name == QLatin1String("TColor"))
            return QString::number(defaultText == QString::number(clTeal) ? clMaroon : clTeal);
        if (type->Name == QLatin1String("TCursor"))
            return QString::number(crHandPoint);
        if (type->Name == QLatin1String("TShortCut"))
            return QStringLiteral("16463");  // Ctrl+O
        return QString::number(defaultText.toLongLong() + 7);
    case tkChar:
    case tkWChar:
        return QStringLiteral("42");
    default:
        return owner + u'_' + prop->Name;
    }
}

// Gives every published text of an object (nested objects first) a value
// other than the defaults object holds, unless it has one already; a few
// rounds, as a setter may need a later property.
inline void Vary(TObject* object, TObject* defaults, const QString& cls, const QString& owner, const std::set<QString>& keep)
{
    for (const TPropInfo* prop : object->ClassInfo()->Properties()) {
        if (prop->PropType->Kind != tkClass || DesignFile::ValueKindOf(prop) != DesignFile::TValueKind::Object)
            continue;
        TObject* nested = GetObjectProp(object, prop);
        TObject* nestedDefaults = GetObjectProp(defaults, prop);
        if (nested && nestedDefaults && !keep.count(prop->Name))
            Vary(nested, nestedDefaults, nested->ClassName(), owner, {});
    }
    for (int round = 0; round < 3; ++round)
        for (const TPropInfo* prop : object->ClassInfo()->Properties()) {
            if (DesignFile::ValueKindOf(prop) != DesignFile::TValueKind::Text || keep.count(prop->Name) ||
                Listed(NotVaried(), cls, prop->Name))
                continue;
            const QString def = GetPropValueText(defaults, prop);
            QString wanted = Lookup(Overrides(), cls, prop->Name);
            if (wanted.isEmpty()) {
                if (round == 0 && GetPropValueText(object, prop) != def)
                    continue;
                if (round > 0)
                    continue;
                wanted = OtherValue(prop, def, owner);
            }
            try {
                SetPropValueText(object, prop, wanted);
            } catch (const Exception&) {
            }
        }
}

// Which (class, property path) hold a value other than the default in some
// instance.
inline void Cover(TObject* object, TObject* defaults, const QString& path, std::set<QString>& covered, std::set<QString>& all)
{
    for (const TPropInfo* prop : object->ClassInfo()->Properties()) {
        const auto kind = DesignFile::ValueKindOf(prop);
        if (kind == DesignFile::TValueKind::Object) {
            TObject* nested = GetObjectProp(object, prop);
            if (nested)
                Cover(nested, GetObjectProp(defaults, prop), path + u'.' + prop->Name, covered, all);
            continue;
        }
        if (kind != DesignFile::TValueKind::Text)
            continue;
        const QString key = path + u'.' + prop->Name;
        all.insert(key);
        if (GetPropValueText(object, prop) != GetPropValueText(defaults, prop))
            covered.insert(key);
    }
}

inline QImage Pattern(int size, QRgb a, QRgb b)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, ((x / 2 + y / 3) % 2) ? a : b);
    image.setPixel(0, 0, qRgba(10, 20, 30, 128));  // one half-transparent pixel
    return image;
}
