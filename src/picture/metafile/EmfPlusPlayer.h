#pragma once
// Plays the EMF+ records that GDI+ and office suites put in the comments of
// an enhanced metafile, onto the painter of the metafile's GDI device
// context, in the reference device's units. Objects (brushes, pens, paths,
// regions, images, fonts, string formats) live in a table of 64 slots; the
// graphics state (world and page transforms, clip) is kept apart from the
// GDI state.

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <array>
#include <memory>
#include <vector>

class TGdiContext;
class TRecordReader;
class TEmfPlayer;
struct TPathGradient;

class TEmfPlusPlayer {
public:
    enum class Outcome {
        Drew,      // records played: the GDI records that follow stand in for them
        GetDC,     // the last record hands drawing back to the GDI records
        EndOfFile, // the EMF+ records are over
        Malformed  // a record runs past its comment: the playback ends
    };

    TEmfPlusPlayer(TGdiContext& dc, const TEmfPlayer& player);
    ~TEmfPlusPlayer();

    // Plays the EMF+ records of one comment (after its "EMF+" signature).
    Outcome Play(const uchar* data, qsizetype size);

    struct Object;

private:
    void Record(quint16 type, quint16 flags, TRecordReader& r);
    void ReadObject(quint16 flags, const uchar* data, qsizetype size);
    void Apply();
    QBrush BrushFor(quint16 flags, quint32 id) const;
    QPen PenFor(quint32 id) const;
    void Fill(const QPainterPath& path, const QBrush& brush);
    // Fills with the colour (flags bit 15) or brush object id.
    void FillWith(const QPainterPath& path, quint16 flags, quint32 id);
    void FillPathGradient(const QPainterPath& path, const TPathGradient& gradient);
    void Draw(const QPainterPath& path, const QPen& pen);
    // Draws with the pen object id, its custom line caps included.
    void DrawWithPen(const QPainterPath& path, quint32 id);
    void Combine(const QPainterPath& path, int mode);
    void PlayImage(quint32 id, const QRectF& source, const QTransform& placement);

    TGdiContext& Dc_;
    const TEmfPlayer& Player_;
    std::array<std::shared_ptr<Object>, 64> Objects_;
    // An object arriving in pieces (a large image): its slot, the size all
    // its pieces add up to, and the bytes so far.
    int PendingSlot_ = -1;
    quint32 PendingTotal_ = 0;
    QByteArray Pending_;
    QTransform World_;
    QTransform Page_;
    double DpiX_ = 96, DpiY_ = 96;
    QPoint Origin_;           // where hatch tiles start, in device units
    bool SourceCopy_ = false; // drawing replaces the pixels instead of blending
    struct Saved {
        quint32 Index;
        QTransform World, Page;
        bool Clipped;      // false: no clip but the painter's own
        QPainterPath Clip; // painter device coordinates
        bool Antialiased;
        bool SourceCopy;
    };
    Saved Keep(quint32 index) const;
    std::vector<Saved> Stack_;
};
