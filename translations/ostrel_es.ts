<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ostrel Version 1.2</source>
        <translation>Ostrel versión 1.2</translation>
    </message>
    <message>
        <source>Copyright (C) 2001-2026 Lumetra. GNU GPL version 3 or later.</source>
        <translation>Copyright (C) 2001-2026 Lumetra. GNU GPL versión 3 o posterior.</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>Acerca de Ostrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CCtrlStatus</name>
    <message>
        <source>Ostrel Ready</source>
        <translation>Ostrel está listo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>ROWS %1</source>
        <extracomment>Status bar pane: the rows of the board; keep it short.</extracomment>
        <translation>FILAS %1</translation>
    </message>
    <message>
        <source>COLS %1</source>
        <extracomment>Status bar pane: the columns of the board; keep it short.</extracomment>
        <translation>COLUMNAS %1</translation>
    </message>
</context>
<context>
    <name>CDesignCanvas</name>
    <message>
        <source>Design board</source>
        <translation>Tablero de diseño</translation>
    </message>
</context>
<context>
    <name>CDesignerWindow</name>
    <message numerus="yes">
        <source>%Ln ways</source>
        <translation>
            <numerusform>%Ln manera</numerusform>
            <numerusform>%Ln maneras</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle Designer — Ostrel</source>
        <translation>Diseñador de puzles — Ostrel</translation>
    </message>
    <message>
        <source>%1 rows × %2 columns (%3 trias)</source>
        <translation>%1 filas × %2 columnas (%3 trias)</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Tablero:</translation>
    </message>
    <message>
        <source>&amp;New Piece</source>
        <translation>&amp;Nueva pieza</translation>
    </message>
    <message>
        <source>Paint a piece of its own from now on (N)</source>
        <translation>Pintar a partir de ahora una pieza aparte (N)</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>Goma de &amp;borrar</translation>
    </message>
    <message>
        <source>Take trias out of their pieces; a stroke with the right button erases too (E)</source>
        <translation>Sacar trias de sus piezas; un trazo con el botón derecho también borra (E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation>Deshacer el último trazo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Paint the last stroke taken back again</source>
        <translation>Volver a pintar el último trazo deshecho</translation>
    </message>
    <message>
        <source>&amp;Open Design...</source>
        <translation>&amp;Abrir diseño...</translation>
    </message>
    <message>
        <source>Open a saved design or game to design on</source>
        <translation>Abrir un diseño o una partida guardados para diseñar sobre ellos</translation>
    </message>
    <message>
        <source>&amp;Save Design...</source>
        <translation>&amp;Guardar diseño...</translation>
    </message>
    <message>
        <source>Save the design as a puzzle file that any Ostrel opens</source>
        <translation>Guardar el diseño como un archivo de puzle que cualquier Ostrel puede abrir</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>Lay the pieces out around the board and play the design</source>
        <translation>Repartir las piezas alrededor del tablero y jugar el diseño</translation>
    </message>
    <message>
        <source>Drag over the trias to paint the current piece. Arrows move the cursor, Space paints under it.</source>
        <translation>Arrastra sobre los trias para pintar la pieza actual. Las flechas mueven el cursor y Espacio pinta debajo de él.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verdict&lt;/b&gt;</source>
        <translation>&lt;b&gt;Veredicto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel Count</source>
        <translation>&amp;Cancelar recuento</translation>
    </message>
    <message>
        <source>Stop counting the ways; the ways found so far are shown</source>
        <translation>Detener el recuento de maneras; se muestran las encontradas hasta ahora</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Borrando</translation>
    </message>
    <message>
        <source>Painting piece %1</source>
        <translation>Pintando la pieza %1</translation>
    </message>
    <message>
        <source>Counting the ways...</source>
        <translation>Contando las maneras...</translation>
    </message>
    <message>
        <source>No pieces yet: paint trias into pieces.</source>
        <translation>Aún no hay piezas: pinta trias para formar piezas.</translation>
    </message>
    <message>
        <source>Cannot be solved yet: %1 in no piece.</source>
        <translation>Aún no se puede resolver: %1 sin pieza.</translation>
    </message>
    <message>
        <source>Not counted.</source>
        <translation>Sin contar.</translation>
    </message>
    <message>
        <source>Count cancelled after %1.</source>
        <translation>Recuento cancelado: %1 hasta el momento.</translation>
    </message>
    <message>
        <source>At least %1: the player has many ways to go.</source>
        <translation>Al menos %1: el jugador tiene muchos caminos posibles.</translation>
    </message>
    <message>
        <source>0 ways: the pieces cannot tile the board.</source>
        <translation>0 maneras: las piezas no pueden cubrir el tablero.</translation>
    </message>
    <message>
        <source>2 ways: exactly 2, the puzzle and its mirror. A good puzzle.</source>
        <translation>2 maneras: exactamente 2, el puzle y su imagen especular. Un buen puzle.</translation>
    </message>
    <message>
        <source>%1, counted exactly.</source>
        <translation>%1, recuento exacto.</translation>
    </message>
    <message>
        <source>Every tria is in a piece.</source>
        <translation>Todos los trias están en una pieza.</translation>
    </message>
    <message>
        <source>%1 in no piece.</source>
        <translation>%1 sin pieza.</translation>
    </message>
    <message>
        <source>Each piece is connected.</source>
        <translation>Cada pieza forma un solo bloque.</translation>
    </message>
    <message>
        <source>Piece %1 is in parts that do not share an edge.</source>
        <translation>La pieza %1 está dividida en partes que no comparten ningún lado.</translation>
    </message>
    <message>
        <source>Warning: larger than any piece of the built-in levels (%2 trias): piece %1.</source>
        <translation>Aviso: más grande que cualquier pieza de los niveles incluidos (%2 trias): pieza %1.</translation>
    </message>
    <message>
        <source>Warning: a single tria: piece %1.</source>
        <translation>Aviso: un solo tria: pieza %1.</translation>
    </message>
    <message>
        <source>More ways than the puzzle and its mirror: the player may find a way you did not mean.</source>
        <translation>Más maneras que el puzle y su imagen especular: el jugador puede encontrar una solución que no pretendías.</translation>
    </message>
    <message>
        <source>Every tria must be in a piece before the design can be played: %1 in none.</source>
        <translation>Todos los trias deben estar en una pieza para poder jugar el diseño: %1 sin pieza.</translation>
    </message>
    <message>
        <source>The design cannot be played yet:
%1</source>
        <translation>Aún no se puede jugar el diseño:
%1</translation>
    </message>
    <message>
        <source>Do you want to save the puzzle you are designing?</source>
        <translation>¿Quieres guardar el puzle que estás diseñando?</translation>
    </message>
    <message>
        <source>Not an Ostrel game.</source>
        <translation>No es una partida de Ostrel.</translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr);;All Files (*)</source>
        <translation>Archivos de partida de Ostrel (*.otr);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Ostrel could not open
