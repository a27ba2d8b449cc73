#include "screens/reports/clinic/ClinicDocument.h"

#include "assets/Palette.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace vaylo {

// Paper takes the light theme's colours.
const QColor ClinicDocument::kText = lightColours().text;
const QColor ClinicDocument::kMuted = lightColours().mutedText;
// darker(115) divides the colour's brightness by 1.15: a value of 230 becomes 200.
const QColor ClinicDocument::kRule = lightColours().line.darker(115);

namespace {

// The smallest a table's cell is set to make a long word fit its column, in points.
constexpr double kLeastCellPoints = 7;

// The lines of `text` wrapped to `width` device units; a line break of the text starts a line.
struct LaidLine {
    QString text;
    double height = 0;   // device units
};

// Never gives an empty list: an empty text makes one blank line of normal height. A word wider
// than the line is broken inside, and a line keeps the spaces it was broken at, which drawLine
// trims.
std::vector<LaidLine> wrap(const QString &text, const QFont &font, double width)
{
    std::vector<LaidLine> out;
    const QFontMetricsF metrics(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    const QStringList paragraphs = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    for (const QString &p : paragraphs) {
        if (p.isEmpty()) {
            out.push_back({QString(), metrics.lineSpacing()});
            continue;
        }
        // This layout only finds where the lines break. They get no position, since drawLine lays
        // each one out again by itself.
        QTextLayout layout(p, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            out.push_back({p.mid(line.textStart(), line.textLength()), metrics.lineSpacing()});
        }
        layout.endLayout();
    }
    return out;
}

// One line of text, in its own direction: a right-to-left line stands at the right. Set by the
// same layout that measured it, so that it keeps to the width it was wrapped to.
void drawLine(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &colour,
              Qt::Alignment align = Qt::AlignLeft)
{
    const QString line = text.trimmed();
    if (line.isEmpty())
        return;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    const bool rightToLeft = line.isRightToLeft();
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Only left alignment is mirrored for right-to-left text; a centred line stays centred.
    option.setAlignment(rightToLeft && align == Qt::AlignLeft ? Qt::AlignRight : align);
    QTextLayout layout(line, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine l = layout.createLine();
    if (l.isValid()) {
        l.setLineWidth(rect.width());
        l.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    painter.save();
    painter.setPen(colour);
    layout.draw(&painter, rect.topLeft());
    painter.restore();
}

} // namespace

ClinicDocument::ClinicDocument(const QPageSize &size) : m_size(size)
{
    // The app's typeface, wherever the document is made (the app registers it too; once is enough).
    static const bool fonts = [] {
        // Runs for the first document only, as the static is initialised once. QFontDatabase needs
        // the application object to exist by then.
        if (!QFontDatabase::families().contains(QStringLiteral("Quicksand"))) {
            for (const char *f : {":/assets/fonts/Quicksand-Regular.ttf", ":/assets/fonts/Quicksand-Bold.ttf"})
                QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        }
        return true;
    }();
    Q_UNUSED(fonts);
}

ClinicDocument::~ClinicDocument() = default;

double ClinicDocument::columnWidth() const
{
    return m_size.size(QPageSize::Point).width() - 2 * kMargin;
}

double ClinicDocument::columnHeight() const
{
    return m_size.size(QPageSize::Point).height() - 2 * kMargin;
}

QFont ClinicDocument::font(double points, bool bold) const
{
    QFont f;
    f.setFamilies({QStringLiteral("Quicksand"), QStringLiteral("DejaVu Sans")});
    // One pixel is one device unit of the writer, so 11.5 points become 115. Sizes in pixels do
    // not depend on the screen's resolution, so the widths measured for wrapping hold on paper.
    f.setPixelSize(std::max(1, int(std::lround(points * kUnitsPerPoint))));
    f.setWeight(bold ? QFont::Bold : QFont::Medium);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Spacing however slight turns ligatures off: "fi" stays two letters that a search finds.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return f;
}

// Makes a block of every wrapped line, which is what lets a paragraph break between its lines.
// Only the last line carries spaceAfter, so the lines of one text stand close together.
void ClinicDocument::textLines(const QString &text, const QFont &font, const QColor &colour, double spaceAfter,
                               bool keepWithNext)
{
    const std::vector<LaidLine> lines = wrap(text, font, columnWidth() * kUnitsPerPoint);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Block b;
        b.height = lines[i].height / kUnitsPerPoint;
        const bool last = i + 1 == lines.size();
        b.spaceAfter = last ? spaceAfter : 0;
        // A paragraph's last line is never left alone at the top of a page, nor a heading at the foot.
        b.keepWithNext = keepWithNext || (!last && i + 2 == lines.size());
        // Reading the flag also clears it, so a pending break falls on the first line alone.
        b.pageBreakBefore = std::exchange(m_breakNext, false);
        const QString line = lines[i].text;
        // Captured by value, because the function runs in write(), when these locals are gone.
        b.paint = [line, font, colour](QPainter &p, const QRectF &r) { drawLine(p, r, line, font, colour); };
        m_blocks.push_back(std::move(b));
    }
}

void ClinicDocument::title(const QString &text)
{
    textLines(text, font(22, true), kText, 2, true);
}

void ClinicDocument::heading(const QString &text)
{
    space(9);
    textLines(text, font(15, true), kText, 6, true);
}

void ClinicDocument::subheading(const QString &text)
{
    space(4);
    textLines(text, font(11.5, true), kText, 3, true);
}

void ClinicDocument::paragraph(const QString &text, double points, const QColor &colour, bool bold)
{
    textLines(text, font(points, bold), colour, 5, false);
}

void ClinicDocument::table(const std::vector<QStringList> &rows, const std::vector<double> &widths)
{
    const double width = columnWidth() * kUnitsPerPoint;
    const int header = int(m_blocks.size());
    const std::size_t first = m_blocks.size();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QFont f = font(10, r == 0);
        const double lineHeight = QFontMetricsF(f).lineSpacing();
        // A cell too long for its column wraps between its words; the row is as high as its
        // highest cell. A word wider than its column (a long symptom's name in a narrow column)
        // is set smaller, down to a floor, rather than broken inside the word.
        std::vector<std::vector<LaidLine>> cells;
        std::vector<QFont> fonts;
        std::size_t most = 1;
        const QFontMetricsF metrics(f);
        static const QRegularExpression space(QStringLiteral("\\s+"));
        for (int c = 0; c < rows[r].size(); ++c) {
            const double w = std::max(width * (std::size_t(c) < widths.size() ? widths[std::size_t(c)] : 0.2) - 6 * kUnitsPerPoint, 10.0);
            QFont cellFont = f;
            double widest = 0;
            for (const QString &word : rows[r][c].split(space, Qt::SkipEmptyParts))
                widest = std::max(widest, metrics.horizontalAdvance(word));
            if (widest > w)
                cellFont.setPointSizeF(std::max(kLeastCellPoints, f.pointSizeF() * w / widest * 0.98));
            cells.push_back(wrap(rows[r][c], cellFont, w));
            fonts.push_back(cellFont);
            most = std::max(most, cells.back().size());
        }
        Block b;
        b.height = (lineHeight * double(most)) / kUnitsPerPoint + 5;
        b.keepWithNext = r == 0;
        b.pageBreakBefore = std::exchange(m_breakNext, false);
        b.spaceAfter = r + 1 == rows.size() ? 6 : 0;
        b.header = r == 0 ? -1 : header;
        const bool isHeader = r == 0;
        b.paint = [cells, fonts, widths, lineHeight, isHeader](QPainter &p, const QRectF &rect) {
            double x = rect.left();
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const double w = rect.width() * (c < widths.size() ? widths[c] : 0.2);
                double y = rect.top() + 2 * kUnitsPerPoint;
                for (const LaidLine &l : cells[c]) {
                    drawLine(p, QRectF(x, y, w - 6 * kUnitsPerPoint, lineHeight), l.text, fonts[c], kText);
                    y += lineHeight;
                }
                x += w;
            }
            p.save();
            p.setPen(QPen(isHeader ? kText : kRule, (isHeader ? 1.0 : 0.5) * kUnitsPerPoint));
            p.drawLine(QPointF(rect.left(), rect.bottom()), QPointF(rect.right(), rect.bottom()));
            p.restore();
        };
        m_blocks.push_back(std::move(b));
    }
    // A table of up to half a page is kept whole: each row stays with the next. A longer one (the
    // days of a month) runs on between its rows rather than leave the page before it near empty.
    double total = 0;
    for (std::size_t i = first; i < m_blocks.size(); ++i)
        total += m_blocks[i].height + m_blocks[i].spaceAfter;
    if (total <= columnHeight() / 2) {
        for (std::size_t i = first; i < m_blocks.size(); ++i) {
            m_blocks[i].whole = true;
            m_blocks[i].keepWithNext = m_blocks[i].keepWithNext || i + 1 < m_blocks.size();
        }
    } else if (m_blocks.size() - first > 2) {
        m_blocks[first + 1].keepWithNext = true;   // never a header with a single row under it
    }
}

