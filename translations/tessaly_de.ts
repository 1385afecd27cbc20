<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../ui/accessibility.cpp" line="+38"/>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board maker</source>
        <translation>Brettbauer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tile pixel diameter</source>
        <translation>Felddurchmesser in Pixeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any whole number of pixels; hexadecimal can be pasted after &quot;$&quot;, &quot;x&quot; or &quot;0x&quot;</source>
        <translation>Jede ganze Zahl von Pixeln; eine Hexadezimalzahl kannst du nach „$“, „x“ oder „0x“ einfügen</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>Introduction</source>
        <translation>Einleitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture of the 19-tile board</source>
        <translation>Bild des Bretts mit 19 Feldern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hexagonal tiles numbered 1 to 19 in reading order</source>
        <translation>Sechseckige Felder, von 1 bis 19 in Leserichtung nummeriert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Increase</source>
        <translation>Größer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Opens the project&apos;s web page (%1)</source>
        <translation>Öffnet die Webseite des Projekts (%1)</translation>
    </message>
</context>
<context>
    <name>BoardExport</name>
    <message>
        <location filename="../ui/board_export.cpp" line="+32"/>
        <source>nothing is drawn yet</source>
        <translation>noch ist nichts gezeichnet</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>Der Drucker „%1“ ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer &quot;%1&quot; could not start printing.</source>
        <translation>Der Drucker „%1“ konnte nicht mit dem Drucken beginnen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer &quot;%1&quot; reported an error while printing.</source>
        <translation>Der Drucker „%1“ hat beim Drucken einen Fehler gemeldet.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The board could not be printed to &quot;%1&quot;: %2</source>
        <translation>Das Brett konnte nicht nach „%1“ gedruckt werden: %2</translation>
    </message>
