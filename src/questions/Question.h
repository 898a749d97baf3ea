#pragma once
// The model of a picture question: instructions, a picture and an ordered
// list of labels, each a text in a box joined by a line to a target point.
// Both programs share it; it holds no widget.

#include "platform/Canvas.h"
#include "platform/CodePage.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "picture/Picture.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

constexpr int32_t FileVersion = 8082;    // current layout, with the scale
constexpr int32_t OldFileVersion = 8081; // older layout, without it

// One label. No virtual operations.
class TLabel {
public:
    QString Text;
    TRect Box;
    bool Answered = false;
    TPoint Target;
    scn::TKeptBytes Kept; // the bytes Text was read from

    // Copies Text, Box, Answered, Target and the kept bytes; nothing for null.
    void Assign(const TLabel* source);
    // The text in the question's code page.
    void SaveToStream(QIODevice& stream, const scn::TCodePage& codePage) const;
    void LoadFromStream(QIODevice& stream, const scn::TCodePage& codePage);
};

// One entry of the label list: its label (owned), which holds the text.
struct TLabelEntry {
    std::unique_ptr<TLabel> Spot;
};

// The question in three layers, one per layer of the file: the label list
// and the instructions (TQuestionBase), label geometry (TLabelledQuestion),
// and the picture, canvas size, margins, colours and scale (TQuestion, the
// class both programs use).
class TQuestionBase {
public:
    TQuestionBase() = default;
    virtual ~TQuestionBase();
    TQuestionBase(const TQuestionBase&) = delete;
    TQuestionBase& operator=(const TQuestionBase&) = delete;

    // What each layer fills in: the label texts and the instructions, the
    // answered state of each label, reading and writing the layer's part of
    // the file, copying, and clearing the answers.
    virtual void SetLabelText(int index, const QString& text) = 0;
    virtual QString GetLabelText(int index) const = 0;
    virtual void SetInstructions(const QString& text) = 0;
    virtual QString GetInstructions() const = 0;
    virtual bool GetAnswered(int index) const = 0;
    virtual void SetAnswered(int index, bool value) = 0;
    virtual void SaveToStream(QIODevice& stream) const;
    virtual void LoadFromStream(QIODevice& stream);
    virtual void Assign(const TQuestionBase* source);
    virtual void ClearAnswers() = 0;

    void ClearLabels();
    int LabelCount() const { return int(Labels.size()); }

    std::vector<TLabelEntry> Labels;
    uint8_t QuestionKind = 0;
    std::array<uint8_t, 32> Reserved{};
    QString Instructions;
    scn::TKeptBytes KeptInstructions; // the bytes Instructions was read from

    // The code page the question's texts are read and written in: the one
    // chosen when the question was made, or the one its file was read in.
    int CodePage = scn::FileCodePage().Number();
    // Set by a read in which some text held bytes that stand for no
    // character in CodePage; such texts are shown with U+FFFD in their place
    // and written back as they were while they are not edited.
    bool UnreadableText = false;

protected:
    // Raises EListError "List index out of bounds (%d)" for a negative index;
    // returns false for an index at or above LabelCount.
    bool CheckIndex(int index) const;
};

class TLabelledQuestion : public TQuestionBase {
public:
    void SetLabelText(int index, const QString& text) override;
    QString GetLabelText(int index) const override;
    void SetInstructions(const QString& text) override;
    QString GetInstructions() const override;
    bool GetAnswered(int index) const override;
    void SetAnswered(int index, bool value) override;
    void SaveToStream(QIODevice& stream) const override;
    void LoadFromStream(QIODevice& stream) override;
    void Assign(const TQuestionBase* source) override;
    void ClearAnswers() override;

    void AppendLabel(const TRect& box, const QString& text, const TPoint& target);
    void DeleteLabel(int index);

    // Label geometry in canvas pixels.
    int LabelAtPoint(int x, int y) const;
    int TargetAtPoint(int x, int y) const;
    TRect GetLabelBox(int index) const;
    void SetLabelBox(int index, const TRect& box);
    void SetLabelTarget(int index, const TPoint& point);
    // The label at index, or null at or above LabelCount (negative raises).
    TLabel* Label(int index) const;
};

