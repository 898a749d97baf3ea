/*
 * Keeps TRegistry's keys and values in one .reg-style text file. Load parses the whole file into a
 * RegStore of RegKeys holding RegValues, and Save writes it back through QSaveFile. Modify runs
 * load, change and save under a QLockFile. Every read method loads the file afresh and every write
 * goes through Modify, so a TRegistry object holds only the open key's path and its two flags. Key
 * paths are held without the HKEY_CURRENT_USER root and compared without regard to case.
 */
#include "Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Load keeps only sections under this root, and Save puts it in front of every key path.
const QString RootName = QStringLiteral("HKEY_CURRENT_USER");

struct RegValue {
    QString Name;
    TRegDataType Type = TRegDataType::rdUnknown;
    QString Text;     // rdString, rdExpandString
    int32_t Dword = 0;
    QByteArray Bytes; // rdBinary, rdUnknown
    int RawType = 3;  // the number in hex(n): for rdUnknown values
};

struct RegKey {
    QString Path; // without the root, backslash separated, as first written
    std::vector<RegValue> Values;

    // First match ignoring case; Load and Put overwrite a match instead of adding, so names stay
    // unique within a key.
    RegValue* Find(const QString& name) {
        for (RegValue& v : Values)
            if (v.Name.compare(name, Qt::CaseInsensitive) == 0)
                return &v;
        return nullptr;
    }
};

struct RegStore {
    std::vector<RegKey> Keys;

    RegKey* Find(const QString& path) {
        for (RegKey& k : Keys)
            if (k.Path.compare(path, Qt::CaseInsensitive) == 0)
                return &k;
        return nullptr;
    }
    // A key exists when it was written or when one of its subkeys was.
    bool Exists(const QString& path) {
        // The empty path is the root, which counts as existing.
        if (path.isEmpty() || Find(path))
            return true;
        // The trailing backslash keeps "A\B" from treating "A\BC" as one of its subkeys.
        const QString prefix = path + '\\';
        for (const RegKey& k : Keys)
            if (k.Path.startsWith(prefix, Qt::CaseInsensitive))
                return true;
        return false;
    }
    RegKey& Create(const QString& path) {
        // Parents first, as the registry creates every key on the way.
        const QStringList parts = path.split('\\');
        QString sofar;
        for (const QString& part : parts) {
            sofar = sofar.isEmpty() ? part : sofar + '\\' + part;
            if (!Find(sofar))
                Keys.push_back(RegKey{sofar, {}});
        }
        return *Find(path);
    }
};

// Shared by every TRegistry in the process; empty means the default location.
QString OverrideFile;

QString NormaliseKey(const QString& path) {
    QStringList parts = path.split('\\', Qt::SkipEmptyParts);
    for (QString& p : parts)
        p = p.trimmed();
    parts.removeAll(QString());
    return parts.join('\\');
}

// ---- reading the file ----

QString Unescape(QStringView s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        QChar c = s[i];
        // A lone backslash at the very end is kept as it is.
        if (c == '\\' && i + 1 < s.size()) {
            const QChar n = s[++i];
            // Any other escaped character, such as a quote or a backslash, stands for itself,
            // which undoes what Escape adds.
            if (n == 'n')
                out += '\n';
            else if (n == 'r')
                out += '\r';
            else if (n == 't')
                out += '\t';
            else
                out += n;
        } else {
            out += c;
        }
    }
    return out;
}

QString Escape(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    for (QChar c : s) {
        // The inverse of Unescape, so text written by Save reads back unchanged.
        if (c == '\\' || c == '"')
            out += '\\', out += c;
        else if (c == '\n')
            out += QLatin1String("\\n");
        else if (c == '\r')
            out += QLatin1String("\\r");
        else if (c == '\t')
            out += QLatin1String("\\t");
        else
            out += c;
    }
    return out;
}

