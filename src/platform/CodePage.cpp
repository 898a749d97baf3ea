// Windows code pages through glibc's iconv.

#include "CodePage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <atomic>
#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <mutex>

namespace scn {

namespace {

// One row per supported code page. Number is the key that Find, Numbers and Description look up.
struct TKnown {
    int Number;
    const char* Iconv; // glibc's name
    const char* Script; // for Description, translated in context "CodePage"
};

// The order of the rows gives the order of Numbers(). Find builds pages only from these rows, so
// KnownOf finds a row for every page obtained through Find or Get.
constexpr TKnown kKnown[] = {
    {1250, "CP1250", QT_TRANSLATE_NOOP("CodePage", "Central European")},
    {1251, "CP1251", QT_TRANSLATE_NOOP("CodePage", "Cyrillic")},
    {1252, "CP1252", QT_TRANSLATE_NOOP("CodePage", "Western European")},
    {1253, "CP1253", QT_TRANSLATE_NOOP("CodePage", "Greek")},
    {1254, "CP1254", QT_TRANSLATE_NOOP("CodePage", "Turkish")},
    {1255, "CP1255", QT_TRANSLATE_NOOP("CodePage", "Hebrew")},
    {1256, "CP1256", QT_TRANSLATE_NOOP("CodePage", "Arabic")},
    {1257, "CP1257", QT_TRANSLATE_NOOP("CodePage", "Baltic")},
    {1258, "CP1258", QT_TRANSLATE_NOOP("CodePage", "Vietnamese")},
    {874, "CP874", QT_TRANSLATE_NOOP("CodePage", "Thai")},
    {932, "CP932", QT_TRANSLATE_NOOP("CodePage", "Japanese")},
    {936, "CP936", QT_TRANSLATE_NOOP("CodePage", "Chinese Simplified")},
    {949, "CP949", QT_TRANSLATE_NOOP("CodePage", "Korean")},
    {950, "CP950", QT_TRANSLATE_NOOP("CodePage", "Chinese Traditional")},
};

// Linear search over the table. Returns null for a number that has no row.
const TKnown* KnownOf(int number) {
    for (const TKnown& k : kKnown)
        if (k.Number == number)
            return &k;
    return nullptr;
}

// Stands in for a byte that decodes to no character.
constexpr char16_t kReplacement = 0xFFFD;

// One iconv descriptor per code page and direction and thread: opening one
// costs more than converting a short text.
class TIconvCache {
public:
    // The cache is thread_local, so each thread's descriptors are closed when that thread ends.
    ~TIconvCache() {
        for (auto& [key, cd] : Open_)
            iconv_close(cd);
    }
    // Descriptors are keyed by the pair of iconv names. A failed iconv_open result is cached too,
    // so a name iconv lacks is not reopened on every call. Resetting the descriptor keeps shift
    // state left over from an earlier conversion out of this one.
    iconv_t Get(const char* to, const char* from) {
        const auto key = std::make_pair(std::string(to), std::string(from));
        auto it = Open_.find(key);
        if (it == Open_.end())
            it = Open_.emplace(key, iconv_open(to, from)).first;
        if (it->second != iconv_t(-1))
            iconv(it->second, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        return it->second;
    }

private:
    std::map<std::pair<std::string, std::string>, iconv_t> Open_;
};

// thread_local because an iconv descriptor carries conversion state and cannot serve two threads
// at once.
iconv_t Converter(const char* to, const char* from) {
    thread_local TIconvCache cache;
    return cache.Get(to, from);
}

// Lets the double-byte pages skip iconv for pure ASCII text, which is then read or written as
// Latin-1, byte for byte.
bool AllAscii(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    return true;
}

bool AllAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Bytes of a double-byte code page to UTF-16: a byte that starts no valid
// character becomes U+FFFD and the reading goes on with the next byte.
QString DecodeWithIconv(const char* name, const char* data, qsizetype size, bool* valid) {
    // When no descriptor could be opened, every byte becomes U+FFFD, and the text counts as valid
    // only when it is empty.
    iconv_t cd = Converter("UTF-16LE", name);
    bool all = true;
    QString result;
    if (cd == iconv_t(-1)) {
        result = QString(size, QChar(kReplacement));
        all = size == 0;
    } else {
        // Every byte gives at most one UTF-16 unit in these code pages, and a
        // byte replaced gives one; pairs need two, hence twice the room.
        std::vector<char16_t> out(size_t(size) * 2 + 4);
        // iconv takes a non-const input pointer but only reads through it.
        char* in = const_cast<char*>(data);
        size_t inLeft = size_t(size);
        char* outPtr = reinterpret_cast<char*>(out.data());
        // iconv counts room in bytes, two for each char16_t.
        size_t outLeft = out.size() * 2;
        while (inLeft > 0) {
            // A non-error return means all remaining input was converted. Otherwise the offending
            // byte is replaced and skipped, and conversion resumes after it. This applies to an
            // invalid sequence and to a lead byte cut off at the end of the data.
            if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1))
                break;
            if (errno == E2BIG)
                break; // cannot happen with the room above
            all = false;
            *reinterpret_cast<char16_t*>(outPtr) = kReplacement;
            outPtr += 2;
            outLeft -= 2;
            ++in;
            --inLeft;
            // Resets the descriptor so the byte after the skipped one starts from the initial
            // state.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        // A call with null input writes out any output that iconv still holds back.
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        // Bytes written divided by two gives the number of UTF-16 units.
        result = QString::fromUtf16(out.data(), (outPtr - reinterpret_cast<char*>(out.data())) / 2);
    }
    if (valid)
        *valid = all;
    return result;
}

// 0 means no explicit choice, so FileCodePage falls back to the locale. Atomic so any thread may
// set or read the choice.
std::atomic<int> g_choice{0};

} // namespace

// The tables of a one-byte code page, filled from iconv on first use.
struct TCodePage::TTables {
    // ToUnicode is the unit for each byte, and Defined tells whether that byte has a real
    // character. FromUnicode is indexed directly by a UTF-16 unit, so encoding needs one lookup
    // per unit.
    std::array<char16_t, 256> ToUnicode{};
    std::array<bool, 256> Defined{};
    // Byte of each UTF-16 unit, -1 for none.
    std::vector<int16_t> FromUnicode = std::vector<int16_t>(65536, -1);
};

TCodePage::TCodePage(int number) : Number_(number) {}

// Built once from kKnown, in the table's order.
const std::vector<int>& TCodePage::Numbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> n;
        for (const TKnown& k : kKnown)
            n.push_back(k.Number);
        return n;
    }();
    return numbers;
}

