<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Fixture</name>
    <message>
        <source>Make empty board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open a puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salt &amp;&amp; pepper, &amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle %1 of %L2, 100%%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint:&lt;/b&gt; look at the &lt;a href=&quot;#corner&quot;&gt;corner&lt;/a&gt;&amp;nbsp;tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every line adds up to %1.
There are 15 lines.

Good luck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n puzzle(s) on %1 page(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <comment>a button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
</context>
</TS>
