#include "kwImageFile.h"

#include "kwutils.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/module.h>

#include <jpeglib.h>
#include <libexif/exif-data.h>
#include <sys/stat.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <list>
#include <utility>
#include <vector>

namespace {

// Reads a file front to back in small pieces; any read past its end fails the reader.
class Reader {
public:
    explicit Reader(const wxString& path) : m_file(path, "rb") {}
    bool ok() const { return m_ok && m_file.IsOpened(); }

    bool read(void* data, size_t size) {
        if (!ok() || m_file.Read(data, size) != size) m_ok = false;
        return m_ok;
    }
    unsigned byte() {
        unsigned char b = 0;
        read(&b, 1);
        return b;
    }
    unsigned be16() {
        const unsigned hi = byte();
        return hi << 8 | byte();
    }
    unsigned le16() {
        const unsigned lo = byte();
        return lo | byte() << 8;
    }
    unsigned long be32() {
        const unsigned long hi = be16();
        return hi << 16 | be16();
    }
    unsigned long le32() {
        const unsigned long lo = le16();
        return lo | static_cast<unsigned long>(le16()) << 16;
    }
    bool skip(wxFileOffset count) {
        if (ok() && count > 0 && !m_file.Seek(count, wxFromCurrent)) m_ok = false;
        return m_ok;
    }

private:
    wxFFile m_file;
    bool m_ok = true;
};

bool sized(kwImageFile::Header* header, wxBitmapType type, unsigned long width,
           unsigned long height, long long pixels) {
    if (width == 0 || height == 0 || width > 0x7fffffffUL || height > 0x7fffffffUL) return false;
    header->type = type;
    header->width = static_cast<int>(width);
    header->height = static_cast<int>(height);
    header->orientation = 1;
    header->pixels = pixels;
    return true;
}

bool sized(kwImageFile::Header* header, wxBitmapType type, unsigned long width,
           unsigned long height) {
    return sized(header, type, width, height,
                 static_cast<long long>(width) * static_cast<long long>(height));
}

// The IHDR chunk comes first in every PNG.
bool readPng(Reader& in, kwImageFile::Header* header) {
    const unsigned long length = in.be32();
    char type[4];
    if (!in.read(type, 4) || length < 8 || std::memcmp(type, "IHDR", 4) != 0) return false;
    const unsigned long width = in.be32();
    const unsigned long height = in.be32();
    return in.ok() && sized(header, wxBITMAP_TYPE_PNG, width, height);
}

// The Orientation tag of the first IFD of an EXIF block ("Exif\0\0" and its TIFF
// structure); 1, as stored, when the block holds no valid one or cannot be read.
int exifOrientation(const std::vector<unsigned char>& block) {
    ExifData* exif = exif_data_new();
    if (!exif) return 1;
    // Only read: the block is not to be completed or put right to the standard.
    exif_data_unset_option(exif, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(exif, block.data(), static_cast<unsigned>(block.size()));
    int orientation = 1;
    const ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->data &&
        entry->size >= 2) {
        const int value = exif_get_short(entry->data, exif_data_get_byte_order(exif));
        if (value >= 1 && value <= 8) orientation = value;
    }
    exif_data_unref(exif);
    return orientation;
}

// The first start-of-frame segment; every segment before it says its length. A camera's
// EXIF block stands before it, in an APP1 segment.
bool readJpeg(Reader& in, kwImageFile::Header* header) {
    int orientation = 1;
    bool exifRead = false;
    while (in.ok()) {
        if (in.byte() != 0xFF) return false;
        unsigned marker = in.byte();
        while (marker == 0xFF && in.ok())
            marker = in.byte();
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
        if (marker == 0xD9 || marker == 0xDA) return false; // the image ended or its data began
        const unsigned length = in.be16();
        if (length < 2) return false;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            in.byte(); // the sample precision
            const unsigned height = in.be16();
            const unsigned width = in.be16();
            if (!in.ok() || !sized(header, wxBITMAP_TYPE_JPEG, width, height)) return false;
            header->orientation = orientation;
            if (orientation >= 5) std::swap(header->width, header->height);
            return true;
        }
        if (marker == 0xE1 && !exifRead && length >= 2 + 6) {
            std::vector<unsigned char> block(length - 2);
            if (!in.read(block.data(), block.size())) return false;
            if (std::memcmp(block.data(), "Exif\0\0", 6) == 0) {
                exifRead = true;
                orientation = exifOrientation(block);
            }
            continue;
        }
        in.skip(length - 2);
    }
    return false;
}

