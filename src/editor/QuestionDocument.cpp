#include "QuestionDocument.h"

#include "platform/Canvas.h"
#include "questions/Question.h"

#include <QUndoStack>

namespace {

// Asked for each time: the translation is in place only once the program runs.
QString Untitled() { return TQuestionDocument::tr("untitled"); }

} // namespace

TQuestionDocument::TQuestionDocument(TCanvas* canvas, QObject* parent)
    : QObject(parent), Canvas_(canvas), Question_(std::make_unique<TQuestion>()), FileName_(Untitled()),
      UndoStack_(new QUndoStack(this)) {
    Question_->Canvas = Canvas_;
    UndoStack_->setObjectName(QStringLiteral("UndoStack"));
    UndoStack_->setUndoLimit(kUndoLimit);
    connect(UndoStack_, &QUndoStack::cleanChanged, this, &TQuestionDocument::FollowUndoStack);
}

TQuestionDocument::~TQuestionDocument() {
    // The steps go with the stack, before the question they worked on.
    Replacing_ = true;
    delete UndoStack_;
}

void TQuestionDocument::AttachCanvas(TCanvas* canvas) {
    Canvas_ = canvas;
    Question_->Canvas = canvas;
}

void TQuestionDocument::New() {
    if (Canvas_) {
        Canvas_->Font.Name = QStringLiteral("arial");
        Canvas_->Font.Style = 0;
        Canvas_->Font.Size = 10;
    }
    auto fresh = std::make_unique<TQuestion>();
    fresh->Canvas = Canvas_;
    Replace(std::move(fresh), Untitled(), dsNew);
}

void TQuestionDocument::Open(const QString& fileName, int codePage) {
    // What the reader keeps from the question it reads into (a picture when
    // the file has none, the canvas size) comes along, as does the label font
    // on failure.
    auto loaded = std::make_unique<TQuestion>();
    loaded->Picture = Question_->Picture;
    loaded->CanvasWidth = Question_->CanvasWidth;
    loaded->CanvasHeight = Question_->CanvasHeight;
    loaded->Canvas = Canvas_;
    const TFont labelFont = Canvas_ ? Canvas_->Font : TFont{};
    try {
        loaded->LoadFromFile(fileName, codePage);
    } catch (...) {
        if (Canvas_)
            Canvas_->Font = labelFont;
        throw;
    }
    Replace(std::move(loaded), fileName, dsSaved);
}

void TQuestionDocument::Replace(std::unique_ptr<TQuestion> question, const QString& fileName, uint8_t state) {
    const bool wasChanged = IsChanged();
    const QString oldName = FileName_;
    // The steps of the old question go first: none may run on the new one.
    Replacing_ = true;
    UndoStack_->clear();
    Replacing_ = false;
    Question_ = std::move(question);
    FileName_ = fileName;
    State_ = state;
    emit QuestionReplaced();
    Settle(wasChanged, oldName);
}

void TQuestionDocument::SaveAs(const QString& fileName) {
    Question_->SaveToFile(fileName);
    const bool wasChanged = IsChanged();
    const QString oldName = FileName_;
    FileName_ = fileName;
    State_ = dsSaved;
    Replacing_ = true;
    UndoStack_->setClean();
    Replacing_ = false;
    Settle(wasChanged, oldName);
}

void TQuestionDocument::MarkModified() {
    // The stack's clean state goes out of reach; when it was already out of
    // reach the stack says nothing, so the state is followed here too.
    UndoStack_->resetClean();
    FollowUndoStack();
}

void TQuestionDocument::FollowUndoStack() {
    if (Replacing_)
        return;
    const bool wasChanged = IsChanged();
    const bool clean = UndoStack_->isClean();
    State_ = IsUntitled() ? (clean ? dsNew : dsNewModified) : (clean ? dsSaved : dsSavedModified);
    Settle(wasChanged, FileName_);
}

void TQuestionDocument::Settle(bool wasChanged, const QString& oldName) {
    if (FileName_ != oldName)
        emit FileNameChanged(FileName_);
    if (IsChanged() != wasChanged)
        emit ModificationChanged(IsChanged());
}
