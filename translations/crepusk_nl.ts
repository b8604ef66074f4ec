<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CalendarText</name>
    <message>
        <source>Sunrise</source>
        <translation>Zonsopkomst</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Zonsondergang</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Begin burgerlijke schemering</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Einde burgerlijke schemering</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Begin nautische schemering</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Einde nautische schemering</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Begin astronomische schemering</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Einde astronomische schemering</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Maanopkomst</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Maanondergang</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Nieuwe maan</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Eerste kwartier</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Volle maan</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Laatste kwartier</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Maartequinox</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Junizonnewende</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Septemberequinox</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Decemberzonnewende</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A calendar event&apos;s title: &quot;Sunrise at Denver, CO&quot;.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3)</source>
        <extracomment>&quot;Sunrise 06:28 local time (UTC-07:00)&quot;</extracomment>
        <translation>%1 %2 lokale tijd (UTC%3)</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); precise method</source>
        <translation>%1 %2 lokale tijd (UTC%3); nauwkeurige methode</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); %4 method</source>
        <extracomment>%4 is the name of a method of computing, as --method takes it.</extracomment>
        <translation>%1 %2 lokale tijd (UTC%3); methode %4</translation>
    </message>
    <message>
        <source>%1 %2 local time at %3 (UTC%4)</source>
        <extracomment>&quot;March equinox 08:46 local time at Denver, CO (UTC-06:00)&quot;</extracomment>
        <translation>%1 %2 lokale tijd in %3 (UTC%4)</translation>
    </message>
</context>
<context>
    <name>CompassPoint</name>
    <message>
        <source>N</source>
        <comment>north</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>north-north-east</comment>
        <translation>NNO</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>north-east</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>east-north-east</comment>
        <translation>ONO</translation>
    </message>
    <message>
        <source>E</source>
        <comment>east</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>east-south-east</comment>
        <translation>OZO</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>south-east</comment>
        <translation>ZO</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>south-south-east</comment>
        <translation>ZZO</translation>
    </message>
    <message>
        <source>S</source>
        <comment>south</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>south-south-west</comment>
        <translation>ZZW</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>south-west</comment>
        <translation>ZW</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>west-south-west</comment>
        <translation>WZW</translation>
    </message>
    <message>
        <source>W</source>
        <comment>west</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>west-north-west</comment>
        <translation>WNW</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>north-west</comment>
        <translation>NW</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>north-north-west</comment>
        <translation>NNW</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>kan de vergrendeling %1 niet verkrijgen: %2</translation>
    </message>
    <message>
        <source>crepusk-reminders is running already in this session</source>
        <translation>crepusk-reminders draait al in deze sessie</translation>
    </message>
    <message>
        <source>no reminders: nothing to run for</source>
        <translation>geen herinneringen: er is niets te doen</translation>
    </message>
    <message>
        <source>%1 (see crepusk-reminders --help)</source>
        <translation>%1 (zie crepusk-reminders --help)</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>geen sessiebus: %1</translation>
    </message>
    <message>
        <source>no notification server: %1</source>
        <translation>geen meldingenserver: %1</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>10 min sluimeren</translation>
    </message>
    <message>
        <source>the notification server refused it: %1</source>
        <translation>de meldingenserver weigerde de melding: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>waarschuwing: %1</translation>
    </message>
    <message>
        <source>reminder %1: %2 %3 at %4, next %5
</source>
        <translation>herinnering %1: %2 %3 in %4, volgende %5
</translation>
    </message>
    <message>
        <source>not within a year</source>
        <translation>niet binnen een jaar</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>none within a year</source>
        <translation>geen binnen een jaar</translation>
    </message>
    <message>
        <source>no reminders
</source>
        <translation>geen herinneringen
</translation>
    </message>
    <message>
        <source>there is no reminder %1 (see --list)</source>
        <translation>er is geen herinnering %1 (zie --list)</translation>
    </message>
    <message>
        <source>--%1 takes a reminder&apos;s number as --list shows it, not &quot;%2&quot;</source>
        <translation>--%1 verwacht het nummer van een herinnering zoals --list het toont, niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (options start with --)</source>
        <translation>onverwacht argument &quot;%1&quot; (opties beginnen met --)</translation>
    </message>
    <message>
        <source>give one of --add, --list, --remove, --clear, --enable, --disable and --run</source>
        <translation>geef één van --add, --list, --remove, --clear, --enable, --disable en --run</translation>
    </message>
    <message>
        <source>--offset, --message and the place go with --add</source>
        <translation>--offset, --message en de plaats horen bij --add</translation>
    </message>
    <message>
        <source>--format goes with --list</source>
        <translation>--format hoort bij --list</translation>
    </message>
    <message>
        <source>--now goes with --run</source>
        <translation>--now hoort bij --run</translation>
    </message>
    <message>
        <source>--add takes one of %1; &quot;%2&quot; is not one</source>
        <translation>--add verwacht één van %1; &quot;%2&quot; hoort daar niet bij</translation>
    </message>
    <message>
        <source>--format takes text or json, not &quot;%1&quot;</source>
        <translation>--format verwacht text of json, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--now takes a moment with its offset, as 2026-12-17T16:20-07:00 or 2026-12-17T23:20Z; &quot;%1&quot; is not one</source>
        <translation>--now verwacht een tijdstip met verschuiving, zoals 2026-12-17T16:20-07:00 of 2026-12-17T23:20Z; &quot;%1&quot; is dat niet</translation>
    </message>
    <message>
        <source>Usage: crepusk-reminders --add EVENT [--offset [+-]H:MM] [PLACE] [--message TEXT]
       crepusk-reminders --list [--format text|json]
       crepusk-reminders --remove N | --clear | --enable N | --disable N
       crepusk-reminders --run
A desktop notification every day at an event of the sun, plus an offset.
EVENT  sunrise, sunset, civil_dawn, civil_dusk, nautical_..., astronomical_...,
       solar_noon, golden_morning_start, ..., blue_evening_end
PLACE (default: the place the window opens with, kept as it is now)
  --city &quot;NAME, STATE&quot;  --place TEXT  --lat 40.45N --lon 74.00W --zone EST
  --dst auto|on|off  --tz ZONEID  --method almanac|precise
  --run    stay running and show each reminder when it is due
  --now TIME   with --run: start the clock at TIME (2026-12-17T16:20-07:00)
The reminders are kept in ~/.config/crepusk/reminders.json.
Example:
  crepusk-reminders --add sunset --offset -0:30 --city &quot;Denver, CO&quot;
Exit status: 0 done, 1 failed, 2 usage error.
</source>
        <extracomment>The usage of crepusk-reminders, one screen of at most 80 columns. Options, their values (text, json, almanac...) and event names are not translated.</extracomment>
        <translation>Gebruik:
  crepusk-reminders --add EVENT [--offset [+-]H:MM] [PLACE] [--message TEXT]
  crepusk-reminders --list [--format text|json]
  crepusk-reminders --remove N | --clear | --enable N | --disable N
  crepusk-reminders --run
Dagelijks een bureaubladmelding bij een zonsgebeurtenis, plus een verschuiving.
EVENT  sunrise, sunset, civil_dawn, civil_dusk, nautical_..., astronomical_...,
       solar_noon, golden_morning_start, ..., blue_evening_end
PLACE (standaard: de plaats waarmee het venster opent, zoals die nu is)
  --city &quot;NAME, STATE&quot;  --place TEXT  --lat 40.45N --lon 74.00W --zone EST
  --dst auto|on|off  --tz ZONEID  --method almanac|precise
  --run    blijf draaien en toon elke herinnering wanneer die aan de beurt is
  --now TIME   met --run: start de klok op TIME (2026-12-17T16:20-07:00)
De herinneringen staan in ~/.config/crepusk/reminders.json.
Voorbeeld:
  crepusk-reminders --add sunset --offset -0:30 --city &quot;Denver, CO&quot;
