#pragma once
// The bytes of one metafile record, or of an object inside one, read
// little-endian with every read checked against the bytes that are there.
// The WMF, EMF and EMF+ players all read through it, with one rule each for
// the two ways a record can be bad:
//
// - a read past the record's end raises TShortRecord: the record does not
//   hold what it says, so the playback ends there and what was drawn stays;
// - a floating-point value that is not a finite number (NaN, an infinity)
//   raises TNotFinite: GDI refuses such a value, so that record alone is
//   left out and the playback goes on. No NaN or infinity ever reaches the
//   painter.
//
// Reads take an offset from the start (U32(at)) or go on from a cursor
// (NextU32()), as each format lays out its records.

#include <QtEndian>
#include <QtGlobal>
#include <cmath>
#include <cstring>

struct TShortRecord {};
struct TNotFinite {};

class TRecordReader {
public:
    TRecordReader() = default;
    TRecordReader(const uchar* data, qsizetype size) : Data_(data), Size_(size > 0 ? size : 0) {}

    const uchar* Data() const { return Data_; }
    qsizetype Size() const { return Size_; }

    // Raises TShortRecord unless length bytes are there from at.
    void Need(qsizetype at, qsizetype length) const {
        if (at < 0 || length < 0 || at > Size_ || length > Size_ - at)
            throw TShortRecord{};
    }
    // True when count items of each bytes fit from at (no overflow).
    bool Fits(qsizetype at, quint64 count, qsizetype each) const {
        return at >= 0 && at <= Size_ && each > 0 && count <= quint64(Size_ - at) / quint64(each);
    }

    quint8 U8(qsizetype at) const {
        Need(at, 1);
        return Data_[at];
    }
    quint16 U16(qsizetype at) const {
        Need(at, 2);
        return qFromLittleEndian<quint16>(Data_ + at);
    }
    qint16 I16(qsizetype at) const { return qint16(U16(at)); }
    quint32 U32(qsizetype at) const {
        Need(at, 4);
        return qFromLittleEndian<quint32>(Data_ + at);
    }
    qint32 I32(qsizetype at) const { return qint32(U32(at)); }
    // A 32-bit IEEE float; raises TNotFinite for NaN and the infinities.
    float F32(qsizetype at) const {
        const quint32 bits = U32(at);
        float f;
        std::memcpy(&f, &bits, 4);
        if (!std::isfinite(f))
            throw TNotFinite{};
        return f;
    }
    // length bytes from at.
    const uchar* Bytes(qsizetype at, qsizetype length) const {
        Need(at, length);
        return Data_ + at;
    }
    // A reader over length bytes from at.
    TRecordReader Part(qsizetype at, qsizetype length) const { return TRecordReader(Bytes(at, length), length); }

    // ---- reading on from the cursor
    qsizetype Pos() const { return Pos_; }
    qsizetype Left() const { return Size_ - Pos_; }
    quint16 NextU16() { return Advance(U16(Pos_), 2); }
    qint16 NextI16() { return Advance(I16(Pos_), 2); }
    quint32 NextU32() { return Advance(U32(Pos_), 4); }
    qint32 NextI32() { return Advance(I32(Pos_), 4); }
    float NextF32() { return Advance(F32(Pos_), 4); }
    const uchar* NextBytes(qsizetype length) { return Advance(Bytes(Pos_, length), length); }
    void Skip(qsizetype length) { NextBytes(length); }
    TRecordReader NextPart(qsizetype length) { return Advance(Part(Pos_, length), length); }
    // What is left from the cursor on.
    TRecordReader Rest() const { return TRecordReader(Data_ + Pos_, Size_ - Pos_); }

private:
    template <typename T> T Advance(T value, qsizetype length) {
        Pos_ += length;
        return value;
    }

    const uchar* Data_ = nullptr;
    qsizetype Size_ = 0;
    qsizetype Pos_ = 0;
};
