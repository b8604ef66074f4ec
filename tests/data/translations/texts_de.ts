<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few of the programs' texts in German, for the tests that check that
     the texts reach the translators under the contexts they are looked up in. -->
<TS version="2.1" language="de_DE">
<context>
    <name>CalendarText</name>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Frühlings-Tagundnachtgleiche</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Sommersonnenwende</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Herbst-Tagundnachtgleiche</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Wintersonnenwende</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3)</source>
        <translation>%1 %2 Ortszeit (UTC%3)</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); precise method</source>
        <translation>%1 %2 Ortszeit (UTC%3); genaue Methode</translation>
    </message>
    <message>
        <source>%1 %2 local time at %3 (UTC%4)</source>
        <translation>%1 %2 Ortszeit in %3 (UTC%4)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>%1 (see crepusk-table --help)</source>
        <translation>%1 (siehe crepusk-table --help)</translation>
    </message>
    <message>
        <source>--dst takes auto, on or off, not &quot;%1&quot;</source>
        <translation>--dst nimmt auto, on oder off, nicht „%1“</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &quot;%3&quot;</source>
        <translation>--%1 nimmt %2, nicht „%3“</translation>
    </message>
    <message>
        <source>YYYY-MM-DD, as 2025-03-01</source>
        <translation>JJJJ-MM-TT, etwa 2025-03-01</translation>
    </message>
</context>
</TS>
