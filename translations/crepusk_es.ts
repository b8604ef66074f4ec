<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CalendarText</name>
    <message>
        <source>Sunrise</source>
        <translation>Salida del sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta del sol</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Alba civil</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Anochecer civil</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Alba náutica</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Anochecer náutico</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Alba astronómica</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Anochecer astronómico</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Salida de la luna</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Puesta de la luna</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Equinoccio de marzo</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Solsticio de junio</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Equinoccio de septiembre</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Solsticio de diciembre</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A calendar event&apos;s title: &quot;Sunrise at Denver, CO&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3)</source>
        <extracomment>&quot;Sunrise 06:28 local time (UTC-07:00)&quot;</extracomment>
        <translation>%1 %2 hora local (UTC%3)</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); precise method</source>
        <translation>%1 %2 hora local (UTC%3); método preciso</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); %4 method</source>
        <extracomment>%4 is the name of a method of computing, as --method takes it.</extracomment>
        <translation>%1 %2 hora local (UTC%3); método %4</translation>
    </message>
    <message>
        <source>%1 %2 local time at %3 (UTC%4)</source>
        <extracomment>&quot;March equinox 08:46 local time at Denver, CO (UTC-06:00)&quot;</extracomment>
        <translation>%1 %2 hora local en %3 (UTC%4)</translation>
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
        <translation>no se puede obtener el bloqueo %1: %2</translation>
    </message>
    <message>
        <source>crepusk-reminders is running already in this session</source>
        <translation>crepusk-reminders ya se está ejecutando en esta sesión</translation>
    </message>
    <message>
        <source>no reminders: nothing to run for</source>
        <translation>no hay recordatorios: no hay nada que ejecutar</translation>
    </message>
    <message>
        <source>%1 (see crepusk-reminders --help)</source>
        <translation>%1 (consulte crepusk-reminders --help)</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>no hay bus de sesión: %1</translation>
    </message>
    <message>
        <source>no notification server: %1</source>
        <translation>no hay servidor de notificaciones: %1</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>Posponer 10 min</translation>
    </message>
    <message>
        <source>the notification server refused it: %1</source>
        <translation>el servidor de notificaciones la rechazó: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>reminder %1: %2 %3 at %4, next %5
</source>
        <translation>recordatorio %1: %2 %3 en %4, el próximo: %5
</translation>
    </message>
    <message>
        <source>not within a year</source>
        <translation>ninguno en un año</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>none within a year</source>
        <translation>ninguno en un año</translation>
    </message>
    <message>
        <source>no reminders
</source>
        <translation>no hay recordatorios
</translation>
    </message>
    <message>
        <source>there is no reminder %1 (see --list)</source>
        <translation>no existe el recordatorio %1 (consulte --list)</translation>
    </message>
    <message>
        <source>--%1 takes a reminder&apos;s number as --list shows it, not &quot;%2&quot;</source>
        <translation>--%1 admite el número de un recordatorio tal como lo muestra --list, no «%2»</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (options start with --)</source>
        <translation>argumento inesperado «%1» (las opciones empiezan por --)</translation>
    </message>
    <message>
        <source>give one of --add, --list, --remove, --clear, --enable, --disable and --run</source>
        <translation>indique una de --add, --list, --remove, --clear, --enable, --disable y --run</translation>
    </message>
    <message>
        <source>--offset, --message and the place go with --add</source>
        <translation>--offset, --message y el lugar van con --add</translation>
    </message>
    <message>
        <source>--format goes with --list</source>
        <translation>--format va con --list</translation>
    </message>
    <message>
        <source>--now goes with --run</source>
        <translation>--now va con --run</translation>
    </message>
    <message>
        <source>--add takes one of %1; &quot;%2&quot; is not one</source>
        <translation>--add admite uno de %1; «%2» no lo es</translation>
    </message>
    <message>
        <source>--format takes text or json, not &quot;%1&quot;</source>
        <translation>--format admite text o json, no «%1»</translation>
    </message>
    <message>
        <source>--now takes a moment with its offset, as 2026-12-17T16:20-07:00 or 2026-12-17T23:20Z; &quot;%1&quot; is not one</source>
        <translation>--now admite un instante con su desfase, como 2026-12-17T16:20-07:00 o 2026-12-17T23:20Z; «%1» no lo es</translation>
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
        <translation>Uso: crepusk-reminders --add EVENTO [--offset [+-]H:MM] [LUGAR]
                         [--message TEXTO]
     crepusk-reminders --list [--format text|json]
     crepusk-reminders --remove N | --clear | --enable N | --disable N
     crepusk-reminders --run
Una notificación de escritorio cada día en un evento del sol, más un desfase.
EVENTO  sunrise, sunset, civil_dawn, civil_dusk, nautical_..., astronomical_...,
        solar_noon, golden_morning_start, ..., blue_evening_end
LUGAR (predeterminado: el lugar con el que se abre la ventana, tal como está)
  --city &quot;NOMBRE, ESTADO&quot;  --place TEXTO  --lat 40.45N --lon 74.00W --zone EST
  --dst auto|on|off  --tz IDZONA  --method almanac|precise
  --run    seguir en ejecución y mostrar cada recordatorio a su hora
  --now HORA   con --run: poner el reloj en HORA (2026-12-17T16:20-07:00)
Los recordatorios se guardan en ~/.config/crepusk/reminders.json.
Ejemplo:
  crepusk-reminders --add sunset --offset -0:30 --city &quot;Denver, CO&quot;
