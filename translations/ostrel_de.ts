<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ostrel Version 1.2</source>
        <translation>Ostrel Version 1.2</translation>
    </message>
    <message>
        <source>Copyright (C) 2001-2026 Lumetra. GNU GPL version 3 or later.</source>
        <translation>Copyright (C) 2001-2026 Lumetra. GNU GPL Version 3 oder neuer.</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>Über Ostrel</translation>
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
        <translation>Ostrel ist bereit</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>ROWS %1</source>
        <extracomment>Status bar pane: the rows of the board; keep it short.</extracomment>
        <translation>REIHEN %1</translation>
    </message>
    <message>
        <source>COLS %1</source>
        <extracomment>Status bar pane: the columns of the board; keep it short.</extracomment>
        <translation>SPALTEN %1</translation>
    </message>
</context>
<context>
    <name>CDesignCanvas</name>
    <message>
        <source>Design board</source>
        <translation>Entwurfsbrett</translation>
    </message>
</context>
<context>
    <name>CDesignerWindow</name>
    <message numerus="yes">
        <source>%Ln ways</source>
        <translation>
            <numerusform>%Ln Möglichkeit</numerusform>
            <numerusform>%Ln Möglichkeiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle Designer — Ostrel</source>
        <translation>Puzzle-Designer — Ostrel</translation>
    </message>
    <message>
        <source>%1 rows × %2 columns (%3 trias)</source>
        <translation>%1 Reihen × %2 Spalten (%3 Trias)</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Brett:</translation>
    </message>
    <message>
        <source>&amp;New Piece</source>
        <translation>&amp;Neues Teil</translation>
    </message>
    <message>
        <source>Paint a piece of its own from now on (N)</source>
        <translation>Ab jetzt ein eigenes, neues Teil malen (N)</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>Radier&amp;gummi</translation>
    </message>
    <message>
        <source>Take trias out of their pieces; a stroke with the right button erases too (E)</source>
        <translation>Trias aus ihren Teilen nehmen; ein Strich mit der rechten Maustaste radiert ebenfalls (E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation>Den letzten Strich zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Paint the last stroke taken back again</source>
        <translation>Den zuletzt zurückgenommenen Strich wieder malen</translation>
    </message>
    <message>
        <source>&amp;Open Design...</source>
        <translation>Entwurf ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a saved design or game to design on</source>
        <translation>Einen gespeicherten Entwurf oder ein Spiel öffnen, um daran weiter zu entwerfen</translation>
    </message>
    <message>
        <source>&amp;Save Design...</source>
        <translation>Entwurf &amp;speichern...</translation>
    </message>
    <message>
        <source>Save the design as a puzzle file that any Ostrel opens</source>
        <translation>Den Entwurf als Puzzle-Datei speichern, die jedes Ostrel öffnen kann</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>Lay the pieces out around the board and play the design</source>
        <translation>Die Teile um das Brett auslegen und den Entwurf spielen</translation>
    </message>
    <message>
        <source>Drag over the trias to paint the current piece. Arrows move the cursor, Space paints under it.</source>
        <translation>Zieh über die Trias, um das aktuelle Teil zu malen. Die Pfeiltasten bewegen den Cursor, die Leertaste malt die Tria darunter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verdict&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bewertung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel Count</source>
        <translation>Zählung &amp;abbrechen</translation>
    </message>
    <message>
        <source>Stop counting the ways; the ways found so far are shown</source>
        <translation>Das Zählen der Möglichkeiten beenden; die bisher gefundenen werden angezeigt</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Painting piece %1</source>
        <translation>Malen: Teil %1</translation>
    </message>
    <message>
        <source>Counting the ways...</source>
        <translation>Die Möglichkeiten werden gezählt...</translation>
    </message>
    <message>
        <source>No pieces yet: paint trias into pieces.</source>
        <translation>Noch keine Teile: Male Trias zu Teilen.</translation>
    </message>
    <message>
        <source>Cannot be solved yet: %1 in no piece.</source>
        <translation>Noch nicht lösbar: %1 in keinem Teil.</translation>
    </message>
    <message>
        <source>Not counted.</source>
        <translation>Nicht gezählt.</translation>
    </message>
    <message>
        <source>Count cancelled after %1.</source>
        <translation>Zählung nach %1 abgebrochen.</translation>
    </message>
    <message>
        <source>At least %1: the player has many ways to go.</source>
        <translation>Mindestens %1: Der Spieler hat viele Wege zur Lösung.</translation>
    </message>
    <message>
        <source>0 ways: the pieces cannot tile the board.</source>
        <translation>0 Möglichkeiten: Die Teile können das Brett nicht lückenlos bedecken.</translation>
    </message>
    <message>
        <source>2 ways: exactly 2, the puzzle and its mirror. A good puzzle.</source>
        <translation>2 Möglichkeiten: genau 2, das Puzzle und sein Spiegelbild. Ein gutes Puzzle.</translation>
    </message>
    <message>
        <source>%1, counted exactly.</source>
        <translation>%1, genau gezählt.</translation>
    </message>
    <message>
        <source>Every tria is in a piece.</source>
        <translation>Jede Tria gehört zu einem Teil.</translation>
    </message>
    <message>
        <source>%1 in no piece.</source>
        <translation>%1 in keinem Teil.</translation>
    </message>
    <message>
        <source>Each piece is connected.</source>
        <translation>Jedes Teil hängt zusammen.</translation>
    </message>
    <message>
        <source>Piece %1 is in parts that do not share an edge.</source>
        <translation>Teil %1 besteht aus Stücken ohne gemeinsame Kante.</translation>
    </message>
    <message>
        <source>Warning: larger than any piece of the built-in levels (%2 trias): piece %1.</source>
        <translation>Warnung: größer als jedes Teil der mitgelieferten Level (%2 Trias): Teil %1.</translation>
    </message>
    <message>
        <source>Warning: a single tria: piece %1.</source>
        <translation>Warnung: eine einzelne Tria: Teil %1.</translation>
    </message>
    <message>
        <source>More ways than the puzzle and its mirror: the player may find a way you did not mean.</source>
        <translation>Mehr Möglichkeiten als das Puzzle und sein Spiegelbild: Der Spieler findet vielleicht einen Weg, den du nicht beabsichtigt hast.</translation>
    </message>
    <message>
        <source>Every tria must be in a piece before the design can be played: %1 in none.</source>
        <translation>Jede Tria muss zu einem Teil gehören, bevor der Entwurf gespielt werden kann: %1 in keinem.</translation>
    </message>
    <message>
        <source>The design cannot be played yet:
%1</source>
        <translation>Der Entwurf kann noch nicht gespielt werden:
%1</translation>
    </message>
    <message>
        <source>Do you want to save the puzzle you are designing?</source>
        <translation>Möchtest du das Puzzle speichern, das du entwirfst?</translation>
    </message>
    <message>
        <source>Not an Ostrel game.</source>
        <translation>Kein Ostrel-Spiel.</translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr);;All Files (*)</source>
        <translation>Ostrel-Spieldateien (*.otr);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Ostrel could not open
