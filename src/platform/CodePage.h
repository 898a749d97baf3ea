#pragma once
// The Windows code pages that the 8-bit texts of question files are written
// in, and the one place that decides which of them the programs use: the
// user's choice, or the one that matches the user's locale, as Windows
// picks its "ANSI" code page.
//
// The conversions are glibc's iconv. One-byte code pages read through a
// table that iconv fills once, so that reading a text costs no more than a
// plain table lookup; Windows-1252 also maps the five bytes it leaves
// undefined to U+0081, U+008D, U+008F, U+0090, U+009D and back, so that
// every byte survives a round trip.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <vector>

namespace scn {

class TCodePage {
public:
    // 1250-1258, 874, 932, 936, 949, 950, in the order menus list them.
    static const std::vector<int>& Numbers();
    // The code page of that number, or null for one the programs do not know.
    static const TCodePage* Find(int number);
    // Accepts "1251", "cp1251", "windows-1251", "Windows1251" (any case).
    static const TCodePage* FindByName(const QString& name);
    // The code page of that number; Windows-1252 for one not known.
    static const TCodePage& Get(int number);

    int Number() const { return Number_; }
    bool DoubleByte() const;
    // "Windows-1250"
    QString Name() const;
    // "Central European (Windows-1250)", translated.
    QString Description() const;

    // Bytes that stand for no character here are shown as U+FFFD and make
    // *valid false.
    QString Decode(const char* data, qsizetype size, bool* valid = nullptr) const;
    QString Decode(const QByteArray& bytes, bool* valid = nullptr) const {
        return Decode(bytes.constData(), bytes.size(), valid);
    }
    // Characters the code page cannot hold become '?' and make *ok false.
    QByteArray Encode(const QString& text, bool* ok = nullptr) const;
    bool CanEncode(const QString& text) const;
    // The characters of text the code page cannot hold, each once, in the
    // order they first appear.
    QString Unencodable(const QString& text) const;

    TCodePage(const TCodePage&) = delete;
    TCodePage& operator=(const TCodePage&) = delete;

private:
    explicit TCodePage(int number);
    struct TTables;
    const TTables& Tables() const;
    QByteArray EncodeWithIconv(const QString& text, bool* ok) const;

    int Number_;
    mutable std::atomic<const TTables*> Tables_{nullptr};
};

// A text as it was read and the bytes it was read from. Writing the text
// back while it is unchanged writes those bytes, so that a question saved
// without edits keeps its texts byte for byte even where the code page
// cannot give the bytes back (bytes that stand for no character, or two
// byte sequences for one character).
struct TKeptBytes {
    QString Text;
    QByteArray Bytes;
    bool Valid = true; // every byte stood for a character

    // Reads bytes in the code page and keeps them.
    static TKeptBytes Read(const QByteArray& bytes, const TCodePage& codePage);
    // The bytes of text: those kept when text is the text they were read as.
    QByteArray Write(const QString& text, const TCodePage& codePage) const;
};

// The code page Windows would choose for a locale name such as
// "pl_PL.UTF-8" or "zh_TW": 1252 for the languages it has no other for.
int CodePageForLocale(const QString& localeName);
// The locale of the programs' texts: LC_ALL, LC_CTYPE or LANG.
QString TextLocaleName();

// The user's choice: 0 for automatic (from the locale), or a code page
// number. The programs set it from their settings at start.
void SetCodePageChoice(int number);
int CodePageChoice();
// The code page of question files: the choice, or the locale's.
const TCodePage& FileCodePage();

} // namespace scn