void ClinicDocument::block(double height, std::function<void(QPainter &, const QRectF &)> paint)
{
    Block b;
    b.height = std::min(height, columnHeight());
    b.spaceAfter = 8;
    b.pageBreakBefore = std::exchange(m_breakNext, false);
    b.whole = true;
    b.paint = std::move(paint);
    m_blocks.push_back(std::move(b));
}

void ClinicDocument::space(double points)
{
    // Takes the larger gap, not the sum, and does nothing before the first block.
    if (!m_blocks.empty())
        m_blocks.back().spaceAfter = std::max(m_blocks.back().spaceAfter, points);
}

void ClinicDocument::keepWithNext()
{
    if (!m_blocks.empty())
        m_blocks.back().keepWithNext = true;
}

void ClinicDocument::pageBreak()
{
    // Ignored while the document is empty, so that it does not open with a blank page. Two calls
    // in a row still make one break.
    m_breakNext = !m_blocks.empty();
}

std::vector<ClinicDocument::Placed> ClinicDocument::layout() const
{
    std::vector<Placed> placed;
    const double room = columnHeight();
    const double third = room / 3;
    int page = 0;
    double y = 0;
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        const Block &b = m_blocks[i];
        // What must stay with this block: it and the blocks it is kept with.
        double together = b.height;
        bool whole = b.whole;
        for (std::size_t j = i; j + 1 < m_blocks.size() && m_blocks[j].keepWithNext; ++j) {
            together += m_blocks[j].spaceAfter + m_blocks[j + 1].height;
            whole = whole || m_blocks[j + 1].whole;
        }
        const bool fresh = y == 0;
        // A break asked for is made once the page is a third full; before that the page goes on.
        const bool breakAsked = b.pageBreakBefore && y >= third;
        bool overflow = y + std::min(together, room) > room;
        // A group that may be split starts here rather than leave a page less than a third full.
        if (overflow && !whole && y < third && y + b.height <= room)
            overflow = false;
        if (!fresh && (breakAsked || overflow)) {
            ++page;
            y = 0;
            if (b.header >= 0) {
                const Block &h = m_blocks[std::size_t(b.header)];
                placed.push_back({page, y, &h});
                y += h.height;
            }
        }
        placed.push_back({page, y, &b});
        y += b.height + b.spaceAfter;
    }
    return placed;
}

