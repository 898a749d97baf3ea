#pragma once
// File > Export: the question as a web page, a SCORM package, a Moodle quiz
// or H5P content, each asking for the file name with the save dialog.

class QMenu;
class TEditorWindow;

// The submenu, owned by frm; its items export frm's question.
QMenu* CreateExportMenu(TEditorWindow* frm);
