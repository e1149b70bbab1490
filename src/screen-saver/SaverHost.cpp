/*
 * Puts the saver's views on the screens, in a window of their own or inside a window of another
 * X11 program. addView() makes and starts the view for each of these ways, and the host then owns
 * it. The views share one session, so the daemons are asked once however many screens there are.
 * In full screen the host also filters the events of the views' windows and ends the program when
 * the user acts.
 */
#include "screen-saver/SaverHost.h"

#include "kit/prompts/Alert.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include <xcb/xcb.h>

namespace fenlock {
namespace {

constexpr QSize windowSize{1024, 640};
constexpr int tallestPreview = 400;
/// A knock against the desk should not end the saver.
constexpr int pointerTolerance = 10;

/// In pixels of the screen. Qt does not know the size of a window that is not its own.
std::optional<QSize> sizeOfWindow(WId window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(x11->connection(), xcb_get_geometry(x11->connection(), xcb_window_t(window)), nullptr),
        std::free);
    return geometry ? std::optional(QSize(geometry->width, geometry->height)) : std::nullopt;
}

} // namespace

FenlockSaverView& SaverHost::addView(QSize size, bool isPreview)
{
    FenlockSaverView& view = *views_.emplace_back(std::make_unique<FenlockSaverView>(session_, size, isPreview));
    view.setWindowTitle(text("Fenlock Screen Saver"));
    view.startAnimation();
    return view;
}

void SaverHost::showFullScreen()
{
    for (QScreen* screen : QGuiApplication::screens()) {
        FenlockSaverView& view = addView(screen->size(), false);
        view.setScreen(screen);
        view.move(screen->geometry().topLeft());
        view.setCursor(Qt::BlankCursor);
        view.showFullScreen();
        // The window handle is there once the view has been shown, so the filter comes after
        // showFullScreen().
        view.windowHandle()->installEventFilter(this);
    }
}

void SaverHost::showInWindow()
{
    addView(windowSize, false).show();
}

Result<> SaverHost::showInside(WId window)
{
    const std::optional<QSize> pixels = sizeOfWindow(window);
    if (!pixels)
        return Error{formatText("There is no X11 window 0x%x", window)};

    // X11 counts device pixels, widgets count scaled ones: 1600 by 800 at a ratio of 2 becomes 800
    // by 400, which is still a preview.
    const QSize size = *pixels / qGuiApp->devicePixelRatio();
    FenlockSaverView& view = addView(size, size.height() <= tallestPreview);
    view.setWindowFlag(Qt::WindowTransparentForInput); // The input is for whoever owns the window.
    // Asking for the id creates the native window, without which windowHandle() would be null
    // below.
    view.winId();
    foreignWindow_.reset(QWindow::fromWinId(window));
    view.windowHandle()->setParent(foreignWindow_.get());
    view.move(0, 0);
    view.show();
    return {};
}

void SaverHost::configure()
{
    // Without the services there is nothing to order, and OK would throw the stored order away.
    if (session_.monitoredServicesBase().services.isEmpty())
        runAlert(nullptr, {.title = notRunningMessage().replace('\n', ' '), .style = Alert::Warning});
    else
        (views_.empty() ? addView(windowSize, true) : *views_.front()).configureSheet();
}

bool SaverHost::eventFilter(QObject*, QEvent* event)
{
    bool touched = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress ||
                   event->type() == QEvent::Wheel;
    if (event->type() == QEvent::MouseMove) {
        const QPointF pointer = static_cast<QMouseEvent*>(event)->globalPosition();
        // The first move sets the resting point and so measures 0. The point then stays, so slow
        // drift adds up: 6 across and 4 down make 10 and are tolerated, one pixel more ends the
        // saver.
        restingPointer_ = restingPointer_.value_or(pointer);
        touched = (pointer - *restingPointer_).manhattanLength() > pointerTolerance;
    }
    if (touched)
        QCoreApplication::exit();
    return false;
}

} // namespace fenlock
