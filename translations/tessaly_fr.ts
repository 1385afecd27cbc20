<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../ui/accessibility.cpp" line="+38"/>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board maker</source>
        <translation>Fabrique de plateaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tile pixel diameter</source>
        <translation>Diamètre des cases en pixels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any whole number of pixels; hexadecimal can be pasted after &quot;$&quot;, &quot;x&quot; or &quot;0x&quot;</source>
        <translation>N’importe quel nombre entier de pixels&#xa0;; tu peux coller un nombre hexadécimal après «&#xa0;$&#xa0;», «&#xa0;x&#xa0;» ou «&#xa0;0x&#xa0;»</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture of the 19-tile board</source>
        <translation>Image du plateau à 19 cases</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hexagonal tiles numbered 1 to 19 in reading order</source>
        <translation>Cases hexagonales numérotées de 1 à 19 dans le sens de la lecture</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Opens the project&apos;s web page (%1)</source>
        <translation>Ouvre la page web du projet (%1)</translation>
    </message>
</context>
<context>
    <name>BoardExport</name>
    <message>
        <location filename="../ui/board_export.cpp" line="+32"/>
        <source>nothing is drawn yet</source>
        <translation>rien n&apos;est encore dessiné</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer &quot;%1&quot; could not start printing.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas pu commencer à imprimer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer &quot;%1&quot; reported an error while printing.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» a signalé une erreur pendant l&apos;impression.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The board could not be printed to &quot;%1&quot;: %2</source>
        <translation>Le plateau n&apos;a pas pu être imprimé dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BoardPages</name>
    <message>
        <location filename="../documents/board_writer.cpp" line="+26"/>
        <location filename="../ui/board_export.cpp" line="-6"/>
        <source>Tessaly puzzle sheet</source>
        <translation>Feuille de casse-tête Tessaly</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/board_export.cpp" line="+1"/>
        <source>Tessaly board</source>
        <translation>Plateau Tessaly</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/board_export.cpp" line="-2"/>
        <source>Tessaly field</source>
        <translation>Fond Tessaly</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drawn by tessaly-render</source>
        <translation>Dessiné par tessaly-render</translation>
    </message>
    <message>
        <location filename="../documents/print_layout.cpp" line="+108"/>
        <source>Scaled to %1 %</source>
        <translation>Réduit à %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <location filename="../language/board_words_tr.cpp" line="+29"/>
        <source>Empty field</source>
        <comment>empty</comment>
        <translation>Zone de dessin vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 round tile</source>
        <comment>tiles.round.one</comment>
        <translation>1 case ronde</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n round tiles</source>
        <comment>tiles.round</comment>
        <translation>
            <numerusform>%n case ronde</numerusform>
            <numerusform>%n cases rondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 hexagonal tile</source>
        <comment>tiles.hexagonal.one</comment>
        <translation>1 case hexagonale</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n hexagonal tiles</source>
        <comment>tiles.hexagonal</comment>
        <translation>
            <numerusform>%n case hexagonale</numerusform>
            <numerusform>%n cases hexagonales</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pixel</source>
        <comment>pixels.one</comment>
        <translation>%1 pixel</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 pixels</source>
        <comment>pixels</comment>
        <translation>
            <numerusform>%1 pixel</numerusform>
            <numerusform>%1 pixels</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 across</source>
        <comment>size.drawn</comment>
        <translation>%1 de large</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diameter %1, drawn %2 across</source>
        <comment>size.differs</comment>
        <translation>diamètre %1, dessin de %2 de large</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diameter %1, drawn with no size at the centre</source>
        <comment>size.none</comment>
        <translation>diamètre %1, dessin sans taille au centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long row</source>
        <comment>orientation.row</comment>
        <translation>longue rangée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long column</source>
        <comment>orientation.column</comment>
        <translation>longue colonne</translation>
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
        <translation>%1, %2, %3, avec un demi-tour autour du centre</translation>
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
        <translation>Feuille de casse-tête&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle sheet: %1; corner hint %2</source>
        <comment>puzzle.hint.one</comment>
        <translation>Feuille de casse-tête&#xa0;: %1&#xa0;; indice au coin %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Puzzle sheet: %1; corner hints %2</source>
        <comment>puzzle.hints</comment>
        <translation>
            <numerusform>Feuille de casse-tête&#xa0;: %1&#xa0;; indice au coin %2</numerusform>
            <numerusform>Feuille de casse-tête&#xa0;: %1&#xa0;; indices aux coins %2</numerusform>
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
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../formats/compact_pdf.cpp" line="+915"/>
        <source>a PDF without pages</source>
        <translation>un PDF sans pages</translation>
    </message>
    <message>
        <location line="+215"/>
        <location filename="../formats/device_write.cpp" line="+16"/>
        <source>cannot start drawing</source>
        <translation>impossible de commencer à dessiner</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../formats/device_write.cpp" line="+3"/>
        <source>cannot finish drawing</source>
        <translation>impossible de finir le dessin</translation>
    </message>
    <message>
        <location filename="../formats/device_write.cpp" line="+26"/>
        <source>write failed</source>
        <translation>l&apos;écriture a échoué</translation>
    </message>
    <message>
        <location filename="../formats/font_subset.cpp" line="+205"/>
        <source>the font file is too large</source>
        <translation>le fichier de police est trop gros</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the font has no glyphs or no metrics</source>
        <translation>la police n&apos;a pas de glyphes ou pas de mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the font has more glyphs than a PDF names</source>
        <translation>la police a plus de glyphes qu&apos;un PDF ne peut en nommer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the font&apos;s CFF outlines are CID-keyed</source>
        <translation>les contours CFF de la police sont indexés par CID</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the font has neither TrueType nor CFF outlines</source>
        <translation>la police n&apos;a ni contours TrueType ni contours CFF</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+4"/>
        <source>the font cannot be subset</source>
        <translation>la police ne peut pas être réduite à un sous-ensemble</translation>
    </message>
    <message>
        <location filename="../formats/fonts.cpp" line="+152"/>
        <source>the font %1</source>
        <translation>la police %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the default font &quot;%1&quot;</source>
        <translation>la police par défaut «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has no glyphs here, nor could fontconfig find %2</source>
        <translation>%1 n&apos;a pas de glyphes ici, et fontconfig n&apos;a pas trouvé %2</translation>
    </message>
    <message>
        <location filename="../formats/safe_file.cpp" line="+225"/>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>c&apos;est un lien symbolique vers un fichier qui n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file its link leads to moved while it was being written</source>
        <translation>le fichier vers lequel mène son lien a été déplacé pendant l&apos;écriture</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <location filename="../ui/game_board_output.cpp" line="+38"/>
        <source>%1 × %2 %3 sheets</source>
        <translation>%1 × %2 feuilles %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (%1 rows of %2)</source>
        <translation> (%1 rangées de %2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>turned</source>
        <translation>à l&apos;italienne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>upright</source>
        <translation>à la française</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mm cells fit on one %2 sheet, %3.</source>
        <translation>Des cases de %1 mm tiennent sur une feuille %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mm cells need %2, %3, and a first page that shows how to join them.</source>
        <translation>Des cases de %1 mm demandent %2, %3, et une première page qui montre comment les assembler.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, %2: cells %3 mm across.</source>
        <translation>Sur %1, %2&#xa0;: cases de %3 mm de large.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 mm cells do not fit on one %2 sheet: the board shrinks to %3 mm cells.</source>
        <translation>Des cases de %1 mm ne tiennent pas sur une feuille %2&#xa0;: le plateau est réduit à des cases de %3 mm.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As a poster, %1 mm cells need %2.</source>
        <translation>En affiche, des cases de %1 mm demandent %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A poster with %1 mm cells would need more than %2 sheets. Choose smaller cells.</source>
        <translation>Une affiche avec des cases de %1 mm demanderait plus de %2 feuilles. Choisis des cases plus petites.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A picture with %1 mm cells is too large for a PNG file. Choose smaller cells, or save it as PDF or SVG.</source>
        <translation>Une image avec des cases de %1 mm est trop grande pour un fichier PNG. Choisis des cases plus petites, ou enregistre-la en PDF ou en SVG.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The cell size must be %1 to %2 mm.</source>
        <translation>La taille des cases doit être de %1 à %2 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The laser&apos;s kerf must be 0 to %1 mm.</source>
        <translation>La largeur de coupe du laser doit être de 0 à %1 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board cannot be made with these choices.</source>
        <translation>Le plateau ne peut pas être fait avec ces choix.</translation>
    </message>
</context>
<context>
    <name>GameBoardPages</name>
    <message>
        <location filename="../documents/game_board_writer.cpp" line="+48"/>
        <source>Tessaly game board</source>
        <translation>Plateau de jeu Tessaly</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>cells %1 mm across, scale %2 % of the %3 mm asked</source>
        <translation>cases de %1 mm, échelle %2&#xa0;% des %3 mm demandés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cells %1 mm across</source>
        <translation>cases de %1 mm</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>sheet %1 of %2, %3; %4</source>
        <translation>feuille %1 sur %2, %3&#xa0;; %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+4"/>
        <source>glue under sheet %1</source>
        <translation>colle sous la feuille %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+8"/>
        <source>trim along this line</source>
        <translation>couper le long de ce trait</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Tessaly game board, cutting lines in mm</source>
        <translation>Plateau de jeu Tessaly, lignes de découpe en mm</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>row %1, column %2 of %3 × %4</source>
        <translation>rangée %1, colonne %2 sur %3 × %4</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 sheets of %2 in 1 row of %3; cells %4 mm across; the board is %5 × %6 mm.</source>
        <translation>%1 feuilles %2 en 1 rangée de %3&#xa0;; cases de %4 mm&#xa0;; le plateau mesure %5 × %6 mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 sheets of %2 in %3 rows of %4; cells %5 mm across; the board is %6 × %7 mm.</source>
        <translation>%1 feuilles %2 en %3 rangées de %4&#xa0;; cases de %5 mm&#xa0;; le plateau mesure %6 × %7 mm.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How to join this poster</source>
        <translation>Comment assembler cette affiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print at 100 % (actual size), not fit to page.</source>
        <translation>Imprime à 100&#xa0;% (taille réelle), pas «&#xa0;ajuster à la page&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sheets overlap by %1 mm. Each sheet lies over the sheets before it.</source>
        <translation>Les feuilles se chevauchent de %1 mm. Chaque feuille se pose sur les feuilles d&apos;avant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. On every sheet but sheet 1, cut off the margin along &quot;trim along this line&quot;.</source>
        <translation>1. Sur chaque feuille sauf la feuille 1, coupe la marge le long de «&#xa0;couper le long de ce trait&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Put glue on the shaded strip marked &quot;glue under sheet N&quot;.</source>
        <translation>2. Mets de la colle sur la bande grisée marquée «&#xa0;colle sous la feuille N&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Lay sheet N on it, its marks ⊕ exactly over the same marks below.</source>
        <translation>3. Pose la feuille N dessus, ses repères ⊕ exactement sur les mêmes repères en dessous.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sheet %1 lies over the right edge of sheet %2 and the bottom edge of sheet %3.</source>
        <translation>La feuille %1 se pose sur le bord droit de la feuille %2 et sur le bord du bas de la feuille %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sheet %1 lies over the right edge of sheet %2.</source>
        <translation>La feuille %1 se pose sur le bord droit de la feuille %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sheet %1 lies over the bottom edge of sheet %2.</source>
        <translation>La feuille %1 se pose sur le bord du bas de la feuille %2.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../language/language.cpp" line="+135"/>
        <source>Tessaly does not speak &quot;%1&quot;. It speaks %2.</source>
        <translation>Tessaly ne connaît pas la langue «&#xa0;%1&#xa0;». Tessaly parle %2.</translation>
    </message>
</context>
<context>
    <name>PuzzleRefusals</name>
    <message>
        <location filename="../language/refusal_words.cpp" line="+27"/>
        <source>a puzzle code is the lowest number, a colon and the givens, e.g. %1</source>
        <comment>code.form</comment>
        <translation>un code de casse-tête est le plus petit nombre, deux-points et les nombres donnés, par exemple %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is too large</source>
        <comment>code.lowest-too-large</comment>
        <translation>%1 est trop grand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a whole number</source>
        <comment>code.lowest-not-whole</comment>
        <translation>%1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the numbers from %1 on have no magic arrangement</source>
        <comment>code.range-far-off</comment>
        <translation>les nombres à partir de %1 n&apos;ont aucune disposition magique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the numbers from %1 to %2 have no magic arrangement</source>
        <comment>code.range-no-arrangement</comment>
        <translation>les nombres de %1 à %2 n&apos;ont aucune disposition magique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an item between commas is empty</source>
        <comment>code.item-empty</comment>
        <translation>entre deux virgules, il n&apos;y a rien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 does not start with a letter from A to S</source>
        <comment>code.item-no-letter</comment>
        <translation>%1 ne commence pas par une lettre de A à S</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the number is too large</source>
        <comment>code.item-number-too-large</comment>
        <translation>%1&#xa0;: le nombre est trop grand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a letter and a whole number</source>
        <comment>code.item-not-number</comment>
        <translation>%1 n&apos;est pas une lettre suivie d&apos;un nombre entier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is given twice</source>
        <comment>code.letter-twice</comment>
        <translation>la case %1 est donnée deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is outside the numbers %2 to %3</source>
        <comment>code.number-outside</comment>
        <translation>%1 n&apos;est pas entre %2 et %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is given twice</source>
        <comment>code.number-twice</comment>
        <translation>le nombre %1 est donné deux fois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>these givens have no answer</source>
        <comment>code.no-answer</comment>
        <translation>ces nombres donnés n&apos;ont aucune solution</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>these givens have %n answers, a puzzle has one</source>
        <comment>code.many-answers</comment>
        <translation>
            <numerusform>ces nombres donnés ont %n solution, un casse-tête en a une seule</numerusform>
            <numerusform>ces nombres donnés ont %n solutions, un casse-tête en a une seule</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a book holds 1 to %1 puzzles, not %2</source>
        <comment>book.size</comment>
        <translation>un cahier contient de 1 à %1 casse-tête, pas %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown level %1</source>
        <comment>book.unknown-level</comment>
        <translation>niveau inconnu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the numbers from %1 to %2 have no whole line sum: the lowest number must be 1 more than a multiple of 5</source>
        <comment>book.no-whole-sum</comment>
        <translation>les nombres de %1 à %2 ne donnent pas de somme entière par ligne&#xa0;: le plus petit nombre doit valoir 1 de plus qu&apos;un multiple de 5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the numbers from %1 to %2 have no magic arrangement, so no level can be reached</source>
        <comment>book.no-level-reached</comment>
        <translation>les nombres de %1 à %2 n&apos;ont aucune disposition magique, donc aucun niveau n&apos;est possible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no range of a mixed book reaches %1; they reach %2</source>
        <comment>book.mixed-unreached</comment>
        <translation>aucune plage d&apos;un cahier mélangé n&apos;atteint le niveau %1&#xa0;; elles atteignent&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no %1 puzzle for the numbers from %2 to %3 within %4 tries; that range supports %5</source>
        <comment>book.no-puzzle-found</comment>
        <translation>aucun casse-tête de niveau %1 pour les nombres de %2 à %3 en %4 essais&#xa0;; cette plage a les niveaux&#xa0;: %5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>easy</source>
        <comment>level</comment>
        <translation>facile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>medium</source>
        <comment>level</comment>
        <translation>moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hard</source>
        <comment>level</comment>
        <translation>difficile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>expert</source>
        <comment>level</comment>
        <translation>expert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>challenge</source>
        <comment>level</comment>
        <translation>défi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>challenge: may need trying cases</source>
        <comment>level in full</comment>
        <translation>défi&#xa0;: il faudra peut-être essayer des cas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <comment>no levels</comment>
        <translation>aucun</translation>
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
        <translation>1, 7, 19, 37, 61 ou 91 cases (par défaut 19)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>circles or hexagons (default circles)</source>
        <translation>circles (cercles) ou hexagons (hexagones) (par défaut circles)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tile diameter in px, a 32-bit integer (default 36): decimal, or hexadecimal after $, x or 0x, with an optional sign, as the window reads it; a negative one point-reflects the board</source>
        <translation>diamètre des cases en px, un entier de 32 bits (par défaut 36) : décimal, ou hexadécimal après $, x ou 0x, avec ou sans signe, comme la fenêtre le lit ; un diamètre négatif retourne le plateau autour de son centre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>row: a long row across; column: a long column down (default row)</source>
        <translation>row : une longue rangée en travers ; column : une longue colonne vers le bas (par défaut row)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the puzzle sheet: 19 tiles with the corner hints; it overrides --tiles, as the window&apos;s puzzle button does</source>
        <translation>la feuille du casse-tête : 19 cases avec les indices des coins ; elle passe avant --tiles, comme le bouton du casse-tête de la fenêtre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>drawing area for PNG and SVG (default 473x481, the window&apos;s); each side 1..16384 px, at most 67108864 px in all</source>
        <translation>zone de dessin pour PNG et SVG (par défaut 473x481, celle de la fenêtre) ; chaque côté 1..16384 px, au plus 67108864 px en tout</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook and game board PDF: the paper&apos;s long side across (a game board without it takes the direction that gives the larger cells)</source>
        <translation>PDF de cahier et de plateau de jeu : le grand côté du papier en travers (sans cette option, un plateau de jeu prend le sens qui donne les plus grandes cases)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PDF only: every tile X mm across, centre to centre of neighbours; without it the board fills the page</source>
        <translation>PDF seulement : chaque case large de X mm, de centre à centre des voisines ; sans cette option, le plateau remplit la page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>tiles on white paper: no field, white tiles, black outlines</source>
        <translation>cases sur papier blanc : pas de fond, des cases blanches, des contours noirs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF and SVG: hexagons sized so that neighbours share their edges, for cutting out (circles touch already)</source>
        <translation>PDF et SVG : des hexagones de taille telle que les voisins partagent leurs bords, pour les découper (les cercles se touchent déjà)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a game board instead: abalone, glinski, havannah8, havannah10, hex11, hex13, hex19, side:N (a hexagon of side N) or rhombus:NxM, N and M 1..40; PNG, SVG, PDF or DXF</source>
        <translation>un plateau de jeu à la place : abalone, glinski, havannah8, havannah10, hex11, hex13, hex19, side:N (un hexagone de côté N) ou rhombus:NxM, N et M 1..40 ; PNG, SVG, PDF ou DXF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board: the pieces, standard, belgian-daisy, german-daisy or empty, as the board has them (default its first)</source>
        <translation>plateau : les pièces, standard, belgian-daisy, german-daisy ou empty, selon ce que le plateau connaît (par défaut la première)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board: coordinates none, inside (each cell&apos;s name) or outside (default outside)</source>
        <translation>plateau : coordonnées none (aucune), inside (le nom de chaque case) ou outside (autour) (par défaut outside)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>board: a cell X mm across its flats on paper, 3 to 250 (default: PDF fills the page, SVG and DXF 20); a PNG takes it at --dpi instead of --diameter; a board larger than the page is scaled down, its scale printed</source>
        <translation>plateau : une case de X mm entre ses côtés sur le papier, 3 à 250 (par défaut : le PDF remplit la page, SVG et DXF 20) ; un PNG la prend à --dpi au lieu de --diameter ; un plateau plus grand que la page est réduit, son échelle imprimée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>board PNG: pixels per inch, 72 to 2400 (default 300), for --cell-mm and the PNG&apos;s size</source>
        <translation>PNG de plateau : pixels par pouce, 72 à 2400 (par défaut 300), pour --cell-mm et la taille du PNG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>board, PDF: the true size over as many sheets as it needs (at most 100), with crop and registration marks</source>
        <translation>plateau, PDF : la taille réelle sur autant de feuilles qu&apos;il faut (au plus 100), avec traits de coupe et repères</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board, --tile-pages: the sheets&apos; overlap, 0 to 50 mm (default 10)</source>
        <translation>plateau, --tile-pages : le chevauchement des feuilles, 0 à 50 mm (par défaut 10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board, --tile-pages: keep the field colour (left out by default to save ink)</source>
        <translation>plateau, --tile-pages : garder la couleur du fond (laissée de côté par défaut pour économiser l&apos;encre)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>board, SVG: cutting lines, each shared edge once, and a group of labels and pieces to engrave, as -o NAME.dxf gives</source>
        <translation>plateau, SVG : des lignes de découpe, chaque bord commun une fois, et un groupe de noms et de pièces à graver, comme -o NAME.dxf les donne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board, cutting files (DXF, --cut): the edges between cells cut, score or none (default score)</source>
        <translation>plateau, fichiers de découpe (DXF, --cut) : les bords entre les cases cut (coupés), score (rayés) ou none (aucun) (par défaut score)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>board, cutting files: the laser&apos;s kerf, 0 to 2 mm; the rim moves out by half of it</source>
        <translation>plateau, fichiers de découpe : la largeur de coupe du laser, 0 à 2 mm ; le bord s&apos;écarte de la moitié</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a workbook of K magic-hexagon puzzles (1 to 500), then their answers, as PDF, or as JSON with -o NAME.json; not with --puzzle, --tiles, --size or --diameter</source>
        <translation>un cahier de K casse-tête de l&apos;hexagone magique (1 à 500), puis leurs solutions, en PDF, ou en JSON avec -o NAME.json ; pas avec --puzzle, --tiles, --size ou --diameter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>workbook: easy, medium, hard, expert or challenge, or climb from easy up to expert; in any case (default medium)</source>
        <translation>cahier : easy, medium, hard, expert ou challenge, ou climb de easy jusqu&apos;à expert ; en majuscules ou minuscules (par défaut medium)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>workbook: the smallest number, -19, -14, -9, -4 or 1, or mixed: each puzzle its own range (default 1)</source>
        <translation>cahier : le plus petit nombre, -19, -14, -9, -4 ou 1, ou mixed : chaque casse-tête ses propres nombres (par défaut 1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>workbook: a decimal 64-bit number; the same seed and options make the same book (default from the clock, printed on the cover)</source>
        <translation>cahier : un nombre décimal de 64 bits ; la même graine et les mêmes options font le même cahier (par défaut tiré de l&apos;horloge, imprimé sur la couverture)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>workbook: leave out the answer pages</source>
        <translation>cahier : sans les pages de solutions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: the pupils&apos; book without answers goes to -o, the teacher&apos;s file with the key table, the answers and any solutions to FILE.pdf</source>
        <translation>PDF de cahier : le cahier des élèves sans solutions va dans -o, le fichier de l&apos;enseignant avec la table des clés, les solutions et les résolutions détaillées dans FILE.pdf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook: 1, 2, 4 or 6 puzzles a puzzle page (default 1)</source>
        <translation>cahier : 1, 2, 4 ou 6 casse-tête par page (par défaut 1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: each puzzle&apos;s worked solution after the answers</source>
        <translation>PDF de cahier : la résolution détaillée de chaque casse-tête après les solutions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: a cover page for the teacher (the default above 4 puzzles)</source>
        <translation>PDF de cahier : une page de couverture pour l&apos;enseignant (par défaut au-delà de 4 casse-tête)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook PDF: no cover page</source>
        <translation>PDF de cahier : pas de page de couverture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook: a title on every page and the cover, such as &quot;Class 6B, week 3&quot;</source>
        <translation>cahier : un titre sur chaque page et sur la couverture, par exemple « 6e B, semaine 3 »</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>workbook: N different sets of the same make, 1 to 26, Set A, Set B ... (default 1)</source>
        <translation>cahier : N séries différentes de même facture, 1 à 26, Set A, Set B ... (par défaut 1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>workbook pages: a spare empty board by each puzzle where there is room</source>
        <translation>pages de cahier : un plateau vide de rechange près de chaque casse-tête quand il y a la place</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>workbook pages: no QR codes</source>
        <translation>pages de cahier : pas de codes QR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one puzzle by its code, such as 1:A10,E18,N16,O15,R3,S9, as a workbook&apos;s puzzle page and its answer page, in PDF, PNG, SVG or JSON</source>
        <translation>un casse-tête d&apos;après son code, par exemple 1:A10,E18,N16,O15,R3,S9, comme page de casse-tête d&apos;un cahier avec sa page de solution, en PDF, PNG, SVG ou JSON</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file to write, in the format its extension names, in any case: .png, .svg or .pdf; with --puzzles .pdf or .json; with --puzzle-code .pdf, .png, .svg or .json; - writes PNG to standard output</source>
        <translation>le fichier à écrire, au format que nomme son extension, en majuscules ou minuscules : .png, .svg ou .pdf ; avec --puzzles .pdf ou .json ; avec --puzzle-code .pdf, .png, .svg ou .json ; - écrit le PNG sur la sortie standard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the language of the pages&apos; words and of the messages: de, en, es or fr, with a region such as de_AT (default: the environment&apos;s, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG give it)</source>
        <translation>la langue des mots des pages et des messages : de, en, es ou fr, avec une région comme de_AT (sinon celle de l&apos;environnement, telle que LANGUAGE, LC_ALL, LC_MESSAGES ou LANG la donnent)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show this help and exit</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version and the licence and exit</source>
        <translation>affiche la version et la licence et quitte</translation>
    </message>
    <message>
        <location line="+485"/>
        <location line="+265"/>
        <source>%1 cannot be combined with %2: %3</source>
        <translation>%1 ne peut pas aller avec %2 : %3</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>%1 only applies to %2</source>
        <translation>%1 ne s&apos;applique qu&apos;à %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+175"/>
        <source>--paper only applies to PDF output, not to %1</source>
        <translation>--paper ne s&apos;applique qu&apos;au PDF, pas à %1</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>--tile-mm only applies to PDF output, not to %1</source>
        <translation>--tile-mm ne s&apos;applique qu&apos;au PDF, pas à %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--touching only applies to PDF and SVG output, not to %1: the PNG holds the window&apos;s pixels</source>
        <translation>--touching ne s&apos;applique qu&apos;au PDF et au SVG, pas à %1 : le PNG contient les pixels de la fenêtre</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--size only applies to PNG and SVG output; a PDF page is sized by --paper</source>
        <translation>--size ne s&apos;applique qu&apos;au PNG et au SVG ; la taille d&apos;une page PDF vient de --paper</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--solve-url and --no-qr cannot both be given: one adds QR codes, the other leaves them out</source>
        <translation>--solve-url et --no-qr ne peuvent pas être donnés ensemble : l&apos;un ajoute des codes QR, l&apos;autre les retire</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>every page is a puzzle</source>
        <translation>chaque page est un casse-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its boards have 19 tiles</source>
        <translation>ses plateaux ont 19 cases</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>its pages are sized by --paper</source>
        <translation>la taille de ses pages vient de --paper</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>its tiles are sized by --tile-mm</source>
        <translation>la taille de ses cases vient de --tile-mm</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>--puzzles writes a PDF or a JSON file: -o takes a name ending in .pdf or .json, not %1</source>
        <translation>--puzzles écrit un fichier PDF ou JSON : -o prend un nom finissant par .pdf ou .json, pas %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--answers-file and --no-answers cannot both be given: the answers go to %1</source>
        <translation>--answers-file et --no-answers ne peuvent pas être donnés ensemble : les solutions vont dans %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--answers-file %1 is the file -o writes: the pupils&apos; book and the teacher&apos;s file need two names</source>
        <translation>--answers-file %1 est le fichier qu&apos;écrit -o : le cahier des élèves et le fichier de l&apos;enseignant ont besoin de deux noms</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the code is the book&apos;s one puzzle</source>
        <translation>le code est l&apos;unique casse-tête du cahier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code&apos;s givens set the level</source>
        <translation>les nombres donnés du code fixent le niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code names its numbers</source>
        <translation>le code nomme ses nombres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing is drawn at random</source>
        <translation>rien n&apos;est tiré au hasard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code is the puzzle</source>
        <translation>le code est le casse-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its board has 19 tiles</source>
        <translation>son plateau a 19 cases</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its page has one puzzle</source>
        <translation>sa page a un seul casse-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its answer page is the solution</source>
        <translation>sa page de solution est la solution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a teacher&apos;s cover is for a book</source>
        <translation>une couverture pour l&apos;enseignant va avec un cahier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code is one puzzle</source>
        <translation>le code est un seul casse-tête</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its answer page follows its puzzle; --no-answers leaves it out</source>
        <translation>sa page de solution suit son casse-tête ; --no-answers la retire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--puzzle-code writes a file: -o takes a name ending in .pdf, .png, .svg or .json, not &quot;-&quot;</source>
        <translation>--puzzle-code écrit un fichier : -o prend un nom finissant par .pdf, .png, .svg ou .json, pas &quot;-&quot;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--diameter sets a game board&apos;s cells in px for PNG only; on paper --cell-mm sizes them, not %1</source>
        <translation>--diameter fixe les cases d&apos;un plateau de jeu en px pour le PNG seulement ; sur papier, c&apos;est --cell-mm, pas pour %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--diameter and --cell-mm both size a PNG&apos;s cells: give one of them</source>
        <translation>--diameter et --cell-mm fixent tous deux la taille des cases d&apos;un PNG : donnes-en un seul</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--dpi only applies to a game board&apos;s PNG, not to %1</source>
        <translation>--dpi ne s&apos;applique qu&apos;au PNG d&apos;un plateau de jeu, pas à %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--size only applies to a game board&apos;s PNG; %1 takes the board&apos;s own size</source>
        <translation>--size ne s&apos;applique qu&apos;au PNG d&apos;un plateau de jeu ; %1 prend la taille propre du plateau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--landscape only applies to PDF output, not to %1</source>
        <translation>--landscape ne s&apos;applique qu&apos;au PDF, pas à %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--overlap-mm only applies with --tile-pages</source>
        <translation>--overlap-mm ne s&apos;applique qu&apos;avec --tile-pages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--field only applies with --tile-pages</source>
        <translation>--field ne s&apos;applique qu&apos;avec --tile-pages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--field and --plain cannot both be given: --plain has no field</source>
        <translation>--field et --plain ne peuvent pas être donnés ensemble : --plain n&apos;a pas de fond</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a workbook holds puzzles</source>
        <translation>un cahier contient des casse-tête</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the board names its cells</source>
        <translation>le plateau fixe ses cases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the puzzle sheet is a board of its own</source>
        <translation>la feuille du casse-tête est un plateau à part</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its hexagonal cells touch already</source>
        <translation>ses cases hexagonales se touchent déjà</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its cells are sized by --cell-mm</source>
        <translation>la taille de ses cases vient de --cell-mm</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+63"/>
        <source>-o %1: JSON is written only for a workbook, made with --puzzles</source>
        <translation>-o %1 : le JSON n&apos;est écrit que pour un cahier, fait avec --puzzles</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>a file name ending in .png, .svg, .pdf or .dxf, in any case, or - for PNG on standard output</source>
        <translation>un nom de fichier finissant par .png, .svg, .pdf ou .dxf, en majuscules ou minuscules, ou - pour le PNG sur la sortie standard</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a file name ending in .pdf, .png, .svg or .json, in any case</source>
        <translation>un nom de fichier finissant par .pdf, .png, .svg ou .json, en majuscules ou minuscules</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file name ending in .pdf or .json, in any case</source>
        <translation>un nom de fichier finissant par .pdf ou .json, en majuscules ou minuscules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a file name ending in .png, .svg or .pdf, in any case, or - for PNG on standard output</source>
        <translation>un nom de fichier finissant par .png, .svg ou .pdf, en majuscules ou minuscules, ou - pour le PNG sur la sortie standard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>-o is missing: -o takes %1</source>
        <translation>-o manque : -o prend %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o takes %1, not %2</source>
        <translation>-o prend %1, pas %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--cover and --no-cover cannot both be given</source>
        <translation>--cover et --no-cover ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a game board, made with --board</source>
        <translation>un plateau de jeu, fait avec --board</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-o %1: DXF is written only for a game board, made with --board</source>
        <translation>-o %1 : le DXF n&apos;est écrit que pour un plateau de jeu, fait avec --board</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a workbook, made with --puzzles</source>
        <translation>un cahier, fait avec --puzzles</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--landscape only applies to a workbook or a game board</source>
        <translation>--landscape ne s&apos;applique qu&apos;à un cahier ou à un plateau de jeu</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>%1 takes %2, not %3</source>
        <translation>%1 prend %2, pas %3</translation>
    </message>
    <message>
        <location line="-1057"/>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>1, 7, 19, 37, 61 or 91</source>
        <translation>1, 7, 19, 37, 61 ou 91</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an integer from -2147483648 to 2147483647, decimal or hexadecimal after $, x or 0x, with an optional sign and leading blanks</source>
        <translation>un entier de -2147483648 à 2147483647, décimal ou hexadécimal après $, x ou 0x, avec ou sans signe et espaces au début</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WxH, each side 1..16384 px and at most 67108864 px in all</source>
        <translation>WxH, chaque côté 1..16384 px et au plus 67108864 px en tout</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a number of mm such as 30 or 27.5</source>
        <translation>un nombre de mm comme 30 ou 27.5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 to 250 mm</source>
        <translation>3 à 250 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 to 50 mm</source>
        <translation>0 à 50 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 to 2 mm</source>
        <translation>0 à 2 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a whole number of pixels per inch from 72 to 2400</source>
        <translation>un nombre entier de pixels par pouce de 72 à 2400</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a number of puzzles from 1 to 500</source>
        <translation>un nombre de casse-tête de 1 à 500</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-19, -14, -9, -4 or 1, the smallest number of one of the five ranges that have magic hexagons: -19 to -1, -14 to 4, -9 to 9, -4 to 14 or 1 to 19; or mixed, each puzzle its own</source>
        <translation>-19, -14, -9, -4 ou 1, le plus petit nombre d&apos;une des cinq plages qui ont des hexagones magiques : -19 à -1, -14 à 4, -9 à 9, -4 à 14 ou 1 à 19 ; ou mixed, chaque casse-tête la sienne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a decimal number from 0 to 18446744073709551615</source>
        <translation>un nombre décimal de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a puzzle code such as 1:A10,E18,N16,O15,R3,S9</source>
        <translation>un code de casse-tête comme 1:A10,E18,N16,O15,R3,S9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a preset name, side:N or rhombus:NxM</source>
        <translation>le nom d&apos;un plateau, side:N ou rhombus:NxM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>standard, belgian-daisy, german-daisy or empty</source>
        <translation>standard, belgian-daisy, german-daisy ou empty</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1, 2, 4 or 6</source>
        <translation>1, 2, 4 ou 6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a number of sets from 1 to 26</source>
        <translation>un nombre de séries de 1 à 26</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a line of text of at most 200 bytes, without control characters</source>
        <translation>une ligne de texte d&apos;au plus 200 octets, sans caractères de contrôle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an address starting with http:// or https://, without blanks or &apos;#&apos;, at most 200 bytes</source>
        <translation>une adresse qui commence par http:// ou https://, sans espaces ni &apos;#&apos;, d&apos;au plus 200 octets</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file name ending in .pdf, in any case</source>
        <translation>un nom de fichier finissant par .pdf, en majuscules ou minuscules</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file to write, or - for PNG on standard output</source>
        <translation>le fichier à écrire, ou - pour le PNG sur la sortie standard</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>unknown option %1 (see --help)</source>
        <translation>option inconnue %1 (voir --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 needs a value: %2</source>
        <translation>%1 demande une valeur : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 takes no value, not %2</source>
        <translation>%1 ne prend pas de valeur, pas même %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is given more than once</source>
        <translation>%1 est donnée plus d&apos;une fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected argument %1 (see --help)</source>
        <translation>argument inattendu %1 (voir --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument %1 after --: the file to write goes after -o (see --help)</source>
        <translation>argument inattendu %1 après -- : le fichier à écrire va après -o (voir --help)</translation>
    </message>
    <message>
        <location line="+397"/>
        <source>PDF only: %1 (default a4), portrait unless --landscape</source>
        <translation>PDF seulement : %1 (par défaut a4), à la française sauf avec --landscape</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook pages: each puzzle&apos;s QR code opens URL#CODE, an http:// or https:// address (default %1)</source>
        <translation>pages de cahier : le code QR de chaque casse-tête ouvre URL#CODE, une adresse en http:// ou https:// (par défaut %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>workbook pages: each puzzle&apos;s QR code opens URL#CODE, an http:// or https:// address (default: no QR code)</source>
        <translation>pages de cahier : le code QR de chaque casse-tête ouvre URL#CODE, une adresse en http:// ou https:// (par défaut : pas de code QR)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Usage: tessaly-render [OPTION]... -o FILE</source>
        <translation>Utilisation : tessaly-render [OPTION]... -o FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draws a Tessaly board, the 19-tile puzzle sheet with its hints, a workbook of magic-hexagon puzzles or a game board, without a window.</source>
        <translation>Dessine sans fenêtre un plateau Tessaly, la feuille du casse-tête à 19 cases avec ses indices, un cahier de casse-tête de l&apos;hexagone magique ou un plateau de jeu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A value follows its option as the next argument or after &apos;=&apos; (--tiles=7); a long option may have one dash (-tiles 7); each option may be given once, and -- ends the options. A PNG holds exactly the pixels the window shows for the same settings and drawing area. On a PDF page the money-green field fills the area inside 15 mm margins and the board is centred on it; a --diameter of -1, 0 or 1 gives tiles of no size, drawn at one pt per px, and --tile-mm refuses it. The file is written whole or not at all: on any failure, a full disk, a memory limit or an interrupt among them, an existing file of that name is left as it was. PNG onto standard output (-o -) is refused when that is a terminal.</source>
        <translation>Une valeur suit son option comme argument suivant ou après &apos;=&apos; (--tiles=7) ; une option longue peut n&apos;avoir qu&apos;un tiret (-tiles 7) ; chaque option peut être donnée une fois, et -- termine les options. Un PNG contient exactement les pixels que montre la fenêtre pour les mêmes réglages et la même zone de dessin. Sur une page PDF, le fond vert billet remplit la zone à l&apos;intérieur de marges de 15 mm et le plateau y est centré ; un --diameter de -1, 0 ou 1 donne des cases sans taille, dessinées à un pt par px, et --tile-mm le refuse. Le fichier est écrit en entier ou pas du tout : en cas d&apos;échec, disque plein, limite de mémoire ou interruption compris, un fichier existant de ce nom reste tel qu&apos;il était. Le PNG sur la sortie standard (-o -) est refusé quand c&apos;est un terminal.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exit status: 0 written, 1 the file could not be written (or the help could not be), 2 bad arguments; 129, 130 or 143 when ended by SIGHUP, SIGINT or SIGTERM.</source>
        <translation>Code de sortie : 0 écrit, 1 le fichier (ou l&apos;aide) n&apos;a pas pu être écrit, 2 arguments incorrects ; 129, 130 ou 143 en cas d&apos;arrêt par SIGHUP, SIGINT ou SIGTERM.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>tessaly-render %1, free software under GPL-3.0-or-later.</source>
        <translation>tessaly-render %1, logiciel libre sous GPL-3.0-or-later.</translation>
    </message>
</context>
<context>
    <name>RenderOutput</name>
    <message>
        <location filename="../render/write_output.cpp" line="+33"/>
        <source>nothing was written</source>
        <translation>rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>cannot draw: %1</source>
        <translation>impossible de dessiner&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <location filename="../documents/sheet_layout.cpp" line="+75"/>
        <source>--tile-mm needs tiles of some size, a --diameter of at least 2 or at most -2, not %1</source>
        <translation>--tile-mm demande des cases d&apos;une certaine taille, un --diameter d&apos;au moins 2 ou d&apos;au plus -2, pas %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--tile-mm %1 is too small to draw</source>
        <translation>--tile-mm %1 est trop petit pour être dessiné</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--tile-mm %1 does not fit on %2 within %3 mm margins; the largest that fits is %4</source>
        <translation>--tile-mm %1 ne tient pas sur %2 avec des marges de %3 mm&#xa0;; le plus grand qui tient est %4</translation>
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
        <translation>Un casse-tête autrefois vendu en magasin comporte 19 pièces hexagonales, numérotées de 1 à 19, et un plateau en forme d&apos;hexagone avec une place pour chacune d&apos;elles. Il faut placer les pièces de sorte que chaque ligne droite de pièces ait pour somme 38, dans chacune des trois directions du plateau. Il y a 15 lignes de ce type en tout&#xa0;: cinq dans chaque direction, de trois, quatre, cinq, quatre et trois pièces.

Le casse-tête a 12 solutions, et chacune d&apos;elles est une rotation ou une image miroir d&apos;une seule et même solution. C&apos;est en la cherchant avec un crayon et du papier que l&apos;on a trouvé comment dessiner des plateaux comme celui-ci, case par case.

Ce programme dessine de tels plateaux en plusieurs tailles, avec des cases rondes ou hexagonales, avec une longue rangée ou une longue colonne au milieu, et avec le diamètre de case que tu choisis. Un plateau de N cases sur chaque bord extérieur contient 3N² − 3N + 1 cases&#xa0;: 1, 7, 19, 37, 61 ou 91. Ce sont les nombres hexagonaux centrés&#xa0;; pour en savoir plus, cherche OEIS A003215, et pour le casse-tête lui-même, l&apos;article «&#xa0;Hexagone magique&#xa0;» dans une encyclopédie.

Le plateau du casse-tête à 19 cases peut aussi être dessiné avec des indices, les nombres des six cases des coins de la solution, pour que tu puisses l&apos;imprimer ou le recopier et résoudre le casse-tête loin de l&apos;écran.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Tile pixel diameter:</source>
        <translation>Diamètre des cases en pixels&#xa0;:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Tile shape</source>
        <translation>Forme des cases</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Circles</source>
        <translation>Cercles</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hexagons</source>
        <translation>Hexagones</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Number of tiles in board</source>
        <translation>Nombre de cases du plateau</translation>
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
        <translation>Orientation du plateau</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Long row</source>
        <translation>Longue rangée</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Long column</source>
        <translation>Longue colonne</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Make empty board</source>
        <translation>Dessiner un plateau vide</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Make 19 tile puzzle board with hints</source>
        <translation>Dessiner le casse-tête à 19 cases avec indices</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Tessaly, by the Tessaly authors. Visit the project&apos;s web page</source>
        <translation>Tessaly, par les auteurs de Tessaly. Visite la page web du projet</translation>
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
        <translation>Échecs hexagonaux de Gliński</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Havannah, side 8</source>
        <translation>Havannah, côté 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Havannah, side 10</source>
        <translation>Havannah, côté 10</translation>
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
        <translation>Ouverture standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Belgian daisy</source>
        <translation>Marguerite belge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German daisy</source>
        <translation>Marguerite allemande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Hexagon of side N</source>
        <translation>Hexagone de côté N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhombus N × M</source>
        <translation>Losange N × M</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hexagon of side %1</source>
        <translation>Hexagone de côté %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rhombus %1 × %2</source>
        <translation>Losange %1 × %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 cells, %3</source>
        <translation>%1&#xa0;: %2 cases, %3</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DXF drawing (*.dxf)</source>
        <translation>Dessin DXF (*.dxf)</translation>
    </message>
</context>
<context>
    <name>TeachingWords</name>
    <message>
        <location filename="../language/teaching_words_tr.cpp" line="+23"/>
        <source>%1 and %2</source>
        <comment>list.two</comment>
        <translation>%1 et %2</translation>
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
        <translation>La ligne %1 a pour somme %2&#xa0;: %3 = %4, donc %5 vaut %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 need %3 between them on line %4: %5 = %3.</source>
        <comment>pair.need</comment>
        <translation>%1 et %2 doivent faire %3 à elles deux sur la ligne %4&#xa0;: %5 = %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of the numbers left, only %1 make %2, so %3 and %4 are %5 and %6 in some order.</source>
        <comment>pair.only</comment>
        <translation>Parmi les nombres qui restent, seuls %1 font %2, donc %3 et %4 valent %5 et %6, dans un ordre ou dans l&apos;autre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 and %2 are %3 and %4 in some order.</source>
        <comment>pair.known</comment>
        <translation>%1 et %2 valent %3 et %4, dans un ordre ou dans l&apos;autre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 need %3 on line %4, and of the numbers left only %5 make %3.</source>
        <comment>pair.inline</comment>
        <translation>%1 et %2 doivent faire %3 sur la ligne %4, et parmi les nombres qui restent, seuls %5 font %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If %1 were %2, %3, so %1 is %4.</source>
        <comment>try.if-so</comment>
        <translation>Si %1 valait %2, %3&#xa0;; donc %1 vaut %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If %1 were %2, %3, and %4, so %1 is %5.</source>
        <comment>try.if-chain-so</comment>
        <translation>Si %1 valait %2, %3 et %4&#xa0;; donc %1 vaut %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 would be %2</source>
        <comment>try.forced</comment>
        <translation>%1 vaudrait %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would add up to %2, not %3</source>
        <comment>break.wrong-sum</comment>
        <translation>la ligne %1 aurait pour somme %2 et non %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, but %2 is already in %4</source>
        <comment>break.used</comment>
        <translation>la ligne %1 demanderait %2 dans %3, mais %2 est déjà dans %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line %1 would need %2 in %3 as well</source>
        <comment>break.twice</comment>
        <translation>la ligne %1 demanderait aussi %2 dans %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, but %2 must go in %4 or %5</source>
        <comment>break.reserved</comment>
        <translation>la ligne %1 demanderait %2 dans %3, mais %2 doit aller dans %4 ou %5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, but %3 must be %4 or %5</source>
        <comment>break.outside-pair</comment>
        <translation>la ligne %1 demanderait %2 dans %3, mais %3 doit valoir %4 ou %5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 would need %2 in %3, less than the lowest number, %4</source>
        <comment>break.too-small</comment>
        <translation>la ligne %1 demanderait %2 dans %3, moins que le plus petit nombre, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 in %3, more than the highest number, %4</source>
        <comment>break.too-large</comment>
        <translation>la ligne %1 demanderait %2 dans %3, plus que le plus grand nombre, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 from %3 and %4, which no two numbers left make</source>
        <comment>break.no-pair</comment>
        <translation>la ligne %1 demanderait %2 à %3 et %4, ce que ne font pas deux des nombres qui restent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 from %3, less than the smallest numbers left make: %4</source>
        <comment>break.too-little</comment>
        <translation>la ligne %1 demanderait %2 à %3, moins que ce que font les plus petits nombres qui restent&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 would need %2 from %3, more than the largest numbers left make: %4</source>
        <comment>break.too-much</comment>
        <translation>la ligne %1 demanderait %2 à %3, plus que ce que font les plus grands nombres qui restent&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try both numbers for %1: %2 and %3.</source>
        <comment>try-both.cases</comment>
        <translation>Essaie les deux nombres pour %1&#xa0;: %2 et %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 can only go in %2.</source>
        <comment>only-place.head</comment>
        <translation>%1 ne peut aller que dans %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anywhere else it does not fit: %1.</source>
        <comment>only-place.else</comment>
        <translation>Partout ailleurs, il ne va pas&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1 needs %2 from %3 and %4, and %5 = %6 is not left for the other</source>
        <comment>only-place.refuse-two</comment>
        <translation>la ligne %1 demande %2 à %3 et %4, et %5 = %6 ne reste pas pour l&apos;autre case</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 needs %2 from %3, and with %4 the other two would need %5, which no two numbers left make</source>
        <comment>only-place.refuse-no-pair</comment>
        <translation>la ligne %1 demande %2 à %3, et avec %4 les deux autres demanderaient %5, ce que ne font pas deux des nombres qui restent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1 needs %2 from %3, and with %4 the others would need %5, less than %6</source>
        <comment>only-place.refuse-little</comment>
        <translation>la ligne %1 demande %2 à %3, et avec %4 les autres demanderaient %5, moins que %6</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 needs %2 from %3, and with %4 the others would need %5, more than %6</source>
        <comment>only-place.refuse-much</comment>
        <translation>la ligne %1 demande %2 à %3, et avec %4 les autres demanderaient %5, plus que %6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 are %3 and %4</source>
        <comment>only-place.taken-pair</comment>
        <translation>%1 et %2 valent %3 et %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No technique goes on here; trying every case shows that %1 is %2.</source>
        <comment>reveal.reason</comment>
        <translation>Aucune astuce ne marche ici&#xa0;; en essayant tous les cas, on voit que %1 vaut %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look at line %1.</source>
        <comment>nudge.line</comment>
        <translation>Regarde la ligne %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look at %1, where lines %2 and %3 cross.</source>
        <comment>nudge.cross</comment>
        <translation>Regarde %1, là où les lignes %2 et %3 se croisent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where can %1 go?</source>
        <comment>nudge.only-place</comment>
        <translation>Où peut aller le %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try %2 in %1 and see what happens.</source>
        <comment>nudge.try</comment>
        <translation>Essaie %2 dans %1 et regarde ce qui se passe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try both numbers for %1: %2 and %3.</source>
        <comment>nudge.try-both</comment>
        <translation>Essaie les deux nombres pour %1&#xa0;: %2 et %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No technique goes on here. Ask again to see %1.</source>
        <comment>nudge.reveal</comment>
        <translation>Aucune astuce ne marche ici. Redemande pour voir %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is %2.</source>
        <comment>done.place</comment>
        <translation>%1 vaut %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 are %3 or %4: both are pencilled in.</source>
        <comment>done.pair</comment>
        <translation>%1 et %2 valent %3 ou %4&#xa0;: les deux sont notés au crayon.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One of your numbers does not fit: look at line %1.</source>
        <comment>wrong.nudge</comment>
        <translation>Un de tes nombres ne va pas&#xa0;: regarde la ligne %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 does not fit: its number is not right.</source>
        <comment>wrong.tile</comment>
        <translation>%1 ne va pas&#xa0;: son nombre n&apos;est pas le bon.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is cleared.</source>
        <comment>wrong.cleared</comment>
        <translation>%1 est effacée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is also in %2.</source>
        <comment>repeat.also-in</comment>
        <translation>%1 est aussi dans %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start with a line that has one empty tile.</source>
        <comment>start.easy</comment>
        <translation>Commence par une ligne qui n&apos;a qu&apos;une case vide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start with a line that has two empty tiles: which two numbers left make what it needs?</source>
        <comment>start.medium</comment>
        <translation>Commence par une ligne qui a deux cases vides&#xa0;: quels deux nombres qui restent font ce qui lui manque&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fill what the lines give; where they stop, ask where a number can go, or try one.</source>
        <comment>start.hard</comment>
        <translation>Remplis ce que donnent les lignes&#xa0;; quand elles ne suffisent plus, demande-toi où un nombre peut aller, ou essaies-en un.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fill what the lines give, then try a number of a pair and follow it until a line breaks.</source>
        <comment>start.expert</comment>
        <translation>Remplis ce que donnent les lignes, puis essaie un nombre d&apos;une paire et suis-le jusqu&apos;à ce qu&apos;une ligne ne tombe plus juste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fill what the lines give, then try both numbers of a pair, one after the other.</source>
        <comment>start.challenge</comment>
        <translation>Remplis ce que donnent les lignes, puis essaie les deux nombres d&apos;une paire, l&apos;un après l&apos;autre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solved: every line adds up to %1.</source>
        <comment>solved</comment>
        <translation>Résolu&#xa0;: chaque ligne a pour somme %1.</translation>
    </message>
</context>
<context>
    <name>TessalyCommandLine</name>
    <message>
        <location filename="../ui/command_line.cpp" line="+24"/>
        <source>open the window that plays a magic hexagon puzzle alone: the game left there last, or the puzzle of CODE, such as 1:A10,E18,N16,O15,R3,S9 (the lowest number, then letters and numbers of the givens); a code of a negative range follows as it is (--solve -9:A1,G6,I8,P-3,R-4) or after &apos;=&apos;</source>
        <translation>ouvre seule la fenêtre où l&apos;on résout un hexagone magique : la partie laissée là en dernier, ou le casse-tête de CODE, par exemple 1:A10,E18,N16,O15,R3,S9 (le plus petit nombre, puis les lettres et les nombres donnés) ; un code à nombres négatifs suit tel quel (--solve -9:A1,G6,I8,P-3,R-4) ou après &apos;=&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the language of the window&apos;s words: de, en, es or fr, with a region such as de_AT (default: the environment&apos;s, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG give it)</source>
        <translation>la langue des mots de la fenêtre : de, en, es ou fr, avec une région comme de_AT (sinon celle de l&apos;environnement, telle que LANGUAGE, LC_ALL, LC_MESSAGES ou LANG la donnent)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>show this help and exit</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version and licence and exit</source>
        <translation>affiche la version et la licence et quitte</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>tessaly: %1 Try &apos;tessaly --help&apos;.</source>
        <translation>tessaly : %1 Voir &apos;tessaly --help&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>unknown option %1.</source>
        <translation>option inconnue %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 needs a value.</source>
        <translation>%1 demande une valeur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 takes no value, not %2.</source>
        <translation>%1 ne prend pas de valeur, pas même %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is given more than once.</source>
        <translation>%1 est donnée plus d&apos;une fois.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected argument %1.</source>
        <translation>argument inattendu %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected argument %1 after --.</source>
        <translation>argument inattendu %1 après --.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Usage: tessaly [OPTION]...</source>
        <translation>Utilisation : tessaly [OPTION]...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Tessaly window, which draws hexagonal boards of round or hexagonal tiles and the 19-tile magic hexagon puzzle sheet with its hints.</source>
        <translation>Ouvre la fenêtre de Tessaly, qui dessine des plateaux hexagonaux de cases rondes ou hexagonales et la feuille du casse-tête de l&apos;hexagone magique à 19 cases avec ses indices.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A long option may have one dash (-solve); each option may be given once. Qt&apos;s own options are accepted as well, such as -platform NAME, -style NAME, -qwindowgeometry WxH+X+Y and -reverse.</source>
        <translation>Une option longue peut n&apos;avoir qu&apos;un tiret (-solve) ; chaque option peut être donnée une fois. Les options de Qt sont acceptées aussi, comme -platform NAME, -style NAME, -qwindowgeometry WxH+X+Y et -reverse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit status: 0 the window was closed, or the help or version shown; 1 the help or version could not be written; 2 bad arguments. tessaly-render draws the same boards into PNG, SVG and PDF files.</source>
        <translation>Code de sortie : 0 la fenêtre a été fermée, ou l&apos;aide ou la version affichée ; 1 l&apos;aide ou la version n&apos;a pas pu être écrite ; 2 arguments incorrects. tessaly-render dessine les mêmes plateaux dans des fichiers PNG, SVG et PDF.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>tessaly: %1</source>
        <translation>tessaly : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>tessaly: the puzzle code %1 is refused: %2.</source>
        <translation>tessaly : le code de casse-tête %1 est refusé : %2.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>tessaly: cannot write standard output: %1</source>
        <translation>tessaly : impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../documents/workbook.cpp" line="+110"/>
        <location line="+1345"/>
        <source>Set %1</source>
        <translation>Série %1</translation>
    </message>
    <message>
        <location line="-1343"/>
        <source>Magic hexagons</source>
        <translation>Hexagones magiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Magic hexagon puzzles</source>
        <translation>Casse-tête d&apos;hexagones magiques</translation>
    </message>
    <message>
        <location line="+223"/>
        <location line="+1040"/>
        <source>Puzzle %1</source>
        <translation>Casse-tête %1</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>How to start:</source>
        <translation>Pour commencer&#xa0;:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Rough work</source>
        <translation>Brouillon</translation>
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
        <translation>Solutions</translation>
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
        <translation>Corrigé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Puzzle</source>
        <comment>key table</comment>
        <translation>N°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set</source>
        <comment>key table</comment>
        <translation>Série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <comment>key table</comment>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stars</source>
        <comment>key table</comment>
        <translation>Étoiles</translation>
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
        <translation>Solution</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>For the teacher: keep this page</source>
        <translation>Pour l&apos;enseignant&#xa0;: gardez cette page</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 %2</source>
        <comment>the cover&apos;s count of a level: how many, the level</comment>
        <translation>%2&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n puzzles, %1 a page, in the pupils&apos; book of %2 puzzle pages.</source>
        <translation>
            <numerusform>%n casse-tête, %1 par page, dans le cahier des élèves de %2 pages de casse-tête.</numerusform>
            <numerusform>%n casse-tête, %1 par page, dans le cahier des élèves de %2 pages de casse-tête.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n puzzles, %1 a page, on puzzle pages 1 to %2 (pages %3 to %4).</source>
        <translation>
            <numerusform>%n casse-tête, %1 par page, sur les pages de casse-tête 1 à %2 (pages %3 à %4).</numerusform>
            <numerusform>%n casse-tête, %1 par page, sur les pages de casse-tête 1 à %2 (pages %3 à %4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 sets, %2 to %3, of %n puzzles each, all different: give each table its own set, so that neighbours cannot copy. Each set has its own pages, and every page names its set.</source>
        <translation>
            <numerusform>%1 séries, de %2 à %3, de %n casse-tête chacune, toutes différentes&#xa0;: donnez à chaque table sa propre série, pour que les voisins ne puissent pas copier. Chaque série a ses propres pages, et chaque page nomme sa série.</numerusform>
            <numerusform>%1 séries, de %2 à %3, de %n casse-tête chacune, toutes différentes&#xa0;: donnez à chaque table sa propre série, pour que les voisins ne puissent pas copier. Chaque série a ses propres pages, et chaque page nomme sa série.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Levels: %1.</source>
        <translation>Niveaux&#xa0;: %1.</translation>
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
        <translation>%1 à %2 (1 casse-tête)&#xa0;: chaque ligne a pour somme %3. %4</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 to %2 (%n puzzles): every line adds up to %3. %4</source>
        <translation>
            <numerusform>%1 à %2 (%n casse-tête)&#xa0;: chaque ligne a pour somme %3. %4</numerusform>
            <numerusform>%1 à %2 (%n casse-tête)&#xa0;: chaque ligne a pour somme %3. %4</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 to %2: %3</source>
        <comment>a range and how many magic hexagons it has</comment>
        <translation>%1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Magic hexagons in each range: %1. The ranges with many give a class puzzles whose answers differ; mixed ranges give the most variety.</source>
        <translation>Hexagones magiques par plage de nombres&#xa0;: %1. Les plages qui en ont beaucoup donnent à une classe des casse-tête aux solutions différentes&#xa0;; les plages mélangées donnent le plus de variété.</translation>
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
        <translation>Le corrigé à partir de la page %1&#xa0;: le code de chaque casse-tête et sa solution lettre par lettre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answers from page %1: the given numbers in bold.</source>
        <translation>Solutions à partir de la page %1&#xa0;: les nombres donnés en gras.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Worked solutions from page %1.</source>
        <translation>Solutions détaillées à partir de la page %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To make this book again:</source>
        <translation>Pour refaire ce cahier&#xa0;:</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Puzzle %1: %2</source>
        <comment>how to start</comment>
        <translation>Casse-tête %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzles %1 to %2: %3</source>
        <comment>how to start</comment>
        <translation>Casse-tête %1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzles %1 and %2: %3</source>
        <comment>how to start</comment>
        <translation>Casse-tête %1 et %2&#xa0;: %3</translation>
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
        <translation>Casse-tête %1, %2, %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle %1, %2</source>
        <comment>number, level</comment>
        <translation>Casse-tête %1, %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, continued</source>
        <translation>%1, suite</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Worked solutions</source>
        <translation>Solutions détaillées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tiles&apos; letters:</source>
        <translation>Les lettres des cases&#xa0;:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Key page %1 of %2</source>
        <translation>Page du corrigé %1 sur %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Answers on page %1</source>
        <translation>Solutions à la page %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+544"/>
        <source>Puzzle page %1 of %2</source>
        <translation>Page de casse-tête %1 sur %2</translation>
    </message>
    <message>
        <location line="-532"/>
        <source>Answer page %1 of %2</source>
        <translation>Page de solutions %1 sur %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Solution page %1 of %2</source>
        <translation>Page de solutions détaillées %1 sur %2</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Magic hexagon puzzle</source>
        <translation>Casse-tête d&apos;hexagone magique</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>There are 15 lines: 5 down, 5 slanting up and 5 slanting down.</source>
        <translation>Il y a 15 lignes&#xa0;: 5 vers le bas, 5 en biais vers le haut et 5 en biais vers le bas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are 15 lines: 5 across, 5 slanting up and 5 slanting down.</source>
        <translation>Il y a 15 lignes&#xa0;: 5 à l&apos;horizontale, 5 en biais vers le haut et 5 en biais vers le bas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write each of the 19 numbers named beside a puzzle once, one in each tile, so that every line of tiles from edge to edge adds up to the sum named there. %1</source>
        <translation>Écris une fois chacun des 19 nombres indiqués à côté d&apos;un casse-tête, un dans chaque case, de sorte que chaque ligne de cases d&apos;un bord à l&apos;autre ait pour somme celle qui y est indiquée. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Write each of the numbers %1 to %2 once, one in each tile, so that every line of tiles from edge to edge adds up to %3. %4</source>
        <translation>Écris une fois chacun des nombres de %1 à %2, un dans chaque case, de sorte que chaque ligne de cases d&apos;un bord à l&apos;autre ait pour somme %3. %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every line adds up to %1.</source>
        <translation>Chaque ligne a pour somme %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers %1 to %2. Every line adds up to %3.</source>
        <translation>Nombres de %1 à %2. Chaque ligne a pour somme %3.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With the numbers %1 to %2 there is only one magic hexagon, seen in %3 images (turned and mirrored): every puzzle has it as its answer, so pupils can copy answers.</source>
        <translation>Avec les nombres de %1 à %2, il n&apos;y a qu&apos;un hexagone magique, vu en %3 images (tourné et retourné)&#xa0;: chaque casse-tête l&apos;a pour solution, les élèves peuvent donc copier les solutions.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With the numbers %1 to %2 there are %3 different magic hexagons, each seen in %4 images (turned and mirrored). A class challenge: how many can you find?</source>
        <translation>Avec les nombres de %1 à %2, il y a %3 hexagones magiques différents, chacun vu en %4 images (tourné et retourné). Un défi pour la classe&#xa0;: combien en trouverez-vous&#xa0;?</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>--per-page takes 1, 2, 4 or 6, not %1</source>
        <translation>--per-page prend 1, 2, 4 ou 6, pas %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--per-page %1 does not fit on a5: a5 takes 1 or 2 puzzles a page, so that tiles stay large enough to write in</source>
        <translation>--per-page %1 ne tient pas sur a5&#xa0;: a5 prend 1 ou 2 casse-tête par page, pour que les cases restent assez grandes pour y écrire</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--sets takes 1 to %1, not %2</source>
        <translation>--sets prend de 1 à %1, pas %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--title &quot;%1&quot; does not fit across a puzzle page of %2 even in %3 pt: shorten it</source>
        <translation>--title «&#xa0;%1&#xa0;» ne tient pas en largeur sur une page de casse-tête de %2, même en %3 pt&#xa0;: raccourcis-le</translation>
    </message>
    <message numerus="yes">
        <location line="+102"/>
        <source>the page has no room for %n puzzles</source>
        <translation>
            <numerusform>la page n&apos;a pas de place pour %n casse-tête</numerusform>
            <numerusform>la page n&apos;a pas de place pour %n casse-tête</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--tile-mm %1 is too small to draw</source>
        <translation>--tile-mm %1 est trop petit pour être dessiné</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--tile-mm %1 does not fit on %2 landscape below the title and the rule; the largest that fits is %3</source>
        <translation>--tile-mm %1 ne tient pas sur %2 à l&apos;italienne sous le titre et la règle&#xa0;; le plus grand qui tient est %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--tile-mm %1 does not fit on %2 below the title and the rule; the largest that fits is %3</source>
        <translation>--tile-mm %1 ne tient pas sur %2 sous le titre et la règle&#xa0;; le plus grand qui tient est %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--tile-mm %1 does not fit on %2 landscape at %3 puzzles a page below the title and the rule; the largest that fits is %4</source>
        <translation>--tile-mm %1 ne tient pas sur %2 à l&apos;italienne à %3 casse-tête par page sous le titre et la règle&#xa0;; le plus grand qui tient est %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--tile-mm %1 does not fit on %2 at %3 puzzles a page below the title and the rule; the largest that fits is %4</source>
        <translation>--tile-mm %1 ne tient pas sur %2 à %3 casse-tête par page sous le titre et la règle&#xa0;; le plus grand qui tient est %4</translation>
    </message>
</context>
<context>
    <name>tessaly::TBoardActions</name>
    <message>
        <location filename="../ui/board_actions.cpp" line="+52"/>
        <source>&amp;Copy board</source>
        <translation>&amp;Copier le plateau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save board as…</source>
        <translation>&amp;Enregistrer le plateau sous…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print board…</source>
        <translation>&amp;Imprimer le plateau…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print pre&amp;view…</source>
        <translation>&amp;Aperçu avant impression…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solve a pu&amp;zzle…</source>
        <translation>Résoudre un casse-&amp;tête…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game &amp;board…</source>
        <translation>Plateau de &amp;jeu…</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+33"/>
        <location line="+12"/>
        <source>Save board as</source>
        <translation>Enregistrer le plateau sous</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Veux-tu le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The board could not be saved as &quot;%1&quot;.</source>
        <translation>Le plateau n&apos;a pas pu être enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <location line="+27"/>
        <source>Plain paper</source>
        <translation>Papier uni</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+27"/>
        <source>Tiles on white paper, without the green field, to save ink</source>
        <translation>Les cases sur du papier blanc, sans le fond vert, pour économiser l’encre</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Print board</source>
        <translation>Imprimer le plateau</translation>
    </message>
</context>
<context>
    <name>tessaly::TForm1</name>
    <message>
        <location filename="../ui/form1.cpp" line="+141"/>
        <source>&amp;Board</source>
        <translation>&amp;Plateau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Puzzles</source>
        <translation>&amp;Casse-tête</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Make the puzzle sheet</source>
        <translation>&amp;Faire la feuille de casse-tête</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Game boards</source>
        <translation>Plateaux de &amp;jeu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Tessaly</source>
        <translation>À &amp;propos de Tessaly</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Tab, Shift+Tab: the next or the previous control</source>
        <translation>Tab, Maj+Tab&#xa0;: la commande suivante ou la précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space, Enter: press the button that has the focus</source>
        <translation>Espace, Entrée&#xa0;: appuyer sur le bouton sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys: choose in a group; Up and Down change the diameter</source>
        <translation>Flèches&#xa0;: choisir dans un groupe&#xa0;; Haut et Bas changent le diamètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: copy the board (in a text field, its selected text)</source>
        <translation>%1&#xa0;: copier le plateau (dans un champ de texte, le texte sélectionné)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: save the board</source>
        <translation>%1&#xa0;: enregistrer le plateau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: print the board</source>
        <translation>%1&#xa0;: imprimer le plateau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu key, %1: the board&apos;s menu</source>
        <translation>Touche Menu, %1&#xa0;: le menu du plateau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, Alt: the menu bar; Alt and an underlined letter open a menu</source>
        <translation>%1, Alt&#xa0;: la barre de menus&#xa0;; Alt et une lettre soulignée ouvrent un menu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the project&apos;s web page</source>
        <translation>%1&#xa0;: la page web du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: this list of keys</source>
        <translation>%1&#xa0;: cette liste de touches</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessaly %1
Hexagonal boards, the 19 tile puzzle sheet to print, puzzles to solve on screen and game boards.
Copyright (C) 2026 The Tessaly authors
Licence: GPL-3.0-or-later
Web page: %2</source>
        <translation>Tessaly %1
Des plateaux hexagonaux, la feuille du casse-tête à 19 cases à imprimer, des casse-tête à résoudre à l’écran et des plateaux de jeu.
Copyright (C) 2026 Les auteurs de Tessaly
Licence&#xa0;: GPL-3.0-or-later
Page web&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Tessaly</source>
        <translation>À propos de Tessaly</translation>
    </message>
</context>
<context>
    <name>tessaly::TGameBoardDialog</name>
    <message>
        <location filename="../ui/game_board_dialog.cpp" line="+28"/>
        <source>Tessaly — Game board</source>
        <translation>Tessaly — Plateau de jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game board</source>
        <translation>Plateau de jeu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> cells</source>
        <translation> cases</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside each cell</source>
        <translation>Dans chaque case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the board</source>
        <translation>Autour du plateau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hexagons</source>
        <translation>Hexagones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circles</source>
        <translation>Cercles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As the game is drawn</source>
        <translation>Comme le jeu est dessiné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long row across</source>
        <translation>Longue rangée en travers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long column down</source>
        <translation>Longue colonne vers le bas</translation>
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
        <translation>P&amp;apier uni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells on white paper, without the field, to save ink</source>
        <translation>Des cases sur papier blanc, sans le fond, pour économiser l&apos;encre</translation>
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
        <translation>Dans le sens où les cases sont plus grandes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upright</source>
        <translation>À la française</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turned on its side</source>
        <translation>À l&apos;italienne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post&amp;er: true size over several sheets</source>
        <translation>Affich&amp;e&#xa0;: taille réelle sur plusieurs feuilles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saving as PDF and printing: the cells as large as asked, the board cut into sheets that you glue together; the first page shows how</source>
        <translation>En enregistrant en PDF et en imprimant&#xa0;: les cases aussi grandes que demandé, le plateau coupé en feuilles que tu colles ensemble&#xa0;; la première page montre comment faire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser &amp;cutting lines (SVG)</source>
        <translation>Lignes de découpe la&amp;ser (SVG)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saving as SVG: the rim to cut in red, the lines between cells in blue, the names to engrave in black, each shade a layer of its own, as a DXF file has them</source>
        <translation>En enregistrant en SVG&#xa0;: le bord à couper en rouge, les lignes entre les cases en bleu, les noms à graver en noir, chaque couleur sur son propre calque, comme dans un fichier DXF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scored (blue)</source>
        <translation>Rayées (bleu)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut through (red)</source>
        <translation>Coupées (rouge)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out</source>
        <translation>Laissées de côté</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How wide the laser burns: the rim moves out by half of it, so the board keeps its size</source>
        <translation>La largeur que brûle le laser&#xa0;: le bord s&apos;écarte de la moitié, pour que le plateau garde sa taille</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Make a poster &amp;instead</source>
        <translation>Faire plutôt une a&amp;ffiche</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Board:</source>
        <translation>&amp;Plateau&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Si&amp;de:</source>
        <translation>C&amp;ôté&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhombus &amp;N:</source>
        <translation>Losange &amp;N&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhombus &amp;M:</source>
        <translation>Losange &amp;M&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tart:</source>
        <translation>&amp;Départ&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Labels:</source>
        <translation>Éti&amp;quettes&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell s&amp;hape:</source>
        <translation>Forme des &amp;cases&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientation&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell si&amp;ze:</source>
        <translation>&amp;Taille des cases&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plain paper</source>
        <translation>Papier uni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pape&amp;r:</source>
        <translation>Pap&amp;ier&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pa&amp;ge:</source>
        <translation>Pa&amp;ge&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poster</source>
        <translation>Affiche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cells on paper</source>
        <translation>Cases sur papier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser cutting lines</source>
        <translation>Lignes de découpe laser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines bet&amp;ween cells:</source>
        <translation>&amp;Lignes entre les cases&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser &amp;kerf:</source>
        <translation>Saignée du lase&amp;r&#xa0;:</translation>
    </message>
    <message>
        <location line="+178"/>
        <location line="+29"/>
        <location line="+11"/>
        <source>Save game board as</source>
        <translation>Enregistrer le plateau de jeu sous</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Veux-tu le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The board could not be saved as &quot;%1&quot;.</source>
        <translation>Le plateau n&apos;a pas pu être enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Print game board</source>
        <translation>Imprimer le plateau de jeu</translation>
    </message>
</context>
<context>
    <name>tessaly::TSolveBoard</name>
    <message>
        <location filename="../ui/solve_board.cpp" line="+85"/>
        <source>first</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>première</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>deuxième</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>third</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>troisième</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fourth</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>quatrième</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifth</source>
        <comment>a tile&apos;s place in its row</comment>
        <translation>cinquième</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>top row</source>
        <comment>board row</comment>
        <translation>rangée du haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second row</source>
        <comment>board row</comment>
        <translation>deuxième rangée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>middle row</source>
        <comment>board row</comment>
        <translation>rangée du milieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fourth row</source>
        <comment>board row</comment>
        <translation>quatrième rangée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bottom row</source>
        <comment>board row</comment>
        <translation>rangée du bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <comment>a tile&apos;s row, then its place in the row</comment>
        <translation>%1, %2 case</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>given %1</source>
        <comment>a tile&apos;s content</comment>
        <translation>nombre donné %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shown %1</source>
        <comment>a tile&apos;s content: a number a hint or Reveal wrote in</comment>
        <translation>nombre révélé %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your %1</source>
        <comment>a tile&apos;s content: the pupil&apos;s number</comment>
        <translation>ton %1</translation>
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
        <translation>vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty, pencil %1</source>
        <comment>a tile&apos;s content: the pencil marks</comment>
        <translation>vide, crayon %1</translation>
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
        <translation>complète, avec un nombre en double</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>complete and right</source>
        <comment>a line&apos;s state</comment>
        <translation>complète et juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>complete and wrong</source>
        <comment>a line&apos;s state</comment>
        <translation>complète et fausse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <comment>a line&apos;s state</comment>
        <translation>ouverte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2 of %3, %4</source>
        <comment>a line&apos;s letters, its sum, the sum it needs, its state</comment>
        <translation>ligne %1&#xa0;: %2 sur %3, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; </source>
        <comment>between a tile&apos;s lines</comment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <location filename="../ui/solve_accessible.cpp" line="+36"/>
        <source>Board</source>
        <comment>the solving board&apos;s name</comment>
        <translation>Plateau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Magic hexagon of the numbers %1 to %2; every line adds up to %3</source>
        <translation>Hexagone magique des nombres %1 à %2&#xa0;; chaque ligne a pour somme %3</translation>
    </message>
    <message numerus="yes">
        <location line="+32"/>
        <source>%n cells</source>
        <comment>a row of the board</comment>
        <translation>
            <numerusform>%n case</numerusform>
            <numerusform>%n cases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessaly::TSolveWindow</name>
    <message>
        <location filename="../ui/solve_window.cpp" line="+52"/>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tessaly — Solve</source>
        <translation>Tessaly — Résoudre</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time played</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;New puzzle</source>
        <translation>&amp;Nouveau casse-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enter code…</source>
        <translation>&amp;Entrer un code…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent puzz&amp;les</source>
        <translation>Casse-tête &amp;récents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy code</source>
        <translation>&amp;Copier le code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;link</source>
        <translation>Copier le &amp;lien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hint</source>
        <translation>In&amp;dice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chec&amp;k</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reveal cell</source>
        <translation>&amp;Montrer une case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Solve</source>
        <translation>&amp;Résoudre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;tart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;do</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pencil &amp;marks</source>
        <translation>Notes au cra&amp;yon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;imer</source>
        <translation>&amp;Chrono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear tile</source>
        <translation>E&amp;ffacer la case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All line sums</source>
        <translation>&amp;Toutes les sommes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keys</source>
        <translation>T&amp;ouches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pencil marks on or off (Space on the board, %1)</source>
        <translation>Notes au crayon oui ou non (Espace sur le plateau, %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The level of a new puzzle</source>
        <translation>Le niveau d&apos;un nouveau casse-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The numbers of a new puzzle</source>
        <translation>Les nombres d&apos;un nouveau casse-tête</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recent puzzles</source>
        <translation>Casse-tête récents</translation>
    </message>
    <message>
        <location line="+500"/>
        <source>%1 Press %2 for a new one.</source>
        <extracomment>%1 is the solved line (&quot;Solved in 1:05 without hints.&quot;), %2 the key for a new puzzle.</extracomment>
        <translation>%1 Appuie sur %2 pour en avoir un nouveau.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Solved, the answer shown, in %1.</source>
        <translation>Résolu en %1, avec la solution montrée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solved in %1 without hints.</source>
        <translation>Résolu en %1 sans indice.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solved in %1 with 1 hint.</source>
        <translation>Résolu en %1 avec 1 indice.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Solved in %1 with %n hints.</source>
        <translation>
            <numerusform>Résolu en %1 avec %n indice.</numerusform>
            <numerusform>Résolu en %1 avec %n indices.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Time %1</source>
        <translation>Temps %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time %1 (paused)</source>
        <translation>Temps %1 (en pause)</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>Enter a puzzle code</source>
        <translation>Entrer un code de casse-tête</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Puzzle code, for example %1:</source>
        <translation>Code du casse-tête, par exemple %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That code is refused: %1.</source>
        <translation>Ce code n&apos;est pas accepté&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied the code %1.</source>
        <translation>Le code %1 est copié.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Check: nothing entered yet.</source>
        <translation>Vérifier&#xa0;: rien n&apos;est encore écrit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check: all %1 of your numbers are right.</source>
        <translation>Vérifier&#xa0;: tes %1 nombres sont tous justes.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is already right.</source>
        <translation>%1 est déjà juste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is %2.</source>
        <translation>%1 vaut %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Started again from the givens; Undo brings your numbers back.</source>
        <translation>On recommence avec les nombres donnés&#xa0;; Annuler ramène tes nombres.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Pencil marks on: numbers are noted, not placed.</source>
        <translation>Notes au crayon&#xa0;: les nombres sont notés, pas placés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pencil marks off: numbers are placed.</source>
        <translation>Sans notes au crayon&#xa0;: les nombres sont placés.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not one of the numbers %2.</source>
        <translation>%1 ne fait pas partie des nombres %2.</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+131"/>
        <location line="+119"/>
        <source>%1 is given.</source>
        <translation>%1 est donnée.</translation>
    </message>
    <message>
        <location line="-320"/>
        <source>Puzzle %1 — %2, the numbers %3, each number once; every line adds up to %4</source>
        <translation>Casse-tête %1 — %2, les nombres %3, chaque nombre une fois&#xa0;; chaque ligne a pour somme %4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Puzzle %1. Letters pick a tile, numbers and Enter write, question mark for a hint, F1 for all keys.</source>
        <translation>Casse-tête %1. Les lettres choisissent une case, les nombres et Entrée écrivent, le point d’interrogation donne un indice, F1 montre toutes les touches.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle %1.</source>
        <translation>Casse-tête %1.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Copied the code %1. %2 copies the link to the page.</source>
        <translation>Code %1 copié. %2 copie le lien vers la page.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copied the link %1.</source>
        <translation>Lien %1 copié.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cleared.</source>
        <translation>Case %1 effacée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All line sums shown.</source>
        <translation>Toutes les sommes des lignes sont affichées.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Line sums shown for the lines through the tile.</source>
        <translation>Les sommes des lignes qui passent par la case sont affichées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keys: a letter A to S picks a tile; the arrows move. Type a number and Enter to write it; Delete clears. Space: pencil marks on or off. Question mark: a hint, asked up to three times. Equals: the sums of the tile&apos;s lines. Ctrl+K: check. Ctrl+Z and Ctrl+Y: undo and redo. Ctrl+L: all line sums. Ctrl+N: a new puzzle.</source>
        <translation>Touches&#xa0;: une lettre de A à S choisit une case&#xa0;; les flèches déplacent. Tape un nombre puis Entrée pour l’écrire&#xa0;; Suppr efface. Espace&#xa0;: notes au crayon oui ou non. Point d’interrogation&#xa0;: un indice, jusqu’à trois fois. Égal&#xa0;: les sommes des lignes de la case. Ctrl+K&#xa0;: vérifier. Ctrl+Z et Ctrl+Y&#xa0;: annuler et rétablir. Ctrl+L&#xa0;: toutes les sommes des lignes. Ctrl+N&#xa0;: un nouveau casse-tête.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+6"/>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Check: 1 of your %1 numbers is wrong: %2.</source>
        <translation>Vérifier&#xa0;: 1 de tes %1 nombres est faux&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Check: %n of your %1 numbers are wrong: %2.</source>
        <translation>
            <numerusform>Vérifier&#xa0;: %n de tes %1 nombres est faux&#xa0;: %2.</numerusform>
            <numerusform>Vérifier&#xa0;: %n de tes %1 nombres sont faux&#xa0;: %2.</numerusform>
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
        <translation>Ligne %1 complète et juste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 complete, but a number is in it twice.</source>
        <translation>Ligne %1 complète, mais un nombre y est deux fois.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 complete and wrong: it adds up to %2, not %3.</source>
        <translation>Ligne %1 complète et fausse&#xa0;: sa somme est %2, pas %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The puzzle could not be printed: %1</source>
        <translation>Le casse-tête n&apos;a pas pu être imprimé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>%1, used</source>
        <translation>%1, utilisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is on the board</source>
        <translation>%1 est sur le plateau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Place %1</source>
        <translation>Placer %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not solved any more.</source>
        <translation>Ce n&apos;est plus résolu.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New %1 puzzle</source>
        <translation>Nouveau casse-tête %1</translation>
    </message>
    <message>
        <location line="+144"/>
        <location line="+15"/>
        <source>This puzzle was played on in another window: that game is shown here.</source>
        <translation>Ce casse-tête a continué dans une autre fenêtre&#xa0;: c&apos;est cette partie qui est montrée ici.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The game is saved now.</source>
        <translation>La partie est enregistrée.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No puzzles played yet</source>
        <translation>Aucun casse-tête joué pour l&apos;instant</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, solved</source>
        <translation>%1, résolu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, %2 of %3 placed</source>
        <translation>%1, %2 sur %3 placés</translation>
    </message>
</context>
</TS>
