<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>BaselineExplained</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is worked out from all %n day(s) you have recorded in this diary.</source>
        <translation>
            <numerusform>It is worked out from all %n day you have recorded in this diary.</numerusform>
            <numerusform>It is worked out from all %n days you have recorded in this diary.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExhaustionAfterActivity</name>
    <message numerus="yes">
        <source>There are not enough days yet: this needs at least %1 days with exhaustion recorded %2, and there %n so far.</source>
        <comment>%n: is 1, are 2</comment>
        <translation>
            <numerusform>There are not enough days yet: this needs at least %1 days with exhaustion recorded %2, and there is %n so far.</numerusform>
            <numerusform>There are not enough days yet: this needs at least %1 days with exhaustion recorded %2, and there are %n so far.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n day later</numerusform>
            <numerusform>%n days later</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message numerus="yes">
        <source>Exhaustion %n day(s) later</source>
        <translation>
            <numerusform>Exhaustion %n day later</numerusform>
            <numerusform>Exhaustion %n days later</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>exhaustion %n day(s) later</source>
        <translation>
            <numerusform>exhaustion %n day later</numerusform>
            <numerusform>exhaustion %n days later</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vaylo::BackupsScreen</name>
    <message numerus="yes">
        <source>%n diary(s)</source>
        <translation>
            <numerusform>%n diary</numerusform>
            <numerusform>%n diaries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) recorded</source>
        <translation>
            <numerusform>%n day recorded</numerusform>
            <numerusform>%n days recorded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1</source>
        <translation>
            <numerusform>%n file in %1</numerusform>
            <numerusform>%n files in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n in your backups</source>
        <translation>
            <numerusform>and %n in your backups</numerusform>
            <numerusform>and %n in your backups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in your backups</source>
        <translation>
            <numerusform>%n file in your backups</numerusform>
            <numerusform>%n files in your backups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>could not be read as %n backup(s)</source>
        <comment>the end of: 2 files in ... could not be read as backups</comment>
        <translation>
            <numerusform>could not be read as a backup</numerusform>
            <numerusform>could not be read as backups</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vaylo::VayloDiary</name>
    <message numerus="yes">
        <source>Your diary that began on %1 has been brought back with its %n recorded day(s) and its symptoms, and its length, sleep hours and energy domains from your backup of %2. Nothing recorded is lost.</source>
        <translation>
            <numerusform>Your diary that began on %1 has been brought back with its %n recorded day and its symptoms, and its length, sleep hours and energy domains from your backup of %2. Nothing recorded is lost.</numerusform>
            <numerusform>Your diary that began on %1 has been brought back with its %n recorded days and its symptoms, and its length, sleep hours and energy domains from your backup of %2. Nothing recorded is lost.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your diary that began on %1 has been brought back with its %n recorded day(s) and its symptoms. Nothing recorded is lost. Please check the three answers on this page, which only your settings held, then press Continue Diary.</source>
        <translation>
            <numerusform>Your diary that began on %1 has been brought back with its %n recorded day and its symptoms. Nothing recorded is lost. Please check the three answers on this page, which only your settings held, then press Continue Diary.</numerusform>
            <numerusform>Your diary that began on %1 has been brought back with its %n recorded days and its symptoms. Nothing recorded is lost. Please check the three answers on this page, which only your settings held, then press Continue Diary.</numerusform>
        </translation>
    </message>
</context>
</TS>
