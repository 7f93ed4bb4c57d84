// Basic run-time support of the component library: the exception classes,
// integer text conversion, identifier rules and reading a whole file.
#pragma once

#include <QString>
#include <exception>
#include <string>

// Every error the library or the system raises derives from Exception and
// carries the message that the user sees.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toStdString()) {}
    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }
    virtual QString ClassName() const { return QStringLiteral("Exception"); }

private:
    QString FMessage;
    std::string FUtf8;
};

#define FD_DECLARE_EXCEPTION(Name, Base)                                   \
    class Name : public Base {                                             \
    public:                                                                \
        using Base::Base;                                                  \
        QString ClassName() const override { return QStringLiteral(#Name); } \
    };

FD_DECLARE_EXCEPTION(EConvertError, Exception)
FD_DECLARE_EXCEPTION(EComponentError, Exception)
FD_DECLARE_EXCEPTION(EListError, Exception)
FD_DECLARE_EXCEPTION(EInvalidOperation, Exception)
FD_DECLARE_EXCEPTION(ERegistryException, Exception)
FD_DECLARE_EXCEPTION(EPropertyError, Exception)
FD_DECLARE_EXCEPTION(EInvalidGraphic, Exception)
// Files that cannot be opened, read or written.
FD_DECLARE_EXCEPTION(EFOpenError, Exception)
FD_DECLARE_EXCEPTION(EFCreateError, Exception)
// A file longer than a reader takes.
FD_DECLARE_EXCEPTION(EFileTooLong, EFOpenError)

// Integer text: optional sign, decimal digits or "$" followed by hexadecimal
// digits; blanks around the number are allowed.
bool TryStrToInt64(const QString& text, qint64& value);
bool TryStrToInt(const QString& text, int& value);
// Raise EConvertError "'%s' is not a valid integer value" on bad text.
int StrToInt(const QString& text);
qint64 StrToInt64(const QString& text);
int StrToIntDef(const QString& text, int def);
// Decimal text only (no "$"): what the settings store accepts.
bool TryDecimalToInt(const QString& text, int& value);

// A valid identifier: a letter or "_" followed by letters, digits or "_".
bool IsValidIdent(const QString& ident);
// Case-insensitive comparison of ASCII text.
int CompareText(const QString& a, const QString& b);
bool SameText(const QString& a, const QString& b);

// The whole content of a regular file of at most maxSize bytes. A pipe, a
// socket or a device is refused before it is opened: reading one would wait
// for a writer or never end. Raises EFOpenError ("Cannot open file "name".
// reason") when the file is no regular file or cannot be opened or read,
// and EFileTooLong when it is longer than maxSize, told by its size or, for
// a file whose size says nothing, while it is read.
QByteArray ReadRegularFile(const QString& fileName, qint64 maxSize);
