// Acting inside a modal dialog that a command is about to open: the command
// does not return until the dialog closes, so the steps are queued first and
// run from the dialog's own event loop once it shows.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/CMainFrame.h"

namespace ostrel::test {

// Runs act on the first modal dialog that shows (polling every few ms). If
// none shows within timeoutMs, act is not run and *shown stays false.
inline void WhenModalShows(std::function<void(QWidget*)> act, bool* shown, int timeoutMs = 10000)
{
    *shown = false;
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    int waited = 0;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, act = std::move(act), shown, timeoutMs]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        waited += 10;
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            *shown = true;
            act(modal);
        } else if (waited > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Runs steps in the first modal dialog that shows, which must be a Dialog;
// a dialog the steps leave open is closed.
template <class Dialog>
void WhenDialogShows(std::function<void(Dialog&)> steps, bool* shown)
{
    WhenModalShows(
        [steps = std::move(steps)](QWidget* widget) {
            auto* dlg = dynamic_cast<Dialog*>(widget);
            EXPECT_NE(dlg, nullptr);
            if (dlg)
                steps(*dlg);
            if (widget->isVisible())
                widget->close();
        },
        shown);
}

// Chooses a command from the main window's menu bar with the mouse: a click
// on the menu's title, then one on the item.
inline void ChooseFromMenu(CMainFrame& frame, const QString& title, int id)
{
    QMenuBar* bar = frame.menuBar();
    QAction* menuAction = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == title)
            menuAction = action;
    ASSERT_NE(menuAction, nullptr) << title.toStdString();
    QMenu* menu = menuAction->menu();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menuAction).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << title.toStdString();
    QAction* item = frame.FindCommand(id);
    ASSERT_NE(item, nullptr) << id;
    ASSERT_TRUE(item->isEnabled()) << id;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
}

}  // namespace ostrel::test
