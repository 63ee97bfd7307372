// What a PDF reader makes of a printed file: poppler's pdfinfo and pdftoppm
// (poppler-utils), which report a broken page on their error streams while
// still ending with exit code 0.
#pragma once

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace kov::test {

// Whether pdfinfo and pdftoppm are installed.
bool poppler_installed();

// Whether poppler reads the PDF file at `pdf` without a complaint: its
// information and its first page rendered at `dpi` dots per inch, both
// ending well and writing nothing on their error streams.  The page goes
// into `page` when given.
::testing::AssertionResult poppler_reads(const QString& pdf, int dpi, QImage* page = nullptr);

}  // namespace kov::test