Afsluitstatus: 0 gelukt, 1 mislukt, 2 gebruiksfout.
</translation>
    </message>
    <message>
        <source>cannot read %1: %2; the reminders stay as they were</source>
        <translation>kan %1 niet lezen: %2; de herinneringen blijven zoals ze waren</translation>
    </message>
    <message>
        <source>%1: %2 (not shown: %3)</source>
        <translation>%1: %2 (niet getoond: %3)</translation>
    </message>
    <message>
        <source>skipped reminder %1 (%2 %3 at %4): its moment %5 passed %6 minutes ago, while the computer slept or the clock was set</source>
        <translation>herinnering %1 (%2 %3 in %4) overgeslagen: het tijdstip %5 is %6 minuten geleden verstreken, terwijl de computer sliep of de klok werd verzet</translation>
    </message>
    <message>
        <source>cannot set an alarm on the system clock</source>
        <translation>kan geen alarm op de systeemklok zetten</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>Used for one hour only; &quot;%n hours&quot; for every other number.</extracomment>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Hours and minutes: &quot;1 hour 15 minutes&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Zonsopkomst</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Zonsondergang</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Begin burgerlijke schemering</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Einde burgerlijke schemering</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Begin nautische schemering</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Einde nautische schemering</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Begin astronomische schemering</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Einde astronomische schemering</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Ware middag</translation>
    </message>
    <message>
        <source>Morning golden hour</source>
        <translation>Gouden uur &apos;s ochtends</translation>
    </message>
    <message>
        <source>End of the morning golden hour</source>
        <translation>Einde van het gouden uur &apos;s ochtends</translation>
    </message>
    <message>
        <source>Evening golden hour</source>
        <translation>Gouden uur &apos;s avonds</translation>
    </message>
    <message>
        <source>End of the evening golden hour</source>
        <translation>Einde van het gouden uur &apos;s avonds</translation>
    </message>
    <message>
        <source>Morning blue hour</source>
        <translation>Blauw uur &apos;s ochtends</translation>
    </message>
    <message>
        <source>End of the morning blue hour</source>
        <translation>Einde van het blauwe uur &apos;s ochtends</translation>
    </message>
    <message>
        <source>Evening blue hour</source>
        <translation>Blauw uur &apos;s avonds</translation>
    </message>
    <message>
        <source>End of the evening blue hour</source>
        <translation>Einde van het blauwe uur &apos;s avonds</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>zonsopkomst</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>zonsondergang</translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation>begin burgerlijke schemering</translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation>einde burgerlijke schemering</translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation>begin nautische schemering</translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation>einde nautische schemering</translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation>begin astronomische schemering</translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation>einde astronomische schemering</translation>
    </message>
    <message>
        <source>solar noon</source>
        <translation>ware middag</translation>
    </message>
    <message>
        <source>morning golden hour</source>
        <translation>gouden uur &apos;s ochtends</translation>
    </message>
    <message>
        <source>end of the morning golden hour</source>
        <translation>einde van het gouden uur &apos;s ochtends</translation>
    </message>
    <message>
        <source>evening golden hour</source>
        <translation>gouden uur &apos;s avonds</translation>
    </message>
    <message>
        <source>end of the evening golden hour</source>
        <translation>einde van het gouden uur &apos;s avonds</translation>
    </message>
    <message>
        <source>morning blue hour</source>
        <translation>blauw uur &apos;s ochtends</translation>
    </message>
    <message>
        <source>end of the morning blue hour</source>
        <translation>einde van het blauwe uur &apos;s ochtends</translation>
    </message>
    <message>
        <source>evening blue hour</source>
        <translation>blauw uur &apos;s avonds</translation>
    </message>
    <message>
        <source>end of the evening blue hour</source>
        <translation>einde van het blauwe uur &apos;s avonds</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 nu</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 over %2</translation>
    </message>
    <message>
        <source>%1 %2 ago</source>
        <translation>%1 %2 geleden</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (%4)</source>
        <translation>%1: %2 om %3 (%4)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>--%1 takes degrees.minutes and %2 or %3, as in %4; &quot;%5&quot; is not</source>
        <translation>--%1 verwacht graden.minuten en %2 of %3, zoals in %4; &quot;%5&quot; is dat niet</translation>
    </message>
    <message>
        <source>--%1 %2 is out of range (at most %3 degrees, minutes below 60)</source>
        <translation>--%1 %2 valt buiten het bereik (hoogstens %3 graden, minuten onder 60)</translation>
    </message>
    <message>
        <source>--zone %1 is out of range (offsets run from -12:00 to +14:00)</source>
        <translation>--zone %1 valt buiten het bereik (verschuivingen lopen van -12:00 tot +14:00)</translation>
    </message>
    <message>
        <source>unknown zone &quot;%1&quot;; the zones are the codes of the location dialog&apos;s list, such as EST, WUT or E09, or an offset such as +5:45</source>
        <translation>onbekende zone &quot;%1&quot;; de zones zijn de codes uit de lijst van het locatievenster, zoals EST, WUT of E09, of een verschuiving zoals +5:45</translation>
    </message>
    <message>
        <source>--dst takes auto, on or off, not &quot;%1&quot;</source>
        <translation>--dst verwacht auto, on of off, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--format takes text, csv, ics, json, svg or png, not &quot;%1&quot;</source>
        <translation>--format verwacht text, csv, ics, json, svg of png, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>YYYY, as 2025</source>
        <translation>YYYY, zoals 2025</translation>
    </message>
    <message>
        <source>YYYY-MM, as 2025-03</source>
        <translation>YYYY-MM, zoals 2025-03</translation>
    </message>
    <message>
        <source>YYYY-MM-DD, as 2025-03-01</source>
        <translation>YYYY-MM-DD, zoals 2025-03-01</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &quot;%3&quot;</source>
        <translation>--%1 verwacht %2, niet &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--%1 %2 is not a day of the calendar</source>
        <translation>--%1 %2 is geen dag van de kalender</translation>
    </message>
    <message>
        <source>--method takes almanac or precise, not &quot;%1&quot;</source>
        <translation>--method verwacht almanac of precise, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 verwacht een getal van %2 tot %3, niet &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--columns: no column &quot;%1&quot;; the columns are %2, or all</source>
        <translation>--columns: geen kolom &quot;%1&quot;; de kolommen zijn %2, of all</translation>
    </message>
    <message>
        <source>--%1 takes [+-]H:MM up to 24:00, as -0:30, not &quot;%2&quot;</source>
        <translation>--%1 verwacht [+-]H:MM tot 24:00, zoals -0:30, niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a local time YYYY-MM-DDTHH:MM[:SS], optionally with Z or +HH:MM, as 2026-03-29T01:30; &quot;%2&quot; is not one</source>
        <translation>--%1 verwacht een lokale tijd YYYY-MM-DDTHH:MM[:SS], eventueel met Z of +HH:MM, zoals 2026-03-29T01:30; &quot;%2&quot; is dat niet</translation>
    </message>
    <message>
        <source>--%1 takes one of %2; &quot;%3&quot; is not one</source>
        <translation>--%1 verwacht één van %2; &quot;%3&quot; hoort daar niet bij</translation>
    </message>
    <message>
        <source>--events takes one or more of %1; &quot;%2&quot; is not one</source>
        <translation>--events verwacht een of meer van %1; &quot;%2&quot; hoort daar niet bij</translation>
    </message>
    <message>
        <source>--is takes day, civil, nautical, astronomical or night, not &quot;%1&quot;</source>
        <translation>--is verwacht day, civil, nautical, astronomical of night, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--events and --alarm go with a table of --format ics</source>
        <translation>--events en --alarm horen bij een tabel met --format ics</translation>
    </message>
    <message>
        <source>--events names %1 twice</source>
        <translation>--events noemt %1 twee keer</translation>
    </message>
    <message>
        <source>--seasons and --extremes make tables; they do not go with --next, --wait, --is or --state</source>
        <translation>--seasons en --extremes maken tabellen; ze gaan niet samen met --next, --wait, --is of --state</translation>
    </message>
    <message>
        <source>--seasons lists the year&apos;s four moments; --extremes, --columns, --angle, --elevation, --events, --alarm and the moon do not go with it</source>
        <translation>--seasons toont de vier momenten van het jaar; --extremes, --columns, --angle, --elevation, --events, --alarm en de maan gaan er niet mee samen</translation>
    </message>
    <message>
        <source>--extremes notes the days of a table, which --moon-phases does not write</source>
        <translation>--extremes markeert de dagen van een tabel, die --moon-phases niet schrijft</translation>
    </message>
    <message>
        <source>--extremes notes the records of a year: give --year</source>
        <translation>--extremes markeert de records van een jaar: geef --year</translation>
    </message>
    <message>
        <source>--extremes notes days in text, csv and json tables, not in ics</source>
        <translation>--extremes markeert dagen in tabellen in text, csv en json, niet in ics</translation>
    </message>
    <message>
        <source>give one of --next, --wait, --is and --state</source>
        <translation>geef één van --next, --wait, --is en --state</translation>
    </message>
    <message>
        <source>--%1 %2 needs the sun&apos;s altitude: give --angle DEGREES</source>
        <translation>--%1 %2 heeft de hoogte van de zon nodig: geef --angle GRADEN</translation>
    </message>
    <message>
        <source>--offset goes with --next or --wait</source>
        <translation>--offset hoort bij --next of --wait</translation>
    </message>
    <message>
        <source>--now goes with --next, --is or --state</source>
        <translation>--now hoort bij --next, --is of --state</translation>
    </message>
    <message>
        <source>--date, --month and --year make tables; they do not go with --next, --wait, --is or --state</source>
        <translation>--date, --month en --year maken tabellen; ze gaan niet samen met --next, --wait, --is of --state</translation>
    </message>
    <message>
        <source>--format goes with a table or --next</source>
        <translation>--format hoort bij een tabel of --next</translation>
    </message>
    <message>
        <source>--next writes text or json</source>
        <translation>--next schrijft text of json</translation>
    </message>
    <message>
        <source>--output goes with a table, --next or --state</source>
        <translation>--output hoort bij een tabel, --next of --state</translation>
    </message>
    <message>
        <source>--moon-phases lists the phases alone: no --moon, --columns, --angle, --events or question with it</source>
        <translation>--moon-phases toont alleen de fasen: geen --moon, --columns, --angle, --events of vraag erbij</translation>
    </message>
    <message>
        <source>--step takes minutes from 1m to 60m (or 1h), as 10m, not &quot;%1&quot;</source>
        <translation>--step verwacht minuten van 1m tot 60m (of 1h), zoals 10m, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--chart takes year, day or path, not &quot;%1&quot;</source>
        <translation>--chart verwacht year, day of path, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--chart draws a picture: --format svg or png</source>
        <translation>--chart tekent een afbeelding: --format svg of png</translation>
    </message>
    <message>
        <source>--chart day and --chart path draw one day: give --date</source>
        <translation>--chart day en --chart path tekenen één dag: geef --date</translation>
    </message>
    <message>
        <source>--%1 goes with --at or --track</source>
        <translation>--%1 hoort bij --at of --track</translation>
    </message>
    <message>
        <source>give one of --at and --track</source>
        <translation>geef één van --at en --track</translation>
    </message>
    <message>
        <source>--at and --track give positions; --next, --wait, --is, --state, --chart, --seasons, --extremes, the moon&apos;s table options, --columns, --angle, --events, --alarm and --elevation do not go with them</source>
        <translation>--at en --track geven posities; --next, --wait, --is, --state, --chart, --seasons, --extremes, de tabelopties van de maan, --columns, --angle, --events, --alarm en --elevation gaan er niet mee samen</translation>
    </message>
    <message>
        <source>--at and --track write text, csv or json</source>
        <translation>--at en --track schrijven text, csv of json</translation>
    </message>
    <message>
        <source>--at names its own day; --date, --month and --year do not go with it</source>
        <translation>--at noemt zijn eigen dag; --date, --month en --year gaan er niet mee samen</translation>
    </message>
    <message>
        <source>--step goes with --track</source>
        <translation>--step hoort bij --track</translation>
    </message>
    <message>
        <source>--track follows one day: give --date (default: today)</source>
        <translation>--track volgt één dag: geef --date (standaard: vandaag)</translation>
    </message>
    <message>
        <source>--body takes sun or moon, not &quot;%1&quot;</source>
        <translation>--body verwacht sun of moon, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--object-height gives the sun&apos;s shadow; the moon&apos;s is not given</source>
        <translation>--object-height geeft de schaduw van de zon; die van de maan wordt niet gegeven</translation>
    </message>
    <message>
        <source>--width and --height go with --format svg or png</source>
        <translation>--width en --height horen bij --format svg of png</translation>
    </message>
    <message>
        <source>--columns and --angle go with a table, not with a picture</source>
        <translation>--columns en --angle horen bij een tabel, niet bij een afbeelding</translation>
    </message>
    <message>
        <source>--seasons, --extremes, --moon and --moon-phases go with a table, not with a picture</source>
        <translation>--seasons, --extremes, --moon en --moon-phases horen bij een tabel, niet bij een afbeelding</translation>
    </message>
    <message>
        <source>--%1 takes a whole number of pixels from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 verwacht een geheel aantal pixels van %2 tot %3, niet &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--list-places needs the name of a town, such as Utrecht</source>
        <translation>--list-places heeft de naam van een plaats nodig, zoals Utrecht</translation>
    </message>
    <message>
        <source>--%1 does not go with --list-places, which takes --format text, csv or json and --output</source>
        <translation>--%1 gaat niet samen met --list-places, dat --format text, csv of json en --output aanneemt</translation>
    </message>
    <message>
        <source>--list-places writes text, csv or json</source>
        <translation>--list-places schrijft text, csv of json</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (options start with --)</source>
        <translation>onverwacht argument &quot;%1&quot; (opties beginnen met --)</translation>
    </message>
    <message>
        <source>--place needs the name of a town, such as Utrecht or &quot;Paris, France&quot;</source>
        <translation>--place heeft de naam van een plaats nodig, zoals Utrecht of &quot;Paris, France&quot;</translation>
    </message>
    <message>
        <source>--place cannot be combined with --city, --lat, --lon or --zone</source>
        <translation>--place kan niet gecombineerd worden met --city, --lat, --lon of --zone</translation>
    </message>
    <message>
        <source>--city cannot be combined with --lat, --lon or --zone</source>
        <translation>--city kan niet gecombineerd worden met --lat, --lon of --zone</translation>
    </message>
    <message>
        <source>a place by coordinates needs all three of --lat, --lon and --zone</source>
        <translation>een plaats op coördinaten heeft alle drie nodig: --lat, --lon en --zone</translation>
    </message>
    <message>
        <source>--tz needs a time-zone id, such as Europe/Amsterdam</source>
        <translation>--tz heeft een tijdzone-id nodig, zoals Europe/Amsterdam</translation>
    </message>
    <message>
        <source>give one of --date, --month and --year</source>
        <translation>geef één van --date, --month en --year</translation>
    </message>
    <message>
        <source>no city file (CITIES.TXT, city.txt) could be opened in %1</source>
        <translation>geen stedenbestand (CITIES.TXT, city.txt) kon worden geopend in %1</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; names %n cities: %2; give one with its state or country</source>
        <translation>
            <numerusform>&quot;%1&quot; noemt %n stad: %2; geef er één met staat of land</numerusform>
            <numerusform>&quot;%1&quot; noemt %n steden: %2; geef er één met staat of land</numerusform>
        </translation>
    </message>
    <message>
        <source>no city &quot;%1&quot; in CITIES.TXT or city.txt in %2</source>
        <translation>geen stad &quot;%1&quot; in CITIES.TXT of city.txt in %2</translation>
    </message>
    <message>
        <source>no city &quot;%1&quot; in CITIES.TXT or city.txt in %2: %3</source>
        <translation>geen stad &quot;%1&quot; in CITIES.TXT of city.txt in %2: %3</translation>
    </message>
    <message>
        <source>there is no default place: no city file could be opened in %1</source>
        <translation>er is geen standaardplaats: geen stedenbestand kon worden geopend in %1</translation>
    </message>
    <message>
        <source>there is no default place: %1</source>
        <translation>er is geen standaardplaats: %1</translation>
    </message>
    <message>
        <source>there is no default place: %1 in %2 lists no city</source>
        <translation>er is geen standaardplaats: %1 in %2 bevat geen stad</translation>
    </message>
    <message>
        <source>the zone code &quot;%1&quot; of %2 is not in the zone list; %3 is used, as in the window</source>
        <translation>de zonecode &quot;%1&quot; van %2 staat niet in de zonelijst; %3 wordt gebruikt, zoals in het venster</translation>
    </message>
    <message numerus="yes">
        <source>no place &quot;%1&quot; among the %n places of the gazetteer</source>
        <translation>
            <numerusform>geen plaats &quot;%1&quot; onder de %n plaats van het plaatsnamenregister</numerusform>
            <numerusform>geen plaats &quot;%1&quot; onder de %n plaatsen van het plaatsnamenregister</numerusform>
        </translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database</source>
        <translation>de tijdzone &quot;%1&quot; van %2 staat niet in de tijdzonedatabase van deze computer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one place; this table is for %2; narrow it as in --place &quot;NAME, STATE&quot; or --list-places</source>
        <translation>&quot;%1&quot; noemt meer dan één plaats; deze tabel is voor %2; beperk het zoals met --place &quot;NAME, STATE&quot; of --list-places</translation>
    </message>
    <message>
        <source>also %1</source>
        <translation>ook %1</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; (--tz) is not in this computer&apos;s time-zone database</source>
        <translation>de tijdzone &quot;%1&quot; (--tz) staat niet in de tijdzonedatabase van deze computer</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database; daylight saving follows the rule of the United States</source>
        <translation>de tijdzone &quot;%1&quot; van %2 staat niet in de tijdzonedatabase van deze computer; de zomertijd volgt de regel van de Verenigde Staten</translation>
    </message>
    <message>
        <source>no %1 at %2 within %3 days after %4</source>
        <translation>geen %1 in %2 binnen %3 dagen na %4</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kan niet naar de standaarduitvoer schrijven</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>cannot wait on the system clock: %1</source>
        <translation>kan niet op de systeemklok wachten: %1</translation>
    </message>
    <message>
        <source>warning: woke %1 s after %2, which had passed (suspended?)</source>
        <translation>waarschuwing: %1 s na %2 ontwaakt, dat al voorbij was (slaapstand?)</translation>
    </message>
    <message>
        <source>%1 (see crepusk-table --help)</source>
        <translation>%1 (zie crepusk-table --help)</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is &quot;%1&quot;, not a number of seconds since 1970 up to the end of year 9999</source>
        <translation>SOURCE_DATE_EPOCH is &quot;%1&quot;, geen aantal seconden sinds 1970 tot het einde van het jaar 9999</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>waarschuwing: %1</translation>
    </message>
    <message>
        <source>warning: %1 left out of the iCalendar file: its UTC date lies outside 0001-01-01..9999-12-31</source>
        <translation>waarschuwing: %1 weggelaten uit het iCalendar-bestand: de UTC-datum ligt buiten 0001-01-01..9999-12-31</translation>
    </message>
    <message numerus="yes">
        <source>warning: %1 and %n more left out of the iCalendar file: their UTC date lies outside 0001-01-01..9999-12-31</source>
        <translation>
            <numerusform>waarschuwing: %1 en nog %n weggelaten uit het iCalendar-bestand: hun UTC-datum ligt buiten 0001-01-01..9999-12-31</numerusform>
            <numerusform>waarschuwing: %1 en nog %n weggelaten uit het iCalendar-bestand: hun UTC-datum ligt buiten 0001-01-01..9999-12-31</numerusform>
        </translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 up to %3, not &quot;%4&quot;</source>
        <translation>--%1 verwacht een getal van %2 tot en met %3, niet &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a number over %2 up to %3, not &quot;%4&quot;</source>
        <translation>--%1 verwacht een getal groter dan %2 tot en met %3, niet &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a day of the calendar, YYYY-MM-DD, not &quot;%2&quot;</source>
        <translation>--%1 verwacht een kalenderdag, YYYY-MM-DD, niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with --find-azimuth or --toward</source>
        <translation>--%1 hoort bij --find-azimuth of --toward</translation>
    </message>
    <message>
        <source>give one of --find-azimuth and --toward</source>
        <translation>geef één van --find-azimuth en --toward</translation>
    </message>
    <message>
        <source>--%1 does not go with --find-azimuth or --toward</source>
        <translation>--%1 gaat niet samen met --find-azimuth of --toward</translation>
    </message>
    <message>
        <source>--find-azimuth and --toward write text, csv or json</source>
        <translation>--find-azimuth en --toward schrijven text, csv of json</translation>
    </message>
    <message>
        <source>--toward takes LAT,LON in decimal degrees (40.7484,-73.9857) or with direction letters (40.44N,73.59W); &quot;%1&quot; is not one</source>
        <translation>--toward verwacht LAT,LON in decimale graden (40.7484,-73.9857) of met windrichtingletters (40.44N,73.59W); &quot;%1&quot; is dat niet</translation>
    </message>
    <message>
        <source>--event takes rise, set or any, not &quot;%1&quot;</source>
        <translation>--event verwacht rise, set of any, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--phase-min keeps the moon&apos;s matches of a lit fraction: give --body moon</source>
        <translation>--phase-min houdt de treffers van de maan met een minimaal verlicht deel over: geef --body moon</translation>
    </message>
    <message>
        <source>--from and --to go together</source>
        <translation>--from en --to horen bij elkaar</translation>
    </message>
    <message>
        <source>give --from and --to, or one of --date, --month and --year</source>
        <translation>geef --from en --to, of één van --date, --month en --year</translation>
    </message>
    <message>
        <source>--to names a day before --from</source>
        <translation>--to noemt een dag vóór --from</translation>
    </message>
    <message>
        <source>the search covers at most 100 years</source>
        <translation>de zoekopdracht beslaat hoogstens 100 jaar</translation>
    </message>
    <message>
        <source>--toward %1,%2 is the place itself or its antipode: no one direction leads there</source>
        <translation>--toward %1,%2 is de plaats zelf of haar antipode: geen enkele richting leidt daarheen</translation>
    </message>
    <message>
        <source>Usage: crepusk-table [PLACE] [PERIOD] [OUTPUT] [SKY|FIND|SCRIPTS] [--version]
