<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ostrel Version 1.2</source>
        <translation>Ostrel version 1.2</translation>
    </message>
    <message>
        <source>Copyright (C) 2001-2026 Lumetra. GNU GPL version 3 or later.</source>
        <translation>Copyright (C) 2001-2026 Lumetra. GNU GPL version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>À propos d&apos;Ostrel</translation>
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
        <translation>Ostrel est prêt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>ROWS %1</source>
        <extracomment>Status bar pane: the rows of the board; keep it short.</extracomment>
        <translation>RANGÉES %1</translation>
    </message>
    <message>
        <source>COLS %1</source>
        <extracomment>Status bar pane: the columns of the board; keep it short.</extracomment>
        <translation>COLONNES %1</translation>
    </message>
</context>
<context>
    <name>CDesignCanvas</name>
    <message>
        <source>Design board</source>
        <translation>Plateau de création</translation>
    </message>
</context>
<context>
    <name>CDesignerWindow</name>
    <message numerus="yes">
        <source>%Ln ways</source>
        <translation>
            <numerusform>%Ln façon</numerusform>
            <numerusform>%Ln façons</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle Designer — Ostrel</source>
        <translation>Concepteur de puzzles — Ostrel</translation>
    </message>
    <message>
        <source>%1 rows × %2 columns (%3 trias)</source>
        <translation>%1 rangées × %2 colonnes (%3 trias)</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Plateau&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New Piece</source>
        <translation>&amp;Nouvelle pièce</translation>
    </message>
    <message>
        <source>Paint a piece of its own from now on (N)</source>
        <translation>Peindre désormais une nouvelle pièce, distincte des autres (N)</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>&amp;Gomme</translation>
    </message>
    <message>
        <source>Take trias out of their pieces; a stroke with the right button erases too (E)</source>
        <translation>Retirer des trias de leurs pièces&#xa0;; un tracé avec le bouton droit efface aussi (E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation>Annuler le dernier tracé</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Paint the last stroke taken back again</source>
        <translation>Peindre à nouveau le dernier tracé annulé</translation>
    </message>
    <message>
        <source>&amp;Open Design...</source>
        <translation>&amp;Ouvrir une création...</translation>
    </message>
    <message>
        <source>Open a saved design or game to design on</source>
        <translation>Ouvrir une création enregistrée ou une partie pour la retravailler</translation>
    </message>
    <message>
        <source>&amp;Save Design...</source>
        <translation>&amp;Enregistrer la création...</translation>
    </message>
    <message>
        <source>Save the design as a puzzle file that any Ostrel opens</source>
        <translation>Enregistrer la création dans un fichier de puzzle que tout Ostrel peut ouvrir</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Lay the pieces out around the board and play the design</source>
        <translation>Disposer les pièces autour du plateau et jouer la création</translation>
    </message>
    <message>
        <source>Drag over the trias to paint the current piece. Arrows move the cursor, Space paints under it.</source>
        <translation>Faites glisser la souris sur les trias pour peindre la pièce en cours. Les flèches déplacent le curseur, Espace peint le tria qui est dessous.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verdict&lt;/b&gt;</source>
        <translation>&lt;b&gt;Verdict&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel Count</source>
        <translation>&amp;Interrompre le comptage</translation>
    </message>
    <message>
        <source>Stop counting the ways; the ways found so far are shown</source>
        <translation>Arrêter de compter les façons&#xa0;; celles trouvées jusque-là sont affichées</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Painting piece %1</source>
        <translation>Peinture de la pièce %1</translation>
    </message>
    <message>
        <source>Counting the ways...</source>
        <translation>Comptage des façons...</translation>
    </message>
    <message>
        <source>No pieces yet: paint trias into pieces.</source>
        <translation>Pas encore de pièces&#xa0;: peignez des trias pour en faire des pièces.</translation>
    </message>
    <message>
        <source>Cannot be solved yet: %1 in no piece.</source>
        <translation>Pas encore soluble&#xa0;: %1 hors de toute pièce.</translation>
    </message>
    <message>
        <source>Not counted.</source>
        <translation>Non compté.</translation>
    </message>
    <message>
        <source>Count cancelled after %1.</source>
        <translation>Comptage interrompu après %1.</translation>
    </message>
    <message>
        <source>At least %1: the player has many ways to go.</source>
        <translation>Au moins %1&#xa0;: le joueur a bien des façons d&apos;y arriver.</translation>
    </message>
    <message>
        <source>0 ways: the pieces cannot tile the board.</source>
        <translation>0 façon&#xa0;: les pièces ne peuvent pas paver le plateau.</translation>
    </message>
    <message>
        <source>2 ways: exactly 2, the puzzle and its mirror. A good puzzle.</source>
        <translation>2 façons&#xa0;: exactement 2, le puzzle et son image miroir. Un bon puzzle.</translation>
    </message>
    <message>
        <source>%1, counted exactly.</source>
        <translation>%1, compte exact.</translation>
    </message>
    <message>
        <source>Every tria is in a piece.</source>
        <translation>Chaque tria est dans une pièce.</translation>
    </message>
    <message>
        <source>%1 in no piece.</source>
        <translation>%1 hors de toute pièce.</translation>
    </message>
    <message>
        <source>Each piece is connected.</source>
        <translation>Chaque pièce est d&apos;un seul tenant.</translation>
    </message>
    <message>
        <source>Piece %1 is in parts that do not share an edge.</source>
        <translation>La pièce %1 est en morceaux sans côté commun.</translation>
    </message>
    <message>
        <source>Warning: larger than any piece of the built-in levels (%2 trias): piece %1.</source>
        <translation>Attention&#xa0;: plus grande que toute pièce des niveaux intégrés (%2 trias)&#xa0;: pièce %1.</translation>
    </message>
    <message>
        <source>Warning: a single tria: piece %1.</source>
        <translation>Attention&#xa0;: un seul tria&#xa0;: pièce %1.</translation>
    </message>
    <message>
        <source>More ways than the puzzle and its mirror: the player may find a way you did not mean.</source>
        <translation>Plus de façons que le puzzle et son image miroir&#xa0;: le joueur risque de trouver une façon que vous n&apos;aviez pas prévue.</translation>
    </message>
    <message>
        <source>Every tria must be in a piece before the design can be played: %1 in none.</source>
        <translation>Chaque tria doit être dans une pièce pour que la création puisse être jouée&#xa0;: %1 hors de toute pièce.</translation>
    </message>
    <message>
        <source>The design cannot be played yet:
%1</source>
        <translation>La création ne peut pas encore être jouée&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Do you want to save the puzzle you are designing?</source>
        <translation>Voulez-vous enregistrer le puzzle que vous concevez&#xa0;?</translation>
    </message>
    <message>
        <source>Not an Ostrel game.</source>
        <translation>Ce n&apos;est pas une partie Ostrel.</translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr);;All Files (*)</source>
        <translation>Fichiers de partie Ostrel (*.otr);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Ostrel could not open
%1

%2</source>
        <translation>Ostrel n&apos;a pas pu ouvrir
%1

%2</translation>
    </message>
    <message>
        <source>The design could not be saved to
%1

%2</source>
        <translation>La création n&apos;a pas pu être enregistrée dans
%1

%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln trias</source>
        <translation>
            <numerusform>%Ln tria</numerusform>
            <numerusform>%Ln trias</numerusform>
        </translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr)</source>
        <translation>Fichiers de partie Ostrel (*.otr)</translation>
    </message>
</context>
<context>
    <name>CGameSession</name>
    <message>
        <source>Time spent on this puzzle</source>
        <translation>Temps passé sur ce puzzle</translation>
    </message>
    <message>
        <source>Making the daily puzzle of %1...</source>
        <translation>Création du puzzle du jour du %1...</translation>
    </message>
    <message>
        <source>The daily puzzle of %1 could not be made: %2</source>
        <translation>Le puzzle du jour du %1 n&apos;a pas pu être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The next puzzle could not be made: %1</source>
        <translation>Le puzzle suivant n&apos;a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 solved in %2</source>
        <translation>%1 résolu en %2</translation>
    </message>
    <message>
        <source>%1 solved in %2 (best %3)</source>
        <translation>%1 résolu en %2 (record&#xa0;: %3)</translation>
    </message>
    <message>
        <source>%1 solved in %2; daily streak: %3</source>
        <translation>%1 résolu en %2&#xa0;; série quotidienne&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 solved in %2, the first time</source>
        <translation>%1 résolu en %2, pour la première fois</translation>
    </message>
    <message>
        <source>%1 solved in %2, a new best (was %3)</source>
        <translation>%1 résolu en %2, nouveau record (ancien&#xa0;: %3)</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>en</source>
        <extracomment>The folder of the help pages in this language: its code, as the name of this translation file has it.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Ostrel Help</source>
        <translation>Aide d&apos;Ostrel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Ostrel Help - %1</source>
        <extracomment>The help window&apos;s title: the program&apos;s help and the page shown.</extracomment>
        <translation>Aide d&apos;Ostrel - %1</translation>
    </message>
</context>
<context>
    <name>CHintRunner</name>
    <message>
        <source>Piece %1 fits the outline turned over both ways</source>
        <translation>La pièce %1 tient dans le contour, retournée dans les deux sens</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline turned over left to right</source>
        <translation>La pièce %1 tient dans le contour, retournée de gauche à droite</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline turned over top to bottom</source>
        <translation>La pièce %1 tient dans le contour, retournée de haut en bas</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline as it lies</source>
        <translation>La pièce %1 tient dans le contour telle quelle</translation>
    </message>
    <message>
        <source>The placed pieces cannot all stay: lift piece %1</source>
        <translation>Les pièces posées ne peuvent pas toutes rester&#xa0;: soulevez la pièce %1</translation>
    </message>
    <message>
        <source>The placed pieces cannot all stay: lift piece %1 and more</source>
        <translation>Les pièces posées ne peuvent pas toutes rester&#xa0;: soulevez la pièce %1 et d&apos;autres</translation>
    </message>
    <message>
        <source>The board is already solved</source>
        <translation>Le plateau est déjà résolu</translation>
    </message>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Ce puzzle n&apos;a pas de solution</translation>
    </message>
    <message>
        <source>No hint found in time</source>
        <translation>Aucun indice trouvé dans le temps imparti</translation>
    </message>
</context>
<context>
    <name>CKorvanView</name>
    <message>
        <source>Select a piece first</source>
        <translation>Sélectionnez d&apos;abord une pièce</translation>
    </message>
    <message>
        <source>Looking for a hint for piece %1...</source>
        <translation>Recherche d&apos;un indice pour la pièce %1...</translation>
    </message>
    <message>
        <source>Turn the current piece over left to right (Left or Right arrow key)</source>
        <translation>Retourner la pièce sélectionnée de gauche à droite (touche flèche gauche ou droite)</translation>
    </message>
    <message>
        <source>Turn the current piece over top to bottom (Up or Down arrow key)</source>
        <translation>Retourner la pièce sélectionnée de haut en bas (touche flèche haut ou bas)</translation>
    </message>
    <message>
        <source>There is no room around the board for the pieces: widen the window</source>
        <translation>Il n&apos;y a pas de place autour du plateau pour les pièces&#xa0;: élargissez la fenêtre</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Random &amp;Puzzle...</source>
        <translation>&amp;Puzzle aléatoire...</translation>
    </message>
    <message>
        <source>Start a new puzzle made at random, of the size you choose</source>
        <translation>Commencer un puzzle créé au hasard, de la taille de votre choix</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>Puzzle du &amp;jour</translation>
    </message>
    <message>
        <source>Start today&apos;s puzzle, the same for every player, easiest on Mondays</source>
        <translation>Commencer le puzzle d&apos;aujourd&apos;hui, le même pour tous les joueurs, plus facile le lundi</translation>
    </message>
    <message>
        <source>Open an existing Ostrel game file</source>
        <translation>Ouvrir un fichier de partie Ostrel existant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translation>Enregistrer la partie en cours</translation>
    </message>
    <message>
        <source>Save the current game in a new Ostrel file</source>
        <translation>Enregistrer la partie en cours dans un nouveau fichier Ostrel</translation>
    </message>
    <message>
        <source>&amp;Recent Game</source>
        <translation>Partie &amp;récente</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit Ostrel</source>
        <translation>Quitter Ostrel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last move</source>
        <translation>Annuler le dernier coup</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the last move undone</source>
        <translation>Rétablir le dernier coup annulé</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Rotation</translation>
    </message>
    <message>
        <source>Spin game board</source>
        <translation>Faire tourner le plateau de jeu</translation>
    </message>
    <message>
        <source>&amp;Tria Grid</source>
        <translation>&amp;Grille des trias</translation>
    </message>
    <message>
        <source>Toggle tria grid</source>
        <translation>Afficher ou masquer la grille des trias</translation>
    </message>
    <message>
        <source>&amp;Indices</source>
        <translation>&amp;Numéros des trias</translation>
    </message>
    <message>
        <source>Toggle tria indices</source>
        <translation>Afficher ou masquer les numéros des trias</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show where the current piece goes</source>
        <translation>Montrer où va la pièce sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Gather Pieces</source>
        <translation>Rassembler les &amp;pièces</translation>
    </message>
    <message>
        <source>Bring the pieces not placed back into sight around the board</source>
        <translation>Ramener en vue, autour du plateau, les pièces qui ne sont pas posées</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Ostrel help topics</source>
        <translation>Rubriques d&apos;aide d&apos;Ostrel</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>Re&amp;cords...</translation>
    </message>
    <message>
        <source>Show your best times and how often you solved each puzzle</source>
        <translation>Afficher vos meilleurs temps et le nombre de fois où vous avez résolu chaque puzzle</translation>
    </message>
    <message>
        <source>&amp;About Ostrel...</source>
        <translation>À &amp;propos d&apos;Ostrel...</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>À propos d&apos;Ostrel</translation>
    </message>
    <message>
        <source>Open this game</source>
        <translation>Ouvrir cette partie</translation>
    </message>
    <message>
        <source>Ostrel could not open
%1

%2</source>
        <translation>Ostrel n&apos;a pas pu ouvrir
%1

%2</translation>
    </message>
    <message>
        <source>The game could not be saved to
%1

%2

Do you want to save it under another name?</source>
        <translation>La partie n&apos;a pas pu être enregistrée dans
%1

%2

Voulez-vous l&apos;enregistrer sous un autre nom&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to the current game?</source>
        <translation>Voulez-vous enregistrer les modifications apportées à la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr)</source>
        <translation>Fichiers de partie Ostrel (*.otr)</translation>
    </message>
    <message>
        <source>Ostrel could not use its settings file
%1

because %2. The game starts with its usual settings, and keeps none of this run&apos;s there.</source>
        <translation>Ostrel n&apos;a pas pu utiliser son fichier de paramètres
%1

Motif&#xa0;: %2. Le jeu démarre avec ses paramètres habituels et n&apos;y enregistre rien de cette session.</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened:
%1

Overwrite it (Yes), save under another name (No), or cancel?</source>
        <translation>Le fichier a été modifié par un autre programme depuis son ouverture&#xa0;:
%1

L&apos;écraser (Oui), l&apos;enregistrer sous un autre nom (Non) ou annuler&#xa0;?</translation>
    </message>
    <message>
        <source>D&amp;esign Puzzle...</source>
        <translation>&amp;Concevoir un puzzle...</translation>
    </message>
    <message>
        <source>Make a puzzle of your own: paint pieces and see at once whether it can be solved</source>
        <translation>Créer votre propre puzzle&#xa0;: peindre des pièces et voir aussitôt s&apos;il peut être résolu</translation>
    </message>
    <message>
        <source>&amp;Back to Design</source>
        <translation>Re&amp;tour à la création</translation>
    </message>
    <message>
        <source>Return to the designer from the designed puzzle you are playing</source>
        <translation>Revenir au concepteur depuis le puzzle créé auquel vous jouez</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle Code</source>
        <translation>Copier le co&amp;de du puzzle</translation>
    </message>
    <message>
        <source>Put a short code of the puzzle on the board, as it started, on the clipboard</source>
        <translation>Copier dans le presse-papiers un code court du puzzle sur le plateau, tel qu&apos;il a commencé</translation>
    </message>
    <message>
        <source>Open P&amp;uzzle Code...</source>
        <translation>Ouvrir un code de p&amp;uzzle...</translation>
    </message>
    <message>
        <source>Start the puzzle of a code someone sent you</source>
        <translation>Commencer le puzzle d&apos;un code que quelqu&apos;un vous a envoyé</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Show the board larger</source>
        <translation>Afficher le plateau en plus grand</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;arrière</translation>
    </message>
    <message>
        <source>Show the board smaller</source>
        <translation>Afficher le plateau en plus petit</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>Ajuster à la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Fit the board to the window&apos;s height</source>
        <translation>Ajuster le plateau à la hauteur de la fenêtre</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>Fill the whole screen with the game</source>
        <translation>Afficher le jeu sur tout l&apos;écran</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Comment &amp;jouer</translation>
    </message>
    <message>
        <source>Show how to play, over the board</source>
        <translation>Montrer comment jouer, par-dessus le plateau</translation>
    </message>
    <message>
        <source>The puzzle on the board has no code: %1.</source>
        <translation>Le puzzle sur le plateau n&apos;a pas de code&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s code is on the clipboard (%1 characters): paste it into a message.</source>
        <translation>Le code du puzzle est dans le presse-papiers (%1 caractères)&#xa0;: collez-le dans un message.</translation>
    </message>
    <message>
        <source>Read with losses from %1: the file is kept as it is; Save As keeps this game</source>
        <translation>Lue avec des pertes depuis %1&#xa0;: le fichier reste tel quel&#xa0;; «&#xa0;Enregistrer sous&#xa0;» conserve cette partie</translation>
    </message>
    <message>
        <source>The game in
%1
can never be finished: %2.

The board shows what the file holds. The file is kept as it is: the game is saved only where you choose with Save As.</source>
        <translation>La partie contenue dans
%1
ne pourra jamais être terminée&#xa0;: %2.

Le plateau montre ce que contient le fichier. Le fichier reste tel quel&#xa0;: la partie n’est enregistrée que là où vous le choisissez avec «&#xa0;Enregistrer sous&#xa0;».</translation>
    </message>
    <message>
        <source>It holds more than the game could read from it.</source>
        <translation>Il contient plus que ce que la partie a pu en lire.</translation>
    </message>
    <message>
        <source>%1
holds more than this game could read from it: %2.

Saving into it replaces the file with the game on the board, and what could not be read is lost. Save into it anyway?</source>
        <translation>%1
contient plus que ce que cette partie a pu en lire&#xa0;: %2.

Enregistrer dans ce fichier le remplace par la partie du plateau, et ce qui n’a pas pu être lu est perdu. Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
</context>
<context>
    <name>CNewGameDlg</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CNextStartNotes</name>
    <message>
        <source>Ostrel could not save its settings in
%1

because %2. What this run changed in them (the window&apos;s place, records, recent games) is not kept.</source>
        <translation>Ostrel n&apos;a pas pu enregistrer ses paramètres dans
%1

Motif&#xa0;: %2. Ce que cette session y a changé (la place de la fenêtre, les records, les parties récentes) n&apos;est pas conservé.</translation>
    </message>
    <message>
        <source>Ostrel could not read its settings file
%1

because %2. The file has been kept as
%3

The game starts with its usual settings.</source>
        <translation>Ostrel n&apos;a pas pu lire son fichier de paramètres
%1

Motif&#xa0;: %2. Le fichier a été conservé sous le nom
%3

Le jeu démarre avec ses paramètres habituels.</translation>
    </message>
    <message>
        <source>When Ostrel last ended, it could not save its settings in
%1

because %2. What that run changed in them (the window&apos;s place, records, recent games) was not kept.</source>
        <translation>Lorsque Ostrel s&apos;est terminé la dernière fois, il n&apos;a pas pu enregistrer ses paramètres dans
%1

Motif&#xa0;: %2. Ce que cette session y avait changé (la place de la fenêtre, les records, les parties récentes) n&apos;a pas été conservé.</translation>
    </message>
    <message>
        <source>Ostrel was ended while you were designing a puzzle that was not saved. The design was saved in
%1

and opens in the designer again.</source>
        <translation>Ostrel a été arrêté pendant que vous conceviez un puzzle non enregistré. La création a été enregistrée dans
%1

et s&apos;ouvre de nouveau dans le concepteur de puzzles.</translation>
    </message>
</context>
<context>
    <name>CPuzzleCodeDlg</name>
    <message>
        <source>Open Puzzle Code</source>
        <translation>Ouvrir un code de puzzle</translation>
    </message>
    <message>
        <source>&amp;Paste the puzzle code a friend sent you (it begins with %1):</source>
        <translation>&amp;Collez le code de puzzle qu&apos;un ami vous a envoyé (il commence par %1)&#xa0;:</translation>
    </message>
    <message>
        <source>Paste a puzzle code first.</source>
        <translation>Collez d&apos;abord un code de puzzle.</translation>
    </message>
    <message>
        <source>This is not a puzzle code Ostrel can read: %1. Check that it was copied whole and nothing in it was changed.</source>
        <translation>Ce n&apos;est pas un code de puzzle qu&apos;Ostrel sait lire&#xa0;: %1. Vérifiez qu&apos;il a été copié en entier et que rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <source>This code came through whole, but the puzzle in it cannot be played: %1. Nothing was opened.</source>
        <translation>Ce code est arrivé en entier, mais le puzzle qu&apos;il contient ne peut pas être joué&#xa0;: %1. Rien n&apos;a été ouvert.</translation>
    </message>
</context>
<context>
    <name>CRandomPuzzleDlg</name>
    <message>
        <source>Random Puzzle</source>
        <translation>Puzzle aléatoire</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2 cells (%n trias)</source>
        <translation>
            <numerusform>%1 × %2 cases (%n tria)</numerusform>
            <numerusform>%1 × %2 cases (%n trias)</numerusform>
        </translation>
    </message>
    <message>
        <source>How much guessing the puzzle takes: Easy puzzles lead the way, Expert ones hide it</source>
        <translation>La part de devinette du puzzle&#xa0;: les puzzles faciles montrent le chemin, les puzzles expert le cachent</translation>
    </message>
    <message>
        <source>&amp;Unique solution</source>
        <translation>Solution &amp;unique</translation>
    </message>
    <message>
        <source>The pieces fit together only one way, and its mirror image</source>
        <translation>Les pièces ne s&apos;assemblent que d&apos;une seule façon, et de son image miroir</translation>
    </message>
    <message>
        <source>The same size, pieces and seed always make the same puzzle</source>
        <translation>La même taille, le même nombre de pièces et la même graine donnent toujours le même puzzle</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Nouvelle graine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Board &amp;size:</source>
        <translation>&amp;Taille du plateau&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Pièces&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Création du puzzle...</translation>
    </message>
    <message>
        <source>No puzzle could be made from these choices (%1). Try another seed, grade or number of pieces.</source>
        <translation>Aucun puzzle n&apos;a pu être créé avec ces choix (%1). Essayez une autre graine, une autre difficulté ou un autre nombre de pièces.</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Difficulté&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 pieces cannot be: this size takes from %2 to %3 pieces.</source>
        <translation>%1 pièces, c&apos;est impossible&#xa0;: cette taille admet de %2 à %3 pièces.</translation>
    </message>
    <message>
        <source>From %1 to %2 pieces; fewer, larger pieces make a harder puzzle</source>
        <translation>De %1 à %2 pièces&#xa0;; des pièces moins nombreuses et plus grandes font un puzzle plus difficile</translation>
    </message>
</context>
<context>
    <name>CRecordsDlg</name>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Times solved</source>
        <translation>Fois résolu</translation>
    </message>
    <message>
        <source>The daily puzzle of this date</source>
        <translation>Le puzzle du jour de cette date</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Play the daily puzzle of the date chosen</source>
        <translation>Jouer le puzzle du jour de la date choisie</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Réinitialiser...</translation>
    </message>
    <message>
        <source>Clear every best time and count</source>
        <translation>Effacer tous les meilleurs temps et compteurs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Daily puzzle of &amp;date:</source>
        <translation>Puzzle du jour à la &amp;date&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Daily puzzles: %n days solved, streak %1</source>
        <translation>
            <numerusform>Puzzles du jour&#xa0;: %n jour résolu, série de %1</numerusform>
            <numerusform>Puzzles du jour&#xa0;: %n jours résolus, série de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Do you want to clear every best time and count of solved puzzles?</source>
        <translation>Voulez-vous effacer tous les meilleurs temps et le nombre de puzzles résolus&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CWelcomeCard</name>
    <message>
        <source>Welcome to Ostrel</source>
        <translation>Bienvenue dans Ostrel</translation>
    </message>
    <message>
        <source>Drag a piece onto the board.</source>
        <translation>Faites glisser une pièce sur le plateau.</translation>
    </message>
    <message>
        <source>Turn it over with the arrow keys or the red arrows.</source>
        <translation>Retournez-la avec les touches fléchées ou les flèches rouges.</translation>
    </message>
    <message>
        <source>Cover every tria (the small triangles) to solve the puzzle.</source>
        <translation>Couvrez chaque tria (les petits triangles) pour résoudre le puzzle.</translation>
    </message>
    <message>
        <source>H gives a hint; Ctrl+Z takes a move back.</source>
        <translation>H donne un indice&#xa0;; Ctrl+Z annule un coup.</translation>
    </message>
    <message>
        <source>Ctrl+wheel or Ctrl++ and Ctrl+- zoom, Ctrl+0 fits; F11 is full screen.</source>
        <translation>Ctrl+molette ou Ctrl++ et Ctrl+- zooment, Ctrl+0 ajuste&#xa0;; F11 passe en plein écran.</translation>
    </message>
    <message>
        <source>Click or press a key to start.</source>
        <translation>Cliquez ou appuyez sur une touche pour commencer.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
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
            <numerusform>%n rangée</numerusform>
            <numerusform>%n rangées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n colonne</numerusform>
            <numerusform>%n colonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces</source>
        <translation>
            <numerusform>%n pièce</numerusform>
            <numerusform>%n pièces</numerusform>
        </translation>
    </message>
    <message>
        <source>Not solved yet</source>
        <translation>Pas encore résolu</translation>
    </message>
    <message>
        <source>Best time %1</source>
        <translation>Meilleur temps&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PuzzleOnBoard</name>
    <message>
        <source>Novice</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Défi</translation>
    </message>
    <message>
        <source>Cryptic</source>
        <translation>Énigme</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A level&apos;s name: %1 its band (&quot;Novice&quot;), %2 its number in the band.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Random %1×%2, %n pieces</source>
        <translation>
            <numerusform>Aléatoire %1×%2, %n pièce</numerusform>
            <numerusform>Aléatoire %1×%2, %n pièces</numerusform>
        </translation>
    </message>
    <message>
        <source>Any grade</source>
        <translation>Toute difficulté</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, graine %2</translation>
    </message>
    <message>
        <source>Daily puzzle %1, %2</source>
        <translation>Puzzle du jour %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Designed %1×%2, %n pieces</source>
        <translation>
            <numerusform>Créé %1×%2, %n pièce</numerusform>
            <numerusform>Créé %1×%2, %n pièces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle code %1×%2, %n pieces</source>
        <translation>
            <numerusform>Code de puzzle %1×%2, %n pièce</numerusform>
            <numerusform>Code de puzzle %1×%2, %n pièces</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved game from damaged %1</source>
        <translation>Partie non enregistrée du fichier endommagé %1</translation>
    </message>
</context>
</TS>
