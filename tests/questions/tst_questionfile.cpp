// The .pq file: exact bytes, round trips, the older layout, damaged and
// hostile files, kept picture bytes, pictures stored as bitmaps, atomic saves.

#include "PqFixtures.h"
#include "platform/CodePage.h"
#include "questions/Question.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <tuple>
#include <QtTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Fixture {
    TQuestion q;
};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray Le32(int32_t v) {
    QByteArray b(4, '\0');
    fixtures::PutU32(b, 0, uint32_t(v));
    return b;
}

// Runs fn and returns the message of the Exception it raised ("" if none).
QString ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Exception& e) {
        return e.Message;
    }
    return {};
}

// Folder permissions hold for everyone but root: a test run as root acts as
// the user "nobody" while this lives (files it should reach are made
// readable or writable for others).
class TAsOrdinaryUser {
public:
    TAsOrdinaryUser() {
        if (geteuid() == 0)
            Switched_ = seteuid(65534) == 0;
    }
    ~TAsOrdinaryUser() {
        if (Switched_ && seteuid(0) != 0)
            qFatal("could not become root again");
    }
    TAsOrdinaryUser(const TAsOrdinaryUser&) = delete;
    TAsOrdinaryUser& operator=(const TAsOrdinaryUser&) = delete;

private:
    bool Switched_ = false;
};

// The largest file this process may write, for a while.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Old_);
        OldSignal_ = std::signal(SIGXFSZ, SIG_IGN); // a write past it fails instead
        rlimit limit = Old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Old_);
        std::signal(SIGXFSZ, OldSignal_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit Old_{};
    void (*OldSignal_)(int) = SIG_DFL;
};

ino_t Inode(const QString& path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TestQuestionFile : public QObject {
    Q_OBJECT
private slots:
    // The byte-exact files below are Windows-1252, whatever the locale.
    void initTestCase() { scn::SetCodePageChoice(1252); }
    void init() { QVERIFY(dir.isValid()); }
    void defaultQuestionBytes();
    void roundTripEveryField();
    void labelCornerCases();
    void fontStyleByteKept();
    void oldVersionFile();
    void notAQuestionFile_data();
    void notAQuestionFile();
    void truncatedAtEveryLength();
    void absurdLengths_data();
    void absurdLengths();
    void labelCountZeroOrLess();
    void pictureKindWithoutDataKeepsPicture_data();
    void pictureKindWithoutDataKeepsPicture();
    void pictureBytesKept_data();
    void pictureBytesKept();
    void pictureStoredAsBitmap_data();
    void pictureStoredAsBitmap();
    void failedSaveKeepsOldFile();
    void saveInReadOnlyFolder();
    void unopenableFiles();
    void writeSeedCorpus();

private:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QByteArray SaveBytes(TQuestion& q) {
        q.SaveToFile(Path("save.pq"));
        return ReadAll(Path("save.pq"));
    }
    void LoadBytes(TQuestion& q, const QByteArray& bytes) {
        WriteAll(Path("load.pq"), bytes);
        q.LoadFromFile(Path("load.pq"));
    }
    // A small file: the filled question, with a bitmap.
    QByteArray SampleFile() {
        Fixture f;
        fixtures::FillQuestion(f.q);
        f.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(6, 5));
        return SaveBytes(f.q);
    }
    QTemporaryDir dir;
};

void TestQuestionFile::defaultQuestionBytes() {
    Fixture f;
    f.q.LabelFont.Name = "arial";
    const QByteArray bytes = SaveBytes(f.q);
    QByteArray expected;
    expected += QByteArray::fromHex("921F0000") + Le32(55) + "Click on one of the boxes and choose the correct label.";
    expected += QByteArray::fromHex("01") + QByteArray(32, '\0') + Le32(0);  // kind, reserved, labels
    expected += Le32(0x000000) + Le32(0xFFFFFF);                             // line, fill
    expected += Le32(50) + Le32(50) + Le32(50) + Le32(50);                   // margins
    expected += Le32(5) + "arial" + Le32(10) + QByteArray(1, '\0') + QByteArray::fromHex("080000FF");
    expected += QByteArray::fromHex("0000803F") + QByteArray(1, '\0');      // scale 1.0, no picture
    QCOMPARE(bytes.size(), 147);
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
}

