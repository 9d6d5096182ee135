<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ostrel Version 1.2</source>
        <translation>Ostrel версии 1.2</translation>
    </message>
    <message>
        <source>Copyright (C) 2001-2026 Lumetra. GNU GPL version 3 or later.</source>
        <translation>Copyright (C) 2001-2026 Lumetra. GNU GPL версии 3 или новее.</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>О программе Ostrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCtrlStatus</name>
    <message>
        <source>Ostrel Ready</source>
        <translation>Ostrel готов</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>ROWS %1</source>
        <extracomment>Status bar pane: the rows of the board; keep it short.</extracomment>
        <translation>РЯДЫ %1</translation>
    </message>
    <message>
        <source>COLS %1</source>
        <extracomment>Status bar pane: the columns of the board; keep it short.</extracomment>
        <translation>СТОЛБЦЫ %1</translation>
    </message>
</context>
<context>
    <name>CDesignCanvas</name>
    <message>
        <source>Design board</source>
        <translation>Доска конструктора</translation>
    </message>
</context>
<context>
    <name>CDesignerWindow</name>
    <message numerus="yes">
        <source>%Ln ways</source>
        <translation>
            <numerusform>%Ln способ</numerusform>
            <numerusform>%Ln способа</numerusform>
            <numerusform>%Ln способов</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle Designer — Ostrel</source>
        <translation>Конструктор головоломок — Ostrel</translation>
    </message>
    <message>
        <source>%1 rows × %2 columns (%3 trias)</source>
        <translation>ряды × столбцы: %1 × %2 (%3 триа)</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Доска:</translation>
    </message>
    <message>
        <source>&amp;New Piece</source>
        <translation>&amp;Новая фигура</translation>
    </message>
    <message>
        <source>Paint a piece of its own from now on (N)</source>
        <translation>Дальше закрашивать новую, отдельную фигуру (N)</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>&amp;Ластик</translation>
    </message>
    <message>
        <source>Take trias out of their pieces; a stroke with the right button erases too (E)</source>
        <translation>Убирать триа из их фигур; штрих правой кнопкой мыши тоже стирает (E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation>Отменить последний штрих</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Paint the last stroke taken back again</source>
        <translation>Снова нанести последний отменённый штрих</translation>
    </message>
    <message>
        <source>&amp;Open Design...</source>
        <translation>От&amp;крыть проект...</translation>
    </message>
    <message>
        <source>Open a saved design or game to design on</source>
        <translation>Открыть сохранённый проект или игру, чтобы работать с ними в конструкторе</translation>
    </message>
    <message>
        <source>&amp;Save Design...</source>
        <translation>&amp;Сохранить проект...</translation>
    </message>
    <message>
        <source>Save the design as a puzzle file that any Ostrel opens</source>
        <translation>Сохранить проект как файл головоломки, который откроет любой Ostrel</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Играть</translation>
    </message>
    <message>
        <source>Lay the pieces out around the board and play the design</source>
        <translation>Разложить фигуры вокруг доски и сыграть в составленную головоломку</translation>
    </message>
    <message>
        <source>Drag over the trias to paint the current piece. Arrows move the cursor, Space paints under it.</source>
        <translation>Проведите мышью по триа, чтобы закрасить их в текущую фигуру. Стрелки перемещают курсор, Пробел закрашивает триа под ним.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verdict&lt;/b&gt;</source>
        <translation>&lt;b&gt;Заключение&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel Count</source>
        <translation>Пре&amp;рвать подсчёт</translation>
    </message>
    <message>
        <source>Stop counting the ways; the ways found so far are shown</source>
        <translation>Остановить подсчёт способов и показать найденные к этому моменту</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Стирание</translation>
    </message>
    <message>
        <source>Painting piece %1</source>
        <translation>Закрашивание фигуры %1</translation>
    </message>
    <message>
        <source>Counting the ways...</source>
        <translation>Подсчёт способов...</translation>
    </message>
    <message>
        <source>No pieces yet: paint trias into pieces.</source>
        <translation>Фигур пока нет: закрашивайте триа, чтобы составить фигуры.</translation>
    </message>
    <message>
        <source>Cannot be solved yet: %1 in no piece.</source>
        <translation>Решить пока нельзя: %1 вне фигур.</translation>
    </message>
    <message>
        <source>Not counted.</source>
        <translation>Не подсчитано.</translation>
    </message>
    <message>
        <source>Count cancelled after %1.</source>
        <translation>Подсчёт прерван, найдено %1.</translation>
    </message>
    <message>
        <source>At least %1: the player has many ways to go.</source>
        <translation>Найдено %1, и это ещё не все — у игрока много путей к решению.</translation>
    </message>
    <message>
        <source>0 ways: the pieces cannot tile the board.</source>
        <translation>0 способов: фигурами нельзя покрыть доску.</translation>
    </message>
    <message>
        <source>2 ways: exactly 2, the puzzle and its mirror. A good puzzle.</source>
        <translation>2 способа: ровно 2 — головоломка и её зеркальное отражение. Хорошая головоломка.</translation>
    </message>
    <message>
        <source>%1, counted exactly.</source>
        <translation>Точный подсчёт — %1.</translation>
    </message>
    <message>
        <source>Every tria is in a piece.</source>
        <translation>Все триа входят в фигуры.</translation>
    </message>
    <message>
        <source>%1 in no piece.</source>
        <translation>%1 вне фигур.</translation>
    </message>
    <message>
        <source>Each piece is connected.</source>
        <translation>Все фигуры цельные.</translation>
    </message>
    <message>
        <source>Piece %1 is in parts that do not share an edge.</source>
        <translation>Фигура %1 распадается на части без общей стороны.</translation>
    </message>
    <message>
        <source>Warning: larger than any piece of the built-in levels (%2 trias): piece %1.</source>
        <translation>Внимание: фигуры крупнее любой фигуры встроенных уровней (%2 триа): %1.</translation>
    </message>
    <message>
        <source>Warning: a single tria: piece %1.</source>
        <translation>Внимание: фигуры всего из 1 триа: %1.</translation>
    </message>
    <message>
        <source>More ways than the puzzle and its mirror: the player may find a way you did not mean.</source>
        <translation>Способов больше, чем головоломка и её зеркальное отражение: игрок может найти решение, которого вы не задумывали.</translation>
    </message>
    <message>
        <source>Every tria must be in a piece before the design can be played: %1 in none.</source>
        <translation>Чтобы играть в проект, все триа должны входить в фигуры; вне фигур: %1.</translation>
    </message>
    <message>
        <source>The design cannot be played yet:
%1</source>
        <translation>В этот проект пока нельзя играть:
%1</translation>
    </message>
    <message>
        <source>Do you want to save the puzzle you are designing?</source>
        <translation>Сохранить составляемую головоломку?</translation>
    </message>
    <message>
        <source>Not an Ostrel game.</source>
        <translation>Это не игра Ostrel.</translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr);;All Files (*)</source>
        <translation>Файлы игр Ostrel (*.otr);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Ostrel could not open