// One instance per code page, built on first call and kept for the program's life, so returned
// pointers stay valid. Returns null for a number outside the table.
const TCodePage* TCodePage::Find(int number) {
    static const auto pages = [] {
        std::map<int, std::unique_ptr<TCodePage>> all;
        for (const TKnown& k : kKnown)
            all.emplace(k.Number, std::unique_ptr<TCodePage>(new TCodePage(k.Number)));
        return all;
    }();
    const auto it = pages.find(number);
    return it == pages.end() ? nullptr : it->second.get();
}

// Accepts forms such as "1250", "cp1250", "windows1250" or "Windows-1250", ignoring case and
// surrounding spaces. The digits must name a known page, or the result is null.
const TCodePage* TCodePage::FindByName(const QString& name) {
    static const QRegularExpression form(QStringLiteral("^(?:windows-?|cp)?(\\d+)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = form.match(name.trimmed());
    return match.hasMatch() ? Find(match.captured(1).toInt()) : nullptr;
}

// An unknown number falls back to 1252. 1252 is in the table, so the result is always a page.
const TCodePage& TCodePage::Get(int number) {
    const TCodePage* page = Find(number);
    return page ? *page : *Find(1252);
}

bool TCodePage::DoubleByte() const { return Number_ == 932 || Number_ == 936 || Number_ == 949 || Number_ == 950; }

QString TCodePage::Name() const { return QStringLiteral("Windows-%1").arg(Number_); }

QString TCodePage::Description() const {
    const TKnown* k = KnownOf(Number_);
    //: %1 is the name of a writing system or region, %2 the code page's name, such as Windows-1250.
    return QCoreApplication::translate("CodePage", "%1 (%2)")
        .arg(QCoreApplication::translate("CodePage", k ? k->Script : ""), Name());
}

// Double-checked initialisation. The acquire load lets a ready table be used without locking. The
// second check, under a mutex shared by all pages, stops two threads from both building the
// tables.
const TCodePage::TTables& TCodePage::Tables() const {
    if (const TTables* ready = Tables_.load(std::memory_order_acquire))
        return *ready;
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
    if (const TTables* ready = Tables_.load(std::memory_order_relaxed))
        return *ready;
    auto* t = new TTables;
    // Bytes below 0x80 map to themselves and need no iconv call.
    for (int b = 0; b < 0x80; ++b) {
        t->ToUnicode[size_t(b)] = char16_t(b);
        t->Defined[size_t(b)] = true;
    }
    const char* name = KnownOf(Number_)->Iconv;
    // Each high byte is decoded on its own. It counts as defined only when iconv accepted it and
    // it gave exactly one UTF-16 unit.
    for (int b = 0x80; b < 0x100; ++b) {
        const char byte = char(b);
        bool valid = false;
        const QString one = DecodeWithIconv(name, &byte, 1, &valid);
        t->Defined[size_t(b)] = valid && one.size() == 1;
        t->ToUnicode[size_t(b)] = t->Defined[size_t(b)] ? one.at(0).unicode() : kReplacement;
    }
    if (Number_ == 1252) {
        // Bytes 81, 8D, 8F, 90 and 9D stand for the C1 controls of the same
        // value, as Windows reads them, so that no byte is lost.
        for (const int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
            t->ToUnicode[size_t(b)] = char16_t(b);
            t->Defined[size_t(b)] = true;
        }
    }
    // Builds the reverse map from the defined bytes. When two bytes give the same unit, the higher
    // byte is the one encoding produces.
    for (int b = 0; b < 0x100; ++b)
        if (t->Defined[size_t(b)])
            t->FromUnicode[t->ToUnicode[size_t(b)]] = int16_t(b);
    // The release store pairs with the acquire load above, so other threads see fully filled
    // tables.
    Tables_.store(t, std::memory_order_release); // kept for the life of the program
    return *t;
}

// Double-byte pages use iconv, except for all-ASCII data. One-byte pages use the tables: an
// undefined high byte gives U+FFFD and clears valid.
QString TCodePage::Decode(const char* data, qsizetype size, bool* valid) const {
    if (DoubleByte()) {
        if (AllAscii(data, size)) {
            if (valid)
                *valid = true;
            return QString::fromLatin1(data, size);
        }
        return DecodeWithIconv(KnownOf(Number_)->Iconv, data, size, valid);
    }
    const TTables& t = Tables();
    // Output has the input's length, one unit per byte.
    QString result(size, Qt::Uninitialized);
    QChar* out = result.data();
    bool all = true;
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (b < 0x80) {
            out[i] = QChar(b);
        } else {
            out[i] = QChar(t.ToUnicode[b]);
            all = all && t.Defined[b];
        }
    }
    if (valid)
        *valid = all;
    return result;
}

// Without a descriptor, each UTF-16 unit becomes '?', and ok stays true only for empty text.
QByteArray TCodePage::EncodeWithIconv(const QString& text, bool* ok) const {
    iconv_t cd = Converter(KnownOf(Number_)->Iconv, "UTF-16LE");
    bool all = cd != iconv_t(-1) || text.isEmpty();
    QByteArray out;
    if (cd == iconv_t(-1)) {
        out = QByteArray(text.size(), '?');
    } else {
        // At most two bytes for each UTF-16 unit (a base letter and its
        // accent in Vietnamese, or a double-byte character).
        out.resize(text.size() * 2 + 8);
        char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.constData()));
        // Input length in bytes, two per UTF-16 unit.
        size_t inLeft = size_t(text.size()) * 2;
        char* outPtr = out.data();
        size_t outLeft = size_t(out.size());
        while (inLeft > 0) {
            if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1))
                break;
            if (errno == E2BIG)
                break; // cannot happen with the room above
            all = false;
            *outPtr++ = '?';
            --outLeft;
            // Past the character: both halves of a surrogate pair.
            const auto unit = *reinterpret_cast<const char16_t*>(in);
            const size_t skip = QChar::isHighSurrogate(unit) && inLeft >= 4 ? 4 : 2;
            in += skip;
            // The min keeps inLeft from wrapping below zero.
            inLeft -= std::min(skip, inLeft);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        // Writes out any output that iconv still holds back.
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        out.truncate(outPtr - out.data());
    }
    if (ok)
        *ok = all;
    return out;
}

