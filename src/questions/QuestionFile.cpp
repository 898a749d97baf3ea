// The .pq file: a plain little-endian byte sequence, field after field, with
// the picture's own bytes at the end. The reader trusts no length it finds.

#include "Question.h"
#include "StreamIO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <memory>
#include <optional>

using namespace pqio;

namespace {

enum : uint8_t { kNoPicture = 0, kBitmap = 1, kJpeg = 2, kMetafile = 3 };

QString NativeName(const QString& fileName) { return QDir::toNativeSeparators(fileName); }

// The graphic as it is stored: its kind byte and bytes. Pictures the file
// cannot hold as they are (icons, PNG images) are stored as bitmaps rather
// than dropped.
std::pair<uint8_t, QByteArray> StoredPicture(const TPicture& picture) {
    if (!picture.HasGraphic())
        return {kNoPicture, {}};
    const TGraphic& g = *picture.Graphic;
    switch (g.Kind()) {
    case TGraphicKind::Bitmap: return {kBitmap, g.SaveToBytes()};
    case TGraphicKind::Jpeg: return {kJpeg, g.SaveToBytes()};
    case TGraphicKind::Metafile: return {kMetafile, g.SaveToBytes()};
    case TGraphicKind::Icon:
    case TGraphicKind::Png: {
        const QImage image = static_cast<const TRasterGraphic&>(g).Image();
        if (image.isNull())
            throw EInvalidGraphic(QCoreApplication::translate("QuestionFile", "The picture cannot be stored: its image data is not valid"));
        return {kBitmap, TBitmap::FromImage(image)->SaveToBytes()};
    }
    }
    return {kNoPicture, {}};
}

// Puts the bytes of a file written in place back after a failed write (as
// well as the disk lets it).
void PutBack(const QString& fileName, const QByteArray& old) {
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == old)
        return;
    file.close();
    if (file.open(QIODevice::WriteOnly))
        file.write(old);
}

std::shared_ptr<const TGraphic> GraphicFromBytes(uint8_t kind, const QByteArray& bytes) {
    switch (kind) {
    case kBitmap: return TBitmap::FromBytes(bytes);
    case kJpeg: return TJPEGImage::FromBytes(bytes);
    default: return TMetafile::FromBytes(bytes);
    }
}

} // namespace

// ---------------------------------------------------------------- TLabel

void TLabel::SaveToStream(QIODevice& stream, const scn::TCodePage& codePage) const {
    WriteText(stream, Text, codePage, Kept);
    WriteRect(stream, Box);
    WriteInt32(stream, Target.X);
    WriteInt32(stream, Target.Y);
}

void TLabel::LoadFromStream(QIODevice& stream, const scn::TCodePage& codePage) {
    Kept = ReadText(stream, codePage);
    Text = Kept.Text;
    Box = ReadRect(stream);
    char b[8];
    ReadExact(stream, b, 8);
    uint32_t x, y;
    std::memcpy(&x, b, 4);
    std::memcpy(&y, b + 4, 4);
    Target = {static_cast<int32_t>(qFromLittleEndian(x)), static_cast<int32_t>(qFromLittleEndian(y))};
}

// ---------------------------------------------------------------- base part

void TQuestionBase::SaveToStream(QIODevice& stream) const {
    WriteText(stream, Instructions, scn::TCodePage::Get(CodePage), KeptInstructions);
    WriteByte(stream, QuestionKind);
    WriteBytes(stream, reinterpret_cast<const char*>(Reserved.data()), qint64(Reserved.size()));
}

void TQuestionBase::LoadFromStream(QIODevice& stream) {
    UnreadableText = false;
    KeptInstructions = ReadText(stream, scn::TCodePage::Get(CodePage));
    Instructions = KeptInstructions.Text;
    UnreadableText = !KeptInstructions.Valid;
    QuestionKind = ReadByte(stream);
    std::array<uint8_t, 32> reserved;
    ReadExact(stream, reinterpret_cast<char*>(reserved.data()), qint64(reserved.size()));
    Reserved = reserved;
}

// ---------------------------------------------------------------- labels

void TLabelledQuestion::SaveToStream(QIODevice& stream) const {
    TQuestionBase::SaveToStream(stream);
    WriteInt32(stream, LabelCount());
    const scn::TCodePage& codePage = scn::TCodePage::Get(CodePage);
    for (const auto& entry : Labels)
        entry.Spot->SaveToStream(stream, codePage);
}

void TLabelledQuestion::LoadFromStream(QIODevice& stream) {
    TQuestionBase::LoadFromStream(stream);
    ClearLabels();
    const int32_t count = ReadInt32(stream);
    // No room is reserved for the count: a damaged file may claim billions
    // of labels, and the reads below stop at the end of the file.
    const scn::TCodePage& codePage = scn::TCodePage::Get(CodePage);
    for (int32_t i = 0; i < count; ++i) {
        auto spot = std::make_unique<TLabel>();
        spot->LoadFromStream(stream, codePage);
        UnreadableText = UnreadableText || !spot->Kept.Valid;
        Labels.push_back({std::move(spot)});
    }
}

// ---------------------------------------------------------------- whole question