%1

%2</source>
        <translation>Ostrel konnte diese Datei nicht öffnen:
%1

%2</translation>
    </message>
    <message>
        <source>The design could not be saved to
%1

%2</source>
        <translation>Der Entwurf konnte nicht in diese Datei gespeichert werden:
%1

%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln trias</source>
        <translation>
            <numerusform>%Ln Tria</numerusform>
            <numerusform>%Ln Trias</numerusform>
        </translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr)</source>
        <translation>Ostrel-Spieldateien (*.otr)</translation>
    </message>
</context>
<context>
    <name>CGameSession</name>
    <message>
        <source>Time spent on this puzzle</source>
        <translation>Bisherige Spielzeit für dieses Puzzle</translation>
    </message>
    <message>
        <source>Making the daily puzzle of %1...</source>
        <translation>Das Tagespuzzle vom %1 wird erstellt...</translation>
    </message>
    <message>
        <source>The daily puzzle of %1 could not be made: %2</source>
        <translation>Das Tagespuzzle vom %1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>The next puzzle could not be made: %1</source>
        <translation>Das nächste Puzzle konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>%1 solved in %2</source>
        <translation>%1 gelöst in %2</translation>
    </message>
    <message>
        <source>%1 solved in %2 (best %3)</source>
        <translation>%1 gelöst in %2 (Bestzeit %3)</translation>
    </message>
    <message>
        <source>%1 solved in %2; daily streak: %3</source>
        <translation>%1 gelöst in %2; Tagesserie: %3</translation>
    </message>
    <message>
        <source>%1 solved in %2, the first time</source>
        <translation>%1 gelöst in %2, zum ersten Mal</translation>
    </message>
    <message>
        <source>%1 solved in %2, a new best (was %3)</source>
        <translation>%1 gelöst in %2, neue Bestzeit (bisher %3)</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>en</source>
        <extracomment>The folder of the help pages in this language: its code, as the name of this translation file has it.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Ostrel Help</source>
        <translation>Ostrel-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Ostrel Help - %1</source>
        <extracomment>The help window&apos;s title: the program&apos;s help and the page shown.</extracomment>
        <translation>Ostrel-Hilfe - %1</translation>
    </message>