PLACE  --city &quot;NAME, STATE&quot;  a city of the city files (default: the window&apos;s)
  --place TEXT         a town by name (Utrecht); --list-places TEXT lists them
  --lat 40.45N --lon 74.00W --zone EST|+5:45   as in the location dialog
  --dst auto|on|off    daylight saving by the place&apos;s rule, always, never
  --tz ZONEID          auto follows this zone&apos;s dates (Europe/Amsterdam)
PERIOD  --date 2025-03-01 | --month 2025-03 | --year 2025 (default: this month)
  --seasons  the year&apos;s equinoxes and solstices   --extremes  its record days
SKY  --at 2026-06-21T15:00 | --track --step 10m  --body moon  --object-height 2
FIND  --find-azimuth DEG | --toward LAT,LON  --tolerance 1  --event rise|set|any
  --altitude DEG  --from DAY --to DAY (default: this year)  --phase-min 0.9
OUTPUT  --format text|csv|ics|json|svg|png  --output FILE  --columns LIST|all
  --clock classic|locale|24  times in text: 6:28p, the locale&apos;s, 18:28 (default)
  --chart year|day|path --width 1000 --height 600   svg, png: a picture
  --moon               moonrise, moonset, phase too; --moon-phases: phases only
  --method almanac|precise  --elevation METRES  --angle DEG  --standard-time
  --events LIST --alarm -0:30  ics: these events (sunrise,sunset), an alarm