// Reads a quoted text starting at s[pos] == '"'; pos ends after the closing
// quote. False when the quote is not closed.
bool ReadQuoted(QStringView s, qsizetype& pos, QString& out) {
    qsizetype i = pos + 1;
    const qsizetype start = i;
    while (i < s.size() && s[i] != '"') {
        // Skipping the character after a backslash keeps an escaped quote from ending the text:
        // "a\"b" reads as a"b.
        if (s[i] == '\\')
            ++i;
        ++i;
    }
    if (i >= s.size())
        return false;
    out = Unescape(s.mid(start, i - start));
    pos = i + 1;
    return true;
}

bool ParseHex(QStringView s, QByteArray& out) {
    out.clear();
    // Blanks are dropped so indented continuation lines parse; an empty list yields zero bytes,
    // and a part such as 100 is rejected as over 255.
    const QString compact = s.toString().remove(' ').remove('\t');
    if (compact.isEmpty())
        return true;
    for (const QString& part : compact.split(',')) {
        bool ok = false;
        const uint b = part.toUInt(&ok, 16);
        if (!ok || b > 255)
            return false;
        out.append(char(b));
    }
    return true;
}

bool ParseValue(QStringView line, RegValue& v) {
    qsizetype pos = 0;
    // '@' marks the key's default value, held under the empty name.
    if (line.startsWith('@')) {
        v.Name.clear();
        pos = 1;
    } else if (!ReadQuoted(line, pos, v.Name)) {
        return false;
    }
    // The '=' must follow the name with no space between.
    if (pos >= line.size() || line[pos] != '=')
        return false;
    QStringView data = line.mid(pos + 1).trimmed();
    if (data.startsWith('"')) {
        qsizetype p = 0;
        v.Type = TRegDataType::rdString;
        // Anything after the closing quote is ignored.
        return ReadQuoted(data, p, v.Text);
    }
    if (data.startsWith(QLatin1String("dword:"))) {
        bool ok = false;
        v.Type = TRegDataType::rdInteger;
        // Read as unsigned hex and then cast, so dword:ffffffff gives -1.
        v.Dword = int32_t(data.mid(6).toString().toUInt(&ok, 16));
        return ok;
    }
    if (data.startsWith(QLatin1String("hex:"))) {
        v.Type = TRegDataType::rdBinary;
        return ParseHex(data.mid(4), v.Bytes);
    }
    if (data.startsWith(QLatin1String("hex("))) {
        const qsizetype close = data.indexOf(QLatin1String("):"));
        if (close < 0)
            return false;
        bool ok = false;
        // The type number is hex; any number other than 2 keeps its bytes as rdUnknown and is
        // written back unchanged.
        const int raw = data.mid(4, close - 4).toString().toInt(&ok, 16);
        if (!ok)
            return false;
        QByteArray bytes;
        if (!ParseHex(data.mid(close + 2), bytes))
            return false;
        if (raw == 2) { // expandable string, UTF-16 as .reg files keep it
            v.Type = TRegDataType::rdExpandString;
            // The bytes are taken as UTF-16 in host byte order, and an odd last byte is dropped by
            // the halving; on a little-endian host 41,00,00,00 gives "A" and a NUL.
            QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                              bytes.size() / 2);
            // Only the one terminating NUL is removed, matching the one Save appends.
            if (text.endsWith(QChar(0)))
                text.chop(1);
            v.Text = text;
        } else {
            v.Type = TRegDataType::rdUnknown;
            v.RawType = raw;
            v.Bytes = bytes;
        }
        return true;
    }
    return false;
}