// The toolkit decodes every frame of a GIF when it loads one, so every frame counts.
bool readGif(Reader& in, kwImageFile::Header* header) {
    in.le16(); // the logical screen's size, which no frame needs to fill
    in.le16();
    const unsigned flags = in.byte();
    in.skip(2);
    if (flags & 0x80) in.skip(3L << ((flags & 7) + 1));
    unsigned long width = 0, height = 0;
    long long pixels = 0;
    const auto skipBlocks = [&in]() {
        for (unsigned size = in.byte(); size != 0 && in.ok(); size = in.byte())
            in.skip(size);
    };
    while (in.ok()) {
        const unsigned block = in.byte();
        if (block == 0x3B) break; // the trailer
        if (block == 0x21) {
            in.byte(); // the extension's label
            skipBlocks();
        } else if (block == 0x2C) {
            in.skip(4); // the frame's place
            const unsigned w = in.le16();
            const unsigned h = in.le16();
            const unsigned frameFlags = in.byte();
            if (frameFlags & 0x80) in.skip(3L << ((frameFlags & 7) + 1));
            // Codes of more than 12 bits overrun the toolkit's decoder, which then frees its
            // tables twice: such a file is no GIF to decode.
            if (in.byte() > 11) return false;
            skipBlocks();
            if (!in.ok()) break;
            if (pixels == 0) {
                width = w;
                height = h;
            }
            pixels += static_cast<long long>(w) * h;
        } else {
            break;
        }
    }
    // A file cut short after its first frame still loads.
    return pixels > 0 && sized(header, wxBITMAP_TYPE_GIF, width, height, pixels);
}

bool readBmp(Reader& in, kwImageFile::Header* header) {
    in.skip(12); // the file's size, two reserved words, where the pixels start
    const unsigned long size = in.le32();
    if (size == 12) {
        const unsigned width = in.le16();
        const unsigned height = in.le16();
        return in.ok() && sized(header, wxBITMAP_TYPE_BMP, width, height);
    }
    if (size < 40) return false;
    const long width = static_cast<int32_t>(in.le32());
    const long height = static_cast<int32_t>(in.le32()); // negative: stored top down
    return in.ok() && width > 0 &&
           sized(header, wxBITMAP_TYPE_BMP, width, height < 0 ? -height : height);
}

// What identifies one state of a file: a file replaced or rewritten is another picture.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const Stamp& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