Estado de salida: 0 hecho, 1 fallo, 2 error de uso.
</translation>
    </message>
    <message>
        <source>cannot read %1: %2; the reminders stay as they were</source>
        <translation>no se puede leer %1: %2; los recordatorios quedan como estaban</translation>
    </message>
    <message>
        <source>%1: %2 (not shown: %3)</source>
        <translation>%1: %2 (no se mostró: %3)</translation>
    </message>
    <message>
        <source>skipped reminder %1 (%2 %3 at %4): its moment %5 passed %6 minutes ago, while the computer slept or the clock was set</source>
        <translation>se omitió el recordatorio %1 (%2 %3 en %4): su momento, %5, pasó hace %6 minutos, mientras el equipo estaba suspendido o se ajustaba el reloj</translation>
    </message>
    <message>
        <source>cannot set an alarm on the system clock</source>
        <translation>no se puede programar una alarma en el reloj del sistema</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>Used for one hour only; &quot;%n hours&quot; for every other number.</extracomment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Hours and minutes: &quot;1 hour 15 minutes&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Salida del sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta del sol</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Alba civil</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Anochecer civil</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Alba náutica</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Anochecer náutico</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Alba astronómica</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Anochecer astronómico</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Mediodía solar</translation>
    </message>
    <message>
        <source>Morning golden hour</source>
        <translation>Hora dorada matutina</translation>
    </message>
    <message>
        <source>End of the morning golden hour</source>
        <translation>Fin de la hora dorada matutina</translation>
    </message>
    <message>
        <source>Evening golden hour</source>
        <translation>Hora dorada vespertina</translation>
    </message>
    <message>
        <source>End of the evening golden hour</source>
        <translation>Fin de la hora dorada vespertina</translation>
    </message>
    <message>
        <source>Morning blue hour</source>
        <translation>Hora azul matutina</translation>
    </message>
    <message>
        <source>End of the morning blue hour</source>
        <translation>Fin de la hora azul matutina</translation>
    </message>
    <message>
        <source>Evening blue hour</source>
        <translation>Hora azul vespertina</translation>
    </message>
    <message>
        <source>End of the evening blue hour</source>
        <translation>Fin de la hora azul vespertina</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>salida del sol</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>puesta del sol</translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation>alba civil</translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation>anochecer civil</translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation>alba náutica</translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation>anochecer náutico</translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation>alba astronómica</translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation>anochecer astronómico</translation>
    </message>
    <message>
        <source>solar noon</source>
        <translation>mediodía solar</translation>
    </message>
    <message>
        <source>morning golden hour</source>
        <translation>hora dorada matutina</translation>
    </message>
    <message>
        <source>end of the morning golden hour</source>
        <translation>fin de la hora dorada matutina</translation>
    </message>
    <message>
        <source>evening golden hour</source>
        <translation>hora dorada vespertina</translation>
    </message>
    <message>
        <source>end of the evening golden hour</source>
        <translation>fin de la hora dorada vespertina</translation>
    </message>
    <message>
        <source>morning blue hour</source>
        <translation>hora azul matutina</translation>
    </message>
    <message>
        <source>end of the morning blue hour</source>
        <translation>fin de la hora azul matutina</translation>
    </message>
    <message>
        <source>evening blue hour</source>
        <translation>hora azul vespertina</translation>
    </message>
    <message>
        <source>end of the evening blue hour</source>
        <translation>fin de la hora azul vespertina</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1: ahora</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 %2 ago</source>
        <translation>%1 hace %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (%4)</source>
        <translation>%1: %2 a las %3 (%4)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>--%1 takes degrees.minutes and %2 or %3, as in %4; &quot;%5&quot; is not</source>
        <translation>--%1 admite grados.minutos y %2 o %3, como en %4; «%5» no lo es</translation>
    </message>
    <message>
        <source>--%1 %2 is out of range (at most %3 degrees, minutes below 60)</source>
        <translation>--%1 %2 está fuera de rango (como máximo %3 grados, minutos por debajo de 60)</translation>
    </message>
    <message>
        <source>--zone %1 is out of range (offsets run from -12:00 to +14:00)</source>
        <translation>--zone %1 está fuera de rango (los desfases van de -12:00 a +14:00)</translation>
    </message>
    <message>
        <source>unknown zone &quot;%1&quot;; the zones are the codes of the location dialog&apos;s list, such as EST, WUT or E09, or an offset such as +5:45</source>
        <translation>zona desconocida «%1»; las zonas son los códigos de la lista del diálogo de ubicación, como EST, WUT o E09, o un desfase como +5:45</translation>
    </message>
    <message>
        <source>--dst takes auto, on or off, not &quot;%1&quot;</source>
        <translation>--dst admite auto, on u off, no «%1»</translation>
    </message>
    <message>
        <source>--format takes text, csv, ics, json, svg or png, not &quot;%1&quot;</source>
        <translation>--format admite text, csv, ics, json, svg o png, no «%1»</translation>
    </message>
    <message>
        <source>YYYY, as 2025</source>
        <translation>AAAA, como 2025</translation>
    </message>
    <message>
        <source>YYYY-MM, as 2025-03</source>
        <translation>AAAA-MM, como 2025-03</translation>
    </message>
    <message>
        <source>YYYY-MM-DD, as 2025-03-01</source>
        <translation>AAAA-MM-DD, como 2025-03-01</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &quot;%3&quot;</source>
        <translation>--%1 admite %2, no «%3»</translation>
    </message>
    <message>
        <source>--%1 %2 is not a day of the calendar</source>
        <translation>--%1 %2 no es un día del calendario</translation>
    </message>
    <message>
        <source>--method takes almanac or precise, not &quot;%1&quot;</source>
        <translation>--method admite almanac o precise, no «%1»</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 admite un número de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>--columns: no column &quot;%1&quot;; the columns are %2, or all</source>
        <translation>--columns: no existe la columna «%1»; las columnas son %2, o all</translation>
    </message>
    <message>
        <source>--%1 takes [+-]H:MM up to 24:00, as -0:30, not &quot;%2&quot;</source>
        <translation>--%1 admite [+-]H:MM hasta 24:00, como -0:30, no «%2»</translation>
    </message>
    <message>
        <source>--%1 takes a local time YYYY-MM-DDTHH:MM[:SS], optionally with Z or +HH:MM, as 2026-03-29T01:30; &quot;%2&quot; is not one</source>
        <translation>--%1 admite una hora local AAAA-MM-DDTHH:MM[:SS], opcionalmente con Z o +HH:MM, como 2026-03-29T01:30; «%2» no lo es</translation>
    </message>
    <message>
        <source>--%1 takes one of %2; &quot;%3&quot; is not one</source>
        <translation>--%1 admite uno de %2; «%3» no lo es</translation>
    </message>
    <message>
        <source>--events takes one or more of %1; &quot;%2&quot; is not one</source>
        <translation>--events admite uno o más de %1; «%2» no lo es</translation>
    </message>
    <message>
        <source>--is takes day, civil, nautical, astronomical or night, not &quot;%1&quot;</source>
        <translation>--is admite day, civil, nautical, astronomical o night, no «%1»</translation>
    </message>
    <message>
        <source>--events and --alarm go with a table of --format ics</source>
        <translation>--events y --alarm van con una tabla de --format ics</translation>
    </message>
    <message>
        <source>--events names %1 twice</source>
        <translation>--events nombra %1 dos veces</translation>
    </message>
    <message>
        <source>--seasons and --extremes make tables; they do not go with --next, --wait, --is or --state</source>
        <translation>--seasons y --extremes generan tablas; no van con --next, --wait, --is ni --state</translation>
    </message>
    <message>
        <source>--seasons lists the year&apos;s four moments; --extremes, --columns, --angle, --elevation, --events, --alarm and the moon do not go with it</source>
        <translation>--seasons enumera los cuatro momentos del año; --extremes, --columns, --angle, --elevation, --events, --alarm y la luna no van con ella</translation>
    </message>
    <message>
        <source>--extremes notes the days of a table, which --moon-phases does not write</source>
        <translation>--extremes señala los días de una tabla, que --moon-phases no escribe</translation>
    </message>
    <message>
        <source>--extremes notes the records of a year: give --year</source>
        <translation>--extremes señala los récords de un año: indique --year</translation>
    </message>
    <message>
        <source>--extremes notes days in text, csv and json tables, not in ics</source>
        <translation>--extremes señala días en tablas text, csv y json, no en ics</translation>
    </message>
    <message>
        <source>give one of --next, --wait, --is and --state</source>
        <translation>indique una de --next, --wait, --is y --state</translation>
    </message>
    <message>
        <source>--%1 %2 needs the sun&apos;s altitude: give --angle DEGREES</source>
        <translation>--%1 %2 necesita la altura del sol: indique --angle GRADOS</translation>
    </message>
    <message>
        <source>--offset goes with --next or --wait</source>
        <translation>--offset va con --next o --wait</translation>
    </message>
    <message>
        <source>--now goes with --next, --is or --state</source>
        <translation>--now va con --next, --is o --state</translation>
    </message>
    <message>
        <source>--date, --month and --year make tables; they do not go with --next, --wait, --is or --state</source>
        <translation>--date, --month y --year generan tablas; no van con --next, --wait, --is ni --state</translation>
    </message>
    <message>
        <source>--format goes with a table or --next</source>
        <translation>--format va con una tabla o con --next</translation>
    </message>
    <message>
        <source>--next writes text or json</source>
        <translation>--next escribe text o json</translation>
    </message>
    <message>
        <source>--output goes with a table, --next or --state</source>
        <translation>--output va con una tabla, --next o --state</translation>
    </message>
    <message>
        <source>--moon-phases lists the phases alone: no --moon, --columns, --angle, --events or question with it</source>
        <translation>--moon-phases enumera solo las fases: sin --moon, --columns, --angle, --events ni preguntas con ella</translation>
    </message>
    <message>
        <source>--step takes minutes from 1m to 60m (or 1h), as 10m, not &quot;%1&quot;</source>
        <translation>--step admite minutos de 1m a 60m (o 1h), como 10m, no «%1»</translation>
    </message>
    <message>
        <source>--chart takes year, day or path, not &quot;%1&quot;</source>
        <translation>--chart admite year, day o path, no «%1»</translation>
    </message>
    <message>
        <source>--chart draws a picture: --format svg or png</source>
        <translation>--chart dibuja una imagen: --format svg o png</translation>
    </message>
    <message>
        <source>--chart day and --chart path draw one day: give --date</source>
        <translation>--chart day y --chart path dibujan un día: indique --date</translation>
    </message>
    <message>
        <source>--%1 goes with --at or --track</source>
        <translation>--%1 va con --at o --track</translation>
    </message>
    <message>
        <source>give one of --at and --track</source>
        <translation>indique una de --at y --track</translation>
    </message>
    <message>
        <source>--at and --track give positions; --next, --wait, --is, --state, --chart, --seasons, --extremes, the moon&apos;s table options, --columns, --angle, --events, --alarm and --elevation do not go with them</source>
        <translation>--at y --track dan posiciones; --next, --wait, --is, --state, --chart, --seasons, --extremes, las opciones de la tabla de la luna, --columns, --angle, --events, --alarm y --elevation no van con ellas</translation>
    </message>
    <message>
        <source>--at and --track write text, csv or json</source>
        <translation>--at y --track escriben text, csv o json</translation>
    </message>
    <message>
        <source>--at names its own day; --date, --month and --year do not go with it</source>
        <translation>--at indica su propio día; --date, --month y --year no van con ella</translation>
    </message>
    <message>
        <source>--step goes with --track</source>
        <translation>--step va con --track</translation>
    </message>
    <message>
        <source>--track follows one day: give --date (default: today)</source>
        <translation>--track sigue un día: indique --date (predeterminado: hoy)</translation>
    </message>
    <message>
        <source>--body takes sun or moon, not &quot;%1&quot;</source>
        <translation>--body admite sun o moon, no «%1»</translation>
    </message>
    <message>
        <source>--object-height gives the sun&apos;s shadow; the moon&apos;s is not given</source>
        <translation>--object-height da la sombra del sol; la de la luna no se da</translation>
    </message>
    <message>
        <source>--width and --height go with --format svg or png</source>
        <translation>--width y --height van con --format svg o png</translation>
    </message>
    <message>
        <source>--columns and --angle go with a table, not with a picture</source>
        <translation>--columns y --angle van con una tabla, no con una imagen</translation>
    </message>
    <message>
        <source>--seasons, --extremes, --moon and --moon-phases go with a table, not with a picture</source>
        <translation>--seasons, --extremes, --moon y --moon-phases van con una tabla, no con una imagen</translation>
    </message>
    <message>
        <source>--%1 takes a whole number of pixels from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 admite un número entero de píxeles de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>--list-places needs the name of a town, such as Utrecht</source>
        <translation>--list-places necesita el nombre de una localidad, como Utrecht</translation>
    </message>
    <message>
        <source>--%1 does not go with --list-places, which takes --format text, csv or json and --output</source>
        <translation>--%1 no va con --list-places, que admite --format text, csv o json y --output</translation>
    </message>
    <message>
        <source>--list-places writes text, csv or json</source>
        <translation>--list-places escribe text, csv o json</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (options start with --)</source>
        <translation>argumento inesperado «%1» (las opciones empiezan por --)</translation>
    </message>
    <message>
        <source>--place needs the name of a town, such as Utrecht or &quot;Paris, France&quot;</source>
        <translation>--place necesita el nombre de una localidad, como Utrecht o &quot;Paris, France&quot;</translation>
    </message>
    <message>
        <source>--place cannot be combined with --city, --lat, --lon or --zone</source>
        <translation>--place no se puede combinar con --city, --lat, --lon ni --zone</translation>
    </message>
    <message>
        <source>--city cannot be combined with --lat, --lon or --zone</source>
        <translation>--city no se puede combinar con --lat, --lon ni --zone</translation>
    </message>
    <message>
        <source>a place by coordinates needs all three of --lat, --lon and --zone</source>
        <translation>un lugar dado por coordenadas necesita las tres opciones --lat, --lon y --zone</translation>
    </message>
    <message>
        <source>--tz needs a time-zone id, such as Europe/Amsterdam</source>
        <translation>--tz necesita un identificador de zona horaria, como Europe/Amsterdam</translation>
    </message>
    <message>
        <source>give one of --date, --month and --year</source>
        <translation>indique una de --date, --month y --year</translation>
    </message>
    <message>
        <source>no city file (CITIES.TXT, city.txt) could be opened in %1</source>
        <translation>no se pudo abrir ningún archivo de ciudades (CITIES.TXT, city.txt) en %1</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; names %n cities: %2; give one with its state or country</source>
        <translation>
            <numerusform>«%1» nombra %n ciudad: %2; indique una con su estado o país</numerusform>
            <numerusform>«%1» nombra %n ciudades: %2; indique una con su estado o país</numerusform>
        </translation>
    </message>
    <message>
        <source>no city &quot;%1&quot; in CITIES.TXT or city.txt in %2</source>
        <translation>no hay ninguna ciudad «%1» en CITIES.TXT ni en city.txt en %2</translation>
    </message>
    <message>
        <source>no city &quot;%1&quot; in CITIES.TXT or city.txt in %2: %3</source>
        <translation>no hay ninguna ciudad «%1» en CITIES.TXT ni en city.txt en %2: %3</translation>
    </message>
    <message>
        <source>there is no default place: no city file could be opened in %1</source>
        <translation>no hay lugar predeterminado: no se pudo abrir ningún archivo de ciudades en %1</translation>
    </message>
    <message>
        <source>there is no default place: %1</source>
        <translation>no hay lugar predeterminado: %1</translation>
    </message>
    <message>
        <source>there is no default place: %1 in %2 lists no city</source>
        <translation>no hay lugar predeterminado: %1 en %2 no contiene ninguna ciudad</translation>
    </message>
    <message>
        <source>the zone code &quot;%1&quot; of %2 is not in the zone list; %3 is used, as in the window</source>
        <translation>el código de zona «%1» de %2 no está en la lista de zonas; se usa %3, como en la ventana</translation>
    </message>
    <message numerus="yes">
        <source>no place &quot;%1&quot; among the %n places of the gazetteer</source>
        <translation>
            <numerusform>no hay ningún lugar «%1» entre el %n lugar del nomenclátor</numerusform>
            <numerusform>no hay ningún lugar «%1» entre los %n lugares del nomenclátor</numerusform>
        </translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database</source>
        <translation>la zona horaria «%1» de %2 no está en la base de datos de zonas horarias de este equipo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one place; this table is for %2; narrow it as in --place &quot;NAME, STATE&quot; or --list-places</source>
        <translation>«%1» nombra más de un lugar; esta tabla es para %2; acótelo como en --place &quot;NOMBRE, ESTADO&quot; o con --list-places</translation>
    </message>
    <message>
        <source>also %1</source>
        <translation>también %1</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; (--tz) is not in this computer&apos;s time-zone database</source>
        <translation>la zona horaria «%1» (--tz) no está en la base de datos de zonas horarias de este equipo</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database; daylight saving follows the rule of the United States</source>
        <translation>la zona horaria «%1» de %2 no está en la base de datos de zonas horarias de este equipo; el horario de verano sigue la regla de los Estados Unidos</translation>
    </message>
    <message>
        <source>no %1 at %2 within %3 days after %4</source>
        <translation>no hay %1 en %2 en los %3 días siguientes a %4</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot wait on the system clock: %1</source>
        <translation>no se puede esperar con el reloj del sistema: %1</translation>
    </message>
    <message>
        <source>warning: woke %1 s after %2, which had passed (suspended?)</source>
        <translation>aviso: se despertó %1 s después de %2, que ya había pasado (¿suspendido?)</translation>
    </message>
    <message>
        <source>%1 (see crepusk-table --help)</source>
        <translation>%1 (consulte crepusk-table --help)</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is &quot;%1&quot;, not a number of seconds since 1970 up to the end of year 9999</source>
        <translation>SOURCE_DATE_EPOCH es «%1», no un número de segundos desde 1970 hasta el final del año 9999</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>warning: %1 left out of the iCalendar file: its UTC date lies outside 0001-01-01..9999-12-31</source>
        <translation>aviso: %1 queda fuera del archivo iCalendar: su fecha UTC está fuera de 0001-01-01..9999-12-31</translation>
    </message>
    <message numerus="yes">
        <source>warning: %1 and %n more left out of the iCalendar file: their UTC date lies outside 0001-01-01..9999-12-31</source>
        <translation>
            <numerusform>aviso: %1 y %n más quedan fuera del archivo iCalendar: su fecha UTC está fuera de 0001-01-01..9999-12-31</numerusform>
            <numerusform>aviso: %1 y %n más quedan fuera del archivo iCalendar: su fecha UTC está fuera de 0001-01-01..9999-12-31</numerusform>
        </translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 up to %3, not &quot;%4&quot;</source>
        <translation>--%1 admite un número de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>--%1 takes a number over %2 up to %3, not &quot;%4&quot;</source>
        <translation>--%1 admite un número mayor que %2 y hasta %3, no «%4»</translation>
    </message>
    <message>
        <source>--%1 takes a day of the calendar, YYYY-MM-DD, not &quot;%2&quot;</source>
        <translation>--%1 admite un día del calendario, AAAA-MM-DD, no «%2»</translation>
    </message>
    <message>
        <source>--%1 goes with --find-azimuth or --toward</source>
        <translation>--%1 va con --find-azimuth o --toward</translation>
    </message>
    <message>
        <source>give one of --find-azimuth and --toward</source>
        <translation>indique --find-azimuth o --toward, uno de los dos</translation>
    </message>
    <message>
        <source>--%1 does not go with --find-azimuth or --toward</source>
        <translation>--%1 no va con --find-azimuth ni con --toward</translation>
    </message>
    <message>
        <source>--find-azimuth and --toward write text, csv or json</source>
        <translation>--find-azimuth y --toward escriben text, csv o json</translation>
    </message>
    <message>
        <source>--toward takes LAT,LON in decimal degrees (40.7484,-73.9857) or with direction letters (40.44N,73.59W); &quot;%1&quot; is not one</source>
        <translation>--toward admite LAT,LON en grados decimales (40.7484,-73.9857) o con letras de dirección (40.44N,73.59W); «%1» no lo es</translation>
    </message>
    <message>
        <source>--event takes rise, set or any, not &quot;%1&quot;</source>
        <translation>--event admite rise, set o any, no «%1»</translation>
    </message>
    <message>
        <source>--phase-min keeps the moon&apos;s matches of a lit fraction: give --body moon</source>
        <translation>--phase-min conserva las coincidencias de la luna con una fracción iluminada: indique --body moon</translation>
    </message>
    <message>
        <source>--from and --to go together</source>
        <translation>--from y --to van juntos</translation>
    </message>
    <message>
        <source>give --from and --to, or one of --date, --month and --year</source>
        <translation>indique --from y --to, o uno de --date, --month y --year</translation>
    </message>
    <message>
        <source>--to names a day before --from</source>
        <translation>--to indica un día anterior a --from</translation>
    </message>
    <message>
        <source>the search covers at most 100 years</source>
        <translation>la búsqueda abarca como máximo 100 años</translation>
    </message>
    <message>
        <source>--toward %1,%2 is the place itself or its antipode: no one direction leads there</source>
        <translation>--toward %1,%2 es el propio lugar o su antípoda: ninguna dirección única lleva hasta allí</translation>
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
        <translation>Uso: crepusk-table [LUGAR] [PERIODO] [SALIDA] [CIELO|BUSCAR|SCRIPTS] [--version]