RegStore Load(const QString& file) {
    RegStore store;
    QFile f(file);
    // A missing or unreadable file gives an empty store, so reads find nothing and the first write
    // creates the file.
    if (!f.open(QIODevice::ReadOnly))
        return store;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    RegKey* current = nullptr;
    QString pending;
    while (!in.atEnd()) {
        QString line = in.readLine();
        // hex data may continue on the next line after a trailing backslash
        if (line.endsWith('\\') && line.contains(QLatin1String("=hex"))) {
            pending += line.chopped(1);
            continue;
        }
        if (!pending.isEmpty()) {
            line = pending + line.trimmed();
            pending.clear();
        }
        const QStringView t = QStringView(line).trimmed();
        if (t.isEmpty() || t.startsWith(';'))
            continue;
        if (t.startsWith('[') && t.endsWith(']')) {
            QString path = t.mid(1, t.size() - 2).toString();
            // Reset first, so values under a skipped hive or directly under the bare root are
            // dropped.
            current = nullptr;
            if (path.compare(RootName, Qt::CaseInsensitive) == 0) {
                path.clear();
            } else if (path.startsWith(RootName + '\\', Qt::CaseInsensitive)) {
                path = NormaliseKey(path.mid(RootName.size() + 1));
            } else {
                continue; // another hive: not ours, skipped
            }
            if (!path.isEmpty())
                current = &store.Create(path);
            continue;
        }
        if (!current)
            continue;
        RegValue v;
        if (!ParseValue(t, v))
            continue; // a damaged line loses only itself
        // A repeated value name keeps the later data in the earlier position.
        if (RegValue* old = current->Find(v.Name))
            *old = v;
        else
            current->Values.push_back(v);
    }
    return store;
}

// ---- writing the file ----

QString HexList(const QByteArray& bytes) {
    QStringList parts;
    parts.reserve(bytes.size());
    for (char c : bytes)
        parts << QStringLiteral("%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0'));
    return parts.join(',');
}

bool Save(const QString& file, const RegStore& store) {
    // QSaveFile writes to a temporary file and renames it on commit, so a reader never sees half a
    // file.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QString text = QStringLiteral("; Scenara settings (plain text, one section per key)\n");
    for (const RegKey& k : store.Keys) {
        // Keys without values still get a header, which keeps them existing after a reload.
        text += QStringLiteral("\n[%1\\%2]\n").arg(RootName, k.Path);
        for (const RegValue& v : k.Values) {
            text += v.Name.isEmpty() ? QStringLiteral("@=") : '"' + Escape(v.Name) + QStringLiteral("\"=");
            switch (v.Type) {
            case TRegDataType::rdString:
                text += '"' + Escape(v.Text) + '"';
                break;
            case TRegDataType::rdExpandString: {
                // The UTF-16 units go out in host order, plus two zero bytes for the terminator
                // that ParseValue chops.
                QByteArray utf16(reinterpret_cast<const char*>(v.Text.utf16()), v.Text.size() * 2);
                utf16.append(2, '\0');
                text += QStringLiteral("hex(2):") + HexList(utf16);
                break;
            }
            case TRegDataType::rdInteger:
                // Eight zero-padded hex digits, so -1 is written as ffffffff.
                text += QStringLiteral("dword:%1").arg(uint32_t(v.Dword), 8, 16, QLatin1Char('0'));
                break;
            case TRegDataType::rdBinary:
                text += QStringLiteral("hex:") + HexList(v.Bytes);
                break;
            case TRegDataType::rdUnknown:
                text += QStringLiteral("hex(%1):").arg(v.RawType, 0, 16) + HexList(v.Bytes);
                break;
            }
            text += '\n';
        }
    }
    f.write(text.toUtf8());
    return f.commit();
}

// Applies one change to the file as it is now, under the lock, so values other
// programs wrote since we last looked are kept.
bool Modify(const std::function<bool(RegStore&)>& change) {
    const QString file = TRegistry::StoreFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QLockFile lock(file + QStringLiteral(".lock"));
    // A lock older than 10 s counts as stale and may be taken over; tryLock waits up to 5 s, after
    // which the change fails.
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000))
        return false;
    // Loading after the lock is taken means the change applies to what other programs last saved.
    RegStore store = Load(file);
    // A change that returns false leaves the file unwritten, and the caller gets false.
    if (!change(store))
        return false;
    return Save(file, store);
}

[[noreturn]] void Raise(const char* format, const QString& name) {
    // The format is translated in the TRegistry context, and %1 is then replaced by the name.
    throw ERegistryException(QCoreApplication::translate("TRegistry", format).arg(name));
}

} // namespace

TRegistry::TRegistry(bool writeAccess) : Write_(writeAccess) {}

QString TRegistry::StoreFile() {
    if (!OverrideFile.isEmpty())
        return OverrideFile;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Brightwell/registry.ini");
}

