// The document commands of the main window and the document's changed state.
// Until the commands are built, each handler here leaves the question as it
// is; the window, its controls and their wiring are complete.

#include "uMain.h"

#include "questions/RA3Questions.h"

void TPQFrm::MarkModified() {
    if (DocumentState == dsNew)
        DocumentState = dsNewModified;
    else if (DocumentState == dsSaved)
        DocumentState = dsSavedModified;
    UpdateTitle(FileName);
}

bool TPQFrm::QuerySaveChanges() { return true; }
bool TPQFrm::QueryClose() { return true; }
void TPQFrm::OpenQuestionFile(const QString& fileName) { Question->LoadFromFile(fileName); }
void TPQFrm::UpdateCommandStates() {}

void TPQFrm::NewFileClick() {}
void TPQFrm::OpenFileClick() {}
void TPQFrm::MRUListClick(const QString& fileName) { Q_UNUSED(fileName); }
void TPQFrm::SaveFileClick() {}
void TPQFrm::SaveAsClick() {}
void TPQFrm::Print1Click() {}
void TPQFrm::Exit1Click() { close(); }
void TPQFrm::AddPicClick() {}
void TPQFrm::PastePicClick() {}
void TPQFrm::Font1Click() {}
void TPQFrm::Text1Click() {}
void TPQFrm::Borders1Click() {}
void TPQFrm::ColorPaletteChange() {}
void TPQFrm::FillColorPaletteChange() {}
void TPQFrm::ResizeUpDnValueChanged(int value) { Q_UNUSED(value); }
void TPQFrm::ResetBtnClick() {}
void TPQFrm::File1Click() {}
void TPQFrm::Picture1Click() {}