</context>
<context>
    <name>BoardPages</name>
    <message>
        <location filename="../documents/board_writer.cpp" line="+26"/>
        <location filename="../ui/board_export.cpp" line="-6"/>
        <source>Tessaly puzzle sheet</source>
        <translation>Tessaly-Rätselblatt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/board_export.cpp" line="+1"/>
        <source>Tessaly board</source>
        <translation>Tessaly-Brett</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/board_export.cpp" line="-2"/>
        <source>Tessaly field</source>
        <translation>Tessaly-Spielfläche</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drawn by tessaly-render</source>
        <translation>Gezeichnet von tessaly-render</translation>
    </message>
    <message>
        <location filename="../documents/print_layout.cpp" line="+108"/>
        <source>Scaled to %1 %</source>
        <translation>Verkleinert auf %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <location filename="../language/board_words_tr.cpp" line="+29"/>
        <source>Empty field</source>
        <comment>empty</comment>
        <translation>Leere Zeichenfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 round tile</source>
        <comment>tiles.round.one</comment>
        <translation>1 rundes Feld</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n round tiles</source>
        <comment>tiles.round</comment>
        <translation>
            <numerusform>%n rundes Feld</numerusform>
            <numerusform>%n runde Felder</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 hexagonal tile</source>
        <comment>tiles.hexagonal.one</comment>
        <translation>1 sechseckiges Feld</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n hexagonal tiles</source>
        <comment>tiles.hexagonal</comment>
        <translation>
            <numerusform>%n sechseckiges Feld</numerusform>
            <numerusform>%n sechseckige Felder</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pixel</source>
        <comment>pixels.one</comment>
        <translation>%1 Pixel</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 pixels</source>
        <comment>pixels</comment>
        <translation>
            <numerusform>%1 Pixel</numerusform>
            <numerusform>%1 Pixel</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 across</source>
        <comment>size.drawn</comment>
        <translation>%1 breit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diameter %1, drawn %2 across</source>
        <comment>size.differs</comment>
        <translation>Durchmesser %1, gezeichnet %2 breit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diameter %1, drawn with no size at the centre</source>
        <comment>size.none</comment>
        <translation>Durchmesser %1, ohne Größe in der Mitte gezeichnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long row</source>
        <comment>orientation.row</comment>
        <translation>lange Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long column</source>
        <comment>orientation.column</comment>
        <translation>lange Spalte</translation>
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
        <translation>%1, %2, %3, eine halbe Drehung um die Mitte gedreht</translation>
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
        <translation>Rätselblatt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle sheet: %1; corner hint %2</source>
        <comment>puzzle.hint.one</comment>
        <translation>Rätselblatt: %1; Tipp in der Ecke %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Puzzle sheet: %1; corner hints %2</source>
        <comment>puzzle.hints</comment>
        <translation>
            <numerusform>Rätselblatt: %1; Tipp in der Ecke %2</numerusform>
            <numerusform>Rätselblatt: %1; Tipps in den Ecken %2</numerusform>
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
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../formats/compact_pdf.cpp" line="+915"/>
        <source>a PDF without pages</source>
        <translation>ein PDF ohne Seiten</translation>
    </message>
    <message>
        <location line="+215"/>
        <location filename="../formats/device_write.cpp" line="+16"/>
        <source>cannot start drawing</source>
        <translation>das Zeichnen kann nicht beginnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../formats/device_write.cpp" line="+3"/>
        <source>cannot finish drawing</source>
        <translation>das Zeichnen kann nicht beendet werden</translation>
    </message>
    <message>
        <location filename="../formats/device_write.cpp" line="+26"/>
        <source>write failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../formats/font_subset.cpp" line="+205"/>
        <source>the font file is too large</source>
        <translation>die Schriftdatei ist zu groß</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the font has no glyphs or no metrics</source>
        <translation>die Schrift hat keine Zeichen oder keine Maße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the font has more glyphs than a PDF names</source>
        <translation>die Schrift hat mehr Zeichen, als ein PDF benennen kann</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the font&apos;s CFF outlines are CID-keyed</source>
        <translation>die CFF-Umrisse der Schrift sind CID-codiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the font has neither TrueType nor CFF outlines</source>
        <translation>die Schrift hat weder TrueType- noch CFF-Umrisse</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+4"/>
        <source>the font cannot be subset</source>
        <translation>aus der Schrift lässt sich kein Auszug machen</translation>
    </message>
    <message>
        <location filename="../formats/fonts.cpp" line="+152"/>
        <source>the font %1</source>
        <translation>die Schrift %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the default font &quot;%1&quot;</source>
        <translation>die Standardschrift „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has no glyphs here, nor could fontconfig find %2</source>
        <translation>%1 hat hier keine Zeichen, und fontconfig konnte %2 nicht finden</translation>
    </message>
    <message>
        <location filename="../formats/safe_file.cpp" line="+225"/>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>es ist ein symbolischer Link auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file its link leads to moved while it was being written</source>
        <translation>die Datei, auf die sein Link zeigt, wurde beim Schreiben verschoben</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <location filename="../ui/game_board_output.cpp" line="+38"/>
        <source>%1 × %2 %3 sheets</source>
        <translation>%1 × %2 Blätter %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (%1 rows of %2)</source>
        <translation> (%1 Zeilen zu je %2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>turned</source>
        <translation>quer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>upright</source>
        <translation>hochkant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mm cells fit on one %2 sheet, %3.</source>
        <translation>Felder von %1 mm passen auf ein Blatt %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mm cells need %2, %3, and a first page that shows how to join them.</source>
        <translation>Felder von %1 mm brauchen %2, %3, und eine erste Seite, die zeigt, wie man sie zusammenklebt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, %2: cells %3 mm across.</source>
        <translation>Auf %1, %2: Felder mit %3 mm Durchmesser.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mm cells do not fit on one %2 sheet: the board shrinks to %3 mm cells.</source>
        <translation>Felder von %1 mm passen nicht auf ein Blatt %2: Das Brett wird auf Felder von %3 mm verkleinert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As a poster, %1 mm cells need %2.</source>
        <translation>Als Poster brauchen Felder von %1 mm %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A poster with %1 mm cells would need more than %2 sheets. Choose smaller cells.</source>
        <translation>Ein Poster mit Feldern von %1 mm bräuchte mehr als %2 Blätter. Wähle kleinere Felder.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A picture with %1 mm cells is too large for a PNG file. Choose smaller cells, or save it as PDF or SVG.</source>
        <translation>Ein Bild mit Feldern von %1 mm ist zu groß für eine PNG-Datei. Wähle kleinere Felder oder speichere es als PDF oder SVG.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The cell size must be %1 to %2 mm.</source>
        <translation>Die Feldgröße muss zwischen %1 und %2 mm liegen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The laser&apos;s kerf must be 0 to %1 mm.</source>
        <translation>Die Schnittbreite des Lasers muss zwischen 0 und %1 mm liegen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board cannot be made with these choices.</source>
        <translation>Mit dieser Auswahl lässt sich das Brett nicht machen.</translation>
    </message>
</context>
<context>
    <name>GameBoardPages</name>
    <message>
        <location filename="../documents/game_board_writer.cpp" line="+48"/>
        <source>Tessaly game board</source>
        <translation>Tessaly-Spielbrett</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>cells %1 mm across, scale %2 % of the %3 mm asked</source>
        <translation>Felder %1 mm, Maßstab %2&#xa0;% der gewünschten %3 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cells %1 mm across</source>
        <translation>Felder %1 mm</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>sheet %1 of %2, %3; %4</source>
        <translation>Blatt %1 von %2, %3; %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+4"/>
        <source>glue under sheet %1</source>
        <translation>Kleber unter Blatt %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+8"/>
        <source>trim along this line</source>
        <translation>an dieser Linie abschneiden</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Tessaly game board, cutting lines in mm</source>
        <translation>Tessaly-Spielbrett, Schnittlinien in mm</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>row %1, column %2 of %3 × %4</source>
        <translation>Zeile %1, Spalte %2 von %3 × %4</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 sheets of %2 in 1 row of %3; cells %4 mm across; the board is %5 × %6 mm.</source>
        <translation>%1 Blätter %2 in 1 Zeile zu %3; Felder %4 mm; das Brett ist %5 × %6 mm groß.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 sheets of %2 in %3 rows of %4; cells %5 mm across; the board is %6 × %7 mm.</source>
        <translation>%1 Blätter %2 in %3 Zeilen zu %4; Felder %5 mm; das Brett ist %6 × %7 mm groß.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How to join this poster</source>
        <translation>So klebst du dieses Poster zusammen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print at 100 % (actual size), not fit to page.</source>
        <translation>Drucke mit 100&#xa0;% (Originalgröße), nicht „an Seite anpassen“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sheets overlap by %1 mm. Each sheet lies over the sheets before it.</source>
        <translation>Die Blätter überlappen sich um %1 mm. Jedes Blatt liegt über den Blättern davor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. On every sheet but sheet 1, cut off the margin along &quot;trim along this line&quot;.</source>
        <translation>1. Schneide bei jedem Blatt außer Blatt 1 den Rand bei „an dieser Linie abschneiden“ ab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Put glue on the shaded strip marked &quot;glue under sheet N&quot;.</source>
        <translation>2. Gib Kleber auf den grauen Streifen mit „Kleber unter Blatt N“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Lay sheet N on it, its marks ⊕ exactly over the same marks below.</source>
        <translation>3. Leg Blatt N darauf, seine Zeichen ⊕ genau über die gleichen Zeichen darunter.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sheet %1 lies over the right edge of sheet %2 and the bottom edge of sheet %3.</source>
        <translation>Blatt %1 liegt über dem rechten Rand von Blatt %2 und dem unteren Rand von Blatt %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sheet %1 lies over the right edge of sheet %2.</source>
        <translation>Blatt %1 liegt über dem rechten Rand von Blatt %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sheet %1 lies over the bottom edge of sheet %2.</source>
        <translation>Blatt %1 liegt über dem unteren Rand von Blatt %2.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../language/language.cpp" line="+135"/>
        <source>Tessaly does not speak &quot;%1&quot;. It speaks %2.</source>
        <translation>Die Sprache „%1“ kennt Tessaly nicht. Tessaly spricht %2.</translation>
    </message>
</context>
<context>
    <name>PuzzleRefusals</name>
    <message>
        <location filename="../language/refusal_words.cpp" line="+27"/>
        <source>a puzzle code is the lowest number, a colon and the givens, e.g. %1</source>
        <comment>code.form</comment>
        <translation>ein Rätselcode ist die kleinste Zahl, ein Doppelpunkt und die Vorgaben, zum Beispiel %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is too large</source>
        <comment>code.lowest-too-large</comment>
        <translation>%1 ist zu groß</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a whole number</source>
        <comment>code.lowest-not-whole</comment>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the numbers from %1 on have no magic arrangement</source>
        <comment>code.range-far-off</comment>
        <translation>die Zahlen ab %1 lassen sich nicht magisch anordnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the numbers from %1 to %2 have no magic arrangement</source>
        <comment>code.range-no-arrangement</comment>
        <translation>die Zahlen von %1 bis %2 lassen sich nicht magisch anordnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an item between commas is empty</source>
        <comment>code.item-empty</comment>
        <translation>zwischen zwei Kommas steht nichts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 does not start with a letter from A to S</source>
        <comment>code.item-no-letter</comment>
        <translation>%1 fängt nicht mit einem Buchstaben von A bis S an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the number is too large</source>
        <comment>code.item-number-too-large</comment>
        <translation>%1: Die Zahl ist zu groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a letter and a whole number</source>
        <comment>code.item-not-number</comment>
        <translation>%1 ist kein Buchstabe mit einer ganzen Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is given twice</source>
        <comment>code.letter-twice</comment>
        <translation>Feld %1 ist zweimal vorgegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is outside the numbers %2 to %3</source>
        <comment>code.number-outside</comment>
        <translation>%1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is given twice</source>
        <comment>code.number-twice</comment>
        <translation>die Zahl %1 ist zweimal vorgegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>these givens have no answer</source>
        <comment>code.no-answer</comment>
        <translation>zu diesen Vorgaben gibt es keine Lösung</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>these givens have %n answers, a puzzle has one</source>
        <comment>code.many-answers</comment>
        <translation>
            <numerusform>zu diesen Vorgaben gibt es %n Lösung, ein Rätsel hat genau eine</numerusform>
            <numerusform>zu diesen Vorgaben gibt es %n Lösungen, ein Rätsel hat genau eine</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a book holds 1 to %1 puzzles, not %2</source>
        <comment>book.size</comment>
        <translation>ein Heft hat 1 bis %1 Rätsel, nicht %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown level %1</source>
        <comment>book.unknown-level</comment>
        <translation>unbekannte Stufe %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the numbers from %1 to %2 have no whole line sum: the lowest number must be 1 more than a multiple of 5</source>
        <comment>book.no-whole-sum</comment>
        <translation>die Zahlen von %1 bis %2 ergeben keine ganze Summe je Reihe: Die kleinste Zahl muss 1 mehr als ein Vielfaches von 5 sein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the numbers from %1 to %2 have no magic arrangement, so no level can be reached</source>
        <comment>book.no-level-reached</comment>
        <translation>die Zahlen von %1 bis %2 lassen sich nicht magisch anordnen, also gibt es keine Stufe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no range of a mixed book reaches %1; they reach %2</source>
        <comment>book.mixed-unreached</comment>
        <translation>kein Zahlenbereich eines gemischten Hefts erreicht die Stufe %1; sie erreichen: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no %1 puzzle for the numbers from %2 to %3 within %4 tries; that range supports %5</source>
        <comment>book.no-puzzle-found</comment>
        <translation>kein Rätsel der Stufe %1 für die Zahlen von %2 bis %3 in %4 Versuchen; dieser Bereich hat die Stufen: %5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>easy</source>
        <comment>level</comment>
        <translation>leicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>medium</source>
        <comment>level</comment>
        <translation>mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hard</source>
        <comment>level</comment>
        <translation>schwer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>expert</source>
        <comment>level</comment>
        <translation>Profi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>challenge</source>
        <comment>level</comment>
        <translation>Knobelei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>challenge: may need trying cases</source>
        <comment>level in full</comment>
        <translation>Knobelei: Vielleicht musst du Fälle ausprobieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <comment>no levels</comment>
        <translation>keine</translation>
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
        <translation>1, 7, 19, 37, 61 oder 91 Felder (Standard 19)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>circles or hexagons (default circles)</source>
        <translation>circles (Kreise) oder hexagons (Sechsecke) (Standard circles)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tile diameter in px, a 32-bit integer (default 36): decimal, or hexadecimal after $, x or 0x, with an optional sign, as the window reads it; a negative one point-reflects the board</source>
        <translation>Felddurchmesser in px, eine 32-Bit-Ganzzahl (Standard 36): dezimal oder hexadezimal nach $, x oder 0x, mit Vorzeichen oder ohne, wie das Fenster ihn liest; ein negativer spiegelt das Brett am Mittelpunkt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>row: a long row across; column: a long column down (default row)</source>
        <translation>row: eine lange Zeile quer; column: eine lange Spalte senkrecht (Standard row)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the puzzle sheet: 19 tiles with the corner hints; it overrides --tiles, as the window&apos;s puzzle button does</source>
        <translation>das Rätselblatt: 19 Felder mit den Tipps in den Ecken; es geht vor --tiles, wie der Rätselknopf des Fensters</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>drawing area for PNG and SVG (default 473x481, the window&apos;s); each side 1..16384 px, at most 67108864 px in all</source>
        <translation>Zeichenfläche für PNG und SVG (Standard 473x481, die des Fensters); jede Seite 1..16384 px, insgesamt höchstens 67108864 px</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook and game board PDF: the paper&apos;s long side across (a game board without it takes the direction that gives the larger cells)</source>
        <translation>Arbeitsheft- und Spielbrett-PDF: die lange Seite des Papiers quer (ein Spielbrett ohne diese Option nimmt die Richtung mit den größeren Feldern)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PDF only: every tile X mm across, centre to centre of neighbours; without it the board fills the page</source>
        <translation>nur PDF: jedes Feld X mm breit, von Mitte zu Mitte der Nachbarn; ohne diese Option füllt das Brett die Seite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>tiles on white paper: no field, white tiles, black outlines</source>
        <translation>Felder auf weißem Papier: kein Hintergrund, weiße Felder, schwarze Umrisse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF and SVG: hexagons sized so that neighbours share their edges, for cutting out (circles touch already)</source>
        <translation>PDF und SVG: Sechsecke so groß, dass Nachbarn ihre Kanten teilen, zum Ausschneiden (Kreise berühren sich schon)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a game board instead: abalone, glinski, havannah8, havannah10, hex11, hex13, hex19, side:N (a hexagon of side N) or rhombus:NxM, N and M 1..40; PNG, SVG, PDF or DXF</source>
        <translation>stattdessen ein Spielbrett: abalone, glinski, havannah8, havannah10, hex11, hex13, hex19, side:N (ein Sechseck mit Seite N) oder rhombus:NxM, N und M 1..40; PNG, SVG, PDF oder DXF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board: the pieces, standard, belgian-daisy, german-daisy or empty, as the board has them (default its first)</source>
        <translation>Brett: die Steine, standard, belgian-daisy, german-daisy oder empty, wie das Brett sie kennt (Standard die erste)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board: coordinates none, inside (each cell&apos;s name) or outside (default outside)</source>
        <translation>Brett: Koordinaten none (keine), inside (der Name jedes Felds) oder outside (außen) (Standard outside)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>board: a cell X mm across its flats on paper, 3 to 250 (default: PDF fills the page, SVG and DXF 20); a PNG takes it at --dpi instead of --diameter; a board larger than the page is scaled down, its scale printed</source>
        <translation>Brett: ein Feld X mm zwischen seinen Kanten auf Papier, 3 bis 250 (Standard: PDF füllt die Seite, SVG und DXF 20); ein PNG nimmt es bei --dpi statt --diameter; ein Brett, das größer als die Seite ist, wird verkleinert und sein Maßstab gedruckt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>board PNG: pixels per inch, 72 to 2400 (default 300), for --cell-mm and the PNG&apos;s size</source>
        <translation>Brett-PNG: Pixel pro Zoll, 72 bis 2400 (Standard 300), für --cell-mm und die Größe des PNG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>board, PDF: the true size over as many sheets as it needs (at most 100), with crop and registration marks</source>
        <translation>Brett, PDF: die echte Größe auf so vielen Blättern wie nötig (höchstens 100), mit Schnitt- und Passmarken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board, --tile-pages: the sheets&apos; overlap, 0 to 50 mm (default 10)</source>
        <translation>Brett, --tile-pages: die Überlappung der Blätter, 0 bis 50 mm (Standard 10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board, --tile-pages: keep the field colour (left out by default to save ink)</source>
        <translation>Brett, --tile-pages: die Hintergrundfarbe behalten (sonst weggelassen, um Tinte zu sparen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>board, SVG: cutting lines, each shared edge once, and a group of labels and pieces to engrave, as -o NAME.dxf gives</source>
        <translation>Brett, SVG: Schnittlinien, jede gemeinsame Kante einmal, und eine Gruppe von Beschriftungen und Steinen zum Gravieren, wie -o NAME.dxf sie gibt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board, cutting files (DXF, --cut): the edges between cells cut, score or none (default score)</source>
        <translation>Brett, Schnittdateien (DXF, --cut): die Kanten zwischen Feldern cut (schneiden), score (anritzen) oder none (keine) (Standard score)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board, cutting files: the laser&apos;s kerf, 0 to 2 mm; the rim moves out by half of it</source>
        <translation>Brett, Schnittdateien: die Schnittbreite des Lasers, 0 bis 2 mm; der Rand rückt um die Hälfte davon nach außen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a workbook of K magic-hexagon puzzles (1 to 500), then their answers, as PDF, or as JSON with -o NAME.json; not with --puzzle, --tiles, --size or --diameter</source>
        <translation>ein Arbeitsheft mit K Rätseln des magischen Sechsecks (1 bis 500), danach ihre Lösungen, als PDF oder mit -o NAME.json als JSON; nicht mit --puzzle, --tiles, --size oder --diameter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>workbook: easy, medium, hard, expert or challenge, or climb from easy up to expert; in any case (default medium)</source>
        <translation>Arbeitsheft: easy, medium, hard, expert oder challenge, oder climb von easy bis expert; Groß- und Kleinschreibung egal (Standard medium)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>workbook: the smallest number, -19, -14, -9, -4 or 1, or mixed: each puzzle its own range (default 1)</source>
        <translation>Arbeitsheft: die kleinste Zahl, -19, -14, -9, -4 oder 1, oder mixed: jedes Rätsel mit eigenen Zahlen (Standard 1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>workbook: a decimal 64-bit number; the same seed and options make the same book (default from the clock, printed on the cover)</source>
        <translation>Arbeitsheft: eine dezimale 64-Bit-Zahl; derselbe Startwert und dieselben Optionen machen dasselbe Heft (Standard von der Uhr, auf dem Deckblatt gedruckt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>workbook: leave out the answer pages</source>
        <translation>Arbeitsheft: die Lösungsseiten weglassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: the pupils&apos; book without answers goes to -o, the teacher&apos;s file with the key table, the answers and any solutions to FILE.pdf</source>
        <translation>Arbeitsheft-PDF: das Heft der Schüler ohne Lösungen geht nach -o, die Datei der Lehrkraft mit der Schlüsseltabelle, den Lösungen und allen Lösungswegen nach FILE.pdf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook: 1, 2, 4 or 6 puzzles a puzzle page (default 1)</source>
        <translation>Arbeitsheft: 1, 2, 4 oder 6 Rätsel pro Rätselseite (Standard 1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: each puzzle&apos;s worked solution after the answers</source>
        <translation>Arbeitsheft-PDF: der Lösungsweg jedes Rätsels nach den Lösungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: a cover page for the teacher (the default above 4 puzzles)</source>
        <translation>Arbeitsheft-PDF: ein Deckblatt für die Lehrkraft (Standard ab 5 Rätseln)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: no cover page</source>
        <translation>Arbeitsheft-PDF: kein Deckblatt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook: a title on every page and the cover, such as &quot;Class 6B, week 3&quot;</source>
        <translation>Arbeitsheft: ein Titel auf jeder Seite und dem Deckblatt, etwa „Klasse 6b, Woche 3“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>workbook: N different sets of the same make, 1 to 26, Set A, Set B ... (default 1)</source>
        <translation>Arbeitsheft: N verschiedene Sätze derselben Art, 1 bis 26, Set A, Set B ... (Standard 1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>workbook pages: a spare empty board by each puzzle where there is room</source>
        <translation>Arbeitsheftseiten: ein leeres Ersatzbrett neben jedem Rätsel, wo Platz ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook pages: no QR codes</source>
        <translation>Arbeitsheftseiten: keine QR-Codes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one puzzle by its code, such as 1:A10,E18,N16,O15,R3,S9, as a workbook&apos;s puzzle page and its answer page, in PDF, PNG, SVG or JSON</source>
        <translation>ein Rätsel nach seinem Code, etwa 1:A10,E18,N16,O15,R3,S9, als Rätselseite eines Arbeitshefts mit seiner Lösungsseite, in PDF, PNG, SVG oder JSON</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file to write, in the format its extension names, in any case: .png, .svg or .pdf; with --puzzles .pdf or .json; with --puzzle-code .pdf, .png, .svg or .json; - writes PNG to standard output</source>
        <translation>die zu schreibende Datei, im Format, das ihre Endung nennt, Groß- und Kleinschreibung egal: .png, .svg oder .pdf; mit --puzzles .pdf oder .json; mit --puzzle-code .pdf, .png, .svg oder .json; - schreibt PNG auf die Standardausgabe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the language of the pages&apos; words and of the messages: de, en, es or fr, with a region such as de_AT (default: the environment&apos;s, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG give it)</source>
        <translation>die Sprache der Wörter auf den Seiten und der Meldungen: de, en, es oder fr, mit einer Region wie de_AT (sonst die der Umgebung, wie LANGUAGE, LC_ALL, LC_MESSAGES oder LANG sie angeben)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version and the licence and exit</source>
        <translation>Version und Lizenz zeigen und beenden</translation>
    </message>
    <message>
        <location line="+485"/>
        <location line="+265"/>
        <source>%1 cannot be combined with %2: %3</source>
        <translation>%1 geht nicht zusammen mit %2: %3</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>%1 only applies to %2</source>
        <translation>%1 gilt nur für %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+175"/>
        <source>--paper only applies to PDF output, not to %1</source>
        <translation>--paper gilt nur für PDF, nicht für %1</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>--tile-mm only applies to PDF output, not to %1</source>
        <translation>--tile-mm gilt nur für PDF, nicht für %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--touching only applies to PDF and SVG output, not to %1: the PNG holds the window&apos;s pixels</source>
        <translation>--touching gilt nur für PDF und SVG, nicht für %1: Das PNG enthält die Pixel des Fensters</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--size only applies to PNG and SVG output; a PDF page is sized by --paper</source>
        <translation>--size gilt nur für PNG und SVG; die Größe einer PDF-Seite gibt --paper</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--solve-url and --no-qr cannot both be given: one adds QR codes, the other leaves them out</source>
        <translation>--solve-url und --no-qr gehen nicht zusammen: Das eine fügt QR-Codes hinzu, das andere lässt sie weg</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>every page is a puzzle</source>
        <translation>jede Seite ist ein Rätsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its boards have 19 tiles</source>
        <translation>seine Bretter haben 19 Felder</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>its pages are sized by --paper</source>
        <translation>die Größe seiner Seiten gibt --paper</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>its tiles are sized by --tile-mm</source>
        <translation>die Größe seiner Felder gibt --tile-mm</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>--puzzles writes a PDF or a JSON file: -o takes a name ending in .pdf or .json, not %1</source>
        <translation>--puzzles schreibt eine PDF- oder JSON-Datei: -o nimmt einen Namen, der auf .pdf oder .json endet, nicht %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--answers-file and --no-answers cannot both be given: the answers go to %1</source>
        <translation>--answers-file und --no-answers gehen nicht zusammen: Die Lösungen kommen nach %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--answers-file %1 is the file -o writes: the pupils&apos; book and the teacher&apos;s file need two names</source>
        <translation>--answers-file %1 ist die Datei, die -o schreibt: Das Heft der Schüler und die Datei der Lehrkraft brauchen zwei Namen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the code is the book&apos;s one puzzle</source>
        <translation>der Code ist das einzige Rätsel des Hefts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code&apos;s givens set the level</source>
        <translation>die Vorgaben des Codes bestimmen die Stufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code names its numbers</source>
        <translation>der Code nennt seine Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing is drawn at random</source>
        <translation>nichts wird zufällig gezogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code is the puzzle</source>
        <translation>der Code ist das Rätsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its board has 19 tiles</source>
        <translation>sein Brett hat 19 Felder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its page has one puzzle</source>
        <translation>seine Seite hat ein Rätsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its answer page is the solution</source>
        <translation>seine Lösungsseite ist die Lösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a teacher&apos;s cover is for a book</source>
        <translation>ein Deckblatt für die Lehrkraft gehört zu einem Heft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code is one puzzle</source>
        <translation>der Code ist ein einziges Rätsel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its answer page follows its puzzle; --no-answers leaves it out</source>
        <translation>seine Lösungsseite folgt seinem Rätsel; --no-answers lässt sie weg</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--puzzle-code writes a file: -o takes a name ending in .pdf, .png, .svg or .json, not &quot;-&quot;</source>
        <translation>--puzzle-code schreibt eine Datei: -o nimmt einen Namen, der auf .pdf, .png, .svg oder .json endet, nicht &quot;-&quot;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--diameter sets a game board&apos;s cells in px for PNG only; on paper --cell-mm sizes them, not %1</source>
        <translation>--diameter gibt die Felder eines Spielbretts in px nur für PNG an; auf Papier gibt --cell-mm ihre Größe, nicht für %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--diameter and --cell-mm both size a PNG&apos;s cells: give one of them</source>
        <translation>--diameter und --cell-mm geben beide die Größe der Felder eines PNG an: Gib nur eins davon an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--dpi only applies to a game board&apos;s PNG, not to %1</source>
        <translation>--dpi gilt nur für das PNG eines Spielbretts, nicht für %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--size only applies to a game board&apos;s PNG; %1 takes the board&apos;s own size</source>
        <translation>--size gilt nur für das PNG eines Spielbretts; %1 nimmt die eigene Größe des Bretts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--landscape only applies to PDF output, not to %1</source>
        <translation>--landscape gilt nur für PDF, nicht für %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--overlap-mm only applies with --tile-pages</source>
        <translation>--overlap-mm gilt nur mit --tile-pages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--field only applies with --tile-pages</source>
        <translation>--field gilt nur mit --tile-pages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--field and --plain cannot both be given: --plain has no field</source>
        <translation>--field und --plain gehen nicht zusammen: --plain hat keinen Hintergrund</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a workbook holds puzzles</source>
        <translation>ein Arbeitsheft enthält Rätsel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the board names its cells</source>
        <translation>das Brett bestimmt seine Felder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the puzzle sheet is a board of its own</source>
        <translation>das Rätselblatt ist ein eigenes Brett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its hexagonal cells touch already</source>
        <translation>seine sechseckigen Felder berühren sich schon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its cells are sized by --cell-mm</source>
        <translation>die Größe seiner Felder gibt --cell-mm</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+63"/>
        <source>-o %1: JSON is written only for a workbook, made with --puzzles</source>
        <translation>-o %1: JSON gibt es nur für ein Arbeitsheft, gemacht mit --puzzles</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>a file name ending in .png, .svg, .pdf or .dxf, in any case, or - for PNG on standard output</source>
        <translation>einen Dateinamen, der auf .png, .svg, .pdf oder .dxf endet, Groß- und Kleinschreibung egal, oder - für PNG auf die Standardausgabe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a file name ending in .pdf, .png, .svg or .json, in any case</source>
        <translation>einen Dateinamen, der auf .pdf, .png, .svg oder .json endet, Groß- und Kleinschreibung egal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file name ending in .pdf or .json, in any case</source>
        <translation>einen Dateinamen, der auf .pdf oder .json endet, Groß- und Kleinschreibung egal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a file name ending in .png, .svg or .pdf, in any case, or - for PNG on standard output</source>
        <translation>einen Dateinamen, der auf .png, .svg oder .pdf endet, Groß- und Kleinschreibung egal, oder - für PNG auf die Standardausgabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>-o is missing: -o takes %1</source>
        <translation>-o fehlt: -o nimmt %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o takes %1, not %2</source>
        <translation>-o nimmt %1, nicht %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--cover and --no-cover cannot both be given</source>
        <translation>--cover und --no-cover gehen nicht zusammen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a game board, made with --board</source>
        <translation>ein Spielbrett, gemacht mit --board</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-o %1: DXF is written only for a game board, made with --board</source>
        <translation>-o %1: DXF gibt es nur für ein Spielbrett, gemacht mit --board</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a workbook, made with --puzzles</source>
        <translation>ein Arbeitsheft, gemacht mit --puzzles</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--landscape only applies to a workbook or a game board</source>
        <translation>--landscape gilt nur für ein Arbeitsheft oder ein Spielbrett</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>%1 takes %2, not %3</source>
        <translation>%1 nimmt %2, nicht %3</translation>
    </message>
    <message>
        <location line="-1057"/>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>1, 7, 19, 37, 61 or 91</source>
        <translation>1, 7, 19, 37, 61 oder 91</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an integer from -2147483648 to 2147483647, decimal or hexadecimal after $, x or 0x, with an optional sign and leading blanks</source>
        <translation>eine ganze Zahl von -2147483648 bis 2147483647, dezimal oder hexadezimal nach $, x oder 0x, mit Vorzeichen oder ohne und mit Leerzeichen davor oder ohne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WxH, each side 1..16384 px and at most 67108864 px in all</source>
        <translation>WxH, jede Seite 1..16384 px und insgesamt höchstens 67108864 px</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a number of mm such as 30 or 27.5</source>
        <translation>eine Zahl in mm wie 30 oder 27.5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 to 250 mm</source>
        <translation>3 bis 250 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 to 50 mm</source>
        <translation>0 bis 50 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 to 2 mm</source>
        <translation>0 bis 2 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a whole number of pixels per inch from 72 to 2400</source>
        <translation>eine ganze Zahl von Pixeln pro Zoll von 72 bis 2400</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a number of puzzles from 1 to 500</source>
        <translation>eine Anzahl von Rätseln von 1 bis 500</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-19, -14, -9, -4 or 1, the smallest number of one of the five ranges that have magic hexagons: -19 to -1, -14 to 4, -9 to 9, -4 to 14 or 1 to 19; or mixed, each puzzle its own</source>
        <translation>-19, -14, -9, -4 oder 1, die kleinste Zahl eines der fünf Zahlenbereiche, die magische Sechsecke haben: -19 bis -1, -14 bis 4, -9 bis 9, -4 bis 14 oder 1 bis 19; oder mixed, jedes Rätsel mit eigenen Zahlen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a decimal number from 0 to 18446744073709551615</source>
        <translation>eine Dezimalzahl von 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a puzzle code such as 1:A10,E18,N16,O15,R3,S9</source>
        <translation>einen Rätselcode wie 1:A10,E18,N16,O15,R3,S9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a preset name, side:N or rhombus:NxM</source>
        <translation>den Namen eines Bretts, side:N oder rhombus:NxM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>standard, belgian-daisy, german-daisy or empty</source>
        <translation>standard, belgian-daisy, german-daisy oder empty</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1, 2, 4 or 6</source>
        <translation>1, 2, 4 oder 6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a number of sets from 1 to 26</source>
        <translation>eine Anzahl von Sätzen von 1 bis 26</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a line of text of at most 200 bytes, without control characters</source>
        <translation>eine Textzeile von höchstens 200 Bytes, ohne Steuerzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an address starting with http:// or https://, without blanks or &apos;#&apos;, at most 200 bytes</source>
        <translation>eine Adresse, die mit http:// oder https:// beginnt, ohne Leerzeichen oder &apos;#&apos;, höchstens 200 Bytes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file name ending in .pdf, in any case</source>
        <translation>einen Dateinamen, der auf .pdf endet, Groß- und Kleinschreibung egal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file to write, or - for PNG on standard output</source>
        <translation>die zu schreibende Datei oder - für PNG auf die Standardausgabe</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>unknown option %1 (see --help)</source>
        <translation>unbekannte Option %1 (siehe --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 needs a value: %2</source>
        <translation>%1 braucht einen Wert: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 takes no value, not %2</source>
        <translation>%1 nimmt keinen Wert, auch nicht %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected argument %1 (see --help)</source>
        <translation>unerwartetes Argument %1 (siehe --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument %1 after --: the file to write goes after -o (see --help)</source>
        <translation>unerwartetes Argument %1 nach --: die zu schreibende Datei steht nach -o (siehe --help)</translation>
    </message>
    <message>
        <location line="+397"/>
        <source>PDF only: %1 (default a4), portrait unless --landscape</source>
        <translation>nur PDF: %1 (Standard a4), hochkant außer mit --landscape</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook pages: each puzzle&apos;s QR code opens URL#CODE, an http:// or https:// address (default %1)</source>
        <translation>Arbeitsheftseiten: der QR-Code jedes Rätsels öffnet URL#CODE, eine Adresse mit http:// oder https:// (Standard %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook pages: each puzzle&apos;s QR code opens URL#CODE, an http:// or https:// address (default: no QR code)</source>
        <translation>Arbeitsheftseiten: der QR-Code jedes Rätsels öffnet URL#CODE, eine Adresse mit http:// oder https:// (Standard: kein QR-Code)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Usage: tessaly-render [OPTION]... -o FILE</source>
        <translation>Aufruf: tessaly-render [OPTION]... -o FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draws a Tessaly board, the 19-tile puzzle sheet with its hints, a workbook of magic-hexagon puzzles or a game board, without a window.</source>
        <translation>Zeichnet ohne Fenster ein Tessaly-Brett, das Rätselblatt mit 19 Feldern und seinen Tipps, ein Arbeitsheft mit Rätseln des magischen Sechsecks oder ein Spielbrett.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A value follows its option as the next argument or after &apos;=&apos; (--tiles=7); a long option may have one dash (-tiles 7); each option may be given once, and -- ends the options. A PNG holds exactly the pixels the window shows for the same settings and drawing area. On a PDF page the money-green field fills the area inside 15 mm margins and the board is centred on it; a --diameter of -1, 0 or 1 gives tiles of no size, drawn at one pt per px, and --tile-mm refuses it. The file is written whole or not at all: on any failure, a full disk, a memory limit or an interrupt among them, an existing file of that name is left as it was. PNG onto standard output (-o -) is refused when that is a terminal.</source>
        <translation>Ein Wert folgt seiner Option als nächstes Argument oder nach &apos;=&apos; (--tiles=7); eine lange Option darf einen Strich haben (-tiles 7); jede Option darf einmal angegeben werden, und -- beendet die Optionen. Ein PNG enthält genau die Pixel, die das Fenster mit denselben Einstellungen und derselben Zeichenfläche zeigt. Auf einer PDF-Seite füllt der geldgrüne Hintergrund die Fläche innerhalb von 15 mm Rand, und das Brett steht in der Mitte; ein --diameter von -1, 0 oder 1 gibt Felder ohne Größe, gezeichnet mit einem pt pro px, und --tile-mm lehnt ihn ab. Die Datei wird ganz oder gar nicht geschrieben: Bei jedem Fehler, auch einer vollen Platte, einer Speichergrenze oder einer Unterbrechung, bleibt eine vorhandene Datei dieses Namens, wie sie war. PNG auf die Standardausgabe (-o -) wird abgelehnt, wenn sie ein Terminal ist.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exit status: 0 written, 1 the file could not be written (or the help could not be), 2 bad arguments; 129, 130 or 143 when ended by SIGHUP, SIGINT or SIGTERM.</source>
        <translation>Rückgabewert: 0 geschrieben, 1 die Datei (oder die Hilfe) konnte nicht geschrieben werden, 2 falsche Argumente; 129, 130 oder 143 bei Ende durch SIGHUP, SIGINT oder SIGTERM.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>tessaly-render %1, free software under GPL-3.0-or-later.</source>
        <translation>tessaly-render %1, freie Software unter GPL-3.0-or-later.</translation>
    </message>
</context>
<context>
    <name>RenderOutput</name>
    <message>
        <location filename="../render/write_output.cpp" line="+33"/>
        <source>nothing was written</source>
        <translation>es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot write %1: %2</source>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>cannot draw: %1</source>
        <translation>kann nicht zeichnen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write standard output: %1</source>
        <translation>kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <location filename="../documents/sheet_layout.cpp" line="+75"/>
        <source>--tile-mm needs tiles of some size, a --diameter of at least 2 or at most -2, not %1</source>
        <translation>--tile-mm braucht Felder mit einer Größe, einen --diameter von mindestens 2 oder höchstens -2, nicht %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--tile-mm %1 is too small to draw</source>
        <translation>--tile-mm %1 ist zu klein zum Zeichnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--tile-mm %1 does not fit on %2 within %3 mm margins; the largest that fits is %4</source>
        <translation>--tile-mm %1 passt nicht auf %2 mit %3 mm Rand; am größten passt %4</translation>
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
        <translation>Ein Rätsel, das es früher in Geschäften zu kaufen gab, hat 19 sechseckige Plättchen mit den Zahlen 1 bis 19 und ein sechseckiges Brett mit einem Platz für jedes davon. Die Plättchen sollen so gelegt werden, dass jede gerade Reihe von Plättchen zusammen 38 ergibt, in jeder der drei Richtungen über das Brett. Es gibt insgesamt 15 solche Reihen: fünf in jeder Richtung, mit drei, vier, fünf, vier und drei Plättchen.

Das Rätsel hat 12 Lösungen, und jede davon ist eine Drehung oder ein Spiegelbild einer einzigen Lösung. Die Suche danach mit Bleistift und Papier hat dazu geführt, herauszufinden, wie man Bretter wie dieses zeichnet, Feld für Feld.

Dieses Programm zeichnet solche Bretter in mehreren Größen, mit runden oder sechseckigen Feldern, mit einer langen Zeile oder einer langen Spalte durch die Mitte und mit dem Felddurchmesser, den du wählst. Ein Brett mit N Feldern an jeder Außenkante hat 3N² − 3N + 1 Felder: 1, 7, 19, 37, 61 oder 91. Das sind die zentrierten Sechseckzahlen; mehr darüber findest du unter OEIS A003215, und über das Rätsel selbst im Artikel „Magisches Sechseck“ in einem Lexikon.

Das Brett für das Rätsel mit 19 Feldern kann auch mit Tipps gezeichnet werden, den Zahlen der sechs Eckfelder der Lösung, damit du es ausdrucken oder abschreiben und das Rätsel ohne Bildschirm lösen kannst.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Tile pixel diameter:</source>
        <translation>Felddurchmesser in Pixeln:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Tile shape</source>
        <translation>Form der Felder</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Circles</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hexagons</source>
        <translation>Sechsecke</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Number of tiles in board</source>
        <translation>Anzahl der Felder auf dem Brett</translation>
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
        <translation>Ausrichtung des Bretts</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Long row</source>
        <translation>Lange Zeile</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Long column</source>
        <translation>Lange Spalte</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Make empty board</source>
        <translation>Leeres Brett zeichnen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Make 19 tile puzzle board with hints</source>
        <translation>Rätselbrett mit 19 Feldern und Tipps zeichnen</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Tessaly, by the Tessaly authors. Visit the project&apos;s web page</source>
        <translation>Tessaly, von den Tessaly-Autoren. Besuche die Webseite des Projekts</translation>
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
        <translation>Glińskis Sechseck-Schach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Havannah, side 8</source>
        <translation>Havannah, Seite 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Havannah, side 10</source>
        <translation>Havannah, Seite 10</translation>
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
        <translation>Standard-Aufstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Belgian daisy</source>
        <translation>Belgisches Gänseblümchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German daisy</source>
        <translation>Deutsches Gänseblümchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Hexagon of side N</source>
        <translation>Sechseck mit Seite N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhombus N × M</source>
        <translation>Raute N × M</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hexagon of side %1</source>
        <translation>Sechseck mit Seite %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rhombus %1 × %2</source>
        <translation>Raute %1 × %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 cells, %3</source>
        <translation>%1: %2 Felder, %3</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DXF drawing (*.dxf)</source>
        <translation>DXF-Zeichnung (*.dxf)</translation>
    </message>
</context>
<context>
    <name>TeachingWords</name>
    <message>
        <location filename="../language/teaching_words_tr.cpp" line="+23"/>
        <source>%1 and %2</source>
        <comment>list.two</comment>
        <translation>%1 und %2</translation>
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
        <translation>Reihe %1 ergibt %2: %3 = %4, also ist %5 gleich %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 need %3 between them on line %4: %5 = %3.</source>
        <comment>pair.need</comment>
        <translation>%1 und %2 brauchen zusammen %3 in Reihe %4: %5 = %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of the numbers left, only %1 make %2, so %3 and %4 are %5 and %6 in some order.</source>
        <comment>pair.only</comment>
        <translation>Von den übrigen Zahlen ergeben nur %1 zusammen %2, also sind %3 und %4 die %5 und die %6, in irgendeiner Reihenfolge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 and %2 are %3 and %4 in some order.</source>
        <comment>pair.known</comment>
        <translation>%1 und %2 sind %3 und %4, in irgendeiner Reihenfolge.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 need %3 on line %4, and of the numbers left only %5 make %3.</source>
        <comment>pair.inline</comment>
        <translation>%1 und %2 brauchen %3 in Reihe %4, und von den übrigen Zahlen ergeben nur %5 zusammen %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If %1 were %2, %3, so %1 is %4.</source>
        <comment>try.if-so</comment>
        <translation>Wäre %1 gleich %2, dann %3, also ist %1 gleich %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If %1 were %2, %3, and %4, so %1 is %5.</source>
        <comment>try.if-chain-so</comment>
        <translation>Wäre %1 gleich %2, dann wäre %3 und %4, also ist %1 gleich %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 would be %2</source>
        <comment>try.forced</comment>
        <translation>%1 gleich %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would add up to %2, not %3</source>
        <comment>break.wrong-sum</comment>
        <translation>würde Reihe %1 %2 ergeben statt %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, but %2 is already in %4</source>
        <comment>break.used</comment>
        <translation>bräuchte Reihe %1 die %2 in %3, aber die %2 steht schon in %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line %1 would need %2 in %3 as well</source>
        <comment>break.twice</comment>
        <translation>bräuchte Reihe %1 die %2 auch in %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, but %2 must go in %4 or %5</source>
        <comment>break.reserved</comment>
        <translation>bräuchte Reihe %1 die %2 in %3, aber die %2 muss in %4 oder %5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, but %3 must be %4 or %5</source>
        <comment>break.outside-pair</comment>
        <translation>bräuchte Reihe %1 die %2 in %3, aber in %3 muss %4 oder %5 stehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, less than the lowest number, %4</source>
        <comment>break.too-small</comment>
        <translation>bräuchte Reihe %1 die %2 in %3, weniger als die kleinste Zahl, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 in %3, more than the highest number, %4</source>
        <comment>break.too-large</comment>
        <translation>bräuchte Reihe %1 die %2 in %3, mehr als die größte Zahl, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 from %3 and %4, which no two numbers left make</source>
        <comment>break.no-pair</comment>
        <translation>bräuchte Reihe %1 zusammen %2 aus %3 und %4, und das ergeben keine zwei übrigen Zahlen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 from %3, less than the smallest numbers left make: %4</source>
        <comment>break.too-little</comment>
        <translation>bräuchte Reihe %1 zusammen %2 aus %3, weniger als die kleinsten übrigen Zahlen ergeben: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 from %3, more than the largest numbers left make: %4</source>
        <comment>break.too-much</comment>
        <translation>bräuchte Reihe %1 zusammen %2 aus %3, mehr als die größten übrigen Zahlen ergeben: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try both numbers for %1: %2 and %3.</source>
        <comment>try-both.cases</comment>
        <translation>Probiere beide Zahlen für %1 aus: %2 und %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 can only go in %2.</source>
        <comment>only-place.head</comment>
        <translation>%1 passt nur in %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anywhere else it does not fit: %1.</source>
        <comment>only-place.else</comment>
        <translation>Überall sonst passt sie nicht: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 needs %2 from %3 and %4, and %5 = %6 is not left for the other</source>
        <comment>only-place.refuse-two</comment>
        <translation>Reihe %1 braucht %2 aus %3 und %4, und %5 = %6 ist für das andere Feld nicht mehr übrig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 needs %2 from %3, and with %4 the other two would need %5, which no two numbers left make</source>
        <comment>only-place.refuse-no-pair</comment>
        <translation>Reihe %1 braucht %2 aus %3, und mit %4 bräuchten die anderen zwei %5, was keine zwei übrigen Zahlen ergeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1 needs %2 from %3, and with %4 the others would need %5, less than %6</source>
        <comment>only-place.refuse-little</comment>
        <translation>Reihe %1 braucht %2 aus %3, und mit %4 bräuchten die anderen %5, weniger als %6</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 needs %2 from %3, and with %4 the others would need %5, more than %6</source>
        <comment>only-place.refuse-much</comment>
        <translation>Reihe %1 braucht %2 aus %3, und mit %4 bräuchten die anderen %5, mehr als %6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 are %3 and %4</source>
        <comment>only-place.taken-pair</comment>
        <translation>%1 und %2 sind %3 und %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No technique goes on here; trying every case shows that %1 is %2.</source>
        <comment>reveal.reason</comment>
        <translation>Hier hilft kein Trick weiter; wenn du alle Fälle ausprobierst, siehst du: %1 ist %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look at line %1.</source>
        <comment>nudge.line</comment>
        <translation>Schau dir Reihe %1 an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look at %1, where lines %2 and %3 cross.</source>
        <comment>nudge.cross</comment>
        <translation>Schau dir %1 an, wo sich die Reihen %2 und %3 kreuzen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where can %1 go?</source>
        <comment>nudge.only-place</comment>
        <translation>Wo kann die %1 hin?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try %2 in %1 and see what happens.</source>
        <comment>nudge.try</comment>
        <translation>Probiere %2 in %1 und schau, was passiert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try both numbers for %1: %2 and %3.</source>
        <comment>nudge.try-both</comment>
        <translation>Probiere beide Zahlen für %1 aus: %2 und %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No technique goes on here. Ask again to see %1.</source>
        <comment>nudge.reveal</comment>
        <translation>Hier hilft kein Trick weiter. Frag noch einmal, dann siehst du %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2.</source>
        <comment>done.place</comment>
        <translation>%1 ist %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 are %3 or %4: both are pencilled in.</source>
        <comment>done.pair</comment>
        <translation>%1 und %2 sind %3 oder %4: Beide sind mit Bleistift notiert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One of your numbers does not fit: look at line %1.</source>
        <comment>wrong.nudge</comment>
        <translation>Eine deiner Zahlen passt nicht: Schau dir Reihe %1 an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 does not fit: its number is not right.</source>
        <comment>wrong.tile</comment>
        <translation>%1 passt nicht: Die Zahl dort stimmt nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is cleared.</source>
        <comment>wrong.cleared</comment>
        <translation>%1 ist wieder leer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is also in %2.</source>
        <comment>repeat.also-in</comment>
        <translation>%1 steht auch in %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start with a line that has one empty tile.</source>
        <comment>start.easy</comment>
        <translation>Fang mit einer Reihe an, in der nur ein Feld leer ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start with a line that has two empty tiles: which two numbers left make what it needs?</source>
        <comment>start.medium</comment>
        <translation>Fang mit einer Reihe an, in der zwei Felder leer sind: Welche zwei übrigen Zahlen ergeben, was ihr fehlt?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fill what the lines give; where they stop, ask where a number can go, or try one.</source>
        <comment>start.hard</comment>
        <translation>Trag ein, was die Reihen verraten; wo sie nicht weiterhelfen, frag dich, wo eine Zahl hinkann, oder probiere eine aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fill what the lines give, then try a number of a pair and follow it until a line breaks.</source>
        <comment>start.expert</comment>
        <translation>Trag ein, was die Reihen verraten, dann probiere eine Zahl eines Paares aus und verfolge sie, bis eine Reihe nicht mehr aufgeht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fill what the lines give, then try both numbers of a pair, one after the other.</source>
        <comment>start.challenge</comment>
        <translation>Trag ein, was die Reihen verraten, dann probiere beide Zahlen eines Paares aus, eine nach der anderen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solved: every line adds up to %1.</source>
        <comment>solved</comment>
        <translation>Gelöst: Jede Reihe ergibt %1.</translation>
    </message>
</context>
<context>
    <name>TessalyCommandLine</name>
    <message>
        <location filename="../ui/command_line.cpp" line="+24"/>
        <source>open the window that plays a magic hexagon puzzle alone: the game left there last, or the puzzle of CODE, such as 1:A10,E18,N16,O15,R3,S9 (the lowest number, then letters and numbers of the givens); a code of a negative range follows as it is (--solve -9:A1,G6,I8,P-3,R-4) or after &apos;=&apos;</source>
        <translation>öffnet nur das Fenster, in dem man ein magisches Sechseck löst: das zuletzt dort gelassene Spiel oder das Rätsel von CODE, etwa 1:A10,E18,N16,O15,R3,S9 (die kleinste Zahl, dann Buchstaben und Zahlen der Vorgaben); ein Code mit negativen Zahlen folgt so, wie er ist (--solve -9:A1,G6,I8,P-3,R-4), oder nach &apos;=&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the language of the window&apos;s words: de, en, es or fr, with a region such as de_AT (default: the environment&apos;s, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG give it)</source>
        <translation>die Sprache der Wörter im Fenster: de, en, es oder fr, mit einer Region wie de_AT (sonst die der Umgebung, wie LANGUAGE, LC_ALL, LC_MESSAGES oder LANG sie angeben)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version and licence and exit</source>
        <translation>Version und Lizenz zeigen und beenden</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>tessaly: %1 Try &apos;tessaly --help&apos;.</source>
        <translation>tessaly: %1 Siehe &apos;tessaly --help&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>unknown option %1.</source>
        <translation>unbekannte Option %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 takes no value, not %2.</source>
        <translation>%1 nimmt keinen Wert, auch nicht %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is given more than once.</source>
        <translation>%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected argument %1.</source>
        <translation>unerwartetes Argument %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected argument %1 after --.</source>
        <translation>unerwartetes Argument %1 nach --.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Usage: tessaly [OPTION]...</source>
        <translation>Aufruf: tessaly [OPTION]...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Tessaly window, which draws hexagonal boards of round or hexagonal tiles and the 19-tile magic hexagon puzzle sheet with its hints.</source>
        <translation>Öffnet das Tessaly-Fenster, das sechseckige Bretter aus runden oder sechseckigen Feldern zeichnet und das Rätselblatt des magischen Sechsecks mit 19 Feldern und seinen Tipps.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A long option may have one dash (-solve); each option may be given once. Qt&apos;s own options are accepted as well, such as -platform NAME, -style NAME, -qwindowgeometry WxH+X+Y and -reverse.</source>
        <translation>Eine lange Option darf einen Strich haben (-solve); jede Option darf einmal angegeben werden. Auch Qts eigene Optionen gehen, etwa -platform NAME, -style NAME, -qwindowgeometry WxH+X+Y und -reverse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit status: 0 the window was closed, or the help or version shown; 1 the help or version could not be written; 2 bad arguments. tessaly-render draws the same boards into PNG, SVG and PDF files.</source>
        <translation>Rückgabewert: 0 das Fenster wurde geschlossen oder Hilfe oder Version gezeigt; 1 Hilfe oder Version konnten nicht geschrieben werden; 2 falsche Argumente. tessaly-render zeichnet dieselben Bretter in PNG-, SVG- und PDF-Dateien.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>tessaly: %1</source>
        <translation>tessaly: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>tessaly: the puzzle code %1 is refused: %2.</source>
        <translation>tessaly: Der Rätselcode %1 geht nicht: %2.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>tessaly: cannot write standard output: %1</source>
        <translation>tessaly: kann nicht auf die Standardausgabe schreiben: %1</translation>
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
        <translation>Magische Sechsecke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Magic hexagon puzzles</source>
        <translation>Rätsel mit magischen Sechsecken</translation>
    </message>
    <message>
        <location line="+223"/>
        <location line="+1040"/>
        <source>Puzzle %1</source>
        <translation>Rätsel %1</translation>
    </message>
    <message>
        <location line="-1018"/>
        <location line="+959"/>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <location line="-932"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>How to start:</source>
        <translation>So fängst du an:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Rough work</source>
        <translation>Nebenrechnung</translation>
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
        <translation>Lösungen</translation>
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
        <translation>Lösungsschlüssel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Puzzle</source>
        <comment>key table</comment>
        <translation>Rätsel</translation>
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
        <translation>Stufe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stars</source>
        <comment>key table</comment>
        <translation>Sterne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code</source>
        <comment>key table</comment>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer</source>
        <comment>key table</comment>
        <translation>Lösung</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>For the teacher: keep this page</source>
        <translation>Für die Lehrkraft: Dieses Blatt behalten</translation>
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
            <numerusform>%n Rätsel, %1 pro Seite, im Heft der Schüler mit %2 Rätselseiten.</numerusform>
            <numerusform>%n Rätsel, %1 pro Seite, im Heft der Schüler mit %2 Rätselseiten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n puzzles, %1 a page, on puzzle pages 1 to %2 (pages %3 to %4).</source>
        <translation>
            <numerusform>%n Rätsel, %1 pro Seite, auf den Rätselseiten 1 bis %2 (Seiten %3 bis %4).</numerusform>
            <numerusform>%n Rätsel, %1 pro Seite, auf den Rätselseiten 1 bis %2 (Seiten %3 bis %4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 sets, %2 to %3, of %n puzzles each, all different: give each table its own set, so that neighbours cannot copy. Each set has its own pages, and every page names its set.</source>
        <translation>
            <numerusform>%1 Serien, %2 bis %3, mit je %n Rätsel, alle verschieden: Geben Sie jedem Tisch seine eigene Serie, damit Nachbarn nicht abschreiben können. Jede Serie hat eigene Seiten, und jede Seite nennt ihre Serie.</numerusform>
            <numerusform>%1 Serien, %2 bis %3, mit je %n Rätseln, alle verschieden: Geben Sie jedem Tisch seine eigene Serie, damit Nachbarn nicht abschreiben können. Jede Serie hat eigene Seiten, und jede Seite nennt ihre Serie.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Levels: %1.</source>
        <translation>Stufen: %1.</translation>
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
        <translation>%1 bis %2 (1 Rätsel): Jede Reihe ergibt %3. %4</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 to %2 (%n puzzles): every line adds up to %3. %4</source>
        <translation>
            <numerusform>%1 bis %2 (%n Rätsel): Jede Reihe ergibt %3. %4</numerusform>
            <numerusform>%1 bis %2 (%n Rätsel): Jede Reihe ergibt %3. %4</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 to %2: %3</source>
        <comment>a range and how many magic hexagons it has</comment>
        <translation>%1 bis %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Magic hexagons in each range: %1. The ranges with many give a class puzzles whose answers differ; mixed ranges give the most variety.</source>
        <translation>Magische Sechsecke je Zahlenbereich: %1. Bereiche mit vielen geben einer Klasse Rätsel mit verschiedenen Lösungen; gemischte Bereiche bringen die meiste Abwechslung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, </source>
        <comment>between the ranges</comment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The answer key from page %1: every puzzle&apos;s code and its answer by letter.</source>
        <translation>Der Lösungsschlüssel ab Seite %1: der Code jedes Rätsels und seine Lösung nach Buchstaben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answers from page %1: the given numbers in bold.</source>
        <translation>Lösungen ab Seite %1: die vorgegebenen Zahlen fett.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Worked solutions from page %1.</source>
        <translation>Lösungswege ab Seite %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To make this book again:</source>
        <translation>So entsteht dieses Heft noch einmal:</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Puzzle %1: %2</source>
        <comment>how to start</comment>
        <translation>Rätsel %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzles %1 to %2: %3</source>
        <comment>how to start</comment>
        <translation>Rätsel %1 bis %2: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzles %1 and %2: %3</source>
        <comment>how to start</comment>
        <translation>Rätsel %1 und %2: %3</translation>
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
        <translation>Rätsel %1, %2, %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle %1, %2</source>
        <comment>number, level</comment>
        <translation>Rätsel %1, %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, continued</source>
        <translation>%1, Fortsetzung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Worked solutions</source>
        <translation>Lösungswege</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tiles&apos; letters:</source>
        <translation>Die Buchstaben der Felder:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Key page %1 of %2</source>
        <translation>Schlüsselseite %1 von %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Answers on page %1</source>
        <translation>Lösungen auf Seite %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+544"/>
        <source>Puzzle page %1 of %2</source>
        <translation>Rätselseite %1 von %2</translation>
    </message>
    <message>
        <location line="-532"/>
        <source>Answer page %1 of %2</source>
        <translation>Lösungsseite %1 von %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Solution page %1 of %2</source>
        <translation>Lösungswegseite %1 von %2</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Magic hexagon puzzle</source>
        <translation>Rätsel mit magischem Sechseck</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>There are 15 lines: 5 down, 5 slanting up and 5 slanting down.</source>
        <translation>Es gibt 15 Reihen: 5 nach unten, 5 schräg nach oben und 5 schräg nach unten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are 15 lines: 5 across, 5 slanting up and 5 slanting down.</source>
        <translation>Es gibt 15 Reihen: 5 waagrecht, 5 schräg nach oben und 5 schräg nach unten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write each of the 19 numbers named beside a puzzle once, one in each tile, so that every line of tiles from edge to edge adds up to the sum named there. %1</source>
        <translation>Schreib jede der 19 Zahlen, die neben einem Rätsel stehen, genau einmal auf, eine in jedes Feld, sodass jede Reihe von Feldern von Rand zu Rand die Summe ergibt, die dort steht. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Write each of the numbers %1 to %2 once, one in each tile, so that every line of tiles from edge to edge adds up to %3. %4</source>
        <translation>Schreib jede der Zahlen von %1 bis %2 genau einmal auf, eine in jedes Feld, sodass jede Reihe von Feldern von Rand zu Rand %3 ergibt. %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every line adds up to %1.</source>
        <translation>Jede Reihe ergibt %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers %1 to %2. Every line adds up to %3.</source>
        <translation>Zahlen %1 bis %2. Jede Reihe ergibt %3.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With the numbers %1 to %2 there is only one magic hexagon, seen in %3 images (turned and mirrored): every puzzle has it as its answer, so pupils can copy answers.</source>
        <translation>Mit den Zahlen von %1 bis %2 gibt es nur ein magisches Sechseck, in %3 Bildern (gedreht und gespiegelt): Jedes Rätsel hat es als Lösung, also können Schüler Lösungen abschreiben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With the numbers %1 to %2 there are %3 different magic hexagons, each seen in %4 images (turned and mirrored). A class challenge: how many can you find?</source>
        <translation>Mit den Zahlen von %1 bis %2 gibt es %3 verschiedene magische Sechsecke, jedes in %4 Bildern (gedreht und gespiegelt). Eine Aufgabe für die Klasse: Wie viele findet ihr?</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>--per-page takes 1, 2, 4 or 6, not %1</source>
        <translation>--per-page nimmt 1, 2, 4 oder 6, nicht %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--per-page %1 does not fit on a5: a5 takes 1 or 2 puzzles a page, so that tiles stay large enough to write in</source>
        <translation>--per-page %1 passt nicht auf a5: a5 nimmt 1 oder 2 Rätsel pro Seite, damit die Felder groß genug zum Hineinschreiben bleiben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--sets takes 1 to %1, not %2</source>
        <translation>--sets nimmt 1 bis %1, nicht %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--title &quot;%1&quot; does not fit across a puzzle page of %2 even in %3 pt: shorten it</source>
        <translation>--title „%1“ passt selbst in %3 pt nicht quer über eine Rätselseite von %2: Kürze ihn</translation>
    </message>
    <message numerus="yes">
        <location line="+102"/>
        <source>the page has no room for %n puzzles</source>
        <translation>
            <numerusform>auf der Seite ist kein Platz für %n Rätsel</numerusform>
            <numerusform>auf der Seite ist kein Platz für %n Rätsel</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--tile-mm %1 is too small to draw</source>
        <translation>--tile-mm %1 ist zu klein zum Zeichnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--tile-mm %1 does not fit on %2 landscape below the title and the rule; the largest that fits is %3</source>
        <translation>--tile-mm %1 passt auf %2 quer nicht unter den Titel und die Regel; am größten passt %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--tile-mm %1 does not fit on %2 below the title and the rule; the largest that fits is %3</source>
        <translation>--tile-mm %1 passt auf %2 nicht unter den Titel und die Regel; am größten passt %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--tile-mm %1 does not fit on %2 landscape at %3 puzzles a page below the title and the rule; the largest that fits is %4</source>
        <translation>--tile-mm %1 passt auf %2 quer bei %3 Rätseln pro Seite nicht unter den Titel und die Regel; am größten passt %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--tile-mm %1 does not fit on %2 at %3 puzzles a page below the title and the rule; the largest that fits is %4</source>
        <translation>--tile-mm %1 passt auf %2 bei %3 Rätseln pro Seite nicht unter den Titel und die Regel; am größten passt %4</translation>
    </message>
</context>
<context>
    <name>tessaly::TBoardActions</name>
    <message>
        <location filename="../ui/board_actions.cpp" line="+52"/>
        <source>&amp;Copy board</source>
        <translation>Brett &amp;kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save board as…</source>
        <translation>Brett &amp;speichern unter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print board…</source>
        <translation>Brett &amp;drucken…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solve a pu&amp;zzle…</source>
        <translation>&amp;Rätsel lösen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game &amp;board…</source>
        <translation>Spiel&amp;brett…</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+33"/>
        <location line="+12"/>
        <source>Save board as</source>
        <translation>Brett speichern unter</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ gibt es schon. Möchtest du es ersetzen?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The board could not be saved as &quot;%1&quot;.</source>
        <translation>Das Brett konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <location line="+27"/>
        <source>Plain paper</source>
        <translation>Schlichtes Papier</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+27"/>
        <source>Tiles on white paper, without the green field, to save ink</source>
        <translation>Felder auf weißem Papier, ohne den grünen Hintergrund, um Tinte zu sparen</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Print board</source>
        <translation>Brett drucken</translation>
    </message>
</context>
<context>
    <name>tessaly::TForm1</name>
    <message>
        <location filename="../ui/form1.cpp" line="+141"/>
        <source>&amp;Board</source>
        <translation>&amp;Brett</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Puzzles</source>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Make the puzzle sheet</source>
        <translation>Rätselblatt &amp;erstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Game boards</source>
        <translation>&amp;Spielbretter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Tessaly</source>
        <translation>Ü&amp;ber Tessaly</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Tab, Shift+Tab: the next or the previous control</source>
        <translation>Tab, Umschalt+Tab: zum nächsten oder zum vorigen Bedienelement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space, Enter: press the button that has the focus</source>
        <translation>Leertaste, Eingabe: den ausgewählten Knopf drücken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys: choose in a group; Up and Down change the diameter</source>
        <translation>Pfeiltasten: in einer Gruppe wählen; Hoch und Runter ändern den Durchmesser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: copy the board (in a text field, its selected text)</source>
        <translation>%1: das Brett kopieren (in einem Textfeld den markierten Text)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: save the board</source>
        <translation>%1: das Brett speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: print the board</source>
        <translation>%1: das Brett drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu key, %1: the board&apos;s menu</source>
        <translation>Menütaste, %1: das Menü des Bretts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, Alt: the menu bar; Alt and an underlined letter open a menu</source>
        <translation>%1, Alt: die Menüleiste; Alt und ein unterstrichener Buchstabe öffnen ein Menü</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the project&apos;s web page</source>
        <translation>%1: die Webseite des Projekts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: this list of keys</source>
        <translation>%1: diese Liste der Tasten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessaly %1
Hexagonal boards, the 19 tile puzzle sheet to print, puzzles to solve on screen and game boards.
Copyright (C) 2026 The Tessaly authors
Licence: GPL-3.0-or-later
Web page: %2</source>
        <translation>Tessaly %1
Sechseckige Bretter, das Rätselblatt mit 19 Feldern zum Ausdrucken, Rätsel zum Lösen am Bildschirm und Spielbretter.
Copyright (C) 2026 Die Tessaly-Autoren
Lizenz: GPL-3.0-or-later
Webseite: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Tessaly</source>
        <translation>Über Tessaly</translation>
    </message>
</context>
<context>
    <name>tessaly::TGameBoardDialog</name>
    <message>
        <location filename="../ui/game_board_dialog.cpp" line="+28"/>
        <source>Tessaly — Game board</source>
        <translation>Tessaly – Spielbrett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> cells</source>
        <translation> Felder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside each cell</source>
        <translation>In jedem Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the board</source>
        <translation>Rund um das Brett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hexagons</source>
        <translation>Sechsecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circles</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As the game is drawn</source>
        <translation>Wie das Spiel gezeichnet wird</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long row across</source>
        <translation>Lange Zeile quer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long column down</source>
        <translation>Lange Spalte senkrecht</translation>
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
        <translation>Schlichtes P&amp;apier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells on white paper, without the field, to save ink</source>
        <translation>Felder auf weißem Papier, ohne Hintergrund, um Tinte zu sparen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The way with larger cells</source>
        <translation>So, dass die Felder größer werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upright</source>
        <translation>Hochkant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turned on its side</source>
        <translation>Quer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post&amp;er: true size over several sheets</source>
        <translation>Pos&amp;ter: echte Größe auf mehreren Blättern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saving as PDF and printing: the cells as large as asked, the board cut into sheets that you glue together; the first page shows how</source>
        <translation>Beim Speichern als PDF und beim Drucken: die Felder so groß wie gewünscht, das Brett auf Blätter verteilt, die du zusammenklebst; die erste Seite zeigt, wie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser &amp;cutting lines (SVG)</source>
        <translation>Laser-S&amp;chnittlinien (SVG)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saving as SVG: the rim to cut in red, the lines between cells in blue, the names to engrave in black, each shade a layer of its own, as a DXF file has them</source>
        <translation>Beim Speichern als SVG: der Rand zum Schneiden in Rot, die Linien zwischen den Feldern in Blau, die Namen zum Gravieren in Schwarz, jede Farbe eine eigene Ebene, wie in einer DXF-Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scored (blue)</source>
        <translation>Angeritzt (blau)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut through (red)</source>
        <translation>Durchgeschnitten (rot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out</source>
        <translation>Weggelassen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How wide the laser burns: the rim moves out by half of it, so the board keeps its size</source>
        <translation>Wie breit der Laser brennt: Der Rand rückt um die Hälfte davon nach außen, damit das Brett seine Größe behält</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Make a poster &amp;instead</source>
        <translation>Stattdessen ein Poster &amp;machen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Board:</source>
        <translation>&amp;Brett:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Si&amp;de:</source>
        <translation>Seiten&amp;länge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhombus &amp;N:</source>
        <translation>Raute &amp;N:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhombus &amp;M:</source>
        <translation>Raute &amp;M:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tart:</source>
        <translation>Au&amp;fstellung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Labels:</source>
        <translation>Besc&amp;hriftung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell s&amp;hape:</source>
        <translation>&amp;Form der Felder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Orientation:</source>
        <translation>&amp;Ausrichtung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell si&amp;ze:</source>
        <translation>Feld&amp;größe:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plain paper</source>
        <translation>Schlichtes Papier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pape&amp;r:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pa&amp;ge:</source>
        <translation>Blatt&amp;lage:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poster</source>
        <translation>Poster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cells on paper</source>
        <translation>Felder auf Papier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser cutting lines</source>
        <translation>Laser-Schnittlinien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines bet&amp;ween cells:</source>
        <translation>Linien &amp;zwischen Feldern:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser &amp;kerf:</source>
        <translation>Schnittbreite des Lase&amp;rs:</translation>
    </message>
    <message>
        <location line="+178"/>
        <location line="+29"/>
        <location line="+11"/>
        <source>Save game board as</source>
        <translation>Spielbrett speichern als</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ gibt es schon. Möchtest du es ersetzen?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The board could not be saved as &quot;%1&quot;.</source>
        <translation>Das Brett konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Print game board</source>
        <translation>Spielbrett drucken</translation>
    </message>
</context>
<context>
    <name>tessaly::TSolveBoard</name>
    <message>
        <location filename="../ui/solve_board.cpp" line="+85"/>
        <source>first</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>erstes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>zweites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>third</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>drittes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fourth</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>viertes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifth</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>fünftes</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>top row</source>
        <comment>board row</comment>
        <translation>obere Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second row</source>
        <comment>board row</comment>
        <translation>zweite Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>middle row</source>
        <comment>board row</comment>
        <translation>mittlere Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fourth row</source>
        <comment>board row</comment>
        <translation>vierte Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bottom row</source>
        <comment>board row</comment>
        <translation>untere Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <comment>a tile&apos;s row, then its place in the row</comment>
        <translation>%1, %2 Feld</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>given %1</source>
        <comment>a tile&apos;s content</comment>
        <translation>vorgegeben %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shown %1</source>
        <comment>a tile&apos;s content: a number a hint or Reveal wrote in</comment>
        <translation>aufgedeckt %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your %1</source>
        <comment>a tile&apos;s content: the pupil&apos;s number</comment>
        <translation>deine %1</translation>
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
        <translation>leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty, pencil %1</source>
        <comment>a tile&apos;s content: the pencil marks</comment>
        <translation>leer, Bleistift %1</translation>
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
        <translation>voll, mit einer Zahl doppelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>complete and right</source>
        <comment>a line&apos;s state</comment>
        <translation>voll und richtig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>complete and wrong</source>
        <comment>a line&apos;s state</comment>
        <translation>voll und falsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <comment>a line&apos;s state</comment>
        <translation>offen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2 of %3, %4</source>
        <comment>a line&apos;s letters, its sum, the sum it needs, its state</comment>
        <translation>Reihe %1: %2 von %3, %4</translation>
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
        <translation>Brett</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Magic hexagon of the numbers %1 to %2; every line adds up to %3</source>
        <translation>Magisches Sechseck mit den Zahlen %1 bis %2; jede Reihe ergibt %3</translation>
    </message>
    <message numerus="yes">
        <location line="+32"/>
        <source>%n cells</source>
        <comment>a row of the board</comment>
        <translation>
            <numerusform>%n Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessaly::TSolveWindow</name>
    <message>
        <location filename="../ui/solve_window.cpp" line="+52"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tessaly — Solve</source>
        <translation>Tessaly — Lösen</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time played</source>
        <translation>Gespielte Zeit</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;New puzzle</source>
        <translation>&amp;Neues Rätsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enter code…</source>
        <translation>Code &amp;eingeben…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent puzz&amp;les</source>
        <translation>&amp;Letzte Rätsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy code</source>
        <translation>Code &amp;kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;link</source>
        <translation>Link k&amp;opieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chec&amp;k</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reveal cell</source>
        <translation>Feld &amp;aufdecken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;tart</source>
        <translation>Neu &amp;starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pencil &amp;marks</source>
        <translation>&amp;Bleistift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;imer</source>
        <translation>&amp;Uhr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear tile</source>
        <translation>&amp;Feld leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All line sums</source>
        <translation>Alle Reihensu&amp;mmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keys</source>
        <translation>Tasten&amp;hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pencil marks on or off (Space on the board, %1)</source>
        <translation>Bleistift an oder aus (Leertaste auf dem Brett, %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The level of a new puzzle</source>
        <translation>Die Stufe eines neuen Rätsels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The numbers of a new puzzle</source>
        <translation>Die Zahlen eines neuen Rätsels</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recent puzzles</source>
        <translation>Letzte Rätsel</translation>
    </message>
    <message>
        <location line="+500"/>
        <source>%1 Press %2 for a new one.</source>
        <extracomment>%1 is the solved line (&quot;Solved in 1:05 without hints.&quot;), %2 the key for a new puzzle.</extracomment>
        <translation>%1 Mit %2 bekommst du ein neues Rätsel.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Solved, the answer shown, in %1.</source>
        <translation>Gelöst in %1, die Lösung wurde gezeigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solved in %1 without hints.</source>
        <translation>Gelöst in %1 ohne Tipps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solved in %1 with 1 hint.</source>
        <translation>Gelöst in %1 mit 1 Tipp.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Solved in %1 with %n hints.</source>
        <translation>
            <numerusform>Gelöst in %1 mit %n Tipp.</numerusform>
            <numerusform>Gelöst in %1 mit %n Tipps.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time %1 (paused)</source>
        <translation>Zeit %1 (Pause)</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>Enter a puzzle code</source>
        <translation>Rätselcode eingeben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Puzzle code, for example %1:</source>
        <translation>Rätselcode, zum Beispiel %1:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That code is refused: %1.</source>
        <translation>Dieser Code geht nicht: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied the code %1.</source>
        <translation>Der Code %1 ist kopiert.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Check: nothing entered yet.</source>
        <translation>Prüfen: Noch ist nichts eingetragen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check: all %1 of your numbers are right.</source>
        <translation>Prüfen: Alle %1 deiner Zahlen stimmen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is already right.</source>
        <translation>%1 stimmt schon.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is %2.</source>
        <translation>%1 ist %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Started again from the givens; Undo brings your numbers back.</source>
        <translation>Neu angefangen mit den vorgegebenen Zahlen; Rückgängig holt deine Zahlen zurück.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Pencil marks on: numbers are noted, not placed.</source>
        <translation>Bleistift an: Zahlen werden notiert, nicht eingetragen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pencil marks off: numbers are placed.</source>
        <translation>Bleistift aus: Zahlen werden eingetragen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not one of the numbers %2.</source>
        <translation>%1 gehört nicht zu den Zahlen %2.</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+131"/>
        <location line="+119"/>
        <source>%1 is given.</source>
        <translation>%1 ist vorgegeben.</translation>
    </message>
    <message>
        <location line="-320"/>
        <source>Puzzle %1 — %2, the numbers %3, each number once; every line adds up to %4</source>
        <translation>Rätsel %1 — %2, die Zahlen %3, jede Zahl einmal; jede Reihe ergibt %4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Puzzle %1. Letters pick a tile, numbers and Enter write, question mark for a hint, F1 for all keys.</source>
        <translation>Rätsel %1. Buchstaben wählen ein Feld, Zahlen und Eingabe tragen ein, das Fragezeichen gibt einen Tipp, F1 zeigt alle Tasten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle %1.</source>
        <translation>Rätsel %1.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Copied the code %1. %2 copies the link to the page.</source>
        <translation>Der Code %1 ist kopiert. %2 kopiert den Link zur Seite.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copied the link %1.</source>
        <translation>Der Link %1 ist kopiert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cleared.</source>
        <translation>Feld %1 ist geleert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All line sums shown.</source>
        <translation>Alle Reihensummen werden gezeigt.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Line sums shown for the lines through the tile.</source>
        <translation>Die Summen der Reihen durch das Feld werden gezeigt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keys: a letter A to S picks a tile; the arrows move. Type a number and Enter to write it; Delete clears. Space: pencil marks on or off. Question mark: a hint, asked up to three times. Equals: the sums of the tile&apos;s lines. Ctrl+K: check. Ctrl+Z and Ctrl+Y: undo and redo. Ctrl+L: all line sums. Ctrl+N: a new puzzle.</source>
        <translation>Tasten: Ein Buchstabe von A bis S wählt ein Feld; die Pfeile gehen weiter. Tippe eine Zahl und Eingabe, um sie einzutragen; Entf leert. Leertaste: Bleistift an oder aus. Fragezeichen: ein Tipp, bis zu dreimal. Gleichheitszeichen: die Summen der Reihen durch das Feld. Strg+K: prüfen. Strg+Z und Strg+Y: rückgängig und wiederholen. Strg+L: alle Reihensummen. Strg+N: ein neues Rätsel.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+6"/>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Check: 1 of your %1 numbers is wrong: %2.</source>
        <translation>Prüfen: 1 von deinen %1 Zahlen ist falsch: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Check: %n of your %1 numbers are wrong: %2.</source>
        <translation>
            <numerusform>Prüfen: %n von deinen %1 Zahlen ist falsch: %2.</numerusform>
            <numerusform>Prüfen: %n von deinen %1 Zahlen sind falsch: %2.</numerusform>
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
        <translation>Reihe %1 ist voll und stimmt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 complete, but a number is in it twice.</source>
        <translation>Reihe %1 ist voll, aber eine Zahl steht zweimal darin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 complete and wrong: it adds up to %2, not %3.</source>
        <translation>Reihe %1 ist voll und falsch: Sie ergibt %2, nicht %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The puzzle could not be printed: %1</source>
        <translation>Das Rätsel konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>%1, used</source>
        <translation>%1, benutzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is on the board</source>
        <translation>%1 ist auf dem Brett</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Place %1</source>
        <translation>%1 eintragen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not solved any more.</source>
        <translation>Nicht mehr gelöst.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New %1 puzzle</source>
        <translation>Neues Rätsel: %1</translation>
    </message>
    <message>
        <location line="+144"/>
        <location line="+15"/>
        <source>This puzzle was played on in another window: that game is shown here.</source>
        <translation>Dieses Rätsel wurde in einem anderen Fenster weitergespielt: Dieses Spiel siehst du jetzt hier.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The game is saved now.</source>
        <translation>Das Spiel ist jetzt gespeichert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No puzzles played yet</source>
        <translation>Noch keine Rätsel gespielt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, solved</source>
        <translation>%1, gelöst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, %2 of %3 placed</source>
        <translation>%1, %2 von %3 eingetragen</translation>
    </message>
</context>
</TS>
