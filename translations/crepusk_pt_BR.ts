<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CalendarText</name>
    <message>
        <source>Sunrise</source>
        <translation>Nascer do sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Alvorada civil</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Anoitecer civil</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Alvorada náutica</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Anoitecer náutico</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Alvorada astronômica</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Anoitecer astronômico</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Nascer da lua</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Pôr da lua</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Lua nova</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Quarto crescente</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Lua cheia</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Quarto minguante</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Equinócio de março</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Solstício de junho</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Equinócio de setembro</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Solstício de dezembro</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A calendar event&apos;s title: &quot;Sunrise at Denver, CO&quot;.</extracomment>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3)</source>
        <extracomment>&quot;Sunrise 06:28 local time (UTC-07:00)&quot;</extracomment>
        <translation>%1 às %2, hora local (UTC%3)</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); precise method</source>
        <translation>%1 às %2, hora local (UTC%3); método preciso</translation>
    </message>
    <message>
        <source>%1 %2 local time (UTC%3); %4 method</source>
        <extracomment>%4 is the name of a method of computing, as --method takes it.</extracomment>
        <translation>%1 às %2, hora local (UTC%3); método %4</translation>
    </message>
    <message>
        <source>%1 %2 local time at %3 (UTC%4)</source>
        <extracomment>&quot;March equinox 08:46 local time at Denver, CO (UTC-06:00)&quot;</extracomment>
        <translation>%1 às %2, hora local em %3 (UTC%4)</translation>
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
        <translation>LNE</translation>
    </message>
    <message>
        <source>E</source>
        <comment>east</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>east-south-east</comment>
        <translation>LSE</translation>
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
        <translation>não foi possível obter a trava %1: %2</translation>
    </message>
    <message>
        <source>crepusk-reminders is running already in this session</source>
        <translation>crepusk-reminders já está em execução nesta sessão</translation>
    </message>
    <message>
        <source>no reminders: nothing to run for</source>
        <translation>nenhum lembrete: nada a executar</translation>
    </message>
    <message>
        <source>%1 (see crepusk-reminders --help)</source>
        <translation>%1 (veja crepusk-reminders --help)</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>sem barramento de sessão: %1</translation>
    </message>
    <message>
        <source>no notification server: %1</source>
        <translation>sem servidor de notificações: %1</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>Adiar 10 min</translation>
    </message>
    <message>
        <source>the notification server refused it: %1</source>
        <translation>o servidor de notificações a recusou: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>reminder %1: %2 %3 at %4, next %5
</source>
        <translation>lembrete %1: %2 %3 em %4, próximo %5
</translation>
    </message>
    <message>
        <source>not within a year</source>
        <translation>nenhum dentro de um ano</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>none within a year</source>
        <translation>nenhum dentro de um ano</translation>
    </message>
    <message>
        <source>no reminders
</source>
        <translation>nenhum lembrete
</translation>
    </message>
    <message>
        <source>there is no reminder %1 (see --list)</source>
        <translation>não existe o lembrete %1 (veja --list)</translation>
    </message>
    <message>
        <source>--%1 takes a reminder&apos;s number as --list shows it, not &quot;%2&quot;</source>
        <translation>--%1 recebe o número de um lembrete como --list o mostra, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (options start with --)</source>
        <translation>argumento inesperado &quot;%1&quot; (as opções começam com --)</translation>
    </message>
    <message>
        <source>give one of --add, --list, --remove, --clear, --enable, --disable and --run</source>
        <translation>informe uma das opções --add, --list, --remove, --clear, --enable, --disable e --run</translation>
    </message>
    <message>
        <source>--offset, --message and the place go with --add</source>
        <translation>--offset, --message e o local acompanham --add</translation>
    </message>
    <message>
        <source>--format goes with --list</source>
        <translation>--format acompanha --list</translation>
    </message>
    <message>
        <source>--now goes with --run</source>
        <translation>--now acompanha --run</translation>
    </message>
    <message>
        <source>--add takes one of %1; &quot;%2&quot; is not one</source>
        <translation>--add recebe um destes: %1; &quot;%2&quot; não é um deles</translation>
    </message>
    <message>
        <source>--format takes text or json, not &quot;%1&quot;</source>
        <translation>--format recebe text ou json, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--now takes a moment with its offset, as 2026-12-17T16:20-07:00 or 2026-12-17T23:20Z; &quot;%1&quot; is not one</source>
        <translation>--now recebe um instante com seu deslocamento, como 2026-12-17T16:20-07:00 ou 2026-12-17T23:20Z; &quot;%1&quot; não é um</translation>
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
        <translation>Uso: crepusk-reminders --add EVENTO [--offset [+-]H:MM] [LOCAL]
                       [--message TEXTO]
     crepusk-reminders --list [--format text|json]
     crepusk-reminders --remove N | --clear | --enable N | --disable N
     crepusk-reminders --run
Uma notificação na área de trabalho, todo dia, num evento do sol mais um
deslocamento (--offset).
EVENTO  sunrise, sunset, civil_dawn, civil_dusk, nautical_..., astronomical_...,
        solar_noon, golden_morning_start, ..., blue_evening_end
LOCAL (padrão: o local com que a janela abre, guardado como está agora)
  --city &quot;NOME, ESTADO&quot;  --place TEXTO  --lat 40.45N --lon 74.00W --zone EST
  --dst auto|on|off  --tz ID_DO_FUSO  --method almanac|precise
  --run    continua em execução e mostra cada lembrete na sua hora
  --now HORA   com --run: inicia o relógio em HORA (2026-12-17T16:20-07:00)
Os lembretes ficam guardados em ~/.config/crepusk/reminders.json.
Exemplo:
  crepusk-reminders --add sunset --offset -0:30 --city &quot;Denver, CO&quot;
