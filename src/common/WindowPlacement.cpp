#include "WindowPlacement.h"

#include "SkinManager.h"
#include "settings/Registry.h"
#include "platform/Rounding.h"

#include <QEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>
#include <QWidget>

#include <algorithm>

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

namespace {

// Stored bounds can hold any 32-bit values: sizes and overlaps are worked out
// in 64 bits.
int64_t Extent(int32_t from, int32_t to) {
    return int64_t(to) - int64_t(from);
}

// The width and height of what the bounds share with an area (zero or less
// when they share nothing).
struct TShared {
    int64_t Width, Height;
};
TShared Shared(const TRect& bounds, const QRect& area) {
    return {std::min<int64_t>(bounds.Right, int64_t(area.left()) + area.width()) -
                std::max<int64_t>(bounds.Left, area.left()),
            std::min<int64_t>(bounds.Bottom, int64_t(area.top()) + area.height()) -
                std::max<int64_t>(bounds.Top, area.top())};
}

int64_t Overlap(const TRect& bounds, const QRect& area) {
    const TShared s = Shared(bounds, area);
    return s.Width > 0 && s.Height > 0 ? s.Width * s.Height : 0;
}

QScreen* ScreenOf(const QWidget* window) {
    QScreen* s = window ? window->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

// The screen holding most of the bounds; the window's own screen when none
// holds any of them.
QScreen* ScreenHolding(const TRect& bounds, const QWidget* window) {
    QScreen* best = nullptr;
    int64_t most = 0;
    for (QScreen* s : QGuiApplication::screens()) {
        const int64_t shared = Overlap(bounds, s->availableGeometry());
        if (shared > most) {
            most = shared;
            best = s;
        }
    }
    return best ? best : ScreenOf(window);
}

// The frame's widths around the window's inside: zero until the window
// manager has framed the window.
QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

// Keeps the bounds a window was given until its frame is known, then places
// it again with that frame (a window manager frames a window only after it
// is shown, and tells its widths a moment later).
class TFramedPlacement : public QObject {
public:
    static void Place(QWidget* window, const TRect& bounds) {
        TFramedPlacement* placement = nullptr;
        for (QObject* child : window->children())
            if (auto* p = dynamic_cast<TFramedPlacement*>(child))
                placement = p;
        if (!placement)
            placement = new TFramedPlacement(window);
        placement->Bounds_ = bounds;
        placement->Apply();
        placement->Waiting_ = !window->isVisible() || FrameMargins(window).isNull();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!Waiting_ || watched != Window_)
            return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
            return false;
        if (!Window_->isVisible() || FrameMargins(Window_).isNull())
            return false;
        Waiting_ = false; // once: from here on the window is the user's to move
        // Not when the window was sized otherwise since (by the program, or
        // maximised).
        if (Window_->size() == Given_ &&
            !(Window_->windowState() &
              (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            Apply();
        return false;
    }

private:
    explicit TFramedPlacement(QWidget* window) : QObject(window), Window_(window) {
        window->installEventFilter(this);
    }

    void Apply() {
        const QMargins frame = FrameMargins(Window_);
        const QSize smallest =
            Window_->minimumSizeHint().expandedTo(Window_->minimumSize()).expandedTo(QSize(0, 0));
        const int frameWidth = frame.left() + frame.right();
        const int frameHeight = frame.top() + frame.bottom();
        QScreen* screen = ScreenHolding(Bounds_, Window_);
        const TRect work = screen ? TRect::FromQRect(screen->availableGeometry()) : Bounds_;
        const TRect r = FitInWorkArea(Bounds_, smallest.width() + frameWidth,
                                      smallest.height() + frameHeight, work);
        Window_->resize(r.Width() - frameWidth, r.Height() - frameHeight);
        // A window's position is its frame's: before the window exists Qt
        // asks the window manager to put the frame there, afterwards it moves
        // the frame it knows.
        Window_->move(r.Left, r.Top);
        Given_ = Window_->size();
    }

    QWidget* Window_;
    TRect Bounds_;
    QSize Given_; // the size the window was given, its frame left out
    bool Waiting_ = false;
};

} // namespace

TRect FitInWorkArea(const TRect& bounds, int minimumWidth, int minimumHeight,
                    const TRect& workArea) {
    const int64_t workWidth = Extent(workArea.Left, workArea.Right);
    const int64_t workHeight = Extent(workArea.Top, workArea.Bottom);
    if (workWidth <= 0 || workHeight <= 0)
        return bounds;
    const int64_t width =
        std::max<int64_t>(std::min(Extent(bounds.Left, bounds.Right), workWidth), minimumWidth);
    const int64_t height =
        std::max<int64_t>(std::min(Extent(bounds.Top, bounds.Bottom), workHeight), minimumHeight);
    const int64_t left = std::clamp<int64_t>(
        bounds.Left, workArea.Left, std::max<int64_t>(workArea.Left, workArea.Right - width));
    const int64_t top = std::clamp<int64_t>(
        bounds.Top, workArea.Top, std::max<int64_t>(workArea.Top, workArea.Bottom - height));
    return {int32_t(left), int32_t(top), int32_t(left + width), int32_t(top + height)};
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
    const int64_t width = Extent(bounds.Left, bounds.Right);
    const int64_t height = Extent(bounds.Top, bounds.Bottom);
    if (width <= 0 || height <= 0)
        return false;
    // A strip the user can take hold of: the window is then moved wholly
    // onto that screen.
    for (QScreen* s : QGuiApplication::screens()) {
        const TShared shared = Shared(bounds, s->availableGeometry());
        if (shared.Width >= std::min<int64_t>(width, 48) &&
            shared.Height >= std::min<int64_t>(height, 16))
            return true;
    }
    return false;
}

TRect WindowBounds(const QWidget* window) {
    return TRect::FromQRect(window->frameGeometry());
}

void SetWindowBounds(QWidget* window, const TRect& bounds) {
    TFramedPlacement::Place(window, bounds);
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
        TSkinManager::Instance().FollowDesktopContrast();
        return false;
    }
    if (reg.ValueExists(QStringLiteral("Skin")))
        TSkinManager::Instance().SetSkin(reg.ReadString(QStringLiteral("Skin")));
    else
        TSkinManager::Instance().SetSkin(TSkinManager::DefaultSkinName());
    // A desktop in high contrast gets the desktop's colours, whatever skin
    // was stored (which stays stored).
    TSkinManager::Instance().FollowDesktopContrast();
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
        reg.WriteString(QStringLiteral("Skin"), TSkinManager::Instance().SkinToStore());
    } catch (const ERegistryException&) {
        // not stored; nothing is reported at close
    }
}

} // namespace scn
