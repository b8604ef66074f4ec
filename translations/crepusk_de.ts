<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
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
        <source>Civil dawn</source>
        <translation>Bürgerliche Morgendämmerung</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Bürgerliche Abenddämmerung</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Nautische Morgendämmerung</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Nautische Abenddämmerung</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Astronomische Morgendämmerung</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Astronomische Abenddämmerung</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Monduntergang</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Tagundnachtgleiche im März</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Sonnenwende im Juni</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Tagundnachtgleiche im September</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Sonnenwende im Dezember</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A calendar event&apos;s title: &quot;Sunrise at Denver, CO&quot;.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3)</source>
        <extracomment>&quot;Sunrise 06:28 local time (UTC-07:00)&quot;</extracomment>
        <translation>%1 %2 Ortszeit (UTC%3)</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); precise method</source>
        <translation>%1 %2 Ortszeit (UTC%3); genaue Methode</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); %4 method</source>
        <extracomment>%4 is the name of a method of computing, as --method takes it.</extracomment>
        <translation>%1 %2 Ortszeit (UTC%3); Methode %4</translation>
    </message>
    <message>
        <source>%1 %2 local time at %3 (UTC%4)</source>
        <extracomment>&quot;March equinox 08:46 local time at Denver, CO (UTC-06:00)&quot;</extracomment>
        <translation>%1 %2 Ortszeit in %3 (UTC%4)</translation>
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
        <translation>OSO</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>south-east</comment>
        <translation>SO</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>south-south-east</comment>
        <translation>SSO</translation>
    </message>
    <message>
        <source>S</source>
        <comment>south</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>south-south-west</comment>
        <translation>SSW</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>south-west</comment>
        <translation>SW</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>west-south-west</comment>
        <translation>WSW</translation>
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
        <translation>die Sperre %1 kann nicht belegt werden: %2</translation>
    </message>
    <message>
        <source>crepusk-reminders is running already in this session</source>
        <translation>crepusk-reminders läuft in dieser Sitzung bereits</translation>
    </message>
    <message>
        <source>no reminders: nothing to run for</source>
        <translation>keine Erinnerungen: nichts auszuführen</translation>
    </message>
    <message>
        <source>%1 (see crepusk-reminders --help)</source>
        <translation>%1 (siehe crepusk-reminders --help)</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>kein Sitzungsbus: %1</translation>
    </message>
    <message>
        <source>no notification server: %1</source>
        <translation>kein Benachrichtigungsdienst: %1</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>10 Min. später erinnern</translation>
    </message>
    <message>
        <source>the notification server refused it: %1</source>
        <translation>der Benachrichtigungsdienst hat sie abgelehnt: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>reminder %1: %2 %3 at %4, next %5
</source>
        <translation>Erinnerung %1: %2 %3 in %4, nächste %5
</translation>
    </message>
    <message>
        <source>not within a year</source>
        <translation>nicht innerhalb eines Jahres</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>none within a year</source>
        <translation>keine innerhalb eines Jahres</translation>
    </message>
    <message>
        <source>no reminders
</source>
        <translation>keine Erinnerungen
</translation>
    </message>
    <message>
        <source>there is no reminder %1 (see --list)</source>
        <translation>es gibt keine Erinnerung %1 (siehe --list)</translation>
    </message>
    <message>
        <source>--%1 takes a reminder&apos;s number as --list shows it, not &quot;%2&quot;</source>
        <translation>--%1 erwartet die Nummer einer Erinnerung, wie --list sie zeigt, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (options start with --)</source>
        <translation>unerwartetes Argument &quot;%1&quot; (Optionen beginnen mit --)</translation>
    </message>
    <message>
        <source>give one of --add, --list, --remove, --clear, --enable, --disable and --run</source>
        <translation>geben Sie eine der Optionen --add, --list, --remove, --clear, --enable, --disable oder --run an</translation>
    </message>
    <message>
        <source>--offset, --message and the place go with --add</source>
        <translation>--offset, --message und der Ort gehören zu --add</translation>
    </message>
    <message>
        <source>--format goes with --list</source>
        <translation>--format gehört zu --list</translation>
    </message>
    <message>
        <source>--now goes with --run</source>
        <translation>--now gehört zu --run</translation>
    </message>
    <message>
        <source>--add takes one of %1; &quot;%2&quot; is not one</source>
        <translation>--add erwartet eines von %1; &quot;%2&quot; gehört nicht dazu</translation>
    </message>
    <message>
        <source>--format takes text or json, not &quot;%1&quot;</source>
        <translation>--format erwartet text oder json, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--now takes a moment with its offset, as 2026-12-17T16:20-07:00 or 2026-12-17T23:20Z; &quot;%1&quot; is not one</source>
        <translation>--now erwartet einen Zeitpunkt mit Versatz, etwa 2026-12-17T16:20-07:00 oder 2026-12-17T23:20Z; &quot;%1&quot; ist keiner</translation>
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
        <translation>Aufruf:
  crepusk-reminders --add EVENT [--offset [+-]H:MM] [PLACE] [--message TEXT]
  crepusk-reminders --list [--format text|json]
  crepusk-reminders --remove N | --clear | --enable N | --disable N
  crepusk-reminders --run
Jeden Tag eine Desktop-Benachrichtigung zu einem Ereignis der Sonne, plus
einem Versatz.
EVENT  sunrise, sunset, civil_dawn, civil_dusk, nautical_..., astronomical_...,
       solar_noon, golden_morning_start, ..., blue_evening_end
PLACE (Vorgabe: der Ort, mit dem das Fenster öffnet, so wie er jetzt ist)
  --city &quot;NAME, STATE&quot;  --place TEXT  --lat 40.45N --lon 74.00W --zone EST
  --dst auto|on|off  --tz ZONEID  --method almanac|precise
  --run    weiterlaufen und jede Erinnerung zeigen, wenn sie fällig ist
  --now TIME   mit --run: die Uhr bei TIME starten (2026-12-17T16:20-07:00)
Die Erinnerungen stehen in ~/.config/crepusk/reminders.json.
Beispiel:
  crepusk-reminders --add sunset --offset -0:30 --city &quot;Denver, CO&quot;