LUGAR  --city &quot;NOMBRE, ESTADO&quot;  ciudad de los archivos (si no, la de la ventana)
  --place TEXTO  localidad por nombre (Utrecht); --list-places TEXTO las lista
  --lat 40.45N --lon 74.00W --zone EST|+5:45   como en el diálogo de ubicación
  --dst auto|on|off    horario de verano: por la regla del lugar, siempre, nunca
  --tz IDZONA          auto sigue las fechas de esta zona (Europe/Amsterdam)
PERIODO  --date 2025-03-01 | --month 2025-03 | --year 2025 (si no, este mes)
  --seasons  equinoccios y solsticios del año   --extremes  sus días récord
CIELO  --at 2026-06-21T15:00 | --track --step 10m  --body moon --object-height 2
BUSCAR  --find-azimuth GRADOS | --toward LAT,LON  --tolerance 1  --phase-min 0.9
  --event rise|set|any  --altitude GRADOS  --from DÍA --to DÍA (si no, este año)
SALIDA  --format text|csv|ics|json|svg|png  --output ARCHIVO --columns LISTA|all
  --clock classic|locale|24  en texto: 6:28p, regionales, 18:28 (por defecto)
  --chart year|day|path --width 1000 --height 600   svg, png: una imagen
  --moon  también salida, puesta y fase lunar; --moon-phases: solo las fases
  --method almanac|precise  --elevation METROS  --angle GRADOS  --standard-time
  --events LISTA --alarm -0:30  ics: estos eventos (sunrise,sunset), una alarma
