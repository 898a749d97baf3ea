#pragma once
// Pictures a question can hold. A graphic keeps the bytes it was loaded from
// (bitmaps, JPEG images and metafiles write them back unchanged) and is drawn
// through one interface, a QPainter and a target rectangle, so that metafiles
// stay vectors on printers and in PDF files.

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

enum class TGraphicKind { Bitmap, Jpeg, Metafile, Icon, Png };

class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual TGraphicKind Kind() const = 0;
    // Size in pixels. Metafiles: their size at 96 pixels per inch; the model
    // sizes them from MMWidth/MMHeight and the canvas's resolution instead.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The bytes this graphic writes when it saves itself (the stored form).
    virtual QByteArray SaveToBytes() const = 0;
    // Draws the graphic stretched into target (device coordinates of painter).
    // Raster graphics use good-quality smoothing.
    virtual void Draw(QPainter& painter, const QRectF& target) const = 0;
    // The same onto a white ground: the whole of ground (painter coordinates)
    // comes out white where the graphic does not draw, whatever it held
    // before. A graphic that knows what it looks like on white (a metafile
    // played there once) then puts only its own pixels down, in one copy.
    virtual void DrawOnWhite(QPainter& painter, const QRectF& target, const QRectF& ground) const;
    // Fully decodes the graphic, raising EInvalidGraphic when it cannot
    // (used by "pqtool check" and by readers that must refuse bad data early).
    virtual void Validate() const = 0;
    // Lets go of what drawing keeps decoded (a graphic kept only for undo
    // then holds just its bytes); the next draw decodes again.
    virtual void ReleaseDecoded() const {}
    // True once a draw found that the data cannot be decoded, so that nothing
    // of the picture was shown (its header read, the rest is damaged).
    virtual bool Damaged() const { return false; }
};

// Raster graphics (bitmap, JPEG, icon, PNG): the bytes as loaded, decoded on
// demand with Qt's image readers.
class TRasterGraphic : public TGraphic {
public:
    int Width() const override { return Size_.width(); }
    int Height() const override { return Size_.height(); }
    QByteArray SaveToBytes() const override { return Bytes_; }
    void Draw(QPainter& painter, const QRectF& target) const override;
    void Validate() const override;
    void ReleaseDecoded() const override {
        Kept_[0] = QImage();
        Kept_[1] = QImage();
    }
    // The decoded picture at full resolution: the kept copy while the picture
    // is drawn at its own size or larger, otherwise decoded for the caller
    // alone (a picture shown smaller keeps no full-size decode alive).
    QImage Image() const;
    // The picture decoded (or scaled with smoothing) to exactly the given size.
    // The copies of the last two sizes drawn are kept, so that repeated draws
    // and a switch between two views are cheap; a copy smaller than the
    // picture lets go of the full-size one.
    QImage ImageAtSize(const QSize& size) const;
    const QByteArray& Bytes() const { return Bytes_; }
    // True once a draw found the bytes undecodable (the picture was left out).
    bool DecodeFailed() const { return DecodeFailed_; }
    bool Damaged() const override { return DecodeFailed_; }

protected:
    TRasterGraphic(QByteArray bytes, QSize size) : Bytes_(std::move(bytes)), Size_(size) {}
    // Keeps a decoded copy, most recent first.
    void Keep(QImage image) const;
    QByteArray Bytes_;
    QSize Size_;
    mutable QImage Kept_[2];
    mutable bool DecodeFailed_ = false;
};

class TBitmap : public TRasterGraphic {
public:
    // Reads the header; raises EInvalidGraphic ("Bitmap image is not valid")
    // for data that is no bitmap or claims an absurd size.
    static std::shared_ptr<TBitmap> FromBytes(const QByteArray& bytes);
    // A device-independent bitmap without the 14-byte file header (.dib
    // files, the clipboard's DIB format): stored as a BMP file, the header
    // put in front of the DIB's bytes.
    static std::shared_ptr<TBitmap> FromDib(const QByteArray& dib);
    // A new bitmap (paste, pictures the file cannot hold) encoded as BMP.
    static std::shared_ptr<TBitmap> FromImage(const QImage& image);
    TGraphicKind Kind() const override { return TGraphicKind::Bitmap; }

private:
    using TRasterGraphic::TRasterGraphic;
};

class TJPEGImage : public TRasterGraphic {
public:
    // Reads the header only; raises EInvalidGraphic ("JPEG error #%d").
    static std::shared_ptr<TJPEGImage> FromBytes(const QByteArray& bytes);
    TGraphicKind Kind() const override { return TGraphicKind::Jpeg; }

private:
    using TRasterGraphic::TRasterGraphic;
};

