<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- One fault a message, for the check of translations/*.ts. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>crepusk::Faults</name>
    <message>
        <source>Unfinished</source>
        <translation type="unfinished">Inachevé</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation></translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <translation>Impossible d’écrire « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n trouvé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days of %1</source>
        <translation>
            <numerusform>un jour de %1</numerusform>
            <numerusform>des jours de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Fine %L1</source>
        <translation>Bien %L1</translation>
    </message>
</context>
</TS>
