// Texts of question files in the Windows code pages: the converter against
// iconv itself, questions written and read in each code page, files kept
// byte for byte, and the code page chosen from the locale.

#include "PqFixtures.h"
#include "platform/CodePage.h"
#include "questions/Question.h"

#include <QBuffer>
#include <QtTest>
#include <iconv.h>

namespace {

// What glibc's iconv itself makes of text, called directly rather than
// through the converter's tables; null when iconv refuses the text.
QByteArray IconvBytes(int codePage, const QString& text) {
    iconv_t cd = iconv_open(QByteArray("CP" + QByteArray::number(codePage)).constData(), "UTF-16LE");
    if (cd == iconv_t(-1))
        return {};
    QByteArray out(text.size() * 4 + 8, '\0');
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.constData()));
    size_t inLeft = size_t(text.size()) * 2, outLeft = size_t(out.size());
    char* outPtr = out.data();
    const bool done = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1) &&
                      iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != size_t(-1);
    iconv_close(cd);
    return done ? out.left(outPtr - out.data()) : QByteArray();
}

QByteArray Le32(int32_t v) {
    QByteArray b(4, '\0');
    fixtures::PutU32(b, 0, uint32_t(v));
    return b;
}

QByteArray Counted(const QByteArray& text) { return Le32(int32_t(text.size())) + text; }

// A question file with these bytes as its instructions, one label and the
// label font's face name, laid out field by field.
QByteArray FileOf(const QByteArray& instructions, const QByteArray& label, const QByteArray& face) {
    QByteArray f = Le32(8082) + Counted(instructions) + QByteArray(1, '\1') + QByteArray(32, '\0') + Le32(1);
    f += Counted(label) + Le32(10) + Le32(20) + Le32(90) + Le32(40) + Le32(5) + Le32(6);
    f += Le32(0) + Le32(0xFFFFFF) + Le32(50) + Le32(50) + Le32(50) + Le32(50);
    f += Counted(face) + Le32(10) + QByteArray(1, '\0') + QByteArray::fromHex("080000FF");
    f += QByteArray::fromHex("0000803F") + QByteArray(1, '\0');
    return f;
}

struct Fixture {
    TQuestion q;
};

// A text of each code page's own script, and a second one for the label.
void ScriptTexts() {
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<QString>("word");
    auto row = [](int cp, const char16_t* instructions, const char16_t* word) {
        QTest::addRow("%d", cp) << cp << QString::fromUtf16(instructions) << QString::fromUtf16(word);
    };
    row(1250, u"Podpisz części rysunku.", u"Wątroba żółć");
    row(1251, u"Подпишите части рисунка.", u"Серце, лёгкие");
    row(1252, u"Légendez le schéma – 5 €.", u"Cœur, poumon");
    row(1253, u"Ονομάστε τα μέρη.", u"Καρδιά");
    row(1254, u"Şekli etiketleyin.", u"Kalp, ığüşöç İ");
    row(1255, u"סמנו את החלקים.", u"לב");
    row(1256, u"سمِّ أجزاء الرسم.", u"قلب");
    row(1257, u"Pažymėkite dalis.", u"Širdis ąčęėįšųūž");
    row(1258, u"Ghi tên các bộ phận.", u"Trái tim, ơư đ");
    row(874, u"ติดป้ายชื่อส่วนต่างๆ", u"หัวใจ");
    row(932, u"図の各部に名前を付けなさい。", u"心臓 ｼﾝｿﾞｳ");
    row(936, u"给图的各部分标上名称。", u"心脏");
    row(949, u"그림의 각 부분에 이름을 붙이세요.", u"심장");
    row(950, u"請標出圖的各部分。", u"心臟");
}

QString Nfc(const QString& s) { return s.normalized(QString::NormalizationForm_C); }

} // namespace

class TestCodePages : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir.isValid()); }
    void converterAgreesWithIconv_data() { ScriptTexts(); }
    void converterAgreesWithIconv();
    void windows1252KeepsEveryByte();
    void questionInEachCodePage_data() { ScriptTexts(); }
    void questionInEachCodePage();
    void unchangedFileKeepsItsBytes_data();
    void unchangedFileKeepsItsBytes();
    void editedTextIsWrittenAfresh();
    void unencodableCharactersNamed_data();
    void unencodableCharactersNamed();
    void codePageOfLocale_data();
    void codePageOfLocale();
    void namesAndChoice();

private:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QByteArray Save(TQuestion& q) {
        q.SaveToFile(Path("save.pq"));
        QFile f(Path("save.pq"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Load(TQuestion& q, const QByteArray& bytes, int codePage) {
        QFile f(Path("load.pq"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
        f.close();
        q.LoadFromFile(Path("load.pq"), codePage);
    }
    QTemporaryDir dir;
};

void TestCodePages::converterAgreesWithIconv() {
    QFETCH(int, codePage);
    QFETCH(QString, instructions);
    QFETCH(QString, word);
    const scn::TCodePage& cp = scn::TCodePage::Get(codePage);
    for (const QString& text : {instructions, word}) {
        const QByteArray expected = IconvBytes(codePage, text);
        QVERIFY2(!expected.isEmpty(), qPrintable(text));
        bool ok = false;
        QCOMPARE(cp.Encode(text, &ok).toHex(' '), expected.toHex(' '));
        QVERIFY(ok);
        QVERIFY(cp.CanEncode(text));
        bool valid = false;
        QCOMPARE(Nfc(cp.Decode(expected, &valid)), Nfc(text));
        QVERIFY(valid);
    }
}

void TestCodePages::windows1252KeepsEveryByte() {
    const scn::TCodePage& cp = scn::TCodePage::Get(1252);
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    bool valid = false;
    const QString text = cp.Decode(all, &valid);
    QVERIFY(valid);
    QCOMPARE(text.size(), 256);
    bool ok = false;
    QCOMPARE(cp.Encode(text, &ok), all);
    QVERIFY(ok);
    // The five bytes the code page leaves undefined are the C1 controls.
    QCOMPARE(cp.Decode(QByteArray::fromHex("80818D8F909D9FE9")),
             QString::fromUtf16(u"\u20AC\u0081\u008D\u008F\u0090\u009D\u0178\u00E9"));
    QCOMPARE(cp.Encode(QString::fromUtf16(u"a\u0416b"), &ok), QByteArray("a?b"));
    QVERIFY(!ok);
}

void TestCodePages::questionInEachCodePage() {
    QFETCH(int, codePage);
    QFETCH(QString, instructions);
    QFETCH(QString, word);
    Fixture src;
    src.q.CodePage = codePage;
    src.q.Instructions = instructions;
    src.q.AppendLabel({10, 20, 90, 40}, word, {5, 6});
    src.q.LabelFont.Name = QStringLiteral("arial");
    const QByteArray saved = Save(src.q);
    const QByteArray expected = FileOf(IconvBytes(codePage, instructions), IconvBytes(codePage, word), "arial");
    QCOMPARE(saved.toHex(' '), expected.toHex(' '));

    Fixture dst;
    Load(dst.q, saved, codePage);
    QCOMPARE(dst.q.CodePage, codePage);
    QVERIFY(!dst.q.UnreadableText);
    QCOMPARE(Nfc(dst.q.Instructions), Nfc(instructions));
    QCOMPARE(Nfc(dst.q.GetLabelText(0)), Nfc(word));
    QCOMPARE(Nfc(dst.q.LabelWord(0)), Nfc(word));
    // Read in the code page of another script, the same bytes give other
    // letters: the file is read in the code page asked for.
    Fixture other;
    Load(other.q, saved, codePage == 1251 ? 1253 : 1251);
    QVERIFY(Nfc(other.q.GetLabelText(0)) != Nfc(word));
}

void TestCodePages::unchangedFileKeepsItsBytes_data() {
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<bool>("unreadable");
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high.append(char(b));
    for (const int cp : scn::TCodePage::Numbers()) {
        if (scn::TCodePage::Get(cp).DoubleByte())
            continue;
        // Every byte from 0x80 up, the undefined ones included.
        QTest::addRow("%d every byte", cp) << cp << high << (cp != 1252 && cp != 1256);
    }
    // Two byte sequences of one character (NEC and IBM rows), and a lead
    // byte with no second byte at the end.
    QTest::addRow("932 duplicates") << 932 << QByteArray::fromHex("ed40fa5c8740") << false;
    QTest::addRow("932 cut short") << 932 << QByteArray::fromHex("9053919f90") << true;
    QTest::addRow("936 bad pair") << 936 << QByteArray::fromHex("d0c4ff41d4e0") << true;
    QTest::addRow("949 bad pair") << 949 << QByteArray::fromHex("bdc9c0e5c9ff") << true;
    QTest::addRow("950 bad pair") << 950 << QByteArray::fromHex("a4dfc5d180ff") << true;
    // Vietnamese written as a letter and a combining accent, which iconv
    // would write back composed.
    QTest::addRow("1258 decomposed") << 1258 << QByteArray::fromHex("61ec") << false;
}

void TestCodePages::unchangedFileKeepsItsBytes() {
    QFETCH(int, codePage);
    QFETCH(QByteArray, label);
    QFETCH(bool, unreadable);
    const QByteArray file = FileOf(label, label, label);
    Fixture f;
    Load(f.q, file, codePage);
    QCOMPARE(f.q.UnreadableText, unreadable);
    QCOMPARE(f.q.LabelFont.Name, f.q.GetLabelText(0));
    QCOMPARE(Save(f.q).toHex(' '), file.toHex(' '));
}

void TestCodePages::editedTextIsWrittenAfresh() {
    // Bytes that stand for nothing in Windows-1253 are kept while their
    // texts stay as read; a text the user changed is written from its new
    // letters, and the others keep their bytes.
    const QByteArray odd = QByteArray::fromHex("c1aad2");
    const QByteArray file = FileOf(odd, odd, "arial");
    Fixture f;
    Load(f.q, file, 1253);
    QVERIFY(f.q.UnreadableText);
    QCOMPARE(f.q.GetLabelText(0), QString::fromUtf16(u"\u0391\uFFFD\uFFFD"));
    f.q.SetLabelText(0, QString::fromUtf16(u"\u0391\u0392"));
    QCOMPARE(Save(f.q).toHex(' '), FileOf(odd, QByteArray::fromHex("c1c2"), "arial").toHex(' '));
    // Put back as it was read, the text gets its own bytes again.
    f.q.SetLabelText(0, QString::fromUtf16(u"\u0391\uFFFD\uFFFD"));
    QCOMPARE(Save(f.q).toHex(' '), file.toHex(' '));
    // A copy of the question keeps them too.
    Fixture copy;
    copy.q.Assign(&f.q);
    QCOMPARE(copy.q.CodePage, 1253);
    copy.q.LabelFont.Name = QStringLiteral("arial");
    QCOMPARE(Save(copy.q).toHex(' '), file.toHex(' '));
}

void TestCodePages::unencodableCharactersNamed_data() {
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refused");
    QTest::newRow("Greek in 1250") << 1250 << QString::fromUtf16(u"Wątroba Καρδιά") << QString::fromUtf16(u"Καρδιά");
    QTest::newRow("Polish in 1250") << 1250 << QString::fromUtf16(u"Wątroba żółć") << QString();
    QTest::newRow("Polish in 1252") << 1252 << QString::fromUtf16(u"Wątroba") << QString::fromUtf16(u"ą");
    QTest::newRow("emoji in 932") << 932 << QString::fromUtf16(u"心臓\U0001F600") << QString::fromUtf16(u"\U0001F600");
    QTest::newRow("Hangul in 936") << 936 << QString::fromUtf16(u"心脏 심장") << QString::fromUtf16(u"심장");
    QTest::newRow("Vietnamese composed in 1258") << 1258 << QString::fromUtf16(u"Tiếng Việt") << QString();
    QTest::newRow("Thai in 1258") << 1258 << QString::fromUtf16(u"Tim หัวใจ") << QString::fromUtf16(u"หัวใจ");
}

void TestCodePages::unencodableCharactersNamed() {
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QFETCH(QString, refused);
    const scn::TCodePage& cp = scn::TCodePage::Get(codePage);
    QCOMPARE(cp.Unencodable(text), refused);
    QCOMPARE(cp.CanEncode(text), refused.isEmpty());
}

void TestCodePages::codePageOfLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("codePage");
    const std::pair<const char*, int> rows[] = {
        {"pl_PL.UTF-8", 1250}, {"cs_CZ", 1250},      {"sr_RS@latin", 1250}, {"ru_RU.UTF-8", 1251},
        {"uk_UA.UTF-8", 1251}, {"sr_RS", 1251},      {"de_DE.UTF-8", 1252}, {"en_GB", 1252},
        {"el_GR.UTF-8", 1253}, {"tr_TR.UTF-8", 1254}, {"he_IL.UTF-8", 1255}, {"ar_EG.UTF-8", 1256},
        {"fa_IR", 1256},       {"lt_LT", 1257},      {"vi_VN", 1258},       {"th_TH.UTF-8", 874},
        {"ja_JP.UTF-8", 932},  {"zh_CN.UTF-8", 936}, {"ko_KR.UTF-8", 949},  {"zh_TW.UTF-8", 950},
        {"zh_HK", 950},        {"C", 1252},          {"POSIX", 1252},       {"", 1252},
        {"hi_IN", 1252},
    };
    for (const auto& [locale, cp] : rows)
        QTest::newRow(*locale ? locale : "empty") << QString::fromLatin1(locale) << cp;
}

void TestCodePages::codePageOfLocale() {
    QFETCH(QString, locale);
    QFETCH(int, codePage);
    QCOMPARE(scn::CodePageForLocale(locale), codePage);
}

void TestCodePages::namesAndChoice() {
    QCOMPARE(scn::TCodePage::Numbers().size(), size_t(14));
    for (const char* name : {"1251", "cp1251", "CP1251", "windows-1251", "Windows1251"})
        QCOMPARE(scn::TCodePage::FindByName(QString::fromLatin1(name)), scn::TCodePage::Find(1251));
    for (const char* name : {"1251x", "utf-8", "437", ""})
        QVERIFY2(!scn::TCodePage::FindByName(QString::fromLatin1(name)), name);
    QCOMPARE(scn::TCodePage::Get(950).Description(), QStringLiteral("Chinese Traditional (Windows-950)"));

    scn::SetCodePageChoice(1257);
    QCOMPARE(scn::FileCodePage().Number(), 1257);
    QCOMPARE(TQuestion().CodePage, 1257); // a new question takes the choice
    scn::SetCodePageChoice(4711);          // not a code page: automatic
    QCOMPARE(scn::CodePageChoice(), 0);
    QCOMPARE(scn::FileCodePage().Number(), scn::CodePageForLocale(scn::TextLocaleName()));
}

QTEST_MAIN(TestCodePages)
#include "tst_codepages.moc"