Exit-Status: 0 erledigt, 1 fehlgeschlagen, 2 Aufruffehler.
</translation>
    </message>
    <message>
        <source>cannot read %1: %2; the reminders stay as they were</source>
        <translation>%1 kann nicht gelesen werden: %2; die Erinnerungen bleiben unverändert</translation>
    </message>
    <message>
        <source>%1: %2 (not shown: %3)</source>
        <translation>%1: %2 (nicht angezeigt: %3)</translation>
    </message>
    <message>
        <source>skipped reminder %1 (%2 %3 at %4): its moment %5 passed %6 minutes ago, while the computer slept or the clock was set</source>
        <translation>Erinnerung %1 (%2 %3 in %4) übersprungen: ihr Zeitpunkt %5 ist seit %6 Minuten vorbei, während der Rechner im Ruhezustand war oder die Uhr gestellt wurde</translation>
    </message>
    <message>
        <source>cannot set an alarm on the system clock</source>
        <translation>auf der Systemuhr kann kein Wecker gestellt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>Used for one hour only; &quot;%n hours&quot; for every other number.</extracomment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Hours and minutes: &quot;1 hour 15 minutes&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Bürgerliche Morgendämmerung</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Bürgerliche Abenddämmerung</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Nautische Morgendämmerung</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Nautische Abenddämmerung</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Astronomische Morgendämmerung</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Astronomische Abenddämmerung</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Wahrer Mittag</translation>
    </message>
    <message>
        <source>Morning golden hour</source>
        <translation>Goldene Stunde am Morgen</translation>
    </message>
    <message>
        <source>End of the morning golden hour</source>
        <translation>Ende der Goldenen Stunde am Morgen</translation>
    </message>
    <message>
        <source>Evening golden hour</source>
        <translation>Goldene Stunde am Abend</translation>
    </message>
    <message>
        <source>End of the evening golden hour</source>
        <translation>Ende der Goldenen Stunde am Abend</translation>
    </message>
    <message>
        <source>Morning blue hour</source>
        <translation>Blaue Stunde am Morgen</translation>
    </message>
    <message>
        <source>End of the morning blue hour</source>
        <translation>Ende der Blauen Stunde am Morgen</translation>
    </message>
    <message>
        <source>Evening blue hour</source>
        <translation>Blaue Stunde am Abend</translation>
    </message>
    <message>
        <source>End of the evening blue hour</source>
        <translation>Ende der Blauen Stunde am Abend</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation>bürgerliche Morgendämmerung</translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation>bürgerliche Abenddämmerung</translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation>nautische Morgendämmerung</translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation>nautische Abenddämmerung</translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation>astronomische Morgendämmerung</translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation>astronomische Abenddämmerung</translation>
    </message>
    <message>
        <source>solar noon</source>
        <translation>wahrer Mittag</translation>
    </message>
    <message>
        <source>morning golden hour</source>
        <translation>Goldene Stunde am Morgen</translation>
    </message>
    <message>
        <source>end of the morning golden hour</source>
        <translation>Ende der Goldenen Stunde am Morgen</translation>
    </message>
    <message>
        <source>evening golden hour</source>
        <translation>Goldene Stunde am Abend</translation>
    </message>
    <message>
        <source>end of the evening golden hour</source>
        <translation>Ende der Goldenen Stunde am Abend</translation>
    </message>
    <message>
        <source>morning blue hour</source>
        <translation>Blaue Stunde am Morgen</translation>
    </message>
    <message>
        <source>end of the morning blue hour</source>
        <translation>Ende der Blauen Stunde am Morgen</translation>
    </message>
    <message>
        <source>evening blue hour</source>
        <translation>Blaue Stunde am Abend</translation>
    </message>
    <message>
        <source>end of the evening blue hour</source>
        <translation>Ende der Blauen Stunde am Abend</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 jetzt</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 %2 ago</source>
        <translation>%1 vor %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (%4)</source>
        <translation>%1: %2 um %3 (%4)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>--%1 takes degrees.minutes and %2 or %3, as in %4; &quot;%5&quot; is not</source>
        <translation>--%1 erwartet Grad.Minuten und %2 oder %3, wie in %4; &quot;%5&quot; passt nicht</translation>
    </message>
    <message>
        <source>--%1 %2 is out of range (at most %3 degrees, minutes below 60)</source>
        <translation>--%1 %2 liegt außerhalb des Bereichs (höchstens %3 Grad, Minuten unter 60)</translation>
    </message>
    <message>
        <source>--zone %1 is out of range (offsets run from -12:00 to +14:00)</source>
        <translation>--zone %1 liegt außerhalb des Bereichs (Versätze reichen von -12:00 bis +14:00)</translation>
    </message>
    <message>
        <source>unknown zone &quot;%1&quot;; the zones are the codes of the location dialog&apos;s list, such as EST, WUT or E09, or an offset such as +5:45</source>
        <translation>unbekannte Zone &quot;%1&quot;; Zonen sind die Kürzel aus der Liste des Ortsdialogs, etwa EST, WUT oder E09, oder ein Versatz wie +5:45</translation>
    </message>
    <message>
        <source>--dst takes auto, on or off, not &quot;%1&quot;</source>
        <translation>--dst erwartet auto, on oder off, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--format takes text, csv, ics, json, svg or png, not &quot;%1&quot;</source>
        <translation>--format erwartet text, csv, ics, json, svg oder png, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>YYYY, as 2025</source>
        <translation>YYYY, etwa 2025</translation>
    </message>
    <message>
        <source>YYYY-MM, as 2025-03</source>
        <translation>YYYY-MM, etwa 2025-03</translation>
    </message>
    <message>
        <source>YYYY-MM-DD, as 2025-03-01</source>
        <translation>YYYY-MM-DD, etwa 2025-03-01</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &quot;%3&quot;</source>
        <translation>--%1 erwartet %2, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--%1 %2 is not a day of the calendar</source>
        <translation>--%1 %2 ist kein Tag des Kalenders</translation>
    </message>
    <message>
        <source>--method takes almanac or precise, not &quot;%1&quot;</source>
        <translation>--method erwartet almanac oder precise, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 erwartet eine Zahl von %2 bis %3, nicht &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--columns: no column &quot;%1&quot;; the columns are %2, or all</source>
        <translation>--columns: keine Spalte &quot;%1&quot;; die Spalten sind %2 oder all</translation>
    </message>
    <message>
        <source>--%1 takes [+-]H:MM up to 24:00, as -0:30, not &quot;%2&quot;</source>
        <translation>--%1 erwartet [+-]H:MM bis 24:00, etwa -0:30, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a local time YYYY-MM-DDTHH:MM[:SS], optionally with Z or +HH:MM, as 2026-03-29T01:30; &quot;%2&quot; is not one</source>
        <translation>--%1 erwartet eine Ortszeit YYYY-MM-DDTHH:MM[:SS], wahlweise mit Z oder +HH:MM, etwa 2026-03-29T01:30; &quot;%2&quot; ist keine</translation>
    </message>
    <message>
        <source>--%1 takes one of %2; &quot;%3&quot; is not one</source>
        <translation>--%1 erwartet eines von %2; &quot;%3&quot; gehört nicht dazu</translation>
    </message>
    <message>
        <source>--events takes one or more of %1; &quot;%2&quot; is not one</source>
        <translation>--events erwartet eines oder mehrere von %1; &quot;%2&quot; gehört nicht dazu</translation>
    </message>
    <message>
        <source>--is takes day, civil, nautical, astronomical or night, not &quot;%1&quot;</source>
        <translation>--is erwartet day, civil, nautical, astronomical oder night, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--events and --alarm go with a table of --format ics</source>
        <translation>--events und --alarm gehören zu einer Tabelle mit --format ics</translation>
    </message>
    <message>
        <source>--events names %1 twice</source>
        <translation>--events nennt %1 zweimal</translation>
    </message>
    <message>
        <source>--seasons and --extremes make tables; they do not go with --next, --wait, --is or --state</source>
        <translation>--seasons und --extremes erzeugen Tabellen; sie passen nicht zu --next, --wait, --is oder --state</translation>
    </message>
    <message>
        <source>--seasons lists the year&apos;s four moments; --extremes, --columns, --angle, --elevation, --events, --alarm and the moon do not go with it</source>
        <translation>--seasons listet die vier Zeitpunkte des Jahres; --extremes, --columns, --angle, --elevation, --events, --alarm und der Mond passen nicht dazu</translation>
    </message>
    <message>
        <source>--extremes notes the days of a table, which --moon-phases does not write</source>
        <translation>--extremes vermerkt die Tage einer Tabelle, die --moon-phases nicht schreibt</translation>
    </message>
    <message>
        <source>--extremes notes the records of a year: give --year</source>
        <translation>--extremes vermerkt die Rekorde eines Jahres: geben Sie --year an</translation>
    </message>
    <message>
        <source>--extremes notes days in text, csv and json tables, not in ics</source>
        <translation>--extremes vermerkt Tage in Tabellen als text, csv und json, nicht in ics</translation>
    </message>
    <message>
        <source>give one of --next, --wait, --is and --state</source>
        <translation>geben Sie eine der Optionen --next, --wait, --is oder --state an</translation>
    </message>
    <message>
        <source>--%1 %2 needs the sun&apos;s altitude: give --angle DEGREES</source>
        <translation>--%1 %2 braucht die Höhe der Sonne: geben Sie --angle DEGREES an</translation>
    </message>
    <message>
        <source>--offset goes with --next or --wait</source>
        <translation>--offset gehört zu --next oder --wait</translation>
    </message>
    <message>
        <source>--now goes with --next, --is or --state</source>
        <translation>--now gehört zu --next, --is oder --state</translation>
    </message>
    <message>
        <source>--date, --month and --year make tables; they do not go with --next, --wait, --is or --state</source>
        <translation>--date, --month und --year erzeugen Tabellen; sie passen nicht zu --next, --wait, --is oder --state</translation>
    </message>
    <message>
        <source>--format goes with a table or --next</source>
        <translation>--format gehört zu einer Tabelle oder zu --next</translation>
    </message>
    <message>
        <source>--next writes text or json</source>
        <translation>--next schreibt text oder json</translation>
    </message>
    <message>
        <source>--output goes with a table, --next or --state</source>
        <translation>--output gehört zu einer Tabelle, zu --next oder zu --state</translation>
    </message>
    <message>
        <source>--moon-phases lists the phases alone: no --moon, --columns, --angle, --events or question with it</source>
        <translation>--moon-phases listet nur die Phasen: kein --moon, --columns, --angle, --events und keine Frage dazu</translation>
    </message>
    <message>
        <source>--step takes minutes from 1m to 60m (or 1h), as 10m, not &quot;%1&quot;</source>
        <translation>--step erwartet Minuten von 1m bis 60m (oder 1h), etwa 10m, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--chart takes year, day or path, not &quot;%1&quot;</source>
        <translation>--chart erwartet year, day oder path, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--chart draws a picture: --format svg or png</source>
        <translation>--chart zeichnet ein Bild: --format svg oder png</translation>
    </message>
    <message>
        <source>--chart day and --chart path draw one day: give --date</source>
        <translation>--chart day und --chart path zeichnen einen Tag: geben Sie --date an</translation>
    </message>
    <message>
        <source>--%1 goes with --at or --track</source>
        <translation>--%1 gehört zu --at oder --track</translation>
    </message>
    <message>
        <source>give one of --at and --track</source>
        <translation>geben Sie --at oder --track an, nicht beides</translation>
    </message>
    <message>
        <source>--at and --track give positions; --next, --wait, --is, --state, --chart, --seasons, --extremes, the moon&apos;s table options, --columns, --angle, --events, --alarm and --elevation do not go with them</source>
        <translation>--at und --track geben Positionen aus; --next, --wait, --is, --state, --chart, --seasons, --extremes, die Mond-Optionen der Tabelle, --columns, --angle, --events, --alarm und --elevation passen nicht dazu</translation>
    </message>
    <message>
        <source>--at and --track write text, csv or json</source>
        <translation>--at und --track schreiben text, csv oder json</translation>
    </message>
    <message>
        <source>--at names its own day; --date, --month and --year do not go with it</source>
        <translation>--at nennt seinen eigenen Tag; --date, --month und --year passen nicht dazu</translation>
    </message>
    <message>
        <source>--step goes with --track</source>
        <translation>--step gehört zu --track</translation>
    </message>
    <message>
        <source>--track follows one day: give --date (default: today)</source>
        <translation>--track folgt einem Tag: geben Sie --date an (Vorgabe: heute)</translation>
    </message>
    <message>
        <source>--body takes sun or moon, not &quot;%1&quot;</source>
        <translation>--body erwartet sun oder moon, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--object-height gives the sun&apos;s shadow; the moon&apos;s is not given</source>
        <translation>--object-height gibt den Schatten der Sonne an; der des Mondes wird nicht angegeben</translation>
    </message>
    <message>
        <source>--width and --height go with --format svg or png</source>
        <translation>--width und --height gehören zu --format svg oder png</translation>
    </message>
    <message>
        <source>--columns and --angle go with a table, not with a picture</source>
        <translation>--columns und --angle gehören zu einer Tabelle, nicht zu einem Bild</translation>
    </message>
    <message>
        <source>--seasons, --extremes, --moon and --moon-phases go with a table, not with a picture</source>
        <translation>--seasons, --extremes, --moon und --moon-phases gehören zu einer Tabelle, nicht zu einem Bild</translation>
    </message>
    <message>
        <source>--%1 takes a whole number of pixels from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 erwartet eine ganze Zahl von Pixeln von %2 bis %3, nicht &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--list-places needs the name of a town, such as Utrecht</source>
        <translation>--list-places braucht den Namen eines Ortes, etwa Utrecht</translation>
    </message>
    <message>
        <source>--%1 does not go with --list-places, which takes --format text, csv or json and --output</source>
        <translation>--%1 passt nicht zu --list-places, das --format text, csv oder json und --output annimmt</translation>
    </message>
    <message>
        <source>--list-places writes text, csv or json</source>
        <translation>--list-places schreibt text, csv oder json</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (options start with --)</source>
        <translation>unerwartetes Argument &quot;%1&quot; (Optionen beginnen mit --)</translation>
    </message>
    <message>
        <source>--place needs the name of a town, such as Utrecht or &quot;Paris, France&quot;</source>
        <translation>--place braucht den Namen eines Ortes, etwa Utrecht oder &quot;Paris, France&quot;</translation>
    </message>
    <message>
        <source>--place cannot be combined with --city, --lat, --lon or --zone</source>
        <translation>--place kann nicht mit --city, --lat, --lon oder --zone kombiniert werden</translation>
    </message>
    <message>
        <source>--city cannot be combined with --lat, --lon or --zone</source>
        <translation>--city kann nicht mit --lat, --lon oder --zone kombiniert werden</translation>
    </message>
    <message>
        <source>a place by coordinates needs all three of --lat, --lon and --zone</source>
        <translation>ein Ort nach Koordinaten braucht alle drei: --lat, --lon und --zone</translation>
    </message>
    <message>
        <source>--tz needs a time-zone id, such as Europe/Amsterdam</source>
        <translation>--tz braucht eine Zeitzonen-ID, etwa Europe/Amsterdam</translation>
    </message>
    <message>
        <source>give one of --date, --month and --year</source>
        <translation>geben Sie eine der Optionen --date, --month oder --year an</translation>
    </message>
    <message>
        <source>no city file (CITIES.TXT, city.txt) could be opened in %1</source>
        <translation>in %1 konnte keine Städtedatei (CITIES.TXT, city.txt) geöffnet werden</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; names %n cities: %2; give one with its state or country</source>
        <translation>
            <numerusform>&quot;%1&quot; bezeichnet %n Stadt: %2; geben Sie eine mit Bundesstaat oder Land an</numerusform>
            <numerusform>&quot;%1&quot; bezeichnet %n Städte: %2; geben Sie eine mit Bundesstaat oder Land an</numerusform>
        </translation>
    </message>
    <message>
        <source>no city &quot;%1&quot; in CITIES.TXT or city.txt in %2</source>
        <translation>keine Stadt &quot;%1&quot; in CITIES.TXT oder city.txt in %2</translation>
    </message>
    <message>
        <source>no city &quot;%1&quot; in CITIES.TXT or city.txt in %2: %3</source>
        <translation>keine Stadt &quot;%1&quot; in CITIES.TXT oder city.txt in %2: %3</translation>
    </message>
    <message>
        <source>there is no default place: no city file could be opened in %1</source>
        <translation>es gibt keinen Standardort: in %1 konnte keine Städtedatei geöffnet werden</translation>
    </message>
    <message>
        <source>there is no default place: %1</source>
        <translation>es gibt keinen Standardort: %1</translation>
    </message>
    <message>
        <source>there is no default place: %1 in %2 lists no city</source>
        <translation>es gibt keinen Standardort: %1 in %2 enthält keine Stadt</translation>
    </message>
    <message>
        <source>the zone code &quot;%1&quot; of %2 is not in the zone list; %3 is used, as in the window</source>
        <translation>das Zonenkürzel &quot;%1&quot; von %2 steht nicht in der Zonenliste; %3 wird verwendet, wie im Fenster</translation>
    </message>
    <message numerus="yes">
        <source>no place &quot;%1&quot; among the %n places of the gazetteer</source>
        <translation>
            <numerusform>kein Ort &quot;%1&quot; unter dem %n Ort des Ortsverzeichnisses</numerusform>
            <numerusform>kein Ort &quot;%1&quot; unter den %n Orten des Ortsverzeichnisses</numerusform>
        </translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database</source>
        <translation>die Zeitzone &quot;%1&quot; von %2 ist nicht in der Zeitzonendatenbank dieses Rechners</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one place; this table is for %2; narrow it as in --place &quot;NAME, STATE&quot; or --list-places</source>
        <translation>&quot;%1&quot; bezeichnet mehr als einen Ort; diese Tabelle gilt für %2; grenzen Sie ihn ein wie in --place &quot;NAME, STATE&quot; oder mit --list-places</translation>
    </message>
    <message>
        <source>also %1</source>
        <translation>außerdem %1</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; (--tz) is not in this computer&apos;s time-zone database</source>
        <translation>die Zeitzone &quot;%1&quot; (--tz) ist nicht in der Zeitzonendatenbank dieses Rechners</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database; daylight saving follows the rule of the United States</source>
        <translation>die Zeitzone &quot;%1&quot; von %2 ist nicht in der Zeitzonendatenbank dieses Rechners; die Sommerzeit folgt der Regel der Vereinigten Staaten</translation>
    </message>
    <message>
        <source>no %1 at %2 within %3 days after %4</source>
        <translation>%1 kommt in %2 innerhalb von %3 Tagen nach %4 nicht vor</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot wait on the system clock: %1</source>
        <translation>auf die Systemuhr kann nicht gewartet werden: %1</translation>
    </message>
    <message>
        <source>warning: woke %1 s after %2, which had passed (suspended?)</source>
        <translation>Warnung: %1 s nach %2 aufgewacht, das schon vorbei war (Ruhezustand?)</translation>
    </message>
    <message>
        <source>%1 (see crepusk-table --help)</source>
        <translation>%1 (siehe crepusk-table --help)</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is &quot;%1&quot;, not a number of seconds since 1970 up to the end of year 9999</source>
        <translation>SOURCE_DATE_EPOCH ist &quot;%1&quot;, keine Zahl von Sekunden seit 1970 bis zum Ende des Jahres 9999</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>warning: %1 left out of the iCalendar file: its UTC date lies outside 0001-01-01..9999-12-31</source>
        <translation>Warnung: %1 fehlt in der iCalendar-Datei: das UTC-Datum liegt außerhalb von 0001-01-01..9999-12-31</translation>
    </message>
    <message numerus="yes">
        <source>warning: %1 and %n more left out of the iCalendar file: their UTC date lies outside 0001-01-01..9999-12-31</source>
        <translation>
            <numerusform>Warnung: %1 und %n weiteres fehlen in der iCalendar-Datei: deren UTC-Datum liegt außerhalb von 0001-01-01..9999-12-31</numerusform>
            <numerusform>Warnung: %1 und %n weitere fehlen in der iCalendar-Datei: deren UTC-Datum liegt außerhalb von 0001-01-01..9999-12-31</numerusform>
        </translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 up to %3, not &quot;%4&quot;</source>
        <translation>--%1 erwartet eine Zahl von %2 bis %3, nicht &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a number over %2 up to %3, not &quot;%4&quot;</source>
        <translation>--%1 erwartet eine Zahl größer als %2 und höchstens %3, nicht &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a day of the calendar, YYYY-MM-DD, not &quot;%2&quot;</source>
        <translation>--%1 erwartet einen Kalendertag, YYYY-MM-DD, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with --find-azimuth or --toward</source>
        <translation>--%1 gehört zu --find-azimuth oder --toward</translation>
    </message>
    <message>
        <source>give one of --find-azimuth and --toward</source>
        <translation>geben Sie genau eine der Optionen --find-azimuth und --toward an</translation>
    </message>
    <message>
        <source>--%1 does not go with --find-azimuth or --toward</source>
        <translation>--%1 passt nicht zu --find-azimuth oder --toward</translation>
    </message>
    <message>
        <source>--find-azimuth and --toward write text, csv or json</source>
        <translation>--find-azimuth und --toward schreiben text, csv oder json</translation>
    </message>
    <message>
        <source>--toward takes LAT,LON in decimal degrees (40.7484,-73.9857) or with direction letters (40.44N,73.59W); &quot;%1&quot; is not one</source>
        <translation>--toward erwartet LAT,LON in Dezimalgrad (40.7484,-73.9857) oder mit Richtungsbuchstaben (40.44N,73.59W); &quot;%1&quot; ist keine solche Angabe</translation>
    </message>
    <message>
        <source>--event takes rise, set or any, not &quot;%1&quot;</source>
        <translation>--event erwartet rise, set oder any, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--phase-min keeps the moon&apos;s matches of a lit fraction: give --body moon</source>
        <translation>--phase-min behält die Treffer des Mondes ab einem beleuchteten Anteil: geben Sie --body moon an</translation>
    </message>
    <message>
        <source>--from and --to go together</source>
        <translation>--from und --to gehören zusammen</translation>
    </message>
    <message>
        <source>give --from and --to, or one of --date, --month and --year</source>
        <translation>geben Sie --from und --to an oder eine der Optionen --date, --month oder --year</translation>
    </message>
    <message>
        <source>--to names a day before --from</source>
        <translation>--to nennt einen Tag vor --from</translation>
    </message>
    <message>
        <source>the search covers at most 100 years</source>
        <translation>die Suche umfasst höchstens 100 Jahre</translation>
    </message>
    <message>
        <source>--toward %1,%2 is the place itself or its antipode: no one direction leads there</source>
        <translation>--toward %1,%2 ist der Ort selbst oder sein Gegenpunkt: keine einzelne Richtung führt dorthin</translation>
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
        <translation>Aufruf: crepusk-table [PLACE] [PERIOD] [OUTPUT] [SKY|FIND|SCRIPTS] [--version]