void TRegistry::SetStoreFile(const QString& path) { OverrideFile = path; }

QString TRegistry::Resolve(const QString& key) const {
    // With no key open, a relative path resolves from the root; NormaliseKey drops the leading
    // backslash. With "SOFTWARE\A" open, "B" resolves to "SOFTWARE\A\B".
    if (key.startsWith('\\') || !Open_)
        return NormaliseKey(key);
    return NormaliseKey(Current_ + '\\' + key);
}

bool TRegistry::OpenKey(const QString& key, bool canCreate) {
    const QString path = Resolve(key);
    // The root itself cannot be opened.
    if (path.isEmpty())
        return false;
    RegStore store = Load(StoreFile());
    if (!store.Exists(path)) {
        // A missing key is created only with both canCreate and write access.
        if (!canCreate || !Write_)
            return false;
        // Checking and creating happen in separate loads; if another program creates the key in
        // between, Create just finds it.
        if (!Modify([&](RegStore& s) {
                s.Create(path);
                return true;
            }))
            return false;
    }
    Current_ = path;
    Open_ = true;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key) {
    const QString path = Resolve(key);
    if (path.isEmpty() || !Load(StoreFile()).Exists(path))
        return false;
    // Nothing sets Write_ back, so every later write through this object fails.
    Write_ = false;
    Current_ = path;
    Open_ = true;
    return true;
}

void TRegistry::CloseKey() {
    Open_ = false;
    // After closing, relative paths resolve from the root again.
    Current_.clear();
}

bool TRegistry::KeyExists(const QString& key) const {
    const QString path = Resolve(key);
    return !path.isEmpty() && Load(StoreFile()).Exists(path);
}

bool TRegistry::DeleteKey(const QString& key) {
    const QString path = Resolve(key);
    if (path.isEmpty() || !Write_)
        return false;
    return Modify([&](RegStore& s) {
        if (!s.Exists(path))
            return false;
        const QString prefix = path + '\\';
        // Removes the key and every key below it, with the same backslash-bounded prefix test as
        // Exists.
        std::erase_if(s.Keys, [&](const RegKey& k) {
            return k.Path.compare(path, Qt::CaseInsensitive) == 0 ||
                   k.Path.startsWith(prefix, Qt::CaseInsensitive);
        });
        return true;
    });
}

bool TRegistry::ValueExists(const QString& name) const {
    if (!Open_)
        return false;
    RegStore store = Load(StoreFile());
    RegKey* k = store.Find(Current_);
    // k is null when another program has deleted the open key since it was opened.
    return k && k->Find(name);
}

bool TRegistry::DeleteValue(const QString& name) {
    if (!Open_ || !Write_)
        return false;
    return Modify([&](RegStore& s) {
        RegKey* k = s.Find(Current_);
        if (!k)
            return false;
        const auto before = k->Values.size();
        std::erase_if(k->Values, [&](const RegValue& v) {
            return v.Name.compare(name, Qt::CaseInsensitive) == 0;
        });
        // When no value matched, the change returns false, so the file is not rewritten and false
        // is reported.
        return k->Values.size() != before;
    });
}

TRegDataType TRegistry::GetDataType(const QString& name) const {
    if (!Open_)
        return TRegDataType::rdUnknown;
    RegStore store = Load(StoreFile());
    RegKey* k = store.Find(Current_);
    const RegValue* v = k ? k->Find(name) : nullptr;
    return v ? v->Type : TRegDataType::rdUnknown;
}

