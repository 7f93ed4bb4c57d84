// Value texts typed into the inspector: a fuzzed text is written with
// SetPropValueText to a published property of a live component placed on
// the design surface, then every property is read back and the control is
// painted. Bad text must raise the platform's Exception and leave the
// value alone; nothing may crash, hang or touch freed memory.
//
// Input: byte 0 picks the component (a palette class, or the designer
// itself), byte 1 the property, byte 2 a property of a class-typed value
// (Font, Constraints, ...); the rest is the text in UTF-8. "@0" .. "@9" in
// the text stand for the addresses of live components (the decimal text
// a class-typed property holds), so references are reached too.
//
// Faults under repair elsewhere are left out unless named in
// FD_FUZZ_KNOWN_FAULTS ("all", the default, "none", or names separated by ","):
//   extreme-bounds   Left/Top/Width/Height (and the client size) beyond a million
//   char-properties  values of char properties
#include "fuzz_common.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "platform/forms.h"

#include <QPixmap>

namespace {

TfUnProjectManager* gProjectManager = nullptr;

bool KnownFaultOn(const char* name)
{
    static const QStringList on = (qEnvironmentVariableIsSet("FD_FUZZ_KNOWN_FAULTS")
                                       ? qEnvironmentVariable("FD_FUZZ_KNOWN_FAULTS")
                                       : QStringLiteral("all"))
                                      .split(u',', Qt::SkipEmptyParts);
    return on.contains(QStringLiteral("all")) || on.contains(QLatin1String(name));
}

// Whether the input reaches a fault that is being mended elsewhere.
bool ReachesKnownFault(const TPropInfo* prop, const QString& text)
{
    const TTypeKind kind = prop->PropType->Kind;
    if ((kind == tkChar || kind == tkWChar) && !KnownFaultOn("char-properties"))
        return true;
    static const QStringList bounds{QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                                    QStringLiteral("Height"), QStringLiteral("ClientWidth"),
                                    QStringLiteral("ClientHeight")};
    qint64 v = 0;
    return bounds.contains(prop->Name) && TryStrToInt64(text, v) && (v > 1000000 || v < -1000000) &&
           !KnownFaultOn("extreme-bounds");
}

std::vector<const TPropInfo*> WritableProps(const TObject* o)
{
    std::vector<const TPropInfo*> props;
    for (const TPropInfo* p : o->ClassInfo()->Properties())
        if (p->IsWritable() || p->PropType->Kind == tkClass)
            props.push_back(p);
    return props;
}

QString Substitute(QString text, const std::vector<TObject*>& refs)
{
    for (int i = 0; i < 10; ++i) {
        const QString token = QStringLiteral("@%1").arg(i);
        if (text.contains(token))
            text.replace(token, ObjectToText(refs[size_t(i) % refs.size()]));
    }
    return text;
}

// Reads every property as the inspector would after a change.
void ReadAll(TObject* o)
{
    for (const TPropInfo* p : o->ClassInfo()->Properties())
        (void)GetPropValueText(o, p);
}

void Write(TObject* target, const TPropInfo* prop, const QString& text)
{
    if (ReachesKnownFault(prop, text))
        return;
    const QString before = GetPropValueText(target, prop);
    try {
        SetPropValueText(target, prop, text);
    } catch (const Exception&) {
        // Refused: the value must be as it was.
        if (GetPropValueText(target, prop) != before)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzStartApplication();
    gProjectManager = new TfUnProjectManager;
    gProjectManager->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto& creators = gProjectManager->Creators();
    const size_t pick = data[0] % (creators.size() + 1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));

    TControl* placed = nullptr;
    TObject* target = fDesigner;
    if (pick < creators.size()) {
        placed = fDesigner->CreateComponentAt(creators[pick]->ComponentClass, 8, 8);
        target = placed;
        if (auto* panel = dynamic_cast<TUnSubComponent*>(placed))
            target = panel->FPlacedComponent;
    }
    std::vector<TObject*> refs{fDesigner, target};
    for (TComponent* c : fDesigner->ComponentList())
        refs.push_back(c);

    const std::vector<const TPropInfo*> props = WritableProps(target);
    const TPropInfo* prop = props[data[1] % props.size()];
    // The designer keeps its state between inputs: its value goes back.
    const QString old = target == fDesigner ? GetPropValueText(target, prop) : QString();
    TObject* sub = prop->PropType->Kind == tkClass ? GetObjectProp(target, prop) : nullptr;
    if (sub && !dynamic_cast<TComponent*>(sub) && !WritableProps(sub).empty()) {
        // A property of a value object, as the inspector's sub-rows write it.
        const std::vector<const TPropInfo*> subProps = WritableProps(sub);
        const TPropInfo* subProp = subProps[data[2] % subProps.size()];
        const QString subOld = GetPropValueText(sub, subProp);
        Write(sub, subProp, Substitute(text, refs));
        ReadAll(sub);
        if (target == fDesigner)
            Write(sub, subProp, subOld);
    } else {
        Write(target, prop, Substitute(text, refs));
    }
    ReadAll(target);
    if (placed && placed->Widget())
        (void)placed->Widget()->grab();
    else
        (void)fDesigner->ClientWidget()->grab(QRect(0, 0, 64, 64));
    if (target == fDesigner && !sub)
        Write(target, prop, old);
    if (placed)
        fDesigner->DeleteControl(placed);
    Application->ProcessMessages();
    return 0;
}