%1

%2</source>
        <translation>Ostrel no pudo abrir
%1

%2</translation>
    </message>
    <message>
        <source>The design could not be saved to
%1

%2</source>
        <translation>No se pudo guardar el diseño en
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
        <translation>Archivos de partida de Ostrel (*.otr)</translation>
    </message>
</context>
<context>
    <name>CGameSession</name>
    <message>
        <source>Time spent on this puzzle</source>
        <translation>Tiempo dedicado a este puzle</translation>
    </message>
    <message>
        <source>Making the daily puzzle of %1...</source>
        <translation>Creando el puzle diario del %1...</translation>
    </message>
    <message>
        <source>The daily puzzle of %1 could not be made: %2</source>
        <translation>No se pudo crear el puzle diario del %1: %2</translation>
    </message>
    <message>
        <source>The next puzzle could not be made: %1</source>
        <translation>No se pudo crear el siguiente puzle: %1</translation>
    </message>
    <message>
        <source>%1 solved in %2</source>
        <translation>%1 resuelto en %2</translation>
    </message>
    <message>
        <source>%1 solved in %2 (best %3)</source>
        <translation>%1 resuelto en %2 (récord %3)</translation>
    </message>
    <message>
        <source>%1 solved in %2; daily streak: %3</source>
        <translation>%1 resuelto en %2; racha diaria: %3</translation>
    </message>
    <message>
        <source>%1 solved in %2, the first time</source>
        <translation>%1 resuelto en %2, por primera vez</translation>
    </message>
    <message>
        <source>%1 solved in %2, a new best (was %3)</source>
        <translation>%1 resuelto en %2, nuevo récord (antes %3)</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>en</source>
        <extracomment>The folder of the help pages in this language: its code, as the name of this translation file has it.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>Ostrel Help</source>
        <translation>Ayuda de Ostrel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Ostrel Help - %1</source>
        <extracomment>The help window&apos;s title: the program&apos;s help and the page shown.</extracomment>
        <translation>Ayuda de Ostrel - %1</translation>
    </message>
