#pragma once
// The about page's picture: the program's folder in a file manager with the context-menu
// entry for running the program as administrator highlighted, drawn at start-up.

#include <QImage>

namespace qinghe {

inline constexpr char kRunAsAdministratorText[] = "表格打不开请右键使用管理员身份运行";
inline constexpr int kAboutPictureWidth = 603;
inline constexpr int kAboutPictureHeight = 257;

QImage draw_about_picture();

}  // namespace qinghe