void TestQuestionFile::roundTripEveryField() {
    Fixture src;
    fixtures::FillQuestion(src.q);
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high.append(char(b));
    src.q.Instructions += scn::TCodePage::Get(1252).Decode(high);
    src.q.AppendLabel({1, 2, 3, 4}, scn::TCodePage::Get(1252).Decode(high), {5, 6});
    src.q.SetAnswered(0, true);
    src.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(40, 20));
    const QByteArray saved = SaveBytes(src.q);
    QVERIFY(saved.contains(high)); // every byte 0x80-0xFF stored as itself

    Fixture dst;
    LoadBytes(dst.q, saved);
    QCOMPARE(dst.q.Instructions, src.q.Instructions);
    QCOMPARE(dst.q.QuestionKind, src.q.QuestionKind);
    QCOMPARE(dst.q.Reserved, src.q.Reserved);
    QCOMPARE(dst.q.LabelCount(), src.q.LabelCount());
    for (int i = 0; i < src.q.LabelCount(); ++i) {
        QCOMPARE(dst.q.GetLabelText(i), src.q.GetLabelText(i));
        QCOMPARE(dst.q.LabelWord(i), src.q.LabelWord(i));
        QCOMPARE(dst.q.GetLabelBox(i), src.q.GetLabelBox(i));
        QCOMPARE(dst.q.Label(i)->Target, src.q.Label(i)->Target);
        QVERIFY(!dst.q.GetAnswered(i));
    }
    QCOMPARE(dst.q.LineColour, src.q.LineColour);
    QCOMPARE(dst.q.FillColour, src.q.FillColour);
    QCOMPARE(dst.q.Margins(), src.q.Margins());
    // Neither question is shown anywhere: the label font is the question's own.
    QCOMPARE(dst.q.LabelFont, src.q.LabelFont);
    QVERIFY(dst.q.LabelFont != TFont{});
    QCOMPARE(dst.q.Scale, 0.75f);
    QCOMPARE(dst.q.Version, 8082);
    QCOMPARE(dst.q.Picture.Graphic->Kind(), TGraphicKind::Bitmap);
    QCOMPARE(dst.q.Picture.Graphic->SaveToBytes(), src.q.Picture.Graphic->SaveToBytes());
    // 40 x 20 at 0.75 = 30 x 15, plus margins 12 + 40 and -3 + 0.
    QCOMPARE(QSize(dst.q.CanvasWidth, dst.q.CanvasHeight), QSize(82, 12));
    QCOMPARE(SaveBytes(dst.q), saved); // and written back byte for byte
}

void TestQuestionFile::labelCornerCases() {
    Fixture f;
    f.q.AppendLabel({-100, -200, -50, -150}, QString(), {-1, INT32_MIN});
    f.q.AppendLabel({INT32_MIN, 0, INT32_MAX, 1}, "dup", {INT32_MAX, 0});
    f.q.AppendLabel({0, 0, 1, 1}, "dup", {0, 0});
    const QByteArray bytes = SaveBytes(f.q);
    // An empty text is a zero length followed directly by the box.
    const int record = 45 + 55;
    QCOMPARE(bytes.mid(record, 8).toHex(), (Le32(0) + Le32(-100)).toHex());
    Fixture g;
    LoadBytes(g.q, bytes);
    QCOMPARE(g.q.LabelCount(), 3);
    QCOMPARE(g.q.GetLabelText(0), QString());
    QCOMPARE(g.q.GetLabelBox(0), (TRect{-100, -200, -50, -150}));
    QCOMPARE(g.q.Label(0)->Target, (TPoint{-1, INT32_MIN}));
    QCOMPARE(g.q.GetLabelBox(1), (TRect{INT32_MIN, 0, INT32_MAX, 1}));
    QCOMPARE(g.q.GetLabelText(1), g.q.GetLabelText(2));
}