</context>
<context>
    <name>CHintRunner</name>
    <message>
        <source>Piece %1 fits the outline turned over both ways</source>
        <translation>Teil %1 passt in den Umriss, in beide Richtungen gewendet</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline turned over left to right</source>
        <translation>Teil %1 passt in den Umriss, von links nach rechts gewendet</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline turned over top to bottom</source>
        <translation>Teil %1 passt in den Umriss, von oben nach unten gewendet</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline as it lies</source>
        <translation>Teil %1 passt in den Umriss, so wie es liegt</translation>
    </message>
    <message>
        <source>The placed pieces cannot all stay: lift piece %1</source>
        <translation>Die gelegten Teile können nicht alle liegen bleiben: Nimm Teil %1 wieder auf</translation>
    </message>
    <message>
        <source>The placed pieces cannot all stay: lift piece %1 and more</source>
        <translation>Die gelegten Teile können nicht alle liegen bleiben: Nimm Teil %1 und weitere wieder auf</translation>
    </message>
    <message>
        <source>The board is already solved</source>
        <translation>Das Brett ist schon gelöst</translation>
    </message>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Dieses Puzzle hat keine Lösung</translation>
    </message>
    <message>
        <source>No hint found in time</source>
        <translation>In der verfügbaren Zeit wurde kein Hinweis gefunden</translation>
    </message>