SCRIPTS (EVENTO: columna de hora: sunrise, civil_dusk, solar_noon, golden_...)
  --next EVENTO        la próxima hora de EVENTO más --offset [+-]H:MM (o json)
  --wait EVENTO        espera hasta entonces (también --offset), según el reloj
  --is day|civil|nautical|astronomical|night sale con 0 si es así; --state: cuál
  --now 2026-03-29T01:30   responde para esta hora local, no la del reloj
Ejemplo: crepusk-table --place Utrecht --wait sunset --offset -0:30 &amp;&amp; lights-on
Estado de salida: 0 hecho (o sí), 1 fallido (o no), 2 error de uso.
</translation>
    </message>
    <message>
        <source>--clock takes classic, locale or 24, not &quot;%1&quot;</source>
        <translation>--clock admite classic, locale o 24, no «%1»</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables, not of a picture</source>
        <translation>--clock fija las horas de las tablas de texto, no las de una imagen</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables; csv, json and ics keep their ISO times</source>
        <translation>--clock fija las horas de las tablas de texto; csv, json e ics conservan sus horas ISO</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables, not the answers of --at, --next, --wait, --is or --state</source>
        <translation>--clock fija las horas de las tablas de texto, no las respuestas de --at, --next, --wait, --is ni --state</translation>
    </message>
    <message>
        <source>cannot draw pictures: %1</source>
        <translation>no se pueden dibujar imágenes: %1</translation>
    </message>
    <message>
        <source>at azimuth %1 ± %2</source>
        <extracomment>Where a search looks: %1 an azimuth, %2 the tolerance either side (degrees).</extracomment>
        <translation>con acimut %1 ± %2</translation>
    </message>
    <message>
        <source>toward %1 (bearing %2, %3 km) ± %4</source>
        <extracomment>Where a search looks: %1 a point, %2 the bearing to it, %3 its distance in km, %4 the tolerance either side (degrees).</extracomment>
        <translation>hacia %1 (rumbo %2, %3 km) ± %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon rises %3</source>
        <extracomment>%1 and %2 days (YYYY-MM-DD); %3 where (&quot;at azimuth 299.00° ± 1.00°&quot;).</extracomment>
        <translation>ningún día del %1 al %2 en el que la luna salga %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun rises %3</source>
        <translation>ningún día del %1 al %2 en el que el sol salga %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon sets %3</source>
        <translation>ningún día del %1 al %2 en el que la luna se ponga %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun sets %3</source>
        <translation>ningún día del %1 al %2 en el que el sol se ponga %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon rises or sets %3</source>
        <translation>ningún día del %1 al %2 en el que la luna salga o se ponga %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun rises or sets %3</source>
        <translation>ningún día del %1 al %2 en el que el sol salga o se ponga %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon climbs through %3 %4</source>
        <extracomment>%1 and %2 days (YYYY-MM-DD); %3 an altitude (&quot;10.00°&quot;); %4 where (&quot;at azimuth 99.00° ± 1.00°&quot;).</extracomment>
        <translation>ningún día del %1 al %2 en el que la luna pase por %3 de altura al subir %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun climbs through %3 %4</source>
        <translation>ningún día del %1 al %2 en el que el sol pase por %3 de altura al subir %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon sinks through %3 %4</source>
        <translation>ningún día del %1 al %2 en el que la luna pase por %3 de altura al bajar %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun sinks through %3 %4</source>
        <translation>ningún día del %1 al %2 en el que el sol pase por %3 de altura al bajar %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon crosses through %3 %4</source>
        <translation>ningún día del %1 al %2 en el que la luna pase por %3 de altura, al subir o al bajar, %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun crosses through %3 %4</source>
        <translation>ningún día del %1 al %2 en el que el sol pase por %3 de altura, al subir o al bajar, %4</translation>
    </message>
</context>
<context>
    <name>crepusk::AboutBox</name>
    <message>
        <source>Sunrise and sunset times for a place and day</source>
        <extracomment>The program&apos;s one-line description.</extracomment>
        <translation>Horas de salida y puesta del sol para un lugar y un día</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <extracomment>A placeholder; the box shows &quot;About Crepusk&quot; before it opens.</extracomment>
        <translation>Acerca de MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Información del sistema...</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <extracomment>The accessible name of the program&apos;s icon; %1 is the program&apos;s name.</extracomment>
        <translation>Icono de %1</translation>
    </message>
    <message>
        <source>Application Title</source>
        <extracomment>Placeholders, replaced before the box shows.</extracomment>
        <translation>Título de la aplicación</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>App Description</source>
        <translation>Descripción de la aplicación</translation>
    </message>
    <message>
        <source>Warning: ...</source>
        <translation>Advertencia: ...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please visit our Website.<byte value="xd"/>
Email: %2</source>
        <extracomment>%1 is the maker&apos;s web address, %2 the maker&apos;s e-mail address.</extracomment>
        <translation>%1<byte value="xd"/>
Visite nuestro sitio web.<byte value="xd"/>
Correo electrónico: %2</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>crepusk::CalendarMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is written without %n event(s) whose UTC date lies outside 0001-01-01..9999-12-31, which an iCalendar file cannot hold: %2.</source>
        <extracomment>%1 is the file written, %n the number of events left out, %2 the first of them (with &quot;, ...&quot; when there are more).</extracomment>
        <translation>
            <numerusform>Se ha escrito «%1» sin %n evento cuya fecha UTC está fuera de 0001-01-01..9999-12-31, que un archivo iCalendar no puede contener: %2.</numerusform>
            <numerusform>Se ha escrito «%1» sin %n eventos cuya fecha UTC está fuera de 0001-01-01..9999-12-31, que un archivo iCalendar no puede contener: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::Catalogue</name>
    <message>
        <source>The time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database.

Daylight saving for this place follows the rule of the United States.</source>
        <extracomment>%1 is a time zone (&quot;Europe/Paris&quot;), %2 the place&apos;s name or &quot;this place&quot;.</extracomment>
        <translation>La zona horaria «%1» de %2 no está en la base de datos de zonas horarias de este equipo.

El horario de verano de este lugar sigue la regla de los Estados Unidos.</translation>
    </message>
    <message>
        <source>this place</source>
        <translation>este lugar</translation>
    </message>
    <message>
        <source>CITIES.TXT could not be opened.</source>
        <translation>No se pudo abrir CITIES.TXT.</translation>
    </message>
    <message>
        <source>Reading %1 failed part-way (%2). The cities read before the failure are listed.</source>
        <extracomment>%1 is the city file, %2 the system&apos;s reason.</extracomment>
        <translation>La lectura de %1 falló a medias (%2). Se muestran las ciudades leídas antes del fallo.</translation>
    </message>
    <message>
        <source>

Correct the %1 and try again; nothing was written.</source>
        <translation>

Corrija el campo %1 e inténtelo de nuevo; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1
The cities already in the file are kept.</source>
        <extracomment>%1 is why the city file could not be written.</extracomment>
        <translation>%1
Se conservan las ciudades que ya estaban en el archivo.</translation>
    </message>
    <message>
        <source>%1
The default city was not changed.</source>
        <extracomment>%1 is why the city file could not be written.</extracomment>
        <translation>%1