%1

%2</source>
        <translation>Ostrel не удалось открыть
%1

%2</translation>
    </message>
    <message>
        <source>The design could not be saved to
%1

%2</source>
        <translation>Не удалось сохранить проект в
%1

%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln trias</source>
        <translation>
            <numerusform>%Ln триа</numerusform>
            <numerusform>%Ln триа</numerusform>
            <numerusform>%Ln триа</numerusform>
        </translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr)</source>
        <translation>Файлы игр Ostrel (*.otr)</translation>
    </message>
</context>
<context>
    <name>CGameSession</name>
    <message>
        <source>Time spent on this puzzle</source>
        <translation>Время, затраченное на эту головоломку</translation>
    </message>
    <message>
        <source>Making the daily puzzle of %1...</source>
        <translation>Создаётся головоломка дня %1...</translation>
    </message>
    <message>
        <source>The daily puzzle of %1 could not be made: %2</source>
        <translation>Не удалось создать головоломку дня %1: %2</translation>
    </message>
    <message>
        <source>The next puzzle could not be made: %1</source>
        <translation>Не удалось создать следующую головоломку: %1</translation>
    </message>
    <message>
        <source>%1 solved in %2</source>
        <translation>%1: решено за %2</translation>
    </message>
    <message>
        <source>%1 solved in %2 (best %3)</source>
        <translation>%1: решено за %2 (рекорд %3)</translation>
    </message>
    <message>
        <source>%1 solved in %2; daily streak: %3</source>
        <translation>%1: решено за %2; серия дней: %3</translation>
    </message>
    <message>
        <source>%1 solved in %2, the first time</source>
        <translation>%1: решено за %2, впервые</translation>
    </message>
    <message>
        <source>%1 solved in %2, a new best (was %3)</source>
        <translation>%1: решено за %2, новый рекорд (был %3)</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>en</source>
        <extracomment>The folder of the help pages in this language: its code, as the name of this translation file has it.</extracomment>
        <translation>ru</translation>
    </message>
    <message>
        <source>Ostrel Help</source>
        <translation>Справка Ostrel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Ostrel Help - %1</source>
        <extracomment>The help window&apos;s title: the program&apos;s help and the page shown.</extracomment>
        <translation>Справка Ostrel - %1</translation>
    </message>