</context>
<context>
    <name>CKorvanView</name>
    <message>
        <source>Select a piece first</source>
        <translation>Wähle zuerst ein Teil aus</translation>
    </message>
    <message>
        <source>Looking for a hint for piece %1...</source>
        <translation>Suche einen Hinweis für Teil %1...</translation>
    </message>
    <message>
        <source>Turn the current piece over left to right (Left or Right arrow key)</source>
        <translation>Das gewählte Teil von links nach rechts wenden (Pfeiltaste nach links oder rechts)</translation>
    </message>
    <message>
        <source>Turn the current piece over top to bottom (Up or Down arrow key)</source>
        <translation>Das gewählte Teil von oben nach unten wenden (Pfeiltaste nach oben oder unten)</translation>
    </message>
    <message>
        <source>There is no room around the board for the pieces: widen the window</source>
        <translation>Um das Brett ist kein Platz für die Teile: Mach das Fenster breiter</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Random &amp;Puzzle...</source>
        <translation>Zufalls&amp;puzzle...</translation>
    </message>
    <message>
        <source>Start a new puzzle made at random, of the size you choose</source>
        <translation>Ein zufällig erstelltes Puzzle in der gewählten Größe beginnen</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>&amp;Tagespuzzle</translation>
    </message>
    <message>
        <source>Start today&apos;s puzzle, the same for every player, easiest on Mondays</source>
        <translation>Das heutige Puzzle beginnen: für alle Spieler gleich, montags am leichtesten</translation>
    </message>
    <message>
        <source>Open an existing Ostrel game file</source>
        <translation>Eine vorhandene Ostrel-Spieldatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translation>Das aktuelle Spiel speichern</translation>
    </message>
    <message>
        <source>Save the current game in a new Ostrel file</source>
        <translation>Das aktuelle Spiel in einer neuen Ostrel-Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Recent Game</source>
        <translation>&amp;Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt verwendete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit Ostrel</source>
        <translation>Ostrel beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last move</source>
        <translation>Den letzten Zug rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo the last move undone</source>
        <translation>Den zuletzt rückgängig gemachten Zug wiederholen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>Spin game board</source>
        <translation>Das Spielbrett drehen</translation>
    </message>
    <message>
        <source>&amp;Tria Grid</source>
        <translation>&amp;Tria-Gitter</translation>
    </message>
    <message>
        <source>Toggle tria grid</source>
        <translation>Das Tria-Gitter ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Indices</source>
        <translation>Tria-&amp;Nummern</translation>
    </message>
    <message>
        <source>Toggle tria indices</source>
        <translation>Die Tria-Nummern ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>Show where the current piece goes</source>
        <translation>Zeigen, wohin das gewählte Teil gehört</translation>
    </message>
    <message>
        <source>&amp;Gather Pieces</source>
        <translation>Teile &amp;sammeln</translation>
    </message>
    <message>
        <source>Bring the pieces not placed back into sight around the board</source>
        <translation>Die nicht gelegten Teile wieder sichtbar um das Brett legen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>Ostrel help topics</source>
        <translation>Hilfethemen zu Ostrel</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Rekorde...</translation>
    </message>
    <message>
        <source>Show your best times and how often you solved each puzzle</source>
        <translation>Deine Bestzeiten und wie oft du jedes Puzzle gelöst hast</translation>
    </message>
    <message>
        <source>&amp;About Ostrel...</source>
        <translation>Ü&amp;ber Ostrel...</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>Über Ostrel</translation>
    </message>
    <message>
        <source>Open this game</source>
        <translation>Dieses Spiel öffnen</translation>
    </message>
    <message>
        <source>Ostrel could not open
%1

%2</source>
        <translation>Ostrel konnte diese Datei nicht öffnen:
%1

%2</translation>
    </message>
    <message>
        <source>The game could not be saved to
%1

%2

Do you want to save it under another name?</source>
        <translation>Das Spiel konnte nicht in diese Datei gespeichert werden:
%1

%2

Möchtest du es unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to the current game?</source>
        <translation>Möchtest du die Änderungen am aktuellen Spiel speichern?</translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr)</source>
        <translation>Ostrel-Spieldateien (*.otr)</translation>
    </message>
    <message>
        <source>Ostrel could not use its settings file
%1

because %2. The game starts with its usual settings, and keeps none of this run&apos;s there.</source>
        <translation>Ostrel konnte seine Einstellungsdatei nicht verwenden:
%1

Grund: %2. Das Spiel startet mit den üblichen Einstellungen und legt dort nichts aus dieser Sitzung ab.</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened:
%1

Overwrite it (Yes), save under another name (No), or cancel?</source>
        <translation>Die Datei wurde seit dem Öffnen von einem anderen Programm geändert:
%1

