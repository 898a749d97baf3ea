// The question classes: labels, instructions, answers, copying, canvas size.

#include "Question.h"
#include "platform/Rounding.h"

#include <cmath>

namespace {
const QString kDefaultInstructions = QStringLiteral("Click on one of the boxes and choose the correct label.");
} // namespace

// ---------------------------------------------------------------- THotSpot

void THotSpot::Assign(const THotSpot* source) {
    if (!source)
        return;
    Text = source->Text;
    Box = source->Box;
    Answered = source->Answered;
    Target = source->Target;
}

// ---------------------------------------------------------------- TBaseQuestion

TBaseQuestion::~TBaseQuestion() { ClearLabels(); }

void TBaseQuestion::ClearLabels() { Labels.clear(); }

bool TBaseQuestion::CheckIndex(int index) const {
    if (index < 0)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return index < LabelCount();
}

void TBaseQuestion::Assign(const TBaseQuestion* source) {
    if (!source)
        return;
    QuestionKind = source->QuestionKind;
    Instructions = source->Instructions;
}

// ---------------------------------------------------------------- TPicQuestion

THotSpot* TPicQuestion::Label(int index) const {
    return CheckIndex(index) ? Labels[size_t(index)].Spot.get() : nullptr;
}

void TPicQuestion::SetLabelText(int index, const QString& text) {
    if (!CheckIndex(index))
        return;
    Labels[size_t(index)].Key = text;
    Labels[size_t(index)].Spot->Text = text;
}

QString TPicQuestion::GetLabelText(int index) const {
    return CheckIndex(index) ? Labels[size_t(index)].Key : QString();
}

void TPicQuestion::SetInstructions(const QString& text) { Instructions = text; }

QString TPicQuestion::GetInstructions() const { return Instructions; }

bool TPicQuestion::GetAnswered(int index) const {
    const THotSpot* spot = Label(index);
    return spot && spot->Answered;
}

void TPicQuestion::SetAnswered(int index, bool value) {
    if (THotSpot* spot = Label(index))
        spot->Answered = value;
}

void TPicQuestion::ClearAnswers() {
    for (auto& entry : Labels)
        entry.Spot->Answered = false;
}

void TPicQuestion::AppendLabel(const TRect& box, const QString& text, const TPoint& target) {
    auto spot = std::make_unique<THotSpot>();
    spot->Text = text;
    spot->Box = box;
    spot->Target = target;
    Labels.push_back({text, std::move(spot)});
}

void TPicQuestion::DeleteLabel(int index) {
    if (CheckIndex(index))
        Labels.erase(Labels.begin() + index);
}

void TPicQuestion::Assign(const TBaseQuestion* source) {
    if (const auto* pic = dynamic_cast<const TPicQuestion*>(source)) {
        // The copies are made before the old labels go, so that a question
        // assigned to itself keeps its labels.
        std::vector<TLabelEntry> copies;
        copies.reserve(pic->Labels.size());
        for (const auto& entry : pic->Labels) {
            auto spot = std::make_unique<THotSpot>();
            spot->Assign(entry.Spot.get());
            copies.push_back({spot->Text, std::move(spot)});
        }
        Instructions = pic->Instructions;
        ClearLabels();
        Labels = std::move(copies);
    }
    TBaseQuestion::Assign(source);
}

// ---------------------------------------------------------------- TPicQuestionEX

TPicQuestionEX::TPicQuestionEX() {
    QuestionKind = 1;
    Version = FileVersion;
    LeftMargin = TopMargin = RightMargin = BottomMargin = 50;
    LineColour = clBlack;
    FillColour = clWhite;
    Instructions = kDefaultInstructions;
    Scale = 1.0f;
    CanvasWidth = 400;
    CanvasHeight = 400;
}

TPicQuestionEX::~TPicQuestionEX() { Picture.Clear(); }

QString TPicQuestionEX::HotSpotText(int index) const {
    const THotSpot* spot = Label(index);
    return spot ? spot->Text : QString();
}

int TPicQuestionEX::AnsweredCount() const {
    int count = 0;
    for (const auto& entry : Labels)
        count += entry.Spot->Answered ? 1 : 0;
    return count;
}

bool TPicQuestionEX::UsableScale(float value) {
    return std::isfinite(value) && value >= kMinScale && value <= kMaxScale;
}

float TPicQuestionEX::EffectiveScale() const { return UsableScale(Scale) ? Scale : 1.0f; }

int TPicQuestionEX::PixelsPerInch() const { return Canvas ? Canvas->PixelsPerInch() : 96; }

QSize TPicQuestionEX::PictureSize() const {
    if (!Picture.HasGraphic())
        return {0, 0};
    const long double scale = EffectiveScale();
    if (Picture.Graphic->Kind() == TGraphicKind::Metafile) {
        const auto& mf = static_cast<const TMetafile&>(*Picture.Graphic);
        const long double ppi = PixelsPerInch();
        return {scn::RoundHalfEven(static_cast<long double>(mf.MMWidth()) / 2540 * ppi * scale),
                scn::RoundHalfEven(static_cast<long double>(mf.MMHeight()) / 2540 * ppi * scale)};
    }
    return {scn::RoundHalfEven(static_cast<long double>(Picture.Graphic->Width()) * scale),
            scn::RoundHalfEven(static_cast<long double>(Picture.Graphic->Height()) * scale)};
}

void TPicQuestionEX::UpdateCanvasSize() {
    if (!Picture.HasGraphic())
        return;
    const QSize size = PictureSize();
    CanvasWidth = AddWrap(AddWrap(size.width(), LeftMargin), RightMargin);
    CanvasHeight = AddWrap(AddWrap(size.height(), TopMargin), BottomMargin);
}

QFont TPicQuestionEX::LabelQFont() const {
    if (!Canvas)
        return TFont().ToQFont(96);
    return Canvas->Font.ToQFont(Canvas->PixelsPerInch());
}
