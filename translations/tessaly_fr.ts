<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <location filename="../language/language.cpp" line="+122"/>
        <source>Tessaly does not speak &quot;%1&quot;. It speaks %2.</source>
        <translation>Tessaly ne connaît pas la langue «&#xa0;%1&#xa0;». Tessaly parle %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../render/render_options.cpp" line="+535"/>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après &quot;%1&quot;.</translation>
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
</TS>