</context>
<context>
    <name>CHintRunner</name>
    <message>
        <source>Piece %1 fits the outline turned over both ways</source>
        <translation>La pieza %1 encaja en el contorno volteada en ambos sentidos</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline turned over left to right</source>
        <translation>La pieza %1 encaja en el contorno volteada de izquierda a derecha</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline turned over top to bottom</source>
        <translation>La pieza %1 encaja en el contorno volteada de arriba abajo</translation>
    </message>
    <message>
        <source>Piece %1 fits the outline as it lies</source>
        <translation>La pieza %1 encaja en el contorno tal como está</translation>
    </message>
    <message>
        <source>The placed pieces cannot all stay: lift piece %1</source>
        <translation>No pueden quedarse todas las piezas colocadas: levanta la pieza %1</translation>
    </message>
    <message>
        <source>The placed pieces cannot all stay: lift piece %1 and more</source>
        <translation>No pueden quedarse todas las piezas colocadas: levanta la pieza %1 y otras</translation>
    </message>
    <message>
        <source>The board is already solved</source>
        <translation>El tablero ya está resuelto</translation>
    </message>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Este puzle no tiene solución</translation>
    </message>
    <message>
        <source>No hint found in time</source>
        <translation>No se encontró ninguna pista a tiempo</translation>
    </message>