PLACE  --city &quot;NAME, STATE&quot;  Stadt der Städtedateien (Vorgabe: wie im Fenster)
  --place TEXT         Ort nach Namen (Utrecht); Liste: --list-places TEXT
  --lat 40.45N --lon 74.00W --zone EST|+5:45   wie im Ortsdialog
  --dst auto|on|off    Sommerzeit nach der Regel des Ortes, immer, nie
  --tz ZONEID          auto folgt den Daten dieser Zone (Europe/Amsterdam)
PERIOD  --date 2025-03-01 | --month 2025-03 | --year 2025 (sonst dieser Monat)
  --seasons  Tagundnachtgleichen und Sonnenwenden   --extremes  Rekordtage
SKY  --at 2026-06-21T15:00 | --track --step 10m  --body moon  --object-height 2
FIND  --find-azimuth DEG | --toward LAT,LON  --tolerance 1  --event rise|set|any
  --altitude DEG  --from DAY --to DAY (sonst dieses Jahr)  --phase-min 0.9
OUTPUT  --format text|csv|ics|json|svg|png  --output FILE  --columns LIST|all
  --clock classic|locale|24  Uhr im Text: 6:28p, Gebietsschema, 18:28 (Vorgabe)
  --chart year|day|path --width 1000 --height 600   svg, png: ein Bild
  --moon               auch Mondauf-/untergang, Phase; --moon-phases: nur Phasen
  --method almanac|precise  --elevation METRES  --angle DEG  --standard-time
  --events LIST --alarm -0:30  ics: diese Ereignisse (sunrise,sunset), ein Alarm
