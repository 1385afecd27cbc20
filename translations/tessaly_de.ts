<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <location filename="../language/language.cpp" line="+122"/>
        <source>Tessaly does not speak &quot;%1&quot;. It speaks %2.</source>
        <translation>Die Sprache „%1“ kennt Tessaly nicht. Tessaly spricht %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../render/render_options.cpp" line="+535"/>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Wert unerwartet nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach &apos;%1&apos; fehlt der Wert.</translation>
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
</TS>
