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
<context>
    <name>crepusk::DayTooltip</name>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>Sonnenaufgang %1, Sonnenuntergang %2</translation>
    </message>
    <message>
        <source>Day length %1</source>
        <translation>Tageslänge %1</translation>
    </message>
    <message>
        <source>Civil dawn %1, civil dusk %2</source>
        <translation>Bürgerliche Morgendämmerung %1, bürgerliche Abenddämmerung %2</translation>
    </message>
    <message>
        <source>No civil twilight</source>
        <translation>Keine bürgerliche Dämmerung</translation>
    </message>
    <message>
        <source>The sun is up all day</source>
        <translation>Die Sonne geht nicht unter</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>Die Sonne geht nicht auf</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <translation>Mond: %1</translation>
    </message>
    <message>
        <source>rise %1</source>
        <translation>Aufgang %1</translation>
    </message>
    <message>
        <source>set %1</source>
        <translation>Untergang %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <translation>kein Mondaufgang</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <translation>%1 % beleuchtet</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>abnehmender Mond</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
</context>
<context>
    <name>crepusk::ClockText</name>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 Standard Time (UTC%2)</source>
        <translation>%1, Normalzeit (UTC%2)</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in the United States</source>
        <translation>%1 (UTC%2), Sommerzeit wie in den Vereinigten Staaten</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChart</name>
    <message>
        <source>%1; %2; almanac method</source>
        <translation>%1; %2; Almanach-Methode</translation>
    </message>
</context>
<context>
    <name>crepusk::CityFile</name>
    <message>
        <source>Latitude degrees must be one or two digits.</source>
        <translation>Die Breitengrade müssen ein- oder zweistellig sein.</translation>
    </message>
    <message>
        <source>latitude degrees</source>
        <translation>Breitengrade</translation>
    </message>
</context>
<context>
    <name>crepusk::Catalogue</name>
    <message>
        <source>

Correct the %1 and try again; nothing was written.</source>
        <translation>

Korrigieren Sie die %1 und versuchen Sie es erneut; es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>crepusk::DayChart</name>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
</TS>
