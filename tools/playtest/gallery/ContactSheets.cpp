/*
 * Lays pictures out in a grid, page after page, and saves each page as a screenshot. Cell makes
 * one captioned picture, and DrawContactSheets fills a sheet with them, runs it as the scene,
 * ticks once and takes the shot. One iterator runs on through all pages, so an empty list draws
 * none.
 */
#include "playtest/gallery/ContactSheets.h"

#include "engine/Engine.h"

#include <algorithm>
#include <filesystem>

namespace hg::Gallery {
namespace {

constexpr Color kPaper{58, 70, 62};
constexpr Color kCell{150, 178, 132};
constexpr double kCaptionHeight = 11;
constexpr double kGap = 2;

NodePtr Cell(const std::string& picture, Size size)
{
    const Size room{size.width - kGap, size.height - kCaptionHeight};
    const auto cell = Panel::Create(kCell, room);
    const auto sprite = cell->AddAt(Sprite::Create(picture), room.Center());
    // The smaller ratio keeps the proportions, and the 1 prevents enlarging: 400x100 in a room of
    // 100x50 gives min(0.25, 0.5, 1) = 0.25.
    sprite->SetScale(std::min({room.width / sprite->GetSize().width, room.height / sprite->GetSize().height, 1.0}));
    const auto caption =
        Label::Create(std::filesystem::path(picture).stem().string(), {.fontSize = 8, .color = kWhite});
    // The negative height puts the name below the panel, in the strip that `room` left free.
    cell->AddAt(caption, {room.width / 2, -kCaptionHeight / 2 + 1});
    caption->SetScale(std::min(room.width / caption->GetSize().width, 1.0));
    return cell;
}

} // namespace

void DrawContactSheets(Driver& game, const std::vector<std::string>& pictures, SheetStyle style,
                       const std::string& stem)
{
    const Size cell{kScreenSize.width / style.columns, kScreenSize.height / style.rows};
    auto picture = pictures.begin();
    for (int page = 1; picture != pictures.end(); ++page) {
        const NodePtr sheet = Panel::Create(kPaper);
        // Rows count from 1 because y grows upwards and a cell is placed by its lower edge.
        for (int row = 1; row <= style.rows; ++row)
            for (int column = 0; column < style.columns && picture != pictures.end(); ++column)
                sheet->AddAt(Cell(*picture++, cell),
                             {column * cell.width + kGap / 2, kScreenSize.height - row * cell.height + kCaptionHeight});
        Director::Get().RunScene(sheet);
        Director::Get().ReleaseTextures();
        game.Tick();
        game.Shot(fmt::format("{}-{}.png", stem, page));
    }
}

} // namespace hg::Gallery