SCRIPTS (EVENT: eine Zeitspalte: sunrise, civil_dusk, solar_noon, golden_...)
  --next EVENT         nächstes EVENT plus --offset [+-]H:MM (oder json)
  --wait EVENT         bis dahin schlafen (auch --offset), nach der Uhrzeit
  --is day|civil|nautical|astronomical|night   0, wenn ja; --state: welcher
  --now 2026-03-29T01:30   Antwort für diese Ortszeit, nicht die der Uhr
z. B.: crepusk-table --place Utrecht --wait sunset --offset -0:30 &amp;&amp; lights-on
Exit-Status: 0 erledigt (oder ja), 1 fehlgeschlagen (oder nein), 2 Aufruffehler.
</translation>
    </message>
    <message>
        <source>--clock takes classic, locale or 24, not &quot;%1&quot;</source>
        <translation>--clock erwartet classic, locale oder 24, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables, not of a picture</source>
        <translation>--clock bestimmt die Uhrzeiten in Texttabellen, nicht in einem Bild</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables; csv, json and ics keep their ISO times</source>
        <translation>--clock bestimmt die Uhrzeiten in Texttabellen; csv, json und ics behalten ihre ISO-Zeiten</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables, not the answers of --at, --next, --wait, --is or --state</source>
        <translation>--clock bestimmt die Uhrzeiten in Texttabellen, nicht die Antworten von --at, --next, --wait, --is oder --state</translation>
    </message>
    <message>
        <source>cannot draw pictures: %1</source>
        <translation>Bilder können nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>at azimuth %1 ± %2</source>
        <extracomment>Where a search looks: %1 an azimuth, %2 the tolerance either side (degrees).</extracomment>
        <translation>bei Azimut %1 ± %2</translation>
    </message>
    <message>
        <source>toward %1 (bearing %2, %3 km) ± %4</source>
        <extracomment>Where a search looks: %1 a point, %2 the bearing to it, %3 its distance in km, %4 the tolerance either side (degrees).</extracomment>
        <translation>in Richtung %1 (Azimut %2, %3 km) ± %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon rises %3</source>
        <extracomment>%1 and %2 days (YYYY-MM-DD); %3 where (&quot;at azimuth 299.00° ± 1.00°&quot;).</extracomment>
        <translation>kein Tag von %1 bis %2, an dem der Mond %3 aufgeht</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun rises %3</source>
        <translation>kein Tag von %1 bis %2, an dem die Sonne %3 aufgeht</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon sets %3</source>
        <translation>kein Tag von %1 bis %2, an dem der Mond %3 untergeht</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun sets %3</source>
        <translation>kein Tag von %1 bis %2, an dem die Sonne %3 untergeht</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon rises or sets %3</source>
        <translation>kein Tag von %1 bis %2, an dem der Mond %3 auf- oder untergeht</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun rises or sets %3</source>
        <translation>kein Tag von %1 bis %2, an dem die Sonne %3 auf- oder untergeht</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon climbs through %3 %4</source>
        <extracomment>%1 and %2 days (YYYY-MM-DD); %3 an altitude (&quot;10.00°&quot;); %4 where (&quot;at azimuth 99.00° ± 1.00°&quot;).</extracomment>
        <translation>kein Tag von %1 bis %2, an dem der Mond %4 aufsteigend die Höhe %3 durchläuft</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun climbs through %3 %4</source>
        <translation>kein Tag von %1 bis %2, an dem die Sonne %4 aufsteigend die Höhe %3 durchläuft</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon sinks through %3 %4</source>
        <translation>kein Tag von %1 bis %2, an dem der Mond %4 absteigend die Höhe %3 durchläuft</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun sinks through %3 %4</source>
        <translation>kein Tag von %1 bis %2, an dem die Sonne %4 absteigend die Höhe %3 durchläuft</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon crosses through %3 %4</source>
        <translation>kein Tag von %1 bis %2, an dem der Mond %4 die Höhe %3 durchläuft</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun crosses through %3 %4</source>
        <translation>kein Tag von %1 bis %2, an dem die Sonne %4 die Höhe %3 durchläuft</translation>
    </message>
</context>
<context>
    <name>crepusk::AboutBox</name>
    <message>
        <source>Sunrise and sunset times for a place and day</source>
        <extracomment>The program&apos;s one-line description.</extracomment>
        <translation>Zeiten von Sonnenaufgang und Sonnenuntergang für einen Ort und Tag</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <extracomment>A placeholder; the box shows &quot;About Crepusk&quot; before it opens.</extracomment>
        <translation>Über MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <extracomment>The accessible name of the program&apos;s icon; %1 is the program&apos;s name.</extracomment>
        <translation>Symbol von %1</translation>
    </message>
    <message>
        <source>Application Title</source>
        <extracomment>Placeholders, replaced before the box shows.</extracomment>
        <translation>Programmtitel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>App Description</source>
        <translation>Programmbeschreibung</translation>
    </message>
    <message>
        <source>Warning: ...</source>
        <translation>Warnung: ...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please visit our Website.<byte value="xd"/>
Email: %2</source>
        <extracomment>%1 is the maker&apos;s web address, %2 the maker&apos;s e-mail address.</extracomment>
        <translation>%1<byte value="xd"/>
Besuchen Sie unsere Website.<byte value="xd"/>
E-Mail: %2</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>crepusk::CalendarMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is written without %n event(s) whose UTC date lies outside 0001-01-01..9999-12-31, which an iCalendar file cannot hold: %2.</source>
        <extracomment>%1 is the file written, %n the number of events left out, %2 the first of them (with &quot;, ...&quot; when there are more).</extracomment>
        <translation>
            <numerusform>„%1“ wurde ohne %n Ereignis geschrieben, dessen UTC-Datum außerhalb von 0001-01-01..9999-12-31 liegt, was eine iCalendar-Datei nicht fassen kann: %2.</numerusform>
            <numerusform>„%1“ wurde ohne %n Ereignisse geschrieben, deren UTC-Datum außerhalb von 0001-01-01..9999-12-31 liegt, was eine iCalendar-Datei nicht fassen kann: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::Catalogue</name>
    <message>
        <source>The time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database.

Daylight saving for this place follows the rule of the United States.</source>
        <extracomment>%1 is a time zone (&quot;Europe/Paris&quot;), %2 the place&apos;s name or &quot;this place&quot;.</extracomment>
        <translation>Die Zeitzone „%1“ von %2 ist nicht in der Zeitzonendatenbank dieses Rechners.

Die Sommerzeit dieses Ortes folgt der Regel der Vereinigten Staaten.</translation>
    </message>
    <message>
        <source>this place</source>
        <translation>diesem Ort</translation>
    </message>
    <message>
        <source>CITIES.TXT could not be opened.</source>
        <translation>CITIES.TXT konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Reading %1 failed part-way (%2). The cities read before the failure are listed.</source>
        <extracomment>%1 is the city file, %2 the system&apos;s reason.</extracomment>
        <translation>Das Lesen von %1 ist mittendrin fehlgeschlagen (%2). Die bis dahin gelesenen Städte werden aufgeführt.</translation>
    </message>
    <message>
        <source>

Correct the %1 and try again; nothing was written.</source>
        <translation>

Korrigieren Sie %1 und versuchen Sie es erneut; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1
The cities already in the file are kept.</source>
        <extracomment>%1 is why the city file could not be written.</extracomment>
        <translation>%1
Die Städte, die schon in der Datei stehen, bleiben erhalten.</translation>
    </message>
    <message>
        <source>%1
The default city was not changed.</source>
        <extracomment>%1 is why the city file could not be written.</extracomment>
        <translation>%1
