#pragma once
// The per-user settings store both programs keep their settings in: keys with
// subkeys (paths separated by backslashes, matched without regard to case)
// holding typed values - strings, 32-bit integers (DWORD) and binary data -
// used the way the Windows programs use their registry key.
//
// The store is one plain-text file, by default
//   $XDG_CONFIG_HOME/Brightwell/registry.ini   (~/.config/Brightwell/...)
// in the layout of a Windows .reg export:
//   [HKEY_CURRENT_USER\SOFTWARE\Brightwell\LabelAuthor]
//   "OpenDir"="/home/ann/Documents"
//   "position"=hex:0a,00,00,00,...
//   "NoShow"=dword:00000001
// Every change is applied under a lock file to a fresh reading of the file
// and written atomically, so two programs running at once lose nothing of
// each other's values. Reads always see the file as it is now.

#include "platform/Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class TRegistry {
public:
    // Access: with writeAccess false every write fails (returns false or raises
    // "Failed to set data for '%s'"), as a key opened read-only does.
    explicit TRegistry(bool writeAccess = true);

    // The store file (the XDG default unless SetStoreFile was called).
    static QString StoreFile();
    // Points every TRegistry of this process at another file; empty restores
    // the default. For tests and for the --settings option of the programs.
    static void SetStoreFile(const QString& path);

    // Opens a key of HKEY_CURRENT_USER. A path starting with '\' is absolute,
    // any other is relative to the key open now (or to the root). With
    // canCreate the key and its parents are created when missing.
    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();
    QString CurrentPath() const { return Current_; }
    bool HasCurrentKey() const { return Open_; }

    bool KeyExists(const QString& key) const;
    // Removes the key, its values and all its subkeys.
    bool DeleteKey(const QString& key);
    bool ValueExists(const QString& name) const;
    bool DeleteValue(const QString& name);
    TRegDataType GetDataType(const QString& name) const;
    QStringList GetKeyNames() const;   // direct subkeys of the open key
    QStringList GetValueNames() const; // values of the open key

    // Missing value: empty text. A value that is not a string raises
    // ERegistryException "Invalid data type for '<name>'".
    QString ReadString(const QString& name) const;
    // Missing value: "Failed to get data for '<name>'"; not a DWORD:
    // "Invalid data type for '<name>'".
    int32_t ReadInteger(const QString& name) const;
    bool ReadBool(const QString& name) const { return ReadInteger(name) != 0; }
    // Copies the value into buffer and returns its size; 0 for a missing value.
    // Not binary, or larger than bufSize: "Invalid data type for '<name>'".
    int ReadBinaryData(const QString& name, void* buffer, int bufSize) const;
    QByteArray ReadBinary(const QString& name) const;

    // Writes raise ERegistryException "Failed to set data for '<name>'" when
    // no key is open, the key is read-only or the file cannot be written.
    void WriteString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int32_t value);
    void WriteBool(const QString& name, bool value) { WriteInteger(name, value ? 1 : 0); }
    void WriteBinaryData(const QString& name, const void* buffer, int size);

private:
    QString Resolve(const QString& key) const;

    bool Write_;
    bool Open_ = false;
    QString Current_; // full path of the open key, e.g. "SOFTWARE\Brightwell\X"
};
