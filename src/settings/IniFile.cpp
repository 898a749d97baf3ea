#include "IniFile.h"

#include <QSettings>
#include <QStringList>

TIniFile::TIniFile(const QString& fileName)
    : FileName_(fileName), Settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

TIniFile::~TIniFile() = default;

// The "section/key" path of QSettings for a section and key written in any
// case; empty when there is none.
QString TIniFile::FindKey(const QString& section, const QString& key) const {
    for (const QString& group : Settings_->childGroups()) {
        if (group.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        Settings_->beginGroup(group);
        const QStringList keys = Settings_->childKeys();
        Settings_->endGroup();
        for (const QString& k : keys)
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                return group + '/' + k;
    }
    return {};
}

bool TIniFile::SectionExists(const QString& section) const {
    return Settings_->childGroups().contains(section, Qt::CaseInsensitive);
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    return !FindKey(section, key).isEmpty();
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const QString path = FindKey(section, key);
    if (path.isEmpty())
        return def;
    const QVariant v = Settings_->value(path);
    // An unquoted value with commas comes back as a list: put it together again.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1String(", "));
    return v.toString().trimmed();
}
