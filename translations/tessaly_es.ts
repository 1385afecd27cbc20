<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../ui/accessibility.cpp" line="+38"/>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board maker</source>
        <translation>Creador de tableros</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tile pixel diameter</source>
        <translation>Diámetro de casilla en píxeles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any whole number of pixels; hexadecimal can be pasted after &quot;$&quot;, &quot;x&quot; or &quot;0x&quot;</source>
        <translation>Cualquier número entero de píxeles; puedes pegar un número hexadecimal después de «$», «x» o «0x»</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture of the 19-tile board</source>
        <translation>Imagen del tablero de 19 casillas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hexagonal tiles numbered 1 to 19 in reading order</source>
        <translation>Casillas hexagonales numeradas del 1 al 19 en orden de lectura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Opens the project&apos;s web page (%1)</source>
        <translation>Abre la página web del proyecto (%1)</translation>
    </message>
</context>
<context>
    <name>BoardExport</name>
    <message>
        <location filename="../ui/board_export.cpp" line="+32"/>
        <source>nothing is drawn yet</source>
        <translation>todavía no hay nada dibujado</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>La impresora «%1» no está disponible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer &quot;%1&quot; could not start printing.</source>
        <translation>La impresora «%1» no ha podido empezar a imprimir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer &quot;%1&quot; reported an error while printing.</source>
        <translation>La impresora «%1» ha avisado de un error al imprimir.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The board could not be printed to &quot;%1&quot;: %2</source>
        <translation>No se ha podido imprimir el tablero en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>BoardPages</name>
    <message>
        <location filename="../documents/board_writer.cpp" line="+26"/>
        <location filename="../ui/board_export.cpp" line="-6"/>
        <source>Tessaly puzzle sheet</source>
        <translation>Hoja de rompecabezas de Tessaly</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/board_export.cpp" line="+1"/>
        <source>Tessaly board</source>
        <translation>Tablero de Tessaly</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/board_export.cpp" line="-2"/>
        <source>Tessaly field</source>
        <translation>Fondo de Tessaly</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drawn by tessaly-render</source>
        <translation>Dibujado por tessaly-render</translation>
    </message>
    <message>
        <location filename="../documents/print_layout.cpp" line="+108"/>
        <source>Scaled to %1 %</source>
        <translation>Reducido al %1 %</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <location filename="../language/board_words_tr.cpp" line="+29"/>
        <source>Empty field</source>
        <comment>empty</comment>
        <translation>Área de dibujo vacía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 round tile</source>
        <comment>tiles.round.one</comment>
        <translation>1 casilla redonda</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n round tiles</source>
        <comment>tiles.round</comment>
        <translation>
            <numerusform>%n casilla redonda</numerusform>
            <numerusform>%n casillas redondas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 hexagonal tile</source>
        <comment>tiles.hexagonal.one</comment>
        <translation>1 casilla hexagonal</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n hexagonal tiles</source>
        <comment>tiles.hexagonal</comment>
        <translation>
            <numerusform>%n casilla hexagonal</numerusform>
            <numerusform>%n casillas hexagonales</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pixel</source>
        <comment>pixels.one</comment>
        <translation>%1 píxel</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 pixels</source>
        <comment>pixels</comment>
        <translation>
            <numerusform>%1 píxel</numerusform>
            <numerusform>%1 píxeles</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 across</source>
        <comment>size.drawn</comment>
        <translation>%1 de ancho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diameter %1, drawn %2 across</source>
        <comment>size.differs</comment>
        <translation>diámetro %1, dibujo de %2 de ancho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diameter %1, drawn with no size at the centre</source>
        <comment>size.none</comment>
        <translation>diámetro %1, dibujo sin tamaño en el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long row</source>
        <comment>orientation.row</comment>
        <translation>fila larga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long column</source>
        <comment>orientation.column</comment>
        <translation>columna larga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2, %3</source>
        <comment>board</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2, %3, turned half a turn about the centre</source>
        <comment>board.turned</comment>
        <translation>%1, %2, %3, con media vuelta alrededor del centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <comment>board.no-size</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle sheet: %1</source>
        <comment>puzzle</comment>
        <translation>Hoja de rompecabezas: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle sheet: %1; corner hint %2</source>
        <comment>puzzle.hint.one</comment>
        <translation>Hoja de rompecabezas: %1; pista en la esquina %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Puzzle sheet: %1; corner hints %2</source>
        <comment>puzzle.hints</comment>
        <translation>
            <numerusform>Hoja de rompecabezas: %1; pista en la esquina %2</numerusform>
            <numerusform>Hoja de rompecabezas: %1; pistas en las esquinas %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <comment>hints.between</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2</source>
        <comment>hints.last</comment>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../formats/compact_pdf.cpp" line="+915"/>
        <source>a PDF without pages</source>
        <translation>un PDF sin páginas</translation>
    </message>
    <message>
        <location line="+215"/>
        <location filename="../formats/device_write.cpp" line="+16"/>
        <source>cannot start drawing</source>
        <translation>no se puede empezar a dibujar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../formats/device_write.cpp" line="+3"/>
        <source>cannot finish drawing</source>
        <translation>no se puede terminar de dibujar</translation>
    </message>
    <message>
        <location filename="../formats/device_write.cpp" line="+26"/>
        <source>write failed</source>
        <translation>no se ha podido escribir</translation>
    </message>
    <message>
        <location filename="../formats/font_subset.cpp" line="+205"/>
        <source>the font file is too large</source>
        <translation>el archivo de la fuente es demasiado grande</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the font has no glyphs or no metrics</source>
        <translation>la fuente no tiene glifos o no tiene medidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the font has more glyphs than a PDF names</source>
        <translation>la fuente tiene más glifos de los que un PDF puede nombrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the font&apos;s CFF outlines are CID-keyed</source>
        <translation>los contornos CFF de la fuente están indexados por CID</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the font has neither TrueType nor CFF outlines</source>
        <translation>la fuente no tiene contornos TrueType ni CFF</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+4"/>
        <source>the font cannot be subset</source>
        <translation>no se puede extraer un subconjunto de la fuente</translation>
    </message>
    <message>
        <location filename="../formats/fonts.cpp" line="+152"/>
        <source>the font %1</source>
        <translation>la fuente %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the default font &quot;%1&quot;</source>
        <translation>la fuente predeterminada «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has no glyphs here, nor could fontconfig find %2</source>
        <translation>%1 no tiene glifos aquí, y fontconfig no ha encontrado %2</translation>
    </message>
    <message>
        <location filename="../formats/safe_file.cpp" line="+225"/>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>es un enlace simbólico a un archivo que no existe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file its link leads to moved while it was being written</source>
        <translation>el archivo al que lleva su enlace se ha movido mientras se escribía</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <location filename="../ui/game_board_output.cpp" line="+38"/>
        <source>%1 × %2 %3 sheets</source>
        <translation>%1 × %2 hojas %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (%1 rows of %2)</source>
        <translation> (%1 filas de %2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>turned</source>
        <translation>apaisada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>upright</source>
        <translation>vertical</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mm cells fit on one %2 sheet, %3.</source>
        <translation>Las casillas de %1 mm caben en una hoja %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mm cells need %2, %3, and a first page that shows how to join them.</source>
        <translation>Las casillas de %1 mm necesitan %2, %3, y una primera página que explica cómo unirlas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, %2: cells %3 mm across.</source>
        <translation>En %1, %2: casillas de %3 mm de ancho.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mm cells do not fit on one %2 sheet: the board shrinks to %3 mm cells.</source>
        <translation>Las casillas de %1 mm no caben en una hoja %2: el tablero se reduce a casillas de %3 mm.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As a poster, %1 mm cells need %2.</source>
        <translation>Como póster, las casillas de %1 mm necesitan %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A poster with %1 mm cells would need more than %2 sheets. Choose smaller cells.</source>
        <translation>Un póster con casillas de %1 mm necesitaría más de %2 hojas. Elige casillas más pequeñas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A picture with %1 mm cells is too large for a PNG file. Choose smaller cells, or save it as PDF or SVG.</source>
        <translation>Una imagen con casillas de %1 mm es demasiado grande para un archivo PNG. Elige casillas más pequeñas o guárdala como PDF o SVG.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The cell size must be %1 to %2 mm.</source>
        <translation>El tamaño de las casillas tiene que ser de %1 a %2 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The laser&apos;s kerf must be 0 to %1 mm.</source>
        <translation>El ancho de corte del láser tiene que ser de 0 a %1 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board cannot be made with these choices.</source>
        <translation>El tablero no se puede hacer con estas opciones.</translation>
    </message>
</context>
<context>
    <name>GameBoardPages</name>
    <message>
        <location filename="../documents/game_board_writer.cpp" line="+48"/>
        <source>Tessaly game board</source>
        <translation>Tablero de juego de Tessaly</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>cells %1 mm across, scale %2 % of the %3 mm asked</source>
        <translation>casillas de %1 mm, escala del %2 % de los %3 mm pedidos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cells %1 mm across</source>
        <translation>casillas de %1 mm</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>sheet %1 of %2, %3; %4</source>
        <translation>hoja %1 de %2, %3; %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+4"/>
        <source>glue under sheet %1</source>
        <translation>pegamento bajo la hoja %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+8"/>
        <source>trim along this line</source>
        <translation>cortar por esta línea</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Tessaly game board, cutting lines in mm</source>
        <translation>Tablero de juego de Tessaly, líneas de corte en mm</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>row %1, column %2 of %3 × %4</source>
        <translation>fila %1, columna %2 de %3 × %4</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 sheets of %2 in 1 row of %3; cells %4 mm across; the board is %5 × %6 mm.</source>
        <translation>%1 hojas %2 en 1 fila de %3; casillas de %4 mm; el tablero mide %5 × %6 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 sheets of %2 in %3 rows of %4; cells %5 mm across; the board is %6 × %7 mm.</source>
        <translation>%1 hojas %2 en %3 filas de %4; casillas de %5 mm; el tablero mide %6 × %7 mm.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How to join this poster</source>
        <translation>Cómo montar este póster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print at 100 % (actual size), not fit to page.</source>
        <translation>Imprime al 100 % (tamaño real), sin «ajustar a la página».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sheets overlap by %1 mm. Each sheet lies over the sheets before it.</source>
        <translation>Las hojas se solapan %1 mm. Cada hoja va encima de las anteriores.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. On every sheet but sheet 1, cut off the margin along &quot;trim along this line&quot;.</source>
        <translation>1. En todas las hojas menos la hoja 1, corta el margen por «cortar por esta línea».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Put glue on the shaded strip marked &quot;glue under sheet N&quot;.</source>
        <translation>2. Pon pegamento en la franja gris marcada «pegamento bajo la hoja N».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Lay sheet N on it, its marks ⊕ exactly over the same marks below.</source>
        <translation>3. Pon la hoja N encima, con sus marcas ⊕ justo sobre las mismas marcas de debajo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sheet %1 lies over the right edge of sheet %2 and the bottom edge of sheet %3.</source>
        <translation>La hoja %1 va sobre el borde derecho de la hoja %2 y el borde inferior de la hoja %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sheet %1 lies over the right edge of sheet %2.</source>
        <translation>La hoja %1 va sobre el borde derecho de la hoja %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sheet %1 lies over the bottom edge of sheet %2.</source>
        <translation>La hoja %1 va sobre el borde inferior de la hoja %2.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../language/language.cpp" line="+135"/>
        <source>Tessaly does not speak &quot;%1&quot;. It speaks %2.</source>
        <translation>Tessaly no conoce el idioma «%1». Tessaly habla %2.</translation>
    </message>
</context>
<context>
    <name>PuzzleRefusals</name>
    <message>
        <location filename="../language/refusal_words.cpp" line="+27"/>
        <source>a puzzle code is the lowest number, a colon and the givens, e.g. %1</source>
        <comment>code.form</comment>
        <translation>un código de rompecabezas es el número más pequeño, dos puntos y los números dados, por ejemplo %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is too large</source>
        <comment>code.lowest-too-large</comment>
        <translation>%1 es demasiado grande</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a whole number</source>
        <comment>code.lowest-not-whole</comment>
        <translation>%1 no es un número entero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the numbers from %1 on have no magic arrangement</source>
        <comment>code.range-far-off</comment>
        <translation>los números desde %1 no tienen ninguna disposición mágica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the numbers from %1 to %2 have no magic arrangement</source>
        <comment>code.range-no-arrangement</comment>
        <translation>los números del %1 al %2 no tienen ninguna disposición mágica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an item between commas is empty</source>
        <comment>code.item-empty</comment>
        <translation>entre dos comas no hay nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 does not start with a letter from A to S</source>
        <comment>code.item-no-letter</comment>
        <translation>%1 no empieza por una letra de la A a la S</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the number is too large</source>
        <comment>code.item-number-too-large</comment>
        <translation>%1: el número es demasiado grande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a letter and a whole number</source>
        <comment>code.item-not-number</comment>
        <translation>%1 no es una letra seguida de un número entero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is given twice</source>
        <comment>code.letter-twice</comment>
        <translation>la casilla %1 está dada dos veces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is outside the numbers %2 to %3</source>
        <comment>code.number-outside</comment>
        <translation>%1 no está entre %2 y %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is given twice</source>
        <comment>code.number-twice</comment>
        <translation>el número %1 está dado dos veces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>these givens have no answer</source>
        <comment>code.no-answer</comment>
        <translation>estos números dados no tienen solución</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>these givens have %n answers, a puzzle has one</source>
        <comment>code.many-answers</comment>
        <translation>
            <numerusform>estos números dados tienen %n solución, un rompecabezas tiene una sola</numerusform>
            <numerusform>estos números dados tienen %n soluciones, un rompecabezas tiene una sola</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a book holds 1 to %1 puzzles, not %2</source>
        <comment>book.size</comment>
        <translation>un cuaderno tiene de 1 a %1 rompecabezas, no %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown level %1</source>
        <comment>book.unknown-level</comment>
        <translation>nivel desconocido %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the numbers from %1 to %2 have no whole line sum: the lowest number must be 1 more than a multiple of 5</source>
        <comment>book.no-whole-sum</comment>
        <translation>los números del %1 al %2 no dan una suma entera por línea: el número más pequeño debe ser 1 más que un múltiplo de 5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the numbers from %1 to %2 have no magic arrangement, so no level can be reached</source>
        <comment>book.no-level-reached</comment>
        <translation>los números del %1 al %2 no tienen ninguna disposición mágica, así que no hay ningún nivel posible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no range of a mixed book reaches %1; they reach %2</source>
        <comment>book.mixed-unreached</comment>
        <translation>ningún rango de un cuaderno mezclado llega al nivel %1; llegan a: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no %1 puzzle for the numbers from %2 to %3 within %4 tries; that range supports %5</source>
        <comment>book.no-puzzle-found</comment>
        <translation>ningún rompecabezas de nivel %1 para los números del %2 al %3 en %4 intentos; ese rango tiene los niveles: %5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>easy</source>
        <comment>level</comment>
        <translation>fácil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>medium</source>
        <comment>level</comment>
        <translation>medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hard</source>
        <comment>level</comment>
        <translation>difícil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>expert</source>
        <comment>level</comment>
        <translation>experto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>challenge</source>
        <comment>level</comment>
        <translation>desafío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>challenge: may need trying cases</source>
        <comment>level in full</comment>
        <translation>desafío: quizá haya que probar casos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <comment>no levels</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <comment>between levels</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>RenderCommandLine</name>
    <message>
        <location filename="../render/render_options.cpp" line="+108"/>
        <source>1, 7, 19, 37, 61 or 91 tiles (default 19)</source>
        <translation>1, 7, 19, 37, 61 o 91 casillas (por defecto 19)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>circles or hexagons (default circles)</source>
        <translation>circles (círculos) o hexagons (hexágonos) (por defecto circles)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tile diameter in px, a 32-bit integer (default 36): decimal, or hexadecimal after $, x or 0x, with an optional sign, as the window reads it; a negative one point-reflects the board</source>
        <translation>diámetro de las casillas en px, un entero de 32 bits (por defecto 36): decimal, o hexadecimal tras $, x o 0x, con signo o sin él, como lo lee la ventana; uno negativo refleja el tablero respecto a su centro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>row: a long row across; column: a long column down (default row)</source>
        <translation>row: una fila larga a lo ancho; column: una columna larga hacia abajo (por defecto row)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the puzzle sheet: 19 tiles with the corner hints; it overrides --tiles, as the window&apos;s puzzle button does</source>
        <translation>la hoja del rompecabezas: 19 casillas con las pistas de las esquinas; manda sobre --tiles, como el botón del rompecabezas de la ventana</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>drawing area for PNG and SVG (default 473x481, the window&apos;s); each side 1..16384 px, at most 67108864 px in all</source>
        <translation>área de dibujo para PNG y SVG (por defecto 473x481, la de la ventana); cada lado 1..16384 px, como mucho 67108864 px en total</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook and game board PDF: the paper&apos;s long side across (a game board without it takes the direction that gives the larger cells)</source>
        <translation>PDF de cuaderno y de tablero de juego: el lado largo del papel a lo ancho (sin esta opción, un tablero de juego toma la dirección que da las casillas más grandes)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PDF only: every tile X mm across, centre to centre of neighbours; without it the board fills the page</source>
        <translation>solo PDF: cada casilla de X mm de ancho, de centro a centro de las vecinas; sin esta opción el tablero llena la página</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>tiles on white paper: no field, white tiles, black outlines</source>
        <translation>casillas sobre papel blanco: sin fondo, casillas blancas, contornos negros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF and SVG: hexagons sized so that neighbours share their edges, for cutting out (circles touch already)</source>
        <translation>PDF y SVG: hexágonos de un tamaño tal que las vecinas comparten sus bordes, para recortarlos (los círculos ya se tocan)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a game board instead: abalone, glinski, havannah8, havannah10, hex11, hex13, hex19, side:N (a hexagon of side N) or rhombus:NxM, N and M 1..40; PNG, SVG, PDF or DXF</source>
        <translation>un tablero de juego en su lugar: abalone, glinski, havannah8, havannah10, hex11, hex13, hex19, side:N (un hexágono de lado N) o rhombus:NxM, N y M 1..40; PNG, SVG, PDF o DXF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board: the pieces, standard, belgian-daisy, german-daisy or empty, as the board has them (default its first)</source>
        <translation>tablero: las piezas, standard, belgian-daisy, german-daisy o empty, según las que tenga el tablero (por defecto la primera)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board: coordinates none, inside (each cell&apos;s name) or outside (default outside)</source>
        <translation>tablero: coordenadas none (ninguna), inside (el nombre de cada casilla) u outside (alrededor) (por defecto outside)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>board: a cell X mm across its flats on paper, 3 to 250 (default: PDF fills the page, SVG and DXF 20); a PNG takes it at --dpi instead of --diameter; a board larger than the page is scaled down, its scale printed</source>
        <translation>tablero: una casilla de X mm entre sus lados en el papel, de 3 a 250 (por defecto: el PDF llena la página, SVG y DXF 20); un PNG la toma a --dpi en lugar de --diameter; un tablero más grande que la página se reduce y se imprime su escala</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>board PNG: pixels per inch, 72 to 2400 (default 300), for --cell-mm and the PNG&apos;s size</source>
        <translation>PNG de tablero: píxeles por pulgada, de 72 a 2400 (por defecto 300), para --cell-mm y el tamaño del PNG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>board, PDF: the true size over as many sheets as it needs (at most 100), with crop and registration marks</source>
        <translation>tablero, PDF: el tamaño real en tantas hojas como haga falta (como mucho 100), con marcas de corte y de registro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board, --tile-pages: the sheets&apos; overlap, 0 to 50 mm (default 10)</source>
        <translation>tablero, --tile-pages: el solapamiento de las hojas, de 0 a 50 mm (por defecto 10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board, --tile-pages: keep the field colour (left out by default to save ink)</source>
        <translation>tablero, --tile-pages: conservar el color del fondo (se omite por defecto para ahorrar tinta)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>board, SVG: cutting lines, each shared edge once, and a group of labels and pieces to engrave, as -o NAME.dxf gives</source>
        <translation>tablero, SVG: líneas de corte, cada borde compartido una vez, y un grupo de nombres y piezas para grabar, como los da -o NAME.dxf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board, cutting files (DXF, --cut): the edges between cells cut, score or none (default score)</source>
        <translation>tablero, archivos de corte (DXF, --cut): los bordes entre casillas cut (cortados), score (marcados) o none (ninguno) (por defecto score)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board, cutting files: the laser&apos;s kerf, 0 to 2 mm; the rim moves out by half of it</source>
        <translation>tablero, archivos de corte: el ancho de corte del láser, de 0 a 2 mm; el borde se aleja la mitad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a workbook of K magic-hexagon puzzles (1 to 500), then their answers, as PDF, or as JSON with -o NAME.json; not with --puzzle, --tiles, --size or --diameter</source>
        <translation>un cuaderno de K rompecabezas del hexágono mágico (de 1 a 500) y después sus soluciones, en PDF, o en JSON con -o NAME.json; no con --puzzle, --tiles, --size o --diameter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>workbook: easy, medium, hard, expert or challenge, or climb from easy up to expert; in any case (default medium)</source>
        <translation>cuaderno: easy, medium, hard, expert o challenge, o climb de easy hasta expert; en mayúsculas o minúsculas (por defecto medium)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>workbook: the smallest number, -19, -14, -9, -4 or 1, or mixed: each puzzle its own range (default 1)</source>
        <translation>cuaderno: el número más pequeño, -19, -14, -9, -4 o 1, o mixed: cada rompecabezas con sus propios números (por defecto 1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>workbook: a decimal 64-bit number; the same seed and options make the same book (default from the clock, printed on the cover)</source>
        <translation>cuaderno: un número decimal de 64 bits; la misma semilla y las mismas opciones hacen el mismo cuaderno (por defecto del reloj, impreso en la portada)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>workbook: leave out the answer pages</source>
        <translation>cuaderno: sin las páginas de soluciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: the pupils&apos; book without answers goes to -o, the teacher&apos;s file with the key table, the answers and any solutions to FILE.pdf</source>
        <translation>PDF de cuaderno: el cuaderno de los alumnos sin soluciones va a -o, el archivo del docente con la tabla de claves, las soluciones y las resoluciones a FILE.pdf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook: 1, 2, 4 or 6 puzzles a puzzle page (default 1)</source>
        <translation>cuaderno: 1, 2, 4 o 6 rompecabezas por página (por defecto 1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: each puzzle&apos;s worked solution after the answers</source>
        <translation>PDF de cuaderno: la resolución paso a paso de cada rompecabezas tras las soluciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: a cover page for the teacher (the default above 4 puzzles)</source>
        <translation>PDF de cuaderno: una portada para el docente (por defecto con más de 4 rompecabezas)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: no cover page</source>
        <translation>PDF de cuaderno: sin portada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook: a title on every page and the cover, such as &quot;Class 6B, week 3&quot;</source>
        <translation>cuaderno: un título en cada página y en la portada, por ejemplo «6.º B, semana 3»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>workbook: N different sets of the same make, 1 to 26, Set A, Set B ... (default 1)</source>
        <translation>cuaderno: N series distintas del mismo tipo, de 1 a 26, Set A, Set B ... (por defecto 1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>workbook pages: a spare empty board by each puzzle where there is room</source>
        <translation>páginas de cuaderno: un tablero vacío de repuesto junto a cada rompecabezas donde haya sitio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook pages: no QR codes</source>
        <translation>páginas de cuaderno: sin códigos QR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one puzzle by its code, such as 1:A10,E18,N16,O15,R3,S9, as a workbook&apos;s puzzle page and its answer page, in PDF, PNG, SVG or JSON</source>
        <translation>un rompecabezas por su código, por ejemplo 1:A10,E18,N16,O15,R3,S9, como página de rompecabezas de un cuaderno con su página de solución, en PDF, PNG, SVG o JSON</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file to write, in the format its extension names, in any case: .png, .svg or .pdf; with --puzzles .pdf or .json; with --puzzle-code .pdf, .png, .svg or .json; - writes PNG to standard output</source>
        <translation>el archivo que escribir, en el formato que nombra su extensión, en mayúsculas o minúsculas: .png, .svg o .pdf; con --puzzles .pdf o .json; con --puzzle-code .pdf, .png, .svg o .json; - escribe el PNG en la salida estándar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the language of the pages&apos; words and of the messages: de, en, es or fr, with a region such as de_AT (default: the environment&apos;s, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG give it)</source>
        <translation>el idioma de las palabras de las páginas y de los mensajes: de, en, es o fr, con una región como de_AT (si no, el del entorno, tal como lo dan LANGUAGE, LC_ALL, LC_MESSAGES o LANG)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version and the licence and exit</source>
        <translation>muestra la versión y la licencia y termina</translation>
    </message>
    <message>
        <location line="+485"/>
        <location line="+265"/>
        <source>%1 cannot be combined with %2: %3</source>
        <translation>%1 no se puede combinar con %2: %3</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>%1 only applies to %2</source>
        <translation>%1 solo sirve para %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+175"/>
        <source>--paper only applies to PDF output, not to %1</source>
        <translation>--paper solo sirve para PDF, no para %1</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>--tile-mm only applies to PDF output, not to %1</source>
        <translation>--tile-mm solo sirve para PDF, no para %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--touching only applies to PDF and SVG output, not to %1: the PNG holds the window&apos;s pixels</source>
        <translation>--touching solo sirve para PDF y SVG, no para %1: el PNG contiene los píxeles de la ventana</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--size only applies to PNG and SVG output; a PDF page is sized by --paper</source>
        <translation>--size solo sirve para PNG y SVG; el tamaño de una página PDF lo da --paper</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--solve-url and --no-qr cannot both be given: one adds QR codes, the other leaves them out</source>
        <translation>--solve-url y --no-qr no se pueden dar juntos: uno añade códigos QR y el otro los quita</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>every page is a puzzle</source>
        <translation>cada página es un rompecabezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its boards have 19 tiles</source>
        <translation>sus tableros tienen 19 casillas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>its pages are sized by --paper</source>
        <translation>el tamaño de sus páginas lo da --paper</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>its tiles are sized by --tile-mm</source>
        <translation>el tamaño de sus casillas lo da --tile-mm</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>--puzzles writes a PDF or a JSON file: -o takes a name ending in .pdf or .json, not %1</source>
        <translation>--puzzles escribe un archivo PDF o JSON: -o lleva un nombre que termine en .pdf o .json, no %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--answers-file and --no-answers cannot both be given: the answers go to %1</source>
        <translation>--answers-file y --no-answers no se pueden dar juntos: las soluciones van a %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--answers-file %1 is the file -o writes: the pupils&apos; book and the teacher&apos;s file need two names</source>
        <translation>--answers-file %1 es el archivo que escribe -o: el cuaderno de los alumnos y el archivo del docente necesitan dos nombres</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the code is the book&apos;s one puzzle</source>
        <translation>el código es el único rompecabezas del cuaderno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code&apos;s givens set the level</source>
        <translation>los números dados del código fijan el nivel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code names its numbers</source>
        <translation>el código nombra sus números</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing is drawn at random</source>
        <translation>nada se elige al azar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code is the puzzle</source>
        <translation>el código es el rompecabezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its board has 19 tiles</source>
        <translation>su tablero tiene 19 casillas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its page has one puzzle</source>
        <translation>su página tiene un rompecabezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its answer page is the solution</source>
        <translation>su página de solución es la solución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a teacher&apos;s cover is for a book</source>
        <translation>una portada para el docente es para un cuaderno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code is one puzzle</source>
        <translation>el código es un solo rompecabezas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its answer page follows its puzzle; --no-answers leaves it out</source>
        <translation>su página de solución sigue a su rompecabezas; --no-answers la quita</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--puzzle-code writes a file: -o takes a name ending in .pdf, .png, .svg or .json, not &quot;-&quot;</source>
        <translation>--puzzle-code escribe un archivo: -o lleva un nombre que termine en .pdf, .png, .svg o .json, no &quot;-&quot;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--diameter sets a game board&apos;s cells in px for PNG only; on paper --cell-mm sizes them, not %1</source>
        <translation>--diameter fija las casillas de un tablero de juego en px solo para PNG; en papel las fija --cell-mm, no para %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--diameter and --cell-mm both size a PNG&apos;s cells: give one of them</source>
        <translation>--diameter y --cell-mm fijan los dos el tamaño de las casillas de un PNG: da solo uno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--dpi only applies to a game board&apos;s PNG, not to %1</source>
        <translation>--dpi solo sirve para el PNG de un tablero de juego, no para %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--size only applies to a game board&apos;s PNG; %1 takes the board&apos;s own size</source>
        <translation>--size solo sirve para el PNG de un tablero de juego; %1 toma el tamaño propio del tablero</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--landscape only applies to PDF output, not to %1</source>
        <translation>--landscape solo sirve para PDF, no para %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--overlap-mm only applies with --tile-pages</source>
        <translation>--overlap-mm solo sirve con --tile-pages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--field only applies with --tile-pages</source>
        <translation>--field solo sirve con --tile-pages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--field and --plain cannot both be given: --plain has no field</source>
        <translation>--field y --plain no se pueden dar juntos: --plain no tiene fondo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a workbook holds puzzles</source>
        <translation>un cuaderno contiene rompecabezas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the board names its cells</source>
        <translation>el tablero fija sus casillas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the puzzle sheet is a board of its own</source>
        <translation>la hoja del rompecabezas es un tablero aparte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its hexagonal cells touch already</source>
        <translation>sus casillas hexagonales ya se tocan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its cells are sized by --cell-mm</source>
        <translation>el tamaño de sus casillas lo da --cell-mm</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+63"/>
        <source>-o %1: JSON is written only for a workbook, made with --puzzles</source>
        <translation>-o %1: el JSON solo se escribe para un cuaderno, hecho con --puzzles</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>a file name ending in .png, .svg, .pdf or .dxf, in any case, or - for PNG on standard output</source>
        <translation>un nombre de archivo que termine en .png, .svg, .pdf o .dxf, en mayúsculas o minúsculas, o - para el PNG en la salida estándar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a file name ending in .pdf, .png, .svg or .json, in any case</source>
        <translation>un nombre de archivo que termine en .pdf, .png, .svg o .json, en mayúsculas o minúsculas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file name ending in .pdf or .json, in any case</source>
        <translation>un nombre de archivo que termine en .pdf o .json, en mayúsculas o minúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a file name ending in .png, .svg or .pdf, in any case, or - for PNG on standard output</source>
        <translation>un nombre de archivo que termine en .png, .svg o .pdf, en mayúsculas o minúsculas, o - para el PNG en la salida estándar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>-o is missing: -o takes %1</source>
        <translation>falta -o: -o lleva %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o takes %1, not %2</source>
        <translation>-o lleva %1, no %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--cover and --no-cover cannot both be given</source>
        <translation>--cover y --no-cover no se pueden dar juntos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a game board, made with --board</source>
        <translation>un tablero de juego, hecho con --board</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-o %1: DXF is written only for a game board, made with --board</source>
        <translation>-o %1: el DXF solo se escribe para un tablero de juego, hecho con --board</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a workbook, made with --puzzles</source>
        <translation>un cuaderno, hecho con --puzzles</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--landscape only applies to a workbook or a game board</source>
        <translation>--landscape solo sirve para un cuaderno o un tablero de juego</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>%1 takes %2, not %3</source>
        <translation>%1 lleva %2, no %3</translation>
    </message>
    <message>
        <location line="-1057"/>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>1, 7, 19, 37, 61 or 91</source>
        <translation>1, 7, 19, 37, 61 o 91</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an integer from -2147483648 to 2147483647, decimal or hexadecimal after $, x or 0x, with an optional sign and leading blanks</source>
        <translation>un entero de -2147483648 a 2147483647, decimal o hexadecimal tras $, x o 0x, con signo o sin él y con espacios delante o sin ellos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WxH, each side 1..16384 px and at most 67108864 px in all</source>
        <translation>WxH, cada lado 1..16384 px y como mucho 67108864 px en total</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a number of mm such as 30 or 27.5</source>
        <translation>un número de mm como 30 o 27.5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 to 250 mm</source>
        <translation>de 3 a 250 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 to 50 mm</source>
        <translation>de 0 a 50 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 to 2 mm</source>
        <translation>de 0 a 2 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a whole number of pixels per inch from 72 to 2400</source>
        <translation>un número entero de píxeles por pulgada de 72 a 2400</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a number of puzzles from 1 to 500</source>
        <translation>un número de rompecabezas de 1 a 500</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-19, -14, -9, -4 or 1, the smallest number of one of the five ranges that have magic hexagons: -19 to -1, -14 to 4, -9 to 9, -4 to 14 or 1 to 19; or mixed, each puzzle its own</source>
        <translation>-19, -14, -9, -4 o 1, el número más pequeño de uno de los cinco rangos que tienen hexágonos mágicos: de -19 a -1, de -14 a 4, de -9 a 9, de -4 a 14 o de 1 a 19; o mixed, cada rompecabezas el suyo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a decimal number from 0 to 18446744073709551615</source>
        <translation>un número decimal de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a puzzle code such as 1:A10,E18,N16,O15,R3,S9</source>
        <translation>un código de rompecabezas como 1:A10,E18,N16,O15,R3,S9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a preset name, side:N or rhombus:NxM</source>
        <translation>el nombre de un tablero, side:N o rhombus:NxM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>standard, belgian-daisy, german-daisy or empty</source>
        <translation>standard, belgian-daisy, german-daisy o empty</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1, 2, 4 or 6</source>
        <translation>1, 2, 4 o 6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a number of sets from 1 to 26</source>
        <translation>un número de series de 1 a 26</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a line of text of at most 200 bytes, without control characters</source>
        <translation>una línea de texto de como mucho 200 bytes, sin caracteres de control</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an address starting with http:// or https://, without blanks or &apos;#&apos;, at most 200 bytes</source>
        <translation>una dirección que empiece por http:// o https://, sin espacios ni &apos;#&apos;, de como mucho 200 bytes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file name ending in .pdf, in any case</source>
        <translation>un nombre de archivo que termine en .pdf, en mayúsculas o minúsculas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file to write, or - for PNG on standard output</source>
        <translation>el archivo que escribir, o - para el PNG en la salida estándar</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>unknown option %1 (see --help)</source>
        <translation>opción desconocida %1 (ver --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 needs a value: %2</source>
        <translation>%1 necesita un valor: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 takes no value, not %2</source>
        <translation>%1 no lleva valor, tampoco %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is given more than once</source>
        <translation>%1 aparece más de una vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected argument %1 (see --help)</source>
        <translation>argumento inesperado %1 (ver --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument %1 after --: the file to write goes after -o (see --help)</source>
        <translation>argumento inesperado %1 después de --: el archivo que escribir va tras -o (ver --help)</translation>
    </message>
    <message>
        <location line="+397"/>
        <source>PDF only: %1 (default a4), portrait unless --landscape</source>
        <translation>solo PDF: %1 (por defecto a4), vertical salvo con --landscape</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook pages: each puzzle&apos;s QR code opens URL#CODE, an http:// or https:// address (default %1)</source>
        <translation>páginas de cuaderno: el código QR de cada rompecabezas abre URL#CODE, una dirección http:// o https:// (por defecto %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook pages: each puzzle&apos;s QR code opens URL#CODE, an http:// or https:// address (default: no QR code)</source>
        <translation>páginas de cuaderno: el código QR de cada rompecabezas abre URL#CODE, una dirección http:// o https:// (por defecto: sin código QR)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Usage: tessaly-render [OPTION]... -o FILE</source>
        <translation>Uso: tessaly-render [OPCIÓN]... -o FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draws a Tessaly board, the 19-tile puzzle sheet with its hints, a workbook of magic-hexagon puzzles or a game board, without a window.</source>
        <translation>Dibuja sin ventana un tablero de Tessaly, la hoja del rompecabezas de 19 casillas con sus pistas, un cuaderno de rompecabezas del hexágono mágico o un tablero de juego.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A value follows its option as the next argument or after &apos;=&apos; (--tiles=7); a long option may have one dash (-tiles 7); each option may be given once, and -- ends the options. A PNG holds exactly the pixels the window shows for the same settings and drawing area. On a PDF page the money-green field fills the area inside 15 mm margins and the board is centred on it; a --diameter of -1, 0 or 1 gives tiles of no size, drawn at one pt per px, and --tile-mm refuses it. The file is written whole or not at all: on any failure, a full disk, a memory limit or an interrupt among them, an existing file of that name is left as it was. PNG onto standard output (-o -) is refused when that is a terminal.</source>
        <translation>Un valor sigue a su opción como argumento siguiente o tras &apos;=&apos; (--tiles=7); una opción larga puede llevar un solo guion (-tiles 7); cada opción puede darse una vez, y -- termina las opciones. Un PNG contiene exactamente los píxeles que muestra la ventana con los mismos ajustes y la misma área de dibujo. En una página PDF el fondo verde billete llena el área dentro de márgenes de 15 mm y el tablero va centrado en ella; un --diameter de -1, 0 o 1 da casillas sin tamaño, dibujadas a un pt por px, y --tile-mm lo rechaza. El archivo se escribe entero o no se escribe: ante cualquier fallo, incluidos un disco lleno, un límite de memoria o una interrupción, un archivo existente con ese nombre queda como estaba. El PNG en la salida estándar (-o -) se rechaza cuando esta es un terminal.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exit status: 0 written, 1 the file could not be written (or the help could not be), 2 bad arguments; 129, 130 or 143 when ended by SIGHUP, SIGINT or SIGTERM.</source>
        <translation>Estado de salida: 0 escrito, 1 no se pudo escribir el archivo (o la ayuda), 2 argumentos incorrectos; 129, 130 o 143 si terminó por SIGHUP, SIGINT o SIGTERM.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>tessaly-render %1, free software under GPL-3.0-or-later.</source>
        <translation>tessaly-render %1, software libre bajo GPL-3.0-or-later.</translation>
    </message>
</context>
<context>
    <name>RenderOutput</name>
    <message>
        <location filename="../render/write_output.cpp" line="+33"/>
        <source>nothing was written</source>
        <translation>no se ha escrito nada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>cannot draw: %1</source>
        <translation>no se puede dibujar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <location filename="../documents/sheet_layout.cpp" line="+75"/>
        <source>--tile-mm needs tiles of some size, a --diameter of at least 2 or at most -2, not %1</source>
        <translation>--tile-mm necesita casillas con tamaño, un --diameter de al menos 2 o como mucho -2, no %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--tile-mm %1 is too small to draw</source>
        <translation>--tile-mm %1 es demasiado pequeño para dibujarlo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--tile-mm %1 does not fit on %2 within %3 mm margins; the largest that fits is %4</source>
        <translation>--tile-mm %1 no cabe en %2 con márgenes de %3 mm; el mayor que cabe es %4</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/TForm1.ui" line="+15"/>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>A puzzle once sold in shops has 19 hexagonal tiles, numbered from 1 to 19, and a board in the shape of a hexagon with a place for each of them. The tiles are to be laid out so that every straight line of tiles adds up to 38, in each of the three directions across the board. There are 15 such lines in all: five in each direction, of three, four, five, four and three tiles.

The puzzle has 12 arrangements, and every one of them is a rotation or a mirror image of a single solution. Hunting for it with pencil and paper is what led to working out how to draw boards like this one, tile by tile.

This program draws such boards in several sizes, with round or hexagonal tiles, with a long row or a long column through the middle, and with the tile diameter you choose. A board with N tiles along each outside edge holds 3N² − 3N + 1 tiles: 1, 7, 19, 37, 61 or 91. These are the centred hexagonal numbers; to read more about them look up OEIS A003215, and for the puzzle itself the article &quot;Magic hexagon&quot; in an encyclopedia.

The 19 tile puzzle board can also be drawn with hints, the numbers of the six corner tiles of the solution, so that you can print it or copy it out and work the puzzle away from the screen.</source>
        <translation>Un rompecabezas que antes se vendía en las tiendas tiene 19 fichas hexagonales, numeradas del 1 al 19, y un tablero con forma de hexágono con un sitio para cada una. Hay que colocar las fichas de modo que cada línea recta de fichas sume 38, en cada una de las tres direcciones del tablero. Hay 15 líneas así en total: cinco en cada dirección, de tres, cuatro, cinco, cuatro y tres fichas.

El rompecabezas tiene 12 soluciones, y cada una de ellas es un giro o una imagen en el espejo de una única solución. Buscarla con lápiz y papel es lo que llevó a descubrir cómo dibujar tableros como este, casilla a casilla.

Este programa dibuja esos tableros en varios tamaños, con casillas redondas o hexagonales, con una fila larga o una columna larga por el centro y con el diámetro de casilla que elijas. Un tablero con N casillas en cada borde exterior tiene 3N² − 3N + 1 casillas: 1, 7, 19, 37, 61 o 91. Son los números hexagonales centrados; para saber más sobre ellos, busca OEIS A003215, y sobre el rompecabezas, el artículo «Hexágono mágico» en una enciclopedia.

El tablero del rompecabezas de 19 casillas también se puede dibujar con pistas, los números de las seis casillas de las esquinas de la solución, para que puedas imprimirlo o copiarlo y resolver el rompecabezas lejos de la pantalla.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Tile pixel diameter:</source>
        <translation>Diámetro de casilla en píxeles:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Tile shape</source>
        <translation>Forma de las casillas</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Circles</source>
        <translation>Círculos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hexagons</source>
        <translation>Hexágonos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Number of tiles in board</source>
        <translation>Número de casillas del tablero</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>61</source>
        <translation>61</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>91</source>
        <translation>91</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Board orientation</source>
        <translation>Orientación del tablero</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Long row</source>
        <translation>Fila larga</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Long column</source>
        <translation>Columna larga</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Make empty board</source>
        <translation>Dibujar un tablero vacío</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Make 19 tile puzzle board with hints</source>
        <translation>Dibujar el rompecabezas de 19 casillas con pistas</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Tessaly, by the Tessaly authors. Visit the project&apos;s web page</source>
        <translation>Tessaly, de los autores de Tessaly. Visita la página web del proyecto</translation>
    </message>
</context>
<context>
    <name>TGameBoardDialog</name>
    <message>
        <location filename="../ui/game_board_dialog.cpp" line="+47"/>
        <source>Abalone</source>
        <translation>Abalone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gliński&apos;s hexagonal chess</source>
        <translation>Ajedrez hexagonal de Gliński</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Havannah, side 8</source>
        <translation>Havannah, lado 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Havannah, side 10</source>
        <translation>Havannah, lado 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hex 11 × 11</source>
        <translation>Hex 11 × 11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hex 13 × 13</source>
        <translation>Hex 13 × 13</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hex 19 × 19</source>
        <translation>Hex 19 × 19</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Standard opening</source>
        <translation>Apertura estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Belgian daisy</source>
        <translation>Margarita belga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German daisy</source>
        <translation>Margarita alemana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Hexagon of side N</source>
        <translation>Hexágono de lado N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhombus N × M</source>
        <translation>Rombo N × M</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hexagon of side %1</source>
        <translation>Hexágono de lado %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rhombus %1 × %2</source>
        <translation>Rombo %1 × %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 cells, %3</source>
        <translation>%1: %2 casillas, %3</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DXF drawing (*.dxf)</source>
        <translation>Dibujo DXF (*.dxf)</translation>
    </message>
</context>
<context>
    <name>TeachingWords</name>
    <message>
        <location filename="../language/teaching_words_tr.cpp" line="+23"/>
        <source>%1 and %2</source>
        <comment>list.two</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <comment>list.more</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 adds up to %2: %3 = %4, so %5 is %4.</source>
        <comment>last-empty.reason</comment>
        <translation>La línea %1 suma %2: %3 = %4, así que %5 es %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 need %3 between them on line %4: %5 = %3.</source>
        <comment>pair.need</comment>
        <translation>%1 y %2 necesitan sumar %3 entre las dos en la línea %4: %5 = %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of the numbers left, only %1 make %2, so %3 and %4 are %5 and %6 in some order.</source>
        <comment>pair.only</comment>
        <translation>De los números que quedan, solo %1 suman %2, así que %3 y %4 son %5 y %6, en algún orden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 and %2 are %3 and %4 in some order.</source>
        <comment>pair.known</comment>
        <translation>%1 y %2 son %3 y %4, en algún orden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 need %3 on line %4, and of the numbers left only %5 make %3.</source>
        <comment>pair.inline</comment>
        <translation>%1 y %2 necesitan %3 en la línea %4, y de los números que quedan solo %5 suman %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If %1 were %2, %3, so %1 is %4.</source>
        <comment>try.if-so</comment>
        <translation>Si %1 fuera %2, %3, así que %1 es %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If %1 were %2, %3, and %4, so %1 is %5.</source>
        <comment>try.if-chain-so</comment>
        <translation>Si %1 fuera %2, %3 y %4, así que %1 es %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 would be %2</source>
        <comment>try.forced</comment>
        <translation>%1 sería %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would add up to %2, not %3</source>
        <comment>break.wrong-sum</comment>
        <translation>la línea %1 sumaría %2, no %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, but %2 is already in %4</source>
        <comment>break.used</comment>
        <translation>la línea %1 necesitaría %2 en %3, pero %2 ya está en %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line %1 would need %2 in %3 as well</source>
        <comment>break.twice</comment>
        <translation>la línea %1 necesitaría %2 también en %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, but %2 must go in %4 or %5</source>
        <comment>break.reserved</comment>
        <translation>la línea %1 necesitaría %2 en %3, pero %2 tiene que ir en %4 o %5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, but %3 must be %4 or %5</source>
        <comment>break.outside-pair</comment>
        <translation>la línea %1 necesitaría %2 en %3, pero %3 tiene que ser %4 o %5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, less than the lowest number, %4</source>
        <comment>break.too-small</comment>
        <translation>la línea %1 necesitaría %2 en %3, menos que el número más pequeño, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 in %3, more than the highest number, %4</source>
        <comment>break.too-large</comment>
        <translation>la línea %1 necesitaría %2 en %3, más que el número más grande, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 from %3 and %4, which no two numbers left make</source>
        <comment>break.no-pair</comment>
        <translation>la línea %1 necesitaría %2 entre %3 y %4, y ningún par de los números que quedan lo suma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 from %3, less than the smallest numbers left make: %4</source>
        <comment>break.too-little</comment>
        <translation>la línea %1 necesitaría %2 entre %3, menos de lo que suman los números más pequeños que quedan: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 from %3, more than the largest numbers left make: %4</source>
        <comment>break.too-much</comment>
        <translation>la línea %1 necesitaría %2 entre %3, más de lo que suman los números más grandes que quedan: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try both numbers for %1: %2 and %3.</source>
        <comment>try-both.cases</comment>
        <translation>Prueba los dos números para %1: %2 y %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 can only go in %2.</source>
        <comment>only-place.head</comment>
        <translation>%1 solo puede ir en %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anywhere else it does not fit: %1.</source>
        <comment>only-place.else</comment>
        <translation>En cualquier otro sitio no encaja: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 needs %2 from %3 and %4, and %5 = %6 is not left for the other</source>
        <comment>only-place.refuse-two</comment>
        <translation>la línea %1 necesita %2 entre %3 y %4, y %5 = %6 no queda para la otra casilla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 needs %2 from %3, and with %4 the other two would need %5, which no two numbers left make</source>
        <comment>only-place.refuse-no-pair</comment>
        <translation>la línea %1 necesita %2 entre %3, y con %4 las otras dos necesitarían %5, que ningún par de los números que quedan suma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1 needs %2 from %3, and with %4 the others would need %5, less than %6</source>
        <comment>only-place.refuse-little</comment>
        <translation>la línea %1 necesita %2 entre %3, y con %4 las otras necesitarían %5, menos que %6</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 needs %2 from %3, and with %4 the others would need %5, more than %6</source>
        <comment>only-place.refuse-much</comment>
        <translation>la línea %1 necesita %2 entre %3, y con %4 las otras necesitarían %5, más que %6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 are %3 and %4</source>
        <comment>only-place.taken-pair</comment>
        <translation>%1 y %2 son %3 y %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No technique goes on here; trying every case shows that %1 is %2.</source>
        <comment>reveal.reason</comment>
        <translation>Aquí no sirve ningún truco; probando todos los casos se ve que %1 es %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look at line %1.</source>
        <comment>nudge.line</comment>
        <translation>Mira la línea %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look at %1, where lines %2 and %3 cross.</source>
        <comment>nudge.cross</comment>
        <translation>Mira %1, donde se cruzan las líneas %2 y %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where can %1 go?</source>
        <comment>nudge.only-place</comment>
        <translation>¿Dónde puede ir el %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try %2 in %1 and see what happens.</source>
        <comment>nudge.try</comment>
        <translation>Prueba %2 en %1 y mira qué pasa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try both numbers for %1: %2 and %3.</source>
        <comment>nudge.try-both</comment>
        <translation>Prueba los dos números para %1: %2 y %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No technique goes on here. Ask again to see %1.</source>
        <comment>nudge.reveal</comment>
        <translation>Aquí no sirve ningún truco. Vuelve a pedir para ver %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2.</source>
        <comment>done.place</comment>
        <translation>%1 es %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 are %3 or %4: both are pencilled in.</source>
        <comment>done.pair</comment>
        <translation>%1 y %2 son %3 o %4: los dos están apuntados a lápiz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One of your numbers does not fit: look at line %1.</source>
        <comment>wrong.nudge</comment>
        <translation>Uno de tus números no encaja: mira la línea %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 does not fit: its number is not right.</source>
        <comment>wrong.tile</comment>
        <translation>%1 no encaja: su número no es el correcto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is cleared.</source>
        <comment>wrong.cleared</comment>
        <translation>%1 se ha borrado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is also in %2.</source>
        <comment>repeat.also-in</comment>
        <translation>%1 también está en %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start with a line that has one empty tile.</source>
        <comment>start.easy</comment>
        <translation>Empieza por una línea que tenga una sola casilla vacía.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start with a line that has two empty tiles: which two numbers left make what it needs?</source>
        <comment>start.medium</comment>
        <translation>Empieza por una línea que tenga dos casillas vacías: ¿qué dos números de los que quedan suman lo que le falta?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fill what the lines give; where they stop, ask where a number can go, or try one.</source>
        <comment>start.hard</comment>
        <translation>Rellena lo que dan las líneas; cuando ya no ayuden, pregúntate dónde puede ir un número, o prueba uno.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fill what the lines give, then try a number of a pair and follow it until a line breaks.</source>
        <comment>start.expert</comment>
        <translation>Rellena lo que dan las líneas, luego prueba un número de una pareja y síguelo hasta que una línea no cuadre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fill what the lines give, then try both numbers of a pair, one after the other.</source>
        <comment>start.challenge</comment>
        <translation>Rellena lo que dan las líneas, luego prueba los dos números de una pareja, uno tras otro.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solved: every line adds up to %1.</source>
        <comment>solved</comment>
        <translation>Resuelto: cada línea suma %1.</translation>
    </message>
</context>
<context>
    <name>TessalyCommandLine</name>
    <message>
        <location filename="../ui/command_line.cpp" line="+24"/>
        <source>open the window that plays a magic hexagon puzzle alone: the game left there last, or the puzzle of CODE, such as 1:A10,E18,N16,O15,R3,S9 (the lowest number, then letters and numbers of the givens); a code of a negative range follows as it is (--solve -9:A1,G6,I8,P-3,R-4) or after &apos;=&apos;</source>
        <translation>abre solo la ventana donde se resuelve un hexágono mágico: la partida que se dejó allí la última vez, o el rompecabezas de CODE, por ejemplo 1:A10,E18,N16,O15,R3,S9 (el número más pequeño y luego las letras y los números dados); un código con números negativos va tal cual (--solve -9:A1,G6,I8,P-3,R-4) o tras &apos;=&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the language of the window&apos;s words: de, en, es or fr, with a region such as de_AT (default: the environment&apos;s, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG give it)</source>
        <translation>el idioma de las palabras de la ventana: de, en, es o fr, con una región como de_AT (si no, el del entorno, tal como lo dan LANGUAGE, LC_ALL, LC_MESSAGES o LANG)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version and licence and exit</source>
        <translation>muestra la versión y la licencia y termina</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>tessaly: %1 Try &apos;tessaly --help&apos;.</source>
        <translation>tessaly: %1 Prueba &apos;tessaly --help&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>unknown option %1.</source>
        <translation>opción desconocida %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 needs a value.</source>
        <translation>%1 necesita un valor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 takes no value, not %2.</source>
        <translation>%1 no lleva valor, tampoco %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is given more than once.</source>
        <translation>%1 aparece más de una vez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected argument %1.</source>
        <translation>argumento inesperado %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected argument %1 after --.</source>
        <translation>argumento inesperado %1 después de --.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Usage: tessaly [OPTION]...</source>
        <translation>Uso: tessaly [OPCIÓN]...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Tessaly window, which draws hexagonal boards of round or hexagonal tiles and the 19-tile magic hexagon puzzle sheet with its hints.</source>
        <translation>Abre la ventana de Tessaly, que dibuja tableros hexagonales de casillas redondas o hexagonales y la hoja del rompecabezas del hexágono mágico de 19 casillas con sus pistas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A long option may have one dash (-solve); each option may be given once. Qt&apos;s own options are accepted as well, such as -platform NAME, -style NAME, -qwindowgeometry WxH+X+Y and -reverse.</source>
        <translation>Una opción larga puede llevar un solo guion (-solve); cada opción puede darse una vez. También se aceptan las opciones propias de Qt, como -platform NAME, -style NAME, -qwindowgeometry WxH+X+Y y -reverse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit status: 0 the window was closed, or the help or version shown; 1 the help or version could not be written; 2 bad arguments. tessaly-render draws the same boards into PNG, SVG and PDF files.</source>
        <translation>Estado de salida: 0 se cerró la ventana, o se mostró la ayuda o la versión; 1 no se pudo escribir la ayuda o la versión; 2 argumentos incorrectos. tessaly-render dibuja los mismos tableros en archivos PNG, SVG y PDF.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>tessaly: %1</source>
        <translation>tessaly: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>tessaly: the puzzle code %1 is refused: %2.</source>
        <translation>tessaly: el código de rompecabezas %1 no vale: %2.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>tessaly: cannot write standard output: %1</source>
        <translation>tessaly: no se puede escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../documents/workbook.cpp" line="+110"/>
        <location line="+1345"/>
        <source>Set %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <location line="-1343"/>
        <source>Magic hexagons</source>
        <translation>Hexágonos mágicos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Magic hexagon puzzles</source>
        <translation>Rompecabezas de hexágonos mágicos</translation>
    </message>
    <message>
        <location line="+223"/>
        <location line="+1040"/>
        <source>Puzzle %1</source>
        <translation>Rompecabezas %1</translation>
    </message>
    <message>
        <location line="-1018"/>
        <location line="+959"/>
        <source>Code %1</source>
        <translation>Código %1</translation>
    </message>
    <message>
        <location line="-932"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>How to start:</source>
        <translation>Para empezar:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Rough work</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, %2</source>
        <comment>a page&apos;s title and its set</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Answers</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2</source>
        <comment>an answer&apos;s label: the puzzle&apos;s number and level</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Answer key</source>
        <translation>Clave de soluciones</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Puzzle</source>
        <comment>key table</comment>
        <translation>Núm.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set</source>
        <comment>key table</comment>
        <translation>Serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <comment>key table</comment>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stars</source>
        <comment>key table</comment>
        <translation>Estr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code</source>
        <comment>key table</comment>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer</source>
        <comment>key table</comment>
        <translation>Solución</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>For the teacher: keep this page</source>
        <translation>Para el docente: guarde esta página</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 %2</source>
        <comment>the cover&apos;s count of a level: how many, the level</comment>
        <translation>%2: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n puzzles, %1 a page, in the pupils&apos; book of %2 puzzle pages.</source>
        <translation>
            <numerusform>%n rompecabezas, %1 por página, en el cuaderno de los alumnos de %2 páginas de rompecabezas.</numerusform>
            <numerusform>%n rompecabezas, %1 por página, en el cuaderno de los alumnos de %2 páginas de rompecabezas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n puzzles, %1 a page, on puzzle pages 1 to %2 (pages %3 to %4).</source>
        <translation>
            <numerusform>%n rompecabezas, %1 por página, en las páginas de rompecabezas 1 a %2 (páginas %3 a %4).</numerusform>
            <numerusform>%n rompecabezas, %1 por página, en las páginas de rompecabezas 1 a %2 (páginas %3 a %4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 sets, %2 to %3, of %n puzzles each, all different: give each table its own set, so that neighbours cannot copy. Each set has its own pages, and every page names its set.</source>
        <translation>
            <numerusform>%1 series, de la %2 a la %3, de %n rompecabezas cada una, todas distintas: dé a cada mesa su propia serie, para que los vecinos no puedan copiar. Cada serie tiene sus propias páginas, y cada página nombra su serie.</numerusform>
            <numerusform>%1 series, de la %2 a la %3, de %n rompecabezas cada una, todas distintas: dé a cada mesa su propia serie, para que los vecinos no puedan copiar. Cada serie tiene sus propias páginas, y cada página nombra su serie.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Levels: %1.</source>
        <translation>Niveles: %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <comment>between the levels</comment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 to %2 (1 puzzle): every line adds up to %3. %4</source>
        <translation>%1 a %2 (1 rompecabezas): cada línea suma %3. %4</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 to %2 (%n puzzles): every line adds up to %3. %4</source>
        <translation>
            <numerusform>%1 a %2 (%n rompecabezas): cada línea suma %3. %4</numerusform>
            <numerusform>%1 a %2 (%n rompecabezas): cada línea suma %3. %4</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 to %2: %3</source>
        <comment>a range and how many magic hexagons it has</comment>
        <translation>%1 a %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Magic hexagons in each range: %1. The ranges with many give a class puzzles whose answers differ; mixed ranges give the most variety.</source>
        <translation>Hexágonos mágicos por rango de números: %1. Los rangos con muchos dan a una clase rompecabezas con soluciones distintas; los rangos mezclados dan la mayor variedad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, </source>
        <comment>between the ranges</comment>
        <translation>; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The answer key from page %1: every puzzle&apos;s code and its answer by letter.</source>
        <translation>La clave de soluciones desde la página %1: el código de cada rompecabezas y su solución letra por letra.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answers from page %1: the given numbers in bold.</source>
        <translation>Soluciones desde la página %1: los números dados en negrita.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Worked solutions from page %1.</source>
        <translation>Soluciones paso a paso desde la página %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To make this book again:</source>
        <translation>Para hacer de nuevo este cuaderno:</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Puzzle %1: %2</source>
        <comment>how to start</comment>
        <translation>Rompecabezas %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzles %1 to %2: %3</source>
        <comment>how to start</comment>
        <translation>Rompecabezas %1 a %2: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzles %1 and %2: %3</source>
        <comment>how to start</comment>
        <translation>Rompecabezas %1 y %2: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <comment>between puzzles&apos; numbers</comment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Puzzle %1, %2, %3</source>
        <comment>number, set, level</comment>
        <translation>Rompecabezas %1, %2, %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle %1, %2</source>
        <comment>number, level</comment>
        <translation>Rompecabezas %1, %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, continued</source>
        <translation>%1, continuación</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Worked solutions</source>
        <translation>Soluciones paso a paso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tiles&apos; letters:</source>
        <translation>Las letras de las casillas:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Key page %1 of %2</source>
        <translation>Página de la clave %1 de %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Answers on page %1</source>
        <translation>Soluciones en la página %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+544"/>
        <source>Puzzle page %1 of %2</source>
        <translation>Página de rompecabezas %1 de %2</translation>
    </message>
    <message>
        <location line="-532"/>
        <source>Answer page %1 of %2</source>
        <translation>Página de soluciones %1 de %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Solution page %1 of %2</source>
        <translation>Página de pasos %1 de %2</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Magic hexagon puzzle</source>
        <translation>Rompecabezas de hexágono mágico</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>There are 15 lines: 5 down, 5 slanting up and 5 slanting down.</source>
        <translation>Hay 15 líneas: 5 hacia abajo, 5 en diagonal hacia arriba y 5 en diagonal hacia abajo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are 15 lines: 5 across, 5 slanting up and 5 slanting down.</source>
        <translation>Hay 15 líneas: 5 horizontales, 5 en diagonal hacia arriba y 5 en diagonal hacia abajo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write each of the 19 numbers named beside a puzzle once, one in each tile, so that every line of tiles from edge to edge adds up to the sum named there. %1</source>
        <translation>Escribe una vez cada uno de los 19 números indicados junto a un rompecabezas, uno en cada casilla, de modo que cada línea de casillas de borde a borde sume lo que allí se indica. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Write each of the numbers %1 to %2 once, one in each tile, so that every line of tiles from edge to edge adds up to %3. %4</source>
        <translation>Escribe una vez cada uno de los números del %1 al %2, uno en cada casilla, de modo que cada línea de casillas de borde a borde sume %3. %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every line adds up to %1.</source>
        <translation>Cada línea suma %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers %1 to %2. Every line adds up to %3.</source>
        <translation>Números del %1 al %2. Cada línea suma %3.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With the numbers %1 to %2 there is only one magic hexagon, seen in %3 images (turned and mirrored): every puzzle has it as its answer, so pupils can copy answers.</source>
        <translation>Con los números del %1 al %2 hay un solo hexágono mágico, visto en %3 imágenes (girado y reflejado): todos los rompecabezas lo tienen como solución, así que los alumnos pueden copiar soluciones.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With the numbers %1 to %2 there are %3 different magic hexagons, each seen in %4 images (turned and mirrored). A class challenge: how many can you find?</source>
        <translation>Con los números del %1 al %2 hay %3 hexágonos mágicos distintos, cada uno visto en %4 imágenes (girado y reflejado). Un desafío para la clase: ¿cuántos encontráis?</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>--per-page takes 1, 2, 4 or 6, not %1</source>
        <translation>--per-page admite 1, 2, 4 o 6, no %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--per-page %1 does not fit on a5: a5 takes 1 or 2 puzzles a page, so that tiles stay large enough to write in</source>
        <translation>--per-page %1 no cabe en a5: a5 admite 1 o 2 rompecabezas por página, para que las casillas sigan siendo lo bastante grandes para escribir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--sets takes 1 to %1, not %2</source>
        <translation>--sets admite de 1 a %1, no %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--title &quot;%1&quot; does not fit across a puzzle page of %2 even in %3 pt: shorten it</source>
        <translation>--title «%1» no cabe a lo ancho de una página de rompecabezas de %2 ni siquiera en %3 pt: acórtalo</translation>
    </message>
    <message numerus="yes">
        <location line="+102"/>
        <source>the page has no room for %n puzzles</source>
        <translation>
            <numerusform>la página no tiene sitio para %n rompecabezas</numerusform>
            <numerusform>la página no tiene sitio para %n rompecabezas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--tile-mm %1 is too small to draw</source>
        <translation>--tile-mm %1 es demasiado pequeño para dibujarlo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--tile-mm %1 does not fit on %2 landscape below the title and the rule; the largest that fits is %3</source>
        <translation>--tile-mm %1 no cabe en %2 apaisado bajo el título y la regla; el mayor que cabe es %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--tile-mm %1 does not fit on %2 below the title and the rule; the largest that fits is %3</source>
        <translation>--tile-mm %1 no cabe en %2 bajo el título y la regla; el mayor que cabe es %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--tile-mm %1 does not fit on %2 landscape at %3 puzzles a page below the title and the rule; the largest that fits is %4</source>
        <translation>--tile-mm %1 no cabe en %2 apaisado con %3 rompecabezas por página bajo el título y la regla; el mayor que cabe es %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--tile-mm %1 does not fit on %2 at %3 puzzles a page below the title and the rule; the largest that fits is %4</source>
        <translation>--tile-mm %1 no cabe en %2 con %3 rompecabezas por página bajo el título y la regla; el mayor que cabe es %4</translation>
    </message>
</context>
<context>
    <name>tessaly::TBoardActions</name>
    <message>
        <location filename="../ui/board_actions.cpp" line="+52"/>
        <source>&amp;Copy board</source>
        <translation>&amp;Copiar tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save board as…</source>
        <translation>&amp;Guardar tablero como…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print board…</source>
        <translation>&amp;Imprimir tablero…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print pre&amp;view…</source>
        <translation>&amp;Vista previa…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solve a pu&amp;zzle…</source>
        <translation>&amp;Resolver un rompecabezas…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game &amp;board…</source>
        <translation>&amp;Tablero de juego…</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+33"/>
        <location line="+12"/>
        <source>Save board as</source>
        <translation>Guardar tablero como</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The board could not be saved as &quot;%1&quot;.</source>
        <translation>No se ha podido guardar el tablero como «%1».</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <location line="+27"/>
        <source>Plain paper</source>
        <translation>Papel sencillo</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+27"/>
        <source>Tiles on white paper, without the green field, to save ink</source>
        <translation>Casillas sobre papel blanco, sin el fondo verde, para ahorrar tinta</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Print board</source>
        <translation>Imprimir tablero</translation>
    </message>
</context>
<context>
    <name>tessaly::TForm1</name>
    <message>
        <location filename="../ui/form1.cpp" line="+141"/>
        <source>&amp;Board</source>
        <translation>&amp;Tablero</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Puzzles</source>
        <translation>&amp;Rompecabezas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Make the puzzle sheet</source>
        <translation>&amp;Hacer la hoja de rompecabezas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Game boards</source>
        <translation>Tableros de &amp;juego</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Tessaly</source>
        <translation>&amp;Acerca de Tessaly</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Tab, Shift+Tab: the next or the previous control</source>
        <translation>Tab, Mayús+Tab: el control siguiente o el anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space, Enter: press the button that has the focus</source>
        <translation>Espacio, Intro: pulsar el botón seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys: choose in a group; Up and Down change the diameter</source>
        <translation>Flechas: elegir en un grupo; Arriba y Abajo cambian el diámetro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: copy the board (in a text field, its selected text)</source>
        <translation>%1: copiar el tablero (en un campo de texto, el texto seleccionado)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: save the board</source>
        <translation>%1: guardar el tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: print the board</source>
        <translation>%1: imprimir el tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu key, %1: the board&apos;s menu</source>
        <translation>Tecla de menú, %1: el menú del tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, Alt: the menu bar; Alt and an underlined letter open a menu</source>
        <translation>%1, Alt: la barra de menús; Alt y una letra subrayada abren un menú</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the project&apos;s web page</source>
        <translation>%1: la página web del proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: this list of keys</source>
        <translation>%1: esta lista de teclas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessaly %1
Hexagonal boards, the 19 tile puzzle sheet to print, puzzles to solve on screen and game boards.
Copyright (C) 2026 The Tessaly authors
Licence: GPL-3.0-or-later
Web page: %2</source>
        <translation>Tessaly %1
Tableros hexagonales, la hoja del rompecabezas de 19 casillas para imprimir, rompecabezas para resolver en pantalla y tableros de juego.
Copyright (C) 2026 Los autores de Tessaly
Licencia: GPL-3.0-or-later
Página web: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Tessaly</source>
        <translation>Acerca de Tessaly</translation>
    </message>
</context>
<context>
    <name>tessaly::TGameBoardDialog</name>
    <message>
        <location filename="../ui/game_board_dialog.cpp" line="+28"/>
        <source>Tessaly — Game board</source>
        <translation>Tessaly — Tablero de juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game board</source>
        <translation>Tablero de juego</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> cells</source>
        <translation> casillas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside each cell</source>
        <translation>Dentro de cada casilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the board</source>
        <translation>Alrededor del tablero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hexagons</source>
        <translation>Hexágonos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circles</source>
        <translation>Círculos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As the game is drawn</source>
        <translation>Como se dibuja el juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long row across</source>
        <translation>Fila larga a lo ancho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long column down</source>
        <translation>Columna larga hacia abajo</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+26"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Pl&amp;ain paper</source>
        <translation>Papel &amp;sencillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells on white paper, without the field, to save ink</source>
        <translation>Casillas sobre papel blanco, sin el fondo, para ahorrar tinta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The way with larger cells</source>
        <translation>Como las casillas salgan más grandes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upright</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turned on its side</source>
        <translation>Apaisada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post&amp;er: true size over several sheets</source>
        <translation>Pós&amp;ter: tamaño real en varias hojas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saving as PDF and printing: the cells as large as asked, the board cut into sheets that you glue together; the first page shows how</source>
        <translation>Al guardar como PDF y al imprimir: las casillas tan grandes como se piden, el tablero repartido en hojas que pegas juntas; la primera página explica cómo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser &amp;cutting lines (SVG)</source>
        <translation>Líneas de corte lá&amp;ser (SVG)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saving as SVG: the rim to cut in red, the lines between cells in blue, the names to engrave in black, each shade a layer of its own, as a DXF file has them</source>
        <translation>Al guardar como SVG: el borde para cortar en rojo, las líneas entre casillas en azul, los nombres para grabar en negro, cada color en su propia capa, como en un archivo DXF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scored (blue)</source>
        <translation>Marcadas (azul)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut through (red)</source>
        <translation>Cortadas (rojo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out</source>
        <translation>Sin ellas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How wide the laser burns: the rim moves out by half of it, so the board keeps its size</source>
        <translation>Lo ancho que quema el láser: el borde se aleja la mitad, para que el tablero conserve su tamaño</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Make a poster &amp;instead</source>
        <translation>Hacer un póster en su l&amp;ugar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print…</source>
        <translation>Imp&amp;rimir…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Board:</source>
        <translation>&amp;Tablero:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Si&amp;de:</source>
        <translation>&amp;Lado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhombus &amp;N:</source>
        <translation>Rombo &amp;N:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhombus &amp;M:</source>
        <translation>Rombo &amp;M:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tart:</source>
        <translation>&amp;Inicio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Labels:</source>
        <translation>&amp;Etiquetas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell s&amp;hape:</source>
        <translation>&amp;Forma de las casillas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell si&amp;ze:</source>
        <translation>Tama&amp;ño de las casillas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plain paper</source>
        <translation>Papel sencillo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pape&amp;r:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pa&amp;ge:</source>
        <translation>Pá&amp;gina:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poster</source>
        <translation>Póster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cells on paper</source>
        <translation>Casillas en papel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser cutting lines</source>
        <translation>Líneas de corte láser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines bet&amp;ween cells:</source>
        <translation>Líneas entre &amp;casillas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser &amp;kerf:</source>
        <translation>Cor&amp;te del láser:</translation>
    </message>
    <message>
        <location line="+178"/>
        <location line="+29"/>
        <location line="+11"/>
        <source>Save game board as</source>
        <translation>Guardar el tablero de juego como</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The board could not be saved as &quot;%1&quot;.</source>
        <translation>No se ha podido guardar el tablero como «%1».</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Print game board</source>
        <translation>Imprimir el tablero de juego</translation>
    </message>
</context>
<context>
    <name>tessaly::TSolveBoard</name>
    <message>
        <location filename="../ui/solve_board.cpp" line="+85"/>
        <source>first</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>primera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>segunda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>third</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>tercera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fourth</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>cuarta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifth</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>quinta</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>top row</source>
        <comment>board row</comment>
        <translation>fila de arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second row</source>
        <comment>board row</comment>
        <translation>segunda fila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>middle row</source>
        <comment>board row</comment>
        <translation>fila del medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fourth row</source>
        <comment>board row</comment>
        <translation>cuarta fila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bottom row</source>
        <comment>board row</comment>
        <translation>fila de abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <comment>a tile&apos;s row, then its place in the row</comment>
        <translation>%1, %2 casilla</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>given %1</source>
        <comment>a tile&apos;s content</comment>
        <translation>número dado %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shown %1</source>
        <comment>a tile&apos;s content: a number a hint or Reveal wrote in</comment>
        <translation>número revelado %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your %1</source>
        <comment>a tile&apos;s content: the pupil&apos;s number</comment>
        <translation>tu %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <comment>a tile&apos;s number, then where else it is</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty</source>
        <comment>a tile&apos;s content</comment>
        <translation>vacía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty, pencil %1</source>
        <comment>a tile&apos;s content: the pencil marks</comment>
        <translation>vacía, lápiz %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1, %2, %3</source>
        <comment>a tile&apos;s letter, place and content</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>complete, with a number twice</source>
        <comment>a line&apos;s state</comment>
        <translation>completa, con un número repetido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>complete and right</source>
        <comment>a line&apos;s state</comment>
        <translation>completa y correcta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>complete and wrong</source>
        <comment>a line&apos;s state</comment>
        <translation>completa e incorrecta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <comment>a line&apos;s state</comment>
        <translation>abierta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2 of %3, %4</source>
        <comment>a line&apos;s letters, its sum, the sum it needs, its state</comment>
        <translation>línea %1: %2 de %3, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; </source>
        <comment>between a tile&apos;s lines</comment>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../ui/solve_accessible.cpp" line="+36"/>
        <source>Board</source>
        <comment>the solving board&apos;s name</comment>
        <translation>Tablero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Magic hexagon of the numbers %1 to %2; every line adds up to %3</source>
        <translation>Hexágono mágico de los números %1 a %2; cada línea suma %3</translation>
    </message>
    <message numerus="yes">
        <location line="+32"/>
        <source>%n cells</source>
        <comment>a row of the board</comment>
        <translation>
            <numerusform>%n casilla</numerusform>
            <numerusform>%n casillas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessaly::TSolveWindow</name>
    <message>
        <location filename="../ui/solve_window.cpp" line="+52"/>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tessaly — Solve</source>
        <translation>Tessaly — Resolver</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time played</source>
        <translation>Tiempo jugado</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;New puzzle</source>
        <translation>&amp;Nuevo rompecabezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enter code…</source>
        <translation>&amp;Escribir código…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent puzz&amp;les</source>
        <translation>Rompecabezas recien&amp;tes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy code</source>
        <translation>&amp;Copiar código</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;link</source>
        <translation>Cop&amp;iar enlace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print…</source>
        <translation>Imp&amp;rimir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chec&amp;k</source>
        <translation>Co&amp;mprobar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reveal cell</source>
        <translation>&amp;Descubrir casilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Solve</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;tart</source>
        <translation>&amp;Volver a empezar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;do</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pencil &amp;marks</source>
        <translation>Notas a &amp;lápiz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;imer</source>
        <translation>Cron&amp;ómetro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear tile</source>
        <translation>&amp;Borrar casilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All line sums</source>
        <translation>Todas las &amp;sumas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keys</source>
        <translation>Tecl&amp;as</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pencil marks on or off (Space on the board, %1)</source>
        <translation>Notas a lápiz sí o no (Espacio en el tablero, %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The level of a new puzzle</source>
        <translation>El nivel de un rompecabezas nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The numbers of a new puzzle</source>
        <translation>Los números de un rompecabezas nuevo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recent puzzles</source>
        <translation>Rompecabezas recientes</translation>
    </message>
    <message>
        <location line="+500"/>
        <source>%1 Press %2 for a new one.</source>
        <extracomment>%1 is the solved line (&quot;Solved in 1:05 without hints.&quot;), %2 the key for a new puzzle.</extracomment>
        <translation>%1 Pulsa %2 para empezar otro.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Solved, the answer shown, in %1.</source>
        <translation>Resuelto en %1, con la solución mostrada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solved in %1 without hints.</source>
        <translation>Resuelto en %1 sin pistas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solved in %1 with 1 hint.</source>
        <translation>Resuelto en %1 con 1 pista.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Solved in %1 with %n hints.</source>
        <translation>
            <numerusform>Resuelto en %1 con %n pista.</numerusform>
            <numerusform>Resuelto en %1 con %n pistas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Time %1</source>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time %1 (paused)</source>
        <translation>Tiempo %1 (en pausa)</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>Enter a puzzle code</source>
        <translation>Escribir un código de rompecabezas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Puzzle code, for example %1:</source>
        <translation>Código del rompecabezas, por ejemplo %1:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That code is refused: %1.</source>
        <translation>Ese código no vale: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied the code %1.</source>
        <translation>Se ha copiado el código %1.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Check: nothing entered yet.</source>
        <translation>Comprobar: todavía no has escrito nada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check: all %1 of your numbers are right.</source>
        <translation>Comprobar: tus %1 números están todos bien.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is already right.</source>
        <translation>%1 ya está bien.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is %2.</source>
        <translation>%1 es %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Started again from the givens; Undo brings your numbers back.</source>
        <translation>Se ha vuelto a empezar desde los números dados; Deshacer recupera tus números.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Pencil marks on: numbers are noted, not placed.</source>
        <translation>Notas a lápiz activadas: los números se apuntan, no se colocan.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pencil marks off: numbers are placed.</source>
        <translation>Notas a lápiz desactivadas: los números se colocan.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not one of the numbers %2.</source>
        <translation>%1 no es uno de los números %2.</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+131"/>
        <location line="+119"/>
        <source>%1 is given.</source>
        <translation>%1 viene dada.</translation>
    </message>
    <message>
        <location line="-320"/>
        <source>Puzzle %1 — %2, the numbers %3, each number once; every line adds up to %4</source>
        <translation>Rompecabezas %1 — %2, los números %3, cada número una vez; cada línea suma %4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Puzzle %1. Letters pick a tile, numbers and Enter write, question mark for a hint, F1 for all keys.</source>
        <translation>Rompecabezas %1. Las letras eligen una casilla, los números e Intro escriben, el signo de interrogación da una pista, F1 muestra todas las teclas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle %1.</source>
        <translation>Rompecabezas %1.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Copied the code %1. %2 copies the link to the page.</source>
        <translation>Código %1 copiado. %2 copia el enlace a la página.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copied the link %1.</source>
        <translation>Enlace %1 copiado.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cleared.</source>
        <translation>Casilla %1 borrada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All line sums shown.</source>
        <translation>Se muestran todas las sumas de las líneas.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Line sums shown for the lines through the tile.</source>
        <translation>Se muestran las sumas de las líneas que pasan por la casilla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keys: a letter A to S picks a tile; the arrows move. Type a number and Enter to write it; Delete clears. Space: pencil marks on or off. Question mark: a hint, asked up to three times. Equals: the sums of the tile&apos;s lines. Ctrl+K: check. Ctrl+Z and Ctrl+Y: undo and redo. Ctrl+L: all line sums. Ctrl+N: a new puzzle.</source>
        <translation>Teclas: una letra de la A a la S elige una casilla; las flechas mueven. Escribe un número e Intro para ponerlo; Supr borra. Espacio: notas a lápiz sí o no. Signo de interrogación: una pista, hasta tres veces. Igual: las sumas de las líneas de la casilla. Ctrl+K: comprobar. Ctrl+Z y Ctrl+Y: deshacer y rehacer. Ctrl+L: todas las sumas de las líneas. Ctrl+N: un rompecabezas nuevo.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+6"/>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Check: 1 of your %1 numbers is wrong: %2.</source>
        <translation>Comprobar: 1 de tus %1 números está mal: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Check: %n of your %1 numbers are wrong: %2.</source>
        <translation>
            <numerusform>Comprobar: %n de tus %1 números está mal: %2.</numerusform>
            <numerusform>Comprobar: %n de tus %1 números están mal: %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Line %1 complete and right.</source>
        <translation>Línea %1 completa y correcta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 complete, but a number is in it twice.</source>
        <translation>Línea %1 completa, pero un número está dos veces.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 complete and wrong: it adds up to %2, not %3.</source>
        <translation>Línea %1 completa y mal: suma %2, no %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The puzzle could not be printed: %1</source>
        <translation>No se ha podido imprimir el rompecabezas: %1</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>%1, used</source>
        <translation>%1, usado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is on the board</source>
        <translation>%1 está en el tablero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Place %1</source>
        <translation>Colocar %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not solved any more.</source>
        <translation>Ya no está resuelto.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New %1 puzzle</source>
        <translation>Nuevo rompecabezas %1</translation>
    </message>
    <message>
        <location line="+144"/>
        <location line="+15"/>
        <source>This puzzle was played on in another window: that game is shown here.</source>
        <translation>Este rompecabezas se siguió jugando en otra ventana: esa partida se muestra aquí.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The game is saved now.</source>
        <translation>La partida ya está guardada.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No puzzles played yet</source>
        <translation>Todavía no se ha jugado ningún rompecabezas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, solved</source>
        <translation>%1, resuelto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, %2 of %3 placed</source>
        <translation>%1, %2 de %3 colocados</translation>
    </message>
</context>
</TS>
