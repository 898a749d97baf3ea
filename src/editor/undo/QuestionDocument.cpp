#include "QuestionDocument.h"

#include "questions/Question.h"

#include <QUndoStack>

namespace {

// Asked for each time: the translation is in place only once the program runs.
QString Untitled() { return TQuestionDocument::tr("untitled"); }

} // namespace

TQuestionDocument::TQuestionDocument(QObject* parent)
    : QObject(parent), Question_(std::make_unique<TQuestion>()), FileName_(Untitled()),
      UndoStack_(new QUndoStack(this)) {
    UndoStack_->setObjectName(QStringLiteral("UndoStack"));
    UndoStack_->setUndoLimit(kUndoLimit);
    connect(UndoStack_, &QUndoStack::cleanChanged, this, &TQuestionDocument::FollowUndoStack);
}

TQuestionDocument::~TQuestionDocument() {
    // The steps go with the stack, before the question they worked on.
    Replacing_ = true;
    delete UndoStack_;
}

void TQuestionDocument::SetPixelsPerInch(int ppi) {
    Ppi_ = ppi;
    Question_->Ppi = ppi;
}

void TQuestionDocument::New() {
    auto fresh = std::make_unique<TQuestion>();
    fresh->Ppi = Ppi_;
    fresh->LabelFont.Name = QStringLiteral("arial");
    fresh->LabelFont.Style = 0;
    fresh->LabelFont.Size = 10;
    fresh->LabelFont.Color = Question_->LabelFont.Color;
    Replace(std::move(fresh), Untitled(), dsNew);
}

void TQuestionDocument::StartUntitled(const TFont& labelFont, int codePage) {
    auto fresh = std::make_unique<TQuestion>();
    fresh->Ppi = Ppi_;
    fresh->LabelFont = labelFont;
    fresh->CodePage = codePage;
    Replace(std::move(fresh), Untitled(), dsNew);
}

void TQuestionDocument::Open(const QString& fileName, int codePage) {
    // Read into a fresh question: a file without a picture opens without
    // one, as in the viewer, never with the picture of the question open
    // before (which the next save would write into this file).
    auto loaded = std::make_unique<TQuestion>();
    loaded->Ppi = Ppi_;
    loaded->LoadFromFile(fileName, codePage);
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