</context>
<context>
    <name>CKorvanView</name>
    <message>
        <source>Select a piece first</source>
        <translation>Primero selecciona una pieza</translation>
    </message>
    <message>
        <source>Looking for a hint for piece %1...</source>
        <translation>Buscando una pista para la pieza %1...</translation>
    </message>
    <message>
        <source>Turn the current piece over left to right (Left or Right arrow key)</source>
        <translation>Voltear la pieza seleccionada de izquierda a derecha (tecla de flecha izquierda o derecha)</translation>
    </message>
    <message>
        <source>Turn the current piece over top to bottom (Up or Down arrow key)</source>
        <translation>Voltear la pieza seleccionada de arriba abajo (tecla de flecha arriba o abajo)</translation>
    </message>
    <message>
        <source>There is no room around the board for the pieces: widen the window</source>
        <translation>No hay sitio alrededor del tablero para las piezas: ensancha la ventana</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>Random &amp;Puzzle...</source>
        <translation>Puzle &amp;aleatorio...</translation>
    </message>
    <message>
        <source>Start a new puzzle made at random, of the size you choose</source>
        <translation>Empezar un puzle creado al azar, del tamaño que elijas</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>Puzle &amp;diario</translation>
    </message>
    <message>
        <source>Start today&apos;s puzzle, the same for every player, easiest on Mondays</source>
        <translation>Empezar el puzle de hoy, el mismo para todos los jugadores, más fácil los lunes</translation>
    </message>
    <message>
        <source>Open an existing Ostrel game file</source>
        <translation>Abrir un archivo de partida de Ostrel existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translation>Guardar la partida actual</translation>
    </message>
    <message>
        <source>Save the current game in a new Ostrel file</source>
        <translation>Guardar la partida actual en un archivo de Ostrel nuevo</translation>
    </message>
    <message>
        <source>&amp;Recent Game</source>
        <translation>Partida &amp;reciente</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit Ostrel</source>
        <translation>Salir de Ostrel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last move</source>
        <translation>Deshacer el último movimiento</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the last move undone</source>
        <translation>Rehacer el último movimiento deshecho</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <source>Spin game board</source>
        <translation>Girar el tablero de juego</translation>
    </message>
    <message>
        <source>&amp;Tria Grid</source>
        <translation>&amp;Cuadrícula de trias</translation>
    </message>
    <message>
        <source>Toggle tria grid</source>
        <translation>Mostrar u ocultar la cuadrícula de trias</translation>
    </message>
    <message>
        <source>&amp;Indices</source>
        <translation>&amp;Números de trias</translation>
    </message>
    <message>
        <source>Toggle tria indices</source>
        <translation>Mostrar u ocultar los números de los trias</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Show where the current piece goes</source>
        <translation>Mostrar dónde va la pieza seleccionada</translation>
    </message>
    <message>
        <source>&amp;Gather Pieces</source>
        <translation>&amp;Reunir piezas</translation>
    </message>
    <message>
        <source>Bring the pieces not placed back into sight around the board</source>
        <translation>Traer de nuevo a la vista, alrededor del tablero, las piezas no colocadas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>Ostrel help topics</source>
        <translation>Temas de ayuda de Ostrel</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Récords...</translation>
    </message>
    <message>
        <source>Show your best times and how often you solved each puzzle</source>
        <translation>Mostrar tus mejores tiempos y cuántas veces has resuelto cada puzle</translation>
    </message>
    <message>
        <source>&amp;About Ostrel...</source>
        <translation>&amp;Acerca de Ostrel...</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>Acerca de Ostrel</translation>
    </message>
    <message>
        <source>Open this game</source>
        <translation>Abrir esta partida</translation>
    </message>
    <message>
        <source>Ostrel could not open
%1

%2</source>
        <translation>Ostrel no pudo abrir
%1

%2</translation>
    </message>
    <message>
        <source>The game could not be saved to
%1

%2

Do you want to save it under another name?</source>
        <translation>No se pudo guardar la partida en
%1

%2

¿Quieres guardarla con otro nombre?</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to the current game?</source>
        <translation>¿Quieres guardar los cambios que has hecho en la partida actual?</translation>
    </message>
    <message>
        <source>Ostrel Game Files (*.otr)</source>
        <translation>Archivos de partida de Ostrel (*.otr)</translation>
    </message>
    <message>
        <source>Ostrel could not use its settings file
%1

because %2. The game starts with its usual settings, and keeps none of this run&apos;s there.</source>
        <translation>Ostrel no pudo usar su archivo de configuración
%1

Motivo: %2. El juego empieza con su configuración habitual y no guarda allí nada de esta sesión.</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened:
%1

Overwrite it (Yes), save under another name (No), or cancel?</source>
        <translation>Otro programa ha cambiado el archivo desde que se abrió:
%1

