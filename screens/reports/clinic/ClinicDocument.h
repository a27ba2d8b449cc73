#pragma once

// The pages of the clinic report: a column of blocks (headings, paragraphs, tables, drawings)
// laid out from the top of the first page down, a new page where the next block does not fit,
// and atop every page a running header (whose report, which days) beside "Page 2 of 4". A table
// of up to half a page is never split, and no page but the last is left less than a third full.
// Everything is painted with QPainter onto a QPdfWriter, in the order it is read, as text and
// vector shapes.
//
// Lengths are in points (1/72 inch); the painter a block's paint function gets works in device
// units of kUnitsPerPoint each.

#include <QColor>
#include <QFont>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;

namespace vaylo {

class ClinicDocument {
public:
    static constexpr int kResolution = 720;                   // of the writer, dots per inch
    static constexpr double kUnitsPerPoint = kResolution / 72.0;
    static constexpr double kMargin = 54;                     // every side, points (3/4 inch): inside what printers reach
    static constexpr double kHeaderTop = 28;                  // the running header's line, from the page's top edge

    // The text colours and the fonts of the document: dark on white, the app's typeface.
    static const QColor kText;
    static const QColor kMuted;
    static const QColor kRule;

    // Lays out on pages of `size` (A4, US Letter).
    explicit ClinicDocument(const QPageSize &size);
    ~ClinicDocument();

    // The column's width in points.
    double columnWidth() const;
    // The tallest a block can be: the column from the top margin to the bottom one.
    double columnHeight() const;

    // What the header atop every page says at its left (the page number stands at its right).
    void setRunningHeader(const QString &text) { m_runningHeader = text; }

    // A font of `points` points, measured and painted at the document's resolution.
    QFont font(double points, bool bold = false) const;

    void title(const QString &text);             // the document's first line, large
    void heading(const QString &text);           // a section, kept with what follows it
    void subheading(const QString &text);
    // A paragraph, wrapped to the column; it breaks across pages between its lines.
    void paragraph(const QString &text, double points = 10, const QColor &colour = kText, bool bold = false);
    // Rows of cells, the first row (the header) in bold; `widths` are shares of the column. A
    // table of up to half a page stays whole on one page; a longer one runs on, its header again
    // atop every page it runs on to.
    void table(const std::vector<QStringList> &rows, const std::vector<double> &widths);
    // A block `height` points high that `paint` fills: the rectangle it gets is in device units.
    void block(double height, std::function<void(QPainter &, const QRectF &)> paint);
    void space(double points);
    // The block added last stays on the page of the block that follows it (an introduction with
    // its chart).
    void keepWithNext();
    // The blocks that follow start on a new page, unless the page so far is less than a third
    // full (a short summary is followed on its own page).
    void pageBreak();

    // Writes the pages to `file` with the document title `title` (metadata); false when the file
    // cannot be written.
    bool write(const QString &file, const QString &title) const;

    int pageCount() const;
    // How far down each page its blocks reach, in points from the top margin.
    std::vector<double> pageFills() const;

private:
    struct Block {
        double height = 0;       // points
        double spaceAfter = 0;   // points; dropped at the foot of a page
        bool keepWithNext = false;
        bool pageBreakBefore = false;
        int header = -1;         // a table's row: its header's block, repeated atop a new page
        bool whole = false;      // a drawing, or a row of a table that fits a page: never split from its group
        std::function<void(QPainter &, const QRectF &)> paint;
    };
    struct Placed {
        int page = 0;
        double top = 0;   // points from the top margin
        const Block *block = nullptr;
    };

    std::vector<Placed> layout() const;
    void textLines(const QString &text, const QFont &font, const QColor &colour, double spaceAfter, bool keepWithNext);

    QPageSize m_size;
    QString m_runningHeader;
    std::vector<Block> m_blocks;
    bool m_breakNext = false;
};

} // namespace vaylo