bool stampOf(const wxString& path, Stamp* stamp) {
    struct stat st;
    if (path.empty() || stat(path.fn_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp->device = st.st_dev;
    stamp->inode = st.st_ino;
    stamp->size = st.st_size;
    stamp->modified = st.st_mtim;
    return true;
}

struct Picture {
    wxString path;
    Stamp stamp;
    // The size the picture was resampled to fit; wxDefaultSize for its own pixels.
    wxSize most;
    wxImage image;
    wxBitmap bitmap;
    wxString problem;
};

// The pictures used last, the latest first: a logo, a stamp and a template's images, at
// the sizes they are drawn.
std::list<Picture>& pictures() {
    static std::list<Picture> kept;
    return kept;
}
const size_t KEPT = 4;

wxString formatName(wxBitmapType type) {
    switch (type) {
    case wxBITMAP_TYPE_PNG:
        return "PNG";
    case wxBITMAP_TYPE_JPEG:
        return "JPEG";
    case wxBITMAP_TYPE_GIF:
        return "GIF";
    default:
        return "BMP";
    }
}

// What stops the picture of the header from being decoded and drawn; empty when nothing.
wxString sizeProblem(const wxString& path, const kwImageFile::Header& header) {
    if (header.pixels > kwImageFile::MAX_PIXELS) {
        const wxString limit =
            wxString::Format(wxS("program přijme obrázek nejvýše o %lld milionech pixelů."),
                             kwImageFile::MAX_PIXELS / 1000000);
        // Only a GIF of several frames has more pixels than its first frame shows.
        if (header.pixels != static_cast<long long>(header.width) * header.height)
            return wxString::Format(wxS("Obrázek „%s“ má ve všech snímcích dohromady %s pixelů, "),
                                    path,
                                    kwutils::czechNumber(static_cast<double>(header.pixels), 0)) +
                   limit;
        return wxString::Format(wxS("Obrázek „%s“ má %d × %d pixelů, "), path, header.width,
                                header.height) +
               limit;
    }
    if (header.width > kwImageFile::MAX_SIDE || header.height > kwImageFile::MAX_SIDE)
        return wxString::Format(wxS("Obrázek „%s“ má %d × %d pixelů, program přijme obrázek o "
                                    "šířce i výšce nejvýše %s pixelů."),
                                path, header.width, header.height,
                                kwutils::czechNumber(kwImageFile::MAX_SIDE, 0));
    return wxString();
}

wxString unreadableText(const wxString& path) {
    return wxString::Format(
        wxS("Obrázek „%s“ nejde přečíst (program čte obrázky PNG, JPEG, GIF a BMP)."), path);
}

// The header was fine, the decoder refused what follows it.
wxString undecodableText(const wxString& path, const kwImageFile::Header& header) {
    return wxString::Format(wxS("Obrázek %s „%s“ se nepodařilo přečíst: soubor je poškozený "
                                "nebo v podobě, kterou program nezná."),
                            formatName(header.type), path);
}

// Whether a picture of the size needs no resampling to fit in most.
bool fits(const wxSize& size, const wxSize& most) {
    return most == wxDefaultSize || (size.x <= most.x && size.y <= most.y);
}

// The stored picture as the EXIF orientation says it stands.
wxImage upright(const wxImage& image, int orientation) {
    switch (orientation) {
    case 2:
        return image.Mirror(true);
    case 3:
        return image.Rotate180();
    case 4:
        return image.Mirror(false);
    case 5:
        return image.Rotate90(true).Mirror(true);
    case 6:
        return image.Rotate90(true);
    case 7:
        return image.Rotate90(true).Mirror(false);
    case 8:
        return image.Rotate90(false);
    default:
        return image;
    }
}

// libjpeg's errors end the decoding back in decodeReduced instead of ending the program; its
// warnings are dropped, as the toolkit's decoder drops them.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};
[[noreturn]] void jpegFailed(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->back, 1);
}
void jpegQuiet(j_common_ptr) {}

// Decodes the opened JPEG into *image at n/8 of its size: the smallest of libjpeg's own
// scales that keeps at least `least` pixels a side. False when no scale below 8/8 does, or
// when the file cannot be decoded. No C++ object starts its life past the setjmp, so a jump
// back skips no destructor.
bool readReduced(FILE* file, const wxSize& least, wxImage* image, std::vector<JSAMPLE>* row) {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors;
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFailed;
    errors.manager.output_message = jpegQuiet;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file);
    jpeg_read_header(&jpeg, TRUE);
    const auto scaled = [&jpeg](JDIMENSION side, unsigned n) {
        return static_cast<int>((static_cast<unsigned long>(side) * n + 7) / 8);
    };
    unsigned n = 1;
    while (n < 8 &&
           (scaled(jpeg.image_width, n) < least.x || scaled(jpeg.image_height, n) < least.y))
        ++n;
    if (n == 8) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg.scale_num = n;
    jpeg.scale_denom = 8;
    // A CMYK or YCCK JPEG is Adobe's inverted CMYK, turned into RGB as the toolkit does.
    const bool cmyk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    jpeg.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&jpeg);
    const int width = static_cast<int>(jpeg.output_width);
    const int height = static_cast<int>(jpeg.output_height);
    image->Create(width, height, false);
    row->resize(static_cast<size_t>(width) * static_cast<size_t>(jpeg.output_components));
    unsigned char* out = image->GetData();
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW line = row->data();
        jpeg_read_scanlines(&jpeg, &line, 1);
        for (int x = 0; x < width; ++x, out += 3) {
            const JSAMPLE* in = line + x * jpeg.output_components;
            if (cmyk) {
                for (int c = 0; c < 3; ++c)
                    out[c] = static_cast<unsigned char>(in[c] * in[3] / 255);
            } else {
                std::copy(in, in + 3, out);
            }
        }
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return true;
}

// A JPEG to be drawn much smaller than it is, decoded reduced by libjpeg's own scaling,
// which filters as it scales: a phone's photo of 12 million pixels decodes in a fraction of
// the time and memory. False when the reduction gains nothing or fails; the toolkit's
// decoder then decodes the picture whole.
bool decodeReduced(const wxString& path, const kwImageFile::Header& header, const wxSize& most,
                   wxImage* image) {
    if (header.type != wxBITMAP_TYPE_JPEG || most == wxDefaultSize) return false;
    // The stored picture's sides, before the orientation turns it.
    const wxSize least = header.orientation >= 5 ? wxSize(most.y, most.x) : most;
    FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file) return false;
    std::vector<JSAMPLE> row;
    const bool read = readReduced(file, least, image, &row);
    std::fclose(file);
    if (!read) *image = wxImage();
    return read;
}