SCRIPTS (EVENT: a time column: sunrise, civil_dusk, solar_noon, golden_...)
  --next EVENT         the next time of EVENT plus --offset [+-]H:MM (or json)
  --wait EVENT         sleep until then (--offset too), on the wall clock
  --is day|civil|nautical|astronomical|night   exit 0 if so; --state: which
  --now 2026-03-29T01:30   answer for this local time, not the clock&apos;s
Example: crepusk-table --place Utrecht --wait sunset --offset -0:30 &amp;&amp; lights-on
Exit status: 0 done (or yes), 1 failed (or no), 2 usage error.
</source>
        <extracomment>The usage of crepusk-table, one screen of at most 80 columns. Options, their values (text, csv, almanac...) and event names are not translated.</extracomment>
        <translation>Gebruik: crepusk-table [PLACE] [PERIOD] [OUTPUT] [SKY|FIND|SCRIPTS] [--version]
PLACE  --city &quot;NAME, STATE&quot;  stad uit stedenbestanden (standaard: het venster)
  --place TEXT         een plaats op naam (Utrecht); --list-places TEXT toont ze
  --lat 40.45N --lon 74.00W --zone EST|+5:45   zoals in het locatievenster
  --dst auto|on|off    zomertijd volgens de regel van de plaats, altijd, nooit
  --tz ZONEID          auto volgt de data van deze zone (Europe/Amsterdam)
PERIOD --date 2025-03-01 | --month 2025-03 | --year 2025 (standaard: deze maand)
  --seasons  equinoxen en zonnewenden van het jaar   --extremes  de recorddagen
SKY  --at 2026-06-21T15:00 | --track --step 10m  --body moon  --object-height 2
FIND  --find-azimuth DEG | --toward LAT,LON  --tolerance 1  --event rise|set|any
  --altitude DEG  --from DAY --to DAY (standaard: dit jaar)  --phase-min 0.9
OUTPUT  --format text|csv|ics|json|svg|png  --output FILE  --columns LIST|all
  --clock classic|locale|24  in tekst: 6:28p, landinstelling, 18:28 (standaard)
  --chart year|day|path --width 1000 --height 600   svg, png: een afbeelding
  --moon               ook maanop-/ondergang, fase; --moon-phases: alleen fasen
  --method almanac|precise  --elevation METRES  --angle DEG  --standard-time
  --events LIST --alarm -0:30  ics: deze gebeurtenissen (sunrise,sunset), alarm
SCRIPTS (EVENT: een tijdkolom: sunrise, civil_dusk, solar_noon, golden_...)
  --next EVENT         volgende tijd van EVENT plus --offset [+-]H:MM (of json)
  --wait EVENT         slaap tot dan (ook --offset), volgens de wandklok
  --is day|civil|nautical|astronomical|night   status 0 zo ja; --state: welke
  --now 2026-03-29T01:30   antwoord voor deze lokale tijd, niet die van de klok
Bijv.: crepusk-table --place Utrecht --wait sunset --offset -0:30 &amp;&amp; lights-on
Afsluitstatus: 0 gelukt (of ja), 1 mislukt (of nee), 2 gebruiksfout.
</translation>
    </message>
    <message>
        <source>--clock takes classic, locale or 24, not &quot;%1&quot;</source>
        <translation>--clock verwacht classic, locale of 24, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables, not of a picture</source>
        <translation>--clock bepaalt de tijden van teksttabellen, niet die van een afbeelding</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables; csv, json and ics keep their ISO times</source>
        <translation>--clock bepaalt de tijden van teksttabellen; csv, json en ics houden hun ISO-tijden</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables, not the answers of --at, --next, --wait, --is or --state</source>
        <translation>--clock bepaalt de tijden van teksttabellen, niet de antwoorden van --at, --next, --wait, --is of --state</translation>
    </message>
    <message>
        <source>cannot draw pictures: %1</source>
        <translation>kan geen afbeeldingen tekenen: %1</translation>
    </message>
    <message>
        <source>at azimuth %1 ± %2</source>
        <extracomment>Where a search looks: %1 an azimuth, %2 the tolerance either side (degrees).</extracomment>
        <translation>bij azimut %1 ± %2</translation>
    </message>
    <message>
        <source>toward %1 (bearing %2, %3 km) ± %4</source>
        <extracomment>Where a search looks: %1 a point, %2 the bearing to it, %3 its distance in km, %4 the tolerance either side (degrees).</extracomment>
        <translation>in de richting van %1 (koers %2, %3 km) ± %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon rises %3</source>
        <extracomment>%1 and %2 days (YYYY-MM-DD); %3 where (&quot;at azimuth 299.00° ± 1.00°&quot;).</extracomment>
        <translation>geen dag van %1 tot %2 waarop de maan %3 opkomt</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun rises %3</source>
        <translation>geen dag van %1 tot %2 waarop de zon %3 opkomt</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon sets %3</source>
        <translation>geen dag van %1 tot %2 waarop de maan %3 ondergaat</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun sets %3</source>
        <translation>geen dag van %1 tot %2 waarop de zon %3 ondergaat</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon rises or sets %3</source>
        <translation>geen dag van %1 tot %2 waarop de maan %3 opkomt of ondergaat</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun rises or sets %3</source>
        <translation>geen dag van %1 tot %2 waarop de zon %3 opkomt of ondergaat</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon climbs through %3 %4</source>
        <extracomment>%1 and %2 days (YYYY-MM-DD); %3 an altitude (&quot;10.00°&quot;); %4 where (&quot;at azimuth 99.00° ± 1.00°&quot;).</extracomment>
        <translation>geen dag van %1 tot %2 waarop de maan %4 stijgend de hoogte %3 passeert</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun climbs through %3 %4</source>
        <translation>geen dag van %1 tot %2 waarop de zon %4 stijgend de hoogte %3 passeert</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon sinks through %3 %4</source>
        <translation>geen dag van %1 tot %2 waarop de maan %4 dalend de hoogte %3 passeert</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun sinks through %3 %4</source>
        <translation>geen dag van %1 tot %2 waarop de zon %4 dalend de hoogte %3 passeert</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon crosses through %3 %4</source>
        <translation>geen dag van %1 tot %2 waarop de maan %4 de hoogte %3 passeert</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun crosses through %3 %4</source>
        <translation>geen dag van %1 tot %2 waarop de zon %4 de hoogte %3 passeert</translation>
    </message>
</context>
<context>
    <name>crepusk::AboutBox</name>
    <message>
        <source>Sunrise and sunset times for a place and day</source>
        <extracomment>The program&apos;s one-line description.</extracomment>
        <translation>Tijden van zonsopkomst en zonsondergang voor een plaats en dag</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <extracomment>A placeholder; the box shows &quot;About Crepusk&quot; before it opens.</extracomment>
        <translation>Over MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminformatie...</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <extracomment>The accessible name of the program&apos;s icon; %1 is the program&apos;s name.</extracomment>
        <translation>Pictogram van %1</translation>
    </message>
    <message>
        <source>Application Title</source>
        <extracomment>Placeholders, replaced before the box shows.</extracomment>
        <translation>Programmatitel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>App Description</source>
        <translation>Programmabeschrijving</translation>
    </message>
    <message>
        <source>Warning: ...</source>
        <translation>Waarschuwing: ...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versie %1.%2.%3</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please visit our Website.<byte value="xd"/>
Email: %2</source>
        <extracomment>%1 is the maker&apos;s web address, %2 the maker&apos;s e-mail address.</extracomment>
        <translation>%1<byte value="xd"/>
Bezoek onze website.<byte value="xd"/>
E-mail: %2</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>crepusk::CalendarMenu</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is written without %n event(s) whose UTC date lies outside 0001-01-01..9999-12-31, which an iCalendar file cannot hold: %2.</source>
        <extracomment>%1 is the file written, %n the number of events left out, %2 the first of them (with &quot;, ...&quot; when there are more).</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; is geschreven zonder %n gebeurtenis waarvan de UTC-datum buiten 0001-01-01..9999-12-31 ligt, wat een iCalendar-bestand niet kan bevatten: %2.</numerusform>
            <numerusform>&quot;%1&quot; is geschreven zonder %n gebeurtenissen waarvan de UTC-datum buiten 0001-01-01..9999-12-31 ligt, wat een iCalendar-bestand niet kan bevatten: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::Catalogue</name>
    <message>
        <source>The time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database.

Daylight saving for this place follows the rule of the United States.</source>
        <extracomment>%1 is a time zone (&quot;Europe/Paris&quot;), %2 the place&apos;s name or &quot;this place&quot;.</extracomment>
        <translation>De tijdzone &quot;%1&quot; van %2 staat niet in de tijdzonedatabase van deze computer.