</context>
<context>
    <name>CHintRunner</name>
    <message>
        <source>Piece %1 fits the outline turned over both ways</source>
        <translation>Фигура %1 входит в контур, если перевернуть её в обе стороны</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline turned over left to right</source>
        <translation>Фигура %1 входит в контур, если перевернуть её слева направо</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline turned over top to bottom</source>
        <translation>Фигура %1 входит в контур, если перевернуть её сверху вниз</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline as it lies</source>
        <translation>Фигура %1 входит в контур так, как лежит</translation>
    </message>
    <message>
        <source>The placed pieces cannot all stay: lift piece %1</source>
        <translation>Не все уложенные фигуры могут остаться: поднимите фигуру %1</translation>
    </message>
    <message>
        <source>The placed pieces cannot all stay: lift piece %1 and more</source>
        <translation>Не все уложенные фигуры могут остаться: поднимите фигуру %1 и другие</translation>
    </message>
    <message>
        <source>The board is already solved</source>
        <translation>Доска уже собрана</translation>
    </message>
    <message>
        <source>This puzzle has no solution</source>
        <translation>У этой головоломки нет решения</translation>
    </message>
    <message>
        <source>No hint found in time</source>
        <translation>Подсказка не найдена за отведённое время</translation>
    </message>
</context>
<context>
    <name>CKorvanView</name>
    <message>
        <source>Select a piece first</source>
        <translation>Сначала выберите фигуру</translation>
    </message>
    <message>
        <source>Looking for a hint for piece %1...</source>
        <translation>Поиск подсказки для фигуры %1...</translation>
    </message>
    <message>
        <source>Turn the current piece over left to right (Left or Right arrow key)</source>
        <translation>Перевернуть выбранную фигуру слева направо (клавиша со стрелкой влево или вправо)</translation>
    </message>
    <message>
        <source>Turn the current piece over top to bottom (Up or Down arrow key)</source>
        <translation>Перевернуть выбранную фигуру сверху вниз (клавиша со стрелкой вверх или вниз)</translation>
    </message>
    <message>
        <source>There is no room around the board for the pieces: widen the window</source>
        <translation>Вокруг доски нет места для фигур: сделайте окно шире</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Начать новую игру</translation>
    </message>
    <message>
        <source>Random &amp;Puzzle...</source>
        <translation>&amp;Случайная головоломка...</translation>
    </message>
    <message>
        <source>Start a new puzzle made at random, of the size you choose</source>
        <translation>Начать случайно созданную головоломку выбранного размера</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>Головоломка &amp;дня</translation>
    </message>
    <message>
        <source>Start today&apos;s puzzle, the same for every player, easiest on Mondays</source>
        <translation>Начать сегодняшнюю головоломку: она одна для всех игроков, легче всего по понедельникам</translation>
    </message>
    <message>
        <source>Open an existing Ostrel game file</source>
        <translation>Открыть существующий файл игры Ostrel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translation>Сохранить текущую игру</translation>
    </message>
    <message>
        <source>Save the current game in a new Ostrel file</source>
        <translation>Сохранить текущую игру в новый файл Ostrel</translation>
    </message>
    <message>
        <source>&amp;Recent Game</source>
        <translation>&amp;Последняя игра</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Недавний файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Exit Ostrel</source>
        <translation>Выйти из Ostrel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last move</source>
        <translation>Отменить последний ход</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the last move undone</source>
        <translation>Повторить последний отменённый ход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Вращение</translation>
    </message>
    <message>
        <source>Spin game board</source>
        <translation>Вращать игровую доску</translation>
    </message>
    <message>
        <source>&amp;Tria Grid</source>
        <translation>&amp;Сетка триа</translation>
    </message>
    <message>
        <source>Toggle tria grid</source>
        <translation>Показать или скрыть сетку триа</translation>
    </message>
    <message>
        <source>&amp;Indices</source>
        <translation>&amp;Номера триа</translation>
    </message>
    <message>
        <source>Toggle tria indices</source>
        <translation>Показать или скрыть номера триа</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>Show where the current piece goes</source>
        <translation>Показать, куда ложится выбранная фигура</translation>
    </message>
    <message>
        <source>&amp;Gather Pieces</source>
        <translation>Со&amp;брать фигуры</translation>
    </message>
    <message>
        <source>Bring the pieces not placed back into sight around the board</source>
        <translation>Вернуть неуложенные фигуры в поле зрения вокруг доски</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Содержание справки</translation>
    </message>
    <message>
        <source>Ostrel help topics</source>
        <translation>Разделы справки Ostrel</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Рекорды...</translation>
    </message>
    <message>
        <source>Show your best times and how often you solved each puzzle</source>
        <translation>Показать ваши лучшие времена и сколько раз вы решили каждую головоломку</translation>
    </message>
    <message>
        <source>&amp;About Ostrel...</source>
        <translation>&amp;О программе Ostrel...</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>О программе Ostrel</translation>
    </message>
    <message>
        <source>Open this game</source>
        <translation>Открыть эту игру</translation>
    </message>
    <message>
        <source>Ostrel could not open
