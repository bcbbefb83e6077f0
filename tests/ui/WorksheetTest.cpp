// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The worksheet as another program reads its PDF: the report's every line in order, a page
// break only between two blocks, and the drawing as vector graphics whose lines lie where the
// canvas's picture has them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>

#include "AnimationRun.h"
#include "ControlNames.h"
#include "PdfTools.h"
#include "ScriptTestSupport.h"
#include "WindowsFixture.h"
#include "experiment/PrepareCanvas.h"
#include "model/MainWindowControls.h"
#include "ui/picture/PictureFont.h"
#include "ui/picture/RasterCanvas.h"
#include "ui/print/Worksheet.h"

namespace fazmer::test {
namespace {

constexpr const char* kNoTools = "poppler-utils (pdftotext, pdftoppm) is not installed: scripts/setup.sh installs it";

// A line as a reader of the text finds it: runs of blanks are one, none at the ends.
std::string Normalized(const std::string& line) {
  std::string text;
  for (char c : line) {
    const bool blank = c == ' ' || c == '\t' || c == '\f';
    if (blank && (text.empty() || text.back() == ' ')) continue;
    text += blank ? ' ' : c;
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

struct FoundLine {
  int page;
  std::size_t line;
};

// Where each shown line of the blocks stands in the pages' texts, looked for in order, each after
// the one before; none where one is missing.
std::optional<std::vector<FoundLine>> FindInOrder(const std::vector<std::vector<std::string>>& pages,
                                                  const std::vector<std::string>& lines) {
  std::vector<FoundLine> found;
  FoundLine at{0, 0};
  for (const std::string& line : lines) {
    for (;; ++at.line) {
      if (at.line >= pages[at.page].size()) {
        if (++at.page >= static_cast<int>(pages.size())) return std::nullopt;
        at.line = 0;
      }
      if (pages[at.page][at.line] == line) break;
    }
    found.push_back(at);
    ++at.line;
  }
  return found;
}

std::vector<std::string> PageLines(const QString& pdf, int page) {
  std::vector<std::string> lines;
  std::istringstream text(PdfPageText(pdf, page));
  for (std::string line; std::getline(text, line);) lines.push_back(Normalized(line));
  return lines;
}

class WorksheetPdfTest : public WindowsFixture<> {
 protected:
  void SetUp() override {
    if (!HavePdfTools()) GTEST_SKIP() << kNoTools;
    ASSERT_TRUE(folder.isValid());
  }
  QTemporaryDir folder;
};

// The default run's report: pdftotext finds every line of it in order, and each block, a
// period's or the summary table, whole on one page.
TEST_F(WorksheetPdfTest, ReportInOrderBlocksWhole) {
  ui::MainWindowForm& form1 = app.Form1();
  form1.CheckBox(form1::kReport)->click();
  form1.Command(form1::kSetConventionalPeriod)->click();
  form1.Command(form1::kStartExperiment)->click();
  ASSERT_NE(app.Form4(), nullptr);
  const std::vector<std::vector<std::string>> blocks = app.Form4()->Surface().Blocks();
  ASSERT_GE(blocks.size(), 8u);  // the legend's two, six periods', the table

  const QString pdf = QDir(folder.path()).filePath("лист.pdf");
  ASSERT_TRUE(app.Files().WritePdf(pdf));
  const int pageCount = PdfPages(pdf);
  ASSERT_GE(pageCount, 3);
  std::vector<std::vector<std::string>> pages;
  for (int page = 1; page <= pageCount; ++page) pages.push_back(PageLines(pdf, page));

  std::vector<std::string> shown;
  std::vector<std::size_t> blockOf;
  for (std::size_t block = 0; block < blocks.size(); ++block)
    for (const std::string& line : blocks[block])
      if (!Normalized(line).empty()) {
        shown.push_back(Normalized(line));
        blockOf.push_back(block);
      }
  const std::optional<std::vector<FoundLine>> found = FindInOrder(pages, shown);
  ASSERT_TRUE(found) << "not every report line is in the PDF's text, in order";
  for (std::size_t k = 1; k < shown.size(); ++k)
    if (blockOf[k] == blockOf[k - 1]) {
      EXPECT_EQ((*found)[k].page, (*found)[k - 1].page) << "a page break cuts the block of «" << shown[k] << "»";
    }
  EXPECT_GT(found->back().page, 0);
}

// The title, the date and every parameter stand on the first page, captions beside their values.
TEST_F(WorksheetPdfTest, FirstPageHoldsTitleAndParameters) {
  app.Form1().Command(form1::kLightPreset)->click();
  const QString pdf = QDir(folder.path()).filePath("параметры.pdf");
  ASSERT_TRUE(app.Files().WritePdf(pdf));
  const std::vector<std::string> page = PageLines(pdf, 1);
  auto holds = [&page](const std::string& text) {
    return std::any_of(page.begin(), page.end(), [&](const std::string& line) { return line.find(text) != line.npos; });
  };
  EXPECT_TRUE(holds("Fazmer3: рабочий лист"));
  EXPECT_TRUE(holds(QLocale(QLocale::Russian).toString(QDate::currentDate(), "d MMMM yyyy").toStdString()));
  for (const ui::WorksheetContent content = app.Files().Worksheet(); const auto& [caption, value] : content.parameters)
    EXPECT_TRUE(holds(Normalized((caption + " " + value).toStdString()))) << caption.toStdString();
}

// A picture's worth of drawing operations: the canvas prepared, then three refreshes of a run.
void DrawARun(Canvas& canvas) {
  PrepareCanvas(canvas, NumberFormat{','});
  AnimationRun run;
  for (double t : {0.4, 1.3, 2.6}) canvas.DrawItems(run.Refresh(t));
}

// What is drawn over the grey grid: the coloured and the dark pixels (the fronts, paths, marks,
// the sine, the axes and the texts), but in a band along the edges.
std::vector<char> Ink(const QImage& image, int band) {
  std::vector<char> ink(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = band; y < image.height() - band; ++y)
    for (int x = band; x < image.width() - band; ++x) {
      const QRgb p = image.pixel(x, y);
      const int low = std::min({qRed(p), qGreen(p), qBlue(p)}), high = std::max({qRed(p), qGreen(p), qBlue(p)});
      ink[static_cast<std::size_t>(y) * image.width() + x] = high - low > 90 || high < 130;
    }
  return ink;
}

// The ink spread by `radius` pixels every way.
std::vector<char> Spread(const std::vector<char>& ink, int width, int height, int radius) {
  std::vector<char> rows(ink.size()), spread(ink.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int dx = -radius; dx <= radius && !rows[y * width + x]; ++dx)
        rows[y * width + x] = x + dx >= 0 && x + dx < width && ink[y * width + x + dx];
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int dy = -radius; dy <= radius && !spread[y * width + x]; ++dy)
        spread[y * width + x] = y + dy >= 0 && y + dy < height && rows[(y + dy) * width + x];
  return spread;
}

// The share of the ink of `a` that lies within `radius` pixels of ink of `b`.
double Covered(const std::vector<char>& a, const std::vector<char>& b, int width, int height, int radius) {
  const std::vector<char> near = Spread(b, width, height, radius);
  std::size_t inked = 0, covered = 0;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k]) {
      ++inked;
      covered += near[k] ? 1 : 0;
    }
  return inked ? static_cast<double>(covered) / static_cast<double>(inked) : 0;
}

// How the drawing on page 1 of a PDF, rendered at 300 dpi, and a picture, scaled to the same size,
// cover one another: the share of each one's ink near ink of the other, and the same share for
// the picture upside down, which a measure that tells pictures apart finds low.
struct DrawingMatch {
  double pictureCovered = 0, drawingCovered = 0, flippedCovered = 1;
  std::size_t pictureInk = 0, pixels = 0;
};

DrawingMatch MatchDrawing(const QString& pdf, const ui::WorksheetContent& content, const QImage& picture) {
  constexpr int kDpi = 300;
  const QImage page = PdfPageImage(pdf, 1, kDpi);
  if (page.isNull()) return {};
  const QRectF mm = ui::PlaceWorksheet(content).drawing;
  const double perMm = kDpi / 25.4;
  const QRect region =
      QRectF(mm.left() * perMm, mm.top() * perMm, mm.width() * perMm, mm.height() * perMm).toAlignedRect();
  const QImage drawn = page.copy(region);
  const QImage scaled = picture.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const int w = drawn.width(), h = drawn.height();
  // The border around the drawing is the worksheet's, not the picture's.
  const int border = static_cast<int>(std::ceil(perMm));
  const std::vector<char> vector = Ink(drawn, border), raster = Ink(scaled, border);
  // A line of the one lies within about a picture pixel and a half of a line of the other.
  const int radius = static_cast<int>(std::ceil(1.5 * w / picture.width()));
  DrawingMatch match;
  match.pictureInk = static_cast<std::size_t>(std::count(raster.begin(), raster.end(), 1));
  match.pixels = raster.size();
  match.pictureCovered = Covered(raster, vector, w, h, radius);
  match.drawingCovered = Covered(vector, raster, w, h, radius);
  match.flippedCovered = Covered(Ink(scaled.mirrored(false, true), border), vector, w, h, radius);
  return match;
}

void ExpectSameDrawing(const DrawingMatch& match, double within) {
  EXPECT_GT(match.pictureInk, match.pixels / 100);
  EXPECT_GT(match.pictureCovered, within);
  EXPECT_GT(match.drawingCovered, within);
  EXPECT_LT(match.flippedCovered, 0.6);
}

class WorksheetDrawingTest : public WindowsFixture<> {};

// Rendered at 300 dpi, the drawing's lines, circles, points and texts lie where the canvas's
// own picture, scaled to the same size, has them, and the PDF holds no raster image: the drawing
// is vector graphics made from the same drawing operations.
TEST_F(WorksheetDrawingTest, VectorLinesLieWhereTheCanvasPutsThem) {
  if (!HavePdfTools()) GTEST_SKIP() << kNoTools;
  const QSize size = app.Form1().Picture1().Image().size();
  ui::RasterCanvas picture(size, Qt::white, ui::PictureFont());
  DrawARun(picture);
  ui::WorksheetContent content;
  content.pictureSize = size;
  content.pictureFont = ui::PictureFont();
  content.drawing = DrawARun;
  content.parameters = {{"X1n", "86,60254"}, {"Vs", "20"}};
  QTemporaryDir folder;
  const QString pdf = QDir(folder.path()).filePath("рисунок.pdf");
  {
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ui::WorksheetPdf(content));
  }
  EXPECT_EQ(PdfImageCount(pdf), 0);
  ExpectSameDrawing(MatchDrawing(pdf, content, picture.Image()), 0.99);
}