void TQuestion::SaveToStream(QIODevice& stream) const {
    // The picture is prepared first, so that a picture that cannot be stored
    // fails the save before anything is written.
    const auto [kind, pictureBytes] = StoredPicture(Picture);

    TLabelledQuestion::SaveToStream(stream);
    WriteUInt32(stream, LineColour);
    WriteUInt32(stream, FillColour);
    WriteRect(stream, {LeftMargin, TopMargin, RightMargin, BottomMargin});
    const TFont& font = LabelFont;
    WriteText(stream, font.Name, scn::TCodePage::Get(CodePage), KeptFontName);
    WriteInt32(stream, font.Size);
    const uint8_t style = font.Style & 0x0F;
    WriteByte(stream, (KeptFontStyle & 0x0F) == style ? KeptFontStyle : style);
    WriteUInt32(stream, font.Color);
    WriteFloat(stream, Scale);
    WriteByte(stream, kind);
    if (kind != kNoPicture) {
        WriteInt32(stream, static_cast<int32_t>(pictureBytes.size()));
        WriteBytes(stream, pictureBytes);
    }
}

void TQuestion::LoadFromStream(QIODevice& stream) {
    TLabelledQuestion::LoadFromStream(stream);
    LineColour = ReadUInt32(stream);
    FillColour = ReadUInt32(stream);
    const TRect margins = ReadRect(stream);
    LeftMargin = margins.Left;
    TopMargin = margins.Top;
    RightMargin = margins.Right;
    BottomMargin = margins.Bottom;

    TFont& font = LabelFont;
    KeptFontName = ReadText(stream, scn::TCodePage::Get(CodePage));
    font.Name = KeptFontName.Text;
    UnreadableText = UnreadableText || !KeptFontName.Valid;
    font.Size = ReadInt32(stream);
    KeptFontStyle = ReadByte(stream);
    font.Style = KeptFontStyle & 0x0F;
    font.Color = ReadUInt32(stream);

    Scale = Version == FileVersion ? ReadFloat(stream) : 1.0f;

    const uint8_t kind = ReadByte(stream);
    if (kind != kBitmap && kind != kJpeg && kind != kMetafile)
        return; // nothing stored: the picture stays as it was
    const int32_t length = ReadInt32(stream);
    const QByteArray bytes = ReadBytes(stream, length);
    // A stored picture of no bytes cannot be shown; it is refused with the
    // kind's own error rather than taken as an empty picture.
    Picture.Graphic = GraphicFromBytes(kind, bytes);
}

void TQuestion::SaveToFile(const QString& fileName) {
    const auto cannotCreate = [&fileName](const QString& reason) {
        return EFCreateError(QCoreApplication::translate("QuestionFile", "Cannot create file \"%1\". %2").arg(NativeName(fileName), reason));
    };
    // Written to a temporary file in the same folder and put in place only
    // when complete, so that a failed save leaves the old file as it was.
    auto file = std::make_unique<QSaveFile>(fileName);
    // Where the folder takes no new file (a file the user may write in a
    // folder they may not), the file is written in place instead, which also
    // keeps its hard links; its old bytes are kept meanwhile, to be put back
    // should the write fail.
    std::optional<QByteArray> old;
    if (!file->open(QIODevice::WriteOnly)) {
        const QString reason = file->errorString();
        QFile existing(fileName);
        if (!existing.exists() || !existing.open(QIODevice::ReadOnly))
            throw cannotCreate(reason);
        old = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            throw cannotCreate(reason);
        existing.close();
        file = std::make_unique<QSaveFile>(fileName);
        file->setDirectWriteFallback(true);
        if (!file->open(QIODevice::WriteOnly))
            throw cannotCreate(file->errorString());
    }
    QString failure;
    try {
        WriteInt32(*file, FileVersion);
        SaveToStream(*file);
        // Flushed first: a write that stops part way (a full disk, a file
        // size limit) fails the flush, but commit alone would not notice and
        // would put the cut-short file in place.
        if (file->flush() && file->commit())
            return;
        failure = QCoreApplication::translate("QuestionFile", "Cannot save file \"%1\". %2").arg(NativeName(fileName), file->errorString());
    } catch (...) {
        file->cancelWriting();
        if (old)
            PutBack(fileName, *old);
        throw;
    }
    file->cancelWriting();
    if (old)
        PutBack(fileName, *old);
    throw EWriteError(failure);
}

void TQuestion::LoadFromFile(const QString& fileName, int codePage) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QCoreApplication::translate("QuestionFile", "Cannot open file \"%1\". %2").arg(NativeName(fileName), file.errorString()));
    char b[4];
    if (file.read(b, 4) != 4)
        throw EBadFile(QCoreApplication::translate("QuestionFile", "Not a valid picture question file"));
    uint32_t raw;
    std::memcpy(&raw, b, 4);
    const auto version = static_cast<int32_t>(qFromLittleEndian(raw));
    if (version != FileVersion && version != OldFileVersion)
        throw EBadFile(QCoreApplication::translate("QuestionFile", "Not a valid picture question file"));

    Version = version;
    CodePage = codePage != 0 && scn::TCodePage::Find(codePage) ? codePage : scn::FileCodePage().Number();
    try {
        LoadFromStream(file);
    } catch (...) {
        // Partly read: whatever was read stays, but never the old version value.
        Version = FileVersion;
        throw;
    }
    UpdateCanvasSize();
    Version = FileVersion;
}