%1

%2</source>
        <translation>Ostrel не удалось открыть
%1

%2</translation>
    </message>
    <message>
        <source>The game could not be saved to
%1

%2

Do you want to save it under another name?</source>
        <translation>Не удалось сохранить игру в
%1

%2

Сохранить её под другим именем?</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to the current game?</source>
        <translation>Сохранить изменения в текущей игре?</translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr)</source>
        <translation>Файлы игр Ostrel (*.otr)</translation>
    </message>
    <message>
        <source>Ostrel could not use its settings file
%1

because %2. The game starts with its usual settings, and keeps none of this run&apos;s there.</source>
        <translation>Ostrel не удалось использовать файл настроек
%1

Причина: %2. Игра запускается с обычными настройками и ничего из этого сеанса туда не сохраняет.</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened:
%1

Overwrite it (Yes), save under another name (No), or cancel?</source>
        <translation>С момента открытия файл был изменён другой программой:
%1

Перезаписать его (Да), сохранить под другим именем (Нет) или отменить?</translation>
    </message>
    <message>
        <source>D&amp;esign Puzzle...</source>
        <translation>Сост&amp;авить головоломку...</translation>
    </message>
    <message>
        <source>Make a puzzle of your own: paint pieces and see at once whether it can be solved</source>
        <translation>Составить свою головоломку: закрасить фигуры и сразу увидеть, есть ли у неё решение</translation>
    </message>
    <message>
        <source>&amp;Back to Design</source>
        <translation>Вернуться в конс&amp;труктор</translation>
    </message>
    <message>
        <source>Return to the designer from the designed puzzle you are playing</source>
        <translation>Вернуться в конструктор из составленной головоломки, в которую вы играете</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle Code</source>
        <translation>Коп&amp;ировать код головоломки</translation>
    </message>
    <message>
        <source>Put a short code of the puzzle on the board, as it started, on the clipboard</source>
        <translation>Поместить в буфер обмена короткий код головоломки на доске в её начальном виде</translation>
    </message>
    <message>
        <source>Open P&amp;uzzle Code...</source>
        <translation>Открыть код &amp;головоломки...</translation>
    </message>
    <message>
        <source>Start the puzzle of a code someone sent you</source>
        <translation>Начать головоломку по коду, который вам прислали</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Show the board larger</source>
        <translation>Показать доску крупнее</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Show the board smaller</source>
        <translation>Показать доску мельче</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>По размеру &amp;окна</translation>
    </message>
    <message>
        <source>Fit the board to the window&apos;s height</source>
        <translation>Подогнать доску под высоту окна</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Во весь &amp;экран</translation>
    </message>
    <message>
        <source>Fill the whole screen with the game</source>
        <translation>Развернуть игру на весь экран</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>Show how to play, over the board</source>
        <translation>Показать поверх доски, как играть</translation>
    </message>
    <message>
        <source>The puzzle on the board has no code: %1.</source>
        <translation>У головоломки на доске нет кода: %1.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s code is on the clipboard (%1 characters): paste it into a message.</source>
        <translation>Код головоломки в буфере обмена (символов: %1): вставьте его в сообщение.</translation>
    </message>
    <message>
        <source>Read with losses from %1: the file is kept as it is; Save As keeps this game</source>
        <translation>Прочитано с потерями из %1: файл остаётся как есть; «Сохранить как» сохранит эту игру</translation>
    </message>
    <message>
        <source>The game in
