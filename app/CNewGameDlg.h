// CNewGameDlg: the New Game dialog: the twelve built-in levels as one group of
// radio buttons in three bands, and a live preview of the level chosen.
#pragma once

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "model/Levels.h"
#include "ui/CGroupHeader.h"

namespace ostrel {

class CKorvanView;

class CNewGameDlg : public QDialog {
    // The class's own name is the context of its texts in the translations.
    Q_DECLARE_TR_FUNCTIONS(CNewGameDlg)

public:
    static constexpr int IDD = 101;
    static constexpr int IDC_NOVICE = 1011;
    static constexpr int IDC_CHALLENGE = 1012;
    static constexpr int IDC_CRYPTIC = 1013;
    // Where the preview sits, in pixels of the dialog: beside the bands,
    // whatever the dialog font.
    static constexpr QRect kPreviewRect{210, 10, 200, 150};

    // level: the level to show checked and previewed first; shareView: the
    // game view whose display lists the preview draws with, and whose
    // notifications the preview's board shares; captionFont: the band headers'.
    CNewGameDlg(int level, CKorvanView* shareView, const QFont& captionFont, QWidget* parent = nullptr);

    // Each level button: the level it names becomes the one chosen and shows
    // in the preview at once.
    virtual void OnLevelButton(unsigned id);

    // The button of a level id, or null when there is none.
    QRadioButton* LevelButton(int id) const;
    CKorvanView* Preview() const { return m_pPreview; }
    CGroupHeader& NoviceHeader() { return m_noviceHeader; }
    CGroupHeader& ChallengeHeader() { return m_challengeHeader; }
    CGroupHeader& CrypticHeader() { return m_crypticHeader; }
    QPushButton& OkButton() { return m_ok; }
    QPushButton& CancelButton() { return m_cancel; }
    const QButtonGroup& LevelGroup() const { return m_levels; }

    // The level chosen: read after OK.
    int m_nLevel;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The arrow keys on a level button move through the twelve levels; on
    // OK and Cancel they move between the two.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCreate();
    void OnInitDialog();
    // Tab reaches the level group at one button: the checked one, or the
    // first when none is checked.
    void UpdateTabStop();
    // The level an arrow key leads to from level id: Left and Right step
    // through all twelve in order, Up and Down to the same place in the band
    // above or below; both wrap around. 0 for any other key.
    static int LevelAfterKey(int id, int key);

    CKorvanView* m_pShareView;
    // A child of the dialog, deleted with it.
    CKorvanView* m_pPreview = nullptr;
    CGroupHeader m_noviceHeader;
    CGroupHeader m_challengeHeader;
    CGroupHeader m_crypticHeader;
    std::array<QRadioButton*, Levels::kCount> m_buttons{};
    QButtonGroup m_levels;
    QPushButton m_ok;
    QPushButton m_cancel;
};

}  // namespace ostrel