Status de saída: 0 feito, 1 falhou, 2 erro de uso.
</translation>
    </message>
    <message>
        <source>cannot read %1: %2; the reminders stay as they were</source>
        <translation>não foi possível ler %1: %2; os lembretes permanecem como estavam</translation>
    </message>
    <message>
        <source>%1: %2 (not shown: %3)</source>
        <translation>%1: %2 (não exibido: %3)</translation>
    </message>
    <message>
        <source>skipped reminder %1 (%2 %3 at %4): its moment %5 passed %6 minutes ago, while the computer slept or the clock was set</source>
        <translation>lembrete %1 ignorado (%2 %3 em %4): seu instante %5 passou há %6 minutos, enquanto o computador estava suspenso ou o relógio foi ajustado</translation>
    </message>
    <message>
        <source>cannot set an alarm on the system clock</source>
        <translation>não foi possível programar um alarme no relógio do sistema</translation>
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
        <translation>Nascer do sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Alvorada civil</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Anoitecer civil</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Alvorada náutica</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Anoitecer náutico</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Alvorada astronômica</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Anoitecer astronômico</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Meio-dia solar</translation>
    </message>
    <message>
        <source>Morning golden hour</source>
        <translation>Hora dourada matinal</translation>
    </message>
    <message>
        <source>End of the morning golden hour</source>
        <translation>Fim da hora dourada matinal</translation>
    </message>
    <message>
        <source>Evening golden hour</source>
        <translation>Hora dourada vespertina</translation>
    </message>
    <message>
        <source>End of the evening golden hour</source>
        <translation>Fim da hora dourada vespertina</translation>
    </message>
    <message>
        <source>Morning blue hour</source>
        <translation>Hora azul matinal</translation>
    </message>
    <message>
        <source>End of the morning blue hour</source>
        <translation>Fim da hora azul matinal</translation>
    </message>
    <message>
        <source>Evening blue hour</source>
        <translation>Hora azul vespertina</translation>
    </message>
    <message>
        <source>End of the evening blue hour</source>
        <translation>Fim da hora azul vespertina</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>nascer do sol</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>pôr do sol</translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation>alvorada civil</translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation>anoitecer civil</translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation>alvorada náutica</translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation>anoitecer náutico</translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation>alvorada astronômica</translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation>anoitecer astronômico</translation>
    </message>
    <message>
        <source>solar noon</source>
        <translation>meio-dia solar</translation>
    </message>
    <message>
        <source>morning golden hour</source>
        <translation>hora dourada matinal</translation>
    </message>
    <message>
        <source>end of the morning golden hour</source>
        <translation>fim da hora dourada matinal</translation>
    </message>
    <message>
        <source>evening golden hour</source>
        <translation>hora dourada vespertina</translation>
    </message>
    <message>
        <source>end of the evening golden hour</source>
        <translation>fim da hora dourada vespertina</translation>
    </message>
    <message>
        <source>morning blue hour</source>
        <translation>hora azul matinal</translation>
    </message>
    <message>
        <source>end of the morning blue hour</source>
        <translation>fim da hora azul matinal</translation>
    </message>
    <message>
        <source>evening blue hour</source>
        <translation>hora azul vespertina</translation>
    </message>
    <message>
        <source>end of the evening blue hour</source>
        <translation>fim da hora azul vespertina</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 agora</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>%1 %2 ago</source>
        <translation>%1 há %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (%4)</source>
        <translation>%1: %2 às %3 (%4)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>--%1 takes degrees.minutes and %2 or %3, as in %4; &quot;%5&quot; is not</source>
        <translation>--%1 recebe graus.minutos e %2 ou %3, como em %4; &quot;%5&quot; não é assim</translation>
    </message>
    <message>
        <source>--%1 %2 is out of range (at most %3 degrees, minutes below 60)</source>
        <translation>--%1 %2 está fora do intervalo (no máximo %3 graus, minutos abaixo de 60)</translation>
    </message>
    <message>
        <source>--zone %1 is out of range (offsets run from -12:00 to +14:00)</source>
        <translation>--zone %1 está fora do intervalo (os deslocamentos vão de -12:00 a +14:00)</translation>
    </message>
    <message>
        <source>unknown zone &quot;%1&quot;; the zones are the codes of the location dialog&apos;s list, such as EST, WUT or E09, or an offset such as +5:45</source>
        <translation>fuso desconhecido &quot;%1&quot;; os fusos são os códigos da lista do diálogo de local, como EST, WUT ou E09, ou um deslocamento como +5:45</translation>
    </message>
    <message>
        <source>--dst takes auto, on or off, not &quot;%1&quot;</source>
        <translation>--dst recebe auto, on ou off, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--format takes text, csv, ics, json, svg or png, not &quot;%1&quot;</source>
        <translation>--format recebe text, csv, ics, json, svg ou png, não &quot;%1&quot;</translation>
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
        <translation>--%1 recebe %2, não &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--%1 %2 is not a day of the calendar</source>
        <translation>--%1 %2 não é um dia do calendário</translation>
    </message>
    <message>
        <source>--method takes almanac or precise, not &quot;%1&quot;</source>
        <translation>--method recebe almanac ou precise, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 recebe um número de %2 a %3, não &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--columns: no column &quot;%1&quot;; the columns are %2, or all</source>
        <translation>--columns: não há coluna &quot;%1&quot;; as colunas são %2, ou all</translation>
    </message>
    <message>
        <source>--%1 takes [+-]H:MM up to 24:00, as -0:30, not &quot;%2&quot;</source>
        <translation>--%1 recebe [+-]H:MM até 24:00, como -0:30, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a local time YYYY-MM-DDTHH:MM[:SS], optionally with Z or +HH:MM, as 2026-03-29T01:30; &quot;%2&quot; is not one</source>
        <translation>--%1 recebe uma hora local YYYY-MM-DDTHH:MM[:SS], opcionalmente com Z ou +HH:MM, como 2026-03-29T01:30; &quot;%2&quot; não é uma</translation>
    </message>
    <message>
        <source>--%1 takes one of %2; &quot;%3&quot; is not one</source>
        <translation>--%1 recebe um destes: %2; &quot;%3&quot; não é um deles</translation>
    </message>
    <message>
        <source>--events takes one or more of %1; &quot;%2&quot; is not one</source>
        <translation>--events recebe um ou mais destes: %1; &quot;%2&quot; não é um deles</translation>
    </message>
    <message>
        <source>--is takes day, civil, nautical, astronomical or night, not &quot;%1&quot;</source>
        <translation>--is recebe day, civil, nautical, astronomical ou night, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--events and --alarm go with a table of --format ics</source>
        <translation>--events e --alarm acompanham uma tabela com --format ics</translation>
    </message>
    <message>
        <source>--events names %1 twice</source>
        <translation>--events cita %1 duas vezes</translation>
    </message>
    <message>
        <source>--seasons and --extremes make tables; they do not go with --next, --wait, --is or --state</source>
        <translation>--seasons e --extremes geram tabelas; não combinam com --next, --wait, --is ou --state</translation>
    </message>
    <message>
        <source>--seasons lists the year&apos;s four moments; --extremes, --columns, --angle, --elevation, --events, --alarm and the moon do not go with it</source>
        <translation>--seasons lista os quatro momentos do ano; --extremes, --columns, --angle, --elevation, --events, --alarm e a lua não combinam com ele</translation>
    </message>
    <message>
        <source>--extremes notes the days of a table, which --moon-phases does not write</source>
        <translation>--extremes marca os dias de uma tabela, que --moon-phases não gera</translation>
    </message>
    <message>
        <source>--extremes notes the records of a year: give --year</source>
        <translation>--extremes marca os recordes de um ano: informe --year</translation>
    </message>
    <message>
        <source>--extremes notes days in text, csv and json tables, not in ics</source>
        <translation>--extremes marca dias em tabelas text, csv e json, não em ics</translation>
    </message>
    <message>
        <source>give one of --next, --wait, --is and --state</source>
        <translation>informe uma das opções --next, --wait, --is e --state</translation>
    </message>
    <message>
        <source>--%1 %2 needs the sun&apos;s altitude: give --angle DEGREES</source>
        <translation>--%1 %2 precisa da altura do sol: informe --angle GRAUS</translation>
    </message>
    <message>
        <source>--offset goes with --next or --wait</source>
        <translation>--offset acompanha --next ou --wait</translation>
    </message>
    <message>
        <source>--now goes with --next, --is or --state</source>
        <translation>--now acompanha --next, --is ou --state</translation>
    </message>
    <message>
        <source>--date, --month and --year make tables; they do not go with --next, --wait, --is or --state</source>
        <translation>--date, --month e --year geram tabelas; não combinam com --next, --wait, --is ou --state</translation>
    </message>
    <message>
        <source>--format goes with a table or --next</source>
        <translation>--format acompanha uma tabela ou --next</translation>
    </message>
    <message>
        <source>--next writes text or json</source>
        <translation>--next escreve text ou json</translation>
    </message>
    <message>
        <source>--output goes with a table, --next or --state</source>
        <translation>--output acompanha uma tabela, --next ou --state</translation>
    </message>
    <message>
        <source>--moon-phases lists the phases alone: no --moon, --columns, --angle, --events or question with it</source>
        <translation>--moon-phases lista apenas as fases: sem --moon, --columns, --angle, --events nem pergunta junto</translation>
    </message>
    <message>
        <source>--step takes minutes from 1m to 60m (or 1h), as 10m, not &quot;%1&quot;</source>
        <translation>--step recebe minutos de 1m a 60m (ou 1h), como 10m, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--chart takes year, day or path, not &quot;%1&quot;</source>
        <translation>--chart recebe year, day ou path, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--chart draws a picture: --format svg or png</source>
        <translation>--chart desenha uma imagem: --format svg ou png</translation>
    </message>
    <message>
        <source>--chart day and --chart path draw one day: give --date</source>
        <translation>--chart day e --chart path desenham um dia: informe --date</translation>
    </message>
    <message>
        <source>--%1 goes with --at or --track</source>
        <translation>--%1 acompanha --at ou --track</translation>
    </message>
    <message>
        <source>give one of --at and --track</source>
        <translation>informe uma das opções --at e --track</translation>
    </message>
    <message>
        <source>--at and --track give positions; --next, --wait, --is, --state, --chart, --seasons, --extremes, the moon&apos;s table options, --columns, --angle, --events, --alarm and --elevation do not go with them</source>
        <translation>--at e --track fornecem posições; --next, --wait, --is, --state, --chart, --seasons, --extremes, as opções da tabela da lua, --columns, --angle, --events, --alarm e --elevation não combinam com elas</translation>
    </message>
    <message>
        <source>--at and --track write text, csv or json</source>
        <translation>--at e --track escrevem text, csv ou json</translation>
    </message>
    <message>
        <source>--at names its own day; --date, --month and --year do not go with it</source>
        <translation>--at indica o seu próprio dia; --date, --month e --year não combinam com ele</translation>
    </message>
    <message>
        <source>--step goes with --track</source>
        <translation>--step acompanha --track</translation>
    </message>
    <message>
        <source>--track follows one day: give --date (default: today)</source>
        <translation>--track acompanha um dia: informe --date (padrão: hoje)</translation>
    </message>
    <message>
        <source>--body takes sun or moon, not &quot;%1&quot;</source>
        <translation>--body recebe sun ou moon, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--object-height gives the sun&apos;s shadow; the moon&apos;s is not given</source>
        <translation>--object-height dá a sombra do sol; a da lua não é fornecida</translation>
    </message>
    <message>
        <source>--width and --height go with --format svg or png</source>
        <translation>--width e --height acompanham --format svg ou png</translation>
    </message>
    <message>
        <source>--columns and --angle go with a table, not with a picture</source>
        <translation>--columns e --angle acompanham uma tabela, não uma imagem</translation>
    </message>
    <message>
        <source>--seasons, --extremes, --moon and --moon-phases go with a table, not with a picture</source>
        <translation>--seasons, --extremes, --moon e --moon-phases acompanham uma tabela, não uma imagem</translation>
    </message>
    <message>
        <source>--%1 takes a whole number of pixels from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 recebe um número inteiro de pixels de %2 a %3, não &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--list-places needs the name of a town, such as Utrecht</source>
        <translation>--list-places precisa do nome de uma cidade, como Utrecht</translation>
    </message>
    <message>
        <source>--%1 does not go with --list-places, which takes --format text, csv or json and --output</source>
        <translation>--%1 não combina com --list-places, que aceita --format text, csv ou json e --output</translation>
    </message>
    <message>
        <source>--list-places writes text, csv or json</source>
        <translation>--list-places escreve text, csv ou json</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (options start with --)</source>
        <translation>argumento inesperado &quot;%1&quot; (as opções começam com --)</translation>
    </message>
    <message>
        <source>--place needs the name of a town, such as Utrecht or &quot;Paris, France&quot;</source>
        <translation>--place precisa do nome de uma cidade, como Utrecht ou &quot;Paris, France&quot;</translation>
    </message>
    <message>
        <source>--place cannot be combined with --city, --lat, --lon or --zone</source>
        <translation>--place não pode ser combinado com --city, --lat, --lon ou --zone</translation>
    </message>
    <message>
        <source>--city cannot be combined with --lat, --lon or --zone</source>
        <translation>--city não pode ser combinado com --lat, --lon ou --zone</translation>
    </message>
    <message>
        <source>a place by coordinates needs all three of --lat, --lon and --zone</source>
        <translation>um local por coordenadas precisa das três opções --lat, --lon e --zone</translation>
    </message>
    <message>
        <source>--tz needs a time-zone id, such as Europe/Amsterdam</source>
        <translation>--tz precisa do identificador de um fuso horário, como Europe/Amsterdam</translation>
    </message>
    <message>
        <source>give one of --date, --month and --year</source>
        <translation>informe uma das opções --date, --month e --year</translation>
    </message>
    <message>
        <source>no city file (CITIES.TXT, city.txt) could be opened in %1</source>
        <translation>nenhum arquivo de cidades (CITIES.TXT, city.txt) pôde ser aberto em %1</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; names %n cities: %2; give one with its state or country</source>
        <translation>
            <numerusform>&quot;%1&quot; corresponde a %n cidade: %2; informe uma com o seu estado ou país</numerusform>
            <numerusform>&quot;%1&quot; corresponde a %n cidades: %2; informe uma com o seu estado ou país</numerusform>
        </translation>
    </message>
    <message>
        <source>no city &quot;%1&quot; in CITIES.TXT or city.txt in %2</source>
        <translation>nenhuma cidade &quot;%1&quot; em CITIES.TXT ou city.txt em %2</translation>
    </message>
    <message>
        <source>no city &quot;%1&quot; in CITIES.TXT or city.txt in %2: %3</source>
        <translation>nenhuma cidade &quot;%1&quot; em CITIES.TXT ou city.txt em %2: %3</translation>
    </message>
    <message>
        <source>there is no default place: no city file could be opened in %1</source>
        <translation>não há local padrão: nenhum arquivo de cidades pôde ser aberto em %1</translation>
    </message>
    <message>
        <source>there is no default place: %1</source>
        <translation>não há local padrão: %1</translation>
    </message>
    <message>
        <source>there is no default place: %1 in %2 lists no city</source>
        <translation>não há local padrão: %1 em %2 não lista nenhuma cidade</translation>
    </message>
    <message>
        <source>the zone code &quot;%1&quot; of %2 is not in the zone list; %3 is used, as in the window</source>
        <translation>o código de fuso &quot;%1&quot; de %2 não está na lista de fusos; é usado %3, como na janela</translation>
    </message>
    <message numerus="yes">
        <source>no place &quot;%1&quot; among the %n places of the gazetteer</source>
        <translation>
            <numerusform>nenhum local &quot;%1&quot; entre o %n local do índice geográfico</numerusform>
            <numerusform>nenhum local &quot;%1&quot; entre os %n locais do índice geográfico</numerusform>
        </translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database</source>
        <translation>o fuso horário &quot;%1&quot; de %2 não está no banco de dados de fusos horários deste computador</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one place; this table is for %2; narrow it as in --place &quot;NAME, STATE&quot; or --list-places</source>
        <translation>&quot;%1&quot; corresponde a mais de um local; esta tabela é para %2; restrinja como em --place &quot;NOME, ESTADO&quot; ou use --list-places</translation>
    </message>
    <message>
        <source>also %1</source>
        <translation>também %1</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; (--tz) is not in this computer&apos;s time-zone database</source>
        <translation>o fuso horário &quot;%1&quot; (--tz) não está no banco de dados de fusos horários deste computador</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database; daylight saving follows the rule of the United States</source>
        <translation>o fuso horário &quot;%1&quot; de %2 não está no banco de dados de fusos horários deste computador; o horário de verão segue a regra dos Estados Unidos</translation>
    </message>
    <message>
        <source>no %1 at %2 within %3 days after %4</source>
        <translation>%1 não ocorre em %2 nos %3 dias após %4</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>não foi possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot wait on the system clock: %1</source>
        <translation>não foi possível aguardar no relógio do sistema: %1</translation>
    </message>
    <message>
        <source>warning: woke %1 s after %2, which had passed (suspended?)</source>
        <translation>aviso: despertou %1 s depois de %2, que já havia passado (suspensão?)</translation>
    </message>
    <message>
        <source>%1 (see crepusk-table --help)</source>
        <translation>%1 (veja crepusk-table --help)</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is &quot;%1&quot;, not a number of seconds since 1970 up to the end of year 9999</source>
        <translation>SOURCE_DATE_EPOCH é &quot;%1&quot;, não um número de segundos desde 1970 até o fim do ano 9999</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>warning: %1 left out of the iCalendar file: its UTC date lies outside 0001-01-01..9999-12-31</source>
        <translation>aviso: %1 ficou fora do arquivo iCalendar: sua data UTC está fora de 0001-01-01..9999-12-31</translation>
    </message>
    <message numerus="yes">
        <source>warning: %1 and %n more left out of the iCalendar file: their UTC date lies outside 0001-01-01..9999-12-31</source>
        <translation>
            <numerusform>aviso: %1 e mais %n ficaram fora do arquivo iCalendar: sua data UTC está fora de 0001-01-01..9999-12-31</numerusform>
            <numerusform>aviso: %1 e mais %n ficaram fora do arquivo iCalendar: suas datas UTC estão fora de 0001-01-01..9999-12-31</numerusform>
        </translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 up to %3, not &quot;%4&quot;</source>
        <translation>--%1 recebe um número de %2 até %3, não &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a number over %2 up to %3, not &quot;%4&quot;</source>
        <translation>--%1 recebe um número acima de %2 até %3, não &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--%1 takes a day of the calendar, YYYY-MM-DD, not &quot;%2&quot;</source>
        <translation>--%1 recebe um dia do calendário, AAAA-MM-DD, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with --find-azimuth or --toward</source>
        <translation>--%1 acompanha --find-azimuth ou --toward</translation>
    </message>
    <message>
        <source>give one of --find-azimuth and --toward</source>
        <translation>informe uma das opções --find-azimuth e --toward</translation>
    </message>
    <message>
        <source>--%1 does not go with --find-azimuth or --toward</source>
        <translation>--%1 não combina com --find-azimuth ou --toward</translation>
    </message>
    <message>
        <source>--find-azimuth and --toward write text, csv or json</source>
        <translation>--find-azimuth e --toward escrevem text, csv ou json</translation>
    </message>
    <message>
        <source>--toward takes LAT,LON in decimal degrees (40.7484,-73.9857) or with direction letters (40.44N,73.59W); &quot;%1&quot; is not one</source>
        <translation>--toward recebe LAT,LON em graus decimais (40.7484,-73.9857) ou com as letras de direção (40.44N,73.59W); &quot;%1&quot; não é assim</translation>
    </message>
    <message>
        <source>--event takes rise, set or any, not &quot;%1&quot;</source>
        <translation>--event recebe rise, set ou any, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--phase-min keeps the moon&apos;s matches of a lit fraction: give --body moon</source>
        <translation>--phase-min mantém os resultados da lua com uma fração iluminada: informe --body moon</translation>
    </message>
    <message>
        <source>--from and --to go together</source>
        <translation>--from e --to andam juntas</translation>
    </message>
    <message>
        <source>give --from and --to, or one of --date, --month and --year</source>
        <translation>informe --from e --to, ou uma das opções --date, --month e --year</translation>
    </message>
    <message>
        <source>--to names a day before --from</source>
        <translation>--to indica um dia anterior a --from</translation>
    </message>
    <message>
        <source>the search covers at most 100 years</source>
        <translation>a busca abrange no máximo 100 anos</translation>
    </message>
    <message>
        <source>--toward %1,%2 is the place itself or its antipode: no one direction leads there</source>
        <translation>--toward %1,%2 é o próprio local ou o seu antípoda: nenhuma direção única leva até lá</translation>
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
        <translation>Uso: crepusk-table [LOCAL] [PERÍODO] [SAÍDA] [CÉU|BUSCA|SCRIPTS] [--version]
