#pragma once
// Start-up pieces both programs share: the icons of the common resource file,
// the Tahoma face (or its metric twin) and the Fusion style.

#include <QIcon>
#include <QString>

class QWidget;

namespace scn {

// Registers the shared icons and fonts; call once after QApplication exists.
void InitCommonUi();

// A shared icon by name: "open", "reopen", "exit", "contents", "search",
// "about", "reset".
QIcon CommonIcon(const QString& name);

// The face to use for "Tahoma": Tahoma itself when installed, otherwise the
// metric twin shipped with Wine's fonts, loaded for this program.
QString TahomaFace();

// Forms placed control by control, as designed for text running left to
// right: in a right-to-left language (Arabic) each control moves to its
// mirrored place, as a layout would mirror it.
void MirrorForRightToLeft(QWidget* form);

} // namespace scn
