// The main window " VELMORA": menus, drawing surface, listing memo, the
// "Weiter" button; owns the Qt side of the port through which the run
// engine reaches all windows.
#pragma once

#include <QMainWindow>

namespace velmora {

class Kern;

}  // namespace velmora