LOCAL  --city &quot;NOME, ESTADO&quot;  cidade da lista de cidades (padrão: a da janela)
  --place TEXTO        cidade pelo nome (Utrecht); --list-places TEXTO as lista
  --lat 40.45N --lon 74.00W --zone EST|+5:45   como no diálogo de local
  --dst auto|on|off    horário de verão pela regra do local, sempre, nunca
  --tz ID_DO_FUSO      auto segue as datas deste fuso (Europe/Amsterdam)
PERÍODO  --date 2025-03-01 | --month 2025-03 | --year 2025 (padrão: este mês)
  --seasons  equinócios e solstícios do ano   --extremes  seus dias recordes
CÉU  --at 2026-06-21T15:00 | --track --step 10m  --body moon  --object-height 2
BUSCA --find-azimuth GRAUS | --toward LAT,LON --tolerance 1 --event rise|set|any
  --altitude GRAUS  --from DIA --to DIA (padrão: este ano)  --phase-min 0.9
SAÍDA  --format text|csv|ics|json|svg|png --output ARQUIVO  --columns LISTA|all
  --clock classic|locale|24  horas em texto: 6:28p, do sistema, 18:28 (padrão)
  --chart year|day|path --width 1000 --height 600   svg, png: uma imagem
  --moon               também nascer, pôr e fase da lua; --moon-phases: só fases
  --method almanac|precise  --elevation METROS  --angle GRAUS  --standard-time
  --events LISTA --alarm -0:30  ics: estes eventos (sunrise,sunset), um alarme