%1
can never be finished: %2.

The board shows what the file holds. The file is kept as it is: the game is saved only where you choose with Save As.</source>
        <translation>Игру из файла
%1
никогда не удастся закончить: %2.

На доске показано то, что содержит файл. Файл остаётся как есть: игра сохраняется только там, где вы выберете в «Сохранить как».</translation>
    </message>
    <message>
        <source>It holds more than the game could read from it.</source>
        <translation>Он содержит больше, чем игра смогла из него прочитать.</translation>
    </message>
    <message>
        <source>%1
holds more than this game could read from it: %2.

Saving into it replaces the file with the game on the board, and what could not be read is lost. Save into it anyway?</source>
        <translation>%1
содержит больше, чем эта игра смогла из него прочитать: %2.

Сохранение заменит файл игрой на доске, и то, что не удалось прочитать, будет потеряно. Всё равно сохранить в него?</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
</context>
<context>
    <name>CNewGameDlg</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CNextStartNotes</name>
    <message>
        <source>Ostrel could not save its settings in
%1

because %2. What this run changed in them (the window&apos;s place, records, recent games) is not kept.</source>
        <translation>Ostrel не удалось сохранить настройки в
%1

Причина: %2. Изменения этого сеанса (положение окна, рекорды, последние игры) не сохранены.</translation>
    </message>
    <message>
        <source>Ostrel could not read its settings file
%1

because %2. The file has been kept as
%3

The game starts with its usual settings.</source>
        <translation>Ostrel не удалось прочитать файл настроек
%1

Причина: %2. Файл сохранён под именем
%3

Игра запускается с обычными настройками.</translation>
    </message>
    <message>
        <source>When Ostrel last ended, it could not save its settings in
%1

because %2. What that run changed in them (the window&apos;s place, records, recent games) was not kept.</source>
        <translation>При последнем завершении Ostrel не удалось сохранить настройки в
%1

Причина: %2. Изменения того сеанса (положение окна, рекорды, последние игры) не сохранены.</translation>
    </message>
    <message>
        <source>Ostrel was ended while you were designing a puzzle that was not saved. The design was saved in
%1

and opens in the designer again.</source>
        <translation>Ostrel был завершён, пока вы составляли несохранённую головоломку. Проект сохранён в
%1

и снова открывается в конструкторе головоломок.</translation>
    </message>