// The program's own worksheet of a run stopped in its second period draws Picture1 again from
// what Picture1 recorded: at 300 dpi it lies where the saved picture has it, scaled.
TEST_F(WorksheetDrawingTest, ProgramsWorksheetDrawsPicture1) {
  if (!HavePdfTools()) GTEST_SKIP() << kNoTools;
  QTemporaryDir folder;
  const QString pdf = QDir(folder.path()).filePath("run.pdf"), png = QDir(folder.path()).filePath("run.png");
  const ScriptResult run = RunScript(
      Scenario({"click " + Form1Control(form1::kSetConventionalPeriod),
                "after 6000 click " + Form1Control(form1::kStop), "click " + Form1Control(form1::kStartExperiment),
                "save pdf " + pdf.toStdString(), "save Picture1 " + png.toStdString()}));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(run.Starting("error").empty()) << run.Starting("error")[0];
  EXPECT_EQ(PdfImageCount(pdf), 0);
  const QImage picture(png);
  ASSERT_FALSE(picture.isNull());
  // Where the program puts the drawing: the table of its parameters as the worksheet lists them.
  ui::WorksheetContent content = app.Files().Worksheet();
  ASSERT_EQ(content.pictureSize, picture.size());
  // The record leaves out the traces that the fronts' erasers leave on the picture, which are
  // paler than ink; the paths grown again longer may differ by a pixel.
  ExpectSameDrawing(MatchDrawing(pdf, content, picture), 0.99);
}