La ciudad predeterminada no se ha cambiado.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2 cities. The first %2 are listed; %n more lines were left out.</source>
        <extracomment>%1 is the city file, %2 the most cities a list holds; %n lines left out.</extracomment>
        <translation>
            <numerusform>%1 contiene más de %2 ciudades. Se muestran las %2 primeras; se ha omitido %n línea más.</numerusform>
            <numerusform>%1 contiene más de %2 ciudades. Se muestran las %2 primeras; se han omitido %n líneas más.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::CityFile</name>
    <message>
        <source>Could not write the city file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the city file, %2 the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>No se pudo escribir el archivo de ciudades «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a city file may hold; it was not read.</source>
        <extracomment>%1 is the city file, %2 the largest size it may have, in megabytes.</extracomment>
        <translation>%1 ocupa más de %2 MB, más de lo que puede contener un archivo de ciudades; no se ha leído.</translation>
    </message>
    <message>
        <source>%1 The part of the line written could not be removed.</source>
        <extracomment>%1 is a sentence saying the city file could not be written.</extracomment>
        <translation>%1 No se pudo eliminar la parte de la línea ya escrita.</translation>
    </message>
    <message>
        <source>City name is empty.</source>
        <translation>El nombre de la ciudad está vacío.</translation>
    </message>
    <message>
        <source>City name must not begin with &quot;*&quot;.</source>
        <translation>El nombre de la ciudad no puede empezar por «*».</translation>
    </message>
    <message>
        <source>City name must not hold a TAB or a line break.</source>
        <translation>El nombre de la ciudad no puede contener un tabulador ni un salto de línea.</translation>
    </message>
    <message>
        <source>City name must not hold a control character.</source>
        <translation>El nombre de la ciudad no puede contener un carácter de control.</translation>
    </message>
    <message>
        <source>City name must not hold a comma.</source>
        <translation>El nombre de la ciudad no puede contener una coma.</translation>
    </message>
    <message>
        <source>City name holds %1, which a city file cannot store.</source>
        <extracomment>%1 a character and its code point: &quot;ā&quot; (U+0101).</extracomment>
        <translation>El nombre de la ciudad contiene %1, que un archivo de ciudades no puede guardar.</translation>
    </message>
    <message>
        <source>City name holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <extracomment>%1 a byte&apos;s value: 0xFF.</extracomment>
        <translation>El nombre de la ciudad contiene el byte %1 (UTF-8 no válido), que un archivo de ciudades no puede guardar.</translation>
    </message>
    <message>
        <source>State or country must not hold a TAB or a line break.</source>
        <translation>El estado o país no puede contener un tabulador ni un salto de línea.</translation>
    </message>
    <message>
        <source>State or country must not hold a control character.</source>
        <translation>El estado o país no puede contener un carácter de control.</translation>
    </message>
    <message>
        <source>State or country holds %1, which a city file cannot store.</source>
        <translation>El estado o país contiene %1, que un archivo de ciudades no puede guardar.</translation>
    </message>
    <message>
        <source>State or country holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <translation>El estado o país contiene el byte %1 (UTF-8 no válido), que un archivo de ciudades no puede guardar.</translation>
    </message>
    <message>
        <source>State or country is longer than %1 characters.</source>
        <extracomment>%1 the most characters a state or country may have.</extracomment>
        <translation>El estado o país tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Time zone id must be ASCII letters, digits and &quot;/_+-.&quot; only.</source>
        <translation>El identificador de zona horaria solo puede contener letras ASCII, cifras y «/_+-.».</translation>
    </message>
    <message>
        <source>Latitude direction must be &quot;N&quot; or &quot;S&quot;.</source>
        <translation>La dirección de la latitud debe ser «N» o «S».</translation>
    </message>
    <message>
        <source>Latitude degrees must be one or two digits.</source>
        <translation>Los grados de latitud deben tener una o dos cifras.</translation>
    </message>
    <message>
        <source>Latitude minutes must be one or two digits.</source>
        <translation>Los minutos de latitud deben tener una o dos cifras.</translation>
    </message>
    <message>
        <source>Longitude direction must be &quot;E&quot; or &quot;W&quot;.</source>
        <translation>La dirección de la longitud debe ser «E» o «W».</translation>
    </message>
    <message>
        <source>Longitude degrees must be one to three digits.</source>
        <translation>Los grados de longitud deben tener de una a tres cifras.</translation>
    </message>
    <message>
        <source>Longitude minutes must be one or two digits.</source>
        <translation>Los minutos de longitud deben tener una o dos cifras.</translation>
    </message>
    <message>
        <source>Time zone code must not hold a TAB or a line break.</source>
        <translation>El código de zona horaria no puede contener un tabulador ni un salto de línea.</translation>
    </message>
    <message>
        <source>Time zone holds %1, which a city file cannot store.</source>
        <translation>La zona horaria contiene %1, que un archivo de ciudades no puede guardar.</translation>
    </message>
    <message>
        <source>Time zone holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <translation>La zona horaria contiene el byte %1 (UTF-8 no válido), que un archivo de ciudades no puede guardar.</translation>
    </message>
    <message>
        <source>Time zone code must be three characters.</source>
        <translation>El código de zona horaria debe tener tres caracteres.</translation>
    </message>
    <message>
        <source>The %1 cannot be written to a city file.</source>
        <extracomment>A place refused for a reason without its own sentence; %1 the field to correct.</extracomment>
        <translation>El campo %1 no se puede escribir en un archivo de ciudades.</translation>
    </message>
    <message>
        <source>city name</source>
        <extracomment>The box to correct, as &quot;Correct the %1 and try again&quot; names it.</extracomment>
        <translation>«nombre de la ciudad»</translation>
    </message>
    <message>
        <source>state or country</source>
        <translation>«estado o país»</translation>
    </message>
    <message>
        <source>time zone id</source>
        <translation>«identificador de zona horaria»</translation>
    </message>
    <message>
        <source>latitude direction</source>
        <translation>«dirección de la latitud»</translation>
    </message>
    <message>
        <source>latitude degrees</source>
        <translation>«grados de latitud»</translation>
    </message>
    <message>
        <source>latitude minutes</source>
        <translation>«minutos de latitud»</translation>
    </message>
    <message>
        <source>longitude direction</source>
        <translation>«dirección de la longitud»</translation>
    </message>
    <message>
        <source>longitude degrees</source>
        <translation>«grados de longitud»</translation>
    </message>
    <message>
        <source>longitude minutes</source>
        <translation>«minutos de longitud»</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>«zona horaria»</translation>
    </message>
</context>
<context>
    <name>crepusk::ClockText</name>
    <message>
        <source>none</source>
        <extracomment>What the window shows for the time of an event the day does not have.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 Standard Time (UTC%2)</source>
        <extracomment>%1 a zone&apos;s name without &quot;Time&quot; (&quot;Eastern&quot;), %2 its offset (&quot;-05:00&quot;).</extracomment>
        <translation>hora estándar %1 (UTC%2)</translation>
    </message>
    <message>
        <source>%1 Daylight Time (UTC%2)</source>
        <extracomment>%1 a zone&apos;s name without &quot;Time&quot; (&quot;Eastern&quot;), %2 its summer offset (&quot;-04:00&quot;).</extracomment>
        <translation>hora de verano %1 (UTC%2)</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in the United States</source>
        <extracomment>%1 a zone&apos;s name (&quot;Eastern Time&quot;), %2 its standard offset (&quot;-05:00&quot;).</extracomment>
        <translation>%1 (UTC%2), horario de verano como en los Estados Unidos</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in %3</source>
        <extracomment>%1 a zone&apos;s name (&quot;Eastern Time&quot;), %2 its standard offset (&quot;-05:00&quot;), %3 the time-zone database id whose rule it follows (&quot;Europe/Amsterdam&quot;).</extracomment>
        <translation>%1 (UTC%2), horario de verano como en %3</translation>
    </message>
</context>
<context>
    <name>crepusk::Crepusk</name>
    <message>
        <source>No viewer could open the manual. In a terminal, &quot;man crepusk&quot; shows it; it is also at %1.</source>
        <translation>Ningún visor pudo abrir el manual. En un terminal, «man crepusk» lo muestra; también está en %1.</translation>
    </message>
</context>
<context>
    <name>crepusk::DayChart</name>
    <message>
        <source>The sun stands highest at %1, %2° above the horizon.</source>
        <extracomment>%1 a clock time, %2 an altitude in degrees.</extracomment>
        <translation>El sol alcanza su mayor altura a las %1, %2° sobre el horizonte.</translation>
    </message>
    <message>
        <source>It rises at %1 at azimuth %2° (%3).</source>
        <extracomment>%1 a clock time, %2 an azimuth in degrees, %3 a compass point such as ESE.</extracomment>
        <translation>Sale a las %1 con acimut %2° (%3).</translation>
    </message>
    <message>
        <source>It sets at %1 at azimuth %2° (%3).</source>
        <translation>Se pone a las %1 con acimut %2° (%3).</translation>
    </message>
    <message>
        <source>The day is %1 h %2 min long.</source>
        <extracomment>%1 hours and %2 minutes of daylight.</extracomment>
        <translation>El día dura %1 h %2 min.</translation>
    </message>
    <message>
        <source>The sun is up all day.</source>
        <translation>El sol está sobre el horizonte todo el día.</translation>
    </message>
    <message>
        <source>The sun is down all day.</source>
        <translation>El sol está bajo el horizonte todo el día.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>%1: altitude</source>
        <extracomment>The title of the altitude picture; %1 the place and the day.</extracomment>
        <translation>%1: altura</translation>
    </message>
    <message>
        <source>%1: path in the sky</source>
        <extracomment>The title of the sky-path picture; %1 the place and the day.</extracomment>
        <translation>%1: trayectoria en el cielo</translation>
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
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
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
        <translation>Altura a lo largo del día</translation>
    </message>
    <message>
        <source>Path in the sky</source>
        <translation>Trayectoria en el cielo</translation>
    </message>