SCRIPTS (EVENTO: coluna de hora: sunrise, civil_dusk, solar_noon, golden_...)
  --next EVENTO        próxima hora de EVENTO mais --offset [+-]H:MM (ou json)
  --wait EVENTO        espera até lá (--offset também), pelo relógio real
  --is day|civil|nautical|astronomical|night   sai com 0 se sim; --state: qual
  --now 2026-03-29T01:30   responde para esta hora local, não a do relógio
Ex.: crepusk-table --place Utrecht --wait sunset --offset -0:30 &amp;&amp; lights-on
Status de saída: 0 feito (ou sim), 1 falhou (ou não), 2 erro de uso.
</translation>
    </message>
    <message>
        <source>--clock takes classic, locale or 24, not &quot;%1&quot;</source>
        <translation>--clock recebe classic, locale ou 24, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables, not of a picture</source>
        <translation>--clock define as horas das tabelas em texto, não as de uma imagem</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables; csv, json and ics keep their ISO times</source>
        <translation>--clock define as horas das tabelas em texto; csv, json e ics mantêm as suas horas ISO</translation>
    </message>
    <message>
        <source>--clock sets the times of text tables, not the answers of --at, --next, --wait, --is or --state</source>
        <translation>--clock define as horas das tabelas em texto, não as respostas de --at, --next, --wait, --is ou --state</translation>
    </message>
    <message>
        <source>cannot draw pictures: %1</source>
        <translation>não foi possível desenhar imagens: %1</translation>
    </message>
    <message>
        <source>at azimuth %1 ± %2</source>
        <extracomment>Where a search looks: %1 an azimuth, %2 the tolerance either side (degrees).</extracomment>
        <translation>no azimute %1 ± %2</translation>
    </message>
    <message>
        <source>toward %1 (bearing %2, %3 km) ± %4</source>
        <extracomment>Where a search looks: %1 a point, %2 the bearing to it, %3 its distance in km, %4 the tolerance either side (degrees).</extracomment>
        <translation>em direção a %1 (rumo %2, %3 km) ± %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon rises %3</source>
        <extracomment>%1 and %2 days (YYYY-MM-DD); %3 where (&quot;at azimuth 299.00° ± 1.00°&quot;).</extracomment>
        <translation>nenhum dia de %1 a %2 em que a lua nasça %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun rises %3</source>
        <translation>nenhum dia de %1 a %2 em que o sol nasça %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon sets %3</source>
        <translation>nenhum dia de %1 a %2 em que a lua se ponha %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun sets %3</source>
        <translation>nenhum dia de %1 a %2 em que o sol se ponha %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon rises or sets %3</source>
        <translation>nenhum dia de %1 a %2 em que a lua nasça ou se ponha %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun rises or sets %3</source>
        <translation>nenhum dia de %1 a %2 em que o sol nasça ou se ponha %3</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon climbs through %3 %4</source>
        <extracomment>%1 and %2 days (YYYY-MM-DD); %3 an altitude (&quot;10.00°&quot;); %4 where (&quot;at azimuth 99.00° ± 1.00°&quot;).</extracomment>
        <translation>nenhum dia de %1 a %2 em que a lua suba passando pela altura de %3 %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun climbs through %3 %4</source>
        <translation>nenhum dia de %1 a %2 em que o sol suba passando pela altura de %3 %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon sinks through %3 %4</source>
        <translation>nenhum dia de %1 a %2 em que a lua desça passando pela altura de %3 %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun sinks through %3 %4</source>
        <translation>nenhum dia de %1 a %2 em que o sol desça passando pela altura de %3 %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the moon crosses through %3 %4</source>
        <translation>nenhum dia de %1 a %2 em que a lua passe pela altura de %3 %4</translation>
    </message>
    <message>
        <source>no day from %1 to %2 on which the sun crosses through %3 %4</source>
        <translation>nenhum dia de %1 a %2 em que o sol passe pela altura de %3 %4</translation>
    </message>
</context>
<context>
    <name>crepusk::AboutBox</name>
    <message>
        <source>Sunrise and sunset times for a place and day</source>
        <extracomment>The program&apos;s one-line description.</extracomment>
        <translation>Horários do nascer e do pôr do sol para um local e um dia</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <extracomment>A placeholder; the box shows &quot;About Crepusk&quot; before it opens.</extracomment>
        <translation>Sobre MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informações do &amp;sistema...</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <extracomment>The accessible name of the program&apos;s icon; %1 is the program&apos;s name.</extracomment>
        <translation>Ícone do %1</translation>
    </message>
    <message>
        <source>Application Title</source>
        <extracomment>Placeholders, replaced before the box shows.</extracomment>
        <translation>Título do aplicativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>App Description</source>
        <translation>Descrição do aplicativo</translation>
    </message>
    <message>
        <source>Warning: ...</source>
        <translation>Aviso: ...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The title of the About box; %1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please visit our Website.<byte value="xd"/>
Email: %2</source>
        <extracomment>%1 is the maker&apos;s web address, %2 the maker&apos;s e-mail address.</extracomment>
        <translation>%1<byte value="xd"/>
Visite o nosso site.<byte value="xd"/>
E-mail: %2</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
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
            <numerusform>&quot;%1&quot; foi gravado sem %n evento cuja data UTC está fora de 0001-01-01..9999-12-31, que um arquivo iCalendar não comporta: %2.</numerusform>
            <numerusform>&quot;%1&quot; foi gravado sem %n eventos cujas datas UTC estão fora de 0001-01-01..9999-12-31, que um arquivo iCalendar não comporta: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::Catalogue</name>
    <message>
        <source>The time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database.

Daylight saving for this place follows the rule of the United States.</source>
        <extracomment>%1 is a time zone (&quot;Europe/Paris&quot;), %2 the place&apos;s name or &quot;this place&quot;.</extracomment>
        <translation>O fuso horário &quot;%1&quot; de %2 não está no banco de dados de fusos horários deste computador.

O horário de verão deste local segue a regra dos Estados Unidos.</translation>
    </message>
    <message>
        <source>this place</source>
        <translation>este local</translation>
    </message>
    <message>
        <source>CITIES.TXT could not be opened.</source>
        <translation>Não foi possível abrir CITIES.TXT.</translation>
    </message>
    <message>
        <source>Reading %1 failed part-way (%2). The cities read before the failure are listed.</source>
        <extracomment>%1 is the city file, %2 the system&apos;s reason.</extracomment>
        <translation>A leitura de %1 falhou no meio (%2). As cidades lidas antes da falha são listadas.</translation>
    </message>
    <message>
        <source>

Correct the %1 and try again; nothing was written.</source>
        <translation>

Corrija o campo %1 e tente novamente; nada foi gravado.</translation>
    </message>
    <message>
        <source>%1
The cities already in the file are kept.</source>
        <extracomment>%1 is why the city file could not be written.</extracomment>
        <translation>%1
As cidades que já estavam no arquivo foram mantidas.</translation>
    </message>
    <message>
        <source>%1
The default city was not changed.</source>
        <extracomment>%1 is why the city file could not be written.</extracomment>
        <translation>%1
