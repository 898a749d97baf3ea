// The question classes: labels, instructions, answers, copying, canvas size.

#include "Question.h"
#include "platform/Rounding.h"

#include <cmath>

#include <QCoreApplication>

namespace {
// The text every new question starts with as its instructions (set by the constructor below).
const QString kDefaultInstructions = QStringLiteral("Click on one of the boxes and choose the correct label.");
} // namespace

// ---------------------------------------------------------------- TLabel

void TLabel::Assign(const TLabel* source) {
    // A null source leaves the label as it was.
    if (!source)
        return;
    Text = source->Text;
    Box = source->Box;
    Answered = source->Answered;
    Target = source->Target;
    Kept = source->Kept;
}

// ---------------------------------------------------------------- TQuestionBase

TQuestionBase::~TQuestionBase() { ClearLabels(); }

void TQuestionBase::ClearLabels() { Labels.clear(); }

// Only a negative index raises; one at or above LabelCount gives false, so Label, GetLabelText and
// GetAnswered answer null, "" or false there instead of raising.
bool TQuestionBase::CheckIndex(int index) const {
    if (index < 0)
        throw EListError(QCoreApplication::translate("Question", "List index out of bounds (%1)").arg(index));
    return index < LabelCount();
}

void TQuestionBase::Assign(const TQuestionBase* source) {
    if (!source)
        return;
    QuestionKind = source->QuestionKind;
    Instructions = source->Instructions;
    KeptInstructions = source->KeptInstructions;
    CodePage = source->CodePage;
    UnreadableText = source->UnreadableText;
}

// ---------------------------------------------------------------- TLabelledQuestion

TLabel* TLabelledQuestion::Label(int index) const {
    // The list keeps ownership; the pointer lasts until the label is deleted, the labels are
    // cleared or the question is assigned another's labels.
    return CheckIndex(index) ? Labels[size_t(index)].Spot.get() : nullptr;
}

void TLabelledQuestion::SetLabelText(int index, const QString& text) {
    if (!CheckIndex(index))
        return;
    Labels[size_t(index)].Spot->Text = text;
}

QString TLabelledQuestion::GetLabelText(int index) const {
    return CheckIndex(index) ? Labels[size_t(index)].Spot->Text : QString();
}

void TLabelledQuestion::SetInstructions(const QString& text) { Instructions = text; }

QString TLabelledQuestion::GetInstructions() const { return Instructions; }

bool TLabelledQuestion::GetAnswered(int index) const {
    const TLabel* spot = Label(index);
    return spot && spot->Answered;
}

void TLabelledQuestion::SetAnswered(int index, bool value) {
    if (TLabel* spot = Label(index))
        spot->Answered = value;
}

void TLabelledQuestion::ClearAnswers() {
    for (auto& entry : Labels)
        entry.Spot->Answered = false;
}

// The new label goes last, unanswered and with no kept bytes, so its text is written in the
// question's code page.
void TLabelledQuestion::AppendLabel(const TRect& box, const QString& text, const TPoint& target) {
    auto spot = std::make_unique<TLabel>();
    spot->Text = text;
    spot->Box = box;
    spot->Target = target;
    Labels.push_back({std::move(spot)});
}

void TLabelledQuestion::DeleteLabel(int index) {
    // Labels after the erased one move down a place, so their indexes drop by one.
    if (CheckIndex(index))
        Labels.erase(Labels.begin() + index);
}

void TLabelledQuestion::Assign(const TQuestionBase* source) {
    // A source that is not a TLabelledQuestion keeps this question's labels; only the base fields
    // below are copied.
    if (const auto* pic = dynamic_cast<const TLabelledQuestion*>(source)) {
        // The copies are made before the old labels go, so that a question
        // assigned to itself keeps its labels.
        std::vector<TLabelEntry> copies;
        copies.reserve(pic->Labels.size());
        for (const auto& entry : pic->Labels) {
            auto spot = std::make_unique<TLabel>();
            spot->Assign(entry.Spot.get());
            copies.push_back({std::move(spot)});
        }
        Instructions = pic->Instructions;
        ClearLabels();
        Labels = std::move(copies);
    }
    // Copies the kind, the instructions again, the kept bytes and the code page, whether or not
    // the labels were copied.
    TQuestionBase::Assign(source);
}

// ---------------------------------------------------------------- TQuestion

TQuestion::TQuestion() {
    QuestionKind = 1;
    Version = FileVersion;
    LeftMargin = TopMargin = RightMargin = BottomMargin = 50;
    LineColour = clBlack;
    FillColour = clWhite;
    // Answering views draw this text above the picture until the editor changes it.
    Instructions = kDefaultInstructions;
    Scale = 1.0f;
    CanvasWidth = 400;
    CanvasHeight = 400;
}

TQuestion::~TQuestion() { Picture.Clear(); }

QString TQuestion::LabelWord(int index) const {
    const TLabel* spot = Label(index);
    return spot ? spot->Text : QString();
}

int TQuestion::AnsweredCount() const {
    int count = 0;
    for (const auto& entry : Labels)
        count += entry.Spot->Answered ? 1 : 0;
    return count;
}

bool TQuestion::UsableScale(float value) {
    // The range is inclusive: 0.01 and 10.0 pass, and isfinite turns away NaN and the infinities
    // before the comparisons.
    return std::isfinite(value) && value >= kMinScale && value <= kMaxScale;
}

float TQuestion::EffectiveScale() const { return UsableScale(Scale) ? Scale : 1.0f; }

QSize TQuestion::PictureSize() const {
    if (!Picture.HasGraphic())
        return {0, 0};
    // Worked in long double so that huge sizes from a file do not lose precision before rounding.
    const long double scale = EffectiveScale();
    if (Picture.Graphic->Kind() == TGraphicKind::Metafile) {
        const auto& mf = static_cast<const TMetafile&>(*Picture.Graphic);
        const long double ppi = PixelsPerInch();
        // Traced: MMWidth 5080 at 96 ppi and scale 1 gives 5080 / 2540 x 96 = 192 pixels.
        return {scn::RoundHalfEven(static_cast<long double>(mf.MMWidth()) / 2540 * ppi * scale),
                scn::RoundHalfEven(static_cast<long double>(mf.MMHeight()) / 2540 * ppi * scale)};
    }
    // Halves round to even: a 301-pixel picture at 0.5 is 150.5, giving 150; at 303 it is 151.5,
    // giving 152.
    return {scn::RoundHalfEven(static_cast<long double>(Picture.Graphic->Width()) * scale),
            scn::RoundHalfEven(static_cast<long double>(Picture.Graphic->Height()) * scale)};
}

void TQuestion::UpdateCanvasSize() {
    // Without a picture the canvas keeps its size, so margins set alone do not resize it.
    if (!Picture.HasGraphic())
        return;
    const QSize size = PictureSize();
    // Picture plus both margins: a 200-pixel picture with margins 50 and 50 makes a 300-pixel
    // canvas; the sums go through AddWrap.
    CanvasWidth = AddWrap(AddWrap(size.width(), LeftMargin), RightMargin);
    CanvasHeight = AddWrap(AddWrap(size.height(), TopMargin), BottomMargin);
}

// The same font DrawFullSize sets for the labels, at the question's Ppi rather than a canvas's.
QFont TQuestion::LabelQFont() const { return LabelFont.ToQFont(Ppi); }
