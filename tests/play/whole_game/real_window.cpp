/*
 * Handles another process's window over two channels: xdotool moves the mouse, and an Xlib
 * connection finds the window and sends it window manager messages. The constructor has to find
 * the window first, as messages are addressed to it. After that each mouse command ends with a
 * ping and waits for the answer, which keeps test and game in step.
 */
#include "real_window.h"

#include <fmt/format.h>

#include "drive/machine.h"

// Last, because of its macros.
#include <X11/Xlib.h>

namespace pelora {
namespace {

constexpr int kPatienceSeconds = 120;

}  // namespace

struct RealWindow::Connection {
  Display* display = XOpenDisplay(nullptr);
  ::Window window = 0;

  ~Connection() { XCloseDisplay(display); }

  bool FindWindow() {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // The windows that are opened only to try the graphics are gone again at any moment.
    XGrabServer(display);
    // The grab keeps a window from vanishing between this list and the question about its
    // attributes, an error that ends the process by Xlib's default.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (const ::Window child : std::span(children, count)) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display, child, &attributes) && attributes.map_state == IsViewable)
        window = child;
    }
    XFree(children);
    XUngrabServer(display);
    // The release would otherwise wait in Xlib's buffer, and a grabbed server would hold up the
    // game that is to open its window.
    XFlush(display);
    return window != 0;
  }

  void Send(const char* protocol) const {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = long(XInternAtom(display, protocol, False));
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
  }
};

// A ping is answered to the root window, so its events are selected before the first one is sent.
RealWindow::RealWindow() : x(std::make_unique<Connection>()) {
  XSelectInput(x->display, DefaultRootWindow(x->display), SubstructureNotifyMask);
  if (!Eventually([&] { return x->FindWindow(); }, kPatienceSeconds))
    throw std::runtime_error("no window opens");
  AwaitFrame();
}

RealWindow::~RealWindow() = default;

// The game answers a ping when it reads its events, which it does once a frame.
void RealWindow::AwaitFrame() {
  x->Send("_NET_WM_PING");
  XEvent answer;
  // This check returns at once when there is no answer, which leaves the time limit to
  // `Eventually`.
  if (!Eventually([&] { return XCheckTypedEvent(x->display, ClientMessage, &answer); }, kPatienceSeconds))
    throw std::runtime_error("the window does not answer");
}

void RealWindow::Down(Vec2 point) {
  Xdotool(fmt::format("mousemove {:.0f} {:.0f} mousedown 1", point.x, point.y));
}

void RealWindow::MoveAlong(const std::vector<Vec2>& points) {
  std::string commands;
  for (const Vec2 point : points)
    commands += fmt::format("mousemove {:.0f} {:.0f} sleep 0.02 ", point.x, point.y);
  Xdotool(commands);
}

void RealWindow::Up() { Xdotool("mouseup 1"); }
// Waits for no frame, unlike the mouse commands, since the game may be gone before it could
// answer.
void RealWindow::Close() { x->Send("WM_DELETE_WINDOW"); }

void RealWindow::Xdotool(const std::string& commands) {
  if (std::system(("xdotool " + commands).c_str()) != 0)
    throw std::runtime_error("xdotool fails: " + commands);
  AwaitFrame();
}

}  // namespace pelora