Überschreiben (Ja), unter einem anderen Namen speichern (Nein) oder abbrechen?</translation>
    </message>
    <message>
        <source>D&amp;esign Puzzle...</source>
        <translation>Puzzle &amp;entwerfen...</translation>
    </message>
    <message>
        <source>Make a puzzle of your own: paint pieces and see at once whether it can be solved</source>
        <translation>Ein eigenes Puzzle entwerfen: Teile malen und sofort sehen, ob es lösbar ist</translation>
    </message>
    <message>
        <source>&amp;Back to Design</source>
        <translation>Zu&amp;rück zum Entwurf</translation>
    </message>
    <message>
        <source>Return to the designer from the designed puzzle you are playing</source>
        <translation>Vom entworfenen Puzzle, das du gerade spielst, zum Designer zurückkehren</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle Code</source>
        <translation>Puzzle-&amp;Code kopieren</translation>
    </message>
    <message>
        <source>Put a short code of the puzzle on the board, as it started, on the clipboard</source>
        <translation>Einen kurzen Code des Puzzles auf dem Brett, so wie es begonnen hat, in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Open P&amp;uzzle Code...</source>
        <translation>Puzzle-Code &amp;laden...</translation>
    </message>
    <message>
        <source>Start the puzzle of a code someone sent you</source>
        <translation>Das Puzzle zu einem Code beginnen, den dir jemand geschickt hat</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Show the board larger</source>
        <translation>Das Brett größer zeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Show the board smaller</source>
        <translation>Das Brett kleiner zeigen</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Fit the board to the window&apos;s height</source>
        <translation>Das Brett an die Höhe des Fensters anpassen</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Fill the whole screen with the game</source>
        <translation>Das Spiel auf dem ganzen Bildschirm zeigen</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>Show how to play, over the board</source>
        <translation>Die Spielanleitung über dem Brett zeigen</translation>
    </message>
    <message>
        <source>The puzzle on the board has no code: %1.</source>
        <translation>Das Puzzle auf dem Brett hat keinen Code: %1.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s code is on the clipboard (%1 characters): paste it into a message.</source>
        <translation>Der Code des Puzzles ist in der Zwischenablage (%1 Zeichen): Füge ihn in eine Nachricht ein.</translation>
    </message>
    <message>
        <source>Read with losses from %1: the file is kept as it is; Save As keeps this game</source>
        <translation>Mit Verlusten aus %1 gelesen: Die Datei bleibt, wie sie ist; „Speichern unter“ bewahrt dieses Spiel</translation>
    </message>
    <message>
        <source>The game in
%1
can never be finished: %2.

The board shows what the file holds. The file is kept as it is: the game is saved only where you choose with Save As.</source>
        <translation>Das Spiel in
%1
lässt sich nie zu Ende spielen: %2.

Das Brett zeigt, was die Datei enthält. Die Datei bleibt, wie sie ist: Das Spiel wird nur dort gespeichert, wo du es mit „Speichern unter“ wählst.</translation>
    </message>
    <message>
        <source>It holds more than the game could read from it.</source>
        <translation>Sie enthält mehr, als das Spiel daraus lesen konnte.</translation>
    </message>
    <message>
        <source>%1
holds more than this game could read from it: %2.

Saving into it replaces the file with the game on the board, and what could not be read is lost. Save into it anyway?</source>
        <translation>%1
enthält mehr, als dieses Spiel daraus lesen konnte: %2.

Speichern ersetzt die Datei durch das Spiel auf dem Brett, und was nicht gelesen werden konnte, geht verloren. Trotzdem darin speichern?</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
</context>
<context>
    <name>CNewGameDlg</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CNextStartNotes</name>
    <message>
        <source>Ostrel could not save its settings in
%1

because %2. What this run changed in them (the window&apos;s place, records, recent games) is not kept.</source>
        <translation>Ostrel konnte seine Einstellungen nicht speichern in
%1

Grund: %2. Was diese Sitzung daran geändert hat (Fensterposition, Rekorde, letzte Spiele), bleibt nicht erhalten.</translation>
    </message>
    <message>
        <source>Ostrel could not read its settings file
%1

because %2. The file has been kept as
%3

The game starts with its usual settings.</source>
        <translation>Ostrel konnte seine Einstellungsdatei nicht lesen:
%1

Grund: %2. Die Datei wurde aufbewahrt als
%3

Das Spiel startet mit den üblichen Einstellungen.</translation>
    </message>
    <message>
        <source>When Ostrel last ended, it could not save its settings in
%1

because %2. What that run changed in them (the window&apos;s place, records, recent games) was not kept.</source>
        <translation>Als Ostrel zuletzt beendet wurde, konnte es seine Einstellungen nicht speichern in
%1

Grund: %2. Was jene Sitzung daran geändert hatte (Fensterposition, Rekorde, letzte Spiele), ist nicht erhalten.</translation>
    </message>
    <message>
        <source>Ostrel was ended while you were designing a puzzle that was not saved. The design was saved in
