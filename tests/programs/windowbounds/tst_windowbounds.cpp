// Where the two programs' windows go, frame included: the default placement,
// what is stored at close and restored at the next start, and stored
// positions that would put the title bar out of reach. Runs on the offscreen
// platform set up with three screens side by side and window frames, so
// that the frame's widths are known as under a window manager.

#include "editor/EditorWindow.h"
#include "viewer/ViewerWindow.h"

#include "common/WindowPlacement.h"
#include "settings/Registry.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Ui.h"
#include "WhenModal.h"

Q_DECLARE_METATYPE(TRect)

namespace {

const QString EditorKey = QStringLiteral("SOFTWARE\\Brightwell\\LabelAuthor");
const QString ViewerKey = QString::fromLatin1(kViewerKey);

// Screens side by side, as the offscreen platform is told in main().
struct TScreenSpec {
    const char* Name;
    int X, Width, Height;
};
constexpr TScreenSpec Screens[] = {
    {"wide", 0, 1600, 1000}, {"square", 1600, 1280, 1024}, {"netbook", 2880, 1024, 600}};

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

void StorePosition(const QString& key, const TRect& bounds) {
    TRegistry reg;
    QVERIFY(reg.OpenKey(key, true));
    const QByteArray bytes = scn::EncodeBounds(bounds);
    reg.WriteBinaryData(QStringLiteral("position"), bytes.constData(), int(bytes.size()));
}

TRect StoredPosition(const QString& key) {
    TRegistry reg(false);
    if (!reg.OpenKeyReadOnly(key) || !reg.ValueExists(QStringLiteral("position")))
        return {};
    return scn::DecodeBounds(reg.ReadBinary(QStringLiteral("position")));
}

QString KeyOf(const QString& program) {
    return program == QLatin1String("editor") ? EditorKey : ViewerKey;
}

// One of the two programs' main windows, made as the program makes it.
struct TProgram {
    QString Name;
    std::unique_ptr<QMainWindow> Window;

    explicit TProgram(const QString& name) : Name(name) {
        if (name == QLatin1String("editor"))
            Window = std::make_unique<TEditorWindow>();
        else
            Window = std::make_unique<TViewerWindow>();
    }
    // Closes the window as the user does ("Exit program?" answered Yes in
    // the editor; the viewer keeps its settings when its window goes).
    void Close() {
        if (Name == QLatin1String("editor")) {
            WhenModal<QMessageBox>(
                [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            QVERIFY(Window->close());
        }
        Window.reset();
    }
};

// The window's frame, title bar included, lies wholly on that screen.
bool OnScreen(const QWidget* window, const QString& screen) {
    const QScreen* s = ScreenNamed(screen);
    return s && s->availableGeometry().contains(window->frameGeometry());
}

} // namespace

class TestWindowBounds : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;

private slots:
    void initTestCase() {
        whenmodal::CloseDialogsLeftUp();
        QCOMPARE(QGuiApplication::screens().size(), qsizetype(std::size(Screens)));
        // The platform draws frames: a shown window's frame is larger than its inside.
        QWidget probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        QVERIFY2(probe.frameGeometry().top() < probe.geometry().top(),
                 "the platform gives windows no frame");
    }

    void init() {
        TRegistry::SetStoreFile(Dir.filePath("registry.ini"));
        QFile::remove(TRegistry::StoreFile());
        TRegistry reg; // no sample prompt over the editor
        QVERIFY(reg.OpenKey(EditorKey + "\\StartUp", true));
        reg.WriteBool("NoShow", true);
    }