// On one-byte pages, a unit missing from the table sends the whole text to iconv. For example, a
// base letter followed by a combining mark can be composed there into one byte.
QByteArray TCodePage::Encode(const QString& text, bool* ok) const {
    if (DoubleByte()) {
        if (AllAscii(text)) {
            if (ok)
                *ok = true;
            return text.toLatin1();
        }
        return EncodeWithIconv(text, ok);
    }
    const TTables& t = Tables();
    // On the table path every unit becomes exactly one byte.
    QByteArray result(text.size(), Qt::Uninitialized);
    char* out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            out[i] = char(c);
            continue;
        }
        const int16_t b = t.FromUnicode[c];
        if (b < 0) {
            // A letter the table has not: Vietnamese and Hebrew write some
            // as a base letter and a combining mark, which iconv composes.
            return EncodeWithIconv(text, ok);
        }
        out[i] = char(b);
    }
    if (ok)
        *ok = true;
    return result;
}

// Encodes only to learn whether encoding succeeds; the bytes are discarded.
bool TCodePage::CanEncode(const QString& text) const {
    bool ok = false;
    Encode(text, &ok);
    return ok;
}

// Tests each code point alone, keeping surrogate pairs whole. Each refused character is listed
// once, in the order it first appears.
QString TCodePage::Unencodable(const QString& text) const {
    QString refused;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!refused.contains(one) && !CanEncode(one))
            refused += one;
    }
    return refused;
}