¿Sobrescribirlo (Sí), guardarlo con otro nombre (No) o cancelar?</translation>
    </message>
    <message>
        <source>D&amp;esign Puzzle...</source>
        <translation>Dis&amp;eñar puzle...</translation>
    </message>
    <message>
        <source>Make a puzzle of your own: paint pieces and see at once whether it can be solved</source>
        <translation>Crear un puzle propio: pintar piezas y ver al instante si se puede resolver</translation>
    </message>
    <message>
        <source>&amp;Back to Design</source>
        <translation>&amp;Volver al diseño</translation>
    </message>
    <message>
        <source>Return to the designer from the designed puzzle you are playing</source>
        <translation>Volver al diseñador desde el puzle diseñado que estás jugando</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle Code</source>
        <translation>Co&amp;piar código del puzle</translation>
    </message>
    <message>
        <source>Put a short code of the puzzle on the board, as it started, on the clipboard</source>
        <translation>Copiar al portapapeles un código corto del puzle del tablero, tal como empezó</translation>
    </message>
    <message>
        <source>Open P&amp;uzzle Code...</source>
        <translation>Abrir código de p&amp;uzle...</translation>
    </message>
    <message>
        <source>Start the puzzle of a code someone sent you</source>
        <translation>Empezar el puzle de un código que te hayan enviado</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Show the board larger</source>
        <translation>Mostrar el tablero más grande</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <source>Show the board smaller</source>
        <translation>Mostrar el tablero más pequeño</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <source>Fit the board to the window&apos;s height</source>
        <translation>Ajustar el tablero a la altura de la ventana</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Pan&amp;talla completa</translation>
    </message>
    <message>
        <source>Fill the whole screen with the game</source>
        <translation>Ocupar toda la pantalla con el juego</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>Show how to play, over the board</source>
        <translation>Mostrar cómo se juega, sobre el tablero</translation>
    </message>
    <message>
        <source>The puzzle on the board has no code: %1.</source>
        <translation>El puzle del tablero no tiene código: %1.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s code is on the clipboard (%1 characters): paste it into a message.</source>
        <translation>El código del puzle está en el portapapeles (%1 caracteres): pégalo en un mensaje.</translation>
    </message>
    <message>
        <source>Read with losses from %1: the file is kept as it is; Save As keeps this game</source>
        <translation>Leída con pérdidas de %1: el archivo se queda como está; «Guardar como» conserva esta partida</translation>
    </message>
    <message>
        <source>The game in
%1
can never be finished: %2.

The board shows what the file holds. The file is kept as it is: the game is saved only where you choose with Save As.</source>
        <translation>La partida de
%1
nunca podrá terminarse: %2.

El tablero muestra lo que contiene el archivo. El archivo se queda como está: la partida solo se guarda donde elijas con «Guardar como».</translation>
    </message>
    <message>
        <source>It holds more than the game could read from it.</source>
        <translation>Contiene más de lo que la partida pudo leer de él.</translation>
    </message>
    <message>
        <source>%1
holds more than this game could read from it: %2.

Saving into it replaces the file with the game on the board, and what could not be read is lost. Save into it anyway?</source>
        <translation>%1
contiene más de lo que esta partida pudo leer de él: %2.

Guardar en él sustituye el archivo por la partida del tablero, y lo que no se pudo leer se pierde. ¿Guardar en él de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
</context>
<context>
    <name>CNewGameDlg</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CNextStartNotes</name>
    <message>
        <source>Ostrel could not save its settings in
%1

because %2. What this run changed in them (the window&apos;s place, records, recent games) is not kept.</source>
        <translation>Ostrel no pudo guardar su configuración en
%1

Motivo: %2. Lo que esta sesión cambió en ella (la posición de la ventana, los récords, las partidas recientes) no se conserva.</translation>
    </message>
    <message>
        <source>Ostrel could not read its settings file
%1

because %2. The file has been kept as
%3

The game starts with its usual settings.</source>
        <translation>Ostrel no pudo leer su archivo de configuración
%1

Motivo: %2. El archivo se ha conservado como
%3

El juego empieza con su configuración habitual.</translation>
    </message>
    <message>
        <source>When Ostrel last ended, it could not save its settings in
%1

because %2. What that run changed in them (the window&apos;s place, records, recent games) was not kept.</source>
        <translation>La última vez que Ostrel terminó, no pudo guardar su configuración en
