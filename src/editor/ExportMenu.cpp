// File > Export of the editor.

#include "ExportMenu.h"

#include "EditorWindow.h"

#include "common/FileDialogs.h"
#include "export/Export.h"
#include "platform/Errors.h"
#include "questions/Question.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>

namespace {

// The name an export goes by: the question file's name, "Untitled" before it
// was saved.
QString ExportName(const TEditorWindow& frm) {
    // Takes the name without its last suffix, so a question at /home/a/birds.v2.pq exports as
    // "birds.v2".
    return frm.FileName.isEmpty() ? QCoreApplication::translate("ExportMenu", "Untitled") : QFileInfo(frm.FileName).completeBaseName();
}

// Asks for a target file, then exports the open question alone; it does nothing when no question
// is loaded. The wait cursor and status message cover the export, and any error ends up in a box
// instead of escaping the menu's slot.
void ExportAs(TEditorWindow* frm, TExportFormat format, const QString& title) {
    if (!frm->Question)
        return;
    QFileDialog dialog(frm, title);
    dialog.setObjectName(QStringLiteral("ExportDlg"));
    scn::PrepareFileDialog(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(ExportFormatFilter(format));
    dialog.setDefaultSuffix(ExportFormatExtension(format));
    // The folder questions were last saved in, else the question's own
    // folder, else (an installed sample, say) the documents folder.
    QString folder = frm->SaveDir;
    // The saved folder is passed over when it is unset, gone, not a folder or not writable.
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable())
        folder = frm->FileName.isEmpty() ? QString() : QFileInfo(frm->FileName).absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isWritable())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.setDirectory(folder);
    // Suggests the export name plus a dot plus the format's extension.
    dialog.selectFile(ExportName(*frm) + QLatin1Char('.') + ExportFormatExtension(format));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    frm->statusBar()->showMessage(QCoreApplication::translate("ExportMenu", "Exporting %1...").arg(QDir::toNativeSeparators(fileName)));
    QString error;
    try {
        // Passes a one-entry list of name and question pointer.
        ExportQuestions(format, {{ExportName(*frm), frm->Question.get()}}, fileName);
    } catch (const Exception& e) {
        error = e.Message;
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    // The cursor is restored on both paths before any box appears, because neither catch returns
    // early.
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        frm->statusBar()->clearMessage();
        QMessageBox::critical(frm, TEditorWindow::ApplicationTitle(), error);
        return;
    }
    // This message clears itself after 5000 ms.
    frm->statusBar()->showMessage(QCoreApplication::translate("ExportMenu", "Exported to %1").arg(QDir::toNativeSeparators(fileName)), 5000);
}

} // namespace

QMenu* CreateExportMenu(TEditorWindow* frm) {
    // The menu is parented to frm, so it is deleted with the window.
    auto* menu = new QMenu(QCoreApplication::translate("ExportMenu", "&Export"), frm);
    menu->setObjectName(QStringLiteral("ExportMenu"));
    menu->menuAction()->setStatusTip(QCoreApplication::translate("ExportMenu", "Save the question for a web browser or a learning platform"));
    for (const TExportFormatInfo& info : ExportFormats()) {
        QAction* action = menu->addAction(QCoreApplication::translate("ExportMenu", info.MenuText));
        action->setObjectName(QLatin1String(info.ActionName));
        action->setStatusTip(QCoreApplication::translate("ExportMenu", info.MenuTip));
        const TExportFormat format = info.Format;
        // The title is translated once, when the menu is built, and is captured by value together
        // with the format.
        const QString title = QCoreApplication::translate("ExportMenu", "Export as %1").arg(ExportFormatName(format));
        // Using frm as the context object drops the connection when the window is destroyed.
        QObject::connect(action, &QAction::triggered, frm, [frm, format, title] { ExportAs(frm, format, title); });
    }
    return menu;
}