De zomertijd voor deze plaats volgt de regel van de Verenigde Staten.</translation>
    </message>
    <message>
        <source>this place</source>
        <translation>deze plaats</translation>
    </message>
    <message>
        <source>CITIES.TXT could not be opened.</source>
        <translation>CITIES.TXT kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Reading %1 failed part-way (%2). The cities read before the failure are listed.</source>
        <extracomment>%1 is the city file, %2 the system&apos;s reason.</extracomment>
        <translation>Het lezen van %1 is halverwege mislukt (%2). De steden die daarvoor zijn gelezen, worden getoond.</translation>
    </message>
    <message>
        <source>

Correct the %1 and try again; nothing was written.</source>
        <translation>

Verbeter het veld %1 en probeer het opnieuw; er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1
The cities already in the file are kept.</source>
        <extracomment>%1 is why the city file could not be written.</extracomment>
        <translation>%1
De steden die al in het bestand staan, blijven bewaard.</translation>
    </message>
    <message>
        <source>%1
The default city was not changed.</source>
        <extracomment>%1 is why the city file could not be written.</extracomment>
        <translation>%1
De standaardstad is niet gewijzigd.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2 cities. The first %2 are listed; %n more lines were left out.</source>
        <extracomment>%1 is the city file, %2 the most cities a list holds; %n lines left out.</extracomment>
        <translation>
            <numerusform>%1 bevat meer dan %2 steden. De eerste %2 worden getoond; nog %n regel is weggelaten.</numerusform>
            <numerusform>%1 bevat meer dan %2 steden. De eerste %2 worden getoond; nog %n regels zijn weggelaten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::CityFile</name>
    <message>
        <source>Could not write the city file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the city file, %2 the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>Kon het stedenbestand &quot;%1&quot; niet schrijven: %2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a city file may hold; it was not read.</source>
        <extracomment>%1 is the city file, %2 the largest size it may have, in megabytes.</extracomment>
        <translation>%1 is groter dan %2 MB, meer dan een stedenbestand mag bevatten; het is niet gelezen.</translation>
    </message>
    <message>
        <source>%1 The part of the line written could not be removed.</source>
        <extracomment>%1 is a sentence saying the city file could not be written.</extracomment>
        <translation>%1 Het geschreven deel van de regel kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>City name is empty.</source>
        <translation>De stadsnaam is leeg.</translation>
    </message>
    <message>
        <source>City name must not begin with &quot;*&quot;.</source>
        <translation>De stadsnaam mag niet met &quot;*&quot; beginnen.</translation>
    </message>
    <message>
        <source>City name must not hold a TAB or a line break.</source>
        <translation>De stadsnaam mag geen TAB of regeleinde bevatten.</translation>
    </message>
    <message>
        <source>City name must not hold a control character.</source>
        <translation>De stadsnaam mag geen stuurteken bevatten.</translation>
    </message>
    <message>
        <source>City name must not hold a comma.</source>
        <translation>De stadsnaam mag geen komma bevatten.</translation>
    </message>
    <message>
        <source>City name holds %1, which a city file cannot store.</source>
        <extracomment>%1 a character and its code point: &quot;ā&quot; (U+0101).</extracomment>
        <translation>De stadsnaam bevat %1, wat een stedenbestand niet kan opslaan.</translation>
    </message>
    <message>
        <source>City name holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <extracomment>%1 a byte&apos;s value: 0xFF.</extracomment>
        <translation>De stadsnaam bevat byte %1 (geen geldige UTF-8), die een stedenbestand niet kan opslaan.</translation>
    </message>
    <message>
        <source>State or country must not hold a TAB or a line break.</source>
        <translation>Staat of land mag geen TAB of regeleinde bevatten.</translation>
    </message>
    <message>
        <source>State or country must not hold a control character.</source>
        <translation>Staat of land mag geen stuurteken bevatten.</translation>
    </message>
    <message>
        <source>State or country holds %1, which a city file cannot store.</source>
        <translation>Staat of land bevat %1, wat een stedenbestand niet kan opslaan.</translation>
    </message>
    <message>
        <source>State or country holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <translation>Staat of land bevat byte %1 (geen geldige UTF-8), die een stedenbestand niet kan opslaan.</translation>
    </message>
    <message>
        <source>State or country is longer than %1 characters.</source>
        <extracomment>%1 the most characters a state or country may have.</extracomment>
        <translation>Staat of land is langer dan %1 tekens.</translation>
    </message>
    <message>
        <source>Time zone id must be ASCII letters, digits and &quot;/_+-.&quot; only.</source>
        <translation>De tijdzone-id mag alleen ASCII-letters, cijfers en &quot;/_+-.&quot; bevatten.</translation>
    </message>
    <message>
        <source>Latitude direction must be &quot;N&quot; or &quot;S&quot;.</source>
        <translation>De richting van de breedte moet &quot;N&quot; of &quot;S&quot; zijn.</translation>
    </message>
    <message>
        <source>Latitude degrees must be one or two digits.</source>
        <translation>De breedte in graden moet uit één of twee cijfers bestaan.</translation>
    </message>
    <message>
        <source>Latitude minutes must be one or two digits.</source>
        <translation>De breedte in minuten moet uit één of twee cijfers bestaan.</translation>
    </message>
    <message>
        <source>Longitude direction must be &quot;E&quot; or &quot;W&quot;.</source>
        <translation>De richting van de lengte moet &quot;E&quot; of &quot;W&quot; zijn.</translation>
    </message>
    <message>
        <source>Longitude degrees must be one to three digits.</source>
        <translation>De lengte in graden moet uit één tot drie cijfers bestaan.</translation>
    </message>
    <message>
        <source>Longitude minutes must be one or two digits.</source>
        <translation>De lengte in minuten moet uit één of twee cijfers bestaan.</translation>
    </message>
    <message>
        <source>Time zone code must not hold a TAB or a line break.</source>
        <translation>De tijdzonecode mag geen TAB of regeleinde bevatten.</translation>
    </message>
    <message>
        <source>Time zone holds %1, which a city file cannot store.</source>
        <translation>De tijdzone bevat %1, wat een stedenbestand niet kan opslaan.</translation>
    </message>
    <message>
        <source>Time zone holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <translation>De tijdzone bevat byte %1 (geen geldige UTF-8), die een stedenbestand niet kan opslaan.</translation>
    </message>
    <message>
        <source>Time zone code must be three characters.</source>
        <translation>De tijdzonecode moet uit drie tekens bestaan.</translation>
    </message>
    <message>
        <source>The %1 cannot be written to a city file.</source>
        <extracomment>A place refused for a reason without its own sentence; %1 the field to correct.</extracomment>
        <translation>Het veld %1 kan niet in een stedenbestand worden geschreven.</translation>
    </message>
    <message>
        <source>city name</source>
        <extracomment>The box to correct, as &quot;Correct the %1 and try again&quot; names it.</extracomment>
        <translation>stadsnaam</translation>
    </message>
    <message>
        <source>state or country</source>
        <translation>staat of land</translation>
    </message>
    <message>
        <source>time zone id</source>
        <translation>tijdzone-id</translation>
    </message>
    <message>
        <source>latitude direction</source>
        <translation>richting van de breedte</translation>
    </message>
    <message>
        <source>latitude degrees</source>
        <translation>breedte in graden</translation>
    </message>
    <message>
        <source>latitude minutes</source>
        <translation>breedte in minuten</translation>
    </message>
    <message>
        <source>longitude direction</source>
        <translation>richting van de lengte</translation>
    </message>
    <message>
        <source>longitude degrees</source>
        <translation>lengte in graden</translation>
    </message>
    <message>
        <source>longitude minutes</source>
        <translation>lengte in minuten</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>tijdzone</translation>
    </message>
</context>
<context>
    <name>crepusk::ClockText</name>
    <message>
        <source>none</source>
        <extracomment>What the window shows for the time of an event the day does not have.</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <source>%1 Standard Time (UTC%2)</source>
        <extracomment>%1 a zone&apos;s name without &quot;Time&quot; (&quot;Eastern&quot;), %2 its offset (&quot;-05:00&quot;).</extracomment>
        <translation>%1-standaardtijd (UTC%2)</translation>
    </message>
    <message>
        <source>%1 Daylight Time (UTC%2)</source>
        <extracomment>%1 a zone&apos;s name without &quot;Time&quot; (&quot;Eastern&quot;), %2 its summer offset (&quot;-04:00&quot;).</extracomment>
        <translation>%1-zomertijd (UTC%2)</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in the United States</source>
        <extracomment>%1 a zone&apos;s name (&quot;Eastern Time&quot;), %2 its standard offset (&quot;-05:00&quot;).</extracomment>
        <translation>%1 (UTC%2), zomertijd zoals in de Verenigde Staten</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in %3</source>
        <extracomment>%1 a zone&apos;s name (&quot;Eastern Time&quot;), %2 its standard offset (&quot;-05:00&quot;), %3 the time-zone database id whose rule it follows (&quot;Europe/Amsterdam&quot;).</extracomment>
        <translation>%1 (UTC%2), zomertijd zoals in %3</translation>
    </message>
</context>
<context>
    <name>crepusk::Crepusk</name>
    <message>
        <source>No viewer could open the manual. In a terminal, &quot;man crepusk&quot; shows it; it is also at %1.</source>
        <translation>Geen enkel programma kon de handleiding openen. In een terminal toont &quot;man crepusk&quot; de handleiding; die staat ook op %1.</translation>
    </message>
