// ventrolo-artwork: draws the main window's pictures (skin, button pictures, hint marker
// and icons) and writes each into a folder as NNN.bmp; with --preview, also a PNG of the
// window made from them.
//
// Regenerate the committed ones from the top of the repository with:
//   cmake --build build --target ventrolo-artwork
//   build/bin/ventrolo-artwork resources/bitmaps
// and the desktop's icons, as PNG files in the icon theme's layout, with:
//   build/bin/ventrolo-artwork --icons resources/icons/hicolor
// and the Windows programs' icon file with:
//   build/bin/ventrolo-artwork --windows-icon resources/windows/ventrolo.ico

#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "button_pictures.h"
#include "capture/bmp_file.h"
#include "ico_file.h"
#include "icons.h"
#include "marker.h"
#include "platform/files.h"
#include "preview.h"
#include "resources/resource_numbers.h"
#include "skin.h"
#include "theme.h"
#include "ui/pixmaps.h"

namespace {

using namespace ventrolo;

std::vector<artwork::NumberedPicture> DrawAll() {
    namespace numbers = resources::bitmaps;
    std::vector<artwork::NumberedPicture> pictures = artwork::DrawButtonPictures();
    pictures.push_back({numbers::Skin, artwork::DrawSkin()});
    pictures.push_back({numbers::HintMarker, artwork::DrawHintMarker()});
    pictures.push_back({numbers::AppIcon, artwork::DrawAppIcon()});
    pictures.push_back({numbers::PlayIcon, artwork::DrawPlayIcon()});
    pictures.push_back({numbers::FolderIcon, artwork::DrawFolderIcon()});
    return pictures;
}

bool Write(const std::filesystem::path& folder, const artwork::NumberedPicture& picture) {
    const auto path = folder / (std::to_string(picture.number) + ".bmp");
    if (!platform::ReplaceFileContents(path, capture::EncodeBmp(ui::BitmapOf(picture.image)))) {
        std::cerr << "ventrolo-artwork: cannot write " << path.string() << "\n";
        return false;
    }
    std::cout << path.string() << "\n";
    return true;
}

// The sizes desktops look for in the hicolor theme.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

bool WriteIcons(const std::filesystem::path& theme) {
    for (const int size : kIconSizes) {
        const std::string edge = std::to_string(size);
        const auto folder = theme / (edge + "x" + edge) / "apps";
        const auto path = folder / (VENTROLO_APP_ID ".png");
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec || !artwork::DrawAppIcon(size).save(QString::fromStdString(path.string()))) {
            std::cerr << "ventrolo-artwork: cannot write " << path.string() << "\n";
            return false;
        }
        std::cout << path.string() << "\n";
    }
    return true;
}

bool WriteWindowsIcon(const std::filesystem::path& path) {
    std::vector<QImage> images;
    for (const int size : kIconSizes) {
        images.push_back(artwork::DrawAppIcon(size));
    }
    const QByteArray ico = artwork::EncodeIco(images);
    if (ico.isEmpty() ||
        !platform::ReplaceFileContents(path, std::string(ico.constData(), ico.size()))) {
        std::cerr << "ventrolo-artwork: cannot write " << path.string() << "\n";
        return false;
    }
    std::cout << path.string() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool with_preview = argc == 4 && std::string(argv[2]) == "--preview";
    const bool icons = argc == 3 && std::string(argv[1]) == "--icons";
    const bool windows_icon = argc == 3 && std::string(argv[1]) == "--windows-icon";
    if (argc != 2 && !with_preview && !icons && !windows_icon) {
        std::cerr << "usage: ventrolo-artwork <folder> [--preview <png>]\n"
                     "       ventrolo-artwork --icons <icon theme folder>\n"
                     "       ventrolo-artwork --windows-icon <.ico file>\n";
        return 2;
    }
    // Fonts need an application object but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (!artwork::ArtworkFontInstalled()) {
        return 1;
    }
    if (icons) {
        return WriteIcons(argv[2]) ? 0 : 1;
    }
    if (windows_icon) {
        return WriteWindowsIcon(argv[2]) ? 0 : 1;
    }
    const std::vector<artwork::NumberedPicture> pictures = DrawAll();
    for (const artwork::NumberedPicture& picture : pictures) {
        if (!Write(argv[1], picture)) {
            return 1;
        }
    }
    if (with_preview &&
        !artwork::DrawWindowPreview(pictures).save(QString::fromLocal8Bit(argv[3]))) {
        std::cerr << "ventrolo-artwork: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
