/*
 * Packs square images into one ICO file held in memory: a header, one directory entry per image,
 * then the images as PNG data. The PNGs are encoded first because each entry states its picture's
 * size and offset. An unsuitable image or a failed encoding makes the whole result empty.
 */
#include "ico_file.h"

#include <QBuffer>
#include <cstdint>

namespace ventrolo::artwork {

namespace {

// Writes the low byte first whatever the host's byte order: 0x1234 becomes 34 12.
void PutU16(QByteArray& out, unsigned value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void PutU32(QByteArray& out, uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

}  // namespace

QByteArray EncodeIco(const std::vector<QImage>& images) {
    constexpr uint32_t kHeaderBytes = 6;
    constexpr uint32_t kEntryBytes = 16;
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) {
        if (image.width() != image.height() || image.width() < 1 || image.width() > 256) {
            return {};
        }
        pngs.push_back(Png(image.convertToFormat(QImage::Format_ARGB32)));
        if (pngs.back().isEmpty()) {
            return {};
        }
    }
    QByteArray out;
    PutU16(out, 0);  // reserved
    PutU16(out, 1);  // an icon, not a cursor
    PutU16(out, static_cast<unsigned>(images.size()));
    // The first picture follows the whole directory: with two images, at 6 + 2 * 16 = 38. Each
    // size then moves the offset on, so the PNGs must be appended in entry order.
    uint32_t offset = kHeaderBytes + kEntryBytes * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const unsigned edge = static_cast<unsigned>(images[i].width()) % 256;  // 0 means 256
        out.append(static_cast<char>(edge));
        out.append(static_cast<char>(edge));
        out.append('\0');  // no palette
        out.append('\0');  // reserved
        PutU16(out, 1);    // colour planes
        PutU16(out, 32);   // bits per pixel
        PutU32(out, static_cast<uint32_t>(pngs[i].size()));
        PutU32(out, offset);
        offset += static_cast<uint32_t>(pngs[i].size());
    }
    for (const QByteArray& png : pngs) {
        out.append(png);
    }
    return out;
}

}  // namespace ventrolo::artwork
