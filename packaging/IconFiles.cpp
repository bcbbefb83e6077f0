// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Writes the program's icon for the menu: fazmer3-icon FOLDER SIZE... gives
// FOLDER/SIZExSIZE/apps/fazmer3.png and FOLDER/scalable/apps/fazmer3.svg, the layout of the
// hicolor icon theme.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "ui/script/OffscreenEnvironment.h"
#include "ui/windows/AppIcon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fazmer3-icon FOLDER SIZE...\n");
    return 2;
  }
  fazmer::ui::UseOffscreenPlatform();
  QGuiApplication application(argc, argv);
  for (int i = 2; i < argc; ++i) {
    const int size = std::stoi(argv[i]);
    const QString folder = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
    if (!QDir().mkpath(folder) || !fazmer::ui::AppIconImage(size).save(folder + "/fazmer3.png", "PNG")) {
      std::fprintf(stderr, "fazmer3-icon: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  const QString scalable = QString("%1/scalable/apps").arg(argv[1]);
  QFile svg(scalable + "/fazmer3.svg");
  if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) || svg.write(fazmer::ui::AppIconSvg().toUtf8()) < 0 ||
      !svg.flush()) {
    std::fprintf(stderr, "fazmer3-icon: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  return 0;
}
