#pragma once
// Answering a question without a mouse, on the paint panel of an answering
// view: Tab / Shift+Tab and the arrow keys move a focus mark from box to box
// in label order, Enter or Space opens the word list at the marked box. The
// mark is drawn only once the keyboard has been used, and hidden again by a
// mouse press, so a mouse user sees exactly what the drawing shows.
//
// For assistive technology the panel describes the picture ("Picture with 12
// labels") and holds, in reading order, the instructions as a text element,
// one child per box named "Box 3 of 12, empty" or "Box 3 of 12: heart", and an
// alert that announces each filled box ("Box 3 of 12: heart. 5 of 12 done")
// and the completed question.

#include "platform/Geometry.h"

#include <QAccessible>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class TPaintPanel;
class TQuestion;

namespace scn {

class TAnswerKeyboard : public QObject {
    Q_OBJECT
public:
    using QuestionGetter = std::function<TQuestion*()>;
    using BoxesGetter = std::function<const std::vector<TRect>&()>;

    // Watches the panel's keys, mouse presses and focus; the first getter
    // gives the question shown (null while there is none), the second where
    // the view last drew each of its boxes.
    TAnswerKeyboard(TPaintPanel* panel, QuestionGetter question, BoxesGetter boxes);
    ~TAnswerKeyboard() override;

    // The box the mark stands on (-1 for none) and whether the mark is shown.
    int FocusIndex() const { return Focus_; }
    bool MarkShown() const { return Shown_; }

    // A new question: no box marked, the mark hidden.
    void Reset();

    // Moves the mark to a box (shows it) and tells assistive technology.
    void SetFocusIndex(int index);

    // Draws the mark around the marked box, as the question was last drawn,
    // onto the panel's image; nothing while the mark is hidden.
    void DrawFocusMark(QImage& image) const;

    // What a screen reader says for a box (1-based position, answered word).
    QString BoxName(int index) const;
    int BoxCount() const;
    // The box as last drawn, in panel pixels (empty for an undrawn one).
    QRect BoxRect(int index) const;
    TPaintPanel* Panel() const { return Panel_; }

    // After an answer or a reset: the marked box's name may have changed.
    void NotifyBoxChanged(int index);

    // The accessible child standing for a box (created on first use).
    QAccessibleInterface* BoxInterface(int index);

    // The panel's accessible children in reading order: the instructions
    // (when the question has any), the boxes, the announcement.
    int PartCount() const;
    QAccessibleInterface* PartInterface(int index);
    QString Instructions() const;
    // "Picture with 6 labels": the picture's description for a screen reader.
    QString PictureDescription() const;

    // A box was filled: announces "Box 2 of 6: Evaporation. 3 of 6 done",
    // and that the question is complete once every box is.
    void AnnounceAnswer(int index);
    // What Reset announces: every box is empty again.
    QString EmptiedText() const { return tr("Every box is empty again."); }
    // Says text through the announcement element (an alert made visible).
    void Announce(const QString& text);
    QString LastAnnouncement() const { return Announcement_; }

signals:
    // Enter or Space on the marked box: the host opens the word list with its
    // top-left corner at the panel point given.
    void OpenWordList(int index, QPoint panelPoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The next box from the mark in the direction given (wrapping), skipping
    // boxes that were never drawn; -1 when there is none.
    int Step(int from, int direction) const;
    void DropInterfaces();

    QAccessibleInterface* Extra(QAccessible::Id& id, int kind);

    TPaintPanel* Panel_;
    QuestionGetter Question_;
    BoxesGetter Boxes_;
    int Focus_ = -1;
    bool Shown_ = false;
    std::vector<QAccessible::Id> Interfaces_;
    QAccessible::Id InstructionsId_ = 0;
    QAccessible::Id AnnouncerId_ = 0;
    QString Announcement_;
};

} // namespace scn