</context>
<context>
    <name>crepusk::DayChart</name>
    <message>
        <source>The sun stands highest at %1, %2° above the horizon.</source>
        <extracomment>%1 a clock time, %2 an altitude in degrees.</extracomment>
        <translation>De zon staat om %1 het hoogst, %2° boven de horizon.</translation>
    </message>
    <message>
        <source>It rises at %1 at azimuth %2° (%3).</source>
        <extracomment>%1 a clock time, %2 an azimuth in degrees, %3 a compass point such as ESE.</extracomment>
        <translation>Ze komt op om %1 bij azimut %2° (%3).</translation>
    </message>
    <message>
        <source>It sets at %1 at azimuth %2° (%3).</source>
        <translation>Ze gaat onder om %1 bij azimut %2° (%3).</translation>
    </message>
    <message>
        <source>The day is %1 h %2 min long.</source>
        <extracomment>%1 hours and %2 minutes of daylight.</extracomment>
        <translation>De dag duurt %1 u %2 min.</translation>
    </message>
    <message>
        <source>The sun is up all day.</source>
        <translation>De zon is de hele dag op.</translation>
    </message>
    <message>
        <source>The sun is down all day.</source>
        <translation>De zon is de hele dag onder.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>%1: altitude</source>
        <extracomment>The title of the altitude picture; %1 the place and the day.</extracomment>
        <translation>%1: hoogte</translation>
    </message>
    <message>
        <source>%1: path in the sky</source>
        <extracomment>The title of the sky-path picture; %1 the place and the day.</extracomment>
        <translation>%1: baan aan de hemel</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The compass points around the sky-path picture: north, east, south, west.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date in the day pictures&apos; titles, as a QDate format (&quot;d MMMM yyyy&quot;: 21 December 2026); the month&apos;s name is the language&apos;s.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The day pictures&apos; title: %1 the place, %2 the date.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>crepusk::DayChartView</name>
    <message>
        <source>Altitude through the day</source>
        <translation>Hoogte in de loop van de dag</translation>
    </message>
    <message>
        <source>Path in the sky</source>
        <translation>Baan aan de hemel</translation>
    </message>
</context>
<context>
    <name>crepusk::DayTooltip</name>
    <message>
        <source>%1 (precise)</source>
        <extracomment>The first line of a day&apos;s tooltip (a place or a date) when the times are the precise method&apos;s.</extracomment>
        <translation>%1 (nauwkeurig)</translation>
    </message>
    <message>
        <source>Solar noon %1, %2° high</source>
        <extracomment>%1 is the time of solar noon, %2 the sun&apos;s altitude in degrees.</extracomment>
        <translation>Ware middag %1, %2° hoog</translation>
    </message>
    <message>
        <source>Golden hours %1 to %2, %3 to %4</source>
        <extracomment>The morning&apos;s golden hour from %1 to %2, the evening&apos;s from %3 to %4.</extracomment>
        <translation>Gouden uren %1 tot %2, %3 tot %4</translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>nieuwe maan</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>wassende sikkel</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>eerste kwartier</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>wassende maan</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>volle maan</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>afnemende maan</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>laatste kwartier</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>afnemende sikkel</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two times of the moon&apos;s rising (or setting) on one day.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>up all day</source>
        <extracomment>The moon&apos;s line of a day&apos;s tooltip: the moon stays above the horizon.</extracomment>
        <translation>de hele dag op</translation>
    </message>
    <message>
        <source>down all day</source>
        <translation>de hele dag onder</translation>
    </message>
    <message>
        <source>rise %1</source>
        <extracomment>%1 the moon&apos;s rising time (or two joined by &quot;and&quot;).</extracomment>
        <translation>opkomst %1</translation>
    </message>
    <message>
        <source>set %1</source>
        <extracomment>%1 the moon&apos;s setting time (or two joined by &quot;and&quot;).</extracomment>
        <translation>ondergang %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <translation>geen maanopkomst</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>geen maanondergang</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 the percentage of the moon&apos;s disk lit.</extracomment>
        <translation>%1% verlicht</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 a principal phase of the moon (&quot;full moon&quot;), %2 its time.</extracomment>
        <translation>%1 om %2</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The moon&apos;s line of a day&apos;s tooltip: %1 its parts, joined by &quot;, &quot;.</extracomment>
        <translation>Maan: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The sun is up all day</source>
        <translation>De zon is de hele dag op</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>De zon is de hele dag onder</translation>
    </message>
    <message>
        <source>No civil twilight</source>
        <translation>Geen burgerlijke schemering</translation>
    </message>
    <message>
        <source>Day length %1</source>
        <extracomment>%1 the day&apos;s length, hours:minutes.</extracomment>
        <translation>Daglengte %1</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <extracomment>%1 the time of sunrise, %2 of sunset.</extracomment>
        <translation>Zonsopkomst %1, zonsondergang %2</translation>
    </message>
    <message>
        <source>Civil dawn %1, civil dusk %2</source>
        <extracomment>%1 the time of civil dawn, %2 of civil dusk.</extracomment>
        <translation>Begin burgerlijke schemering %1, einde burgerlijke schemering %2</translation>
    </message>
</context>
<context>
    <name>crepusk::DayWindow</name>
    <message>
        <source>Save Picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Point at the day, or use Left and Right to move by ten minutes (with Shift by an hour).</source>
        <translation>Wijs een moment van de dag aan, of gebruik Links en Rechts om tien minuten te verspringen (met Shift een uur).</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>%1: sun altitude %2°, azimuth %3° %4, shadow of 1 m %5; moon altitude %6°, azimuth %7° %8</source>
        <extracomment>%1 the time; the sun&apos;s altitude %2 (with refraction), azimuth %3, compass point %4, the shadow of a 1 m object %5; the moon&apos;s altitude %6, azimuth %7, compass point %8.</extracomment>
        <translation>%1: zon: hoogte %2°, azimut %3° %4, schaduw van 1 m %5; maan: hoogte %6°, azimut %7° %8</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Afbeelding opslaan...</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <extracomment>The Day window&apos;s title; %1 the place and the day.</extracomment>
        <translation>Dag: %1</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>hoogte</translation>
    </message>
    <message>
        <source>path</source>
        <translation>baan</translation>
    </message>
</context>
<context>
    <name>crepusk::ExportFile</name>
    <message>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Kon &quot;%1&quot; niet schrijven: %2.</translation>
    </message>
</context>
<context>
    <name>crepusk::FileFilters</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-bestanden (*.ics)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-afbeeldingen (*.svg)</translation>
    </message>
</context>
<context>
    <name>crepusk::FindDatesWindow</name>
    <message>
        <source>Find Dates</source>
        <translation>Datums zoeken</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Hemellichaam</translation>
    </message>
    <message>
        <source>Rising or setting</source>
        <extracomment>Which crossings of the horizon (or of the altitude) count.</extracomment>
        <translation>Opkomst of ondergang</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Opkomst</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ondergang</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Azimuth in degrees from north</source>
        <translation>Azimut in graden vanaf het noorden</translation>
    </message>
    <message>
        <source>0 is north, 90 east, 180 south, 270 west</source>
        <translation>0 is noord, 90 oost, 180 zuid, 270 west</translation>
    </message>
    <message>
        <source>To&amp;ward a Place...</source>
        <translation>&amp;Richting naar een plaats...</translation>
    </message>
    <message>
        <source>Takes the direction toward a place found by name</source>
        <translation>Neemt de richting naar een plaats die op naam is gezocht</translation>
    </message>
    <message>
        <source>Direction toward</source>
        <translation>Richting naar</translation>
    </message>
    <message>
        <source>Tolerance in degrees either side</source>
        <translation>Tolerantie in graden naar weerszijden</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>At an a&amp;ltitude instead of the horizon:</source>
        <translation>Op een h&amp;oogte in plaats van de horizon:</translation>
    </message>
    <message>
        <source>Altitude of the centre in degrees</source>
        <translation>Hoogte van het middelpunt in graden</translation>
    </message>
    <message>
        <source>Dates found</source>
        <translation>Gevonden datums</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>Verlicht</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Zoekresultaat</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>&amp;Hemellichaam:</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Gebeurtenis:</translation>
    </message>
    <message>
        <source>A&amp;zimuth:</source>
        <translation>A&amp;zimut:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolerantie:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jaar:</translation>
    </message>
    <message>
        <source>Type an azimuth, or take the direction toward a place.</source>
        <translation>Typ een azimut, of neem de richting naar een plaats.</translation>
    </message>
    <message>
        <source>%1 is the place itself or its antipode: no one direction leads there.</source>
        <extracomment>%1 a place&apos;s name.</extracomment>
        <translation>%1 is de plaats zelf of haar antipode: geen enkele richting leidt daarheen.</translation>
    </message>
    <message>
        <source>Toward %1, %2 km away</source>
        <extracomment>%1 a place&apos;s name, %2 its distance in kilometres.</extracomment>
        <translation>Richting %1, op %2 km afstand</translation>
    </message>
    <message>
        <source>%1 (UTC%2)</source>
        <extracomment>A time on the place&apos;s clock (%1) and the clock&apos;s offset from UTC (%2).</extracomment>
        <translation>%1 (UTC%2)</translation>
    </message>
    <message>
        <source>rise</source>
        <translation>opkomst</translation>
    </message>
    <message>
        <source>set</source>
        <translation>ondergang</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <extracomment>An azimuth in degrees (%1) and its compass point (%2).</extracomment>
        <translation>%1° %2</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Nothing in %1: try another direction or a wider tolerance.</source>
        <extracomment>%1 a year.</extracomment>
        <translation>Niets gevonden in %1: probeer een andere richting of een ruimere tolerantie.</translation>
    </message>
    <message numerus="yes">
        <source>%n match in %1; a row picks its day in the calendar.</source>
        <extracomment>%n the number of days found, %1 a year.</extracomment>
        <translation>
            <numerusform>%n treffer in %1; een rij kiest de bijbehorende dag in de kalender.</numerusform>
            <numerusform>%n treffers in %1; een rij kiest de bijbehorende dag in de kalender.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches in %1; a row picks its day in the calendar.</source>
        <extracomment>%n the number of days found, %1 a year.</extracomment>
        <translation>
            <numerusform>%n treffer in %1; een rij kiest de bijbehorende dag in de kalender.</numerusform>
            <numerusform>%n treffers in %1; een rij kiest de bijbehorende dag in de kalender.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::FoundPlace</name>
    <message>
        <source>The time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database.

The place was not taken.</source>
        <extracomment>%1 is a time zone (&quot;Europe/Paris&quot;), %2 the place&apos;s name.</extracomment>
        <translation>De tijdzone &quot;%1&quot; van %2 staat niet in de tijdzonedatabase van deze computer.

De plaats is niet overgenomen.</translation>
    </message>
    <message>
        <source>The standard time of %1 (%2) is UTC%3, which has no entry in the zone list.

