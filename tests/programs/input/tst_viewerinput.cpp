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
#include "OpenWindow.h"
#include "PqFixtures.h"
#include "Ui.h"
#include "WhenModal.h"

namespace {

QPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Acts on the next word list from inside its own loop: the entry of a tag is
// chosen, or Esc closes the list for -1. Counts the lists seen.
void WhenListShown(int tag, int* seen) {
    WhenPopup<QMenu>([tag, seen](QMenu* menu) {
        ++*seen;
        for (QAction* a : menu->actions())
            if (tag >= 0 && scn::WordTag(a) == tag) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
}

} // namespace

class TestViewerInput : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    QString Question;

    std::unique_ptr<TViewerWindow> Open() {
        auto w = OpenWindow<TViewerWindow>(Question, {.Size = {700, 560}, .Active = true});
        if (w)
            Ui<TPaintPanel>(*w, "PicturePanel")->repaint();
        return w;
    }

private slots:
    void initTestCase() {
        QVERIFY(Dir.isValid());
        TRegistry::SetStoreFile(Dir.filePath("registry.ini"));
        Question = fixtures::WriteQuestion(Dir.filePath("q.pq"), {.Labels = {{"heart", {60, 60, 140, 90}, {200, 150}},
                                                                            {"lung", {60, 300, 140, 330}, {150, 200}}}});
    }

    void boxPressedAgainAfterEsc() {
        auto w = Open();
        QVERIFY(w);
        const QPoint at = Centre(w->DisplayBoxes().at(1));
        THand hand(Ui<TPaintPanel>(*w, "PicturePanel"));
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
        QCOMPARE(Ui<QProgressBar>(*w, "ProgressBar")->value(), 1);
    }
};

QTEST_MAIN(TestViewerInput)
#include "tst_viewerinput.moc"
