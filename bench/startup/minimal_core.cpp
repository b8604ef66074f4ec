// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a command-line run: a Qt Core application object and one line
// written, nothing else.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::puts("06:30");
    return 0;
}