The place was not taken; crepusk-table --place computes it at its own offset.</source>
        <extracomment>%1 is the place&apos;s name, %2 its time zone, %3 an offset (&quot;+5:45&quot;).</extracomment>
        <translation>De standaardtijd van %1 (%2) is UTC%3, waarvoor de zonelijst geen regel heeft.

De plaats is niet overgenomen; crepusk-table --place rekent met de eigen verschuiving van de plaats.</translation>
    </message>
    <message>
        <source>%1 cannot be held in a city file: %2

The place was not taken.</source>
        <extracomment>%1 is the place&apos;s name, %2 the reason.</extracomment>
        <translation>%1 kan niet in een stedenbestand worden opgenomen: %2

De plaats is niet overgenomen.</translation>
    </message>
</context>
<context>
    <name>crepusk::LocationForm</name>
    <message>
        <source>Dove Div Uvuz &amp; Izi &amp; Viviv</source>
        <extracomment>The title of the place dialog.</extracomment>
        <translation>Dove Div Uvuz &amp; Izi &amp; Viviv</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stad</translation>
    </message>
    <message>
        <source>City list</source>
        <translation>Stedenlijst</translation>
    </message>
    <message>
        <source> Add  to  List</source>
        <extracomment>A tall, narrow button: its text is laid out one letter under another, blanks included.</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Load    L i s t</source>
        <extracomment>A tall, narrow button: its text is laid out one letter under another, blanks included.</extracomment>
        <translation>Lijst    l a d e n</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Lengte in graden</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Lengte in minuten</translation>
    </message>
    <message>
        <source>Longitude direction</source>
        <translation>Richting van de lengte</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Breedte in graden</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Breedte in minuten</translation>
    </message>
    <message>
        <source>Latitude direction</source>
        <translation>Richting van de breedte</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Daylight Savings Auto Calulate</source>
        <translation>Zomertijd automatisch berekenen</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The label of the date box.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Sunrise: 4:14am Sunset: 6:55p</source>
        <extracomment>A placeholder, replaced by the day&apos;s times before the dialog shows.</extracomment>
        <translation>Zonsopkomst: 4:14am Zonsondergang: 6:55p</translation>
    </message>
    <message>
        <source>Save for Default</source>
        <translation>Als standaard opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>The button that takes the place and closes the dialog.</extracomment>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Follows the daylight-saving rule of %1</source>
        <extracomment>%1 is a time zone (&quot;Europe/Amsterdam&quot;) or &quot;the United States&quot;.</extracomment>
        <translation>Volgt de zomertijdregel van %1</translation>
    </message>
    <message>
        <source>Sunrise: %1  Sunset: %2</source>
        <extracomment>The day&apos;s times in the place dialog: %1 the sunrise, %2 the sunset.</extracomment>
        <translation>Zonsopkomst: %1  Zonsondergang: %2</translation>
    </message>
    <message>
        <source>the United States</source>
        <extracomment>Completes &quot;Follows the daylight-saving rule of %1&quot;.</extracomment>
        <translation>de Verenigde Staten</translation>
    </message>
    <message>
        <source>%1 is %2° from the meridian of %3 (%4): is the direction %5?</source>
        <extracomment>%1 the longitude typed (&quot;74°00′ E&quot;), %2 its distance in degrees from the meridian of the zone %3 (&quot;Eastern Time&quot;), which lies at %4 (&quot;75° W&quot;); %5 the direction letter that would fit, E or W, as typed in the box.</extracomment>
        <translation>%1 ligt %2° van de meridiaan van %3 (%4): is de richting %5?</translation>
    </message>
</context>
<context>
    <name>crepusk::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Export &amp;Month...</source>
        <translation>&amp;Maand exporteren...</translation>
    </message>
    <message>
        <source>Saves the shown month&apos;s times as CSV or iCalendar</source>
        <translation>Slaat de tijden van de getoonde maand op als CSV of iCalendar</translation>
    </message>
    <message>
        <source>Export &amp;Year...</source>
        <translation>&amp;Jaar exporteren...</translation>
    </message>
    <message>
        <source>Saves the shown year&apos;s times as CSV or iCalendar</source>
        <translation>Slaat de tijden van het getoonde jaar op als CSV of iCalendar</translation>
    </message>
    <message>
        <source>Save Year &amp;Chart Picture...</source>
        <translation>Jaar&amp;grafiek als afbeelding opslaan...</translation>
    </message>
    <message>
        <source>Saves the shown year&apos;s daylight chart as PNG or SVG</source>
        <translation>Slaat de daglichtgrafiek van het getoonde jaar op als PNG of SVG</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beëindigt het programma</translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation>&amp;Plaats</translation>
    </message>
    <message>
        <source>&amp;Change Location...</source>
        <translation>Locatie &amp;wijzigen...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Shows the place: city list, coordinates, zone</source>
        <translation>Toont de plaats: stedenlijst, coördinaten, zone</translation>
    </message>
    <message>
        <source>&amp;Find a Place...</source>
        <translation>Plaats &amp;zoeken...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Searches the places of the world by name</source>
        <translation>Zoekt plaatsen over de hele wereld op naam</translation>
    </message>
    <message>
        <source>&amp;Save for Default</source>
        <translation>Als &amp;standaard opslaan</translation>
    </message>
    <message>
        <source>Makes the current place the one the program starts with</source>
        <translation>Maakt van de huidige plaats de plaats waarmee het programma start</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Herinneringen...</translation>
    </message>
    <message>
        <source>A desktop notification before an event of the sun, every day</source>
        <translation>Elke dag een bureaubladmelding voor een gebeurtenis van de zon</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Vandaag</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Picks today</source>
        <translation>Kiest vandaag</translation>
    </message>
    <message>
        <source>&amp;Previous Month</source>
        <translation>Vo&amp;rige maand</translation>
    </message>
    <message>
        <source>Picks the same day a month earlier</source>
        <translation>Kiest dezelfde dag een maand eerder</translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation>Volgende &amp;maand</translation>
    </message>
    <message>
        <source>Picks the same day a month later</source>
        <translation>Kiest dezelfde dag een maand later</translation>
    </message>
    <message>
        <source>&amp;Year Chart...</source>
        <translation>&amp;Jaargrafiek...</translation>
    </message>
    <message>
        <source>Shows the shown year&apos;s daylight chart</source>
        <translation>Toont de daglichtgrafiek van het getoonde jaar</translation>
    </message>
    <message>
        <source>&amp;Day...</source>
        <translation>&amp;Dag...</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Shows the picked day&apos;s altitudes and the sun&apos;s path in the sky</source>
        <translation>Toont de hoogten op de gekozen dag en de baan van de zon aan de hemel</translation>
    </message>
    <message>
        <source>P&amp;recise Times</source>
        <translation>&amp;Nauwkeurige tijden</translation>
    </message>
    <message>
        <source>Times by the precise method instead of the almanac</source>
        <translation>Tijden volgens de nauwkeurige methode in plaats van de almanak</translation>
    </message>
    <message>
        <source>&amp;Moon Phases in the Calendar</source>
        <translation>Maan&amp;fasen in de kalender</translation>
    </message>
    <message>
        <source>Marks the days of new moon, first quarter, full moon and last quarter</source>
        <translation>Markeert de dagen van nieuwe maan, eerste kwartier, volle maan en laatste kwartier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Opens the manual</source>
        <translation>Opent de handleiding</translation>
    </message>
    <message>
        <source>&amp;About Crepusk</source>
        <translation>&amp;Over Crepusk</translation>
    </message>
    <message>
        <source>Version, maker and this computer</source>
        <translation>Versie, maker en deze computer</translation>
    </message>
    <message>
        <source>Needs a place: choose one with Place &gt; Change Location first</source>
        <translation>Vereist een plaats: kies er eerst een met Plaats &gt; Locatie wijzigen</translation>
    </message>
    <message>
        <source>&amp;Find Dates...</source>
        <translation>Datums &amp;zoeken...</translation>
    </message>
    <message>
        <source>Lists the days the sun or the moon rises or sets in a chosen direction</source>
        <translation>Toont de dagen waarop de zon of de maan in een gekozen richting opkomt of ondergaat</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>&amp;Klok</translation>
    </message>
    <message>
        <source>How the window writes every time</source>
        <translation>Hoe het venster alle tijden weergeeft</translation>
    </message>
    <message>
        <source>&amp;Classic (6:28p)</source>
        <translation>&amp;Klassiek (6:28p)</translation>
    </message>
    <message>
        <source>The &amp;Desktop&apos;s (%1)</source>
        <extracomment>%1 is six twenty-eight in the evening in the desktop&apos;s format: &quot;18:28&quot;, &quot;6:28 PM&quot;.</extracomment>
        <translation>Van het &amp;bureaublad (%1)</translation>
    </message>
    <message>
        <source>&amp;24-hour (18:28)</source>
        <translation>&amp;24-uurs (18:28)</translation>
    </message>
</context>
<context>
    <name>crepusk::MainWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Sunset time</source>
        <translation>Tijd van zonsondergang</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Locatie wijzigen</translation>
    </message>
    <message>
        <source>Current city</source>
        <translation>Huidige stad</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the About box.</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Goto About</source>
        <translation>Venster Over openen</translation>
    </message>