// Icons and PNG images: shown, never stored as what they are.
class TOtherImage : public TRasterGraphic {
public:
    static std::shared_ptr<TOtherImage> FromBytes(const QByteArray& bytes, TGraphicKind kind);
    TGraphicKind Kind() const override { return Kind_; }

private:
    TOtherImage(QByteArray bytes, QSize size, TGraphicKind kind)
        : TRasterGraphic(std::move(bytes), size), Kind_(kind) {}
    TGraphicKind Kind_;
};

class TMetafile : public TGraphic {
public:
    // Enhanced metafile bytes (header record " EMF") or a placeable Windows
    // metafile (magic 0x9AC6CDD7). Raises EInvalidGraphic ("Metafile is not valid").
    static std::shared_ptr<TMetafile> FromBytes(const QByteArray& bytes);
    TGraphicKind Kind() const override { return TGraphicKind::Metafile; }
    bool Enhanced() const { return Enhanced_; }
    // True for an enhanced metafile whose drawing is (also) in EMF+ records.
    bool HasEmfPlus() const;
    // Size in hundredths of a millimetre: the enhanced metafile's frame, or
    // the placeable header's bounding box over its units per inch.
    int MMWidth() const { return MMWidth_; }
    int MMHeight() const { return MMHeight_; }
    int Width() const override;
    int Height() const override;
    QByteArray SaveToBytes() const override { return Bytes_; }
    void Draw(QPainter& painter, const QRectF& target) const override;
    // Keeps a copy of the picture as played on white, raster operations and
    // all, so that a repaint onto a white ground is one copy of the pixels
    // the picture drew on and a fill of the rest.
    void DrawOnWhite(QPainter& painter, const QRectF& target, const QRectF& ground) const override;
    void Validate() const override;
    // Lets go of the played copies kept for repaints (the players stay).
    void ReleaseDecoded() const override;
    bool Damaged() const override;
    // How many times the records have been played onto a painter (a repaint
    // that copies the picture as played does not count).
    int Playings() const;
    const QByteArray& Bytes() const { return Bytes_; }

private:
    TMetafile(QByteArray bytes, bool enhanced, int mmw, int mmh)
        : Bytes_(std::move(bytes)), Enhanced_(enhanced), MMWidth_(mmw), MMHeight_(mmh) {}
    QByteArray Bytes_;
    bool Enhanced_;
    int MMWidth_;
    int MMHeight_;
    // Drawing state kept per picture (converted SVG, parsed records, ...).
    mutable std::shared_ptr<void> Cache_;
};

// Raises EInvalidGraphic ("Metafile is not valid") when a metafile's records
// do not hold together (it is still drawn up to its bad record). Used where
// bad input must be reported rather than drawn in part (the command-line tool).
void ValidateMetafileForDrawing(const TMetafile& metafile);

// Bitmaps inside metafiles, read by the same reader as bitmap files, with the
// same checks and size limits (a few bytes claiming a huge bitmap are
// refused, never handed to a decoder). Each is null for data that is no
// valid picture.
//
// A device-independent bitmap as enhanced metafile records hold it: the info
// header and colour table (info), the pixels (bits) apart from them. Pixels
// stored as a JPEG or PNG file (BI_JPEG, BI_PNG) are decoded as such.
QImage DecodeDib(const QByteArray& info, const QByteArray& bits);
// A device-independent bitmap whose pixels follow its colour table (Windows
// metafile records, .dib files).
QImage DecodeDib(const QByteArray& dib);
// A picture file of any kind Qt reads (the images of EMF+ records).
QImage DecodeImageData(const QByteArray& bytes);

// What the programs tell the user of a picture that cannot be decoded.
inline QString DamagedPictureText() {
    return QCoreApplication::translate("Picture", "The picture in this question is damaged and cannot be shown.");
}

// Holds at most one graphic. Copies share the (immutable) graphic.
class TPicture {
public:
    bool HasGraphic() const { return Graphic != nullptr; }
    void Clear() { Graphic.reset(); }
    // Loads a picture file of any format of the table (PictureFormats.h),
    // in the kind it is stored as: bitmaps, JPEG images and metafiles as they
    // are (a JPEG photo stored on its side upright), other raster pictures as
    // small bitmaps, SVG drawings as enhanced metafiles. Raises EFOpenError
    // or EInvalidGraphic; the picture is unchanged then.
    void LoadFromFile(const QString& fileName);

    std::shared_ptr<const TGraphic> Graphic;
};