</context>
<context>
    <name>CPuzzleCodeDlg</name>
    <message>
        <source>Open Puzzle Code</source>
        <translation>Открыть код головоломки</translation>
    </message>
    <message>
        <source>&amp;Paste the puzzle code a friend sent you (it begins with %1):</source>
        <translation>&amp;Вставьте код головоломки, который прислал вам друг (он начинается с %1):</translation>
    </message>
    <message>
        <source>Paste a puzzle code first.</source>
        <translation>Сначала вставьте код головоломки.</translation>
    </message>
    <message>
        <source>This is not a puzzle code Ostrel can read: %1. Check that it was copied whole and nothing in it was changed.</source>
        <translation>Ostrel не может прочитать это как код головоломки: %1. Проверьте, что код скопирован целиком и в нём ничего не изменено.</translation>
    </message>
    <message>
        <source>This code came through whole, but the puzzle in it cannot be played: %1. Nothing was opened.</source>
        <translation>Этот код дошёл целиком, но в головоломку из него играть нельзя: %1. Ничего не открыто.</translation>
    </message>
</context>
<context>
    <name>CRandomPuzzleDlg</name>
    <message>
        <source>Random Puzzle</source>
        <translation>Случайная головоломка</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2 cells (%n trias)</source>
        <translation>
            <numerusform>%1 × %2 клеток (%n триа)</numerusform>
            <numerusform>%1 × %2 клеток (%n триа)</numerusform>
            <numerusform>%1 × %2 клеток (%n триа)</numerusform>
        </translation>
    </message>
    <message>
        <source>How much guessing the puzzle takes: Easy puzzles lead the way, Expert ones hide it</source>
        <translation>Сколько в головоломке приходится угадывать: лёгкие ведут к решению, экспертные его прячут</translation>
    </message>
    <message>
        <source>&amp;Unique solution</source>
        <translation>&amp;Единственное решение</translation>
    </message>
    <message>
        <source>The pieces fit together only one way, and its mirror image</source>
        <translation>Фигуры складываются только одним способом и его зеркальным отражением</translation>
    </message>
    <message>
        <source>The same size, pieces and seed always make the same puzzle</source>
        <translation>Одинаковые размер, число фигур и зерно всегда дают одну и ту же головоломку</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Новое зерно</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Board &amp;size:</source>
        <translation>&amp;Размер доски:</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Фигуры:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Сложность:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Зерно:</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Головоломка создаётся...</translation>
    </message>
    <message>
        <source>No puzzle could be made from these choices (%1). Try another seed, grade or number of pieces.</source>
        <translation>С этими настройками не удалось создать головоломку (%1). Попробуйте другое зерно, сложность или число фигур.</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Сложность: %1</translation>
    </message>
    <message>
        <source>%1 pieces cannot be: this size takes from %2 to %3 pieces.</source>
        <translation>Столько фигур (%1) быть не может: для этого размера допустимо от %2 до %3.</translation>
    </message>
    <message>
        <source>From %1 to %2 pieces; fewer, larger pieces make a harder puzzle</source>
        <translation>Фигур: от %1 до %2; чем меньше фигур и чем они крупнее, тем труднее головоломка</translation>
    </message>
</context>
<context>
    <name>CRecordsDlg</name>
    <message>
        <source>Records</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Times solved</source>
        <translation>Решено раз</translation>
    </message>
    <message>
        <source>The daily puzzle of this date</source>
        <translation>Головоломка дня на эту дату</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Играть</translation>
    </message>
    <message>
        <source>Play the daily puzzle of the date chosen</source>
        <translation>Играть в головоломку дня на выбранную дату</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Сбросить...</translation>
    </message>
    <message>
        <source>Clear every best time and count</source>
        <translation>Стереть все лучшие времена и счётчики</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Daily puzzle of &amp;date:</source>
        <translation>Головоломка дня на &amp;дату:</translation>
    </message>
    <message numerus="yes">
        <source>Daily puzzles: %n days solved, streak %1</source>
        <translation>
            <numerusform>Головоломки дня: %n день с решением, серия %1</numerusform>
            <numerusform>Головоломки дня: %n дня с решением, серия %1</numerusform>
            <numerusform>Головоломки дня: %n дней с решением, серия %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Do you want to clear every best time and count of solved puzzles?</source>
        <translation>Стереть все лучшие времена и счётчики решённых головоломок?</translation>
    </message>