%1

and opens in the designer again.</source>
        <translation>Ostrel wurde beendet, während du ein Puzzle entworfen hast, das nicht gespeichert war. Der Entwurf wurde gespeichert in
%1

und öffnet sich wieder im Puzzle-Designer.</translation>
    </message>
</context>
<context>
    <name>CPuzzleCodeDlg</name>
    <message>
        <source>Open Puzzle Code</source>
        <translation>Puzzle-Code laden</translation>
    </message>
    <message>
        <source>&amp;Paste the puzzle code a friend sent you (it begins with %1):</source>
        <translation>&amp;Füge den Puzzle-Code ein, den dir jemand geschickt hat (er beginnt mit %1):</translation>
    </message>
    <message>
        <source>Paste a puzzle code first.</source>
        <translation>Füge zuerst einen Puzzle-Code ein.</translation>
    </message>
    <message>
        <source>This is not a puzzle code Ostrel can read: %1. Check that it was copied whole and nothing in it was changed.</source>
        <translation>Das ist kein Puzzle-Code, den Ostrel lesen kann: %1. Prüfe, ob er vollständig kopiert und nichts daran geändert wurde.</translation>
    </message>
    <message>
        <source>This code came through whole, but the puzzle in it cannot be played: %1. Nothing was opened.</source>
        <translation>Dieser Code ist vollständig angekommen, aber das Puzzle darin lässt sich nicht spielen: %1. Es wurde nichts geöffnet.</translation>
    </message>
</context>
<context>
    <name>CRandomPuzzleDlg</name>
    <message>
        <source>Random Puzzle</source>
        <translation>Zufallspuzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2 cells (%n trias)</source>
        <translation>
            <numerusform>%1 × %2 Felder (%n Tria)</numerusform>
            <numerusform>%1 × %2 Felder (%n Trias)</numerusform>
        </translation>
    </message>
    <message>
        <source>How much guessing the puzzle takes: Easy puzzles lead the way, Expert ones hide it</source>
        <translation>Wie viel das Puzzle zu raten gibt: Leichte Puzzles zeigen den Weg, Experten-Puzzles verbergen ihn</translation>
    </message>
    <message>
        <source>&amp;Unique solution</source>
        <translation>&amp;Eindeutige Lösung</translation>
    </message>
    <message>
        <source>The pieces fit together only one way, and its mirror image</source>
        <translation>Die Teile passen nur auf eine Weise zusammen, und als deren Spiegelbild</translation>
    </message>
    <message>
        <source>The same size, pieces and seed always make the same puzzle</source>
        <translation>Dieselbe Größe, Teilezahl und derselbe Startwert ergeben immer dasselbe Puzzle</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Neuer Startwert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Board &amp;size:</source>
        <translation>Brett&amp;größe:</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Teile:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Das Puzzle wird erstellt...</translation>
    </message>
    <message>
        <source>No puzzle could be made from these choices (%1). Try another seed, grade or number of pieces.</source>
        <translation>Aus dieser Auswahl ließ sich kein Puzzle erstellen (%1). Versuche einen anderen Startwert, eine andere Schwierigkeit oder Teilezahl.</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Schwierigkeit: %1</translation>
    </message>
    <message>
        <source>%1 pieces cannot be: this size takes from %2 to %3 pieces.</source>
        <translation>%1 Teile sind nicht möglich: Diese Größe erlaubt %2 bis %3 Teile.</translation>
    </message>
    <message>
        <source>From %1 to %2 pieces; fewer, larger pieces make a harder puzzle</source>
        <translation>%1 bis %2 Teile; weniger, größere Teile ergeben ein schwereres Puzzle</translation>
    </message>
