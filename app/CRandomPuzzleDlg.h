// CRandomPuzzleDlg: File > Random Puzzle: the player picks a board size, a
// number of pieces, a grade, whether the solution must be unique, and a seed;
// the puzzle is made off the user-interface thread and turns in a preview as
// in New Game. After OK the caller reads the puzzle's kind, seed, grade and
// document.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <cstdint>
#include <string>

#include "app/CPuzzleMaker.h"
#include "model/PuzzleOnBoard.h"

namespace ostrel {

class CKorvanView;

class CRandomPuzzleDlg : public QDialog {
public:
    // The progress indication shows once making a puzzle has taken this long.
    static constexpr int kProgressDelay = 200;
    static constexpr int kMaxSeed = 999'999'999;
    // Where the preview sits, in pixels, as in New Game.
    static constexpr QSize kPreviewSize{200, 150};

    // kind: the size and count to open on (a size that is not offered opens
    // on a middle size with its usual count). The preview draws with the
    // display lists the game view built, which every view of the run shares.
    CRandomPuzzleDlg(const PuzzleOnBoard::RandomKind& kind, std::uint64_t seed, QWidget* parent = nullptr);

    // What OK took: the puzzle made from them is Document().
    PuzzleOnBoard::RandomKind Kind() const;
    std::uint64_t Seed() const { return std::uint64_t(m_seed.value()); }
    const std::string& Document() const { return m_document; }
    // The grade of the puzzle made, as PuzzleGrade numbers them.
    int PuzzleGrade() const { return m_nGrade; }
    // A seed for a new puzzle, as "New seed" draws it.
    static std::uint64_t DrawSeed();

    QComboBox& SizeBox() { return m_size; }
    QSpinBox& PiecesBox() { return m_pieces; }
    // Any grade first, then Easy to Expert.
    QComboBox& GradeBox() { return m_grade; }
    QCheckBox& UniqueBox() { return m_unique; }
    QSpinBox& SeedBox() { return m_seed; }
    QPushButton& NewSeedButton() { return m_newSeed; }
    QPushButton& OkButton() { return m_ok; }
    QPushButton& CancelButton() { return m_cancel; }
    QProgressBar& Progress() { return m_progress; }
    QLabel& StatusText() { return m_status; }
    CKorvanView* Preview() const { return m_pPreview; }
    CPuzzleMaker& Maker() { return m_maker; }
    // A puzzle for the choices shown is ready in the preview.
    bool IsReady() const { return !m_document.empty() && !m_maker.IsMaking(); }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnSizeChanged();
    // Makes the puzzle of the choices shown, dropping one being made.
    void Remake();
    void OnMade(const CPuzzleMaker::Result& result);
    void ShowProgress();

    QComboBox m_size;
    QSpinBox m_pieces;
    QComboBox m_grade;
    QCheckBox m_unique;
    QSpinBox m_seed;
    QPushButton m_newSeed;
    QLabel m_status;
    QProgressBar m_progress;
    QPushButton m_ok;
    QPushButton m_cancel;
    // A child of the dialog, deleted with it.
    CKorvanView* m_pPreview = nullptr;
    CPuzzleMaker m_maker;
    QTimer m_progressDelay;
    std::string m_document;
    int m_nGrade = -1;
    // What the puzzle shown (or being made) was made from.
    CPuzzleMaker::Request m_asked;
};

}  // namespace ostrel
