// Keyboard answering on the paint panel, and the boxes as accessible children.

#include "AnswerKeyboard.h"

#include "PaintPanel.h"
#include "platform/Font.h"
#include "questions/Question.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace scn {

namespace {

constexpr const char* kKeyboardProperty = "scnAnswerKeyboard";

TAnswerKeyboard* KeyboardOf(QObject* object) {
    return object ? qobject_cast<TAnswerKeyboard*>(object->property(kKeyboardProperty).value<QObject*>())
                  : nullptr;
}

// The kinds of the panel's accessible children.
enum TPartKind { kBoxPart = 0, kInstructionsPart = 1, kAnnouncementPart = 2 };

// One child of the panel's accessible object: a label box, the instructions,
// or the announcement.
class TPartAccessible : public QAccessibleInterface {
public:
    TPartAccessible(TAnswerKeyboard* keyboard, int kind, int index = 0)
        : Keyboard(keyboard), Kind(kind), Index(index) {}

    bool isValid() const override {
        if (!Keyboard)
            return false;
        return Kind != kBoxPart || Index < Keyboard->BoxCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return Keyboard ? Keyboard->Panel()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return Keyboard ? QAccessible::queryAccessibleInterface(Keyboard->Panel()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (Kind) {
        case kInstructionsPart:
            return t == QAccessible::Name ? Keyboard->Instructions() : QString();
        case kAnnouncementPart:
            return t == QAccessible::Name ? Keyboard->LastAnnouncement() : QString();
        default:
            if (t == QAccessible::Name)
                return Keyboard->BoxName(Index);
            if (t == QAccessible::Description)
                return TAnswerKeyboard::tr("Press Enter to choose its word");
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QWidget* panel = Keyboard->Panel();
        if (Kind == kBoxPart) {
            const QRect r = Keyboard->BoxRect(Index);
            return QRect(panel->mapToGlobal(r.topLeft()), r.size());
        }
        // The instructions stand at the top of the drawing; the announcement
        // has no place of its own.
        if (Kind == kInstructionsPart)
            return QRect(panel->mapToGlobal(QPoint(0, 0)), QSize(panel->width(), std::min(panel->height(), 40)));
        return {};
    }
    QAccessible::Role role() const override {
        switch (Kind) {
        case kInstructionsPart: return QAccessible::StaticText;
        case kAnnouncementPart: return QAccessible::AlertMessage;
        default: return QAccessible::Button;
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        switch (Kind) {
        case kInstructionsPart:
            s.readOnly = true;
            return s;
        case kAnnouncementPart:
            s.readOnly = true;
            s.invisible = Keyboard->LastAnnouncement().isEmpty();
            return s;
        default:
            s.focusable = true;
            s.focused = Keyboard->FocusIndex() == Index && Keyboard->Panel()->hasFocus();
            s.invisible = Keyboard->BoxRect(Index).isEmpty();
            return s;
        }
    }

    QPointer<TAnswerKeyboard> Keyboard;
    int Kind;
    int Index;
};

// The paint panel of an answering view: the picture, described from the
// question; its children are the instructions, the label boxes and the
// announcement.
class TPanelAccessible : public QAccessibleWidget {
public:
    TPanelAccessible(QWidget* panel, TAnswerKeyboard* keyboard)
        : QAccessibleWidget(panel, QAccessible::Graphic), Keyboard(keyboard) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && Keyboard)
            return Keyboard->PictureDescription();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return Keyboard ? Keyboard->PartCount() : 0; }
    QAccessibleInterface* child(int index) const override {
        return Keyboard && index >= 0 && index < childCount() ? Keyboard->PartInterface(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!Keyboard)
            return nullptr;
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < Keyboard->BoxCount(); ++i)
            if (Keyboard->BoxRect(i).contains(p))
                return Keyboard->BoxInterface(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (Keyboard && Keyboard->MarkShown() && Keyboard->FocusIndex() >= 0)
            return Keyboard->BoxInterface(Keyboard->FocusIndex());
        return nullptr;
    }

    QPointer<TAnswerKeyboard> Keyboard;
};

QAccessibleInterface* PanelFactory(const QString&, QObject* object) {
    if (TAnswerKeyboard* keyboard = KeyboardOf(object); keyboard && object->isWidgetType())
        return new TPanelAccessible(static_cast<QWidget*>(object), keyboard);
    return nullptr;
}

} // namespace

TAnswerKeyboard::TAnswerKeyboard(TPaintPanel* panel, QuestionGetter question, BoxesGetter boxes)
    : QObject(panel), Panel_(panel), Question_(std::move(question)), Boxes_(std::move(boxes)) {
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(PanelFactory);
        factoryInstalled = true;
    }
    panel->setProperty(kKeyboardProperty, QVariant::fromValue<QObject*>(this));
    // An interface made for the panel before it had boxes (setting its name
    // makes one) is dropped, so that the next query finds the boxes.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(panel);
        made && !dynamic_cast<TPanelAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->installEventFilter(this);
}