%1

Motivo: %2. Lo que aquella sesión cambió en ella (la posición de la ventana, los récords, las partidas recientes) no se conservó.</translation>
    </message>
    <message>
        <source>Ostrel was ended while you were designing a puzzle that was not saved. The design was saved in
%1

and opens in the designer again.</source>
        <translation>Ostrel se cerró mientras diseñabas un puzle sin guardar. El diseño se guardó en
%1

y se abre de nuevo en el diseñador de puzles.</translation>
    </message>
</context>
<context>
    <name>CPuzzleCodeDlg</name>
    <message>
        <source>Open Puzzle Code</source>
        <translation>Abrir código de puzle</translation>
    </message>
    <message>
        <source>&amp;Paste the puzzle code a friend sent you (it begins with %1):</source>
        <translation>&amp;Pega el código de puzle que te envió un amigo (empieza por %1):</translation>
    </message>
    <message>
        <source>Paste a puzzle code first.</source>
        <translation>Primero pega un código de puzle.</translation>
    </message>
    <message>
        <source>This is not a puzzle code Ostrel can read: %1. Check that it was copied whole and nothing in it was changed.</source>
        <translation>Este no es un código de puzle que Ostrel pueda leer: %1. Comprueba que se copió entero y que no se cambió nada.</translation>
    </message>
    <message>
        <source>This code came through whole, but the puzzle in it cannot be played: %1. Nothing was opened.</source>
        <translation>Este código ha llegado entero, pero el puzle que contiene no se puede jugar: %1. No se ha abierto nada.</translation>
    </message>
</context>
<context>
    <name>CRandomPuzzleDlg</name>
    <message>
        <source>Random Puzzle</source>
        <translation>Puzle aleatorio</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2 cells (%n trias)</source>
        <translation>
            <numerusform>%1 × %2 celdas (%n tria)</numerusform>
            <numerusform>%1 × %2 celdas (%n trias)</numerusform>
        </translation>
    </message>
    <message>
        <source>How much guessing the puzzle takes: Easy puzzles lead the way, Expert ones hide it</source>
        <translation>Cuánto hay que adivinar: los puzles fáciles muestran el camino, los de experto lo esconden</translation>
    </message>
    <message>
        <source>&amp;Unique solution</source>
        <translation>Solución ú&amp;nica</translation>
    </message>
    <message>
        <source>The pieces fit together only one way, and its mirror image</source>
        <translation>Las piezas encajan de una sola manera, y en su imagen especular</translation>
    </message>
    <message>
        <source>The same size, pieces and seed always make the same puzzle</source>
        <translation>El mismo tamaño, número de piezas y semilla dan siempre el mismo puzle</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>Nue&amp;va semilla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Board &amp;size:</source>
        <translation>&amp;Tamaño del tablero:</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Piezas:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Dificultad:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Creando el puzle...</translation>
    </message>
    <message>
        <source>No puzzle could be made from these choices (%1). Try another seed, grade or number of pieces.</source>
        <translation>No se pudo crear ningún puzle con estas opciones (%1). Prueba con otra semilla, dificultad o número de piezas.</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Dificultad: %1</translation>
    </message>
    <message>
        <source>%1 pieces cannot be: this size takes from %2 to %3 pieces.</source>
        <translation>No puede haber %1 piezas: este tamaño admite de %2 a %3 piezas.</translation>
    </message>
    <message>
        <source>From %1 to %2 pieces; fewer, larger pieces make a harder puzzle</source>
        <translation>De %1 a %2 piezas; menos piezas, y más grandes, dan un puzle más difícil</translation>
    </message>