    // The table of screens and stored positions: the frame the window gets
    // when it is shown, and that the same frame comes back at the next start.
    void placedAndRestored_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<TRect>("position");
        QTest::addColumn<TRect>("frame");
        for (const char* program : {"editor", "viewer"}) {
            auto row = [program](const char* what) -> QTestData& {
                return QTest::addRow("%s: %s", program, what) << QString::fromLatin1(program);
            };
            // First start: the default placement is the frame's (wide screen:
            // MulDiv(1000, 4, 3) = 1333 wide, shifted by (1600 - 1333) / 2).
            row("first start, 1600 x 1000")
                << "wide" << false << TRect{} << TRect{133, 0, 1466, 1000};
            row("first start, 1280 x 1024")
                << "square" << false << TRect{} << TRect{1600, 0, 2880, 1024};
            // 1024 x 600: 800 x 600 shifted by 112.
            row("first start, 1024 x 600")
                << "netbook" << false << TRect{} << TRect{2992, 0, 3792, 600};
            // Stored by the earlier versions, which kept the inside: that
            // inside (at the screen's top) is now the frame's place.
            row("inside stored before")
                << "wide" << true << TRect{133, 0, 1466, 1000} << TRect{133, 0, 1466, 1000};
            row("stored by this version")
                << "wide" << true << TRect{40, 30, 840, 630} << TRect{40, 30, 840, 630};
            row("title bar above the screen")
                << "wide" << true << TRect{200, -20, 1000, 580} << TRect{200, 0, 1000, 600};
            row("past the left side")
                << "wide" << true << TRect{-300, 100, 500, 700} << TRect{0, 100, 800, 700};
            // Mostly on the wide screen, the rest on the square one: moved onto the wide one.
            row("across two screens")
                << "wide" << true << TRect{1100, 100, 1900, 700} << TRect{800, 100, 1600, 700};
            row("past the right and bottom")
                << "square" << true << TRect{2500, 800, 3000, 1200} << TRect{2380, 624, 2880, 1024};
            row("larger than the screen")
                << "wide" << true << TRect{-50, -50, 1700, 1100} << TRect{0, 0, 1600, 1000};
            row("on no screen") << "wide" << true << TRect{9000, 9000, 9800, 9600}
                                << TRect{133, 0, 1466, 1000};
            row("absurd values") << "wide" << true
                                 << TRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}
                                 << TRect{0, 0, 1600, 1000};
        }
    }
    void placedAndRestored() {
        QFETCH(QString, program);
        QFETCH(QString, screen);
        QFETCH(bool, stored);
        QFETCH(TRect, position);
        QFETCH(TRect, frame);
        if (stored)
            StorePosition(KeyOf(program), position);
        TProgram first(program);
        if (!stored && screen != QLatin1String("wide")) {
            // another monitor: the default placement on that one
            first.Window->setScreen(ScreenNamed(screen));
            scn::PlaceWindowDefault(first.Window.get());
        }
        first.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.Window.get()));
        QTRY_COMPARE(scn::WindowBounds(first.Window.get()), frame);
        QVERIFY(first.Window->frameGeometry().top() <
                first.Window->geometry().top()); // it has its frame
        QVERIFY(OnScreen(first.Window.get(), screen));
        first.Close();
        QCOMPARE(StoredPosition(KeyOf(program)), frame); // the frame is stored

        TProgram again(program);
        again.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.Window.get()));
        QTRY_COMPARE(scn::WindowBounds(again.Window.get()), frame);
        again.Close();
        QCOMPARE(StoredPosition(KeyOf(program)), frame); // and stays the same start after start
    }

    // A label list made wider than the default placement leaves room for:
    // the window grows to hold it and is moved left to keep its frame on the
    // screen, at the first start and when its stored bounds are too narrow.
    void wideLabelList_data() {
        QTest::addColumn<int>("listWidth");
        QTest::addColumn<bool>("stored");
        QTest::newRow("wider than the default placement") << 1400 << false;
        QTest::newRow("stored bounds too narrow") << 1400 << true;
        QTest::newRow("wider than the screen") << 1700 << false;
    }
    void wideLabelList() {
        QFETCH(int, listWidth);
        QFETCH(bool, stored);
        if (stored)
            StorePosition(EditorKey, TRect{900, 100, 1500, 700});
        TEditorWindow w;
        Ui<QListWidget>(w, "LabelListbox")->setMinimumWidth(listWidth);
        if (stored)
            QVERIFY(scn::RestoreWindowState(&w, EditorKey));
        else
            w.PlaceWindowDefault();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect screen = ScreenNamed("wide")->availableGeometry();
        QTRY_VERIFY(w.frameGeometry().top() < w.geometry().top());
        QVERIFY(Ui<QListWidget>(w, "LabelListbox")->width() >= listWidth);
        QCOMPARE(w.frameGeometry().top(), stored ? 100 : 0);
        if (w.frameGeometry().width() <= screen.width()) {
            QVERIFY(screen.contains(w.frameGeometry()));
        } else {
            // Nothing can hold it all: the title bar starts at the screen's left.
            QCOMPARE(w.frameGeometry().left(), screen.left());
        }
        WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QVERIFY(w.close());
    }
};

int main(int argc, char* argv[]) {
    // The offscreen platform with the screens above, and frames around
    // windows (two pixels wide, as this platform draws them).
    QTemporaryDir dir;
    QFile config(dir.filePath("screens.json"));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    QByteArray screens;
    for (const TScreenSpec& s : Screens)
        screens +=
            QStringLiteral(
                R"(%1{"name": "%2", "x": %3, "y": 0, "width": %4, "height": %5, "logicalDpi": 96})")
                .arg(screens.isEmpty() ? "" : ",")
                .arg(QLatin1String(s.Name))
                .arg(s.X)
                .arg(s.Width)
                .arg(s.Height)
                .toUtf8();
    config.write(R"({"windowFrameMargins": true, "screens": [)" + screens + "]}");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    TestWindowBounds test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowbounds.moc"
