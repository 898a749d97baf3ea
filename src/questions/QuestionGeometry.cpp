// Label geometry: hit tests, box measuring, margins and picture scale.

#include "Question.h"
#include "platform/Font.h"
#include "platform/Rounding.h"

namespace {

TRect MoveRect(const TRect& r, int dx, int dy) {
    return {AddWrap(r.Left, dx), AddWrap(r.Top, dy), AddWrap(r.Right, dx), AddWrap(r.Bottom, dy)};
}

// The extent of text in font from the box's top-left corner, plus the 2-pixel
// border on every side.
TRect MeasureBox(const TRect& box, const QFont& font, const QString& text) {
    const QSize extent = MeasureText(font, text);
    return {AddWrap(box.Left, -2), AddWrap(box.Top, -2), AddWrap(AddWrap(box.Left, extent.width()), 2),
            AddWrap(AddWrap(box.Top, extent.height()), 2)};
}

} // namespace

// ---------------------------------------------------------------- canvas pixels

int TLabelledQuestion::LabelAtPoint(int x, int y) const {
    for (int i = 0; i < LabelCount(); ++i)
        if (Labels[size_t(i)].Spot->Box.Contains(x, y))
            return i;
    return -1;
}

int TLabelledQuestion::TargetAtPoint(int x, int y) const {
    for (int i = 0; i < LabelCount(); ++i) {
        const TPoint& t = Labels[size_t(i)].Spot->Target;
        const long long tx = t.X, ty = t.Y;
        if (tx - 4 <= x && x < tx + 4 && ty - 4 <= y && y < ty + 4)
            return i;
    }
    return -1;
}

TRect TLabelledQuestion::GetLabelBox(int index) const {
    const TLabel* spot = Label(index);
    return spot ? spot->Box : TRect{};
}

void TLabelledQuestion::SetLabelBox(int index, const TRect& box) {
    if (TLabel* spot = Label(index))
        spot->Box = box;
}

void TLabelledQuestion::SetLabelTarget(int index, const TPoint& point) {
    if (TLabel* spot = Label(index))
        spot->Target = point;
}

// ---------------------------------------------------------------- display pixels

int BoxAtPoint(const std::vector<TRect>& boxes, int x, int y) {
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].Contains(x, y))
            return int(i);
    return -1;
}

// ---------------------------------------------------------------- measuring

void TQuestion::FitLabelBoxes() {
    const QFont font = LabelQFont();
    for (auto& entry : Labels)
        entry.Spot->Box = MeasureBox(entry.Spot->Box, font, entry.Spot->Text);
}

void TQuestion::ChangeLabelText(int index, const QString& text) {
    TLabel* spot = Label(index);
    if (!spot)
        return;
    spot->Text = text;
    spot->Box = MeasureBox(spot->Box, LabelQFont(), text);
}

// ---------------------------------------------------------------- margins and scale

void TQuestion::SetMargins(const TMargins& value) {
    const int dx = SubWrap(value.Left, LeftMargin);
    const int dy = SubWrap(value.Top, TopMargin);
    // Adjusted by difference, not recomputed from the picture.
    CanvasWidth = AddWrap(AddWrap(SubWrap(SubWrap(CanvasWidth, LeftMargin), RightMargin), value.Left), value.Right);
    CanvasHeight = AddWrap(AddWrap(SubWrap(SubWrap(CanvasHeight, TopMargin), BottomMargin), value.Top), value.Bottom);
    LeftMargin = value.Left;
    TopMargin = value.Top;
    RightMargin = value.Right;
    BottomMargin = value.Bottom;
    for (auto& entry : Labels) {
        TLabel& spot = *entry.Spot;
        spot.Box = MoveRect(spot.Box, dx, dy);
        spot.Target = {AddWrap(spot.Target.X, dx), AddWrap(spot.Target.Y, dy)};
    }
}

void TQuestion::SetScale(float value) {
    if (!Picture.HasGraphic() || !UsableScale(value))
        return;
    // The factor from the old scale, held as a 4-byte float. An old scale
    // that is not usable (only a file brings one) counts as 1.0, as it does
    // for the picture's size: no division by zero, no absurd positions.
    const float r = static_cast<float>(static_cast<long double>(value) / EffectiveScale());
    Scale = value;
    UpdateCanvasSize();
    for (auto& entry : Labels) {
        TLabel& spot = *entry.Spot;
        const int left = scn::RoundHalfEven(static_cast<long double>(spot.Box.Left) * r);
        const int top = scn::RoundHalfEven(static_cast<long double>(spot.Box.Top) * r);
        spot.Box = MoveRect(spot.Box, SubWrap(left, spot.Box.Left), SubWrap(top, spot.Box.Top));
        const long double tx = static_cast<long double>(static_cast<long long>(spot.Target.X) - LeftMargin);
        const long double ty = static_cast<long double>(static_cast<long long>(spot.Target.Y) - TopMargin);
        spot.Target = {AddWrap(scn::RoundHalfEven(tx * r), LeftMargin), AddWrap(scn::RoundHalfEven(ty * r), TopMargin)};
    }
}