A cidade padrão não foi alterada.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2 cities. The first %2 are listed; %n more lines were left out.</source>
        <extracomment>%1 is the city file, %2 the most cities a list holds; %n lines left out.</extracomment>
        <translation>
            <numerusform>%1 contém mais de %2 cidades. As primeiras %2 são listadas; %n linha a mais foi deixada de fora.</numerusform>
            <numerusform>%1 contém mais de %2 cidades. As primeiras %2 são listadas; %n linhas a mais foram deixadas de fora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::CityFile</name>
    <message>
        <source>Could not write the city file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the city file, %2 the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>Não foi possível gravar o arquivo de cidades &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a city file may hold; it was not read.</source>
        <extracomment>%1 is the city file, %2 the largest size it may have, in megabytes.</extracomment>
        <translation>%1 tem mais de %2 MB, mais do que um arquivo de cidades pode ter; ele não foi lido.</translation>
    </message>
    <message>
        <source>%1 The part of the line written could not be removed.</source>
        <extracomment>%1 is a sentence saying the city file could not be written.</extracomment>
        <translation>%1 A parte da linha já gravada não pôde ser removida.</translation>
    </message>
    <message>
        <source>City name is empty.</source>
        <translation>O nome da cidade está vazio.</translation>
    </message>
    <message>
        <source>City name must not begin with &quot;*&quot;.</source>
        <translation>O nome da cidade não pode começar com &quot;*&quot;.</translation>
    </message>
    <message>
        <source>City name must not hold a TAB or a line break.</source>
        <translation>O nome da cidade não pode conter TAB nem quebra de linha.</translation>
    </message>
    <message>
        <source>City name must not hold a control character.</source>
        <translation>O nome da cidade não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <source>City name must not hold a comma.</source>
        <translation>O nome da cidade não pode conter vírgula.</translation>
    </message>
    <message>
        <source>City name holds %1, which a city file cannot store.</source>
        <extracomment>%1 a character and its code point: &quot;ā&quot; (U+0101).</extracomment>
        <translation>O nome da cidade contém %1, que um arquivo de cidades não consegue guardar.</translation>
    </message>
    <message>
        <source>City name holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <extracomment>%1 a byte&apos;s value: 0xFF.</extracomment>
        <translation>O nome da cidade contém o byte %1 (UTF-8 inválido), que um arquivo de cidades não consegue guardar.</translation>
    </message>
    <message>
        <source>State or country must not hold a TAB or a line break.</source>
        <translation>O estado ou país não pode conter TAB nem quebra de linha.</translation>
    </message>
    <message>
        <source>State or country must not hold a control character.</source>
        <translation>O estado ou país não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <source>State or country holds %1, which a city file cannot store.</source>
        <translation>O estado ou país contém %1, que um arquivo de cidades não consegue guardar.</translation>
    </message>
    <message>
        <source>State or country holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <translation>O estado ou país contém o byte %1 (UTF-8 inválido), que um arquivo de cidades não consegue guardar.</translation>
    </message>
    <message>
        <source>State or country is longer than %1 characters.</source>
        <extracomment>%1 the most characters a state or country may have.</extracomment>
        <translation>O estado ou país tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>Time zone id must be ASCII letters, digits and &quot;/_+-.&quot; only.</source>
        <translation>O identificador do fuso horário só pode conter letras ASCII, dígitos e &quot;/_+-.&quot;.</translation>
    </message>
    <message>
        <source>Latitude direction must be &quot;N&quot; or &quot;S&quot;.</source>
        <translation>A direção da latitude deve ser &quot;N&quot; ou &quot;S&quot;.</translation>
    </message>
    <message>
        <source>Latitude degrees must be one or two digits.</source>
        <translation>Os graus de latitude devem ter um ou dois dígitos.</translation>
    </message>
    <message>
        <source>Latitude minutes must be one or two digits.</source>
        <translation>Os minutos de latitude devem ter um ou dois dígitos.</translation>
    </message>
    <message>
        <source>Longitude direction must be &quot;E&quot; or &quot;W&quot;.</source>
        <translation>A direção da longitude deve ser &quot;E&quot; ou &quot;W&quot;.</translation>
    </message>
    <message>
        <source>Longitude degrees must be one to three digits.</source>
        <translation>Os graus de longitude devem ter de um a três dígitos.</translation>
    </message>
    <message>
        <source>Longitude minutes must be one or two digits.</source>
        <translation>Os minutos de longitude devem ter um ou dois dígitos.</translation>
    </message>
    <message>
        <source>Time zone code must not hold a TAB or a line break.</source>
        <translation>O código do fuso horário não pode conter TAB nem quebra de linha.</translation>
    </message>
    <message>
        <source>Time zone holds %1, which a city file cannot store.</source>
        <translation>O fuso horário contém %1, que um arquivo de cidades não consegue guardar.</translation>
    </message>
    <message>
        <source>Time zone holds byte %1 (not valid UTF-8), which a city file cannot store.</source>
        <translation>O fuso horário contém o byte %1 (UTF-8 inválido), que um arquivo de cidades não consegue guardar.</translation>
    </message>
    <message>
        <source>Time zone code must be three characters.</source>
        <translation>O código do fuso horário deve ter três caracteres.</translation>
    </message>
    <message>
        <source>The %1 cannot be written to a city file.</source>
        <extracomment>A place refused for a reason without its own sentence; %1 the field to correct.</extracomment>
        <translation>O campo %1 não pode ser gravado em um arquivo de cidades.</translation>
    </message>
    <message>
        <source>city name</source>
        <extracomment>The box to correct, as &quot;Correct the %1 and try again&quot; names it.</extracomment>
        <translation>nome da cidade</translation>
    </message>
    <message>
        <source>state or country</source>
        <translation>estado ou país</translation>
    </message>
    <message>
        <source>time zone id</source>
        <translation>identificador do fuso horário</translation>
    </message>
    <message>
        <source>latitude direction</source>
        <translation>direção da latitude</translation>
    </message>
    <message>
        <source>latitude degrees</source>
        <translation>graus de latitude</translation>
    </message>
    <message>
        <source>latitude minutes</source>
        <translation>minutos de latitude</translation>
    </message>
    <message>
        <source>longitude direction</source>
        <translation>direção da longitude</translation>
    </message>
    <message>
        <source>longitude degrees</source>
        <translation>graus de longitude</translation>
    </message>
    <message>
        <source>longitude minutes</source>
        <translation>minutos de longitude</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>fuso horário</translation>
    </message>
</context>
<context>
    <name>crepusk::ClockText</name>
    <message>
        <source>none</source>
        <extracomment>What the window shows for the time of an event the day does not have.</extracomment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>%1 Standard Time (UTC%2)</source>
        <extracomment>%1 a zone&apos;s name without &quot;Time&quot; (&quot;Eastern&quot;), %2 its offset (&quot;-05:00&quot;).</extracomment>
        <translation>%1, hora padrão (UTC%2)</translation>
    </message>
    <message>
        <source>%1 Daylight Time (UTC%2)</source>
        <extracomment>%1 a zone&apos;s name without &quot;Time&quot; (&quot;Eastern&quot;), %2 its summer offset (&quot;-04:00&quot;).</extracomment>
        <translation>%1, horário de verão (UTC%2)</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in the United States</source>
        <extracomment>%1 a zone&apos;s name (&quot;Eastern Time&quot;), %2 its standard offset (&quot;-05:00&quot;).</extracomment>
        <translation>%1 (UTC%2), horário de verão como nos Estados Unidos</translation>
    </message>
    <message>
        <source>%1 (UTC%2), daylight saving as in %3</source>
        <extracomment>%1 a zone&apos;s name (&quot;Eastern Time&quot;), %2 its standard offset (&quot;-05:00&quot;), %3 the time-zone database id whose rule it follows (&quot;Europe/Amsterdam&quot;).</extracomment>
        <translation>%1 (UTC%2), horário de verão como em %3</translation>
    </message>
</context>
<context>
    <name>crepusk::Crepusk</name>
    <message>
        <source>No viewer could open the manual. In a terminal, &quot;man crepusk&quot; shows it; it is also at %1.</source>
        <translation>Nenhum visualizador conseguiu abrir o manual. Em um terminal, &quot;man crepusk&quot; o mostra; ele também está em %1.</translation>
    </message>
</context>
<context>
    <name>crepusk::DayChart</name>
    <message>
        <source>The sun stands highest at %1, %2° above the horizon.</source>
        <extracomment>%1 a clock time, %2 an altitude in degrees.</extracomment>
        <translation>O sol atinge a maior altura às %1, %2° acima do horizonte.</translation>
    </message>
    <message>
        <source>It rises at %1 at azimuth %2° (%3).</source>
        <extracomment>%1 a clock time, %2 an azimuth in degrees, %3 a compass point such as ESE.</extracomment>
        <translation>Ele nasce às %1 no azimute %2° (%3).</translation>
    </message>
    <message>
        <source>It sets at %1 at azimuth %2° (%3).</source>
        <translation>Ele se põe às %1 no azimute %2° (%3).</translation>
    </message>
    <message>
        <source>The day is %1 h %2 min long.</source>
        <extracomment>%1 hours and %2 minutes of daylight.</extracomment>
        <translation>O dia dura %1 h %2 min.</translation>
    </message>
    <message>
        <source>The sun is up all day.</source>
        <translation>O sol fica acima do horizonte o dia todo.</translation>
    </message>
    <message>
        <source>The sun is down all day.</source>
        <translation>O sol fica abaixo do horizonte o dia todo.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>%1: altitude</source>
        <extracomment>The title of the altitude picture; %1 the place and the day.</extracomment>
        <translation>%1: altura</translation>
    </message>
    <message>
        <source>%1: path in the sky</source>
        <extracomment>The title of the sky-path picture; %1 the place and the day.</extracomment>
        <translation>%1: trajetória no céu</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The compass points around the sky-path picture: north, east, south, west.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>L</translation>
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
        <translation>Altura ao longo do dia</translation>
    </message>
    <message>
        <source>Path in the sky</source>
        <translation>Trajetória no céu</translation>
    </message>
