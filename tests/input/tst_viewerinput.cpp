// The viewer under quick hands: a box pressed again right after its word list
// was closed. Mouse events go through
// the window system's path (THand), so that Qt makes double clicks as it
// does for a person.

#include "viewer/ViewerWindow.h"

#include "common/WordMenu.h"
#include "settings/Registry.h"

#include <QApplication>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include "Hand.h"
#include "WhenModal.h"

namespace {

QPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Acts on the next word list from inside its own loop: the entry of a tag is
// chosen, or Esc closes the list for -1. Counts the lists seen.
void WhenListShown(int tag, int* seen) {
    whenmodal::PollUntil(
        [tag, seen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return false;
            ++*seen;
            for (QAction* a : menu->actions())
                if (tag >= 0 && scn::WordTag(a) == tag) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return true;
                }
            QTest::keyClick(menu, Qt::Key_Escape);
            return true;
        },
        QStringLiteral("word list"));
}

} // namespace

class TestViewerInput : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    QString Question;

    std::unique_ptr<TViewerWindow> Open() {
        auto w = std::make_unique<TViewerWindow>(QStringList{Question});
        w->resize(700, 560);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return nullptr;
        QCoreApplication::processEvents();
        w->PicturePanel->repaint();
        return w;
    }

private slots:
    void initTestCase() {
        QVERIFY(Dir.isValid());
        TRegistry::SetStoreFile(Dir.filePath("registry.ini"));
        TQuestion q;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(QColor(200, 50, 50));
        q.Picture.Graphic = TBitmap::FromImage(picture);
        q.UpdateCanvasSize();
        q.AppendLabel({60, 60, 140, 90}, "heart", {200, 150});
        q.AppendLabel({60, 300, 140, 330}, "lung", {150, 200});
        Question = Dir.filePath("q.pq");
        q.SaveToFile(Question);
    }

    void boxPressedAgainAfterEsc() {
        auto w = Open();
        QVERIFY(w);
        const QPoint at = Centre(w->DisplayBoxes().at(1));
        THand hand(w->PicturePanel);
        int lists = 0;
        WhenListShown(-1, &lists); // closed with Esc
        hand.Press(at);
        hand.Release(at);
        QCOMPARE(lists, 1);
        WhenListShown(1, &lists); // at once again: the right word
        hand.Press(at);
        hand.Release(at);
        QCOMPARE(lists, 2);
        QVERIFY(w->Question->GetAnswered(1));
        QCOMPARE(w->ProgressBar->value(), 1);
    }
};

QTEST_MAIN(TestViewerInput)
#include "tst_viewerinput.moc"