Picture decode(const wxString& path, const Stamp& stamp, const wxSize& most) {
    Picture picture{path, stamp, wxDefaultSize, wxImage(), wxBitmap(), wxString()};
    kwImageFile::Header header;
    if (!kwImageFile::readHeader(path, &header)) {
        picture.problem = unreadableText(path);
    } else if (const wxString problem = sizeProblem(path, header); !problem.empty()) {
        picture.problem = problem;
    } else {
        wxLogNull quiet; // the handlers' own errors would open boxes; the problem says it
        wxImage& image = picture.image;
        if (!decodeReduced(path, header, most, &image) &&
            (!image.LoadFile(path, header.type) || !image.IsOk())) {
            image = wxImage();
            picture.problem = undecodableText(path, header);
            return picture;
        }
        image = upright(image, header.orientation);
        // Every drawer draws without a mask; the alpha channel shows the paper there.
        if (image.HasMask() && !image.HasAlpha()) image.InitAlpha();
        if (!fits(image.GetSize(), most)) {
            image.Rescale(std::min(most.x, image.GetWidth()), std::min(most.y, image.GetHeight()),
                          wxIMAGE_QUALITY_HIGH);
            picture.most = most;
        }
    }
    return picture;
}

// Whether the kept picture is the one asked for no larger than most: the picture at its own
// size serves every size it fits in, and one that cannot be had fails at any size.
bool serves(const Picture& picture, const wxSize& most) {
    if (picture.most == most) return true;
    return picture.most == wxDefaultSize &&
           (!picture.image.IsOk() || fits(picture.image.GetSize(), most));
}

// The kept picture of the file as it is now, no larger than most, decoded when it is not
// kept yet; null for a missing file.
Picture* picture(const wxString& path, const wxSize& asked) {
    // A size without pixels bounds nothing.
    const wxSize most = asked.x > 0 && asked.y > 0 ? asked : wxDefaultSize;
    Stamp stamp;
    if (!stampOf(path, &stamp)) return nullptr;
    std::list<Picture>& kept = pictures();
    // A file replaced or rewritten: none of its pictures is the file's any more.
    kept.remove_if([&](const Picture& p) { return p.path == path && !(p.stamp == stamp); });
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->path == path && serves(*it, most)) {
            kept.splice(kept.begin(), kept, it);
            return &kept.front();
        }
    }
    kept.push_front(decode(path, stamp, most));
    if (kept.size() > KEPT) kept.pop_back();
    return &kept.front();
}

// The kept bitmaps belong to the toolkit's drawing system: they go before it shuts down.
class KeptPicturesModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override { pictures().clear(); }

private:
    wxDECLARE_DYNAMIC_CLASS(KeptPicturesModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(KeptPicturesModule, wxModule);

wxString missingText(const wxString& path) {
    return wxString::Format(wxS("Obrázek „%s“ chybí."), path);
}

} // namespace

bool kwImageFile::readHeader(const wxString& path, Header* header) {
    // No file, a folder or an unreadable file is no picture; the result says so, not a box.
    if (path.empty() || !wxFileName::FileExists(path)) return false;
    wxLogNull quiet;
    Reader in(path);
    unsigned char magic[8] = {};
    if (!in.read(magic, 2)) return false;
    if (magic[0] == 0xFF && magic[1] == 0xD8) return readJpeg(in, header);
    if (magic[0] == 'B' && magic[1] == 'M') return readBmp(in, header);
    if (!in.read(magic + 2, 4)) return false;
    if (std::memcmp(magic, "GIF87a", 6) == 0 || std::memcmp(magic, "GIF89a", 6) == 0)
        return readGif(in, header);
    if (!in.read(magic + 6, 2)) return false;
    if (std::memcmp(magic, "\x89PNG\r\n\x1a\n", 8) == 0) return readPng(in, header);
    return false;
}

wxString kwImageFile::tooLarge(const wxString& path) {
    Header header;
    return readHeader(path, &header) ? sizeProblem(path, header) : wxString();
}

wxImage kwImageFile::image(const wxString& path, wxString* problem) {
    return image(path, wxDefaultSize, problem);
}

wxImage kwImageFile::image(const wxString& path, const wxSize& most, wxString* problem) {
    const Picture* kept = picture(path, most);
    if (problem) *problem = kept ? kept->problem : missingText(path);
    return kept ? kept->image : wxImage();
}

wxBitmap kwImageFile::bitmap(const wxString& path, wxString* problem) {
    return bitmap(path, wxDefaultSize, problem);
}

wxBitmap kwImageFile::bitmap(const wxString& path, const wxSize& most, wxString* problem) {
    Picture* kept = picture(path, most);
    if (problem) *problem = kept ? kept->problem : missingText(path);
    if (!kept || !kept->image.IsOk()) return wxBitmap();
    if (!kept->bitmap.IsOk()) kept->bitmap = wxBitmap(kept->image, -1, 1.0);
    return kept->bitmap;
}
