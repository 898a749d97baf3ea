#include "WindowPlacement.h"

#include "SkinManager.h"
#include "settings/Registry.h"
#include "platform/Rounding.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>
#include <QWidget>

namespace scn {

TRect DefaultWindowBounds(int screenWidth, int screenHeight, const TRect& workArea) {
    const float ratio = screenHeight != 0 ? float(screenWidth) / float(screenHeight) : 0.0f;
    TRect r = workArea;
    if (ratio > 1.4f) {
        r.Right = r.Left + MulDiv(workArea.Height(), 4, 3);
        const int shift = (screenWidth - r.Width()) / 2; // C++ division truncates toward zero
        r.Left += shift;
        r.Right += shift;
    }
    return r;
}

static QScreen* ScreenOf(const QWidget* window) {
    QScreen* s = window ? window->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

void PlaceWindowDefault(QWidget* window) {
    QScreen* screen = ScreenOf(window);
    if (!screen || screen->availableGeometry().isEmpty()) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    const QRect full = screen->geometry();
    const TRect work = TRect::FromQRect(screen->availableGeometry());
    SetWindowBounds(window, DefaultWindowBounds(full.width(), full.height(), work));
}

bool IsOnSomeScreen(const TRect& bounds) {
    if (bounds.Right <= bounds.Left || bounds.Bottom <= bounds.Top)
        return false;
    const QRect r = bounds.ToQRect();
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect shared = s->availableGeometry().intersected(r);
        // the top strip (where the title bar is) must be reachable
        if (shared.width() >= std::min(r.width(), 48) && shared.height() >= std::min(r.height(), 16) &&
            s->availableGeometry().contains(QPoint(shared.left(), r.top()), false))
            return true;
    }
    return false;
}

TRect WindowBounds(const QWidget* window) { return TRect::FromQRect(window->geometry()); }

void SetWindowBounds(QWidget* window, const TRect& bounds) {
    window->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

QByteArray EncodeBounds(const TRect& bounds) {
    QByteArray bytes(16, '\0');
    const int32_t v[4] = {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<int32_t>(v[i], bytes.data() + 4 * i);
    return bytes;
}

TRect DecodeBounds(const QByteArray& bytes) {
    QByteArray b = bytes.leftJustified(16, '\0', true);
    return {qFromLittleEndian<int32_t>(b.constData()), qFromLittleEndian<int32_t>(b.constData() + 4),
            qFromLittleEndian<int32_t>(b.constData() + 8), qFromLittleEndian<int32_t>(b.constData() + 12)};
}

bool RestoreWindowState(QWidget* window, const QString& key) {
    TRegistry reg(false);
    if (!reg.OpenKeyReadOnly(key)) {
        TSkinManager::Instance().SetSkin(TSkinManager::DefaultSkinName());
        return false;
    }
    if (reg.ValueExists(QStringLiteral("Skin")))
        TSkinManager::Instance().SetSkin(reg.ReadString(QStringLiteral("Skin")));
    else
        TSkinManager::Instance().SetSkin(TSkinManager::DefaultSkinName());
    if (!reg.ValueExists(QStringLiteral("position")))
        return false;
    char buffer[16] = {};
    const int size = reg.ReadBinaryData(QStringLiteral("position"), buffer, sizeof buffer);
    // Fewer than 16 bytes cannot be a position: refused as the wrong type
    // rather than read half-filled.
    if (size != 16)
        throw ERegistryException(QCoreApplication::translate("TRegistry", "Invalid data type for '%1'").arg(QStringLiteral("position")));
    const TRect bounds = DecodeBounds(QByteArray(buffer, 16));
    if (!IsOnSomeScreen(bounds))
        return false;
    SetWindowBounds(window, bounds);
    return true;
}

void SaveWindowState(const QWidget* window, const QString& key) {
    TRegistry reg;
    if (!reg.OpenKey(key, true))
        return;
    try {
        const QByteArray bytes = EncodeBounds(WindowBounds(window));
        reg.WriteBinaryData(QStringLiteral("position"), bytes.constData(), int(bytes.size()));
        reg.WriteString(QStringLiteral("Skin"), TSkinManager::Instance().CurrentSkin());
    } catch (const ERegistryException&) {
        // not stored; nothing is reported at close
    }
}

} // namespace scn