</context>
<context>
    <name>crepusk::DayTooltip</name>
    <message>
        <source>%1 (precise)</source>
        <extracomment>The first line of a day&apos;s tooltip (a place or a date) when the times are the precise method&apos;s.</extracomment>
        <translation>%1 (método preciso)</translation>
    </message>
    <message>
        <source>Solar noon %1, %2° high</source>
        <extracomment>%1 is the time of solar noon, %2 the sun&apos;s altitude in degrees.</extracomment>
        <translation>Meio-dia solar às %1, %2° de altura</translation>
    </message>
    <message>
        <source>Golden hours %1 to %2, %3 to %4</source>
        <extracomment>The morning&apos;s golden hour from %1 to %2, the evening&apos;s from %3 to %4.</extracomment>
        <translation>Horas douradas das %1 às %2 e das %3 às %4</translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>lua nova</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>lua crescente</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>quarto crescente</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>crescente gibosa</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>lua cheia</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>minguante gibosa</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>quarto minguante</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>lua minguante</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two times of the moon&apos;s rising (or setting) on one day.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>up all day</source>
        <extracomment>The moon&apos;s line of a day&apos;s tooltip: the moon stays above the horizon.</extracomment>
        <translation>acima do horizonte o dia todo</translation>
    </message>
    <message>
        <source>down all day</source>
        <translation>abaixo do horizonte o dia todo</translation>
    </message>
    <message>
        <source>rise %1</source>
        <extracomment>%1 the moon&apos;s rising time (or two joined by &quot;and&quot;).</extracomment>
        <translation>nasce às %1</translation>
    </message>
    <message>
        <source>set %1</source>
        <extracomment>%1 the moon&apos;s setting time (or two joined by &quot;and&quot;).</extracomment>
        <translation>põe-se às %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <translation>sem nascer da lua</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>sem pôr da lua</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 the percentage of the moon&apos;s disk lit.</extracomment>
        <translation>%1% iluminada</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 a principal phase of the moon (&quot;full moon&quot;), %2 its time.</extracomment>
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The moon&apos;s line of a day&apos;s tooltip: %1 its parts, joined by &quot;, &quot;.</extracomment>
        <translation>Lua: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The sun is up all day</source>
        <translation>O sol fica acima do horizonte o dia todo</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>O sol fica abaixo do horizonte o dia todo</translation>
    </message>
    <message>
        <source>No civil twilight</source>
        <translation>Sem crepúsculo civil</translation>
    </message>
    <message>
        <source>Day length %1</source>
        <extracomment>%1 the day&apos;s length, hours:minutes.</extracomment>
        <translation>Duração do dia %1</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <extracomment>%1 the time of sunrise, %2 of sunset.</extracomment>
        <translation>Nascer do sol %1, pôr do sol %2</translation>
    </message>
    <message>
        <source>Civil dawn %1, civil dusk %2</source>
        <extracomment>%1 the time of civil dawn, %2 of civil dusk.</extracomment>
        <translation>Alvorada civil %1, anoitecer civil %2</translation>
    </message>
</context>
<context>
    <name>crepusk::DayWindow</name>
    <message>
        <source>Save Picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Point at the day, or use Left and Right to move by ten minutes (with Shift by an hour).</source>
        <translation>Aponte para o dia ou use Esquerda e Direita para mover dez minutos (com Shift, uma hora).</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>%1: sun altitude %2°, azimuth %3° %4, shadow of 1 m %5; moon altitude %6°, azimuth %7° %8</source>
        <extracomment>%1 the time; the sun&apos;s altitude %2 (with refraction), azimuth %3, compass point %4, the shadow of a 1 m object %5; the moon&apos;s altitude %6, azimuth %7, compass point %8.</extracomment>
        <translation>%1: altura do sol %2°, azimute %3° %4, sombra de 1 m %5; altura da lua %6°, azimute %7° %8</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salvar imagem...</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <extracomment>The Day window&apos;s title; %1 the place and the day.</extracomment>
        <translation>Dia: %1</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>path</source>
        <translation>trajetória</translation>
    </message>
</context>
<context>
    <name>crepusk::ExportFile</name>
    <message>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Não foi possível gravar &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>crepusk::FileFilters</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Arquivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imagens SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crepusk::FindDatesWindow</name>
    <message>
        <source>Find Dates</source>
        <translation>Buscar datas</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Astro</translation>
    </message>
    <message>
        <source>Rising or setting</source>
        <extracomment>Which crossings of the horizon (or of the altitude) count.</extracomment>
        <translation>Nascer ou pôr</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Nascer</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Pôr</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Azimuth in degrees from north</source>
        <translation>Azimute em graus a partir do norte</translation>
    </message>
    <message>
        <source>0 is north, 90 east, 180 south, 270 west</source>
        <translation>0 é norte, 90 leste, 180 sul, 270 oeste</translation>
    </message>
    <message>
        <source>To&amp;ward a Place...</source>
        <translation>Em di&amp;reção a um local...</translation>
    </message>
    <message>
        <source>Takes the direction toward a place found by name</source>
        <translation>Usa a direção de um local procurado pelo nome</translation>
    </message>
    <message>
        <source>Direction toward</source>
        <translation>Direção de</translation>
    </message>
    <message>
        <source>Tolerance in degrees either side</source>
        <translation>Tolerância em graus para cada lado</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>At an a&amp;ltitude instead of the horizon:</source>
        <translation>Numa a&amp;ltitude em vez do horizonte:</translation>
    </message>
    <message>
        <source>Altitude of the centre in degrees</source>
        <translation>Altitude do centro em graus</translation>
    </message>
    <message>
        <source>Dates found</source>
        <translation>Datas encontradas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimute</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>Iluminada</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado da pesquisa</translation>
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
        <translation>A&amp;zimute:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolerância:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>A&amp;no:</translation>
    </message>
    <message>
        <source>Type an azimuth, or take the direction toward a place.</source>
        <translation>Digite um azimute ou use a direção de um local.</translation>
    </message>
    <message>
        <source>%1 is the place itself or its antipode: no one direction leads there.</source>
        <extracomment>%1 a place&apos;s name.</extracomment>
        <translation>%1 é o próprio local ou o seu antípoda: nenhuma direção única leva até lá.</translation>
    </message>
    <message>
        <source>Toward %1, %2 km away</source>
        <extracomment>%1 a place&apos;s name, %2 its distance in kilometres.</extracomment>
        <translation>Em direção a %1, a %2 km</translation>
    </message>
    <message>
        <source>%1 (UTC%2)</source>
        <extracomment>A time on the place&apos;s clock (%1) and the clock&apos;s offset from UTC (%2).</extracomment>
        <translation>%1 (UTC%2)</translation>
    </message>
    <message>
        <source>rise</source>
        <translation>nascer</translation>
    </message>
    <message>
        <source>set</source>
        <translation>pôr</translation>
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
        <translation>Nada em %1: tente outra direção ou uma tolerância maior.</translation>
    </message>
    <message numerus="yes">
        <source>%n match in %1; a row picks its day in the calendar.</source>
        <extracomment>%n the number of days found, %1 a year.</extracomment>
        <translation>
            <numerusform>%n resultado em %1; clicar numa linha seleciona o seu dia no calendário.</numerusform>
            <numerusform>%n resultados em %1; clicar numa linha seleciona o seu dia no calendário.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches in %1; a row picks its day in the calendar.</source>
        <extracomment>%n the number of days found, %1 a year.</extracomment>
        <translation>
            <numerusform>%n resultado em %1; clicar numa linha seleciona o seu dia no calendário.</numerusform>
            <numerusform>%n resultados em %1; clicar numa linha seleciona o seu dia no calendário.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::FoundPlace</name>
    <message>
        <source>The time zone &quot;%1&quot; of %2 is not in this computer&apos;s time-zone database.

The place was not taken.</source>
        <extracomment>%1 is a time zone (&quot;Europe/Paris&quot;), %2 the place&apos;s name.</extracomment>
        <translation>O fuso horário &quot;%1&quot; de %2 não está no banco de dados de fusos horários deste computador.

O local não foi aceito.</translation>
    </message>
    <message>
        <source>The standard time of %1 (%2) is UTC%3, which has no entry in the zone list.

The place was not taken; crepusk-table --place computes it at its own offset.</source>
        <extracomment>%1 is the place&apos;s name, %2 its time zone, %3 an offset (&quot;+5:45&quot;).</extracomment>
        <translation>A hora padrão de %1 (%2) é UTC%3, que não tem entrada na lista de fusos.

O local não foi aceito; crepusk-table --place o calcula com o seu próprio deslocamento.</translation>
    </message>
    <message>
        <source>%1 cannot be held in a city file: %2

The place was not taken.</source>
        <extracomment>%1 is the place&apos;s name, %2 the reason.</extracomment>
        <translation>%1 não pode ser guardado em um arquivo de cidades: %2