// The font style byte is written back as it was read, bits that stand for
// no style included, until the style is changed.
void TestQuestionFile::fontStyleByteKept() {
    Fixture f;
    f.q.LabelFont.Name = QStringLiteral("Arial");
    f.q.LabelFont.Style = fsBold;
    QByteArray bytes = SaveBytes(f.q);
    const qsizetype at = bytes.indexOf("Arial") + 5 + 4; // after the name and the size
    QCOMPARE(uint8_t(bytes[at]), uint8_t(fsBold));
    bytes[at] = char(0xF1); // bold, and four bits no style stands for

    Fixture g;
    LoadBytes(g.q, bytes);
    QCOMPARE(g.q.LabelFont.Style, uint8_t(fsBold));
    QCOMPARE(SaveBytes(g.q), bytes);
    // Another style is written as it is.
    g.q.LabelFont.Style = fsItalic | fsUnderline;
    QByteArray changed = bytes;
    changed[at] = char(fsItalic | fsUnderline);
    QCOMPARE(SaveBytes(g.q), changed);
    // Back to bold: the byte as it was read.
    g.q.LabelFont.Style = fsBold;
    QCOMPARE(SaveBytes(g.q), bytes);
}

void TestQuestionFile::oldVersionFile() {
    Fixture src;
    fixtures::FillQuestion(src.q);
    src.q.Scale = 1.0f;
    src.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(30, 20));
    const QByteArray current = SaveBytes(src.q);
    // The older layout: version 8081 and no scale field before the picture kind.
    const QByteArray bmp = src.q.Picture.Graphic->SaveToBytes();
    const int kindAt = int(current.size() - bmp.size() - 4 - 1);
    QByteArray old = current;
    old.remove(kindAt - 4, 4);
    old.replace(0, 4, QByteArray::fromHex("911F0000"));

    Fixture f;
    f.q.Scale = 0.3f;
    LoadBytes(f.q, old);
    QCOMPARE(f.q.Scale, 1.0f);
    QCOMPARE(f.q.Version, 8082);
    QCOMPARE(QSize(f.q.CanvasWidth, f.q.CanvasHeight), QSize(30 + 12 + 40, 20 - 3 + 0));
    QCOMPARE(f.q.LabelCount(), src.q.LabelCount());
    const QByteArray resaved = SaveBytes(f.q);
    QCOMPARE(resaved.size(), old.size() + 4);
    QCOMPARE(resaved, current);
}

void TestQuestionFile::notAQuestionFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("three bytes") << QByteArray::fromHex("921F00");
    QTest::newRow("bitmap") << fixtures::BmpBytes(4, 4);
    QTest::newRow("version 8083") << QByteArray::fromHex("931F0000") + QByteArray(200, '\0');
    QTest::newRow("version 8082 big-endian") << QByteArray::fromHex("00001F92") + QByteArray(200, '\0');
}

void TestQuestionFile::notAQuestionFile() {
    QFETCH(QByteArray, bytes);
    Fixture f;
    fixtures::FillQuestion(f.q);
    f.q.Version = 8082;
    const QString error = ErrorOf([&] { LoadBytes(f.q, bytes); });
    QCOMPARE(error, QString("Not a valid picture question file"));
    QVERIFY_THROWS_EXCEPTION(EBadFile, LoadBytes(f.q, bytes)); // the file error, no other kind
    // Unchanged.
    QCOMPARE(f.q.LabelCount(), 4);
    QCOMPARE(f.q.QuestionKind, uint8_t(7));
    QCOMPARE(f.q.LabelFont.Name, QString("Times New Roman"));
}

