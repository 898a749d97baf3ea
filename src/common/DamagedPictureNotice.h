#pragma once
// A picture whose header reads but whose data cannot be decoded draws as
// nothing. The user is told so once per opened question; the picture's bytes
// stay as they are (saving writes them back unchanged).

#include "picture/Picture.h"

#include <QString>
#include <memory>

class QWidget;

class TDamagedPictureNotice {
public:
    // Call after drawing: when the picture turned out damaged and this picture
    // (a question opened, a picture inserted) has not been reported yet, a
    // warning box with parent and the caption given shows as soon as the
    // paint is over.
    void Check(QWidget* parent, const QString& caption, const TPicture& picture);

private:
    std::weak_ptr<const TGraphic> Told_;
};