</context>
<context>
    <name>crepusk::DayTooltip</name>
    <message>
        <source>%1 (precise)</source>
        <extracomment>The first line of a day&apos;s tooltip (a place or a date) when the times are the precise method&apos;s.</extracomment>
        <translation>%1 (preciso)</translation>
    </message>
    <message>
        <source>Solar noon %1, %2° high</source>
        <extracomment>%1 is the time of solar noon, %2 the sun&apos;s altitude in degrees.</extracomment>
        <translation>Mediodía solar %1, %2° de altura</translation>
    </message>
    <message>
        <source>Golden hours %1 to %2, %3 to %4</source>
        <extracomment>The morning&apos;s golden hour from %1 to %2, the evening&apos;s from %3 to %4.</extracomment>
        <translation>Horas doradas de %1 a %2 y de %3 a %4</translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>luna nueva</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>luna creciente</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>cuarto creciente</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>gibosa creciente</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>luna llena</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>gibosa menguante</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>cuarto menguante</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>luna menguante</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two times of the moon&apos;s rising (or setting) on one day.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>up all day</source>
        <extracomment>The moon&apos;s line of a day&apos;s tooltip: the moon stays above the horizon.</extracomment>
        <translation>sobre el horizonte todo el día</translation>
    </message>
    <message>
        <source>down all day</source>
        <translation>bajo el horizonte todo el día</translation>
    </message>
    <message>
        <source>rise %1</source>
        <extracomment>%1 the moon&apos;s rising time (or two joined by &quot;and&quot;).</extracomment>
        <translation>salida %1</translation>
    </message>
    <message>
        <source>set %1</source>
        <extracomment>%1 the moon&apos;s setting time (or two joined by &quot;and&quot;).</extracomment>
        <translation>puesta %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <translation>no sale</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>no se pone</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 the percentage of the moon&apos;s disk lit.</extracomment>
        <translation>%1 % iluminada</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 a principal phase of the moon (&quot;full moon&quot;), %2 its time.</extracomment>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The moon&apos;s line of a day&apos;s tooltip: %1 its parts, joined by &quot;, &quot;.</extracomment>
        <translation>Luna: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The sun is up all day</source>
        <translation>El sol está sobre el horizonte todo el día</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>El sol está bajo el horizonte todo el día</translation>
    </message>
    <message>
        <source>No civil twilight</source>
        <translation>Sin crepúsculo civil</translation>
    </message>
    <message>
        <source>Day length %1</source>
        <extracomment>%1 the day&apos;s length, hours:minutes.</extracomment>
        <translation>Duración del día %1</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <extracomment>%1 the time of sunrise, %2 of sunset.</extracomment>
        <translation>Salida del sol %1, puesta del sol %2</translation>
    </message>
    <message>
        <source>Civil dawn %1, civil dusk %2</source>
        <extracomment>%1 the time of civil dawn, %2 of civil dusk.</extracomment>
        <translation>Alba civil %1, anochecer civil %2</translation>
    </message>
</context>
<context>
    <name>crepusk::DayWindow</name>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Point at the day, or use Left and Right to move by ten minutes (with Shift by an hour).</source>
        <translation>Señale un momento del día, o use las flechas izquierda y derecha para avanzar de diez en diez minutos (con Mayús, de hora en hora).</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1: sun altitude %2°, azimuth %3° %4, shadow of 1 m %5; moon altitude %6°, azimuth %7° %8</source>
        <extracomment>%1 the time; the sun&apos;s altitude %2 (with refraction), azimuth %3, compass point %4, the shadow of a 1 m object %5; the moon&apos;s altitude %6, azimuth %7, compass point %8.</extracomment>
        <translation>%1: altura del sol %2°, acimut %3° %4, sombra de 1 m: %5; altura de la luna %6°, acimut %7° %8</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <extracomment>The Day window&apos;s title; %1 the place and the day.</extracomment>
        <translation>Día: %1</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>path</source>
        <translation>trayectoria</translation>
    </message>
</context>
<context>
    <name>crepusk::ExportFile</name>
    <message>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>No se pudo escribir «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>crepusk::FileFilters</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crepusk::FindDatesWindow</name>
    <message>
        <source>Find Dates</source>
        <translation>Buscar fechas</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Astro</translation>
    </message>
    <message>
        <source>Rising or setting</source>
        <extracomment>Which crossings of the horizon (or of the altitude) count.</extracomment>
        <translation>Salida o puesta</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Puesta</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Azimuth in degrees from north</source>
        <translation>Acimut en grados desde el norte</translation>
    </message>
    <message>
        <source>0 is north, 90 east, 180 south, 270 west</source>
        <translation>0 es el norte, 90 el este, 180 el sur, 270 el oeste</translation>
    </message>
    <message>
        <source>To&amp;ward a Place...</source>
        <translation>&amp;Hacia un lugar...</translation>
    </message>
    <message>
        <source>Takes the direction toward a place found by name</source>
        <translation>Toma la dirección hacia un lugar buscado por su nombre</translation>
    </message>
    <message>
        <source>Direction toward</source>
        <translation>Dirección hacia</translation>
    </message>
    <message>
        <source>Tolerance in degrees either side</source>
        <translation>Tolerancia en grados a cada lado</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>At an a&amp;ltitude instead of the horizon:</source>
        <translation>A una a&amp;ltura en lugar del horizonte:</translation>
    </message>
    <message>
        <source>Altitude of the centre in degrees</source>
        <translation>Altura del centro en grados</translation>
    </message>
    <message>
        <source>Dates found</source>
        <translation>Fechas encontradas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Acimut</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Body:</source>
        <translation>&amp;Astro:</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Evento:</translation>
    </message>
    <message>
        <source>A&amp;zimuth:</source>
        <translation>A&amp;cimut:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolerancia:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>Añ&amp;o:</translation>
    </message>
    <message>
        <source>Type an azimuth, or take the direction toward a place.</source>
        <translation>Escriba un acimut o tome la dirección hacia un lugar.</translation>
    </message>
    <message>
        <source>%1 is the place itself or its antipode: no one direction leads there.</source>
        <extracomment>%1 a place&apos;s name.</extracomment>
        <translation>%1 es el propio lugar o su antípoda: ninguna dirección única lleva hasta allí.</translation>
    </message>
    <message>
        <source>Toward %1, %2 km away</source>
        <extracomment>%1 a place&apos;s name, %2 its distance in kilometres.</extracomment>
        <translation>Hacia %1, a %2 km</translation>
    </message>
    <message>
        <source>%1 (UTC%2)</source>
        <extracomment>A time on the place&apos;s clock (%1) and the clock&apos;s offset from UTC (%2).</extracomment>
        <translation>%1 (UTC%2)</translation>
    </message>
    <message>
        <source>rise</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>set</source>
        <translation>puesta</translation>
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
        <translation>Nada en %1: pruebe otra dirección o una tolerancia mayor.</translation>
    </message>
    <message numerus="yes">
        <source>%n match in %1; a row picks its day in the calendar.</source>
        <extracomment>%n the number of days found, %1 a year.</extracomment>
        <translation>
            <numerusform>%n coincidencia en %1; una fila elige su día en el calendario.</numerusform>
            <numerusform>%n coincidencias en %1; una fila elige su día en el calendario.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches in %1; a row picks its day in the calendar.</source>
        <extracomment>%n the number of days found, %1 a year.</extracomment>
        <translation>
            <numerusform>%n coincidencia en %1; una fila elige su día en el calendario.</numerusform>
            <numerusform>%n coincidencias en %1; una fila elige su día en el calendario.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::FoundPlace</name>
    <message>
        <source>The time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database.

The place was not taken.</source>
        <extracomment>%1 is a time zone (&quot;Europe/Paris&quot;), %2 the place&apos;s name.</extracomment>
        <translation>La zona horaria «%1» de %2 no está en la base de datos de zonas horarias de este equipo.

No se ha tomado el lugar.</translation>
    </message>
    <message>
        <source>The standard time of %1 (%2) is UTC%3, which has no entry in the zone list.

The place was not taken; crepusk-table --place computes it at its own offset.</source>
        <extracomment>%1 is the place&apos;s name, %2 its time zone, %3 an offset (&quot;+5:45&quot;).</extracomment>
        <translation>La hora estándar de %1 (%2) es UTC%3, que no tiene entrada en la lista de zonas.

No se ha tomado el lugar; crepusk-table --place lo calcula con su propio desfase.</translation>
    </message>
    <message>
        <source>%1 cannot be held in a city file: %2

The place was not taken.</source>
        <extracomment>%1 is the place&apos;s name, %2 the reason.</extracomment>
        <translation>%1 no puede guardarse en un archivo de ciudades: %2