void TestQuestionFile::truncatedAtEveryLength() {
    const QByteArray full = SampleFile();
    const int pictureStart = int(full.size() - fixtures::BmpBytes(6, 5).size());
    for (int len = 0; len < full.size(); ++len) {
        Fixture f;
        f.q.CanvasWidth = 123;
        const QString error = ErrorOf([&] { LoadBytes(f.q, full.left(len)); });
        QVERIFY2(!error.isEmpty(), qPrintable(QString("length %1 was accepted").arg(len)));
        QCOMPARE(error, len < 4 ? QString("Not a valid picture question file") : QString("Stream read error"));
        QCOMPARE(f.q.Version, 8082);
        QCOMPARE(f.q.CanvasWidth, 123); // not recomputed
        QVERIFY(!f.q.Picture.HasGraphic());
        if (len >= pictureStart) {
            // Everything before the picture was read.
            QCOMPARE(f.q.LabelCount(), 4);
            QCOMPARE(f.q.LineColour, TColor(0x00336699));
            QCOMPARE(f.q.LabelFont.Name, QString("Times New Roman"));
            QCOMPARE(f.q.Scale, 0.75f);
        }
    }
    Fixture f;
    LoadBytes(f.q, full);
    QVERIFY(f.q.Picture.HasGraphic());
}

void TestQuestionFile::absurdLengths_data() {
    // A file of one label and no picture, with a field patched.
    Fixture f;
    f.q.Instructions = "abc";
    f.q.LabelFont.Name = "arial";
    // Read as the length of a further label, this colour claims 2 GB.
    f.q.LineColour = 0x7F000000;
    f.q.AppendLabel({1, 2, 3, 4}, "word", {5, 6});
    const QByteArray base = SaveBytes(f.q);
    const int n = 3, t = 4;
    const int labelCountAt = 41 + n, textLengthAt = 45 + n;
    const int fontNameAt = 45 + n + 28 + t + 24;
    auto patched = [&](int at, int32_t value) {
        QByteArray b = base;
        b.replace(at, 4, Le32(value));
        return b;
    };
    // The picture part replaced by kind 1 and the given length and data.
    auto withPicture = [&](int32_t length, const QByteArray& data) {
        return base.left(base.size() - 1) + QByteArray(1, '\1') + Le32(length) + data;
    };
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("labels"); // labels in the question afterwards
    const QString readError = "Stream read error";
    QTest::newRow("instructions 2 GB") << patched(4, INT32_MAX) << readError << 9;
    QTest::newRow("instructions negative") << patched(4, -1) << readError << 9;
    QTest::newRow("2 billion labels") << patched(labelCountAt, INT32_MAX) << readError << 1;
    QTest::newRow("label text 2 GB") << patched(textLengthAt, INT32_MAX) << readError << 0;
    QTest::newRow("label text negative") << patched(textLengthAt, INT32_MIN) << readError << 0;
    QTest::newRow("font name 1 GB") << patched(fontNameAt, 1 << 30) << readError << 1;
    QTest::newRow("picture 2 GB") << withPicture(INT32_MAX, QByteArray(100, 'x')) << readError << 1;
    QTest::newRow("picture negative") << withPicture(-1, QByteArray(100, 'x')) << readError << 1;
    QTest::newRow("picture of no bytes") << withPicture(0, {}) << "Bitmap image is not valid" << 1;
    const QByteArray huge = fixtures::BmpHeader(60000, 60000, 246);
    QTest::newRow("bitmap claiming 60000x60000") << withPicture(int32_t(huge.size()), huge)
                                                 << "Picture is too large (60000 x 60000 pixels)" << 1;
    const QByteArray jpeg = fixtures::JpegBytes(8, 8);
    QTest::newRow("jpeg as bitmap") << withPicture(int32_t(jpeg.size()), jpeg) << "Bitmap image is not valid" << 1;
}

void TestQuestionFile::absurdLengths() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(int, labels);
    Fixture f;
    for (int i = 0; i < 9; ++i)
        f.q.AppendLabel({}, "old", {});
    f.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(3, 3));
    const auto oldPicture = f.q.Picture.Graphic;
    QCOMPARE(ErrorOf([&] { LoadBytes(f.q, bytes); }), error);
    QCOMPARE(f.q.LabelCount(), labels);
    QCOMPARE(f.q.Picture.Graphic, oldPicture);
    QCOMPARE(f.q.Version, 8082);
}

