#pragma once
// Reading and writing the fields of a question file on a QIODevice. Every read
// checks what is left before it allocates: a length beyond the bytes left, or
// a negative one, raises "Stream read error" and nothing larger than the file
// is ever allocated.

#include "platform/Colors.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Geometry.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <cstring>

namespace pqio {

[[noreturn]] inline void ReadFailed() {
    throw EReadError(QCoreApplication::translate("QuestionFile", "Stream read error"));
}
[[noreturn]] inline void WriteFailed() {
    throw EWriteError(QCoreApplication::translate("QuestionFile", "Stream write error"));
}

// Bytes that can still be read, or -1 when the device cannot tell.
inline qint64 BytesLeft(QIODevice& s) {
    if (s.isSequential())
        return -1;
    return s.size() - s.pos();
}

inline void ReadExact(QIODevice& s, char* data, qint64 n) {
    if (n < 0)
        ReadFailed();
    qint64 done = 0;
    while (done < n) {
        const qint64 got = s.read(data + done, n - done);
        if (got <= 0)
            ReadFailed();
        done += got;
    }
}

// Exactly n bytes; refuses lengths that cannot be there.
inline QByteArray ReadBytes(QIODevice& s, qint64 n) {
    if (n < 0)
        ReadFailed();
    const qint64 left = BytesLeft(s);
    if (left >= 0) {
        if (n > left)
            ReadFailed();
        QByteArray bytes(static_cast<qsizetype>(n), Qt::Uninitialized);
        ReadExact(s, bytes.data(), n);
        return bytes;
    }
    // A device of unknown length grows the buffer only as data arrives.
    QByteArray bytes;
    constexpr qint64 kChunk = 1 << 20;
    while (bytes.size() < n) {
        const qint64 want = qMin(kChunk, n - bytes.size());
        const qsizetype at = bytes.size();
        bytes.resize(at + want);
        ReadExact(s, bytes.data() + at, want);
    }
    return bytes;
}

inline int32_t ReadInt32(QIODevice& s) {
    unsigned char b[4];
    ReadExact(s, reinterpret_cast<char*>(b), 4);
    return static_cast<int32_t>(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
                                (uint32_t(b[3]) << 24));
}
inline uint32_t ReadUInt32(QIODevice& s) { return static_cast<uint32_t>(ReadInt32(s)); }

inline uint8_t ReadByte(QIODevice& s) {
    char c;
    ReadExact(s, &c, 1);
    return static_cast<uint8_t>(c);
}

inline float ReadFloat(QIODevice& s) {
    const uint32_t bits = ReadUInt32(s);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// A 4-byte length and that many bytes of text in the code page, kept with
// the text they are read as.
inline scn::TKeptBytes ReadText(QIODevice& s, const scn::TCodePage& codePage) {
    const int32_t n = ReadInt32(s);
    return scn::TKeptBytes::Read(ReadBytes(s, n), codePage);
}

inline TRect ReadRect(QIODevice& s) {
    char b[16];
    ReadExact(s, b, 16);
    auto at = [&](int i) {
        uint32_t v;
        std::memcpy(&v, b + 4 * i, 4);
        return static_cast<int32_t>(qFromLittleEndian(v));
    };
    return {at(0), at(1), at(2), at(3)};
}

inline void WriteBytes(QIODevice& s, const char* data, qint64 n) {
    if (n > 0 && s.write(data, n) != n)
        WriteFailed();
}
inline void WriteBytes(QIODevice& s, const QByteArray& bytes) { WriteBytes(s, bytes.constData(), bytes.size()); }

inline void WriteInt32(QIODevice& s, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    const char b[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
    WriteBytes(s, b, 4);
}
inline void WriteUInt32(QIODevice& s, uint32_t v) { WriteInt32(s, static_cast<int32_t>(v)); }
inline void WriteByte(QIODevice& s, uint8_t v) {
    const char c = static_cast<char>(v);
    WriteBytes(s, &c, 1);
}
inline void WriteFloat(QIODevice& s, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    WriteUInt32(s, bits);
}
// The text in the code page: the kept bytes while it is the text they were
// read as.
inline void WriteText(QIODevice& s, const QString& text, const scn::TCodePage& codePage,
                      const scn::TKeptBytes& kept = {}) {
    const QByteArray bytes = kept.Write(text, codePage);
    WriteInt32(s, static_cast<int32_t>(bytes.size()));
    WriteBytes(s, bytes);
}
inline void WriteRect(QIODevice& s, const TRect& r) {
    WriteInt32(s, r.Left);
    WriteInt32(s, r.Top);
    WriteInt32(s, r.Right);
    WriteInt32(s, r.Bottom);
}

} // namespace pqio