No se ha tomado el lugar.</translation>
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
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>City list</source>
        <translation>Lista de ciudades</translation>
    </message>
    <message>
        <source> Add  to  List</source>
        <extracomment>A tall, narrow button: its text is laid out one letter under another, blanks included.</extracomment>
        <translation> Añadir  a  lista</translation>
    </message>
    <message>
        <source>Load    L i s t</source>
        <extracomment>A tall, narrow button: its text is laid out one letter under another, blanks included.</extracomment>
        <translation>Cargar    l i s t a</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Grados de longitud</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Minutos de longitud</translation>
    </message>
    <message>
        <source>Longitude direction</source>
        <translation>Dirección de la longitud</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Grados de latitud</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Minutos de latitud</translation>
    </message>
    <message>
        <source>Latitude direction</source>
        <translation>Dirección de la latitud</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Daylight Savings Auto Calulate</source>
        <translation>Calcular horario de verano automáticamente</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The label of the date box.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Sunrise: 4:14am Sunset: 6:55p</source>
        <extracomment>A placeholder, replaced by the day&apos;s times before the dialog shows.</extracomment>
        <translation>Salida del sol: 4:14am Puesta del sol: 6:55p</translation>
    </message>
    <message>
        <source>Save for Default</source>
        <translation>Guardar como predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>The button that takes the place and closes the dialog.</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Follows the daylight-saving rule of %1</source>
        <extracomment>%1 is a time zone (&quot;Europe/Amsterdam&quot;) or &quot;the United States&quot;.</extracomment>
        <translation>Sigue la regla de horario de verano de %1</translation>
    </message>
    <message>
        <source>Sunrise: %1  Sunset: %2</source>
        <extracomment>The day&apos;s times in the place dialog: %1 the sunrise, %2 the sunset.</extracomment>
        <translation>Salida del sol: %1  Puesta del sol: %2</translation>
    </message>
    <message>
        <source>the United States</source>
        <extracomment>Completes &quot;Follows the daylight-saving rule of %1&quot;.</extracomment>
        <translation>los Estados Unidos</translation>
    </message>
    <message>
        <source>%1 is %2° from the meridian of %3 (%4): is the direction %5?</source>
        <extracomment>%1 the longitude typed (&quot;74°00′ E&quot;), %2 its distance in degrees from the meridian of the zone %3 (&quot;Eastern Time&quot;), which lies at %4 (&quot;75° W&quot;); %5 the direction letter that would fit, E or W, as typed in the box.</extracomment>
        <translation>%1 está a %2° del meridiano de %3 (%4): ¿la dirección es %5?</translation>
    </message>
</context>
<context>
    <name>crepusk::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Export &amp;Month...</source>
        <translation>Exportar &amp;mes...</translation>
    </message>
    <message>
        <source>Saves the shown month&apos;s times as CSV or iCalendar</source>
        <translation>Guarda las horas del mes mostrado como CSV o iCalendar</translation>
    </message>
    <message>
        <source>Export &amp;Year...</source>
        <translation>Exportar &amp;año...</translation>
    </message>
    <message>
        <source>Saves the shown year&apos;s times as CSV or iCalendar</source>
        <translation>Guarda las horas del año mostrado como CSV o iCalendar</translation>
    </message>
    <message>
        <source>Save Year &amp;Chart Picture...</source>
        <translation>Guardar imagen del &amp;gráfico anual...</translation>
    </message>
    <message>
        <source>Saves the shown year&apos;s daylight chart as PNG or SVG</source>
        <translation>Guarda el gráfico de luz diurna del año mostrado como PNG o SVG</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation>&amp;Lugar</translation>
    </message>
    <message>
        <source>&amp;Change Location...</source>
        <translation>&amp;Cambiar ubicación...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Shows the place: city list, coordinates, zone</source>
        <translation>Muestra el lugar: lista de ciudades, coordenadas, zona</translation>
    </message>
    <message>
        <source>&amp;Find a Place...</source>
        <translation>&amp;Buscar un lugar...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Searches the places of the world by name</source>
        <translation>Busca los lugares del mundo por su nombre</translation>
    </message>
    <message>
        <source>&amp;Save for Default</source>
        <translation>&amp;Guardar como predeterminado</translation>
    </message>
    <message>
        <source>Makes the current place the one the program starts with</source>
        <translation>Hace que el programa empiece con el lugar actual</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Recordatorios...</translation>
    </message>
    <message>
        <source>A desktop notification before an event of the sun, every day</source>
        <translation>Una notificación de escritorio antes de un evento del sol, cada día</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Picks today</source>
        <translation>Selecciona el día de hoy</translation>
    </message>
    <message>
        <source>&amp;Previous Month</source>
        <translation>Mes &amp;anterior</translation>
    </message>
    <message>
        <source>Picks the same day a month earlier</source>
        <translation>Selecciona el mismo día un mes antes</translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation>Mes &amp;siguiente</translation>
    </message>
    <message>
        <source>Picks the same day a month later</source>
        <translation>Selecciona el mismo día un mes después</translation>
    </message>
    <message>
        <source>&amp;Year Chart...</source>
        <translation>&amp;Gráfico anual...</translation>
    </message>
    <message>
        <source>Shows the shown year&apos;s daylight chart</source>
        <translation>Muestra el gráfico de luz diurna del año mostrado</translation>
    </message>
    <message>
        <source>&amp;Day...</source>
        <translation>&amp;Día...</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Shows the picked day&apos;s altitudes and the sun&apos;s path in the sky</source>
        <translation>Muestra las alturas del día seleccionado y la trayectoria del sol en el cielo</translation>
    </message>
    <message>
        <source>P&amp;recise Times</source>
        <translation>Horas &amp;precisas</translation>
    </message>
    <message>
        <source>Times by the precise method instead of the almanac</source>
        <translation>Horas según el método preciso en lugar del almanaque</translation>
    </message>
    <message>
        <source>&amp;Moon Phases in the Calendar</source>
        <translation>&amp;Fases lunares en el calendario</translation>
    </message>
    <message>
        <source>Marks the days of new moon, first quarter, full moon and last quarter</source>
        <translation>Marca los días de luna nueva, cuarto creciente, luna llena y cuarto menguante</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Opens the manual</source>
        <translation>Abre el manual</translation>
    </message>
    <message>
        <source>&amp;About Crepusk</source>
        <translation>&amp;Acerca de Crepusk</translation>
    </message>
    <message>
        <source>Version, maker and this computer</source>
        <translation>Versión, autor y este equipo</translation>
    </message>
    <message>
        <source>Needs a place: choose one with Place &gt; Change Location first</source>
        <translation>Necesita un lugar: elija uno antes con Lugar &gt; Cambiar ubicación</translation>
    </message>
    <message>
        <source>&amp;Find Dates...</source>
        <translation>&amp;Buscar fechas...</translation>
    </message>
    <message>
        <source>Lists the days the sun or the moon rises or sets in a chosen direction</source>
        <translation>Enumera los días en que el sol o la luna sale o se pone en una dirección elegida</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>&amp;Reloj</translation>
    </message>
    <message>
        <source>How the window writes every time</source>
        <translation>Cómo escribe la ventana todas las horas</translation>
    </message>
    <message>
        <source>&amp;Classic (6:28p)</source>
        <translation>&amp;Clásico (6:28p)</translation>
    </message>
    <message>
        <source>The &amp;Desktop&apos;s (%1)</source>
        <extracomment>%1 is six twenty-eight in the evening in the desktop&apos;s format: &quot;18:28&quot;, &quot;6:28 PM&quot;.</extracomment>
        <translation>El del &amp;escritorio (%1)</translation>
    </message>
    <message>
        <source>&amp;24-hour (18:28)</source>
        <translation>&amp;24 horas (18:28)</translation>
    </message>
</context>
<context>
    <name>crepusk::MainWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Sunset time</source>
        <translation>Hora de la puesta del sol</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Cambiar ubicación</translation>
    </message>
    <message>
        <source>Current city</source>
        <translation>Ciudad actual</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the About box.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Goto About</source>
        <translation>Ir a Acerca de</translation>
    </message>