</context>
<context>
    <name>CRecordsDlg</name>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Times solved</source>
        <translation>Mal gelöst</translation>
    </message>
    <message>
        <source>The daily puzzle of this date</source>
        <translation>Das Tagespuzzle dieses Datums</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>Play the daily puzzle of the date chosen</source>
        <translation>Das Tagespuzzle des gewählten Datums spielen</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen...</translation>
    </message>
    <message>
        <source>Clear every best time and count</source>
        <translation>Alle Bestzeiten und Zähler löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Daily puzzle of &amp;date:</source>
        <translation>Tagespuzzle vom &amp;Datum:</translation>
    </message>
    <message numerus="yes">
        <source>Daily puzzles: %n days solved, streak %1</source>
        <translation>
            <numerusform>Tagespuzzles: an %n Tag gelöst, Serie %1</numerusform>
            <numerusform>Tagespuzzles: an %n Tagen gelöst, Serie %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Do you want to clear every best time and count of solved puzzles?</source>
        <translation>Möchtest du alle Bestzeiten und die Zähler gelöster Puzzles löschen?</translation>
    </message>
</context>
<context>
    <name>CWelcomeCard</name>
    <message>
        <source>Welcome to Ostrel</source>
        <translation>Willkommen bei Ostrel</translation>
    </message>
    <message>
        <source>Drag a piece onto the board.</source>
        <translation>Zieh ein Teil auf das Brett.</translation>
    </message>
    <message>
        <source>Turn it over with the arrow keys or the red arrows.</source>
        <translation>Wende es mit den Pfeiltasten oder den roten Pfeilen.</translation>
    </message>
    <message>
        <source>Cover every tria (the small triangles) to solve the puzzle.</source>
        <translation>Bedecke jede Tria (die kleinen Dreiecke), um das Puzzle zu lösen.</translation>
    </message>
    <message>
        <source>H gives a hint; Ctrl+Z takes a move back.</source>
        <translation>H gibt einen Hinweis; Strg+Z nimmt einen Zug zurück.</translation>
    </message>
    <message>
        <source>Ctrl+wheel or Ctrl++ and Ctrl+- zoom, Ctrl+0 fits; F11 is full screen.</source>
        <translation>Strg+Mausrad oder Strg++ und Strg+- zoomen, Strg+0 passt ein; F11 schaltet auf Vollbild.</translation>
    </message>
    <message>
        <source>Click or press a key to start.</source>
        <translation>Klicke oder drücke eine Taste, um zu beginnen.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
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
            <numerusform>%n Reihe</numerusform>
            <numerusform>%n Reihen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces</source>
        <translation>
            <numerusform>%n Teil</numerusform>
            <numerusform>%n Teile</numerusform>
        </translation>
    </message>
    <message>
        <source>Not solved yet</source>
        <translation>Noch nicht gelöst</translation>
    </message>
    <message>
        <source>Best time %1</source>
        <translation>Bestzeit %1</translation>
    </message>
</context>
<context>
    <name>PuzzleOnBoard</name>
    <message>
        <source>Novice</source>
        <translation>Einsteiger</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Herausforderung</translation>
    </message>
    <message>
        <source>Cryptic</source>
        <translation>Kryptisch</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A level&apos;s name: %1 its band (&quot;Novice&quot;), %2 its number in the band.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Random %1×%2, %n pieces</source>
        <translation>
            <numerusform>Zufall %1×%2, %n Teil</numerusform>
            <numerusform>Zufall %1×%2, %n Teile</numerusform>
        </translation>
    </message>
    <message>
        <source>Any grade</source>
        <translation>Beliebige Schwierigkeit</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, Startwert %2</translation>
    </message>
    <message>
        <source>Daily puzzle %1, %2</source>
        <translation>Tagespuzzle %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Designed %1×%2, %n pieces</source>
        <translation>
            <numerusform>Entworfen %1×%2, %n Teil</numerusform>
            <numerusform>Entworfen %1×%2, %n Teile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle code %1×%2, %n pieces</source>
        <translation>
            <numerusform>Puzzle-Code %1×%2, %n Teil</numerusform>
            <numerusform>Puzzle-Code %1×%2, %n Teile</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved game from damaged %1</source>
        <translation>Ungespeichertes Spiel aus der beschädigten Datei %1</translation>
    </message>
</context>
</TS>
