<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <location filename="../language/language.cpp" line="+122"/>
        <source>Tessaly does not speak &quot;%1&quot;. It speaks %2.</source>
        <translation>Tessaly no conoce el idioma «%1». Tessaly habla %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../render/render_options.cpp" line="+535"/>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta valor tras «%1».</translation>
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
</TS>