</context>
<context>
    <name>crepusk::PhaseCalendar</name>
    <message>
        <source>new moon</source>
        <translation>luna nueva</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>cuarto creciente</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>luna llena</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>cuarto menguante</translation>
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
        <translation>Buscar un lugar</translation>
    </message>
    <message>
        <source>&amp;Name of a town (&quot;Paris, France&quot; narrows by country):</source>
        <translation>&amp;Nombre de una localidad (&quot;Paris, France&quot; acota por país):</translation>
    </message>
    <message>
        <source>Name of a town</source>
        <translation>Nombre de una localidad</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Lugares encontrados</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Type the name of a town.</source>
        <translation>Escriba el nombre de una localidad.</translation>
    </message>
    <message>
        <source>No place has that name.</source>
        <translation>Ningún lugar tiene ese nombre.</translation>
    </message>
    <message numerus="yes">
        <source>%n found; Enter takes the selected one.</source>
        <translation>
            <numerusform>%n encontrado; Intro elige el seleccionado.</numerusform>
            <numerusform>%n encontrados; Intro elige el seleccionado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::ReminderFile</name>
    <message>
        <source>reminder %1 of the list: it is not an object</source>
        <extracomment>A reminder of the file that is not a JSON object; %1 its place in the list.</extracomment>
        <translation>recordatorio %1 de la lista: no es un objeto</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not an object</source>
        <translation>recordatorio %1 de la lista: «%2» no es un objeto</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is missing</source>
        <translation>recordatorio %1 de la lista: falta «%2»</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a text</source>
        <translation>recordatorio %1 de la lista: «%2» no es un texto</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a whole number from 1 to 1000000</source>
        <translation>recordatorio %1 de la lista: «%2» no es un número entero de 1 a 1000000</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; %3 is the number of an earlier reminder too</source>
        <extracomment>%1 a reminder&apos;s place in the list, %2 the key (&quot;id&quot;), %3 its number.</extracomment>
        <translation>recordatorio %1 de la lista: «%2» %3 es también el número de un recordatorio anterior</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is no event</source>
        <extracomment>%1 a reminder&apos;s place in the list, %2 the key (&quot;event&quot;), %3 the text given.</extracomment>
        <translation>recordatorio %1 de la lista: «%2» «%3» no es ningún evento</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not [+-]H:MM up to 24:00</source>
        <translation>recordatorio %1 de la lista: «%2» «%3» no es [+-]H:MM hasta 24:00</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not true or false</source>
        <translation>recordatorio %1 de la lista: «%2» no es true ni false</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not [-]D.MM</source>
        <translation>recordatorio %1 de la lista: «%2» no es [-]D.MM</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a zone of the list</source>
        <translation>recordatorio %1 de la lista: «%2» no es una zona de la lista</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not auto, on or off</source>
        <translation>recordatorio %1 de la lista: «%2» «%3» no es auto, on ni off</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not almanac or precise</source>
        <translation>recordatorio %1 de la lista: «%2» «%3» no es almanac ni precise</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <extracomment>Why the reminder file was not read; %1 a size in megabytes.</extracomment>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Why the reminder file was not read; %1 a line of it, %2 the JSON parser&apos;s reason.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>it holds no &quot;reminders&quot; list</source>
        <translation>no contiene ninguna lista «reminders»</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2); it is left as it is, so that no reminder is lost: mend or remove it</source>
        <extracomment>%1 the reminder file, %2 what is wrong with it.</extracomment>
        <translation>no se puede leer %1 entero (%2); se deja tal como está para que no se pierda ningún recordatorio: repárelo o elimínelo</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the reminder file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>crepusk::RemindersDialog</name>
    <message>
        <source>Sunrise</source>
        <translation>Salida del sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta del sol</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Alba civil</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Anochecer civil</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Alba náutica</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Anochecer náutico</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Alba astronómica</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Anochecer astronómico</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Mediodía solar</translation>
    </message>
    <message>
        <source>Morning golden hour</source>
        <translation>Hora dorada matutina</translation>
    </message>
    <message>
        <source>Evening golden hour</source>
        <translation>Hora dorada vespertina</translation>
    </message>
    <message>
        <source>Morning blue hour</source>
        <translation>Hora azul matutina</translation>
    </message>
    <message>
        <source>Evening blue hour</source>
        <translation>Hora azul vespertina</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Next time</source>
        <translation>Próxima vez</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes after the event (negative: before)</source>
        <translation>Minutos después del evento (negativo: antes)</translation>
    </message>
    <message>
        <source>Minutes after the event; negative: before it</source>
        <translation>Minutos después del evento; negativo: antes de él</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Evento:</translation>
    </message>
    <message>
        <source>&amp;Offset:</source>
        <translation>&amp;Desfase:</translation>
    </message>
    <message>
        <source>%1 cannot be read whole: %2</source>
        <translation>%1 no se puede leer completo: %2</translation>
    </message>
    <message>
        <source>Reminder %1 on</source>
        <translation>Recordatorio %1 activo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>none within a year</source>
        <translation>ninguno en un año</translation>
    </message>
</context>
<context>
    <name>crepusk::SingleInstance</name>
    <message>
        <source>the session bus refused the name %1 (%2); this window runs on its own.</source>
        <translation>el bus de sesión rechazó el nombre %1 (%2); esta ventana se ejecuta por su cuenta.</translation>
    </message>
    <message>
        <source>the running window did not answer (%1); this one runs on its own.</source>
        <translation>la ventana en ejecución no respondió (%1); esta se ejecuta por su cuenta.</translation>
    </message>
</context>
<context>
    <name>crepusk::SunState</name>
    <message>
        <source>The sun is up all day</source>
        <translation>El sol está sobre el horizonte todo el día</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>El sol está bajo el horizonte todo el día</translation>
    </message>
    <message>
        <source>Sunset by the precise method</source>
        <translation>Puesta del sol según el método preciso</translation>
    </message>
    <message>
        <source>Sunset by the precise method. %1</source>
        <extracomment>%1 is a sentence such as &quot;The sun is up all day&quot;.</extracomment>
        <translation>Puesta del sol según el método preciso. %1</translation>
    </message>
</context>
<context>
    <name>crepusk::ViewChoices</name>
    <message>
        <source>the settings file %1 could not be read; the View menu&apos;s choices are the defaults.</source>
        <translation>no se pudo leer el archivo de configuración %1; las opciones del menú Ver son las predeterminadas.</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable; the View menu&apos;s choices are the defaults.</source>
        <translation>el archivo de configuración %1 no es legible; las opciones del menú Ver son las predeterminadas.</translation>
    </message>
    <message>
        <source>the settings file %1 holds &quot;%2&quot; for %3, neither true nor false; the default is used.</source>
        <translation>el archivo de configuración %1 contiene «%2» para %3, que no es true ni false; se usa el valor predeterminado.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read, so it is left as it is; the choice holds until the program ends.</source>
        <translation>no se pudo leer el archivo de configuración %1, así que se deja como está; la opción se mantiene hasta que termine el programa.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be written; the choice holds until the program ends.</source>
        <translation>no se pudo escribir el archivo de configuración %1; la opción se mantiene hasta que termine el programa.</translation>
    </message>
    <message>
        <source>the settings file %1 holds &quot;%2&quot; for %3, not classic, locale or 24; the default is used.</source>
        <translation>el archivo de configuración %1 contiene «%2» para %3, no classic, locale ni 24; se usa el valor predeterminado.</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChart</name>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Salida y puesta del sol</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Mediodía solar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two dates of daylight-saving switches; a third is joined the same way.</extracomment>
        <translation>%1 y el %2</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name in a date of the year chart (&quot;21 June 2026&quot;).</extracomment>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A date of the year chart: %1 the day, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1 de %2 de %3</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The first sentence of a year chart&apos;s description: %1 the place and year.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Longest day %1, %2 of daylight; shortest day %3, %4.</source>
        <extracomment>%1 and %3 are dates, %2 and %4 lengths of daylight (hours:minutes).</extracomment>
        <translation>Día más largo: %1, %2 de luz diurna; día más corto: %3, %4.</translation>
    </message>
    <message>
        <source>Daylight saving starts on %1.</source>
        <translation>El horario de verano empieza el %1.</translation>
    </message>
    <message>
        <source>Daylight saving ends on %1.</source>
        <translation>El horario de verano termina el %1.</translation>
    </message>
    <message>
        <source>Daylight saving starts on %1 and ends on %2.</source>
        <extracomment>%1 and %2 are dates (or two dates joined by &quot;and&quot;).</extracomment>
        <translation>El horario de verano empieza el %1 y termina el %2.</translation>
    </message>
    <message>
        <source>No daylight-saving switch.</source>
        <translation>Sin cambio de horario de verano.</translation>
    </message>
    <message>
        <source>%1; %2; precise method</source>
        <extracomment>The year chart&apos;s second line: %1 the coordinates, %2 the clock.</extracomment>
        <translation>%1; %2; método preciso</translation>
    </message>
    <message>
        <source>%1; %2; almanac method</source>
        <translation>%1; %2; método del almanaque</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Crepúsculo astronómico</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Crepúsculo náutico</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Crepúsculo civil</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz diurna</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>The month&apos;s name under its column of the year chart, abbreviated.</extracomment>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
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
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message numerus="yes">
        <source>The sun is up all day on %n days.</source>
        <translation>
            <numerusform>El sol está sobre el horizonte todo el día durante %n día.</numerusform>
            <numerusform>El sol está sobre el horizonte todo el día durante %n días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sun is down all day on %n days.</source>
        <translation>
            <numerusform>El sol está bajo el horizonte todo el día durante %n día.</numerusform>
            <numerusform>El sol está bajo el horizonte todo el día durante %n días.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::YearChartView</name>
    <message>
        <source>Year chart</source>
        <translation>Gráfico anual</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChartWindow</name>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Point at a day, or use the arrow keys; a click or Enter picks it in the calendar.</source>
        <translation>Señale un día, o use las teclas de flecha; un clic o Intro lo selecciona en el calendario.</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4, day length %5</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times, %5 the day&apos;s length.</extracomment>
        <translation>%1 %2: salida del sol %3, puesta del sol %4, duración del día %5</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4. %5</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times (or &quot;none&quot;), %5 a sentence such as &quot;The sun is up all day&quot;.</extracomment>
        <translation>%1 %2: salida del sol %3, puesta del sol %4. %5</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times.</extracomment>
        <translation>%1 %2: salida del sol %3, puesta del sol %4</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Year Chart: %1</source>
        <extracomment>%1 is the place and the year (&quot;Amsterdam, Netherlands, 2026&quot;).</extracomment>
        <translation>Gráfico anual: %1</translation>
    </message>
</context>
</TS>