std::vector<double> ClinicDocument::pageFills() const
{
    std::vector<double> fills;
    for (const Placed &p : layout()) {
        if (std::size_t(p.page) >= fills.size())
            fills.resize(std::size_t(p.page) + 1, 0);
        fills[std::size_t(p.page)] = std::max(fills[std::size_t(p.page)], p.top + p.block->height);
    }
    return fills;
}

int ClinicDocument::pageCount() const
{
    const auto placed = layout();
    // Blocks are placed in page order and pages count from 0, so the last one tells the number. An
    // empty document counts as one page, just as write() prints it.
    return placed.empty() ? 1 : placed.back().page + 1;
}

bool ClinicDocument::write(const QString &file, const QString &title) const
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    {
        QPdfWriter writer(&out);
        writer.setResolution(kResolution);
        writer.setPageSize(m_size);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Vaylo Diary"));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        const auto placed = layout();
        const int pages = placed.empty() ? 1 : placed.back().page + 1;
        const double u = kUnitsPerPoint;
        const QSizeF pagePoints = m_size.size(QPageSize::Point);
        const QFont header = font(8.5);
        std::size_t next = 0;
        for (int page = 0; page < pages; ++page) {
            if (page > 0 && !writer.newPage())
                return false;
            // The running header first, as it is read: whose report and its days, and the page.
            const QRectF head(kMargin * u, kHeaderTop * u, columnWidth() * u, 12 * u);
            const QString number = QCoreApplication::translate("ClinicReport", "Page %1 of %2").arg(page + 1).arg(pages);
            const double numberWidth = QFontMetricsF(header).horizontalAdvance(number) + 4 * u;
            drawLine(painter, QRectF(head.left(), head.top(), head.width() - numberWidth - 8 * u, head.height()),
                     m_runningHeader, header, kMuted);
            drawLine(painter, head, number, header, kMuted, Qt::AlignRight);
            painter.save();
            painter.setPen(QPen(kRule, 0.5 * u));
            painter.drawLine(QPointF(head.left(), head.bottom() + 2 * u), QPointF(head.right(), head.bottom() + 2 * u));
            painter.restore();
            for (; next < placed.size() && placed[next].page == page; ++next) {
                const Placed &p = placed[next];
                const QRectF rect(kMargin * u, (kMargin + p.top) * u, columnWidth() * u, p.block->height * u);
                painter.save();
                p.block->paint(painter, rect);
                painter.restore();
            }
        }
        if (!painter.end())
            return false;
    }
    return out.error() == QFileDevice::NoError && out.flush();
}

} // namespace vaylo