void TestQuestionFile::labelCountZeroOrLess() {
    Fixture f;
    f.q.LineColour = 0x123456;
    QByteArray bytes = SaveBytes(f.q);
    bytes.replace(41 + 55, 4, Le32(-7));
    Fixture g;
    g.q.AppendLabel({}, "old", {});
    LoadBytes(g.q, bytes);
    QCOMPARE(g.q.LabelCount(), 0);
    QCOMPARE(g.q.LineColour, TColor(0x123456));
}

void TestQuestionFile::pictureKindWithoutDataKeepsPicture_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("0") << 0;
    QTest::newRow("4") << 4;
    QTest::newRow("255") << 255;
}

void TestQuestionFile::pictureKindWithoutDataKeepsPicture() {
    QFETCH(int, kind);
    Fixture src;
    fixtures::FillQuestion(src.q);
    QByteArray bytes = SaveBytes(src.q);
    bytes[bytes.size() - 1] = char(kind);

    Fixture f;
    f.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(100, 80));
    f.q.AppendLabel({}, "old", {});
    const auto picture = f.q.Picture.Graphic;
    LoadBytes(f.q, bytes);
    QCOMPARE(f.q.Picture.Graphic, picture);
    QCOMPARE(f.q.LabelCount(), 4);
    QCOMPARE(f.q.FillColour, src.q.FillColour);
    QCOMPARE(f.q.Margins(), src.q.Margins());
    QCOMPARE(f.q.LabelFont, src.q.LabelFont);
    // The kept picture sized with the file's scale and margins: 75 x 60.
    QCOMPARE(QSize(f.q.CanvasWidth, f.q.CanvasHeight), QSize(75 + 52, 60 - 3));
}

void TestQuestionFile::pictureBytesKept_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("canvas");
    QTest::newRow("bitmap") << fixtures::BmpBytes(33, 21) << 1 << QSize(133, 121);
    QByteArray oddBmp = fixtures::BmpBytes(5, 3);
    oddBmp.append("trailing bytes the bitmap does not need");
    QTest::newRow("bitmap with extra bytes") << oddBmp << 1 << QSize(105, 103);
    QTest::newRow("jpeg") << fixtures::JpegBytes(64, 48) << 2 << QSize(164, 148);
    QTest::newRow("enhanced metafile") << fixtures::EmfBytes(0, 0, 2540, 5080) << 3 << QSize(196, 292);
    QTest::newRow("placeable metafile") << fixtures::WmfBytes(0, 0, 720, 1440, 1440) << 3 << QSize(148, 196);
}

void TestQuestionFile::pictureBytesKept() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QSize, canvas);
    Fixture f;
    if (kind == 1)
        f.q.Picture.Graphic = TBitmap::FromBytes(bytes);
    else if (kind == 2)
        f.q.Picture.Graphic = TJPEGImage::FromBytes(bytes);
    else
        f.q.Picture.Graphic = TMetafile::FromBytes(bytes);
    const QByteArray file = SaveBytes(f.q);
    QCOMPARE(file.right(bytes.size() + 5), QByteArray(1, char(kind)) + Le32(int32_t(bytes.size())) + bytes);
    Fixture g;
    LoadBytes(g.q, file);
    QCOMPARE(g.q.Picture.Graphic->SaveToBytes(), bytes);
    QCOMPARE(QSize(g.q.CanvasWidth, g.q.CanvasHeight), canvas);
    g.q.Picture.Graphic->Validate();
}

void TestQuestionFile::pictureStoredAsBitmap_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::newRow("png") << fixtures::PngBytes(12, 7) << int(TGraphicKind::Png);
    QTest::newRow("icon") << fixtures::Encode(fixtures::TestImage(16, 16), "ico") << int(TGraphicKind::Icon);
}