</context>
<context>
    <name>CWelcomeCard</name>
    <message>
        <source>Welcome to Ostrel</source>
        <translation>Добро пожаловать в Ostrel</translation>
    </message>
    <message>
        <source>Drag a piece onto the board.</source>
        <translation>Перетащите фигуру на доску.</translation>
    </message>
    <message>
        <source>Turn it over with the arrow keys or the red arrows.</source>
        <translation>Переворачивайте её клавишами со стрелками или красными стрелками.</translation>
    </message>
    <message>
        <source>Cover every tria (the small triangles) to solve the puzzle.</source>
        <translation>Чтобы решить головоломку, закройте все триа (маленькие треугольники).</translation>
    </message>
    <message>
        <source>H gives a hint; Ctrl+Z takes a move back.</source>
        <translation>H — подсказка; Ctrl+Z отменяет ход.</translation>
    </message>
    <message>
        <source>Ctrl+wheel or Ctrl++ and Ctrl+- zoom, Ctrl+0 fits; F11 is full screen.</source>
        <translation>Ctrl+колёсико или Ctrl++ и Ctrl+- меняют масштаб, Ctrl+0 — по размеру окна; F11 — во весь экран.</translation>
    </message>
    <message>
        <source>Click or press a key to start.</source>
        <translation>Щёлкните или нажмите любую клавишу, чтобы начать.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>LevelToolTips</name>
    <message>
        <source>%1 × %2, %3</source>
        <extracomment>A level&apos;s size: %1 its rows, %2 its columns, %3 its pieces.</extracomment>
        <translation>%1 × %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n ряд</numerusform>
            <numerusform>%n ряда</numerusform>
            <numerusform>%n рядов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n столбец</numerusform>
            <numerusform>%n столбца</numerusform>
            <numerusform>%n столбцов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces</source>
        <translation>
            <numerusform>%n фигура</numerusform>
            <numerusform>%n фигуры</numerusform>
            <numerusform>%n фигур</numerusform>
        </translation>
    </message>
    <message>
        <source>Not solved yet</source>
        <translation>Ещё не решено</translation>
    </message>
    <message>
        <source>Best time %1</source>
        <translation>Лучшее время %1</translation>
    </message>
</context>
<context>
    <name>PuzzleOnBoard</name>
    <message>
        <source>Novice</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Испытание</translation>
    </message>
    <message>
        <source>Cryptic</source>
        <translation>Загадка</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Трудная</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Экспертная</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A level&apos;s name: %1 its band (&quot;Novice&quot;), %2 its number in the band.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Random %1×%2, %n pieces</source>
        <translation>
            <numerusform>Случайная %1×%2, %n фигура</numerusform>
            <numerusform>Случайная %1×%2, %n фигуры</numerusform>
            <numerusform>Случайная %1×%2, %n фигур</numerusform>
        </translation>
    </message>
    <message>
        <source>Any grade</source>
        <translation>Любая сложность</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, зерно %2</translation>
    </message>
    <message>
        <source>Daily puzzle %1, %2</source>
        <translation>Головоломка дня %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Designed %1×%2, %n pieces</source>
        <translation>
            <numerusform>Составленная %1×%2, %n фигура</numerusform>
            <numerusform>Составленная %1×%2, %n фигуры</numerusform>
            <numerusform>Составленная %1×%2, %n фигур</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle code %1×%2, %n pieces</source>
        <translation>
            <numerusform>Код головоломки %1×%2, %n фигура</numerusform>
            <numerusform>Код головоломки %1×%2, %n фигуры</numerusform>
            <numerusform>Код головоломки %1×%2, %n фигур</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved game from damaged %1</source>
        <translation>Несохранённая игра из повреждённого файла %1</translation>
    </message>
</context>
</TS>