Die Standardstadt wurde nicht geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2 cities. The first %2 are listed; %n more lines were left out.</source>
        <extracomment>%1 is the city file, %2 the most cities a list holds; %n lines left out.</extracomment>
        <translation>
            <numerusform>%1 enthält mehr als %2 Städte. Die ersten %2 werden aufgeführt; %n weitere Zeile wurde ausgelassen.</numerusform>
            <numerusform>%1 enthält mehr als %2 Städte. Die ersten %2 werden aufgeführt; %n weitere Zeilen wurden ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::CityFile</name>
    <message>
        <source>Could not write the city file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the city file, %2 the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>Die Städtedatei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a city file may hold; it was not read.</source>
        <extracomment>%1 is the city file, %2 the largest size it may have, in megabytes.</extracomment>
        <translation>%1 ist größer als %2 MB, mehr als eine Städtedatei umfassen darf; sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 The part of the line written could not be removed.</source>
        <extracomment>%1 is a sentence saying the city file could not be written.</extracomment>
        <translation>%1 Der bereits geschriebene Teil der Zeile konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>City name is empty.</source>
        <translation>Der Stadtname ist leer.</translation>
    </message>
    <message>
        <source>City name must not begin with &quot;*&quot;.</source>
        <translation>Der Stadtname darf nicht mit „*“ beginnen.</translation>
    </message>
    <message>
        <source>City name must not hold a TAB or a line break.</source>
        <translation>Der Stadtname darf weder einen Tabulator (TAB) noch einen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>City name must not hold a control character.</source>
        <translation>Der Stadtname darf kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>City name must not hold a comma.</source>
        <translation>Der Stadtname darf kein Komma enthalten.</translation>
    </message>
    <message>
        <source>City name holds %1, which a city file cannot store.</source>
        <extracomment>%1 a character and its code point: &quot;ā&quot; (U+0101).</extracomment>
        <translation>Der Stadtname enthält %1; dieses Zeichen kann eine Städtedatei nicht speichern.</translation>
    </message>
    <message>
        <source>City name holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <extracomment>%1 a byte&apos;s value: 0xFF.</extracomment>
        <translation>Der Stadtname enthält das Byte %1 (kein gültiges UTF-8), das eine Städtedatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>State or country must not hold a TAB or a line break.</source>
        <translation>Der Bundesstaat oder das Land darf weder einen Tabulator (TAB) noch einen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>State or country must not hold a control character.</source>
        <translation>Der Bundesstaat oder das Land darf kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>State or country holds %1, which a city file cannot store.</source>
        <translation>Der Bundesstaat oder das Land enthält %1; dieses Zeichen kann eine Städtedatei nicht speichern.</translation>
    </message>
    <message>
        <source>State or country holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <translation>Der Bundesstaat oder das Land enthält das Byte %1 (kein gültiges UTF-8), das eine Städtedatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>State or country is longer than %1 characters.</source>
        <extracomment>%1 the most characters a state or country may have.</extracomment>
        <translation>Der Bundesstaat oder das Land ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>Time zone id must be ASCII letters, digits and &quot;/_+-.&quot; only.</source>
        <translation>Die Zeitzonen-ID darf nur aus ASCII-Buchstaben, Ziffern und „/_+-.“ bestehen.</translation>
    </message>
    <message>
        <source>Latitude direction must be &quot;N&quot; or &quot;S&quot;.</source>
        <translation>Die Breite (Richtung) muss „N“ oder „S“ sein.</translation>
    </message>
    <message>
        <source>Latitude degrees must be one or two digits.</source>
        <translation>Die Breite (Grad) muss ein- oder zweistellig sein.</translation>
    </message>
    <message>
        <source>Latitude minutes must be one or two digits.</source>
        <translation>Die Breite (Minuten) muss ein- oder zweistellig sein.</translation>
    </message>
    <message>
        <source>Longitude direction must be &quot;E&quot; or &quot;W&quot;.</source>
        <translation>Die Länge (Richtung) muss „E“ oder „W“ sein.</translation>
    </message>
    <message>
        <source>Longitude degrees must be one to three digits.</source>
        <translation>Die Länge (Grad) muss ein- bis dreistellig sein.</translation>
    </message>
    <message>
        <source>Longitude minutes must be one or two digits.</source>
        <translation>Die Länge (Minuten) muss ein- oder zweistellig sein.</translation>
    </message>
    <message>
        <source>Time zone code must not hold a TAB or a line break.</source>
        <translation>Das Zeitzonenkürzel darf weder einen Tabulator (TAB) noch einen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>Time zone holds %1, which a city file cannot store.</source>
        <translation>Die Zeitzone enthält %1; dieses Zeichen kann eine Städtedatei nicht speichern.</translation>
    </message>
    <message>
        <source>Time zone holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <translation>Die Zeitzone enthält das Byte %1 (kein gültiges UTF-8), das eine Städtedatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>Time zone code must be three characters.</source>
        <translation>Das Zeitzonenkürzel muss drei Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The %1 cannot be written to a city file.</source>
        <extracomment>A place refused for a reason without its own sentence; %1 the field to correct.</extracomment>
        <translation>Eine Städtedatei kann %1 nicht aufnehmen.</translation>
    </message>
    <message>
        <source>city name</source>
        <extracomment>The box to correct, as &quot;Correct the %1 and try again&quot; names it.</extracomment>
        <translation>den Stadtnamen</translation>
    </message>
    <message>
        <source>state or country</source>
        <translation>den Bundesstaat oder das Land</translation>
    </message>
    <message>
        <source>time zone id</source>
        <translation>die Zeitzonen-ID</translation>
    </message>
    <message>
        <source>latitude direction</source>
        <translation>die Breite (Richtung)</translation>
    </message>
    <message>
        <source>latitude degrees</source>
        <translation>die Breite (Grad)</translation>
    </message>
    <message>
        <source>latitude minutes</source>
        <translation>die Breite (Minuten)</translation>
    </message>
    <message>
        <source>longitude direction</source>
        <translation>die Länge (Richtung)</translation>
    </message>
    <message>
        <source>longitude degrees</source>
        <translation>die Länge (Grad)</translation>
    </message>
    <message>
        <source>longitude minutes</source>
        <translation>die Länge (Minuten)</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>die Zeitzone</translation>
    </message>
</context>
<context>
    <name>crepusk::ClockText</name>
    <message>
        <source>none</source>
        <extracomment>What the window shows for the time of an event the day does not have.</extracomment>
        <translation>entfällt</translation>
    </message>
    <message>
        <source>%1 Standard Time (UTC%2)</source>
        <extracomment>%1 a zone&apos;s name without &quot;Time&quot; (&quot;Eastern&quot;), %2 its offset (&quot;-05:00&quot;).</extracomment>
        <translation>Normalzeit %1 (UTC%2)</translation>
    </message>
    <message>
        <source>%1 Daylight Time (UTC%2)</source>
        <extracomment>%1 a zone&apos;s name without &quot;Time&quot; (&quot;Eastern&quot;), %2 its summer offset (&quot;-04:00&quot;).</extracomment>
        <translation>Sommerzeit %1 (UTC%2)</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in the United States</source>
        <extracomment>%1 a zone&apos;s name (&quot;Eastern Time&quot;), %2 its standard offset (&quot;-05:00&quot;).</extracomment>
        <translation>%1 (UTC%2), Sommerzeit nach der Regel der Vereinigten Staaten</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in %3</source>
        <extracomment>%1 a zone&apos;s name (&quot;Eastern Time&quot;), %2 its standard offset (&quot;-05:00&quot;), %3 the time-zone database id whose rule it follows (&quot;Europe/Amsterdam&quot;).</extracomment>
        <translation>%1 (UTC%2), Sommerzeit nach der Regel von %3</translation>
    </message>
</context>
<context>
    <name>crepusk::Crepusk</name>
    <message>
        <source>No viewer could open the manual. In a terminal, &quot;man crepusk&quot; shows it; it is also at %1.</source>
        <translation>Kein Programm konnte das Handbuch öffnen. In einem Terminal zeigt „man crepusk“ es an; es liegt auch unter %1.</translation>
    </message>
</context>
<context>
    <name>crepusk::DayChart</name>
    <message>
        <source>The sun stands highest at %1, %2° above the horizon.</source>
        <extracomment>%1 a clock time, %2 an altitude in degrees.</extracomment>
        <translation>Die Sonne steht um %1 am höchsten, %2° über dem Horizont.</translation>
    </message>
    <message>
        <source>It rises at %1 at azimuth %2° (%3).</source>
        <extracomment>%1 a clock time, %2 an azimuth in degrees, %3 a compass point such as ESE.</extracomment>
        <translation>Sie geht um %1 bei Azimut %2° (%3) auf.</translation>
    </message>
    <message>
        <source>It sets at %1 at azimuth %2° (%3).</source>
        <translation>Sie geht um %1 bei Azimut %2° (%3) unter.</translation>
    </message>
    <message>
        <source>The day is %1 h %2 min long.</source>
        <extracomment>%1 hours and %2 minutes of daylight.</extracomment>
        <translation>Der Tag ist %1 h %2 min lang.</translation>
    </message>
    <message>
        <source>The sun is up all day.</source>
        <translation>Die Sonne steht den ganzen Tag über dem Horizont.</translation>
    </message>
    <message>
        <source>The sun is down all day.</source>
        <translation>Die Sonne steht den ganzen Tag unter dem Horizont.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>%1: altitude</source>
        <extracomment>The title of the altitude picture; %1 the place and the day.</extracomment>
        <translation>%1: Höhe</translation>
    </message>
    <message>
        <source>%1: path in the sky</source>
        <extracomment>The title of the sky-path picture; %1 the place and the day.</extracomment>
        <translation>%1: Bahn am Himmel</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date in the day pictures&apos; titles, as a QDate format (&quot;d MMMM yyyy&quot;: 21 December 2026); the month&apos;s name is the language&apos;s.</extracomment>
        <translation>d. MMMM yyyy</translation>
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
        <translation>Höhe im Tagesverlauf</translation>
    </message>
    <message>
        <source>Path in the sky</source>
        <translation>Bahn am Himmel</translation>
    </message>