O local não foi aceito.</translation>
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
        <translation>Cidade</translation>
    </message>
    <message>
        <source>City list</source>
        <translation>Lista de cidades</translation>
    </message>
    <message>
        <source> Add  to  List</source>
        <extracomment>A tall, narrow button: its text is laid out one letter under another, blanks included.</extracomment>
        <translation> Incluir  na  Lista</translation>
    </message>
    <message>
        <source>Load    L i s t</source>
        <extracomment>A tall, narrow button: its text is laid out one letter under another, blanks included.</extracomment>
        <translation>Carregar    L i s t a</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Graus de longitude</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Minutos de longitude</translation>
    </message>
    <message>
        <source>Longitude direction</source>
        <translation>Direção da longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Graus de latitude</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Minutos de latitude</translation>
    </message>
    <message>
        <source>Latitude direction</source>
        <translation>Direção da latitude</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso Horário</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Daylight Savings Auto Calulate</source>
        <translation>Horário de Verão Automático</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Horário de Verão</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The label of the date box.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sunrise: 4:14am Sunset: 6:55p</source>
        <extracomment>A placeholder, replaced by the day&apos;s times before the dialog shows.</extracomment>
        <translation>Nascer do sol: 4:14am Pôr do sol: 6:55p</translation>
    </message>
    <message>
        <source>Save for Default</source>
        <translation>Salvar como Padrão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>The button that takes the place and closes the dialog.</extracomment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Follows the daylight-saving rule of %1</source>
        <extracomment>%1 is a time zone (&quot;Europe/Amsterdam&quot;) or &quot;the United States&quot;.</extracomment>
        <translation>Segue a regra de horário de verão de %1</translation>
    </message>
    <message>
        <source>Sunrise: %1  Sunset: %2</source>
        <extracomment>The day&apos;s times in the place dialog: %1 the sunrise, %2 the sunset.</extracomment>
        <translation>Nascer do sol: %1  Pôr do sol: %2</translation>
    </message>
    <message>
        <source>the United States</source>
        <extracomment>Completes &quot;Follows the daylight-saving rule of %1&quot;.</extracomment>
        <translation>os Estados Unidos</translation>
    </message>
    <message>
        <source>%1 is %2° from the meridian of %3 (%4): is the direction %5?</source>
        <extracomment>%1 the longitude typed (&quot;74°00′ E&quot;), %2 its distance in degrees from the meridian of the zone %3 (&quot;Eastern Time&quot;), which lies at %4 (&quot;75° W&quot;); %5 the direction letter that would fit, E or W, as typed in the box.</extracomment>
        <translation>%1 está a %2° do meridiano de %3 (%4): a direção é %5?</translation>
    </message>
</context>
<context>
    <name>crepusk::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Export &amp;Month...</source>
        <translation>Exportar &amp;mês...</translation>
    </message>
    <message>
        <source>Saves the shown month&apos;s times as CSV or iCalendar</source>
        <translation>Salva os horários do mês exibido como CSV ou iCalendar</translation>
    </message>
    <message>
        <source>Export &amp;Year...</source>
        <translation>Exportar &amp;ano...</translation>
    </message>
    <message>
        <source>Saves the shown year&apos;s times as CSV or iCalendar</source>
        <translation>Salva os horários do ano exibido como CSV ou iCalendar</translation>
    </message>
    <message>
        <source>Save Year &amp;Chart Picture...</source>
        <translation>&amp;Salvar imagem do gráfico do ano...</translation>
    </message>
    <message>
        <source>Saves the shown year&apos;s daylight chart as PNG or SVG</source>
        <translation>Salva o gráfico de luz do dia do ano exibido como PNG ou SVG</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Encerra o programa</translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation>&amp;Local</translation>
    </message>
    <message>
        <source>&amp;Change Location...</source>
        <translation>&amp;Alterar local...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Shows the place: city list, coordinates, zone</source>
        <translation>Mostra o local: lista de cidades, coordenadas, fuso</translation>
    </message>
    <message>
        <source>&amp;Find a Place...</source>
        <translation>&amp;Procurar um local...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Searches the places of the world by name</source>
        <translation>Procura os locais do mundo pelo nome</translation>
    </message>
    <message>
        <source>&amp;Save for Default</source>
        <translation>&amp;Salvar como padrão</translation>
    </message>
    <message>
        <source>Makes the current place the one the program starts with</source>
        <translation>Torna o local atual aquele com que o programa inicia</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Lembretes...</translation>
    </message>
    <message>
        <source>A desktop notification before an event of the sun, every day</source>
        <translation>Uma notificação na área de trabalho antes de um evento do sol, todos os dias</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Picks today</source>
        <translation>Seleciona hoje</translation>
    </message>
    <message>
        <source>&amp;Previous Month</source>
        <translation>Mês a&amp;nterior</translation>
    </message>
    <message>
        <source>Picks the same day a month earlier</source>
        <translation>Seleciona o mesmo dia um mês antes</translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation>&amp;Próximo mês</translation>
    </message>
    <message>
        <source>Picks the same day a month later</source>
        <translation>Seleciona o mesmo dia um mês depois</translation>
    </message>
    <message>
        <source>&amp;Year Chart...</source>
        <translation>&amp;Gráfico do ano...</translation>
    </message>
    <message>
        <source>Shows the shown year&apos;s daylight chart</source>
        <translation>Mostra o gráfico de luz do dia do ano exibido</translation>
    </message>
    <message>
        <source>&amp;Day...</source>
        <translation>&amp;Dia...</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Shows the picked day&apos;s altitudes and the sun&apos;s path in the sky</source>
        <translation>Mostra as alturas do dia selecionado e a trajetória do sol no céu</translation>
    </message>
    <message>
        <source>P&amp;recise Times</source>
        <translation>Horários p&amp;recisos</translation>
    </message>
    <message>
        <source>Times by the precise method instead of the almanac</source>
        <translation>Horários pelo método preciso em vez do almanaque</translation>
    </message>
    <message>
        <source>&amp;Moon Phases in the Calendar</source>
        <translation>&amp;Fases da lua no calendário</translation>
    </message>
    <message>
        <source>Marks the days of new moon, first quarter, full moon and last quarter</source>
        <translation>Marca os dias de lua nova, quarto crescente, lua cheia e quarto minguante</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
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
        <translation>Abre o manual</translation>
    </message>
    <message>
        <source>&amp;About Crepusk</source>
        <translation>&amp;Sobre o Crepusk</translation>
    </message>
    <message>
        <source>Version, maker and this computer</source>
        <translation>Versão, autor e este computador</translation>
    </message>
    <message>
        <source>Needs a place: choose one with Place &gt; Change Location first</source>
        <translation>Precisa de um local: escolha um antes em Local &gt; Alterar local</translation>
    </message>
    <message>
        <source>&amp;Find Dates...</source>
        <translation>&amp;Buscar datas...</translation>
    </message>
    <message>
        <source>Lists the days the sun or the moon rises or sets in a chosen direction</source>
        <translation>Lista os dias em que o sol ou a lua nasce ou se põe numa direção escolhida</translation>
    </message>
    <message>
        <source>C&amp;lock</source>
        <translation>Re&amp;lógio</translation>
    </message>
    <message>
        <source>How the window writes every time</source>
        <translation>Como a janela escreve todos os horários</translation>
    </message>
    <message>
        <source>&amp;Classic (6:28p)</source>
        <translation>&amp;Clássico (6:28p)</translation>
    </message>
    <message>
        <source>The &amp;Desktop&apos;s (%1)</source>
        <extracomment>%1 is six twenty-eight in the evening in the desktop&apos;s format: &quot;18:28&quot;, &quot;6:28 PM&quot;.</extracomment>
        <translation>&amp;Da área de trabalho (%1)</translation>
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
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Sunset time</source>
        <translation>Hora do pôr do sol</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Alterar Local</translation>
    </message>
    <message>
        <source>Current city</source>
        <translation>Cidade atual</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the About box.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Goto About</source>
        <translation>Ir para Sobre</translation>
    </message>