void TestQuestionFile::pictureStoredAsBitmap() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    Fixture f;
    const auto other = TOtherImage::FromBytes(bytes, TGraphicKind(kind));
    f.q.Picture.Graphic = other;
    const QByteArray file = SaveBytes(f.q);
    Fixture g;
    LoadBytes(g.q, file);
    QVERIFY(g.q.Picture.HasGraphic());
    QCOMPARE(g.q.Picture.Graphic->Kind(), TGraphicKind::Bitmap);
    const QImage back = static_cast<const TRasterGraphic&>(*g.q.Picture.Graphic).Image();
    QCOMPARE(back.size(), other->Image().size());
    QCOMPARE(back.pixel(5, 3), other->Image().pixel(5, 3));
}

void TestQuestionFile::failedSaveKeepsOldFile() {
    QTemporaryDir own;
    const QString path = own.filePath("keep.pq");
    const QByteArray old = "old contents";
    WriteAll(path, old);
    Fixture f;
    // A PNG whose header reads but whose pixels do not: it cannot be stored.
    QByteArray png = fixtures::PngBytes(20, 20);
    png.truncate(png.indexOf("IDAT") + 8);
    f.q.Picture.Graphic = TOtherImage::FromBytes(png, TGraphicKind::Png);
    QVERIFY(!ErrorOf([&] { f.q.SaveToFile(path); }).isEmpty());
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList{"keep.pq"}); // no temporary left

    // A write that stops part way (the disk full, here a file size limit):
    // reported, and the old file stays.
    f.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(40, 30));
    {
        TFileSizeLimit limit(rlim_t(old.size() + 1000));
        QVERIFY(!ErrorOf([&] { f.q.SaveToFile(path); }).isEmpty());
    }
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList{"keep.pq"});

    // A folder that does not exist, and a folder in place of the file.
    f.q.Picture.Clear();
    QVERIFY(ErrorOf([&] { f.q.SaveToFile(Path("no/such/folder/x.pq")); }).startsWith("Cannot create file"));
    QVERIFY(QDir(dir.path()).mkdir("afolder.pq"));
    QVERIFY(!ErrorOf([&] { f.q.SaveToFile(Path("afolder.pq")); }).isEmpty());
    QVERIFY(QFileInfo(Path("afolder.pq")).isDir());
    // A good save replaces the old file.
    f.q.SaveToFile(path);
    QCOMPARE(ReadAll(path).left(4), QByteArray::fromHex("921F0000"));
}

// A file the user may write, in a folder where they may make no new file:
// it is saved in place (its hard links stay one file), and an in-place
// write that fails puts the old bytes back.
void TestQuestionFile::saveInReadOnlyFolder() {
    QTemporaryDir own;
    // (The group's bits as the others': acting as "nobody", a test run as
    // root keeps root's groups.)
    const auto readAndEnter = QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(own.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  readAndEnter));
    const QString folder = own.filePath("class 4b");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/flower.pq";
    const QString link = folder + "/flower (link).pq";
    Fixture first;
    first.q.SaveToFile(path);
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0); // a hard link
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                            QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    const ino_t inode = Inode(path);
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | readAndEnter));
    const auto writable = [&] { QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); };

    Fixture changed;
    fixtures::FillQuestion(changed.q);
    QString error;
    QByteArray saved;
    {
        TAsOrdinaryUser ordinary;
        error = ErrorOf([&] { changed.q.SaveToFile(path); });
        saved = ReadAll(path);
    }
    if (!error.isEmpty())
        writable();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(saved, SaveBytes(changed.q));
    QCOMPARE(Inode(path), inode);
    QCOMPARE(ReadAll(link), saved);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2); // nothing else made

    // A larger file that cannot be written in full: the old one stays whole.
    Fixture larger;
    fixtures::FillQuestion(larger.q);
    larger.q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(40, 30));
    QString failed, newFile;
    QByteArray after;
    {
        TAsOrdinaryUser ordinary;
        {
            TFileSizeLimit limit(rlim_t(saved.size() + 100));
            failed = ErrorOf([&] { larger.q.SaveToFile(path); });
        }
        after = ReadAll(path);
        newFile = ErrorOf([&] { larger.q.SaveToFile(folder + "/new.pq"); });
    }
    writable();
    QVERIFY2(!failed.isEmpty(), "the failed write is reported");
    QCOMPARE(after, saved);
    QCOMPARE(ReadAll(link), saved);
    // A new file has nowhere to go.
    QVERIFY2(newFile.startsWith("Cannot create file"), qPrintable(newFile));
}

