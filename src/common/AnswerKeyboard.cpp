// Keyboard answering on the paint panel, and the boxes as accessible children.

#include "AnswerKeyboard.h"

#include "PaintPanel.h"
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

// One label box, as a child of the panel's accessible object.
class TBoxAccessible : public QAccessibleInterface {
public:
    TBoxAccessible(TAnswerKeyboard* keyboard, int index) : Keyboard(keyboard), Index(index) {}

    bool isValid() const override { return Keyboard && Index < Keyboard->BoxCount(); }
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
        if (t == QAccessible::Name)
            return Keyboard->BoxName(Index);
        if (t == QAccessible::Description)
            return TAnswerKeyboard::tr("Press Enter to choose its word");
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = Keyboard->BoxRect(Index);
        return QRect(Keyboard->Panel()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focused = Keyboard->FocusIndex() == Index && Keyboard->Panel()->hasFocus();
        s.invisible = Keyboard->BoxRect(Index).isEmpty();
        return s;
    }

    QPointer<TAnswerKeyboard> Keyboard;
    int Index;
};

// The paint panel of an answering view: its children are the label boxes.
class TPanelAccessible : public QAccessibleWidget {
public:
    TPanelAccessible(QWidget* panel, TAnswerKeyboard* keyboard)
        : QAccessibleWidget(panel, QAccessible::Graphic), Keyboard(keyboard) {}

    int childCount() const override { return Keyboard ? Keyboard->BoxCount() : 0; }
    QAccessibleInterface* child(int index) const override {
        return Keyboard && index >= 0 && index < childCount() ? Keyboard->BoxInterface(index) : nullptr;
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
        for (int i = 0; i < childCount(); ++i)
            if (Keyboard->BoxRect(i).contains(p))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (Keyboard && Keyboard->MarkShown() && Keyboard->FocusIndex() >= 0)
            return child(Keyboard->FocusIndex());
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

TAnswerKeyboard::TAnswerKeyboard(TPaintPanel* panel, QuestionGetter question)
    : QObject(panel), Panel_(panel), Question_(std::move(question)) {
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
}

void TAnswerKeyboard::Reset() {
    Focus_ = -1;
    Shown_ = false;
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
    const TRect& r = q->Labels[size_t(index)].Spot->DisplayBox;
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
        QString word = q->LabelWord(index);
        word.replace(QLatin1String("\r\n"), QLatin1String(" "));
        word.replace(QLatin1Char('\n'), QLatin1Char(' '));
        word.replace(QLatin1Char('\r'), QLatin1Char(' '));
        return tr("%1: %2", "a box and the word in it").arg(position, word);
    }
    return tr("%1, empty", "a box without its word").arg(position);
}

QAccessibleInterface* TAnswerKeyboard::BoxInterface(int index) {
    if (index < 0 || index >= BoxCount())
        return nullptr;
    if (Interfaces_.size() <= size_t(index))
        Interfaces_.resize(size_t(index) + 1, 0);
    QAccessible::Id& id = Interfaces_[size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new TBoxAccessible(this, index));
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
