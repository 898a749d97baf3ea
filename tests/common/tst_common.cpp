// The pieces both programs share: the settings store, the recent-file list,
// window placement, skins, the About box and the help window.

#include "common/AboutBox.h"
#include "common/AppearanceMenu.h"
#include "common/HelpWindow.h"
#include "common/PaintPanel.h"
#include "common/RecentFiles.h"
#include "common/SkinManager.h"
#include "common/WindowPlacement.h"
#include "settings/IniFile.h"
#include "settings/Registry.h"
#include "settings/SpecialFolders.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QProxyStyle>
#include <QStatusBar>
#include <QStyleFactory>
#include <QToolBar>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/Colors.h"
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "Ui.h"

// Registers TRect as a meta type so that a QTest data column (as in defaultPlacement_data) can
// hold it and QFETCH can read it back.
Q_DECLARE_METATYPE(TRect)

class TestCommon : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    // Reads the whole store file as UTF-8 text. If the file cannot be opened it returns an empty
    // string, so a check on the text then fails instead of reading from a missing file.
    QString StoreText() const {
        QFile f(TRegistry::StoreFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    // QTest runs this before every test function. Each test starts with the store pointed at a
    // file in the folder that Dir keeps for the whole run, and with that file deleted, so values
    // written by one test never reach the next.
    void init() {
        TRegistry::SetStoreFile(Dir.filePath(QStringLiteral("registry.ini")));
        QFile::remove(TRegistry::StoreFile());
    }

    // Writes a string holding quotes, a backslash and a newline, a negative integer and binary
    // data, then reads them back through a separate read-only instance, checking both values and
    // types.
    void registryRoundTripKeepsTypes() {
        {
            // The inner block ends the writer's life before the reader is built, so the reads
            // below see what the store holds once the writer is gone.
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("SOFTWARE\\Brightwell\\Test"), true));
            reg.WriteString(QStringLiteral("OpenDir"), QStringLiteral("/home/ann/\"quoted\" \\ dir\nnext"));
            reg.WriteInteger(QStringLiteral("Count"), -7);
            // Zero bytes at both ends and a 0xFF byte make the round trip fail if the data were
            // cut at a zero byte or handled as text.
            const char bytes[5] = {0, 1, char(0xFF), 'a', 0};
            reg.WriteBinaryData(QStringLiteral("position"), bytes, 5);
        }
        // The reader opens the key read-only; the write near the end of this test is expected to
        // raise ERegistryException through it.
        TRegistry reg(false);
        // The key path is given in different letter case from the one written, yet opens, and the
        // value name below is read as "opendir".
        QVERIFY(reg.OpenKeyReadOnly(QStringLiteral("software\\BRIGHTWELL\\test"))); // case does not matter
        QCOMPARE(reg.ReadString(QStringLiteral("opendir")), QStringLiteral("/home/ann/\"quoted\" \\ dir\nnext"));
        QCOMPARE(reg.ReadInteger(QStringLiteral("Count")), -7);
        // The expected bytes need an explicit length of 5 because the literal holds zero bytes.
        // The literal is split after \xff so that 'a' is not read as another hex digit.
        QCOMPARE(reg.ReadBinary(QStringLiteral("position")), QByteArray("\x00\x01\xff" "a\x00", 5));
        QCOMPARE(reg.GetDataType(QStringLiteral("Count")), TRegDataType::rdInteger);
        // A leading backslash names the path from the root; the parent of the key written must
        // exist too.
        QVERIFY(reg.KeyExists(QStringLiteral("\\SOFTWARE\\Brightwell")));
        // Reading a string that is not there gives an empty string, with no exception.
        QCOMPARE(reg.ReadString(QStringLiteral("Missing")), QString()); // missing string: empty
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reg.WriteString(QStringLiteral("x"), QStringLiteral("y")));
        // the file is plain text
        QVERIFY(StoreText().contains(QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Brightwell\\Test]")));
        // -7 is stored as its 32-bit two's complement: 0x100000000 - 7 = 0xFFFFFFF9, written in
        // lowercase with eight digits after "dword:".
        QVERIFY(StoreText().contains(QStringLiteral("\"Count\"=dword:fffffff9")));
    }

    // Each row names how V is stored, how it is then read and the exact message that the
    // ERegistryException must carry.
    void registryErrors_data() {
        QTest::addColumn<QString>("kind");   // how the value is stored
        QTest::addColumn<QString>("read");   // how it is read
        QTest::addColumn<QString>("message");
        QTest::newRow("string read as integer") << "string" << "integer" << "Invalid data type for 'V'";
        QTest::newRow("integer read as string") << "integer" << "string" << "Invalid data type for 'V'";
        QTest::newRow("integer read as binary") << "integer" << "binary" << "Invalid data type for 'V'";
        // Twenty bytes are stored, but registryErrors reads into a 16-byte buffer; the read must
        // fail with the data-type message rather than copy part of the data.
        QTest::newRow("binary longer than the buffer") << "binary20" << "binary" << "Invalid data type for 'V'";
        // "none" matches no branch in registryErrors, so V is never written and the read finds
        // nothing.
        QTest::newRow("missing integer") << "none" << "integer" << "Failed to get data for 'V'";
    }
    void registryErrors() {
        QFETCH(QString, kind);
        QFETCH(QString, read);
        QFETCH(QString, message);
        TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("K"), true));
        // A kind matching none of these branches leaves V absent.
        if (kind == "string")
            reg.WriteString("V", "text");
        else if (kind == "integer")
            reg.WriteInteger("V", 1);
        else if (kind == "binary20")
            reg.WriteBinaryData("V", QByteArray(20, 'x').constData(), 20);
        // Sixteen bytes, fewer than the twenty of the binary20 row, and the length passed to
        // ReadBinaryData.
        char buffer[16];
        try {
            // Any read kind other than integer or string, here only "binary", goes to
            // ReadBinaryData.
            if (read == "integer")
                reg.ReadInteger("V");
            else if (read == "string")
                reg.ReadString("V");
            else
                reg.ReadBinaryData("V", buffer, 16);
            // Reached only if the read returned normally; every row expects an exception.
            QFAIL("no error raised");
        } catch (const ERegistryException& e) {
            // The message is compared exactly, including the quotes around the value name.
            QCOMPARE(e.Message, message);
        }
    }

    void registryMergesConcurrentWriters() {
        // Two programs writing to the store at the same moment, each its own
        // values: the file keeps every value of both.
        const QString go = Dir.filePath(QStringLiteral("go"));
        // Deleting the go file first keeps both writers waiting; each polls for the file with a
        // 30-second deadline.
        QFile::remove(go);
        // Each process writes under its own key with its own prefix, so a value lost when one
        // writer saves over the other shows up as a missing name.
        QProcess programs[2];
        const QStringList keys = {"SOFTWARE\\Brightwell\\LabelAuthor", "SOFTWARE\\Brightwell\\LabelPlay"};
        const QStringList prefixes = {"a", "b"};
        const int count = 20;
        for (int i = 0; i < 2; ++i) {
            // The arguments follow store_writer's order: store file, key, prefix, count, go file.
            programs[i].start(QStringLiteral(STORE_WRITER_PATH),
                              {TRegistry::StoreFile(), keys[i], prefixes[i], QString::number(count), go});
            QVERIFY(programs[i].waitForStarted());
        }
        // Creating the go file releases both writers, which are already running and polling for
        // it.
        QFile start(go); // both start writing now
        QVERIFY(start.open(QIODevice::WriteOnly));
        start.close();
        for (QProcess& p : programs) {
            // Sixty seconds, longer than a writer's 30-second start deadline, so a writer that
            // never starts exits with its own error before this wait ends.
            QVERIFY(p.waitForFinished(60000));
            // On a non-zero exit the writer's stderr becomes the failure message. store_writer
            // exits with 1 on a store error, 2 on bad arguments and 3 when never told to start.
            QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        }
        for (int i = 0; i < 2; ++i) {
            TRegistry check(false);
            QVERIFY(check.OpenKeyReadOnly(keys[i]));
            // Exactly 20 names under each key means neither writer dropped or overwrote any of the
            // other's values.
            QCOMPARE(check.GetValueNames().size(), count);
            for (int n = 1; n <= count; ++n)
                QCOMPARE(check.ReadString(prefixes[i] + QString::number(n)), QStringLiteral("%1-%2").arg(prefixes[i]).arg(n));
        }

        // Two stores open in one program, from an empty file (the keys are
        // listed in the order they were made): each writes its own values;
        // the file keeps both, and deleting one leaves the other.
        QVERIFY(QFile::remove(TRegistry::StoreFile()));
        // Two instances in one process, each with its own key open, writing in turns to a store
        // file that starts empty.
        TRegistry editor, viewer;
        QVERIFY(editor.OpenKey(QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor"), true));
        QVERIFY(viewer.OpenKey(QStringLiteral("SOFTWARE\\Brightwell\\LabelPlay"), true));
        editor.WriteString("OpenDir", "/a");
        viewer.WriteString("OpenDir", "/b");
        editor.WriteString("Skin", "Xito");
        // Deletes the viewer's only value; the editor's two values under the other key must stay.
        QVERIFY(viewer.DeleteValue("OpenDir"));
        TRegistry check(false);
        QVERIFY(check.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor")));
        QCOMPARE(check.ReadString("OpenDir"), QStringLiteral("/a"));
        QCOMPARE(check.ReadString("Skin"), QStringLiteral("Xito"));
        // The same check instance is opened again on another key; opening moves it rather than
        // needing a new object.
        QVERIFY(check.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Brightwell\\LabelPlay")));
        QVERIFY(!check.ValueExists("OpenDir"));
        QVERIFY(check.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Brightwell")));
        QCOMPARE(check.GetKeyNames(), QStringList({"LabelAuthor", "LabelPlay"}));
        // The editor deletes a key it does not have open, by its path from the root; the check
        // instance then no longer finds it.
        QVERIFY(editor.DeleteKey(QStringLiteral("\\SOFTWARE\\Brightwell\\LabelPlay")));
        QVERIFY(!check.KeyExists(QStringLiteral("\\SOFTWARE\\Brightwell\\LabelPlay")));
    }

    // A dword with non-hex digits and a line that is neither a key header nor a value are both
    // skipped, and the values around them still load.
    void registryIgnoresDamagedLines() {
        QFile f(TRegistry::StoreFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[HKEY_CURRENT_USER\\K]\n\"good\"=\"yes\"\n\"bad\"=dword:zz\ngarbage line\n\"n\"=dword:00000002\n");
        f.close();
        TRegistry reg(false);
        QVERIFY(reg.OpenKeyReadOnly("K"));
        QCOMPARE(reg.ReadString("good"), QStringLiteral("yes"));
        // The damaged value is absent, not read as zero.
        QVERIFY(!reg.ValueExists("bad"));
        QCOMPARE(reg.ReadInteger("n"), 2);
    }

    // The INI reader matches section and key names in any case and keeps a value with a comma
    // whole.
    void iniFileIgnoresCase() {
        const QString path = Dir.filePath("PQ.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Sample]\nsampledir=/srv/samples\n[user]\nOpenDir=/home/a, b\n");
        f.close();
        TIniFile ini(path);
        // The file has section "Sample" and key "sampledir"; they are asked for as "sample" and
        // "SampleDir".
        QCOMPARE(ini.ReadString("sample", "SampleDir"), QStringLiteral("/srv/samples"));
        QCOMPARE(ini.ReadString("user", "OpenDir"), QStringLiteral("/home/a, b"));
        // A key that is not there gives the default passed as the third argument.
        QCOMPARE(ini.ReadString("user", "missing", "def"), QStringLiteral("def"));
    }

    // Every path column is relative to a scratch folder made per row; made is a comma list of
    // folders to create.
    void specialFolders_data() {
        QTest::addColumn<int>("csidl");
        QTest::addColumn<QString>("dataDirs"); // XDG_DATA_DIRS below the scratch folder
        QTest::addColumn<QString>("made");     // folders made below it
        QTest::addColumn<QString>("folder");   // the answer below it; "" for none
        QTest::newRow("documents") << scn::CSIDL_PERSONAL << "share" << "home/Documents" << "home/Documents";
        QTest::newRow("no documents folder") << scn::CSIDL_PERSONAL << "share" << "home" << "";
        // The first data folder wins when it exists, even written with a trailing slash, as "one/"
        // here.
        QTest::newRow("first system data folder")
            << scn::CSIDL_COMMON_APPDATA << "one/:two" << "one,two" << "one";
        // The folder holding the sample subfolder is chosen, "two" here, although "one" comes
        // first in the list.
        QTest::newRow("the data folder with the samples")
            << scn::CSIDL_COMMON_APPDATA << "one:two" << "one,two/Brightwell/Scenara/sample" << "two";
        // Neither data folder exists, so the answer is empty.
        QTest::newRow("missing data folders") << scn::CSIDL_COMMON_APPDATA << "one:two" << "" << "";
        // An id the function does not handle gives an empty answer even when the folders exist.
        QTest::newRow("unknown") << 12345 << "share" << "share,home/Documents" << "";
    }
    void specialFolders() {
        QFETCH(int, csidl);
        QFETCH(QString, dataDirs);
        QFETCH(QString, made);
        QFETCH(QString, folder);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // SkipEmptyParts keeps the empty made column of "missing data folders" from making
        // anything.
        for (const QString& sub : made.split(',', Qt::SkipEmptyParts))
            QVERIFY(QDir(scratch.path()).mkpath(sub));
        QStringList dirs;
        // Each data folder entry is made absolute below the scratch folder; the list is joined
        // with ':' again below, as XDG_DATA_DIRS expects.
        for (const QString& d : dataDirs.split(':'))
            dirs << scratch.filePath(d);
        // The environment is shared by the whole process, so these three variables are saved and
        // restored around the call.
        const QByteArray saved[] = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_DIRS")};
        qputenv("HOME", scratch.filePath("home").toUtf8());
        // This config folder is never created, so no user-dirs.dirs can name a documents folder
        // and the answer comes from HOME alone.
        qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toUtf8()); // no user-dirs.dirs
        qputenv("XDG_DATA_DIRS", dirs.join(':').toUtf8());
        const QString path = GetSpecialFolder(csidl);
        // Restored before the QCOMPARE, because a failing QCOMPARE returns from the function and
        // would leave the environment changed for later tests.
        qputenv("HOME", saved[0]);
        qputenv("XDG_CONFIG_HOME", saved[1]);
        qputenv("XDG_DATA_DIRS", saved[2]);
        // An empty folder column means the function must return an empty QString.
        QCOMPARE(path, folder.isEmpty() ? QString() : scratch.filePath(folder));
    }

    void recentFilesExample() {
        {
            TRegistry reg;
            // LoadFromRegistry reads from the MRU sub-key of the key it is given.
            QVERIFY(reg.OpenKey("SOFTWARE\\Brightwell\\X\\MRU", true));
            reg.WriteString("1", "/q/a.pq");
            reg.WriteString("2", "/q/b.pq");
            // An empty value counts as no path, like the integer value "3", so Items keeps only
            // the two real paths.
            reg.WriteString("4", "");
            reg.WriteInteger("3", 5); // not a path: skipped
        }
        QMenu menu;
        TRecentFiles list(&menu);
        list.LoadFromRegistry("SOFTWARE\\Brightwell\\X");
        QCOMPARE(list.Items(), QStringList({"/q/a.pq", "/q/b.pq"}));
        QCOMPARE(menu.actions().size(), 2);
        // Each entry reads '&', its number from 1 and the file name without its folder; the full
        // path is the status tip.
        QCOMPARE(menu.actions()[0]->text(), QStringLiteral("&1 a.pq"));
        QCOMPARE(menu.actions()[1]->text(), QStringLiteral("&2 b.pq"));
        QCOMPARE(menu.actions()[1]->statusTip(), QStringLiteral("/q/b.pq"));
        // Saving rewrites the sub-key, so only "1" and "2" remain and the skipped values "3" and
        // "4" are gone.
        list.SaveToRegistry("SOFTWARE\\Brightwell\\X");
        TRegistry reg(false);
        QVERIFY(reg.OpenKeyReadOnly("SOFTWARE\\Brightwell\\X\\MRU"));
        QCOMPARE(reg.GetValueNames(), QStringList({"1", "2"}));
    }

    void recentFilesOrder() {
        QMenu menu;
        TRecentFiles list(&menu);
        // With no entries the menu's own action is disabled.
        QVERIFY(!menu.menuAction()->isEnabled());
        for (const char* p : {"/1.pq", "/2.pq", "/3.pq", "/4.pq", "/5.pq"})
            list.Add(p);
        // The newest entry comes first and only four are kept: after five adds, /1.pq has dropped
        // off the end.
        QCOMPARE(list.Items(), QStringList({"/5.pq", "/4.pq", "/3.pq", "/2.pq"}));
        // Paths match regardless of case; the new spelling replaces the old and moves to the top.
        list.Add("/3.PQ"); // already there, in another case: moves to the top
        QCOMPARE(list.Items(), QStringList({"/3.PQ", "/5.pq", "/4.pq", "/2.pq"}));
        // choosing an entry moves it to the top before reporting it
        QString chosen;
        connect(&list, &TRecentFiles::Click, this, [&](const QString& f) { chosen = f; });
        // Index 2 is the third entry, /4.pq, in the order {/3.PQ, /5.pq, /4.pq, /2.pq}.
        menu.actions()[2]->trigger();
        QCOMPARE(chosen, QStringLiteral("/4.pq"));
        QCOMPARE(list.Items().first(), QStringLiteral("/4.pq"));
        // The menu is renumbered at once: the chosen file is now "&1".
        QCOMPARE(menu.actions()[0]->text(), QStringLiteral("&1 4.pq"));
    }

    void defaultPlacement_data() {
        QTest::addColumn<int>("sw");
        QTest::addColumn<int>("sh");
        QTest::addColumn<TRect>("work");
        QTest::addColumn<TRect>("bounds");
        // 1920/1080 is wider than 1.4, so width = MulDiv(1040, 4, 3) = 1387 (1386.67 rounded).
        // Left = (1920 - 1387) / 2 = 266, right = 266 + 1387 = 1653.
        QTest::newRow("1920x1080 wide") << 1920 << 1080 << TRect{0, 0, 1920, 1040} << TRect{266, 0, 1653, 1040};
        // A ratio of 1.25 is not wide, so the window fills the whole work area.
        QTest::newRow("1280x1024 whole") << 1280 << 1024 << TRect{0, 0, 1280, 984} << TRect{0, 0, 1280, 984};
        // A ratio of exactly 1.4 still fills the work area; only a wider screen gets the narrowed,
        // centred window.
        QTest::newRow("exactly 1.4 whole") << 1400 << 1000 << TRect{0, 0, 1400, 960} << TRect{0, 0, 1400, 960};
        // Ratio 1.6; width MulDiv(1200, 4, 3) = 1600 from the work area's left
        // (64, 0, 1664, 1200), shifted by (1920 - 1600) / 2 = 160: the window
        // is centred on the screen as if the panel were not there, moved
        // right by the panel's width, and stays inside the work area.
        QTest::newRow("panel on the left") << 1920 << 1200 << TRect{64, 0, 1920, 1200} << TRect{224, 0, 1824, 1200};
    }
    void defaultPlacement() {
        QFETCH(int, sw);
        QFETCH(int, sh);
        QFETCH(TRect, work);
        QFETCH(TRect, bounds);
        QCOMPARE(scn::DefaultWindowBounds(sw, sh, work), bounds);
    }

    void storedPositionOnNoScreenIsNotRestored() {
        QWidget w;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A 400 by 300 rectangle 10 pixels inside the primary screen's available area.
        const TRect on{screen.left() + 10, screen.top() + 10, screen.left() + 410, screen.top() + 310};
        // Starts 5000 pixels past the screen's right edge, so no screen holds it.
        const TRect off{screen.right() + 5000, 0, screen.right() + 5400, 300};
        QVERIFY(scn::IsOnSomeScreen(on));
        QVERIFY(!scn::IsOnSomeScreen(off));
        // Left equals right, so the rectangle has no width and counts as on no screen.
        QVERIFY(!scn::IsOnSomeScreen(TRect{10, 10, 10, 300})); // empty
        TRegistry reg;
        QVERIFY(reg.OpenKey("W", true));
        QByteArray bytes = scn::EncodeBounds(off);
        // Sixteen bytes of EncodeBounds output are stored as the position value that
        // RestoreWindowState reads.
        reg.WriteBinaryData("position", bytes.constData(), 16);
        // A stored position on no screen is not applied, and the call returns false.
        QVERIFY(!scn::RestoreWindowState(&w, "W"));
        bytes = scn::EncodeBounds(on);
        reg.WriteBinaryData("position", bytes.constData(), 16);
        QVERIFY(scn::RestoreWindowState(&w, "W"));
        // The restored window has exactly the stored bounds.
        QCOMPARE(scn::WindowBounds(&w), on);
        // fewer than 16 bytes is no position
        reg.WriteBinaryData("position", bytes.constData(), 8);
        // A shorter value raises ERegistryException instead of returning false.
        QVERIFY_THROWS_EXCEPTION(ERegistryException, scn::RestoreWindowState(&w, "W"));
    }

    // The programs' style is in place before any window is built, and draws
    // the extension buttons' chevrons itself.
    void styleBeforeAnyWindow() {
        // InstallStyle runs with no window built yet and must already leave a QProxyStyle as the
        // application style.
        TSkinManager::InstallStyle();
        QVERIFY(qobject_cast<QProxyStyle*>(QApplication::style()));
        // The extension button's icon is rendered at 8 by 8 pixels to see whether the style drew a
        // chevron.
        const QImage chevron = QApplication::style()
                                   ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                                   .pixmap(8, 8)
                                   .toImage();
        // Counts pixels more than half opaque.
        int inked = 0;
        for (int y = 0; y < chevron.height(); ++y)
            for (int x = 0; x < chevron.width(); ++x)
                inked += qAlpha(chevron.pixel(x, y)) > 128;
        // Six or more such pixels means a visible mark was drawn, not an empty icon.
        QVERIFY(inked >= 6);
    }

    void skins() {
        TSkinManager& skins = TSkinManager::Instance();
        const QStringList names = TSkinManager::SkinNames();
        // Fourteen names in a fixed order, Default and System colours first; the appearance menu
        // must have one action per name.
        QCOMPARE(names, QStringList({"Default", "System colours", "Aluminum", "Athen", "Dream", "Eos", "Human", "Leopard",
                                     "Office 2003", "Office 2007 Black", "Office 2007 Blue",
                                     "Office 2007 Silver", "Office XP", "Xito"}));
        TAppearanceMenu menu;
        QCOMPARE(menu.actions().size(), names.size());

        // A window with every kind of bar, a checked tool button and a half
        // full progress bar, drawn afresh in whatever skin is current.
        QMainWindow w;
        w.menuBar()->addMenu(QStringLiteral("File"));
        QToolBar* bar = w.addToolBar(QStringLiteral("Tools"));
        QAction* checked = bar->addAction(QStringLiteral("Label"));
        checked->setCheckable(true);
        checked->setChecked(true);
        bar->addAction(QStringLiteral("Select"));
        w.statusBar()->showMessage(QStringLiteral("Ready"));
        // Half full with no text, so the rendering shows only the skin's own painting of the bar.
        auto* progress = new QProgressBar;
        progress->setValue(50);
        progress->setTextVisible(false);
        w.setCentralWidget(progress);
        w.resize(320, 140);
        w.show();
        // The window must be exposed before grab() can render it as shown.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto render = [&w] { return w.grab().toImage(); };

        // The name matches in any case; CurrentSkin reports the listed spelling.
        QVERIFY(skins.SetSkin("office 2007 blue"));
        QCOMPARE(skins.CurrentSkin(), QStringLiteral("Office 2007 Blue"));
        QVERIFY(menu.SkinAction("Office 2007 Blue")->isChecked());
        // Skins restyle the window through style and palette, with no application style sheet.
        QVERIFY(qApp->styleSheet().isEmpty());
        // A skin restyles the window, not the question: a label font in the
        // window-text colour is still drawn (and printed) black.
        QVERIFY(qApp->palette().color(QPalette::Text) != QColor(Qt::black));
        // clWindowText stays black whatever the palette, so question drawings and prints keep
        // their colours.
        QCOMPARE(ColorToQColor(clWindowText), QColor(Qt::black));
        // The bars are blue and the checked button amber, from the skin's own painting.
        const QImage blue = render();
        // Samples the toolbar 4 pixels in from its right end at mid-height, away from any button.
        const QPoint barEnd = bar->mapTo(&w, QPoint(bar->width() - 4, bar->height() / 2));
        const QWidget* button = bar->widgetForAction(checked);
        // Samples 3 pixels inside the checked button's left edge.
        const QPoint buttonEdge = button->mapTo(&w, QPoint(3, button->height() / 2));
        const QColor barColour = blue.pixelColor(barEnd), hotColour = blue.pixelColor(buttonEdge);
        // Blue above red by more than 20 counts as bluish; the hot colour's red above its blue by
        // more than 60 counts as amber.
        QVERIFY2(barColour.blue() > barColour.red() + 20, qPrintable(barColour.name()));
        QVERIFY2(hotColour.red() > hotColour.blue() + 60, qPrintable(hotColour.name()));

        const QPalette palette = qApp->palette();
        // An unknown name returns false and changes nothing: the current skin, the palette and the
        // rendered window must all stay as they were.
        QVERIFY(!skins.SetSkin("Nonesuch"));
        QCOMPARE(skins.CurrentSkin(), QStringLiteral("Office 2007 Blue"));
        QCOMPARE(qApp->palette(), palette);
        QCOMPARE(render(), blue);

        // Triggering the menu action switches the skin as SetSkin does, and moves the check mark.
        menu.SkinAction("Xito")->trigger();
        QCOMPARE(skins.CurrentSkin(), QStringLiteral("Xito"));
        QVERIFY(menu.SkinAction("Xito")->isChecked());
        QVERIFY(!menu.SkinAction("Office 2007 Blue")->isChecked());

        // "Default" draws exactly what Fusion draws with its own palette.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
        const QImage plain = render();
        QVERIFY(skins.SetSkin("DEFAULT"));
        QVERIFY(qobject_cast<QProxyStyle*>(QApplication::style()));
        QCOMPARE(render(), plain);

        // System colours: the desktop's palette, whatever skin came before
        // (here the desktop is the test platform's, which may be Fusion's own).
        QVERIFY(skins.SetSkin("Xito"));
        QVERIFY(skins.SetSkin("system COLOURS"));
        QCOMPARE(skins.CurrentSkin(), TSkinManager::SystemColoursName());
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                         QPalette::Button, QPalette::Highlight})
            QCOMPARE(qApp->palette().color(role), skins.DesktopPalette().color(role));
        QCOMPARE(ColorToQColor(clWindowText), QColor(Qt::black)); // the question keeps its colours

        // every skin looks different, and none like Default
        QList<QImage> looks{plain};
        for (const QString& n : names.mid(2)) {
            QVERIFY(skins.SetSkin(n));
            const QImage look = render();
            for (qsizetype i = 0; i < looks.size(); ++i)
                QVERIFY2(look != looks[i], qPrintable(n + " looks like " + (i == 0 ? names[0] : names[i + 1])));
            looks << look;
        }
        // Default is restored so later tests start from it.
        QVERIFY(skins.SetSkin("Default"));
    }

    void highContrastPalettes_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("high");
        // Only four roles are set; the rest keep QPalette's defaults.
        const auto make = [](QColor window, QColor windowText, QColor base, QColor text) {
            QPalette p;
            p.setColor(QPalette::Window, window);
            p.setColor(QPalette::WindowText, windowText);
            p.setColor(QPalette::Base, base);
            p.setColor(QPalette::Text, text);
            return p;
        };
        QTest::newRow("Fusion") << QApplication::style()->standardPalette() << false;
        QTest::newRow("light grey theme") << make("#f6f5f4", "#2e3436", "#ffffff", "#000000") << false;
        QTest::newRow("black on white") << make("#ffffff", "#000000", "#ffffff", "#000000") << true;
        // Yellow text on black still counts as high contrast.
        QTest::newRow("white on black") << make("#000000", "#ffffff", "#000000", "#ffff00") << true;
        // White ground with grey text does not count.
        QTest::newRow("white, grey text") << make("#ffffff", "#999999", "#ffffff", "#999999") << false;
        // White text on dark grey does not count either: the ground is not black.
        QTest::newRow("dark grey ground") << make("#303030", "#ffffff", "#303030", "#ffffff") << false;
    }
    void highContrastPalettes() {
        QFETCH(QPalette, palette);
        QFETCH(bool, high);
        QCOMPARE(TSkinManager::IsHighContrast(palette), high);
    }

    // A desktop asking for high contrast gets System colours at start; the
    // skin chosen before stays the one stored, until the user picks another.
    void highContrastDesktopChoosesSystemColours() {
        TSkinManager& skins = TSkinManager::Instance();
        const QByteArray theme = qgetenv("GTK_THEME");
        // The guard restores GTK_THEME, unsetting it when it was not set before, and returns to
        // Default even when a check fails and the function returns early.
        const auto restore = qScopeGuard([&] {
            if (theme.isNull())
                qunsetenv("GTK_THEME");
            else
                qputenv("GTK_THEME", theme);
            skins.SetSkin("Default");
        });
        // A dark theme whose contrast depends on the test desktop's palette, so only agreement
        // with IsHighContrast is checked.
        qputenv("GTK_THEME", "Adwaita:dark");
        QVERIFY(skins.SetSkin("Xito"));
        QCOMPARE(skins.DesktopAsksHighContrast(), TSkinManager::IsHighContrast(skins.DesktopPalette()));
        // Only when the desktop is not asking for high contrast must following it leave the chosen
        // skin alone.
        if (!skins.DesktopAsksHighContrast()) {
            QVERIFY(!skins.FollowDesktopContrast());
            QCOMPARE(skins.CurrentSkin(), QStringLiteral("Xito"));
        }

        // With this theme the desktop must ask for high contrast.
        qputenv("GTK_THEME", "HighContrastInverse");
        QVERIFY(skins.DesktopAsksHighContrast());
        // Following the desktop returns true when it switches to System colours.
        QVERIFY(skins.FollowDesktopContrast());
        QCOMPARE(skins.CurrentSkin(), TSkinManager::SystemColoursName());
        // The skin to store stays the user's earlier choice, not System colours.
        QCOMPARE(skins.SkinToStore(), QStringLiteral("Xito"));
        // A second call returns false, as nothing needs changing.
        QVERIFY(!skins.FollowDesktopContrast()); // already there
        QCOMPARE(skins.SkinToStore(), QStringLiteral("Xito"));

        // An explicit SetSkin replaces the stored choice.
        QVERIFY(skins.SetSkin("Eos")); // the user's own choice wins
        QCOMPARE(skins.SkinToStore(), QStringLiteral("Eos"));
    }

    // A command that draws the question itself is shown by the next paint
    // without a second drawing; any later paint (an expose) draws afresh.
    void paintPanelDrawsOncePerCommand() {
        TPaintPanel panel;
        panel.resize(40, 30);
        int draws = 0;
        QImage frame(40, 30, QImage::Format_RGB32);
        QObject::connect(&panel, &TPaintPanel::OnPaint, [&] {
            ++draws;
            frame.fill(Qt::red);
            panel.Canvas()->Draw(0, 0, frame);
        });
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The paints of the first expose are not counted.
        draws = 0;

        frame.fill(Qt::blue); // the command's own drawing
        // A command draws straight onto the canvas, outside OnPaint.
        panel.Canvas()->Draw(0, 0, frame);
        // The next paint shows that drawing as kept, without emitting OnPaint, so draws stays 0
        // and the pixel is blue.
        panel.repaint();
        QCOMPARE(draws, 0);
        QCOMPARE(panel.KeptImage().pixelColor(5, 5), QColor(Qt::blue));

        // A second paint emits OnPaint: the host's red replaces the command's blue.
        panel.repaint(); // an expose: the host draws again
        QCOMPARE(draws, 1);
        QCOMPARE(panel.KeptImage().pixelColor(5, 5), QColor(Qt::red));

        frame.fill(Qt::blue);
        panel.Canvas()->Draw(0, 0, frame);
        // After the resize the kept drawing no longer fits the panel, so the paint asks the host
        // to draw again and draws reaches 2.
        panel.resize(50, 30); // drawn for the old size: not shown as it is
        panel.repaint();
        QCOMPARE(draws, 2);
    }

    // A question of another shape replaces the kept image whole: a wider but
    // lower drawing is not cut to the size of the one before.
    void paintPanelKeepsTheWholeDrawing() {
        TPaintPanel panel;
        QImage square(400, 400, QImage::Format_RGB32);
        square.fill(Qt::red);
        panel.Canvas()->Draw(0, 0, square);
        QImage wide(740, 384, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        // A drawing placed at (0, 0) replaces the kept image whole: its size becomes 740 by 384,
        // not the 740 by 400 union with the square before.
        panel.Canvas()->Draw(0, 0, wide);
        QCOMPARE(panel.KeptImage().size(), QSize(740, 384));
        QCOMPARE(panel.KeptImage().pixelColor(700, 10), QColor(Qt::blue));
        QImage corner(20, 20, QImage::Format_RGB32);
        corner.fill(Qt::green);
        // The 20 by 20 part at (730, 380) reaches (750, 400), so the image grows from 740 by 384
        // to 750 by 400 and keeps the blue already there.
        panel.Canvas()->Draw(730, 380, corner); // a part drawn elsewhere grows the image
        QCOMPARE(panel.KeptImage().size(), QSize(750, 400));
        QCOMPARE(panel.KeptImage().pixelColor(10, 10), QColor(Qt::blue));
        QCOMPARE(panel.KeptImage().pixelColor(745, 395), QColor(Qt::green));
    }

    // On a screen at 200 % the kept image holds two device pixels per logical
    // one: the band is drawn at logical places, a logical pixel thick, and
    // drawing it twice still restores every pixel.
    void paintPanelRubberBandAtDevicePixelRatio() {
        TPaintPanel panel;
        QImage frame(120, 80, QImage::Format_RGB32);
        // 120 by 80 device pixels at ratio 2 is 60 by 40 logical pixels.
        frame.setDevicePixelRatio(2);
        frame.fill(Qt::white);
        panel.Canvas()->Draw(0, 0, frame);
        const QImage before = panel.KeptImage().copy();
        panel.BeginRubberBand();
        const QColor green(0, 0x80, 0);
        // XOR of white (FF, FF, FF) with green (00, 80, 00) gives (FF, 7F, FF).
        const QColor inverted(0xFF, 0x7F, 0xFF);
        // Logical QRect(10, 10, 20, 10) has edges at x 10 and 30, y 10 and 20, each two device
        // pixels thick: columns 20-21 and 60-61, rows 20-21 and 40-41.
        panel.XorRect(QRect(10, 10, 20, 10), green);
        const QImage& band = panel.KeptImage();
        // the top-left corner: logical (10, 10) is device (20, 20) to (21, 21)
        for (const QPoint p : {QPoint(20, 20), QPoint(21, 21), QPoint(20, 41), QPoint(60, 21), QPoint(61, 40)})
            QCOMPARE(band.pixelColor(p), inverted);
        // (19, 19) lies just outside, (22, 22) just inside the two-pixel edge, (40, 30) in the
        // interior and (62, 30) past the right edge; all stay white.
        for (const QPoint p : {QPoint(19, 19), QPoint(22, 22), QPoint(40, 30), QPoint(62, 30)})
            QCOMPARE(band.pixelColor(p), QColor(Qt::white));
        // XOR drawn a second time restores every pixel, so the kept image equals the copy made
        // before the band.
        panel.XorRect(QRect(10, 10, 20, 10), green);
        QCOMPARE(panel.KeptImage(), before);
        // Diagonal lines in both directions and a horizontal one; each start point, doubled to
        // device pixels, must be inverted.
        for (const QLine& line : {QLine(5, 5, 50, 30), QLine(5, 30, 8, 2), QLine(3, 3, 40, 3)}) {
            panel.XorLine(line.p1(), line.p2(), green);
            QVERIFY(panel.KeptImage() != before);
            QCOMPARE(panel.KeptImage().pixelColor(line.x1() * 2, line.y1() * 2), inverted);
            panel.XorLine(line.p1(), line.p2(), green);
            QCOMPARE(panel.KeptImage(), before);
        }
        panel.EndRubberBand();
    }

    // A drag's rubber band cut short by something other than its release: the
    // band goes, the pixels come back and the host hears of it once.
    void paintPanelRubberBandCutShort_data() {
        // One row for each way a band can end other than by the host's release.
        QTest::addColumn<QString>("how");
        for (const char* how : {"Esc", "move with no button", "hidden", "new drawing", "pop-up"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void paintPanelRubberBandCutShort() {
        QFETCH(QString, how);
        TPaintPanel panel;
        panel.resize(60, 40);
        int draws = 0;
        QImage frame(60, 40, QImage::Format_RGB32);
        frame.fill(Qt::white);
        QObject::connect(&panel, &TPaintPanel::OnPaint, [&] {
            ++draws;
            panel.Canvas()->Draw(0, 0, frame);
        });
        int cancelled = 0;
        QObject::connect(&panel, &TPaintPanel::RubberBandCancelled, [&] { ++cancelled; });
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QImage before = panel.KeptImage().copy();

        panel.BeginRubberBand();
        panel.XorLine({5, 5}, {50, 30}, QColor(0, 0x80, 0));
        draws = 0;
        // While the band is on, a paint shows the kept image as it is and does not emit OnPaint.
        panel.repaint();
        QCOMPARE(draws, 0); // the band is shown as it is
        QVERIFY(panel.KeptImage() != before);

        QMenu menu;
        if (how == "Esc") {
            QTest::keyClick(&panel, Qt::Key_Escape);
        } else if (how == "move with no button") { // the release went elsewhere
            // A move with no button held means the release happened elsewhere.
            QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), panel.mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&panel, &move);
        } else if (how == "hidden") {
            panel.hide();
        } else if (how == "new drawing") {
            frame.fill(Qt::yellow);
            // A new drawing during the band is kept as drawn, so the expected image is this yellow
            // frame rather than the image from before.
            panel.Canvas()->Draw(0, 0, frame);
        } else if (how == "pop-up") {
            menu.addAction(QStringLiteral("x"));
            // Opening a pop-up over the panel also cuts the band short.
            menu.popup(panel.mapToGlobal(QPoint(10, 10)));
        }
        // RubberBandCancelled is emitted exactly once, whatever the way.
        QCOMPARE(cancelled, 1);
        QVERIFY(!panel.RubberBandOn());
        QCOMPARE(panel.KeptImage(), how == "new drawing" ? frame : before);
        // A later EndRubberBand from the host emits nothing more.
        panel.EndRubberBand(); // the host's release, later: nothing more
        QCOMPARE(cancelled, 1);
        // A hidden panel does not paint, so this part is skipped for the "hidden" row.
        if (panel.isVisible()) {
            // The first paint may only show a new drawing as it is; the second must ask the host
            // to draw again.
            panel.repaint(); // (a new drawing is shown once as it is)
            panel.repaint();
            QVERIFY(draws > 0); // paints draw the question again
        }
    }

    void aboutBox() {
        QImage picture(100, 60, QImage::Format_RGB32);
        picture.fill(QColor(10, 20, 30));
        const QString file = Dir.filePath("about.png");
        QVERIFY(picture.save(file));
        // The version text is passed in and shown after "version ".
        TAboutBox about(nullptr, file, QStringLiteral("1.4.1.90"));
        QCOMPARE(Ui<QLabel>(about, "VersionLabel")->text(), QStringLiteral("version 1.4.1.90"));
        // Equal minimum and maximum sizes keep the dialog from being resized.
        QCOMPARE(about.minimumSize(), about.maximumSize()); // a fixed border
        const QImage shown = Ui<QLabel>(about, "Logo")->pixmap().toImage();
        // The logo keeps the picture's 100 by 60 size, but it is not the plain picture: column 9
        // is white and row 59 grey, while column 10 and row 49 carry the picture's colour.
        QCOMPARE(shown.size(), QSize(100, 60));
        QCOMPARE(shown.pixelColor(9, 30), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(10, 30), QColor(10, 20, 30));
        QCOMPARE(shown.pixelColor(50, 59), QColor(127, 127, 127));
        QCOMPARE(shown.pixelColor(50, 49), QColor(10, 20, 30));
        QCOMPARE(TAboutBox::FormatFileVersion((1u << 16) | 4u, (1u << 16) | 90u), QStringLiteral("1.4.1.90"));
        // With a missing picture and no version, the logo is empty and the label reads "version "
        // with nothing after it.
        TAboutBox empty(nullptr, Dir.filePath("missing.png"), QString());
        QVERIFY(Ui<QLabel>(empty, "Logo")->pixmap().isNull());
        QCOMPARE(Ui<QLabel>(empty, "VersionLabel")->text(), QStringLiteral("version "));
    }

    void helpWindowFindsPages() {
        QDir(Dir.path()).mkpath("help");
        auto write = [&](const QString& name, const QByteArray& html) {
            QFile f(Dir.filePath("help/" + name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(html);
        };
        write("index.html", "<html><head><title>Help</title></head><body>"
                            "<a href=\"print.html\">Printing</a> <a href=\"labels.html\">Labels</a></body></html>");
        write("print.html", "<html><head><title>Printing worksheets</title>"
                            "<meta name=\"keywords\" content=\"print, worksheet\"></head>"
                            "<body>Choose a printer or a PDF file.</body></html>");
        write("labels.html", "<html><head><title>Labels</title></head><body>Drag the box.</body></html>");
        THelpRouter router(nullptr);
        // A folder that does not exist leaves help unavailable.
        router.SetHelpFolder(Dir.filePath("nothing"), "Help");
        QVERIFY(!router.Available());
        router.SetHelpFolder(Dir.filePath("help"), "Help");
        QVERIFY(router.Available());
        THelpWindow help(Dir.filePath("help"), "Help");
        // The two links on the index page become the two children of the first top-level item, in
        // link order.
        QCOMPARE(help.ContentsTree->topLevelItem(0)->childCount(), 2);
        QCOMPARE(help.ContentsTree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Printing"));
        // "work" matches both the page title and one of its keywords, and both are returned.
        QCOMPARE(help.Search("work"), QStringList({"Printing worksheets", "worksheet"}));
        // Several words in any case match the page's body text as well.
        QCOMPARE(help.Search("pdf FILE"), QStringList({"Printing worksheets"})); // page text
        QVERIFY(help.Search("zebra").isEmpty());
        help.ShowIndex("print");
        // The index shows two entries for "print": the keyword and the page title.
        QCOMPARE(help.IndexList->count(), 2); // "print", "Printing worksheets"
        help.ShowContents();
        QVERIFY(help.Browser->toPlainText().contains("Printing"));
    }
};

// Builds the QApplication that the widget tests need and runs every private slot in turn, with
// init before each one.
QTEST_MAIN(TestCommon)
#include "tst_common.moc"
