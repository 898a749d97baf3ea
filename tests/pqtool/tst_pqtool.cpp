// pqtool's commands, run as the real program on files the test makes: what
// they print, the files they write and their exit status.

#include "PqFixtures.h"
#include "Pqtool.h"

#include "questions/Question.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestPqtool : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    QString Good; // every field set, with a bitmap

    QString Path(const QString& name) const { return Dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(Dir.isValid());
        TQuestion q;
        fixtures::FillQuestion(q);
        q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(30, 20));
        q.UpdateCanvasSize();
        Good = Path("good.pq");
        q.SaveToFile(Good);
    }

    // The JSON form carries every stored field.
    void infoJson() {
        const TPqtoolRun run = RunPqtool({"info", Good, "--json"});
        QCOMPARE(run.Status, 0);
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(run.Out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(o["version"].toInt(), 8082);
        QCOMPARE(o["instructions"].toString(), QStringLiteral("Label the parts.\r\nUse every word once: caf\u00e9 \u20ac"));
        QCOMPARE(o["questionKind"].toInt(), 7);
        QCOMPARE(o["reserved"].toString().left(6), QStringLiteral("010a13"));
        const QJsonArray labels = o["labels"].toArray();
        QCOMPARE(labels.size(), 4);
        QCOMPARE(labels[1].toObject()["text"].toString(), QStringLiteral("stem\r\nand leaf"));
        QCOMPARE(labels[1].toObject()["box"].toArray(), (QJsonArray{-30, -5, 20, 15}));
        QCOMPARE(labels[1].toObject()["target"].toArray(), (QJsonArray{-7, 300}));
        QCOMPARE(labels[2].toObject()["text"].toString(), QString());
        QCOMPARE(o["lineColour"].toString(), QStringLiteral("0x00336699"));
        QCOMPARE(o["fillColour"].toString(), QStringLiteral("0x00CCEEFF"));
        QCOMPARE(o["margins"].toObject()["top"].toInt(), -3);
        const QJsonObject font = o["font"].toObject();
        QCOMPARE(font["name"].toString(), QStringLiteral("Times New Roman"));
        QCOMPARE(font["size"].toInt(), 14);
        QCOMPARE(font["style"].toArray(), (QJsonArray{"bold", "underline"}));
        QCOMPARE(o["scale"].toDouble(), 0.75);
        const QJsonObject picture = o["picture"].toObject();
        QCOMPARE(picture["kind"].toString(), QStringLiteral("bitmap"));
        QCOMPARE(picture["width"].toInt(), 30);
        QCOMPARE(picture["height"].toInt(), 20);
        QCOMPARE(picture["bytes"].toInt(), fixtures::BmpBytes(30, 20).size());
    }

    // check: one line per bad file, status 1 when any is bad; info and resave
    // refuse bad input with the file's error, never a crash.
    void badInput_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a question") << QByteArray("BM\x10\x00\x00\x00", 6)
                                        << "Not a valid picture question file";
        QByteArray cut = FileBytes(Good);
        cut.chop(10); // inside the picture data
        QTest::newRow("picture cut short") << cut << "Stream read error";
    }

    void badInput() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString bad = Path("bad.pq");
        WriteBytes(bad, bytes);

        const TPqtoolRun check = RunPqtool({"check", Good, bad});
        QCOMPARE(check.Status, 1);
        const QStringList lines = QString::fromUtf8(check.Out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains("bad.pq") && lines[0].contains(message), qPrintable(lines[0]));

        const TPqtoolRun info = RunPqtool({"info", bad});
        QCOMPARE(info.Status, 1);
        QVERIFY(info.Err.contains(message.toUtf8()));

        const TPqtoolRun resave = RunPqtool({"resave", bad, Path("out.pq")});
        QCOMPARE(resave.Status, 1);
        QVERIFY(!QFile::exists(Path("out.pq")));
    }

    // A picture whose header reads but whose data does not decode: check
    // reports it, info and resave keep working and resave keeps its bytes.
    void damagedPictureFailsCheckOnly() {
        const QString bad = Path("damaged.pq");
        {
            TQuestion q;
            q.Picture.Graphic =
                TBitmap::FromBytes(fixtures::BmpHeader(8, 8, 16, 1)); // RLE at 24 bits
            q.UpdateCanvasSize();
            q.SaveToFile(bad);
        }
        const TPqtoolRun check = RunPqtool({"check", Good, bad});
        QCOMPARE(check.Status, 1);
        const QStringList lines = QString::fromUtf8(check.Out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(
                     bad + ": The picture in this question is damaged and cannot be shown. ("),
                 qPrintable(lines[0]));
        QCOMPARE(RunPqtool({"info", bad}).Status, 0);
        QCOMPARE(RunPqtool({"resave", bad, Path("resaved.pq")}).Status, 0);
        QCOMPARE(FileBytes(Path("resaved.pq")), FileBytes(bad));
    }

    // A picture that Qt's image reader complains about: each command says
    // what is wrong once, in its own words, and Qt's complaint is not passed
    // on.
    void damagedJpegOneMessage() {
        const QString bad = Path("bogus-marker.pq");
        {
            TQuestion q;
            q.Picture.Graphic = TJPEGImage::FromBytes(fixtures::JpegBytes(16, 16));
            q.SaveToFile(bad);
        }
        // A Huffman table segment too short to hold one before the JPEG's
        // scan (its size, read from the frame before, is still found), and
        // the picture's length in the file one segment longer.
        QByteArray file = FileBytes(bad);
        const qsizetype start = file.indexOf(QByteArray("\xFF\xD8\xFF", 3));
        const qsizetype scan = file.indexOf(QByteArray("\xFF\xDA", 2), start);
        QVERIFY(start > 4 && scan > start);
        file.insert(scan, QByteArray("\xFF\xC4\x00\x03\x00", 5));
        fixtures::PutU32(file, int(start - 4), uint32_t(file.size() - start));
        WriteBytes(bad, file);
        const TPqtoolRun check = RunPqtool({"check", bad});
        QCOMPARE(check.Status, 1);
        QCOMPARE(QString::fromUtf8(check.Err), QString());
        const QStringList lines = QString::fromUtf8(check.Out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(bad + ": The picture in this question is damaged"), qPrintable(lines[0]));
        for (const QStringList& args : {QStringList{"info", bad}, QStringList{"render", bad, Path("bogus.png")}}) {
            const TPqtoolRun run = RunPqtool(args);
            QVERIFY2(!run.Err.contains("qt.gui") && !run.Err.contains("Bogus"), run.Err.constData());
            QVERIFY2(run.Err.count('\n') <= 1, run.Err.constData());
        }
    }

    void goodFilesPassCheck() {
        const TPqtoolRun run = RunPqtool({"check", Good, Good});
        QCOMPARE(run.Status, 0);
    }

    // An older file (no scale field) comes back in the current layout, 4 bytes
    // longer, with the scale 1.0.
    void resaveUpgradesAnOlderFile() {
        QByteArray old = FileBytes(Good);
        // Drop the scale field: it stands just before the picture kind, after
        // the picture (kind 1 + length 4 + data).
        const int pictureBytes = fixtures::BmpBytes(30, 20).size();
        const int scaleAt = old.size() - pictureBytes - 4 - 1 - 4;
        old.remove(scaleAt, 4);
        fixtures::PutU32(old, 0, 8081);
        const QString older = Path("older.pq");
        WriteBytes(older, old);
        const QString upgraded = Path("upgraded.pq");
        const TPqtoolRun run = RunPqtool({"resave", older, upgraded});
        QCOMPARE(run.Status, 0);
        const QByteArray bytes = FileBytes(upgraded);
        QCOMPARE(bytes.size(), old.size() + 4);
        QCOMPARE(bytes.left(4), QByteArray("\x92\x1F\x00\x00", 4));
        const QJsonObject o = QJsonDocument::fromJson(RunPqtool({"info", upgraded, "--json"}).Out).object();
        QCOMPARE(o["scale"].toDouble(), 1.0);
        QCOMPARE(o["labels"].toArray().size(), 4);
    }

    void wrongUsage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
        QTest::newRow("info without a file") << QStringList{"info"};
        QTest::newRow("resave without an output") << QStringList{"resave", "in.pq"};
        QTest::newRow("info, unknown option") << QStringList{"info", "in.pq", "--jsn"};
        QTest::newRow("info, switch given a value") << QStringList{"info", "in.pq", "--json=yes"};
        QTest::newRow("check without a file") << QStringList{"check"};
        QTest::newRow("check, unknown option") << QStringList{"check", "-q", "in.pq"};
        QTest::newRow("resave, unknown option") << QStringList{"resave", "in.pq", "out.pq", "--force"};
        QTest::newRow("export without an output") << QStringList{"export", "in.pq"};
        QTest::newRow("export, format without its value") << QStringList{"export", "in.pq", "out.zip", "--format"};
        QTest::newRow("export, unknown format") << QStringList{"export", "in.pq", "out.zip", "--format", "pdf"};
        QTest::newRow("render, unknown view") << QStringList{"render", "in.pq", "out.png", "--view", "side"};
        QTest::newRow("render, width without its value") << QStringList{"render", "in.pq", "out.png", "--width"};
        QTest::newRow("worksheet without -o") << QStringList{"worksheet", "in.pq"};
        QTest::newRow("worksheet, unknown option") << QStringList{"worksheet", "in.pq", "-o", "out.pdf", "-x"};
    }

    // Wrong usage: status 2, nothing on standard output, what is wrong on
    // standard error (from "pqtool", or the usage line).
    void wrongUsage() {
        QFETCH(QStringList, args);
        const TPqtoolRun run = RunPqtool(args);
        QCOMPARE(run.Status, 2);
        QVERIFY(run.Out.isEmpty());
        QVERIFY2(run.Err.contains("pqtool"), run.Err.constData());
    }

    // --help on every command: its usage line, what it does and each of its
    // options, on standard output, status 0, whatever else is given.
    void commandHelp_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("info") << QStringList{"info", "--help"} << QStringList{"--json"};
        QTest::newRow("check") << QStringList{"check", "-h"} << QStringList{};
        QTest::newRow("resave") << QStringList{"resave", "in.pq", "--help"} << QStringList{};
        QTest::newRow("export") << QStringList{"export", "--help", "--frobnicate"} << QStringList{"--format NAME"};
        QTest::newRow("render") << QStringList{"render", "--help"}
                                << QStringList{"--view edit|answer", "--width W", "--size N", "--answered", "--dpi D"};
        QTest::newRow("worksheet")
            << QStringList{"worksheet", "--help"}
            << QStringList{"-o, --output OUT.pdf", "--answers", "--layout", "--landscape", "--no-lines", "--paper NAME",
                           "--dpi D", "--words", "--name-line", "--copies N", "--with-key", "--cut-out"};
    }

    void commandHelp() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, options);
        const TPqtoolRun run = RunPqtool(args);
        QCOMPARE(run.Status, 0);
        const QString out = QString::fromUtf8(run.Out);
        QVERIFY2(out.startsWith("Usage: pqtool " + args.constFirst() + ' '), qPrintable(out));
        for (const QString& option : options + QStringList{"-h, --help"})
            QVERIFY2(out.contains("\n  " + option), qPrintable(option));
    }

    // Run from cron, ssh or a container (no runtime folder): nothing on
    // standard error but the tool's own messages. A runtime folder that is
    // set but wrong is still warned about.
    void runtimeFolder_data() {
        QTest::addColumn<bool>("unset");
        QTest::addColumn<QString>("warning");
        QTest::newRow("not set") << true << QString();
        QTest::newRow("a file, not a folder") << false << "is not a directory";
    }
    void runtimeFolder() {
        QFETCH(bool, unset);
        QFETCH(QString, warning);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (unset) {
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        } else {
            WriteBytes(Path("runtime-file"), "x");
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("runtime-file"));
        }
        TPqtoolOptions options;
        options.Environment = env;
        const TPqtoolRun run = RunPqtool({"info", Good}, options);
        QCOMPARE(run.Status, 0);
        const QString err = QString::fromLocal8Bit(run.Err);
        if (warning.isEmpty())
            QCOMPARE(err, QString());
        else
            QVERIFY2(err.contains(warning), qPrintable(err));
        QVERIFY(!run.Out.isEmpty()); // the file was described
    }
};

QTEST_GUILESS_MAIN(TestPqtool)
#include "tst_pqtool.moc"
