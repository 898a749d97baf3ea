// The word list both programs answer a question with.

#include "WordMenu.h"

#include "platform/Rounding.h"
#include "questions/Question.h"

#include <QAction>
#include <QHash>
#include <algorithm>

namespace scn {

namespace {
// Marks an action as a word entry; its value is the label index (the tag).
constexpr const char* kTagProperty = "scnWordTag";
constexpr const char* kPercentProperty = "scnWordPercent";

// Sizes beyond these come only from damaged files; they would make the list
// unreadable or larger than any screen.
constexpr int kMinPoints = 4;
constexpr int kMaxPoints = 96;

int MenuPoints(const QMenu* menu) {
    const int points = menu->font().pointSize();
    return points > 0 ? points : 8;
}

void ApplyFont(QAction* action, const QMenu* menu, const TFont& labelFont, int windowPoints) {
    const int percent = WordSizePercent(labelFont.Size, windowPoints);
    QFont font = menu->font();
    font.setFamilies({labelFont.Name, QStringLiteral("Liberation Sans")});
    font.setPointSize(std::clamp(WordPointSize(MenuPoints(menu), percent), kMinPoints, kMaxPoints));
    action->setFont(font);
    action->setProperty(kPercentProperty, percent);
}
} // namespace

int WordSizePercent(int labelPoints, int windowPoints) {
    if (windowPoints <= 0)
        return 100;
    return RoundHalfEven((static_cast<long double>(labelPoints) * 100 - 50) / windowPoints);
}

int WordPointSize(int menuPoints, int percent) {
    if (percent == 100)
        return menuPoints;
    return Trunc((static_cast<long double>(menuPoints) * percent + 50) / 100);
}

int WordTag(const QAction* action) {
    if (!action)
        return -1;
    const QVariant tag = action->property(kTagProperty);
    return tag.isValid() ? tag.toInt() : -1;
}

bool WordFillsBox(const TQuestion& question, int tag, int box) {
    if (tag < 0 || box < 0 || tag >= question.LabelCount() || box >= question.LabelCount())
        return false;
    const QString word = question.LabelWord(tag);
    return !word.isEmpty() && word == question.LabelWord(box);
}

void RebuildWordMenu(QMenu* menu, const TQuestion& question, const TFont& labelFont,
                     int windowPoints) {
    // The entries belong to the menu: clear() deletes them.
    menu->clear();
    for (int i = 0; i < question.LabelCount(); ++i) {
        const QString text = question.LabelWord(i);
        if (text.isEmpty())
            continue;
        QString caption = text;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto* action = new QAction(caption, menu);
        action->setProperty(kTagProperty, i);
        action->setData(i);
        ApplyFont(action, menu, labelFont, windowPoints);
        menu->addAction(action);
    }
}

void UpdateWordMenuFont(QMenu* menu, const TFont& labelFont, int windowPoints) {
    for (QAction* action : menu->actions())
        if (WordTag(action) >= 0)
            ApplyFont(action, menu, labelFont, windowPoints);
}

void TickAnsweredWords(QMenu* menu, const TQuestion& question) {
    // Answered boxes per word, used up by the entries of that word in order.
    QHash<QString, int> placed;
    for (int i = 0; i < question.LabelCount(); ++i)
        if (question.GetAnswered(i))
            ++placed[question.LabelWord(i)];
    for (QAction* action : menu->actions()) {
        const int tag = WordTag(action);
        if (tag < 0)
            continue;
        int& left = placed[tag < question.LabelCount() ? question.LabelWord(tag) : QString()];
        const bool ticked = left > 0 && tag < question.LabelCount();
        if (ticked)
            --left;
        action->setCheckable(ticked);
        action->setChecked(ticked);
    }
}

} // namespace scn