</context>
<context>
    <name>crepusk::PhaseCalendar</name>
    <message>
        <source>new moon</source>
        <translation>nieuwe maan</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>eerste kwartier</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>volle maan</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>laatste kwartier</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day of the calendar as a screen reader reads it: %1 the day&apos;s number, %2 the moon&apos;s phase (&quot;3, full moon&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>crepusk::PlaceSearchWindow</name>
    <message>
        <source>%1  (%2)</source>
        <extracomment>A place found: %1 is its name, state and country, %2 its time zone (&quot;Europe/Paris&quot;).</extracomment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>Find a Place</source>
        <translation>Plaats zoeken</translation>
    </message>
    <message>
        <source>&amp;Name of a town (&quot;Paris, France&quot; narrows by country):</source>
        <translation>&amp;Naam van een plaats (&quot;Paris, France&quot; beperkt tot een land):</translation>
    </message>
    <message>
        <source>Name of a town</source>
        <translation>Naam van een plaats</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Gevonden plaatsen</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Zoekresultaat</translation>
    </message>
    <message>
        <source>Type the name of a town.</source>
        <translation>Typ de naam van een plaats.</translation>
    </message>
    <message>
        <source>No place has that name.</source>
        <translation>Er is geen plaats met die naam.</translation>
    </message>
    <message numerus="yes">
        <source>%n found; Enter takes the selected one.</source>
        <translation>
            <numerusform>%n gevonden; Enter kiest de geselecteerde.</numerusform>
            <numerusform>%n gevonden; Enter kiest de geselecteerde.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::ReminderFile</name>
    <message>
        <source>reminder %1 of the list: it is not an object</source>
        <extracomment>A reminder of the file that is not a JSON object; %1 its place in the list.</extracomment>
        <translation>herinnering %1 van de lijst: dit is geen object</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not an object</source>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; is geen object</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is missing</source>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; ontbreekt</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a text</source>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; is geen tekst</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a whole number from 1 to 1000000</source>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; is geen geheel getal van 1 tot en met 1000000</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; %3 is the number of an earlier reminder too</source>
        <extracomment>%1 a reminder&apos;s place in the list, %2 the key (&quot;id&quot;), %3 its number.</extracomment>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; %3 is ook het nummer van een eerdere herinnering</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is no event</source>
        <extracomment>%1 a reminder&apos;s place in the list, %2 the key (&quot;event&quot;), %3 the text given.</extracomment>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; &quot;%3&quot; is geen gebeurtenis</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not [+-]H:MM up to 24:00</source>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; &quot;%3&quot; is geen [+-]H:MM tot 24:00</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not true or false</source>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; is niet true of false</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not [-]D.MM</source>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; is geen [-]D.MM</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a zone of the list</source>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; is geen zone uit de zonelijst</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not auto, on or off</source>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; &quot;%3&quot; is niet auto, on of off</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not almanac or precise</source>
        <translation>herinnering %1 van de lijst: &quot;%2&quot; &quot;%3&quot; is niet almanac of precise</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <extracomment>Why the reminder file was not read; %1 a size in megabytes.</extracomment>
        <translation>het is groter dan %1 MB</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Why the reminder file was not read; %1 a line of it, %2 the JSON parser&apos;s reason.</extracomment>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>it holds no &quot;reminders&quot; list</source>
        <translation>het bevat geen lijst &quot;reminders&quot;</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2); it is left as it is, so that no reminder is lost: mend or remove it</source>
        <extracomment>%1 the reminder file, %2 what is wrong with it.</extracomment>
        <translation>%1 kan niet volledig worden gelezen (%2); het blijft zoals het is, zodat er geen herinnering verloren gaat: herstel of verwijder het</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the reminder file, %2 the system&apos;s reason.</extracomment>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>crepusk::RemindersDialog</name>
    <message>
        <source>Sunrise</source>
        <translation>Zonsopkomst</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Zonsondergang</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Begin burgerlijke schemering</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Einde burgerlijke schemering</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Begin nautische schemering</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Einde nautische schemering</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Begin astronomische schemering</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Einde astronomische schemering</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Ware middag</translation>
    </message>
    <message>
        <source>Morning golden hour</source>
        <translation>Gouden uur &apos;s ochtends</translation>
    </message>
    <message>
        <source>Evening golden hour</source>
        <translation>Gouden uur &apos;s avonds</translation>
    </message>
    <message>
        <source>Morning blue hour</source>
        <translation>Blauw uur &apos;s ochtends</translation>
    </message>
    <message>
        <source>Evening blue hour</source>
        <translation>Blauw uur &apos;s avonds</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Verschuiving</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Next time</source>
        <translation>Volgende keer</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes after the event (negative: before)</source>
        <translation>Minuten na de gebeurtenis (negatief: ervoor)</translation>
    </message>
    <message>
        <source>Minutes after the event; negative: before it</source>
        <translation>Minuten na de gebeurtenis; negatief: ervoor</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Gebeurtenis:</translation>
    </message>
    <message>
        <source>&amp;Offset:</source>
        <translation>Ver&amp;schuiving:</translation>
    </message>
    <message>
        <source>%1 cannot be read whole: %2</source>
        <translation>%1 kan niet volledig worden gelezen: %2</translation>
    </message>
    <message>
        <source>Reminder %1 on</source>
        <translation>Herinnering %1 aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>none within a year</source>
        <translation>geen binnen een jaar</translation>
    </message>
</context>
<context>
    <name>crepusk::SingleInstance</name>
    <message>
        <source>the session bus refused the name %1 (%2); this window runs on its own.</source>
        <translation>de sessiebus weigerde de naam %1 (%2); dit venster draait zelfstandig.</translation>
    </message>
    <message>
        <source>the running window did not answer (%1); this one runs on its own.</source>
        <translation>het draaiende venster antwoordde niet (%1); dit venster draait zelfstandig.</translation>
    </message>
</context>
<context>
    <name>crepusk::SunState</name>
    <message>
        <source>The sun is up all day</source>
        <translation>De zon is de hele dag op</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>De zon is de hele dag onder</translation>
    </message>
    <message>
        <source>Sunset by the precise method</source>
        <translation>Zonsondergang volgens de nauwkeurige methode</translation>
    </message>
    <message>
        <source>Sunset by the precise method. %1</source>
        <extracomment>%1 is a sentence such as &quot;The sun is up all day&quot;.</extracomment>
        <translation>Zonsondergang volgens de nauwkeurige methode. %1</translation>
    </message>
</context>
<context>
    <name>crepusk::ViewChoices</name>
    <message>
        <source>the settings file %1 could not be read; the View menu&apos;s choices are the defaults.</source>
        <translation>het instellingenbestand %1 kon niet worden gelezen; de keuzes in het menu Beeld zijn de standaardwaarden.</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable; the View menu&apos;s choices are the defaults.</source>
        <translation>het instellingenbestand %1 is niet leesbaar; de keuzes in het menu Beeld zijn de standaardwaarden.</translation>
    </message>
    <message>
        <source>the settings file %1 holds &quot;%2&quot; for %3, neither true nor false; the default is used.</source>
        <translation>het instellingenbestand %1 bevat &quot;%2&quot; voor %3, noch true noch false; de standaardwaarde wordt gebruikt.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read, so it is left as it is; the choice holds until the program ends.</source>
        <translation>het instellingenbestand %1 kon niet worden gelezen en blijft daarom zoals het is; de keuze geldt tot het programma stopt.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be written; the choice holds until the program ends.</source>
        <translation>het instellingenbestand %1 kon niet worden geschreven; de keuze geldt tot het programma stopt.</translation>
    </message>
    <message>
        <source>the settings file %1 holds &quot;%2&quot; for %3, not classic, locale or 24; the default is used.</source>
        <translation>het instellingenbestand %1 bevat &quot;%2&quot; voor %3, niet classic, locale of 24; de standaardwaarde wordt gebruikt.</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChart</name>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Zonsopkomst en zonsondergang</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Ware middag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two dates of daylight-saving switches; a third is joined the same way.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name in a date of the year chart (&quot;21 June 2026&quot;).</extracomment>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A date of the year chart: %1 the day, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The first sentence of a year chart&apos;s description: %1 the place and year.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Longest day %1, %2 of daylight; shortest day %3, %4.</source>
        <extracomment>%1 and %3 are dates, %2 and %4 lengths of daylight (hours:minutes).</extracomment>
        <translation>Langste dag %1, %2 daglicht; kortste dag %3, %4.</translation>
    </message>
    <message>
        <source>Daylight saving starts on %1.</source>
        <translation>De zomertijd begint op %1.</translation>
    </message>
    <message>
        <source>Daylight saving ends on %1.</source>
        <translation>De zomertijd eindigt op %1.</translation>
    </message>
    <message>
        <source>Daylight saving starts on %1 and ends on %2.</source>
        <extracomment>%1 and %2 are dates (or two dates joined by &quot;and&quot;).</extracomment>
        <translation>De zomertijd begint op %1 en eindigt op %2.</translation>
    </message>
    <message>
        <source>No daylight-saving switch.</source>
        <translation>Geen overgang naar of van zomertijd.</translation>
    </message>
    <message>
        <source>%1; %2; precise method</source>
        <extracomment>The year chart&apos;s second line: %1 the coordinates, %2 the clock.</extracomment>
        <translation>%1; %2; nauwkeurige methode</translation>
    </message>
    <message>
        <source>%1; %2; almanac method</source>
        <translation>%1; %2; almanakmethode</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Astronomische schemering</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Nautische schemering</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Burgerlijke schemering</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Daglicht</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>The month&apos;s name under its column of the year chart, abbreviated.</extracomment>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
    <message numerus="yes">
        <source>The sun is up all day on %n days.</source>
        <translation>
            <numerusform>Op %n dag is de zon de hele dag op.</numerusform>
            <numerusform>Op %n dagen is de zon de hele dag op.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sun is down all day on %n days.</source>
        <translation>
            <numerusform>Op %n dag is de zon de hele dag onder.</numerusform>
            <numerusform>Op %n dagen is de zon de hele dag onder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::YearChartView</name>
    <message>
        <source>Year chart</source>
        <translation>Jaargrafiek</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChartWindow</name>
    <message>
        <source>Save Picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Point at a day, or use the arrow keys; a click or Enter picks it in the calendar.</source>
        <translation>Wijs een dag aan of gebruik de pijltjestoetsen; een klik of Enter kiest hem in de kalender.</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4, day length %5</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times, %5 the day&apos;s length.</extracomment>
        <translation>%1 %2: zonsopkomst %3, zonsondergang %4, daglengte %5</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4. %5</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times (or &quot;none&quot;), %5 a sentence such as &quot;The sun is up all day&quot;.</extracomment>
        <translation>%1 %2: zonsopkomst %3, zonsondergang %4. %5</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times.</extracomment>
        <translation>%1 %2: zonsopkomst %3, zonsondergang %4</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Afbeelding opslaan...</translation>
    </message>
    <message>
        <source>Year Chart: %1</source>
        <extracomment>%1 is the place and the year (&quot;Amsterdam, Netherlands, 2026&quot;).</extracomment>
        <translation>Jaargrafiek: %1</translation>
    </message>
</context>
</TS>
