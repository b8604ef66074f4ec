// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_icon.h"

#include <QImageReader>
#include <QPixmap>

// The icons are compiled into a static library, whose resources register
// only when asked to. Registering twice is harmless.
static void registerIconResources() {
    Q_INIT_RESOURCE(resources);
}

namespace crepusk {

namespace {

QPixmap pngPicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QIcon appIcon() {
    registerIconResources();
    QIcon icon;
    icon.addPixmap(pngPicture(":/icons/crepusk-32.png"));
    icon.addPixmap(pngPicture(":/icons/crepusk-48.png"));
    return icon;
}

}  // namespace crepusk