// ---------------------------------------------------------------- kept bytes

TKeptBytes TKeptBytes::Read(const QByteArray& bytes, const TCodePage& codePage) {
    TKeptBytes kept;
    // The original bytes are kept, so unchanged text is written back byte for byte.
    kept.Bytes = bytes;
    kept.Text = codePage.Decode(bytes, &kept.Valid);
    return kept;
}

// Unchanged text returns the original bytes exactly, even bytes that decoded to U+FFFD. Edited
// text is encoded again, and characters the page cannot hold are written as '?'.
QByteArray TKeptBytes::Write(const QString& text, const TCodePage& codePage) const {
    if (text == Text)
        return Bytes;
    return codePage.Encode(text);
}

// ---------------------------------------------------------------- choosing

int CodePageForLocale(const QString& localeName) {
    QString name = localeName;
    // The @latin modifier is checked before the section calls below cut it off.
    const bool latin = name.contains(QStringLiteral("@latin"), Qt::CaseInsensitive);
    // Strips the encoding and modifier; for example, "sr_RS.UTF-8@latin" becomes "sr_RS".
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return 1252;
    const QLocale locale(name);
    switch (locale.language()) {
    case QLocale::Polish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Hungarian:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Romanian:
    case QLocale::Albanian:
    case QLocale::Bosnian:
    case QLocale::LowerSorbian:
    case QLocale::UpperSorbian:
        return 1250;
    case QLocale::Serbian:
        // Serbian is Latin through either the @latin modifier or the locale's script.
        return latin || locale.script() == QLocale::LatinScript ? 1250 : 1251;
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Macedonian:
    case QLocale::Kazakh:
    case QLocale::Kyrgyz:
    case QLocale::Tatar:
    case QLocale::Bashkir:
    case QLocale::Mongolian:
    case QLocale::Tajik:
    case QLocale::Sakha:
        return 1251;
    case QLocale::Uzbek:
        return latin || locale.script() == QLocale::LatinScript ? 1254 : 1251;
    case QLocale::Azerbaijani:
        // Azerbaijani uses 1254 unless its script is Cyrillic.
        return locale.script() == QLocale::CyrillicScript ? 1251 : 1254;
    case QLocale::Greek:
        return 1253;
    case QLocale::Turkish:
        return 1254;
    case QLocale::Hebrew:
    case QLocale::Yiddish:
        return 1255;
    case QLocale::Arabic:
    case QLocale::Persian:
    case QLocale::Urdu:
    case QLocale::Uyghur:
    case QLocale::Pashto:
    case QLocale::Sindhi:
        return 1256;
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
        return 1257;
    case QLocale::Vietnamese:
        return 1258;
    case QLocale::Thai:
        return 874;
    case QLocale::Japanese:
        return 932;
    case QLocale::Korean:
        return 949;
    // Traditional script, or the territory Taiwan, Hong Kong or Macao, gives 950. For example,
    // "zh_TW" gives 950 and "zh_CN" gives 936.
    case QLocale::Chinese: {
        if (locale.script() == QLocale::TraditionalChineseScript)
            return 950;
        const auto t = locale.territory();
        return t == QLocale::Taiwan || t == QLocale::HongKong || t == QLocale::Macao ? 950 : 936;
    }
    default:
        return 1252;
    }
}

// Takes the first non-empty value of LC_ALL, LC_CTYPE and LANG, in that order. Returns "C" when
// all three are empty.
QString TextLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

// A number that Find does not know resets the choice to 0, which restores the locale's page.
void SetCodePageChoice(int number) { g_choice = TCodePage::Find(number) ? number : 0; }

int CodePageChoice() { return g_choice; }

// An explicit choice wins. Otherwise the page comes from the locale, worked out once on the first
// call, so later changes to the environment variables have no effect.
const TCodePage& FileCodePage() {
    const int choice = g_choice;
    if (choice != 0)
        return TCodePage::Get(choice);
    static const int fromLocale = CodePageForLocale(TextLocaleName());
    return TCodePage::Get(fromLocale);
}

} // namespace scn