void TestQuestionFile::unopenableFiles() {
    Fixture f;
    const QString missing = ErrorOf([&] { f.q.LoadFromFile(Path("missing.pq")); });
    QVERIFY2(missing.startsWith("Cannot open file \"") && missing.contains("missing.pq"), qPrintable(missing));
    QVERIFY(QDir(dir.path()).mkdir("folder.pq"));
    QVERIFY(!ErrorOf([&] { f.q.LoadFromFile(Path("folder.pq")); }).isEmpty());
    QCOMPARE(f.q.LabelCount(), 0);
}

// Writes small valid files into $SCENARA_SEED_DIR, the fuzzer's seed corpus
// (into a scratch folder when it is not set), and reads each back: a seed
// the reader refuses would only teach the fuzzer the first error.
void TestQuestionFile::writeSeedCorpus() {
    QTemporaryDir scratch;
    QString out = qEnvironmentVariable("SCENARA_SEED_DIR");
    if (out.isEmpty())
        out = scratch.path();
    QVERIFY(QDir().mkpath(out));
    auto save = [&](const QString& name, const std::function<void(TQuestion&)>& fill) {
        Fixture f;
        fill(f.q);
        f.q.SaveToFile(QDir(out).filePath(name));
    };
    save("empty.pq", [](TQuestion&) {});
    save("labels.pq", [](TQuestion& q) { fixtures::FillQuestion(q); });
    save("bitmap.pq", [](TQuestion& q) {
        fixtures::FillQuestion(q);
        q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(8, 6));
    });
    save("jpeg.pq", [](TQuestion& q) {
        q.AppendLabel({1, 1, 9, 9}, "x", {2, 2});
        q.Picture.Graphic = TJPEGImage::FromBytes(fixtures::JpegBytes(8, 8));
    });
    save("emf.pq", [](TQuestion& q) { q.Picture.Graphic = TMetafile::FromBytes(fixtures::EmfBytes(0, 0, 500, 300)); });
    save("wmf.pq", [](TQuestion& q) { q.Picture.Graphic = TMetafile::FromBytes(fixtures::WmfBytes(0, 0, 500, 300, 1440)); });
    QByteArray old = ReadAll(QDir(out).filePath("labels.pq"));
    old.replace(0, 4, QByteArray::fromHex("911F0000"));
    old.remove(old.size() - 5, 4);
    WriteAll(QDir(out).filePath("old.pq"), old);

    // name, labels, picture kind (-1: none)
    const QList<std::tuple<QString, int, int>> seeds = {
        {"empty.pq", 0, -1},
        {"labels.pq", 4, -1},
        {"bitmap.pq", 4, int(TGraphicKind::Bitmap)},
        {"jpeg.pq", 1, int(TGraphicKind::Jpeg)},
        {"emf.pq", 0, int(TGraphicKind::Metafile)},
        {"wmf.pq", 0, int(TGraphicKind::Metafile)},
        {"old.pq", 4, -1},
    };
    for (const auto& [name, labels, kind] : seeds) {
        Fixture back;
        const QString error = ErrorOf([&] { back.q.LoadFromFile(QDir(out).filePath(name)); });
        QVERIFY2(error.isEmpty(), qPrintable(name + ": " + error));
        QCOMPARE(back.q.LabelCount(), labels);
        QCOMPARE(back.q.Picture.HasGraphic() ? int(back.q.Picture.Graphic->Kind()) : -1, kind);
    }
    QCOMPARE(ReadAll(QDir(out).filePath("old.pq")).left(4), QByteArray::fromHex("911F0000")); // an older version
}

QTEST_MAIN(TestQuestionFile)
#include "tst_questionfile.moc"