// A block that does not fit below what a page holds starts the next page, and only a block longer
// than a whole page is cut; the lines go down each page and stay within its text area.
TEST(WorksheetPagesTest, BreaksFallBetweenBlocks) {
  ui::WorksheetContent content;
  content.pictureSize = {787, 342};
  content.parameters.assign(21, {"caption", "value"});
  const std::vector<std::size_t> sizes{16, 3, 21, 21, 21, 21, 21, 21, 90, 2};
  for (std::size_t size : sizes) content.report.push_back(std::vector<std::string>(size, "line"));
  const ui::WorksheetPlaces places = ui::PlaceWorksheet(content);
  const std::vector<ui::PagedLine> lines = ui::PageReport(content, places);
  ASSERT_EQ(lines.size(), 16u + 3 + 6 * 21 + 90 + 2);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const ui::PagedLine& line = lines[k];
    EXPECT_GE(line.top, line.page == 0 ? places.reportTop : places.contentTop);
    EXPECT_LE(line.top + ui::kReportLineHeight, places.contentBottom + 1e-9);
    if (k == 0) continue;
    const ui::PagedLine& before = lines[k - 1];
    EXPECT_TRUE(line.page > before.page || (line.page == before.page && line.top > before.top));
    const bool sameBlock = line.block == before.block;
    if (sameBlock && sizes[line.block] != 90) {
      EXPECT_EQ(line.page, before.page) << "block " << line.block;
    }
    // A block that begins a page would not have fitted below the block before it.
    if (!sameBlock && line.page != before.page) {
      EXPECT_GT(before.top + ui::kReportLineHeight + ui::kReportBlockGap +
                    static_cast<double>(sizes[line.block]) * ui::kReportLineHeight,
                places.contentBottom)
          << "block " << line.block;
    }
  }
  const auto longBlock = std::find_if(lines.begin(), lines.end(), [](const ui::PagedLine& l) { return l.block == 8; });
  EXPECT_EQ(longBlock->top, places.contentTop);
  EXPECT_GT(
      std::prev(std::find_if(lines.begin(), lines.end(), [](const ui::PagedLine& l) { return l.block == 9; }))->page,
      longBlock->page);
}

}  // namespace
}  // namespace fazmer::test

namespace fazmer::test {
namespace {

// Printing to a file that cannot be written is told as a failure, not as a worksheet sent; the
// same worksheet printed to a writable file is.
TEST(WorksheetPrintTest, APrinterThatTakesNothingIsAFailure) {
  QTemporaryDir folder;
  ui::WorksheetContent content;
  content.pictureSize = {787, 342};
  content.parameters.assign(3, {"caption", "value"});
  QPrinter printer(QPrinter::HighResolution);
  ui::UseWorksheetPage(printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QDir(folder.path()).filePath("no such folder/worksheet.pdf"));
  EXPECT_FALSE(ui::PaintWorksheet(printer, content));
  printer.setOutputFileName(QDir(folder.path()).filePath("worksheet.pdf"));
  EXPECT_TRUE(ui::PaintWorksheet(printer, content));
  EXPECT_GT(QFile(QDir(folder.path()).filePath("worksheet.pdf")).size(), 0);
}

}  // namespace
}  // namespace fazmer::test