TAnswerKeyboard::~TAnswerKeyboard() { DropInterfaces(); }

void TAnswerKeyboard::DropInterfaces() {
    for (QAccessible::Id id : Interfaces_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    Interfaces_.clear();
    for (QAccessible::Id* id : {&InstructionsId_, &AnnouncerId_}) {
        if (*id)
            QAccessible::deleteAccessibleInterface(*id);
        *id = 0;
    }
}

void TAnswerKeyboard::Reset() {
    Focus_ = -1;
    Shown_ = false;
    Announcement_.clear();
    DropInterfaces();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(Panel_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

int TAnswerKeyboard::BoxCount() const {
    const TQuestion* q = Question_();
    return q ? q->LabelCount() : 0;
}

QRect TAnswerKeyboard::BoxRect(int index) const {
    const TQuestion* q = Question_();
    if (!q || index < 0 || index >= q->LabelCount())
        return {};
    const std::vector<TRect>& boxes = Boxes_();
    if (size_t(index) >= boxes.size())
        return {};
    const TRect& r = boxes[size_t(index)];
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return {};
    return r.ToQRect();
}

QString TAnswerKeyboard::BoxName(int index) const {
    const TQuestion* q = Question_();
    if (!q || index < 0 || index >= q->LabelCount())
        return {};
    const QString position = tr("Box %1 of %2").arg(index + 1).arg(q->LabelCount());
    if (q->GetAnswered(index)) {
        return tr("%1: %2", "a box and the word in it").arg(position, OneLine(q->LabelWord(index)));
    }
    return tr("%1, empty", "a box without its word").arg(position);
}

QString TAnswerKeyboard::Instructions() const {
    const TQuestion* q = Question_();
    return q ? q->Instructions : QString();
}

QString TAnswerKeyboard::PictureDescription() const {
    const TQuestion* q = Question_();
    if (!q)
        return {};
    if (!q->Picture.HasGraphic())
        return tr("No picture");
    const int count = q->LabelCount();
    return count == 1 ? tr("Picture with 1 label") : tr("Picture with %1 labels").arg(count);
}

int TAnswerKeyboard::PartCount() const {
    if (!Question_())
        return 0;
    return (Instructions().isEmpty() ? 0 : 1) + BoxCount() + 1;
}

QAccessibleInterface* TAnswerKeyboard::Extra(QAccessible::Id& id, int kind) {
    if (!id)
        id = QAccessible::registerAccessibleInterface(new TPartAccessible(this, kind));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* TAnswerKeyboard::PartInterface(int index) {
    if (index < 0 || index >= PartCount())
        return nullptr;
    if (!Instructions().isEmpty()) {
        if (index == 0)
            return Extra(InstructionsId_, kInstructionsPart);
        --index;
    }
    if (index < BoxCount())
        return BoxInterface(index);
    return Extra(AnnouncerId_, kAnnouncementPart);
}

void TAnswerKeyboard::AnnounceAnswer(int index) {
    const TQuestion* q = Question_();
    if (!q || index < 0 || index >= q->LabelCount())
        return;
    const int count = q->LabelCount();
    const int done = q->AnsweredCount();
    QString text = tr("%1. %2 of %3 done").arg(BoxName(index)).arg(done).arg(count);
    if (done == count)
        text += QStringLiteral(". ") + tr("Every box is filled: the question is complete.");
    Announce(text);
}

void TAnswerKeyboard::Announce(const QString& text) {
    Announcement_ = text;
    if (!QAccessible::isActive())
        return;
    // A screen reader speaks an alert when it comes into view; its name is
    // the news.
    if (QAccessibleInterface* announcer = Extra(AnnouncerId_, kAnnouncementPart)) {
        QAccessibleEvent named(announcer, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

QAccessibleInterface* TAnswerKeyboard::BoxInterface(int index) {
    if (index < 0 || index >= BoxCount())
        return nullptr;
    if (Interfaces_.size() <= size_t(index))
        Interfaces_.resize(size_t(index) + 1, 0);
    QAccessible::Id& id = Interfaces_[size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new TPartAccessible(this, kBoxPart, index));
    return QAccessible::accessibleInterface(id);
}

int TAnswerKeyboard::Step(int from, int direction) const {
    const int count = BoxCount();
    if (count == 0)
        return -1;
    int i = from;
    for (int n = 0; n < count; ++n) {
        if (i < 0)
            i = direction > 0 ? 0 : count - 1;
        else
            i = ((i + direction) % count + count) % count;
        if (!BoxRect(i).isEmpty())
            return i;
    }
    return -1;
}

void TAnswerKeyboard::SetFocusIndex(int index) {
    if (index < 0 || index >= BoxCount())
        return;
    Focus_ = index;
    Shown_ = true;
    Panel_->update();
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* box = BoxInterface(index)) {
            QAccessibleEvent event(box, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void TAnswerKeyboard::NotifyBoxChanged(int index) {
    if (!QAccessible::isActive() || index < 0 || index >= BoxCount())
        return;
    if (QAccessibleInterface* box = BoxInterface(index)) {
        QAccessibleEvent event(box, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TAnswerKeyboard::DrawFocusMark(QImage& image) const {
    if (!Shown_ || image.isNull())
        return;
    const QRect box = BoxRect(Focus_);
    if (box.isEmpty())
        return;
    QPainter p(&image);
    p.setBrush(Qt::NoBrush);
    const QRect mark = box.adjusted(-3, -3, 3, 3);
    // A light ground under a dark line, so the mark shows on any picture.
    p.setPen(QPen(Qt::white, 4));
    p.drawRect(mark);
    p.setPen(QPen(QColor(0, 70, 190), 2, Qt::DashLine));
    p.drawRect(mark);
}

bool TAnswerKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Panel_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a double click
        if (Shown_) {
            Shown_ = false;
            Panel_->update();
        }
        break;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            const int to = Focus_ >= 0 && !BoxRect(Focus_).isEmpty()
                               ? Focus_
                               : Step(-1, reason == Qt::TabFocusReason ? 1 : -1);
            if (to >= 0)
                SetFocusIndex(to);
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        int direction = 0;
        switch (key->key()) {
        case Qt::Key_Tab:
            direction = mods & Qt::ShiftModifier ? -1 : (mods == Qt::NoModifier ? 1 : 0);
            break;
        case Qt::Key_Backtab:
            direction = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            direction = mods == Qt::NoModifier ? 1 : 0;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            direction = mods == Qt::NoModifier ? -1 : 0;
            break;
        case Qt::Key_Home:
        case Qt::Key_End: {
            const int to = key->key() == Qt::Key_Home ? Step(-1, 1) : Step(-1, -1);
            if (to < 0)
                return false;
            SetFocusIndex(to);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: {
            if (mods != Qt::NoModifier)
                return false;
            if (!Shown_ || BoxRect(Focus_).isEmpty()) {
                // The first key only shows where the keyboard stands.
                const int to = !BoxRect(Focus_).isEmpty() ? Focus_ : Step(-1, 1);
                if (to < 0)
                    return false;
                SetFocusIndex(to);
                return true;
            }
            const QRect box = BoxRect(Focus_);
            emit OpenWordList(Focus_, QPoint(box.left(), box.bottom() + 1));
            return true;
        }
        default:
            break;
        }
        if (direction == 0)
            return false;
        // With the mark hidden the first key shows it where it stood.
        const int to = !Shown_ && Focus_ >= 0 && !BoxRect(Focus_).isEmpty() ? Focus_ : Step(Focus_, direction);
        if (to < 0)
            return false; // no boxes: Tab leaves the panel as usual
        SetFocusIndex(to);
        return true;
    }
    case QEvent::ShortcutOverride: {
        // Keep Tab and the arrows for the boxes while the panel has the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        if (BoxCount() > 0 &&
            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Space)) {
            event->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace scn
