// The numbers of the main window's commands and resources.
#pragma once

namespace ostrel {

// Menu and icon of the main window, and its title string.
inline constexpr int IDR_MAINFRAME = 128;

// Commands of menu 128.
inline constexpr int ID_FILE_NEW_GAME = 32778;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 32774;
inline constexpr int ID_FILE_MRU_FILE1 = 57616;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;
inline constexpr int ID_VIEW_SPIN = 32781;
inline constexpr int ID_VIEW_TRIA_GRID = 32779;
inline constexpr int ID_VIEW_INDICES = 32780;
inline constexpr int ID_VIEW_HINT = 32790;
inline constexpr int ID_VIEW_GATHER = 32791;
inline constexpr int ID_FILE_RANDOM_PUZZLE = 32792;
inline constexpr int ID_HELP_RECORDS = 32793;
inline constexpr int ID_FILE_DAILY_PUZZLE = 32794;
inline constexpr int ID_VIEW_ZOOM_IN = 32810;
inline constexpr int ID_VIEW_ZOOM_OUT = 32811;
inline constexpr int ID_VIEW_FIT = 32812;
inline constexpr int ID_VIEW_FULL_SCREEN = 32813;
inline constexpr int ID_HELP_HOW_TO_PLAY = 32814;
inline constexpr int ID_FILE_DESIGN_PUZZLE = 32795;
inline constexpr int ID_FILE_BACK_TO_DESIGN = 32796;
inline constexpr int ID_FILE_COPY_CODE = 32797;
inline constexpr int ID_FILE_OPEN_CODE = 32798;
inline constexpr int ID_HELP_FINDER = 57667;
inline constexpr int ID_APP_ABOUT = 57664;

// Child windows of the main window.
inline constexpr int AFX_IDW_STATUS_BAR = 59393;
inline constexpr int AFX_IDW_PANE_FIRST = 59648;

// The game view's cursor.
inline constexpr int IDC_RETICLE = 131;

}  // namespace ostrel
