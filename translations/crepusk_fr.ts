<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CalendarText</name>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Aube civile</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Crépuscule civil</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Aube nautique</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Crépuscule nautique</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Aube astronomique</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Crépuscule astronomique</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Lever de la lune</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Coucher de la lune</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Équinoxe de mars</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Solstice de juin</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Équinoxe de septembre</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Solstice de décembre</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A calendar event&apos;s title: &quot;Sunrise at Denver, CO&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3)</source>
        <extracomment>&quot;Sunrise 06:28 local time (UTC-07:00)&quot;</extracomment>
        <translation>%1 à %2, heure locale (UTC%3)</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); precise method</source>
        <translation>%1 à %2, heure locale (UTC%3)&#xa0;; méthode précise</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); %4 method</source>
        <extracomment>%4 is the name of a method of computing, as --method takes it.</extracomment>
        <translation>%1 à %2, heure locale (UTC%3)&#xa0;; méthode %4</translation>
    </message>
    <message>
        <source>%1 %2 local time at %3 (UTC%4)</source>
        <extracomment>&quot;March equinox 08:46 local time at Denver, CO (UTC-06:00)&quot;</extracomment>
        <translation>%1 à %2, heure locale de %3 (UTC%4)</translation>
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
        <translation>NNE</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>north-east</comment>
        <translation>NE</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>east-north-east</comment>
        <translation>ENE</translation>
    </message>
    <message>
        <source>E</source>
        <comment>east</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>east-south-east</comment>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>south-east</comment>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>south-south-east</comment>
        <translation>SSE</translation>
    </message>
    <message>
        <source>S</source>
        <comment>south</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>south-south-west</comment>
        <translation>SSO</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>south-west</comment>
        <translation>SO</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>west-south-west</comment>
        <translation>OSO</translation>
    </message>
    <message>
        <source>W</source>
        <comment>west</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>west-north-west</comment>
        <translation>ONO</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>north-west</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>north-north-west</comment>
        <translation>NNO</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>cannot take the lock %1: %2</source>
        <translation>impossible de prendre le verrou %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>crepusk-reminders is running already in this session</source>
        <translation>crepusk-reminders tourne déjà dans cette session</translation>
    </message>
    <message>
        <source>no reminders: nothing to run for</source>
        <translation>aucun rappel&#xa0;: rien à surveiller</translation>
    </message>
    <message>
        <source>%1 (see crepusk-reminders --help)</source>
        <translation>%1 (voir crepusk-reminders --help)</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>pas de bus de session&#xa0;: %1</translation>
    </message>
    <message>
        <source>no notification server: %1</source>
        <translation>pas de serveur de notifications&#xa0;: %1</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>Rappeler dans 10 min</translation>
    </message>
    <message>
        <source>the notification server refused it: %1</source>
        <translation>le serveur de notifications l&apos;a refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>reminder %1: %2 %3 at %4, next %5
</source>
        <translation>rappel %1&#xa0;: %2 %3 à %4, prochaine fois&#xa0;: %5
</translation>
    </message>
    <message>
        <source>not within a year</source>
        <translation>pas d&apos;ici un an</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>none within a year</source>
        <translation>aucun d&apos;ici un an</translation>
    </message>
    <message>
        <source>no reminders
</source>
        <translation>aucun rappel
</translation>
    </message>
    <message>
        <source>there is no reminder %1 (see --list)</source>
        <translation>il n&apos;y a pas de rappel %1 (voir --list)</translation>
    </message>
    <message>
        <source>--%1 takes a reminder&apos;s number as --list shows it, not &quot;%2&quot;</source>
        <translation>--%1 attend le numéro d&apos;un rappel tel que --list l&apos;affiche, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (options start with --)</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;» (les options commencent par --)</translation>
    </message>
    <message>
        <source>give one of --add, --list, --remove, --clear, --enable, --disable and --run</source>
        <translation>indiquez une option parmi --add, --list, --remove, --clear, --enable, --disable et --run</translation>
    </message>
    <message>
        <source>--offset, --message and the place go with --add</source>
        <translation>--offset, --message et le lieu s&apos;emploient avec --add</translation>
    </message>
    <message>
        <source>--format goes with --list</source>
        <translation>--format s&apos;emploie avec --list</translation>
    </message>
    <message>
        <source>--now goes with --run</source>
        <translation>--now s&apos;emploie avec --run</translation>
    </message>
    <message>
        <source>--add takes one of %1; &quot;%2&quot; is not one</source>
        <translation>--add attend l&apos;un de %1&#xa0;; «&#xa0;%2&#xa0;» n&apos;en fait pas partie</translation>
    </message>
    <message>
        <source>--format takes text or json, not &quot;%1&quot;</source>
        <translation>--format attend text ou json, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--now takes a moment with its offset, as 2026-12-17T16:20-07:00 or 2026-12-17T23:20Z; &quot;%1&quot; is not one</source>
        <translation>--now attend un instant avec son décalage, comme 2026-12-17T16:20-07:00 ou 2026-12-17T23:20Z&#xa0;; «&#xa0;%1&#xa0;» n&apos;en est pas un</translation>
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
        <translation>Usage&#xa0;: crepusk-reminders --add ÉVÉNEMENT [--offset [+-]H:MM] [LIEU]
                          [--message TEXTE]
        crepusk-reminders --list [--format text|json]
        crepusk-reminders --remove N | --clear | --enable N | --disable N
        crepusk-reminders --run
Une notification de bureau par jour, à un événement du soleil plus un décalage.
ÉVÉNEMENT  sunrise, sunset, civil_dawn, civil_dusk, nautical_...,
           astronomical_..., solar_noon, golden_morning_start, ...,
           blue_evening_end
