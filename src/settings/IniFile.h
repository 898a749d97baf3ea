#pragma once
// Read-only access to the programs' PQ.ini: sections and keys matched without
// regard to case, as Windows INI files are.

#include <QString>
#include <memory>

class QSettings;

class TIniFile {
public:
    explicit TIniFile(const QString& fileName);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    QString FileName() const { return FileName_; }
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // The value's text, or def when the section or key is missing.
    QString ReadString(const QString& section, const QString& key, const QString& def = {}) const;

private:
    QString FindKey(const QString& section, const QString& key) const;
    QString FileName_;
    std::unique_ptr<QSettings> Settings_;
};
