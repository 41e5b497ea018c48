// Asks an X window to close as its close button does: a WM_PROTOCOLS
// client message with WM_DELETE_WINDOW. (xdotool windowclose destroys the
// window behind the program's back instead.)
//
//   velmora_fenster_schliessen WINDOW-ID      (decimal or 0x hex)
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: %s FENSTER-ID\n", argv[0]);
    return 2;
  }
  char* ende = nullptr;
  const unsigned long id = std::strtoul(argv[1], &ende, 0);
  if (ende == argv[1] || *ende != '\0' || id == 0) {
    std::fprintf(stderr, "keine Fenster-ID: %s\n", argv[1]);
    return 2;
  }
  Display* anzeige = XOpenDisplay(nullptr);
  if (anzeige == nullptr) {
    std::fprintf(stderr, "keine X-Anzeige\n");
    return 1;
  }
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = static_cast<Window>(id);
  e.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  const Status ok = XSendEvent(anzeige, static_cast<Window>(id), False, NoEventMask, &e);
  XSync(anzeige, False);
  XCloseDisplay(anzeige);
  return ok != 0 ? 0 : 1;
}