</context>
<context>
    <name>crepusk::DayTooltip</name>
    <message>
        <source>%1 (precise)</source>
        <extracomment>The first line of a day&apos;s tooltip (a place or a date) when the times are the precise method&apos;s.</extracomment>
        <translation>%1 (genau)</translation>
    </message>
    <message>
        <source>Solar noon %1, %2° high</source>
        <extracomment>%1 is the time of solar noon, %2 the sun&apos;s altitude in degrees.</extracomment>
        <translation>Wahrer Mittag %1, %2° hoch</translation>
    </message>
    <message>
        <source>Golden hours %1 to %2, %3 to %4</source>
        <extracomment>The morning&apos;s golden hour from %1 to %2, the evening&apos;s from %3 to %4.</extracomment>
        <translation>Goldene Stunden %1 bis %2, %3 bis %4</translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>zunehmende Sichel</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>erstes Viertel</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>zunehmender Dreiviertelmond</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>abnehmender Dreiviertelmond</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>letztes Viertel</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>abnehmende Sichel</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two times of the moon&apos;s rising (or setting) on one day.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>up all day</source>
        <extracomment>The moon&apos;s line of a day&apos;s tooltip: the moon stays above the horizon.</extracomment>
        <translation>den ganzen Tag über dem Horizont</translation>
    </message>
    <message>
        <source>down all day</source>
        <translation>den ganzen Tag unter dem Horizont</translation>
    </message>
    <message>
        <source>rise %1</source>
        <extracomment>%1 the moon&apos;s rising time (or two joined by &quot;and&quot;).</extracomment>
        <translation>Aufgang %1</translation>
    </message>
    <message>
        <source>set %1</source>
        <extracomment>%1 the moon&apos;s setting time (or two joined by &quot;and&quot;).</extracomment>
        <translation>Untergang %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <translation>kein Mondaufgang</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>kein Monduntergang</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 the percentage of the moon&apos;s disk lit.</extracomment>
        <translation>%1 % beleuchtet</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 a principal phase of the moon (&quot;full moon&quot;), %2 its time.</extracomment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The moon&apos;s line of a day&apos;s tooltip: %1 its parts, joined by &quot;, &quot;.</extracomment>
        <translation>Mond: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The sun is up all day</source>
        <translation>Die Sonne steht den ganzen Tag über dem Horizont</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>Die Sonne steht den ganzen Tag unter dem Horizont</translation>
    </message>
    <message>
        <source>No civil twilight</source>
        <translation>Keine bürgerliche Dämmerung</translation>
    </message>
    <message>
        <source>Day length %1</source>
        <extracomment>%1 the day&apos;s length, hours:minutes.</extracomment>
        <translation>Tageslänge %1</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <extracomment>%1 the time of sunrise, %2 of sunset.</extracomment>
        <translation>Sonnenaufgang %1, Sonnenuntergang %2</translation>
    </message>
    <message>
        <source>Civil dawn %1, civil dusk %2</source>
        <extracomment>%1 the time of civil dawn, %2 of civil dusk.</extracomment>
        <translation>Bürgerliche Morgendämmerung %1, bürgerliche Abenddämmerung %2</translation>
    </message>
</context>
<context>
    <name>crepusk::DayWindow</name>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Point at the day, or use Left and Right to move by ten minutes (with Shift by an hour).</source>
        <translation>Zeigen Sie auf den Tag, oder gehen Sie mit Links und Rechts in Schritten von zehn Minuten (mit Umschalt um eine Stunde).</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1: sun altitude %2°, azimuth %3° %4, shadow of 1 m %5; moon altitude %6°, azimuth %7° %8</source>
        <extracomment>%1 the time; the sun&apos;s altitude %2 (with refraction), azimuth %3, compass point %4, the shadow of a 1 m object %5; the moon&apos;s altitude %6, azimuth %7, compass point %8.</extracomment>
        <translation>%1: Sonnenhöhe %2°, Azimut %3° %4, Schatten von 1 m %5; Mondhöhe %6°, Azimut %7° %8</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <extracomment>The Day window&apos;s title; %1 the place and the day.</extracomment>
        <translation>Tag: %1</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Bahn</translation>
    </message>
</context>
<context>
    <name>crepusk::ExportFile</name>
    <message>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>crepusk::FileFilters</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
</context>
<context>
    <name>crepusk::FindDatesWindow</name>
    <message>
        <source>Find Dates</source>
        <translation>Tage suchen</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Gestirn</translation>
    </message>
    <message>
        <source>Rising or setting</source>
        <extracomment>Which crossings of the horizon (or of the altitude) count.</extracomment>
        <translation>Aufgang oder Untergang</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Untergang</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Azimuth in degrees from north</source>
        <translation>Azimut in Grad von Norden</translation>
    </message>
    <message>
        <source>0 is north, 90 east, 180 south, 270 west</source>
        <translation>0 ist Norden, 90 Osten, 180 Süden, 270 Westen</translation>
    </message>
    <message>
        <source>To&amp;ward a Place...</source>
        <translation>In Richtung eines &amp;Ortes...</translation>
    </message>
    <message>
        <source>Takes the direction toward a place found by name</source>
        <translation>Übernimmt die Richtung zu einem nach Namen gesuchten Ort</translation>
    </message>
    <message>
        <source>Direction toward</source>
        <translation>Richtung zum Ort</translation>
    </message>
    <message>
        <source>Tolerance in degrees either side</source>
        <translation>Toleranz in Grad nach beiden Seiten</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>At an a&amp;ltitude instead of the horizon:</source>
        <translation>In einer &amp;Höhe statt am Horizont:</translation>
    </message>
    <message>
        <source>Altitude of the centre in degrees</source>
        <translation>Höhe des Mittelpunkts in Grad</translation>
    </message>
    <message>
        <source>Dates found</source>
        <translation>Gefundene Tage</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>Beleuchtet</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>&amp;Gestirn:</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>E&amp;reignis:</translation>
    </message>
    <message>
        <source>A&amp;zimuth:</source>
        <translation>A&amp;zimut:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Toleranz:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>Type an azimuth, or take the direction toward a place.</source>
        <translation>Geben Sie einen Azimut ein oder übernehmen Sie die Richtung zu einem Ort.</translation>
    </message>
    <message>
        <source>%1 is the place itself or its antipode: no one direction leads there.</source>
        <extracomment>%1 a place&apos;s name.</extracomment>
        <translation>%1 ist der Ort selbst oder sein Gegenpunkt: keine einzelne Richtung führt dorthin.</translation>
    </message>
    <message>
        <source>Toward %1, %2 km away</source>
        <extracomment>%1 a place&apos;s name, %2 its distance in kilometres.</extracomment>
        <translation>Richtung %1, %2 km entfernt</translation>
    </message>
    <message>
        <source>%1 (UTC%2)</source>
        <extracomment>A time on the place&apos;s clock (%1) and the clock&apos;s offset from UTC (%2).</extracomment>
        <translation>%1 (UTC%2)</translation>
    </message>
    <message>
        <source>rise</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Untergang</translation>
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
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Nothing in %1: try another direction or a wider tolerance.</source>
        <extracomment>%1 a year.</extracomment>
        <translation>Nichts gefunden in %1: versuchen Sie eine andere Richtung oder eine größere Toleranz.</translation>
    </message>
    <message numerus="yes">
        <source>%n match in %1; a row picks its day in the calendar.</source>
        <extracomment>%n the number of days found, %1 a year.</extracomment>
        <translation>
            <numerusform>%n Treffer in %1; eine Zeile wählt ihren Tag im Kalender.</numerusform>
            <numerusform>%n Treffer in %1; eine Zeile wählt ihren Tag im Kalender.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches in %1; a row picks its day in the calendar.</source>
        <extracomment>%n the number of days found, %1 a year.</extracomment>
        <translation>
            <numerusform>%n Treffer in %1; eine Zeile wählt ihren Tag im Kalender.</numerusform>
            <numerusform>%n Treffer in %1; eine Zeile wählt ihren Tag im Kalender.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::FoundPlace</name>
    <message>
        <source>The time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database.

The place was not taken.</source>
        <extracomment>%1 is a time zone (&quot;Europe/Paris&quot;), %2 the place&apos;s name.</extracomment>
        <translation>Die Zeitzone „%1“ von %2 ist nicht in der Zeitzonendatenbank dieses Rechners.

Der Ort wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>The standard time of %1 (%2) is UTC%3, which has no entry in the zone list.

The place was not taken; crepusk-table --place computes it at its own offset.</source>
        <extracomment>%1 is the place&apos;s name, %2 its time zone, %3 an offset (&quot;+5:45&quot;).</extracomment>
        <translation>Die Normalzeit von %1 (%2) ist UTC%3, wofür die Zonenliste keinen Eintrag hat.

Der Ort wurde nicht übernommen; crepusk-table --place berechnet ihn mit seinem eigenen Versatz.</translation>
    </message>
    <message>
        <source>%1 cannot be held in a city file: %2

The place was not taken.</source>
        <extracomment>%1 is the place&apos;s name, %2 the reason.</extracomment>
        <translation>%1 kann nicht in einer Städtedatei stehen: %2