QStringList TRegistry::GetKeyNames() const {
    QStringList names;
    if (!Open_)
        return names;
    // With "A" open, the keys "A\B", "A\B\C" and "A\D" give "B" and "D"; the second "B" is skipped
    // by the case-insensitive contains test.
    const QString prefix = Current_ + '\\';
    for (const RegKey& k : Load(StoreFile()).Keys) {
        if (!k.Path.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QString child = k.Path.mid(prefix.size()).section('\\', 0, 0);
        if (!names.contains(child, Qt::CaseInsensitive))
            names << child;
    }
    return names;
}

QStringList TRegistry::GetValueNames() const {
    QStringList names;
    if (!Open_)
        return names;
    RegStore store = Load(StoreFile());
    if (RegKey* k = store.Find(Current_))
        for (const RegValue& v : k->Values)
            names << v.Name;
    return names;
}

namespace {
// The value of that name under the open key, as the store file holds it now
// (read afresh, so that what another running program wrote is seen).
std::optional<RegValue> FindValue(bool open, const QString& key, const QString& name) {
    if (!open)
        return std::nullopt;
    RegStore store = Load(TRegistry::StoreFile());
    RegKey* k = store.Find(key);
    const RegValue* v = k ? k->Find(name) : nullptr;
    // A copy is returned because the store is local to this call.
    return v ? std::optional<RegValue>(*v) : std::nullopt;
}
} // namespace

QString TRegistry::ReadString(const QString& name) const {
    const std::optional<RegValue> v = FindValue(Open_, Current_, name);
    if (!v)
        return {};
    // A missing value gives empty text, but a value of another type raises.
    if (v->Type != TRegDataType::rdString && v->Type != TRegDataType::rdExpandString)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Invalid data type for '%1'"), name);
    return v->Text;
}

int32_t TRegistry::ReadInteger(const QString& name) const {
    const std::optional<RegValue> v = FindValue(Open_, Current_, name);
    // Unlike ReadString, a missing value raises here.
    if (!v)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Failed to get data for '%1'"), name);
    if (v->Type != TRegDataType::rdInteger)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Invalid data type for '%1'"), name);
    return v->Dword;
}

QByteArray TRegistry::ReadBinary(const QString& name) const {
    const std::optional<RegValue> v = FindValue(Open_, Current_, name);
    if (!v)
        return {};
    // rdUnknown bytes are accepted too, so hex(n) values read as binary.
    if (v->Type != TRegDataType::rdBinary && v->Type != TRegDataType::rdUnknown)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Invalid data type for '%1'"), name);
    return v->Bytes;
}

int TRegistry::ReadBinaryData(const QString& name, void* buffer, int bufSize) const {
    const QByteArray bytes = ReadBinary(name);
    // An oversized value raises before anything is copied, so buffer is left untouched; a missing
    // value returns 0.
    if (bytes.size() > bufSize)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Invalid data type for '%1'"), name);
    if (!bytes.isEmpty())
        std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    return int(bytes.size());
}

namespace {
void Put(bool open, bool write, const QString& key, const QString& name, const RegValue& value) {
    // Short-circuiting means no lock is taken or file touched when no key is open or writing is
    // off; all three failures raise the same message.
    const bool ok = open && write && Modify([&](RegStore& s) {
                        // Create re-adds the open key if another program deleted it meanwhile.
                        RegKey& k = s.Create(key);
                        if (RegValue* old = k.Find(name)) {
                            // An existing value keeps its stored spelling, so writing with a
                            // different case does not rename it.
                            const QString keepName = old->Name;
                            *old = value;
                            old->Name = keepName;
                        } else {
                            k.Values.push_back(value);
                        }
                        return true;
                    });
    if (!ok)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Failed to set data for '%1'"), name);
}
} // namespace

void TRegistry::WriteString(const QString& name, const QString& value) {
    RegValue v;
    v.Name = name;
    v.Type = TRegDataType::rdString;
    v.Text = value;
    Put(Open_, Write_, Current_, name, v);
}

void TRegistry::WriteInteger(const QString& name, int32_t value) {
    RegValue v;
    v.Name = name;
    v.Type = TRegDataType::rdInteger;
    v.Dword = value;
    Put(Open_, Write_, Current_, name, v);
}

void TRegistry::WriteBinaryData(const QString& name, const void* buffer, int size) {
    RegValue v;
    v.Name = name;
    v.Type = TRegDataType::rdBinary;
    // A size of zero or less stores empty data without reading buffer.
    if (size > 0)
        v.Bytes = QByteArray(static_cast<const char*>(buffer), size);
    Put(Open_, Write_, Current_, name, v);
}