LIEU (par défaut&#xa0;: le lieu d&apos;ouverture de la fenêtre, gardé tel qu&apos;il est)
  --city &quot;NOM, ÉTAT&quot;  --place TEXTE  --lat 40.45N --lon 74.00W --zone EST
  --dst auto|on|off  --tz IDZONE  --method almanac|precise
  --run    rester actif et afficher chaque rappel à son heure
  --now INSTANT   avec --run&#xa0;: démarrer l&apos;horloge à INSTANT
                  (2026-12-17T16:20-07:00)
Les rappels sont conservés dans ~/.config/crepusk/reminders.json.
Exemple&#xa0;:
  crepusk-reminders --add sunset --offset -0:30 --city &quot;Denver, CO&quot;
Code de sortie&#xa0;: 0 fait, 1 échec, 2 erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>cannot read %1: %2; the reminders stay as they were</source>
        <translation>impossible de lire %1&#xa0;: %2&#xa0;; les rappels restent inchangés</translation>
    </message>
    <message>
        <source>%1: %2 (not shown: %3)</source>
        <translation>%1&#xa0;: %2 (non affiché&#xa0;: %3)</translation>
    </message>
    <message>
        <source>skipped reminder %1 (%2 %3 at %4): its moment %5 passed %6 minutes ago, while the computer slept or the clock was set</source>
        <translation>rappel %1 sauté (%2 %3 à %4)&#xa0;: son heure %5 est passée il y a %6 minutes, pendant la mise en veille de l&apos;ordinateur ou un réglage de l&apos;horloge</translation>
    </message>
    <message>
        <source>cannot set an alarm on the system clock</source>
        <translation>impossible de programmer une alarme sur l&apos;horloge du système</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>Used for one hour only; &quot;%n hours&quot; for every other number.</extracomment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Hours and minutes: &quot;1 hour 15 minutes&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Aube civile</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Crépuscule civil</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Aube nautique</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Crépuscule nautique</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Aube astronomique</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Crépuscule astronomique</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Midi solaire</translation>
    </message>
    <message>
        <source>Morning golden hour</source>
        <translation>Heure dorée du matin</translation>
    </message>
    <message>
        <source>End of the morning golden hour</source>
        <translation>Fin de l&apos;heure dorée du matin</translation>
    </message>
    <message>
        <source>Evening golden hour</source>
        <translation>Heure dorée du soir</translation>
    </message>
    <message>
        <source>End of the evening golden hour</source>
        <translation>Fin de l&apos;heure dorée du soir</translation>
    </message>
    <message>
        <source>Morning blue hour</source>
        <translation>Heure bleue du matin</translation>
    </message>
    <message>
        <source>End of the morning blue hour</source>
        <translation>Fin de l&apos;heure bleue du matin</translation>
    </message>
    <message>
        <source>Evening blue hour</source>
        <translation>Heure bleue du soir</translation>
    </message>
    <message>
        <source>End of the evening blue hour</source>
        <translation>Fin de l&apos;heure bleue du soir</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>lever du soleil</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>coucher du soleil</translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation>aube civile</translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation>crépuscule civil</translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation>aube nautique</translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation>crépuscule nautique</translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation>aube astronomique</translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation>crépuscule astronomique</translation>
    </message>
    <message>
        <source>solar noon</source>
        <translation>midi solaire</translation>
    </message>
    <message>
        <source>morning golden hour</source>
        <translation>heure dorée du matin</translation>
    </message>
    <message>
        <source>end of the morning golden hour</source>
        <translation>fin de l&apos;heure dorée du matin</translation>
    </message>
    <message>
        <source>evening golden hour</source>
        <translation>heure dorée du soir</translation>
    </message>
    <message>
        <source>end of the evening golden hour</source>
        <translation>fin de l&apos;heure dorée du soir</translation>
    </message>
    <message>
        <source>morning blue hour</source>
        <translation>heure bleue du matin</translation>
    </message>
    <message>
        <source>end of the morning blue hour</source>
        <translation>fin de l&apos;heure bleue du matin</translation>
    </message>
    <message>
        <source>evening blue hour</source>
        <translation>heure bleue du soir</translation>
    </message>
    <message>
        <source>end of the evening blue hour</source>
        <translation>fin de l&apos;heure bleue du soir</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 maintenant</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>%1 %2 ago</source>
        <translation>%1 il y a %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (%4)</source>
        <translation>%1&#xa0;: %2 à %3 (%4)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>--%1 takes degrees.minutes and %2 or %3, as in %4; &quot;%5&quot; is not</source>
        <translation>--%1 attend des degrés.minutes et %2 ou %3, comme dans %4&#xa0;; «&#xa0;%5&#xa0;» ne convient pas</translation>
    </message>
    <message>
        <source>--%1 %2 is out of range (at most %3 degrees, minutes below 60)</source>
        <translation>--%1 %2 est hors limites (au plus %3 degrés, minutes inférieures à 60)</translation>
    </message>
    <message>
        <source>--zone %1 is out of range (offsets run from -12:00 to +14:00)</source>
        <translation>--zone %1 est hors limites (les décalages vont de -12:00 à +14:00)</translation>
    </message>
    <message>
        <source>unknown zone &quot;%1&quot;; the zones are the codes of the location dialog&apos;s list, such as EST, WUT or E09, or an offset such as +5:45</source>
        <translation>zone inconnue «&#xa0;%1&#xa0;»&#xa0;; les zones sont les codes de la liste de la boîte de dialogue du lieu, comme EST, WUT ou E09, ou un décalage comme +5:45</translation>
    </message>
    <message>
        <source>--dst takes auto, on or off, not &quot;%1&quot;</source>
        <translation>--dst attend auto, on ou off, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--format takes text, csv, ics, json, svg or png, not &quot;%1&quot;</source>
        <translation>--format attend text, csv, ics, json, svg ou png, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>YYYY, as 2025</source>
        <translation>AAAA, comme 2025</translation>
    </message>
    <message>
        <source>YYYY-MM, as 2025-03</source>
        <translation>AAAA-MM, comme 2025-03</translation>
    </message>
    <message>
        <source>YYYY-MM-DD, as 2025-03-01</source>
        <translation>AAAA-MM-JJ, comme 2025-03-01</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &quot;%3&quot;</source>
        <translation>--%1 attend %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 %2 is not a day of the calendar</source>
        <translation>--%1 %2 n&apos;est pas un jour du calendrier</translation>
    </message>
    <message>
        <source>--method takes almanac or precise, not &quot;%1&quot;</source>
        <translation>--method attend almanac ou precise, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 attend un nombre de %2 à %3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>--columns: no column &quot;%1&quot;; the columns are %2, or all</source>
        <translation>--columns&#xa0;: pas de colonne «&#xa0;%1&#xa0;»&#xa0;; les colonnes sont %2, ou all</translation>
    </message>
    <message>
        <source>--%1 takes [+-]H:MM up to 24:00, as -0:30, not &quot;%2&quot;</source>
        <translation>--%1 attend [+-]H:MM jusqu&apos;à 24:00, comme -0:30, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 takes a local time YYYY-MM-DDTHH:MM[:SS], optionally with Z or +HH:MM, as 2026-03-29T01:30; &quot;%2&quot; is not one</source>
        <translation>--%1 attend une heure locale AAAA-MM-JJTHH:MM[:SS], éventuellement suivie de Z ou +HH:MM, comme 2026-03-29T01:30&#xa0;; «&#xa0;%2&#xa0;» n&apos;en est pas une</translation>
    </message>
    <message>
        <source>--%1 takes one of %2; &quot;%3&quot; is not one</source>
        <translation>--%1 attend l&apos;une des valeurs %2&#xa0;; «&#xa0;%3&#xa0;» n&apos;en fait pas partie</translation>
    </message>
    <message>
        <source>--events takes one or more of %1; &quot;%2&quot; is not one</source>
        <translation>--events attend une ou plusieurs des valeurs %1&#xa0;; «&#xa0;%2&#xa0;» n&apos;en fait pas partie</translation>
    </message>
    <message>
        <source>--is takes day, civil, nautical, astronomical or night, not &quot;%1&quot;</source>
        <translation>--is attend day, civil, nautical, astronomical ou night, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--events and --alarm go with a table of --format ics</source>
        <translation>--events et --alarm s&apos;emploient avec une table en --format ics</translation>
    </message>
    <message>
        <source>--events names %1 twice</source>
        <translation>--events nomme %1 deux fois</translation>
    </message>
    <message>
        <source>--seasons and --extremes make tables; they do not go with --next, --wait, --is or --state</source>
        <translation>--seasons et --extremes produisent des tables&#xa0;; ils ne s&apos;emploient pas avec --next, --wait, --is ou --state</translation>
    </message>
    <message>
        <source>--seasons lists the year&apos;s four moments; --extremes, --columns, --angle, --elevation, --events, --alarm and the moon do not go with it</source>
        <translation>--seasons énumère les quatre moments de l&apos;année&#xa0;; --extremes, --columns, --angle, --elevation, --events, --alarm et la lune ne s&apos;emploient pas avec lui</translation>
    </message>
    <message>
        <source>--extremes notes the days of a table, which --moon-phases does not write</source>
        <translation>--extremes signale des jours d&apos;une table, que --moon-phases n&apos;écrit pas</translation>
    </message>
    <message>
        <source>--extremes notes the records of a year: give --year</source>
        <translation>--extremes signale les records d&apos;une année&#xa0;: indiquez --year</translation>
    </message>
    <message>
        <source>--extremes notes days in text, csv and json tables, not in ics</source>
        <translation>--extremes signale des jours dans les tables text, csv et json, pas en ics</translation>
    </message>
    <message>
        <source>give one of --next, --wait, --is and --state</source>
        <translation>indiquez une option parmi --next, --wait, --is et --state</translation>
    </message>
    <message>
        <source>--%1 %2 needs the sun&apos;s altitude: give --angle DEGREES</source>
        <translation>--%1 %2 a besoin de la hauteur du soleil&#xa0;: indiquez --angle DEGRÉS</translation>
    </message>
    <message>
        <source>--offset goes with --next or --wait</source>
        <translation>--offset s&apos;emploie avec --next ou --wait</translation>
    </message>
    <message>
        <source>--now goes with --next, --is or --state</source>
        <translation>--now s&apos;emploie avec --next, --is ou --state</translation>
    </message>
    <message>
        <source>--date, --month and --year make tables; they do not go with --next, --wait, --is or --state</source>
        <translation>--date, --month et --year produisent des tables&#xa0;; ils ne s&apos;emploient pas avec --next, --wait, --is ou --state</translation>
    </message>
    <message>
        <source>--format goes with a table or --next</source>
        <translation>--format s&apos;emploie avec une table ou --next</translation>
    </message>
    <message>
        <source>--next writes text or json</source>
        <translation>--next écrit en text ou json</translation>
    </message>
    <message>
        <source>--output goes with a table, --next or --state</source>
        <translation>--output s&apos;emploie avec une table, --next ou --state</translation>
    </message>
    <message>
        <source>--moon-phases lists the phases alone: no --moon, --columns, --angle, --events or question with it</source>
        <translation>--moon-phases énumère les phases seules&#xa0;: pas de --moon, --columns, --angle, --events ni de question avec lui</translation>
    </message>
    <message>
        <source>--step takes minutes from 1m to 60m (or 1h), as 10m, not &quot;%1&quot;</source>
        <translation>--step attend des minutes de 1m à 60m (ou 1h), comme 10m, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--chart takes year, day or path, not &quot;%1&quot;</source>
        <translation>--chart attend year, day ou path, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--chart draws a picture: --format svg or png</source>
        <translation>--chart dessine une image&#xa0;: --format svg ou png</translation>
    </message>
    <message>
        <source>--chart day and --chart path draw one day: give --date</source>
        <translation>--chart day et --chart path dessinent un seul jour&#xa0;: indiquez --date</translation>
    </message>
    <message>
        <source>--%1 goes with --at or --track</source>
        <translation>--%1 s&apos;emploie avec --at ou --track</translation>
    </message>
    <message>
        <source>give one of --at and --track</source>
        <translation>indiquez --at ou --track</translation>
    </message>
    <message>
        <source>--at and --track give positions; --next, --wait, --is, --state, --chart, --seasons, --extremes, the moon&apos;s table options, --columns, --angle, --events, --alarm and --elevation do not go with them</source>
        <translation>--at et --track donnent des positions&#xa0;; --next, --wait, --is, --state, --chart, --seasons, --extremes, les options de table de la lune, --columns, --angle, --events, --alarm et --elevation ne s&apos;emploient pas avec eux</translation>
    </message>
    <message>
        <source>--at and --track write text, csv or json</source>
        <translation>--at et --track écrivent en text, csv ou json</translation>
    </message>
    <message>
        <source>--at names its own day; --date, --month and --year do not go with it</source>
        <translation>--at indique son propre jour&#xa0;; --date, --month et --year ne s&apos;emploient pas avec lui</translation>
    </message>
    <message>
        <source>--step goes with --track</source>
        <translation>--step s&apos;emploie avec --track</translation>
    </message>
    <message>
        <source>--track follows one day: give --date (default: today)</source>
        <translation>--track suit un seul jour&#xa0;: indiquez --date (par défaut&#xa0;: aujourd&apos;hui)</translation>
    </message>
    <message>
        <source>--body takes sun or moon, not &quot;%1&quot;</source>
        <translation>--body attend sun ou moon, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--object-height gives the sun&apos;s shadow; the moon&apos;s is not given</source>
        <translation>--object-height donne l&apos;ombre due au soleil&#xa0;; celle due à la lune n&apos;est pas donnée</translation>
    </message>
    <message>
        <source>--width and --height go with --format svg or png</source>
        <translation>--width et --height s&apos;emploient avec --format svg ou png</translation>
    </message>
    <message>
        <source>--columns and --angle go with a table, not with a picture</source>
        <translation>--columns et --angle s&apos;emploient avec une table, pas avec une image</translation>
    </message>
    <message>
        <source>--seasons, --extremes, --moon and --moon-phases go with a table, not with a picture</source>
        <translation>--seasons, --extremes, --moon et --moon-phases s&apos;emploient avec une table, pas avec une image</translation>
    </message>
    <message>
        <source>--%1 takes a whole number of pixels from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 attend un nombre entier de pixels de %2 à %3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>--list-places needs the name of a town, such as Utrecht</source>
        <translation>--list-places a besoin du nom d&apos;une ville, comme Utrecht</translation>
    </message>
    <message>
        <source>--%1 does not go with --list-places, which takes --format text, csv or json and --output</source>
        <translation>--%1 ne s&apos;emploie pas avec --list-places, qui accepte --format text, csv ou json et --output</translation>
    </message>
    <message>
        <source>--list-places writes text, csv or json</source>
        <translation>--list-places écrit en text, csv ou json</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output a besoin d&apos;un nom de fichier</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (options start with --)</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;» (les options commencent par --)</translation>
    </message>
    <message>
        <source>--place needs the name of a town, such as Utrecht or &quot;Paris, France&quot;</source>
        <translation>--place a besoin du nom d&apos;une ville, comme Utrecht ou &quot;Paris, France&quot;</translation>
    </message>
    <message>
        <source>--place cannot be combined with --city, --lat, --lon or --zone</source>
        <translation>--place ne peut pas être combiné avec --city, --lat, --lon ou --zone</translation>
    </message>
    <message>
        <source>--city cannot be combined with --lat, --lon or --zone</source>
        <translation>--city ne peut pas être combiné avec --lat, --lon ou --zone</translation>
    </message>
    <message>
        <source>a place by coordinates needs all three of --lat, --lon and --zone</source>
        <translation>un lieu donné par ses coordonnées a besoin des trois options --lat, --lon et --zone</translation>
    </message>
    <message>
        <source>--tz needs a time-zone id, such as Europe/Amsterdam</source>
        <translation>--tz a besoin d&apos;un identifiant de fuseau horaire, comme Europe/Amsterdam</translation>
    </message>
    <message>
        <source>give one of --date, --month and --year</source>
        <translation>indiquez --date, --month ou --year</translation>
    </message>
    <message>
        <source>no city file (CITIES.TXT, city.txt) could be opened in %1</source>
        <translation>aucun fichier de villes (CITIES.TXT, city.txt) n&apos;a pu être ouvert dans %1</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; names %n cities: %2; give one with its state or country</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» désigne %n ville&#xa0;: %2&#xa0;; indiquez-en une avec son État ou son pays</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» désigne %n villes&#xa0;: %2&#xa0;; indiquez-en une avec son État ou son pays</numerusform>
        </translation>
    </message>
    <message>
        <source>no city &quot;%1&quot; in CITIES.TXT or city.txt in %2</source>
        <translation>pas de ville «&#xa0;%1&#xa0;» dans CITIES.TXT ou city.txt dans %2</translation>
    </message>
    <message>
        <source>no city &quot;%1&quot; in CITIES.TXT or city.txt in %2: %3</source>
        <translation>pas de ville «&#xa0;%1&#xa0;» dans CITIES.TXT ou city.txt dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>there is no default place: no city file could be opened in %1</source>
        <translation>il n&apos;y a pas de lieu par défaut&#xa0;: aucun fichier de villes n&apos;a pu être ouvert dans %1</translation>
    </message>
    <message>
        <source>there is no default place: %1</source>
        <translation>il n&apos;y a pas de lieu par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source>there is no default place: %1 in %2 lists no city</source>
        <translation>il n&apos;y a pas de lieu par défaut&#xa0;: %1 dans %2 ne contient aucune ville</translation>
    </message>
    <message>
        <source>the zone code &quot;%1&quot; of %2 is not in the zone list; %3 is used, as in the window</source>
        <translation>le code de zone «&#xa0;%1&#xa0;» de %2 n&apos;est pas dans la liste des zones&#xa0;; %3 est utilisé, comme dans la fenêtre</translation>
    </message>
    <message numerus="yes">
        <source>no place &quot;%1&quot; among the %n places of the gazetteer</source>
        <translation>
            <numerusform>aucun lieu «&#xa0;%1&#xa0;» dans le répertoire géographique de %n lieu</numerusform>
            <numerusform>aucun lieu «&#xa0;%1&#xa0;» dans le répertoire géographique de %n lieux</numerusform>
        </translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database</source>
        <translation>le fuseau horaire «&#xa0;%1&#xa0;» de %2 ne figure pas dans la base des fuseaux horaires de cet ordinateur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one place; this table is for %2; narrow it as in --place &quot;NAME, STATE&quot; or --list-places</source>
        <translation>«&#xa0;%1&#xa0;» désigne plusieurs lieux&#xa0;; cette table est pour %2&#xa0;; précisez comme dans --place &quot;NOM, ÉTAT&quot; ou avec --list-places</translation>
    </message>
    <message>
        <source>also %1</source>
        <translation>aussi %1</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; (--tz) is not in this computer&apos;s time-zone database</source>
        <translation>le fuseau horaire «&#xa0;%1&#xa0;» (--tz) ne figure pas dans la base des fuseaux horaires de cet ordinateur</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database; daylight saving follows the rule of the United States</source>
        <translation>le fuseau horaire «&#xa0;%1&#xa0;» de %2 ne figure pas dans la base des fuseaux horaires de cet ordinateur&#xa0;; l&apos;heure d&apos;été suit la règle des États-Unis</translation>
    </message>
    <message>
        <source>no %1 at %2 within %3 days after %4</source>
        <translation>pas de %1 à %2 dans les %3 jours suivant %4</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot wait on the system clock: %1</source>
        <translation>impossible d&apos;attendre sur l&apos;horloge du système&#xa0;: %1</translation>
    </message>
    <message>
        <source>warning: woke %1 s after %2, which had passed (suspended?)</source>
        <translation>avertissement&#xa0;: réveil %1 s après %2, déjà passé (mise en veille&#xa0;?)</translation>
    </message>
    <message>
        <source>%1 (see crepusk-table --help)</source>
        <translation>%1 (voir crepusk-table --help)</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is &quot;%1&quot;, not a number of seconds since 1970 up to the end of year 9999</source>
        <translation>SOURCE_DATE_EPOCH vaut «&#xa0;%1&#xa0;», et non un nombre de secondes depuis 1970 jusqu&apos;à la fin de l&apos;an 9999</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>warning: %1 left out of the iCalendar file: its UTC date lies outside 0001-01-01..9999-12-31</source>
        <translation>avertissement&#xa0;: %1 omis du fichier iCalendar&#xa0;: sa date UTC est hors de 0001-01-01..9999-12-31</translation>
    </message>
    <message numerus="yes">
        <source>warning: %1 and %n more left out of the iCalendar file: their UTC date lies outside 0001-01-01..9999-12-31</source>
        <translation>
            <numerusform>avertissement&#xa0;: %1 et %n autre omis du fichier iCalendar&#xa0;: leur date UTC est hors de 0001-01-01..9999-12-31</numerusform>
            <numerusform>avertissement&#xa0;: %1 et %n autres omis du fichier iCalendar&#xa0;: leur date UTC est hors de 0001-01-01..9999-12-31</numerusform>
        </translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 up to %3, not &quot;%4&quot;</source>
        <translation>--%1 attend un nombre de %2 jusqu&apos;à %3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 takes a number over %2 up to %3, not &quot;%4&quot;</source>
        <translation>--%1 attend un nombre supérieur à %2 et jusqu&apos;à %3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 takes a day of the calendar, YYYY-MM-DD, not &quot;%2&quot;</source>
        <translation>--%1 attend un jour du calendrier, AAAA-MM-JJ, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 goes with --find-azimuth or --toward</source>
        <translation>--%1 s&apos;emploie avec --find-azimuth ou --toward</translation>
    </message>
    <message>
        <source>give one of --find-azimuth and --toward</source>
        <translation>indiquez --find-azimuth ou --toward</translation>
    </message>
    <message>
        <source>--%1 does not go with --find-azimuth or --toward</source>
        <translation>--%1 ne s&apos;emploie ni avec --find-azimuth ni avec --toward</translation>
    </message>
    <message>
        <source>--find-azimuth and --toward write text, csv or json</source>
        <translation>--find-azimuth et --toward écrivent en text, csv ou json</translation>
    </message>
    <message>
        <source>--toward takes LAT,LON in decimal degrees (40.7484,-73.9857) or with direction letters (40.44N,73.59W); &quot;%1&quot; is not one</source>
        <translation>--toward attend LAT,LON en degrés décimaux (40.7484,-73.9857) ou avec des lettres de direction (40.44N,73.59W)&#xa0;; «&#xa0;%1&#xa0;» n&apos;en est pas un</translation>
    </message>
    <message>
        <source>--event takes rise, set or any, not &quot;%1&quot;</source>
        <translation>--event attend rise, set ou any, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--phase-min keeps the moon&apos;s matches of a lit fraction: give --body moon</source>
        <translation>--phase-min ne garde que les résultats de la lune d&apos;une fraction éclairée minimale&#xa0;: indiquez --body moon</translation>
    </message>
    <message>
        <source>--from and --to go together</source>
        <translation>--from et --to s&apos;emploient ensemble</translation>
    </message>
    <message>
        <source>give --from and --to, or one of --date, --month and --year</source>
        <translation>indiquez --from et --to, ou bien --date, --month ou --year</translation>
    </message>
    <message>
        <source>--to names a day before --from</source>
        <translation>--to indique un jour antérieur à --from</translation>
    </message>
    <message>
        <source>the search covers at most 100 years</source>
        <translation>la recherche couvre au plus 100 ans</translation>
    </message>
    <message>
        <source>--toward %1,%2 is the place itself or its antipode: no one direction leads there</source>
        <translation>--toward %1,%2 est le lieu lui-même ou son antipode&#xa0;: aucune direction unique n&apos;y mène</translation>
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
        <translation>Usage&#xa0;: crepusk-table [LIEU] [DATES] [SORTIE] [CIEL|TROUVER|SCRIPTS] [--version]
LIEU  --city &quot;NOM, ÉTAT&quot;  une ville des fichiers (défaut&#xa0;: celle de la fenêtre)
  --place TEXTE        une localité (Utrecht)&#xa0;; --list-places TEXTE les énumère
  --lat 40.45N --lon 74.00W --zone EST|+5:45   comme dans le dialogue du lieu
  --dst auto|on|off    heure d&apos;été selon la règle du lieu, toujours, jamais
  --tz IDZONE          auto suit les dates de ce fuseau (Europe/Amsterdam)
DATES  --date 2025-03-01 | --month 2025-03 | --year 2025 (défaut&#xa0;: ce mois-ci)
  --seasons  équinoxes et solstices de l&apos;année   --extremes  ses jours records
CIEL  --at 2026-06-21T15:00 | --track --step 10m  --body moon  --object-height 2
TROUVER --find-azimuth DEG | --toward LAT,LON --tolerance 1 --event rise|set|any
  --altitude DEG  --from JOUR --to JOUR (défaut&#xa0;: cette année)  --phase-min 0.9
SORTIE  --format text|csv|ics|json|svg|png  --output FICHIER --columns LISTE|all
  --clock classic|locale|24  heures (text)&#xa0;: 6:28p, de la locale, 18:28 (défaut)
  --chart year|day|path --width 1000 --height 600   svg, png&#xa0;: une image
  --moon               lever, coucher, phase de la lune&#xa0;; --moon-phases&#xa0;: phases
  --method almanac|precise  --elevation MÈTRES  --angle DEG  --standard-time
  --events LISTE --alarm -0:30  ics&#xa0;: ces événements (sunrise,sunset), alarme
SCRIPTS (ÉVÉNEMENT&#xa0;: une colonne horaire&#xa0;: sunrise, civil_dusk, golden_...)
  --next ÉVÉNEMENT     sa prochaine heure, plus --offset [+-]H:MM (ou json)
  --wait ÉVÉNEMENT     attendre ce moment (avec --offset) à l&apos;horloge murale
  --is day|civil|nautical|astronomical|night   code 0 si oui&#xa0;; --state&#xa0;: lequel
  --now 2026-03-29T01:30   répondre pour cette heure locale, pas pour l&apos;horloge
Ex.&#xa0;: crepusk-table --place Utrecht --wait sunset --offset -0:30 &amp;&amp; lights-on
Code de sortie&#xa0;: 0 fait (ou oui), 1 échec (ou non), 2 erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>--clock takes classic, locale or 24, not &quot;%1&quot;</source>
        <translation>--clock attend classic, locale ou 24, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables, not of a picture</source>
        <translation>--clock règle les heures des tables text, pas celles d&apos;une image</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables; csv, json and ics keep their ISO times</source>
        <translation>--clock règle les heures des tables text&#xa0;; csv, json et ics gardent leurs heures ISO</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables, not the answers of --at, --next, --wait, --is or --state</source>
        <translation>--clock règle les heures des tables text, pas les réponses de --at, --next, --wait, --is ou --state</translation>
    </message>
    <message>
        <source>cannot draw pictures: %1</source>
        <translation>impossible de dessiner des images&#xa0;: %1</translation>
    </message>
    <message>
        <source>at azimuth %1 ± %2</source>
        <extracomment>Where a search looks: %1 an azimuth, %2 the tolerance either side (degrees).</extracomment>
        <translation>à l&apos;azimut %1 ± %2</translation>
    </message>
    <message>
        <source>toward %1 (bearing %2, %3 km) ± %4</source>
        <extracomment>Where a search looks: %1 a point, %2 the bearing to it, %3 its distance in km, %4 the tolerance either side (degrees).</extracomment>
        <translation>vers %1 (relèvement %2, %3 km) ± %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon rises %3</source>
        <extracomment>%1 and %2 days (YYYY-MM-DD); %3 where (&quot;at azimuth 299.00° ± 1.00°&quot;).</extracomment>
        <translation>aucun jour du %1 au %2 où la lune se lève %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun rises %3</source>
        <translation>aucun jour du %1 au %2 où le soleil se lève %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon sets %3</source>
        <translation>aucun jour du %1 au %2 où la lune se couche %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun sets %3</source>
        <translation>aucun jour du %1 au %2 où le soleil se couche %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon rises or sets %3</source>
        <translation>aucun jour du %1 au %2 où la lune se lève ou se couche %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun rises or sets %3</source>
        <translation>aucun jour du %1 au %2 où le soleil se lève ou se couche %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon climbs through %3 %4</source>
        <extracomment>%1 and %2 days (YYYY-MM-DD); %3 an altitude (&quot;10.00°&quot;); %4 where (&quot;at azimuth 99.00° ± 1.00°&quot;).</extracomment>
        <translation>aucun jour du %1 au %2 où la lune franchit %3 en montant %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun climbs through %3 %4</source>
        <translation>aucun jour du %1 au %2 où le soleil franchit %3 en montant %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon sinks through %3 %4</source>
        <translation>aucun jour du %1 au %2 où la lune franchit %3 en descendant %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun sinks through %3 %4</source>
        <translation>aucun jour du %1 au %2 où le soleil franchit %3 en descendant %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon crosses through %3 %4</source>
        <translation>aucun jour du %1 au %2 où la lune franchit %3 %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun crosses through %3 %4</source>
        <translation>aucun jour du %1 au %2 où le soleil franchit %3 %4</translation>
    </message>
</context>
<context>
    <name>crepusk::AboutBox</name>
    <message>
        <source>Sunrise and sunset times for a place and day</source>
        <extracomment>The program&apos;s one-line description.</extracomment>
        <translation>Heures de lever et de coucher du soleil pour un lieu et un jour</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <extracomment>A placeholder; the box shows &quot;About Crepusk&quot; before it opens.</extracomment>
        <translation>À propos de MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <extracomment>The accessible name of the program&apos;s icon; %1 is the program&apos;s name.</extracomment>
        <translation>Icône de %1</translation>
    </message>
    <message>
        <source>Application Title</source>
        <extracomment>Placeholders, replaced before the box shows.</extracomment>
        <translation>Titre de l&apos;application</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>App Description</source>
        <translation>Description de l&apos;application</translation>
    </message>
    <message>
        <source>Warning: ...</source>
        <translation>Avertissement&#xa0;: ...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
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
Visitez notre site Web.<byte value="xd"/>
Courriel&#xa0;: %2</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>crepusk::CalendarMenu</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is written without %n event(s) whose UTC date lies outside 0001-01-01..9999-12-31, which an iCalendar file cannot hold: %2.</source>
        <extracomment>%1 is the file written, %n the number of events left out, %2 the first of them (with &quot;, ...&quot; when there are more).</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» est écrit sans %n événement dont la date UTC est hors de 0001-01-01..9999-12-31, qu&apos;un fichier iCalendar ne peut contenir&#xa0;: %2.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» est écrit sans %n événements dont la date UTC est hors de 0001-01-01..9999-12-31, qu&apos;un fichier iCalendar ne peut contenir&#xa0;: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::Catalogue</name>
    <message>
        <source>The time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database.

Daylight saving for this place follows the rule of the United States.</source>
        <extracomment>%1 is a time zone (&quot;Europe/Paris&quot;), %2 the place&apos;s name or &quot;this place&quot;.</extracomment>
        <translation>Le fuseau horaire «&#xa0;%1&#xa0;» de %2 ne figure pas dans la base des fuseaux horaires de cet ordinateur.

L&apos;heure d&apos;été de ce lieu suit la règle des États-Unis.</translation>
    </message>
    <message>
        <source>this place</source>
        <translation>ce lieu</translation>
    </message>
    <message>
        <source>CITIES.TXT could not be opened.</source>
        <translation>CITIES.TXT n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Reading %1 failed part-way (%2). The cities read before the failure are listed.</source>
        <extracomment>%1 is the city file, %2 the system&apos;s reason.</extracomment>
        <translation>La lecture de %1 a échoué en cours de route (%2). Les villes lues avant l&apos;échec sont affichées.</translation>
    </message>
    <message>
        <source>

Correct the %1 and try again; nothing was written.</source>
        <translation>

Corrigez le champ «&#xa0;%1&#xa0;» et réessayez&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1
The cities already in the file are kept.</source>
        <extracomment>%1 is why the city file could not be written.</extracomment>
        <translation>%1
Les villes déjà présentes dans le fichier sont conservées.</translation>
    </message>
    <message>
        <source>%1
The default city was not changed.</source>
        <extracomment>%1 is why the city file could not be written.</extracomment>
        <translation>%1
La ville par défaut n&apos;a pas été modifiée.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2 cities. The first %2 are listed; %n more lines were left out.</source>
        <extracomment>%1 is the city file, %2 the most cities a list holds; %n lines left out.</extracomment>
        <translation>
            <numerusform>%1 contient plus de %2 villes. Les %2 premières sont affichées&#xa0;; %n ligne de plus a été omise.</numerusform>
            <numerusform>%1 contient plus de %2 villes. Les %2 premières sont affichées&#xa0;; %n lignes de plus ont été omises.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::CityFile</name>
    <message>
        <source>Could not write the city file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the city file, %2 the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>Impossible d&apos;écrire le fichier de villes «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a city file may hold; it was not read.</source>
        <extracomment>%1 is the city file, %2 the largest size it may have, in megabytes.</extracomment>
        <translation>%1 dépasse %2 Mo, plus qu&apos;un fichier de villes ne peut contenir&#xa0;; il n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>%1 The part of the line written could not be removed.</source>
        <extracomment>%1 is a sentence saying the city file could not be written.</extracomment>
        <translation>%1 La partie de ligne déjà écrite n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>City name is empty.</source>
        <translation>Le nom de la ville est vide.</translation>
    </message>
    <message>
        <source>City name must not begin with &quot;*&quot;.</source>
        <translation>Le nom de la ville ne doit pas commencer par «&#xa0;*&#xa0;».</translation>
    </message>
    <message>
        <source>City name must not hold a TAB or a line break.</source>
        <translation>Le nom de la ville ne doit contenir ni tabulation ni saut de ligne.</translation>
    </message>
    <message>
        <source>City name must not hold a control character.</source>
        <translation>Le nom de la ville ne doit pas contenir de caractère de contrôle.</translation>
    </message>
    <message>
        <source>City name must not hold a comma.</source>
        <translation>Le nom de la ville ne doit pas contenir de virgule.</translation>
    </message>
    <message>
        <source>City name holds %1, which a city file cannot store.</source>
        <extracomment>%1 a character and its code point: &quot;ā&quot; (U+0101).</extracomment>
        <translation>Le nom de la ville contient %1, qu&apos;un fichier de villes ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>City name holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <extracomment>%1 a byte&apos;s value: 0xFF.</extracomment>
        <translation>Le nom de la ville contient l&apos;octet %1 (UTF-8 non valide), qu&apos;un fichier de villes ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>State or country must not hold a TAB or a line break.</source>
        <translation>L&apos;État ou le pays ne doit contenir ni tabulation ni saut de ligne.</translation>
    </message>
    <message>
        <source>State or country must not hold a control character.</source>
        <translation>L&apos;État ou le pays ne doit pas contenir de caractère de contrôle.</translation>
    </message>
    <message>
        <source>State or country holds %1, which a city file cannot store.</source>
        <translation>L&apos;État ou le pays contient %1, qu&apos;un fichier de villes ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>State or country holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <translation>L&apos;État ou le pays contient l&apos;octet %1 (UTF-8 non valide), qu&apos;un fichier de villes ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>State or country is longer than %1 characters.</source>
        <extracomment>%1 the most characters a state or country may have.</extracomment>
        <translation>L&apos;État ou le pays dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>Time zone id must be ASCII letters, digits and &quot;/_+-.&quot; only.</source>
        <translation>L&apos;identifiant du fuseau horaire ne doit comporter que des lettres ASCII, des chiffres et «&#xa0;/_+-.&#xa0;».</translation>
    </message>
    <message>
        <source>Latitude direction must be &quot;N&quot; or &quot;S&quot;.</source>
        <translation>La direction de la latitude doit être «&#xa0;N&#xa0;» ou «&#xa0;S&#xa0;».</translation>
    </message>
    <message>
        <source>Latitude degrees must be one or two digits.</source>
        <translation>Les degrés de latitude doivent compter un ou deux chiffres.</translation>
    </message>
    <message>
        <source>Latitude minutes must be one or two digits.</source>
        <translation>Les minutes de latitude doivent compter un ou deux chiffres.</translation>
    </message>
    <message>
        <source>Longitude direction must be &quot;E&quot; or &quot;W&quot;.</source>
        <translation>La direction de la longitude doit être «&#xa0;E&#xa0;» ou «&#xa0;W&#xa0;».</translation>
    </message>
    <message>
        <source>Longitude degrees must be one to three digits.</source>
        <translation>Les degrés de longitude doivent compter un à trois chiffres.</translation>
    </message>
    <message>
        <source>Longitude minutes must be one or two digits.</source>
        <translation>Les minutes de longitude doivent compter un ou deux chiffres.</translation>
    </message>
    <message>
        <source>Time zone code must not hold a TAB or a line break.</source>
        <translation>Le code du fuseau horaire ne doit contenir ni tabulation ni saut de ligne.</translation>
    </message>
    <message>
        <source>Time zone holds %1, which a city file cannot store.</source>
        <translation>Le fuseau horaire contient %1, qu&apos;un fichier de villes ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>Time zone holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <translation>Le fuseau horaire contient l&apos;octet %1 (UTF-8 non valide), qu&apos;un fichier de villes ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>Time zone code must be three characters.</source>
        <translation>Le code du fuseau horaire doit compter trois caractères.</translation>
    </message>
    <message>
        <source>The %1 cannot be written to a city file.</source>
        <extracomment>A place refused for a reason without its own sentence; %1 the field to correct.</extracomment>
        <translation>Le champ «&#xa0;%1&#xa0;» ne peut pas être écrit dans un fichier de villes.</translation>
    </message>
    <message>
        <source>city name</source>
        <extracomment>The box to correct, as &quot;Correct the %1 and try again&quot; names it.</extracomment>
        <translation>nom de la ville</translation>
    </message>
    <message>
        <source>state or country</source>
        <translation>État ou pays</translation>
    </message>
    <message>
        <source>time zone id</source>
        <translation>identifiant du fuseau horaire</translation>
    </message>
    <message>
        <source>latitude direction</source>
        <translation>direction de la latitude</translation>
    </message>
    <message>
        <source>latitude degrees</source>
        <translation>degrés de latitude</translation>
    </message>
    <message>
        <source>latitude minutes</source>
        <translation>minutes de latitude</translation>
    </message>
    <message>
        <source>longitude direction</source>
        <translation>direction de la longitude</translation>
    </message>
    <message>
        <source>longitude degrees</source>
        <translation>degrés de longitude</translation>
    </message>
    <message>
        <source>longitude minutes</source>
        <translation>minutes de longitude</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>fuseau horaire</translation>
    </message>
</context>
<context>
    <name>crepusk::ClockText</name>
    <message>
        <source>none</source>
        <extracomment>What the window shows for the time of an event the day does not have.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 Standard Time (UTC%2)</source>
        <extracomment>%1 a zone&apos;s name without &quot;Time&quot; (&quot;Eastern&quot;), %2 its offset (&quot;-05:00&quot;).</extracomment>
        <translation>%1, heure normale (UTC%2)</translation>
    </message>
    <message>
        <source>%1 Daylight Time (UTC%2)</source>
        <extracomment>%1 a zone&apos;s name without &quot;Time&quot; (&quot;Eastern&quot;), %2 its summer offset (&quot;-04:00&quot;).</extracomment>
        <translation>%1, heure d&apos;été (UTC%2)</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in the United States</source>
        <extracomment>%1 a zone&apos;s name (&quot;Eastern Time&quot;), %2 its standard offset (&quot;-05:00&quot;).</extracomment>
        <translation>%1 (UTC%2), heure d&apos;été selon la règle des États-Unis</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in %3</source>
        <extracomment>%1 a zone&apos;s name (&quot;Eastern Time&quot;), %2 its standard offset (&quot;-05:00&quot;), %3 the time-zone database id whose rule it follows (&quot;Europe/Amsterdam&quot;).</extracomment>
        <translation>%1 (UTC%2), heure d&apos;été selon la règle de %3</translation>
    </message>
</context>
<context>
    <name>crepusk::Crepusk</name>
    <message>
        <source>No viewer could open the manual. In a terminal, &quot;man crepusk&quot; shows it; it is also at %1.</source>
        <translation>Aucune visionneuse n&apos;a pu ouvrir le manuel. Dans un terminal, «&#xa0;man crepusk&#xa0;» l&apos;affiche&#xa0;; il se trouve aussi à %1.</translation>
    </message>
</context>
<context>
    <name>crepusk::DayChart</name>
    <message>
        <source>The sun stands highest at %1, %2° above the horizon.</source>
        <extracomment>%1 a clock time, %2 an altitude in degrees.</extracomment>
        <translation>Le soleil culmine à %1, à %2° au-dessus de l&apos;horizon.</translation>
    </message>
    <message>
        <source>It rises at %1 at azimuth %2° (%3).</source>
        <extracomment>%1 a clock time, %2 an azimuth in degrees, %3 a compass point such as ESE.</extracomment>
        <translation>Il se lève à %1 à l&apos;azimut %2° (%3).</translation>
    </message>
    <message>
        <source>It sets at %1 at azimuth %2° (%3).</source>
        <translation>Il se couche à %1 à l&apos;azimut %2° (%3).</translation>
    </message>
    <message>
        <source>The day is %1 h %2 min long.</source>
        <extracomment>%1 hours and %2 minutes of daylight.</extracomment>
        <translation>Le jour dure %1 h %2 min.</translation>
    </message>
    <message>
        <source>The sun is up all day.</source>
        <translation>Le soleil reste levé toute la journée.</translation>
    </message>
    <message>
        <source>The sun is down all day.</source>
        <translation>Le soleil reste couché toute la journée.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>%1: altitude</source>
        <extracomment>The title of the altitude picture; %1 the place and the day.</extracomment>
        <translation>%1&#xa0;: hauteur</translation>
    </message>
    <message>
        <source>%1: path in the sky</source>
        <extracomment>The title of the sky-path picture; %1 the place and the day.</extracomment>
        <translation>%1&#xa0;: trajectoire dans le ciel</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The compass points around the sky-path picture: north, east, south, west.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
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
        <translation>Hauteur au fil de la journée</translation>
    </message>
    <message>
        <source>Path in the sky</source>
        <translation>Trajectoire dans le ciel</translation>
    </message>
</context>
<context>
    <name>crepusk::DayTooltip</name>
    <message>
        <source>%1 (precise)</source>
        <extracomment>The first line of a day&apos;s tooltip (a place or a date) when the times are the precise method&apos;s.</extracomment>
        <translation>%1 (méthode précise)</translation>
    </message>
    <message>
        <source>Solar noon %1, %2° high</source>
        <extracomment>%1 is the time of solar noon, %2 the sun&apos;s altitude in degrees.</extracomment>
        <translation>Midi solaire %1, hauteur %2°</translation>
    </message>
    <message>
        <source>Golden hours %1 to %2, %3 to %4</source>
        <extracomment>The morning&apos;s golden hour from %1 to %2, the evening&apos;s from %3 to %4.</extracomment>
        <translation>Heures dorées de %1 à %2 et de %3 à %4</translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>nouvelle lune</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>premier croissant</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>premier quartier</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>gibbeuse croissante</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>pleine lune</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>gibbeuse décroissante</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>dernier quartier</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>dernier croissant</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two times of the moon&apos;s rising (or setting) on one day.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>up all day</source>
        <extracomment>The moon&apos;s line of a day&apos;s tooltip: the moon stays above the horizon.</extracomment>
        <translation>levée toute la journée</translation>
    </message>
    <message>
        <source>down all day</source>
        <translation>couchée toute la journée</translation>
    </message>
    <message>
        <source>rise %1</source>
        <extracomment>%1 the moon&apos;s rising time (or two joined by &quot;and&quot;).</extracomment>
        <translation>lever %1</translation>
    </message>
    <message>
        <source>set %1</source>
        <extracomment>%1 the moon&apos;s setting time (or two joined by &quot;and&quot;).</extracomment>
        <translation>coucher %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <translation>pas de lever</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>pas de coucher</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 the percentage of the moon&apos;s disk lit.</extracomment>
        <translation>éclairée à %1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 a principal phase of the moon (&quot;full moon&quot;), %2 its time.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The moon&apos;s line of a day&apos;s tooltip: %1 its parts, joined by &quot;, &quot;.</extracomment>
        <translation>Lune&#xa0;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The sun is up all day</source>
        <translation>Le soleil reste levé toute la journée</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>Le soleil reste couché toute la journée</translation>
    </message>
    <message>
        <source>No civil twilight</source>
        <translation>Pas de crépuscule civil</translation>
    </message>
    <message>
        <source>Day length %1</source>
        <extracomment>%1 the day&apos;s length, hours:minutes.</extracomment>
        <translation>Durée du jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <extracomment>%1 the time of sunrise, %2 of sunset.</extracomment>
        <translation>Lever du soleil&#xa0;: %1, coucher&#xa0;: %2</translation>
    </message>
    <message>
        <source>Civil dawn %1, civil dusk %2</source>
        <extracomment>%1 the time of civil dawn, %2 of civil dusk.</extracomment>
        <translation>Aube civile&#xa0;: %1, crépuscule civil&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>crepusk::DayWindow</name>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Point at the day, or use Left and Right to move by ten minutes (with Shift by an hour).</source>
        <translation>Pointez le graphique du jour, ou utilisez Gauche et Droite pour avancer de dix minutes (d&apos;une heure avec Maj).</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1: sun altitude %2°, azimuth %3° %4, shadow of 1 m %5; moon altitude %6°, azimuth %7° %8</source>
        <extracomment>%1 the time; the sun&apos;s altitude %2 (with refraction), azimuth %3, compass point %4, the shadow of a 1 m object %5; the moon&apos;s altitude %6, azimuth %7, compass point %8.</extracomment>
        <translation>%1&#xa0;: soleil à %2° de hauteur, azimut %3° %4, ombre d&apos;un objet de 1 m %5&#xa0;; lune à %6° de hauteur, azimut %7° %8</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <extracomment>The Day window&apos;s title; %1 the place and the day.</extracomment>
        <translation>Jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>path</source>
        <translation>trajectoire</translation>
    </message>
</context>
<context>
    <name>crepusk::ExportFile</name>
    <message>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>crepusk::FileFilters</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crepusk::FindDatesWindow</name>
    <message>
        <source>Find Dates</source>
        <translation>Rechercher des dates</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Astre</translation>
    </message>
    <message>
        <source>Rising or setting</source>
        <extracomment>Which crossings of the horizon (or of the altitude) count.</extracomment>
        <translation>Lever ou coucher</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Coucher</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Azimuth in degrees from north</source>
        <translation>Azimut en degrés depuis le nord</translation>
    </message>
    <message>
        <source>0 is north, 90 east, 180 south, 270 west</source>
        <translation>0 est le nord, 90 l&apos;est, 180 le sud, 270 l&apos;ouest</translation>
    </message>
    <message>
        <source>To&amp;ward a Place...</source>
        <translation>Vers un &amp;lieu...</translation>
    </message>
    <message>
        <source>Takes the direction toward a place found by name</source>
        <translation>Prend la direction d&apos;un lieu recherché par son nom</translation>
    </message>
    <message>
        <source>Direction toward</source>
        <translation>Direction vers un lieu</translation>
    </message>
    <message>
        <source>Tolerance in degrees either side</source>
        <translation>Tolérance en degrés de part et d&apos;autre</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>At an a&amp;ltitude instead of the horizon:</source>
        <translation>À une &amp;hauteur plutôt qu&apos;à l&apos;horizon&#xa0;:</translation>
    </message>
    <message>
        <source>Altitude of the centre in degrees</source>
        <translation>Hauteur du centre en degrés</translation>
    </message>
    <message>
        <source>Dates found</source>
        <translation>Dates trouvées</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>Éclairée</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>&amp;Astre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>É&amp;vénement&#xa0;:</translation>
    </message>
    <message>
        <source>A&amp;zimuth:</source>
        <translation>A&amp;zimut&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolérance&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>A&amp;nnée&#xa0;:</translation>
    </message>
    <message>
        <source>Type an azimuth, or take the direction toward a place.</source>
        <translation>Saisissez un azimut, ou prenez la direction d&apos;un lieu.</translation>
    </message>
    <message>
        <source>%1 is the place itself or its antipode: no one direction leads there.</source>
        <extracomment>%1 a place&apos;s name.</extracomment>
        <translation>%1 est le lieu lui-même ou son antipode&#xa0;: aucune direction unique n&apos;y mène.</translation>
    </message>
    <message>
        <source>Toward %1, %2 km away</source>
        <extracomment>%1 a place&apos;s name, %2 its distance in kilometres.</extracomment>
        <translation>Vers %1, à %2&#xa0;km</translation>
    </message>
    <message>
        <source>%1 (UTC%2)</source>
        <extracomment>A time on the place&apos;s clock (%1) and the clock&apos;s offset from UTC (%2).</extracomment>
        <translation>%1 (UTC%2)</translation>
    </message>
    <message>
        <source>rise</source>
        <translation>lever</translation>
    </message>
    <message>
        <source>set</source>
        <translation>coucher</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Nothing in %1: try another direction or a wider tolerance.</source>
        <extracomment>%1 a year.</extracomment>
        <translation>Rien en %1&#xa0;: essayez une autre direction ou une tolérance plus large.</translation>
    </message>
    <message numerus="yes">
        <source>%n match in %1; a row picks its day in the calendar.</source>
        <extracomment>%n the number of days found, %1 a year.</extracomment>
        <translation>
            <numerusform>%n résultat en %1&#xa0;; une ligne sélectionne son jour dans le calendrier.</numerusform>
            <numerusform>%n résultats en %1&#xa0;; une ligne sélectionne son jour dans le calendrier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches in %1; a row picks its day in the calendar.</source>
        <extracomment>%n the number of days found, %1 a year.</extracomment>
        <translation>
            <numerusform>%n résultat en %1&#xa0;; une ligne sélectionne son jour dans le calendrier.</numerusform>
            <numerusform>%n résultats en %1&#xa0;; une ligne sélectionne son jour dans le calendrier.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::FoundPlace</name>
    <message>
        <source>The time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database.

The place was not taken.</source>
        <extracomment>%1 is a time zone (&quot;Europe/Paris&quot;), %2 the place&apos;s name.</extracomment>
        <translation>Le fuseau horaire «&#xa0;%1&#xa0;» de %2 ne figure pas dans la base des fuseaux horaires de cet ordinateur.

Le lieu n&apos;a pas été retenu.</translation>
    </message>
    <message>
        <source>The standard time of %1 (%2) is UTC%3, which has no entry in the zone list.

The place was not taken; crepusk-table --place computes it at its own offset.</source>
        <extracomment>%1 is the place&apos;s name, %2 its time zone, %3 an offset (&quot;+5:45&quot;).</extracomment>
        <translation>L&apos;heure normale de %1 (%2) est UTC%3, qui n&apos;a pas d&apos;entrée dans la liste des zones.

Le lieu n&apos;a pas été retenu&#xa0;; crepusk-table --place le calcule à son propre décalage.</translation>
    </message>
    <message>
        <source>%1 cannot be held in a city file: %2

The place was not taken.</source>
        <extracomment>%1 is the place&apos;s name, %2 the reason.</extracomment>
        <translation>%1 ne peut pas être enregistré dans un fichier de villes&#xa0;: %2

Le lieu n&apos;a pas été retenu.</translation>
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
        <translation>Ville</translation>
    </message>
    <message>
        <source>City list</source>
        <translation>Liste des villes</translation>
    </message>
    <message>
        <source> Add  to  List</source>
        <extracomment>A tall, narrow button: its text is laid out one letter under another, blanks included.</extracomment>
        <translation> Ajouter</translation>
    </message>
    <message>
        <source>Load    L i s t</source>
        <extracomment>A tall, narrow button: its text is laid out one letter under another, blanks included.</extracomment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Degrés de longitude</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Minutes de longitude</translation>
    </message>
    <message>
        <source>Longitude direction</source>
        <translation>Direction de la longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Degrés de latitude</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Minutes de latitude</translation>
    </message>
    <message>
        <source>Latitude direction</source>
        <translation>Direction de la latitude</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Daylight Savings Auto Calulate</source>
        <translation>Heure d&apos;été automatique</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The label of the date box.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sunrise: 4:14am Sunset: 6:55p</source>
        <extracomment>A placeholder, replaced by the day&apos;s times before the dialog shows.</extracomment>
        <translation>Lever&#xa0;: 4:14am Coucher&#xa0;: 6:55p</translation>
    </message>
    <message>
        <source>Save for Default</source>
        <translation>Enregistrer par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>The button that takes the place and closes the dialog.</extracomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Follows the daylight-saving rule of %1</source>
        <extracomment>%1 is a time zone (&quot;Europe/Amsterdam&quot;) or &quot;the United States&quot;.</extracomment>
        <translation>Règle d&apos;heure d&apos;été suivie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sunrise: %1  Sunset: %2</source>
        <extracomment>The day&apos;s times in the place dialog: %1 the sunrise, %2 the sunset.</extracomment>
        <translation>Lever&#xa0;: %1  Coucher&#xa0;: %2</translation>
    </message>
    <message>
        <source>the United States</source>
        <extracomment>Completes &quot;Follows the daylight-saving rule of %1&quot;.</extracomment>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>%1 is %2° from the meridian of %3 (%4): is the direction %5?</source>
        <extracomment>%1 the longitude typed (&quot;74°00′ E&quot;), %2 its distance in degrees from the meridian of the zone %3 (&quot;Eastern Time&quot;), which lies at %4 (&quot;75° W&quot;); %5 the direction letter that would fit, E or W, as typed in the box.</extracomment>
        <translation>%1 est à %2° du méridien de %3 (%4)&#xa0;: la direction est-elle %5&#xa0;?</translation>
    </message>
</context>
<context>
    <name>crepusk::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Export &amp;Month...</source>
        <translation>Exporter le &amp;mois...</translation>
    </message>
    <message>
        <source>Saves the shown month&apos;s times as CSV or iCalendar</source>
        <translation>Enregistre les heures du mois affiché en CSV ou iCalendar</translation>
    </message>
    <message>
        <source>Export &amp;Year...</source>
        <translation>Exporter l&apos;&amp;année...</translation>
    </message>
    <message>
        <source>Saves the shown year&apos;s times as CSV or iCalendar</source>
        <translation>Enregistre les heures de l&apos;année affichée en CSV ou iCalendar</translation>
    </message>
    <message>
        <source>Save Year &amp;Chart Picture...</source>
        <translation>Enregistrer l&apos;image du &amp;graphique annuel...</translation>
    </message>
    <message>
        <source>Saves the shown year&apos;s daylight chart as PNG or SVG</source>
        <translation>Enregistre en PNG ou SVG le graphique de la durée du jour de l&apos;année affichée</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation>&amp;Lieu</translation>
    </message>
    <message>
        <source>&amp;Change Location...</source>
        <translation>&amp;Changer de lieu...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Shows the place: city list, coordinates, zone</source>
        <translation>Affiche le lieu&#xa0;: liste des villes, coordonnées, fuseau</translation>
    </message>
    <message>
        <source>&amp;Find a Place...</source>
        <translation>Rec&amp;hercher un lieu...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Searches the places of the world by name</source>
        <translation>Recherche les lieux du monde par leur nom</translation>
    </message>
    <message>
        <source>&amp;Save for Default</source>
        <translation>Enregistrer par &amp;défaut</translation>
    </message>
    <message>
        <source>Makes the current place the one the program starts with</source>
        <translation>Fait du lieu actuel celui avec lequel le programme démarre</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Rappels...</translation>
    </message>
    <message>
        <source>A desktop notification before an event of the sun, every day</source>
        <translation>Une notification de bureau avant un événement du soleil, chaque jour</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Picks today</source>
        <translation>Sélectionne aujourd&apos;hui</translation>
    </message>
    <message>
        <source>&amp;Previous Month</source>
        <translation>Mois &amp;précédent</translation>
    </message>
    <message>
        <source>Picks the same day a month earlier</source>
        <translation>Sélectionne le même jour un mois plus tôt</translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation>Mois &amp;suivant</translation>
    </message>
    <message>
        <source>Picks the same day a month later</source>
        <translation>Sélectionne le même jour un mois plus tard</translation>
    </message>
    <message>
        <source>&amp;Year Chart...</source>
        <translation>&amp;Graphique annuel...</translation>
    </message>
    <message>
        <source>Shows the shown year&apos;s daylight chart</source>
        <translation>Affiche le graphique de la durée du jour de l&apos;année affichée</translation>
    </message>
    <message>
        <source>&amp;Day...</source>
        <translation>&amp;Jour...</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Shows the picked day&apos;s altitudes and the sun&apos;s path in the sky</source>
        <translation>Affiche les hauteurs du jour sélectionné et la trajectoire du soleil dans le ciel</translation>
    </message>
    <message>
        <source>P&amp;recise Times</source>
        <translation>&amp;Heures précises</translation>
    </message>
    <message>
        <source>Times by the precise method instead of the almanac</source>
        <translation>Heures calculées par la méthode précise au lieu de l&apos;almanach</translation>
    </message>
    <message>
        <source>&amp;Moon Phases in the Calendar</source>
        <translation>Phases de la &amp;lune dans le calendrier</translation>
    </message>
    <message>
        <source>Marks the days of new moon, first quarter, full moon and last quarter</source>
        <translation>Marque les jours de nouvelle lune, de premier quartier, de pleine lune et de dernier quartier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Opens the manual</source>
        <translation>Ouvre le manuel</translation>
    </message>
    <message>
        <source>&amp;About Crepusk</source>
        <translation>À &amp;propos de Crepusk</translation>
    </message>
    <message>
        <source>Version, maker and this computer</source>
        <translation>Version, auteur et cet ordinateur</translation>
    </message>
    <message>
        <source>Needs a place: choose one with Place &gt; Change Location first</source>
        <translation>Un lieu est nécessaire&#xa0;: choisissez-en d&apos;abord un avec Lieu &gt; Changer de lieu</translation>
    </message>
    <message>
        <source>&amp;Find Dates...</source>
        <translation>&amp;Rechercher des dates...</translation>
    </message>
    <message>
        <source>Lists the days the sun or the moon rises or sets in a chosen direction</source>
        <translation>Énumère les jours où le soleil ou la lune se lève ou se couche dans une direction choisie</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>H&amp;orloge</translation>
    </message>
    <message>
        <source>How the window writes every time</source>
        <translation>Format de toutes les heures écrites dans la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Classic (6:28p)</source>
        <translation>&amp;Classique (6:28p)</translation>
    </message>
    <message>
        <source>The &amp;Desktop&apos;s (%1)</source>
        <extracomment>%1 is six twenty-eight in the evening in the desktop&apos;s format: &quot;18:28&quot;, &quot;6:28 PM&quot;.</extracomment>
        <translation>Celle du &amp;bureau (%1)</translation>
    </message>
    <message>
        <source>&amp;24-hour (18:28)</source>
        <translation>&amp;24 heures (18:28)</translation>
    </message>
</context>
<context>
    <name>crepusk::MainWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Sunset time</source>
        <translation>Heure du coucher du soleil</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Changer de lieu</translation>
    </message>
    <message>
        <source>Current city</source>
        <translation>Ville actuelle</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the About box.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Goto About</source>
        <translation>Afficher «&#xa0;À propos&#xa0;»</translation>
    </message>
</context>
<context>
    <name>crepusk::PhaseCalendar</name>
    <message>
        <source>new moon</source>
        <translation>nouvelle lune</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>premier quartier</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>pleine lune</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>dernier quartier</translation>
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
        <translation>Rechercher un lieu</translation>
    </message>
    <message>
        <source>&amp;Name of a town (&quot;Paris, France&quot; narrows by country):</source>
        <translation>&amp;Nom d&apos;une ville («&#xa0;Paris, France&#xa0;» restreint au pays)&#xa0;:</translation>
    </message>
    <message>
        <source>Name of a town</source>
        <translation>Nom d&apos;une ville</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Lieux trouvés</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Type the name of a town.</source>
        <translation>Saisissez le nom d&apos;une ville.</translation>
    </message>
    <message>
        <source>No place has that name.</source>
        <translation>Aucun lieu ne porte ce nom.</translation>
    </message>
    <message numerus="yes">
        <source>%n found; Enter takes the selected one.</source>
        <translation>
            <numerusform>%n lieu trouvé&#xa0;; Entrée prend celui qui est sélectionné.</numerusform>
            <numerusform>%n lieux trouvés&#xa0;; Entrée prend celui qui est sélectionné.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::ReminderFile</name>
    <message>
        <source>reminder %1 of the list: it is not an object</source>
        <extracomment>A reminder of the file that is not a JSON object; %1 its place in the list.</extracomment>
        <translation>rappel %1 de la liste&#xa0;: ce n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not an object</source>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is missing</source>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» manque</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a text</source>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a whole number from 1 to 1000000</source>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier de 1 à 1000000</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; %3 is the number of an earlier reminder too</source>
        <extracomment>%1 a reminder&apos;s place in the list, %2 the key (&quot;id&quot;), %3 its number.</extracomment>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» %3 est aussi le numéro d&apos;un rappel précédent</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is no event</source>
        <extracomment>%1 a reminder&apos;s place in the list, %2 the key (&quot;event&quot;), %3 the text given.</extracomment>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» «&#xa0;%3&#xa0;» n&apos;est pas un événement</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not [+-]H:MM up to 24:00</source>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» «&#xa0;%3&#xa0;» n&apos;est pas de la forme [+-]H:MM jusqu&apos;à 24:00</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not true or false</source>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» n&apos;est ni true ni false</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not [-]D.MM</source>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas de la forme [-]D.MM</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a zone of the list</source>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une zone de la liste</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not auto, on or off</source>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» «&#xa0;%3&#xa0;» n&apos;est ni auto, ni on, ni off</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not almanac or precise</source>
        <translation>rappel %1 de la liste&#xa0;: «&#xa0;%2&#xa0;» «&#xa0;%3&#xa0;» n&apos;est ni almanac ni precise</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <extracomment>Why the reminder file was not read; %1 a size in megabytes.</extracomment>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Why the reminder file was not read; %1 a line of it, %2 the JSON parser&apos;s reason.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it holds no &quot;reminders&quot; list</source>
        <translation>il ne contient pas de liste «&#xa0;reminders&#xa0;»</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2); it is left as it is, so that no reminder is lost: mend or remove it</source>
        <extracomment>%1 the reminder file, %2 what is wrong with it.</extracomment>
        <translation>%1 ne peut pas être lu en entier (%2)&#xa0;; il est laissé tel quel pour qu&apos;aucun rappel ne soit perdu&#xa0;: réparez-le ou supprimez-le</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the reminder file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>crepusk::RemindersDialog</name>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Aube civile</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Crépuscule civil</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Aube nautique</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Crépuscule nautique</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Aube astronomique</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Crépuscule astronomique</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Midi solaire</translation>
    </message>
    <message>
        <source>Morning golden hour</source>
        <translation>Heure dorée du matin</translation>
    </message>
    <message>
        <source>Evening golden hour</source>
        <translation>Heure dorée du soir</translation>
    </message>
    <message>
        <source>Morning blue hour</source>
        <translation>Heure bleue du matin</translation>
    </message>
    <message>
        <source>Evening blue hour</source>
        <translation>Heure bleue du soir</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Next time</source>
        <translation>Prochaine fois</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes after the event (negative: before)</source>
        <translation>Minutes après l&apos;événement (négatif&#xa0;: avant)</translation>
    </message>
    <message>
        <source>Minutes after the event; negative: before it</source>
        <translation>Minutes après l&apos;événement&#xa0;; négatif&#xa0;: avant</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>É&amp;vénement&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Offset:</source>
        <translation>&amp;Décalage&#xa0;:</translation>
    </message>
    <message>
        <source>%1 cannot be read whole: %2</source>
        <translation>%1 ne peut pas être lu entièrement&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reminder %1 on</source>
        <translation>Rappel %1 actif</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>none within a year</source>
        <translation>aucun d&apos;ici un an</translation>
    </message>
</context>
<context>
    <name>crepusk::SingleInstance</name>
    <message>
        <source>the session bus refused the name %1 (%2); this window runs on its own.</source>
        <translation>le bus de session a refusé le nom %1 (%2)&#xa0;; cette fenêtre fonctionne seule.</translation>
    </message>
    <message>
        <source>the running window did not answer (%1); this one runs on its own.</source>
        <translation>la fenêtre déjà ouverte n&apos;a pas répondu (%1)&#xa0;; celle-ci fonctionne seule.</translation>
    </message>
</context>
<context>
    <name>crepusk::SunState</name>
    <message>
        <source>The sun is up all day</source>
        <translation>Le soleil reste levé toute la journée</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>Le soleil reste couché toute la journée</translation>
    </message>
    <message>
        <source>Sunset by the precise method</source>
        <translation>Coucher du soleil selon la méthode précise</translation>
    </message>
    <message>
        <source>Sunset by the precise method. %1</source>
        <extracomment>%1 is a sentence such as &quot;The sun is up all day&quot;.</extracomment>
        <translation>Coucher du soleil selon la méthode précise. %1</translation>
    </message>
</context>
<context>
    <name>crepusk::ViewChoices</name>
    <message>
        <source>the settings file %1 could not be read; the View menu&apos;s choices are the defaults.</source>
        <translation>le fichier de paramètres %1 n&apos;a pas pu être lu&#xa0;; les choix du menu Affichage sont ceux par défaut.</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable; the View menu&apos;s choices are the defaults.</source>
        <translation>le fichier de paramètres %1 n&apos;est pas lisible&#xa0;; les choix du menu Affichage sont ceux par défaut.</translation>
    </message>
    <message>
        <source>the settings file %1 holds &quot;%2&quot; for %3, neither true nor false; the default is used.</source>
        <translation>le fichier de paramètres %1 contient «&#xa0;%2&#xa0;» pour %3, ni true ni false&#xa0;; la valeur par défaut est utilisée.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read, so it is left as it is; the choice holds until the program ends.</source>
        <translation>le fichier de paramètres %1 n&apos;a pas pu être lu, il est donc laissé tel quel&#xa0;; le choix vaut jusqu&apos;à la fin du programme.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be written; the choice holds until the program ends.</source>
        <translation>le fichier de paramètres %1 n&apos;a pas pu être écrit&#xa0;; le choix vaut jusqu&apos;à la fin du programme.</translation>
    </message>
    <message>
        <source>the settings file %1 holds &quot;%2&quot; for %3, not classic, locale or 24; the default is used.</source>
        <translation>le fichier de paramètres %1 contient «&#xa0;%2&#xa0;» pour %3, ni classic, ni locale, ni 24&#xa0;; la valeur par défaut est utilisée.</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChart</name>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Lever et coucher du soleil</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Midi solaire</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two dates of daylight-saving switches; a third is joined the same way.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name in a date of the year chart (&quot;21 June 2026&quot;).</extracomment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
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
        <translation>Jour le plus long&#xa0;: %1, %2 de jour&#xa0;; jour le plus court&#xa0;: %3, %4.</translation>
    </message>
    <message>
        <source>Daylight saving starts on %1.</source>
        <translation>L&apos;heure d&apos;été commence le %1.</translation>
    </message>
    <message>
        <source>Daylight saving ends on %1.</source>
        <translation>L&apos;heure d&apos;été se termine le %1.</translation>
    </message>
    <message>
        <source>Daylight saving starts on %1 and ends on %2.</source>
        <extracomment>%1 and %2 are dates (or two dates joined by &quot;and&quot;).</extracomment>
        <translation>L&apos;heure d&apos;été commence le %1 et se termine le %2.</translation>
    </message>
    <message>
        <source>No daylight-saving switch.</source>
        <translation>Pas de changement d&apos;heure.</translation>
    </message>
    <message>
        <source>%1; %2; precise method</source>
        <extracomment>The year chart&apos;s second line: %1 the coordinates, %2 the clock.</extracomment>
        <translation>%1&#xa0;; %2&#xa0;; méthode précise</translation>
    </message>
    <message>
        <source>%1; %2; almanac method</source>
        <translation>%1&#xa0;; %2&#xa0;; méthode de l&apos;almanach</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Crépuscule astronomique</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Crépuscule nautique</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Crépuscule civil</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>The month&apos;s name under its column of the year chart, abbreviated.</extracomment>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message numerus="yes">
        <source>The sun is up all day on %n days.</source>
        <translation>
            <numerusform>Le soleil reste levé toute la journée pendant %n jour.</numerusform>
            <numerusform>Le soleil reste levé toute la journée pendant %n jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sun is down all day on %n days.</source>
        <translation>
            <numerusform>Le soleil reste couché toute la journée pendant %n jour.</numerusform>
            <numerusform>Le soleil reste couché toute la journée pendant %n jours.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::YearChartView</name>
    <message>
        <source>Year chart</source>
        <translation>Graphique annuel</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChartWindow</name>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Point at a day, or use the arrow keys; a click or Enter picks it in the calendar.</source>
        <translation>Pointez un jour, ou utilisez les touches fléchées&#xa0;; un clic ou Entrée le sélectionne dans le calendrier.</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4, day length %5</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times, %5 the day&apos;s length.</extracomment>
        <translation>%1 %2&#xa0;: lever %3, coucher %4, durée du jour %5</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4. %5</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times (or &quot;none&quot;), %5 a sentence such as &quot;The sun is up all day&quot;.</extracomment>
        <translation>%1 %2&#xa0;: lever %3, coucher %4. %5</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times.</extracomment>
        <translation>%1 %2&#xa0;: lever %3, coucher %4</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Year Chart: %1</source>
        <extracomment>%1 is the place and the year (&quot;Amsterdam, Netherlands, 2026&quot;).</extracomment>
        <translation>Graphique annuel&#xa0;: %1</translation>
    </message>
</context>
</TS>