Der Ort wurde nicht übernommen.</translation>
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
        <translation>Stadt</translation>
    </message>
    <message>
        <source>City list</source>
        <translation>Städteliste</translation>
    </message>
    <message>
        <source> Add  to  List</source>
        <extracomment>A tall, narrow button: its text is laid out one letter under another, blanks included.</extracomment>
        <translation> In  die  Liste</translation>
    </message>
    <message>
        <source>Load    L i s t</source>
        <extracomment>A tall, narrow button: its text is laid out one letter under another, blanks included.</extracomment>
        <translation>Liste   laden</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Länge, Grad</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Länge, Minuten</translation>
    </message>
    <message>
        <source>Longitude direction</source>
        <translation>Länge, Richtung</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Breite, Grad</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Breite, Minuten</translation>
    </message>
    <message>
        <source>Latitude direction</source>
        <translation>Breite, Richtung</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Daylight Savings Auto Calulate</source>
        <translation>Sommerzeit automatisch berechnen</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The label of the date box.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Sunrise: 4:14am Sunset: 6:55p</source>
        <extracomment>A placeholder, replaced by the day&apos;s times before the dialog shows.</extracomment>
        <translation>Sonnenaufgang: 4:14am Sonnenuntergang: 6:55p</translation>
    </message>
    <message>
        <source>Save for Default</source>
        <translation>Als Standard speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>The button that takes the place and closes the dialog.</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Follows the daylight-saving rule of %1</source>
        <extracomment>%1 is a time zone (&quot;Europe/Amsterdam&quot;) or &quot;the United States&quot;.</extracomment>
        <translation>Folgt der Sommerzeitregel von %1</translation>
    </message>
    <message>
        <source>Sunrise: %1  Sunset: %2</source>
        <extracomment>The day&apos;s times in the place dialog: %1 the sunrise, %2 the sunset.</extracomment>
        <translation>Sonnenaufgang: %1  Sonnenuntergang: %2</translation>
    </message>
    <message>
        <source>the United States</source>
        <extracomment>Completes &quot;Follows the daylight-saving rule of %1&quot;.</extracomment>
        <translation>den Vereinigten Staaten</translation>
    </message>
    <message>
        <source>%1 is %2° from the meridian of %3 (%4): is the direction %5?</source>
        <extracomment>%1 the longitude typed (&quot;74°00′ E&quot;), %2 its distance in degrees from the meridian of the zone %3 (&quot;Eastern Time&quot;), which lies at %4 (&quot;75° W&quot;); %5 the direction letter that would fit, E or W, as typed in the box.</extracomment>
        <translation>%1 liegt %2° vom Meridian von %3 (%4) entfernt: ist die Richtung %5?</translation>
    </message>
</context>
<context>
    <name>crepusk::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Export &amp;Month...</source>
        <translation>&amp;Monat exportieren...</translation>
    </message>
    <message>
        <source>Saves the shown month&apos;s times as CSV or iCalendar</source>
        <translation>Speichert die Zeiten des angezeigten Monats als CSV oder iCalendar</translation>
    </message>
    <message>
        <source>Export &amp;Year...</source>
        <translation>&amp;Jahr exportieren...</translation>
    </message>
    <message>
        <source>Saves the shown year&apos;s times as CSV or iCalendar</source>
        <translation>Speichert die Zeiten des angezeigten Jahres als CSV oder iCalendar</translation>
    </message>
    <message>
        <source>Save Year &amp;Chart Picture...</source>
        <translation>Jahres&amp;diagramm als Bild speichern...</translation>
    </message>
    <message>
        <source>Saves the shown year&apos;s daylight chart as PNG or SVG</source>
        <translation>Speichert das Tageslichtdiagramm des angezeigten Jahres als PNG oder SVG</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation>&amp;Ort</translation>
    </message>
    <message>
        <source>&amp;Change Location...</source>
        <translation>&amp;Ort ändern...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Shows the place: city list, coordinates, zone</source>
        <translation>Zeigt den Ort: Städteliste, Koordinaten, Zone</translation>
    </message>
    <message>
        <source>&amp;Find a Place...</source>
        <translation>Ort &amp;suchen...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Searches the places of the world by name</source>
        <translation>Sucht Orte der ganzen Welt nach Namen</translation>
    </message>
    <message>
        <source>&amp;Save for Default</source>
        <translation>Als Stan&amp;dard speichern</translation>
    </message>
    <message>
        <source>Makes the current place the one the program starts with</source>
        <translation>Macht den aktuellen Ort zu dem, mit dem das Programm startet</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Erinnerungen...</translation>
    </message>
    <message>
        <source>A desktop notification before an event of the sun, every day</source>
        <translation>Jeden Tag eine Desktop-Benachrichtigung vor einem Ereignis der Sonne</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Picks today</source>
        <translation>Wählt den heutigen Tag</translation>
    </message>
    <message>
        <source>&amp;Previous Month</source>
        <translation>&amp;Vorheriger Monat</translation>
    </message>
    <message>
        <source>Picks the same day a month earlier</source>
        <translation>Wählt denselben Tag einen Monat früher</translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation>&amp;Nächster Monat</translation>
    </message>
    <message>
        <source>Picks the same day a month later</source>
        <translation>Wählt denselben Tag einen Monat später</translation>
    </message>
    <message>
        <source>&amp;Year Chart...</source>
        <translation>&amp;Jahresdiagramm...</translation>
    </message>
    <message>
        <source>Shows the shown year&apos;s daylight chart</source>
        <translation>Zeigt das Tageslichtdiagramm des angezeigten Jahres</translation>
    </message>
    <message>
        <source>&amp;Day...</source>
        <translation>&amp;Tag...</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Shows the picked day&apos;s altitudes and the sun&apos;s path in the sky</source>
        <translation>Zeigt die Höhen des gewählten Tages und die Bahn der Sonne am Himmel</translation>
    </message>
    <message>
        <source>P&amp;recise Times</source>
        <translation>&amp;Genaue Zeiten</translation>
    </message>
    <message>
        <source>Times by the precise method instead of the almanac</source>
        <translation>Zeiten nach der genauen Methode statt nach dem Almanach</translation>
    </message>
    <message>
        <source>&amp;Moon Phases in the Calendar</source>
        <translation>&amp;Mondphasen im Kalender</translation>
    </message>
    <message>
        <source>Marks the days of new moon, first quarter, full moon and last quarter</source>
        <translation>Markiert die Tage von Neumond, erstem Viertel, Vollmond und letztem Viertel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Opens the manual</source>
        <translation>Öffnet das Handbuch</translation>
    </message>
    <message>
        <source>&amp;About Crepusk</source>
        <translation>Ü&amp;ber Crepusk</translation>
    </message>
    <message>
        <source>Version, maker and this computer</source>
        <translation>Version, Hersteller und dieser Rechner</translation>
    </message>
    <message>
        <source>Needs a place: choose one with Place &gt; Change Location first</source>
        <translation>Benötigt einen Ort: wählen Sie zuerst einen mit Ort &gt; Ort ändern</translation>
    </message>
    <message>
        <source>&amp;Find Dates...</source>
        <translation>Tage &amp;suchen...</translation>
    </message>
    <message>
        <source>Lists the days the sun or the moon rises or sets in a chosen direction</source>
        <translation>Listet die Tage auf, an denen Sonne oder Mond in einer gewählten Richtung auf- oder untergeht</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>&amp;Uhr</translation>
    </message>
    <message>
        <source>How the window writes every time</source>
        <translation>Wie das Fenster alle Uhrzeiten schreibt</translation>
    </message>
    <message>
        <source>&amp;Classic (6:28p)</source>
        <translation>&amp;Klassisch (6:28p)</translation>
    </message>
    <message>
        <source>The &amp;Desktop&apos;s (%1)</source>
        <extracomment>%1 is six twenty-eight in the evening in the desktop&apos;s format: &quot;18:28&quot;, &quot;6:28 PM&quot;.</extracomment>
        <translation>Wie der &amp;Desktop (%1)</translation>
    </message>
    <message>
        <source>&amp;24-hour (18:28)</source>
        <translation>&amp;24 Stunden (18:28)</translation>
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
        <translation>Zeit des Sonnenuntergangs</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Ort ändern</translation>
    </message>
    <message>
        <source>Current city</source>
        <translation>Aktuelle Stadt</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the About box.</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Goto About</source>
        <translation>Öffnet „Über Crepusk“</translation>
    </message>