</context>
<context>
    <name>CRecordsDlg</name>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzle</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Times solved</source>
        <translation>Veces resuelto</translation>
    </message>
    <message>
        <source>The daily puzzle of this date</source>
        <translation>El puzle diario de esta fecha</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>Play the daily puzzle of the date chosen</source>
        <translation>Jugar el puzle diario de la fecha elegida</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Restablecer...</translation>
    </message>
    <message>
        <source>Clear every best time and count</source>
        <translation>Borrar todos los mejores tiempos y recuentos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Daily puzzle of &amp;date:</source>
        <translation>Puzle diario de la &amp;fecha:</translation>
    </message>
    <message numerus="yes">
        <source>Daily puzzles: %n days solved, streak %1</source>
        <translation>
            <numerusform>Puzles diarios: %n día resuelto, racha de %1</numerusform>
            <numerusform>Puzles diarios: %n días resueltos, racha de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Do you want to clear every best time and count of solved puzzles?</source>
        <translation>¿Quieres borrar todos los mejores tiempos y el recuento de puzles resueltos?</translation>
    </message>
</context>
<context>
    <name>CWelcomeCard</name>
    <message>
        <source>Welcome to Ostrel</source>
        <translation>Te damos la bienvenida a Ostrel</translation>
    </message>
    <message>
        <source>Drag a piece onto the board.</source>
        <translation>Arrastra una pieza al tablero.</translation>
    </message>
    <message>
        <source>Turn it over with the arrow keys or the red arrows.</source>
        <translation>Voltéala con las teclas de flecha o con las flechas rojas.</translation>
    </message>
    <message>
        <source>Cover every tria (the small triangles) to solve the puzzle.</source>
        <translation>Cubre todos los trias (los triángulos pequeños) para resolver el puzle.</translation>
    </message>
    <message>
        <source>H gives a hint; Ctrl+Z takes a move back.</source>
        <translation>H da una pista; Ctrl+Z deshace un movimiento.</translation>
    </message>
    <message>
        <source>Ctrl+wheel or Ctrl++ and Ctrl+- zoom, Ctrl+0 fits; F11 is full screen.</source>
        <translation>Ctrl+rueda o Ctrl++ y Ctrl+- amplían o reducen, Ctrl+0 ajusta a la ventana; F11 pone pantalla completa.</translation>
    </message>
    <message>
        <source>Click or press a key to start.</source>
        <translation>Haz clic o pulsa una tecla para empezar.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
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
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces</source>
        <translation>
            <numerusform>%n pieza</numerusform>
            <numerusform>%n piezas</numerusform>
        </translation>
    </message>
    <message>
        <source>Not solved yet</source>
        <translation>Aún sin resolver</translation>
    </message>
    <message>
        <source>Best time %1</source>
        <translation>Mejor tiempo %1</translation>
    </message>
</context>
<context>
    <name>PuzzleOnBoard</name>
    <message>
        <source>Novice</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Desafío</translation>
    </message>
    <message>
        <source>Cryptic</source>
        <translation>Enigma</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A level&apos;s name: %1 its band (&quot;Novice&quot;), %2 its number in the band.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Random %1×%2, %n pieces</source>
        <translation>
            <numerusform>Aleatorio %1×%2, %n pieza</numerusform>
            <numerusform>Aleatorio %1×%2, %n piezas</numerusform>
        </translation>
    </message>
    <message>
        <source>Any grade</source>
        <translation>Cualquier dificultad</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, semilla %2</translation>
    </message>
    <message>
        <source>Daily puzzle %1, %2</source>
        <translation>Puzle diario %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Designed %1×%2, %n pieces</source>
        <translation>
            <numerusform>Diseñado %1×%2, %n pieza</numerusform>
            <numerusform>Diseñado %1×%2, %n piezas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle code %1×%2, %n pieces</source>
        <translation>
            <numerusform>Código de puzle %1×%2, %n pieza</numerusform>
            <numerusform>Código de puzle %1×%2, %n piezas</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved game from damaged %1</source>
        <translation>Partida sin guardar del archivo dañado %1</translation>
    </message>
</context>
</TS>
