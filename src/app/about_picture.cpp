/*
 * Paints a fixed picture with QPainter: a mock file-manager window, a context menu laid over it,
 * and a red message whose arrow points down at the menu. draw_about_picture owns the image and the
 * painter and hands one 12-pixel font to three drawing steps. The steps share only that painter,
 * whose pen, brush and font stay as the last call left them, so a step sets what it needs before
 * it draws. Their order matters where shapes overlap: the menu must come after the window to cover
 * its lower right part. Coordinates are fixed pixel positions, so changing the picture's size
 * moves nothing in it.
 */
#include "app/about_picture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace qinghe {
namespace {

const QColor kFrame(0x8a, 0x9b, 0xb0);
const QColor kTitleBar(0xdd, 0xe7, 0xf3);
const QColor kSelection(0xcc, 0xe8, 0xff);
const QColor kMenuBack(0xf2, 0xf2, 0xf2);
const QColor kHighlight(0xd8, 0x1e, 0x1e);

// `at` is the top left corner of the tab; the body starts 3 pixels lower, so the 3-pixel tab sits
// on its upper edge.
void draw_folder_icon(QPainter& painter, QPoint at) {
    painter.setPen(QColor(0xc8, 0x9b, 0x2c));
    painter.setBrush(QColor(0xf8, 0xd7, 0x75));
    painter.drawRect(at.x(), at.y() + 3, 16, 11);
    painter.drawRect(at.x(), at.y(), 7, 3);
}

// The character is drawn in whatever font the painter holds, so the caller sets the font first.
// The pen is left white afterwards.
void draw_program_icon(QPainter& painter, QPoint at) {
    painter.setPen(QColor(0x2e, 0x7d, 0x32));
    painter.setBrush(QColor(0x81, 0xc7, 0x84));
    painter.drawRoundedRect(at.x(), at.y(), 16, 14, 3, 3);
    painter.setPen(Qt::white);
    painter.drawText(QRect(at.x(), at.y(), 16, 14), Qt::AlignCenter, QStringLiteral("算"));
}

void draw_window(QPainter& painter, const QFont& font) {
    painter.setPen(kFrame);
    painter.setBrush(Qt::white);
    painter.drawRect(8, 8, 360, 200);
    // Starts one pixel inside the frame and ends at x = 367, so the frame lines at 8 and 368 stay
    // visible.
    painter.fillRect(9, 9, 359, 22, kTitleBar);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(QRect(16, 9, 300, 22), Qt::AlignVCenter, QStringLiteral("青禾算盘"));
    painter.setPen(kFrame);
    // The brush is still the white one set for the window, so this box is filled as well as
    // outlined.
    painter.drawRect(16, 36, 344, 20);
    painter.setPen(QColor(0x44, 0x44, 0x44));
    painter.drawText(QRect(22, 36, 330, 20), Qt::AlignVCenter,
                     QStringLiteral("此电脑 › 本地磁盘 › 青禾算盘"));

    painter.setPen(QColor(0x66, 0x66, 0x66));
    painter.drawText(QRect(40, 62, 150, 18), Qt::AlignVCenter, QStringLiteral("名称"));
    painter.drawText(QRect(220, 62, 120, 18), Qt::AlignVCenter, QStringLiteral("类型"));
    painter.drawLine(16, 81, 360, 81);

    struct Entry {
        const char* name;
        const char* type;
        bool folder;
    };
    constexpr std::array<Entry, 3> entries{{
        {"data", "文件夹", true},
        {"出题记录", "文件夹", true},
        {"青禾算盘", "应用程序", false},
    }};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Rows are 24 pixels apart: the three entries start at y = 86, 110 and 134, below the
        // header line at 81.
        const int y = 86 + static_cast<int>(i) * 24;
        // The entry that is not a folder is the one shown as selected; its band starts two pixels
        // above the row, at y = 132 for the third entry.
        const bool chosen = !entries[i].folder;
        if (chosen) {
            painter.setPen(QColor(0x99, 0xd1, 0xff));
            painter.setBrush(kSelection);
            painter.drawRect(17, y - 2, 342, 22);
        }
        if (entries[i].folder) {
            draw_folder_icon(painter, {20, y + 2});
        } else {
            draw_program_icon(painter, {20, y + 2});
        }
        // Both icon functions change the pen, so it is set back to black before the texts.
        painter.setPen(Qt::black);
        painter.drawText(QRect(40, y, 170, 18), Qt::AlignVCenter,
                         QString::fromUtf8(entries[i].name));
        painter.drawText(QRect(220, y, 120, 18), Qt::AlignVCenter,
                         QString::fromUtf8(entries[i].type));
    }
}

void draw_context_menu(QPainter& painter, const QFont& font) {
    const QRect menu(300, 134, 200, 114);
    painter.setPen(QColor(0xa0, 0xa0, 0xa0));
    painter.setBrush(kMenuBack);
    painter.drawRect(menu);
    constexpr std::array<const char*, 5> items{"打开(O)", "以管理员身份运行(A)", "发送到(N)",
                                               "复制(C)", "属性(R)"};
    painter.setFont(font);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Entries are 20 pixels high and 22 apart. The fifth starts at 134 + 3 + 88 = 225 and ends
        // at 245, just inside the menu's lower edge at 248.
        const QRect line(menu.x() + 2, menu.y() + 3 + static_cast<int>(i) * 22, menu.width() - 4,
                         20);
        // Bound to the order of `items`. The pointer below has fixed coordinates too: its tip at
        // (470, 162) lies in this entry, which spans y = 159 to 179, so moving the entry means
        // moving the pointer.
        const bool run_as_administrator = i == 1;
        if (run_as_administrator) {
            painter.fillRect(line, kSelection);
            painter.setPen(QPen(kHighlight, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(line.adjusted(1, 1, -1, -1));
        }
        painter.setPen(Qt::black);
        painter.drawText(line.adjusted(28, 0, 0, 0), Qt::AlignVCenter, QString::fromUtf8(items[i]));
    }
    // The pointer on the highlighted entry.
    QPainterPath arrow;
    arrow.moveTo(470, 162);
    arrow.lineTo(470, 180);
    arrow.lineTo(475, 175);
    arrow.lineTo(479, 184);
    arrow.lineTo(482, 183);
    arrow.lineTo(478, 174);
    arrow.lineTo(484, 174);
    arrow.closeSubpath();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
}

void draw_message(QPainter& painter, const QFont& font) {
    // A copy, so that the caller's font keeps its size and weight.
    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(18);
    painter.setFont(bold);
    painter.setPen(kHighlight);
    painter.drawText(QRect(380, 14, 216, 110), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromUtf8(kRunAsAdministratorText));
    painter.setPen(QPen(kHighlight, 2));
    // The shaft ends at y = 130, four pixels above the menu's top edge at 134; the next two lines
    // are the arrow head.
    painter.drawLine(488, 112, 488, 130);
    painter.drawLine(488, 130, 482, 122);
    painter.drawLine(488, 130, 494, 122);
}

}  // namespace

QImage draw_about_picture() {
    QImage picture(kAboutPictureWidth, kAboutPictureHeight, QImage::Format_RGB32);
    // A new QImage of this size has undefined pixels, so it is filled before anything is painted.
    picture.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    draw_window(painter, font);
    draw_context_menu(painter, font);
    draw_message(painter, font);
    return picture;
}

}  // namespace qinghe
