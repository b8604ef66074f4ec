#include "app/app_icon.h"

// The icons are compiled into a static library, whose resources register
// only when asked to. Registering twice is harmless.
static void registerIconResources() {
    Q_INIT_RESOURCE(resources);
}

namespace crepusk {

QIcon appIcon() {
    registerIconResources();
    QIcon icon;
    icon.addFile(":/icons/crepusk-32.png", QSize(32, 32));
    icon.addFile(":/icons/crepusk-48.png", QSize(48, 48));
    return icon;
}

}  // namespace crepusk