</context>
<context>
    <name>crepusk::PhaseCalendar</name>
    <message>
        <source>new moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>erstes Viertel</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>letztes Viertel</translation>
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
        <translation>Ort suchen</translation>
    </message>
    <message>
        <source>&amp;Name of a town (&quot;Paris, France&quot; narrows by country):</source>
        <translation>&amp;Name eines Ortes („Paris, France“ grenzt nach Land ein):</translation>
    </message>
    <message>
        <source>Name of a town</source>
        <translation>Name eines Ortes</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Gefundene Orte</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Type the name of a town.</source>
        <translation>Geben Sie den Namen eines Ortes ein.</translation>
    </message>
    <message>
        <source>No place has that name.</source>
        <translation>Kein Ort hat diesen Namen.</translation>
    </message>
    <message numerus="yes">
        <source>%n found; Enter takes the selected one.</source>
        <translation>
            <numerusform>%n gefunden; die Eingabetaste übernimmt den ausgewählten.</numerusform>
            <numerusform>%n gefunden; die Eingabetaste übernimmt den ausgewählten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::ReminderFile</name>
    <message>
        <source>reminder %1 of the list: it is not an object</source>
        <extracomment>A reminder of the file that is not a JSON object; %1 its place in the list.</extracomment>
        <translation>Erinnerung %1 der Liste: sie ist kein Objekt</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not an object</source>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; ist kein Objekt</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is missing</source>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; fehlt</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a text</source>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; ist kein Text</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a whole number from 1 to 1000000</source>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; ist keine ganze Zahl von 1 bis 1000000</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; %3 is the number of an earlier reminder too</source>
        <extracomment>%1 a reminder&apos;s place in the list, %2 the key (&quot;id&quot;), %3 its number.</extracomment>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; %3 ist schon die Nummer einer früheren Erinnerung</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is no event</source>
        <extracomment>%1 a reminder&apos;s place in the list, %2 the key (&quot;event&quot;), %3 the text given.</extracomment>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; &quot;%3&quot; ist kein Ereignis</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not [+-]H:MM up to 24:00</source>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; &quot;%3&quot; ist nicht [+-]H:MM bis 24:00</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not true or false</source>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; ist weder true noch false</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not [-]D.MM</source>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; ist nicht [-]D.MM</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a zone of the list</source>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; ist keine Zone der Liste</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not auto, on or off</source>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; &quot;%3&quot; ist nicht auto, on oder off</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not almanac or precise</source>
        <translation>Erinnerung %1 der Liste: &quot;%2&quot; &quot;%3&quot; ist weder almanac noch precise</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <extracomment>Why the reminder file was not read; %1 a size in megabytes.</extracomment>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Why the reminder file was not read; %1 a line of it, %2 the JSON parser&apos;s reason.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it holds no &quot;reminders&quot; list</source>
        <translation>sie enthält keine Liste &quot;reminders&quot;</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2); it is left as it is, so that no reminder is lost: mend or remove it</source>
        <extracomment>%1 the reminder file, %2 what is wrong with it.</extracomment>
        <translation>%1 kann nicht vollständig gelesen werden (%2); die Datei bleibt, wie sie ist, damit keine Erinnerung verloren geht: reparieren oder entfernen Sie sie</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the reminder file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>crepusk::RemindersDialog</name>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Bürgerliche Morgendämmerung</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Bürgerliche Abenddämmerung</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Nautische Morgendämmerung</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Nautische Abenddämmerung</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Astronomische Morgendämmerung</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Astronomische Abenddämmerung</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Wahrer Mittag</translation>
    </message>
    <message>
        <source>Morning golden hour</source>
        <translation>Goldene Stunde am Morgen</translation>
    </message>
    <message>
        <source>Evening golden hour</source>
        <translation>Goldene Stunde am Abend</translation>
    </message>
    <message>
        <source>Morning blue hour</source>
        <translation>Blaue Stunde am Morgen</translation>
    </message>
    <message>
        <source>Evening blue hour</source>
        <translation>Blaue Stunde am Abend</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Next time</source>
        <translation>Nächster Zeitpunkt</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes after the event (negative: before)</source>
        <translation>Minuten nach dem Ereignis (negativ: davor)</translation>
    </message>
    <message>
        <source>Minutes after the event; negative: before it</source>
        <translation>Minuten nach dem Ereignis; negativ: davor</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>E&amp;reignis:</translation>
    </message>
    <message>
        <source>&amp;Offset:</source>
        <translation>&amp;Versatz:</translation>
    </message>
    <message>
        <source>%1 cannot be read whole: %2</source>
        <translation>%1 kann nicht vollständig gelesen werden: %2</translation>
    </message>
    <message>
        <source>Reminder %1 on</source>
        <translation>Erinnerung %1 an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>none within a year</source>
        <translation>keine innerhalb eines Jahres</translation>
    </message>
</context>
<context>
    <name>crepusk::SingleInstance</name>
    <message>
        <source>the session bus refused the name %1 (%2); this window runs on its own.</source>
        <translation>der Sitzungsbus hat den Namen %1 abgelehnt (%2); dieses Fenster läuft eigenständig.</translation>
    </message>
    <message>
        <source>the running window did not answer (%1); this one runs on its own.</source>
        <translation>das laufende Fenster hat nicht geantwortet (%1); dieses läuft eigenständig.</translation>
    </message>
</context>
<context>
    <name>crepusk::SunState</name>
    <message>
        <source>The sun is up all day</source>
        <translation>Die Sonne steht den ganzen Tag über dem Horizont</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>Die Sonne steht den ganzen Tag unter dem Horizont</translation>
    </message>
    <message>
        <source>Sunset by the precise method</source>
        <translation>Sonnenuntergang nach der genauen Methode</translation>
    </message>
    <message>
        <source>Sunset by the precise method. %1</source>
        <extracomment>%1 is a sentence such as &quot;The sun is up all day&quot;.</extracomment>
        <translation>Sonnenuntergang nach der genauen Methode. %1</translation>
    </message>
</context>
<context>
    <name>crepusk::ViewChoices</name>
    <message>
        <source>the settings file %1 could not be read; the View menu&apos;s choices are the defaults.</source>
        <translation>die Einstellungsdatei %1 konnte nicht gelesen werden; im Menü Ansicht gelten die Vorgaben.</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable; the View menu&apos;s choices are the defaults.</source>
        <translation>die Einstellungsdatei %1 ist nicht lesbar; im Menü Ansicht gelten die Vorgaben.</translation>
    </message>
    <message>
        <source>the settings file %1 holds &quot;%2&quot; for %3, neither true nor false; the default is used.</source>
        <translation>die Einstellungsdatei %1 enthält &quot;%2&quot; für %3, weder true noch false; die Vorgabe wird verwendet.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read, so it is left as it is; the choice holds until the program ends.</source>
        <translation>die Einstellungsdatei %1 konnte nicht gelesen werden und bleibt daher unverändert; die Auswahl gilt bis zum Programmende.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be written; the choice holds until the program ends.</source>
        <translation>die Einstellungsdatei %1 konnte nicht geschrieben werden; die Auswahl gilt bis zum Programmende.</translation>
    </message>
    <message>
        <source>the settings file %1 holds &quot;%2&quot; for %3, not classic, locale or 24; the default is used.</source>
        <translation>die Einstellungsdatei %1 enthält &quot;%2&quot; für %3, nicht classic, locale oder 24; die Vorgabe wird verwendet.</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChart</name>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Sonnenaufgang und -untergang</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Wahrer Mittag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two dates of daylight-saving switches; a third is joined the same way.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name in a date of the year chart (&quot;21 June 2026&quot;).</extracomment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A date of the year chart: %1 the day, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The first sentence of a year chart&apos;s description: %1 the place and year.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Longest day %1, %2 of daylight; shortest day %3, %4.</source>
        <extracomment>%1 and %3 are dates, %2 and %4 lengths of daylight (hours:minutes).</extracomment>
        <translation>Längster Tag %1, %2 Tageslicht; kürzester Tag %3, %4.</translation>
    </message>
    <message>
        <source>Daylight saving starts on %1.</source>
        <translation>Die Sommerzeit beginnt am %1.</translation>
    </message>
    <message>
        <source>Daylight saving ends on %1.</source>
        <translation>Die Sommerzeit endet am %1.</translation>
    </message>
    <message>
        <source>Daylight saving starts on %1 and ends on %2.</source>
        <extracomment>%1 and %2 are dates (or two dates joined by &quot;and&quot;).</extracomment>
        <translation>Die Sommerzeit beginnt am %1 und endet am %2.</translation>
    </message>
    <message>
        <source>No daylight-saving switch.</source>
        <translation>Keine Zeitumstellung.</translation>
    </message>
    <message>
        <source>%1; %2; precise method</source>
        <extracomment>The year chart&apos;s second line: %1 the coordinates, %2 the clock.</extracomment>
        <translation>%1; %2; genaue Methode</translation>
    </message>
    <message>
        <source>%1; %2; almanac method</source>
        <translation>%1; %2; Almanach-Methode</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Astronomische Dämmerung</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Nautische Dämmerung</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Bürgerliche Dämmerung</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>The month&apos;s name under its column of the year chart, abbreviated.</extracomment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message numerus="yes">
        <source>The sun is up all day on %n days.</source>
        <translation>
            <numerusform>Die Sonne steht an %n Tag den ganzen Tag über dem Horizont.</numerusform>
            <numerusform>Die Sonne steht an %n Tagen den ganzen Tag über dem Horizont.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sun is down all day on %n days.</source>
        <translation>
            <numerusform>Die Sonne steht an %n Tag den ganzen Tag unter dem Horizont.</numerusform>
            <numerusform>Die Sonne steht an %n Tagen den ganzen Tag unter dem Horizont.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::YearChartView</name>
    <message>
        <source>Year chart</source>
        <translation>Jahresdiagramm</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChartWindow</name>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Point at a day, or use the arrow keys; a click or Enter picks it in the calendar.</source>
        <translation>Zeigen Sie auf einen Tag, oder verwenden Sie die Pfeiltasten; ein Klick oder die Eingabetaste wählt ihn im Kalender.</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4, day length %5</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times, %5 the day&apos;s length.</extracomment>
        <translation>%1, %2: Sonnenaufgang %3, Sonnenuntergang %4, Tageslänge %5</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4. %5</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times (or &quot;none&quot;), %5 a sentence such as &quot;The sun is up all day&quot;.</extracomment>
        <translation>%1, %2: Sonnenaufgang %3, Sonnenuntergang %4. %5</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times.</extracomment>
        <translation>%1, %2: Sonnenaufgang %3, Sonnenuntergang %4</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Year Chart: %1</source>
        <extracomment>%1 is the place and the year (&quot;Amsterdam, Netherlands, 2026&quot;).</extracomment>
        <translation>Jahresdiagramm: %1</translation>
    </message>
</context>
</TS>
