// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Saving and copying the picture from its context menu, and the save into a folder that allows
// no new file but holds a writable picture.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>

#include "WindowsFixture.h"
#include "ui/Application.h"

namespace fazmer::test {
namespace {

// A PNG read by hand with zlib, independently of the toolkit's reader: 8-bit RGB or RGBA.
struct Png {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
};

std::uint32_t Be(const QByteArray& data, qsizetype at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
  return value;
}

int Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

std::optional<Png> ReadPng(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray data = file.readAll();
  if (!data.startsWith("\x89PNG\r\n\x1a\n")) return std::nullopt;
  Png png;
  int channels = 0;
  QByteArray packed;
  for (qsizetype at = 8; at + 8 <= data.size();) {
    std::uint32_t length = Be(data, at);
    QByteArray type = data.mid(at + 4, 4), body = data.mid(at + 8, length);
    if (type == "IHDR") {
      png.width = static_cast<int>(Be(body, 0));
      png.height = static_cast<int>(Be(body, 4));
      if (body[8] != 8 || body[12] != 0) return std::nullopt;  // 8 bits, no interlacing
      channels = body[9] == 2 ? 3 : body[9] == 6 ? 4 : 0;
    }
    if (type == "IDAT") packed += body;
    at += 12 + length;
  }
  if (channels == 0) return std::nullopt;
  const std::size_t stride = static_cast<std::size_t>(png.width) * channels;
  std::vector<unsigned char> raw((stride + 1) * png.height);
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK ||
      size != raw.size())
    return std::nullopt;
  std::vector<unsigned char> previous(stride, 0), row(stride);
  for (int y = 0; y < png.height; ++y) {
    const unsigned char* line = &raw[y * (stride + 1)];
    for (std::size_t x = 0; x < stride; ++x) {
      int a = x >= static_cast<std::size_t>(channels) ? row[x - channels] : 0, b = previous[x];
      int c = x >= static_cast<std::size_t>(channels) ? previous[x - channels] : 0;
      int predictor[] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
      if (line[0] > 4) return std::nullopt;
      row[x] = static_cast<unsigned char>(line[1 + x] + predictor[line[0]]);
    }
    for (int x = 0; x < png.width; ++x)
      png.pixels.push_back(row[x * channels] << 16 | row[x * channels + 1] << 8 | row[x * channels + 2]);
    previous = row;
  }
  return png;
}

class PictureSaveTest : public WindowsFixture<> {
 protected:
  PictureSaveTest() { app.Form1().Command(form1::kSetConventionalPeriod)->click(); }
  std::vector<std::uint32_t> CanvasPixels() {
    QImage image = app.Form1().Picture1().Image().convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y) & 0xFFFFFF);
    return pixels;
  }
  QTemporaryDir dir;
};

// The PNG saved from the context menu holds the canvas at its size, pixel for pixel.
TEST_F(PictureSaveTest, PngHoldsTheCanvas) {
  const QString path = dir.filePath("picture.png");
  ASSERT_TRUE(app.Form1().Picture1Box().SavePictureAs(path));
  std::optional<Png> png = ReadPng(path);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, app.Form1().Picture1().Image().width());
  EXPECT_EQ(png->height, app.Form1().Picture1().Image().height());
  EXPECT_EQ(png->pixels, CanvasPixels());
}

// A name ending otherwise gives a BMP.
TEST_F(PictureSaveTest, OtherNamesGiveBmp) {
  const QString path = dir.filePath("picture.bmp");
  ASSERT_TRUE(app.Form1().Picture1Box().SavePictureAs(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(2) == "BM");
}

// Copying puts the canvas on the clipboard as a picture.
TEST_F(PictureSaveTest, CopyPutsThePictureOnTheClipboard) {
  app.Form1().Picture1Box().CopyPicture();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            app.Form1().Picture1().Image().convertToFormat(QImage::Format_RGB32));
}

// A folder without write permission that holds a writable Fazmer1.bmp: no temporary file can be
// made beside it, so the picture is written in place, and replaced. The superuser passes over
// permissions, so the test then works as the user "nobody".
TEST_F(PictureSaveTest, ReadOnlyFolderWithAWritablePictureIsReplaced) {
  const QString folder = dir.filePath("pictures"), picture = QDir(folder).filePath("Fazmer1.bmp");
  ASSERT_TRUE(QDir().mkpath(folder));
  {
    QFile old(picture);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the picture saved before");
  }
  const uid_t nobody = 65534;
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    ASSERT_EQ(chown(picture.toLocal8Bit().constData(), nobody, nobody), 0);
  }
  ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0555), 0);
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder));
  if (root) {
    ASSERT_EQ(seteuid(nobody), 0);
  }
  app.Form1().Command(form1::kSavePicture)->click();
  if (root) {
    ASSERT_EQ(seteuid(0), 0);
  }
  QDir::setCurrent(previous);
  chmod(folder.toLocal8Bit().constData(), 0755);
  EXPECT_EQ(out.str(), "");
  QFile saved(picture);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.read(2) == "BM");
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Fazmer1.bmp"});
}

}  // namespace
}  // namespace fazmer::test