// How a question is drawn: for editing (every word in its box) or for
// answering (the instructions above, only answered boxes show their word).
enum class TQuestionView : uint8_t { Editing, Answering };

// The label whose box, as a scaled drawing put it, holds (x, y); -1 for none.
int BoxAtPoint(const std::vector<TRect>& boxes, int x, int y);

struct TMargins {
    int32_t Left = 50;
    int32_t Top = 50;
    int32_t Right = 50;
    int32_t Bottom = 50;
    friend bool operator==(const TMargins&, const TMargins&) = default;
};

class TQuestion : public TLabelledQuestion {
public:
    TQuestion();
    ~TQuestion() override;

    void SaveToStream(QIODevice& stream) const override;
    void LoadFromStream(QIODevice& stream) override;

    // The .pq file. Saving is atomic where the folder allows it: a temporary
    // file in the same folder is put in place only when everything was
    // written. A folder that takes no new file has the file written in place,
    // its old bytes put back should that fail.
    void SaveToFile(const QString& fileName);
    // Reads the texts in codePage (0: the code page chosen for files).
    void LoadFromFile(const QString& fileName, int codePage = 0);

    void UpdateCanvasSize();
    TRect GetCanvasRect() const { return {0, 0, CanvasWidth, CanvasHeight}; }
    QString LabelWord(int index) const;
    int AnsweredCount() const;

    // Label geometry in canvas pixels.
    void FitLabelBoxes();
    void ChangeLabelText(int index, const QString& text);
    void SetMargins(const TMargins& value);
    void SetScale(float value);
    // The picture's size on the canvas at Scale (PW x PH); (0, 0) without one.
    QSize PictureSize() const;
    // Pixels per inch the question is laid out at (Ppi).
    int PixelsPerInch() const { return Ppi; }

    // Scales the picture can be shown at. The editor sets 0.05 to 1.00; only
    // a damaged file brings anything else. A stored scale that is not a
    // finite number from kMinScale to kMaxScale (0, negative, NaN, infinite,
    // absurdly small or large) sizes the picture as 1.0, and SetScale then
    // moves the labels as if from 1.0; the stored value itself is kept and
    // written back unchanged. SetScale ignores such values.
    static constexpr float kMinScale = 0.01f;
    static constexpr float kMaxScale = 10.0f;
    static bool UsableScale(float value);
    // Scale, or 1.0 when Scale is not usable.
    float EffectiveScale() const;
    // The label font as a QFont at Ppi: the font boxes are measured in.
    QFont LabelQFont() const;

    // Drawing onto a canvas: at one canvas pixel per canvas pixel, or scaled
    // into a rectangle of the host. DrawInRect returns where it put each
    // label's box (empty rectangles for boxes it did not draw); ResetAndDraw
    // clears the answers first and draws only when there are labels.
    void DrawFullSize(TCanvas& canvas, TQuestionView view = TQuestionView::Editing) const;
    std::vector<TRect> DrawInRect(TCanvas& canvas, const TRect& rect,
                                  TQuestionView view = TQuestionView::Answering) const;
    std::vector<TRect> ResetAndDraw(TCanvas& canvas, const TRect& rect);

    TPicture Picture;
    int32_t Version = FileVersion;
    int32_t CanvasWidth = 400;
    int32_t CanvasHeight = 400;
    int32_t LeftMargin = 50;
    int32_t TopMargin = 50;
    int32_t RightMargin = 50;
    int32_t BottomMargin = 50;
    TColor LineColour = clBlack;
    TColor FillColour = clWhite;
    float Scale = 1.0f;
    // The font of the label words, stored with the question.
    TFont LabelFont;
    scn::TKeptBytes KeptFontName; // the bytes the label font's name was read from
    // Pixels per inch of the device the question is laid out for: the size
    // of a metafile picture on the canvas and the label font's pixel height
    // follow it (the screen's in the programs, 96 by default).
    int Ppi = 96;
    // The label font's style byte as read: written back while the style it
    // stands for is unchanged, bits that stand for no style included.
    uint8_t KeptFontStyle = 0;

    TMargins Margins() const { return {LeftMargin, TopMargin, RightMargin, BottomMargin}; }
};