</context>
<context>
    <name>crepusk::PhaseCalendar</name>
    <message>
        <source>new moon</source>
        <translation>lua nova</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>quarto crescente</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>lua cheia</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>quarto minguante</translation>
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
        <translation>Procurar um local</translation>
    </message>
    <message>
        <source>&amp;Name of a town (&quot;Paris, France&quot; narrows by country):</source>
        <translation>&amp;Nome de uma cidade (&quot;Paris, France&quot; restringe pelo país):</translation>
    </message>
    <message>
        <source>Name of a town</source>
        <translation>Nome de uma cidade</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Locais encontrados</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado da pesquisa</translation>
    </message>
    <message>
        <source>Type the name of a town.</source>
        <translation>Digite o nome de uma cidade.</translation>
    </message>
    <message>
        <source>No place has that name.</source>
        <translation>Nenhum local tem esse nome.</translation>
    </message>
    <message numerus="yes">
        <source>%n found; Enter takes the selected one.</source>
        <translation>
            <numerusform>%n encontrado; Enter escolhe o selecionado.</numerusform>
            <numerusform>%n encontrados; Enter escolhe o selecionado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::ReminderFile</name>
    <message>
        <source>reminder %1 of the list: it is not an object</source>
        <extracomment>A reminder of the file that is not a JSON object; %1 its place in the list.</extracomment>
        <translation>lembrete %1 da lista: não é um objeto</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not an object</source>
        <translation>lembrete %1 da lista: &quot;%2&quot; não é um objeto</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is missing</source>
        <translation>lembrete %1 da lista: falta &quot;%2&quot;</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a text</source>
        <translation>lembrete %1 da lista: &quot;%2&quot; não é um texto</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a whole number from 1 to 1000000</source>
        <translation>lembrete %1 da lista: &quot;%2&quot; não é um número inteiro de 1 a 1000000</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; %3 is the number of an earlier reminder too</source>
        <extracomment>%1 a reminder&apos;s place in the list, %2 the key (&quot;id&quot;), %3 its number.</extracomment>
        <translation>lembrete %1 da lista: &quot;%2&quot; %3 também é o número de um lembrete anterior</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is no event</source>
        <extracomment>%1 a reminder&apos;s place in the list, %2 the key (&quot;event&quot;), %3 the text given.</extracomment>
        <translation>lembrete %1 da lista: &quot;%2&quot; &quot;%3&quot; não é um evento</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not [+-]H:MM up to 24:00</source>
        <translation>lembrete %1 da lista: &quot;%2&quot; &quot;%3&quot; não é [+-]H:MM até 24:00</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not true or false</source>
        <translation>lembrete %1 da lista: &quot;%2&quot; não é true nem false</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not [-]D.MM</source>
        <translation>lembrete %1 da lista: &quot;%2&quot; não é [-]D.MM</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; is not a zone of the list</source>
        <translation>lembrete %1 da lista: &quot;%2&quot; não é um fuso da lista</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not auto, on or off</source>
        <translation>lembrete %1 da lista: &quot;%2&quot; &quot;%3&quot; não é auto, on nem off</translation>
    </message>
    <message>
        <source>reminder %1 of the list: &quot;%2&quot; &quot;%3&quot; is not almanac or precise</source>
        <translation>lembrete %1 da lista: &quot;%2&quot; &quot;%3&quot; não é almanac nem precise</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <extracomment>Why the reminder file was not read; %1 a size in megabytes.</extracomment>
        <translation>ele tem mais de %1 MB</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Why the reminder file was not read; %1 a line of it, %2 the JSON parser&apos;s reason.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>it holds no &quot;reminders&quot; list</source>
        <translation>ele não contém a lista &quot;reminders&quot;</translation>
    </message>
    <message>
        <source>%1 cannot be read whole (%2); it is left as it is, so that no reminder is lost: mend or remove it</source>
        <extracomment>%1 the reminder file, %2 what is wrong with it.</extracomment>
        <translation>não foi possível ler %1 por inteiro (%2); ele foi deixado como está, para que nenhum lembrete se perca: corrija-o ou remova-o</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the reminder file, %2 the system&apos;s reason.</extracomment>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>crepusk::RemindersDialog</name>
    <message>
        <source>Sunrise</source>
        <translation>Nascer do sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Alvorada civil</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Anoitecer civil</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Alvorada náutica</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Anoitecer náutico</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Alvorada astronômica</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Anoitecer astronômico</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Meio-dia solar</translation>
    </message>
    <message>
        <source>Morning golden hour</source>
        <translation>Hora dourada matinal</translation>
    </message>
    <message>
        <source>Evening golden hour</source>
        <translation>Hora dourada vespertina</translation>
    </message>
    <message>
        <source>Morning blue hour</source>
        <translation>Hora azul matinal</translation>
    </message>
    <message>
        <source>Evening blue hour</source>
        <translation>Hora azul vespertina</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Local</translation>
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
        <translation>Minutos após o evento (negativo: antes)</translation>
    </message>
    <message>
        <source>Minutes after the event; negative: before it</source>
        <translation>Minutos após o evento; negativo: antes dele</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Evento:</translation>
    </message>
    <message>
        <source>&amp;Offset:</source>
        <translation>&amp;Deslocamento:</translation>
    </message>
    <message>
        <source>%1 cannot be read whole: %2</source>
        <translation>%1 não pode ser lido por inteiro: %2</translation>
    </message>
    <message>
        <source>Reminder %1 on</source>
        <translation>Lembrete %1 ativo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>none within a year</source>
        <translation>nenhum dentro de um ano</translation>
    </message>
</context>
<context>
    <name>crepusk::SingleInstance</name>
    <message>
        <source>the session bus refused the name %1 (%2); this window runs on its own.</source>
        <translation>o barramento de sessão recusou o nome %1 (%2); esta janela funciona sozinha.</translation>
    </message>
    <message>
        <source>the running window did not answer (%1); this one runs on its own.</source>
        <translation>a janela em execução não respondeu (%1); esta funciona sozinha.</translation>
    </message>
</context>
<context>
    <name>crepusk::SunState</name>
    <message>
        <source>The sun is up all day</source>
        <translation>O sol fica acima do horizonte o dia todo</translation>
    </message>
    <message>
        <source>The sun is down all day</source>
        <translation>O sol fica abaixo do horizonte o dia todo</translation>
    </message>
    <message>
        <source>Sunset by the precise method</source>
        <translation>Pôr do sol pelo método preciso</translation>
    </message>
    <message>
        <source>Sunset by the precise method. %1</source>
        <extracomment>%1 is a sentence such as &quot;The sun is up all day&quot;.</extracomment>
        <translation>Pôr do sol pelo método preciso. %1</translation>
    </message>
</context>
<context>
    <name>crepusk::ViewChoices</name>
    <message>
        <source>the settings file %1 could not be read; the View menu&apos;s choices are the defaults.</source>
        <translation>não foi possível ler o arquivo de configurações %1; as opções do menu Exibir ficam com os valores padrão.</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable; the View menu&apos;s choices are the defaults.</source>
        <translation>o arquivo de configurações %1 não pode ser lido; as opções do menu Exibir ficam com os valores padrão.</translation>
    </message>
    <message>
        <source>the settings file %1 holds &quot;%2&quot; for %3, neither true nor false; the default is used.</source>
        <translation>o arquivo de configurações %1 contém &quot;%2&quot; para %3, nem true nem false; é usado o padrão.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read, so it is left as it is; the choice holds until the program ends.</source>
        <translation>não foi possível ler o arquivo de configurações %1, então ele fica como está; a opção vale até o programa terminar.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be written; the choice holds until the program ends.</source>
        <translation>não foi possível gravar o arquivo de configurações %1; a opção vale até o programa terminar.</translation>
    </message>
    <message>
        <source>the settings file %1 holds &quot;%2&quot; for %3, not classic, locale or 24; the default is used.</source>
        <translation>o arquivo de configurações %1 contém &quot;%2&quot; para %3, não classic, locale ou 24; é usado o padrão.</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChart</name>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Nascer e pôr do sol</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Meio-dia solar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two dates of daylight-saving switches; a third is joined the same way.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name in a date of the year chart (&quot;21 June 2026&quot;).</extracomment>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dezembro</translation>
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
        <translation>Dia mais longo %1, %2 de luz do dia; dia mais curto %3, %4.</translation>
    </message>
    <message>
        <source>Daylight saving starts on %1.</source>
        <translation>O horário de verão começa em %1.</translation>
    </message>
    <message>
        <source>Daylight saving ends on %1.</source>
        <translation>O horário de verão termina em %1.</translation>
    </message>
    <message>
        <source>Daylight saving starts on %1 and ends on %2.</source>
        <extracomment>%1 and %2 are dates (or two dates joined by &quot;and&quot;).</extracomment>
        <translation>O horário de verão começa em %1 e termina em %2.</translation>
    </message>
    <message>
        <source>No daylight-saving switch.</source>
        <translation>Sem mudança de horário de verão.</translation>
    </message>
    <message>
        <source>%1; %2; precise method</source>
        <extracomment>The year chart&apos;s second line: %1 the coordinates, %2 the clock.</extracomment>
        <translation>%1; %2; método preciso</translation>
    </message>
    <message>
        <source>%1; %2; almanac method</source>
        <translation>%1; %2; método do almanaque</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Crepúsculo astronômico</translation>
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
        <translation>Luz do dia</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>The month&apos;s name under its column of the year chart, abbreviated.</extracomment>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>fev</translation>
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
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>out</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dez</translation>
    </message>
    <message numerus="yes">
        <source>The sun is up all day on %n days.</source>
        <translation>
            <numerusform>O sol fica acima do horizonte o dia todo em %n dia.</numerusform>
            <numerusform>O sol fica acima do horizonte o dia todo em %n dias.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sun is down all day on %n days.</source>
        <translation>
            <numerusform>O sol fica abaixo do horizonte o dia todo em %n dia.</numerusform>
            <numerusform>O sol fica abaixo do horizonte o dia todo em %n dias.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>crepusk::YearChartView</name>
    <message>
        <source>Year chart</source>
        <translation>Gráfico do ano</translation>
    </message>
</context>
<context>
    <name>crepusk::YearChartWindow</name>
    <message>
        <source>Save Picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Point at a day, or use the arrow keys; a click or Enter picks it in the calendar.</source>
        <translation>Aponte para um dia ou use as teclas de seta; um clique ou Enter o seleciona no calendário.</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4, day length %5</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times, %5 the day&apos;s length.</extracomment>
        <translation>%1 %2: nascer do sol %3, pôr do sol %4, duração do dia %5</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4. %5</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times (or &quot;none&quot;), %5 a sentence such as &quot;The sun is up all day&quot;.</extracomment>
        <translation>%1 %2: nascer do sol %3, pôr do sol %4. %5</translation>
    </message>
    <message>
        <source>%1 %2: sunrise %3, sunset %4</source>
        <extracomment>%1 the weekday, %2 the date, %3 and %4 the times.</extracomment>
        <translation>%1 %2: nascer do sol %3, pôr do sol %4</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salvar imagem...</translation>
    </message>
    <message>
        <source>Year Chart: %1</source>
        <extracomment>%1 is the place and the year (&quot;Amsterdam, Netherlands, 2026&quot;).</extracomment>
        <translation>Gráfico do ano: %1</translation>
    </message>
</context>
</TS>
