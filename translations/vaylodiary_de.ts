<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AcExBarBG</name>
    <message>
        <source>Rating and score, 0 to 10</source>
        <translation>Wert von 0 bis 10</translation>
    </message>
    <message>
        <source>Activity: how active your waking hours were</source>
        <translation>Aktivität: wie aktiv deine wachen Stunden waren</translation>
    </message>
    <message>
        <source>Exhaustion score</source>
        <translation>Erschöpfungswert</translation>
    </message>
</context>
<context>
    <name>ActivityButtonBase</name>
    <message>
        <source>in use</source>
        <translation>gewählt</translation>
    </message>
</context>
<context>
    <name>ActivityButtonHigh</name>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>ActivityButtonLow</name>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
</context>
<context>
    <name>ActivityButtonMedium</name>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
</context>
<context>
    <name>ActivityButtonRest</name>
    <message>
        <source>Rest</source>
        <translation>Ruhe</translation>
    </message>
</context>
<context>
    <name>ActivityButtonSleep</name>
    <message>
        <source>Sleep</source>
        <translation>Schlaf</translation>
    </message>
</context>
<context>
    <name>ActivityExhaustionBarChartButton</name>
    <message>
        <source>Activity/Exhaustion Bar Chart</source>
        <translation>Balkendiagramm Aktivität/Erschöpfung</translation>
    </message>
</context>
<context>
    <name>ActivityGridButton</name>
    <message>
        <source>Activity Grid</source>
        <translation>Aktivitätsraster</translation>
    </message>
</context>
<context>
    <name>ActivityLabel</name>
    <message>
        <source>Activity: how active your waking hours were</source>
        <translation>Aktivität: wie aktiv deine wachen Stunden waren</translation>
    </message>
</context>
<context>
    <name>ActivityLayout</name>
    <message>
        <source>%1 to %2</source>
        <comment>a half-hour: 09:30 to 10:00</comment>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>ActivityLineChartButton</name>
    <message>
        <source>Activity/Exhaustion Line Chart</source>
        <translation>Liniendiagramm Aktivität/Erschöpfung</translation>
    </message>
</context>
<context>
    <name>ActivityPageView</name>
    <message>
        <source>Sleep</source>
        <translation>Schlaf</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Ruhe</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>ActivityPieChartButton</name>
    <message>
        <source>Activity Pie Chart</source>
        <translation>Kreisdiagramm Aktivität</translation>
    </message>
</context>
<context>
    <name>AltIntroText</name>
    <message>
        <source>Welcome back. Press Continue Diary to fill in a day.

Below are your own estimate of your baseline and the one the diary worked out from your days.</source>
        <translation>Willkommen zurück. Tippe auf „Tagebuch fortsetzen“, um einen Tag auszufüllen.

Unten siehst du deine eigene Schätzung deiner Baseline und die, die das Tagebuch aus deinen Tagen berechnet hat.</translation>
    </message>
    <message>
        <source>Welcome back. Press Continue Diary to fill in a day.

Below is your own estimate of your baseline. After a week of days, the diary works one out too.</source>
        <translation>Willkommen zurück. Tippe auf „Tagebuch fortsetzen“, um einen Tag auszufüllen.

Unten siehst du deine eigene Schätzung deiner Baseline. Nach einer Woche berechnet das Tagebuch auch selbst eine.</translation>
    </message>
</context>
<context>
    <name>ArchiveTitle1</name>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Your earlier diaries, by the day each one began. Choose one to see its reports and its two baselines.</source>
        <translation>Deine früheren Tagebücher, nach dem Tag, an dem jedes begann. Wähle eines, um seine Berichte und seine beiden Baselines zu sehen.</translation>
    </message>
</context>
<context>
    <name>BackupFileTitle</name>
    <message>
        <source>Your backup file is saved</source>
        <translation>Deine Sicherungsdatei ist gespeichert</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>This file is not a Vaylo Diary backup, so it cannot be restored. Please choose another backup.</source>
        <translation>Diese Datei ist keine Sicherung von Vaylo Diary und kann nicht wiederhergestellt werden. Bitte wähle eine andere Sicherung.</translation>
    </message>
    <message>
        <source>This backup is no longer on this device, so it cannot be restored. Please choose another backup.</source>
        <translation>Diese Sicherung ist nicht mehr auf diesem Gerät und kann nicht wiederhergestellt werden. Bitte wähle eine andere Sicherung.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Vaylo Diary. Please update the app, then restore it.</source>
        <translation>Diese Sicherung stammt von einer neueren Version von Vaylo Diary. Bitte aktualisiere die App und stelle sie dann wieder her.</translation>
    </message>
    <message>
        <source>not a Vaylo Diary backup</source>
        <translation>keine Sicherung von Vaylo Diary</translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored. Nothing was changed. Please choose another backup.</source>
        <translation>Diese Sicherung ist beschädigt und kann nicht wiederhergestellt werden. Es wurde nichts verändert. Bitte wähle eine andere Sicherung.</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>nicht mehr da</translation>
    </message>
    <message>
        <source>made by a newer version of the app</source>
        <translation>von einer neueren Version der App</translation>
    </message>
    <message>
        <source>This is not a file that can be read (it is a folder, a device, a pipe or a link that leads nowhere), so it cannot be restored. Please choose another backup.</source>
        <translation>Das ist keine Datei, die sich lesen lässt (es ist ein Ordner, ein Gerät, eine Pipe oder ein Link, der ins Leere führt), daher kann sie nicht wiederhergestellt werden. Bitte wähle eine andere Sicherung.</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>keine lesbare Datei</translation>
    </message>
    <message>
        <source>This backup cannot be read on this device, so it cannot be restored. Please choose another backup.</source>
        <translation>Diese Sicherung lässt sich auf diesem Gerät nicht lesen und kann daher nicht wiederhergestellt werden. Bitte wähle eine andere Sicherung.</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because the settings inside it are damaged. Nothing was changed. Please choose another backup.</source>
        <translation>Diese Sicherung kann nicht wiederhergestellt werden, weil die Einstellungen darin beschädigt sind. Es wurde nichts verändert. Bitte wähle eine andere Sicherung.</translation>
    </message>
    <message>
        <source>its settings are damaged</source>
        <translation>ihre Einstellungen sind beschädigt</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because its settings name a diary that its days do not hold. Nothing was changed. Please choose another backup.</source>
        <translation>Diese Sicherung kann nicht wiederhergestellt werden, weil ihre Einstellungen ein Tagebuch nennen, das in ihren Tagen nicht vorkommt. Es wurde nichts verändert. Bitte wähle eine andere Sicherung.</translation>
    </message>
    <message>
        <source>its settings do not match its days</source>
        <translation>ihre Einstellungen passen nicht zu ihren Tagen</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because its settings rows lack the column “%1” that every Vaylo Diary backup has. Nothing was changed. Please choose another backup.</source>
        <translation>Diese Sicherung kann nicht wiederhergestellt werden, weil ihren Einstellungszeilen die Spalte „%1“ fehlt, die jede Sicherung von Vaylo Diary hat. Es wurde nichts verändert. Bitte wähle eine andere Sicherung.</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because its days lack the column “%1” that every Vaylo Diary backup has. Nothing was changed. Please choose another backup.</source>
        <translation>Diese Sicherung kann nicht wiederhergestellt werden, weil ihren Tagen die Spalte „%1“ fehlt, die jede Sicherung von Vaylo Diary hat. Es wurde nichts verändert. Bitte wähle eine andere Sicherung.</translation>
    </message>
    <message>
        <source>lacks the column “%1”</source>
        <translation>die Spalte „%1“ fehlt</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because it holds a value that Vaylo Diary never writes (in “%1”). Nothing was changed. Please choose another backup.</source>
        <translation>Diese Sicherung kann nicht wiederhergestellt werden, weil sie einen Wert enthält, den Vaylo Diary nie schreibt (in „%1“). Es wurde nichts verändert. Bitte wähle eine andere Sicherung.</translation>
    </message>
    <message>
        <source>holds a value the diary never writes (in “%1”)</source>
        <translation>enthält einen Wert, den das Tagebuch nie schreibt (in „%1“)</translation>
    </message>
</context>
<context>
    <name>BackupsTitle</name>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>These are the backups found on this device. Choose one to continue your diary from it.</source>
        <translation>Das sind die Sicherungen auf diesem Gerät. Wähle eine, um dein Tagebuch damit fortzusetzen.</translation>
    </message>
    <message>
        <source>Your diary is backed up by itself once a day. Choose a backup to go back to it. Save backup file puts a copy in your documents, to keep safe or to take to a new device.</source>
        <translation>Dein Tagebuch wird einmal am Tag von selbst gesichert. Wähle eine Sicherung, um zu ihr zurückzugehen. „Sicherungsdatei speichern“ legt eine Kopie in deine Dokumente – zum sicheren Aufbewahren oder für ein neues Gerät.</translation>
    </message>
</context>
<context>
    <name>BackupsView</name>
    <message>
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Save backup file</source>
        <translation>Sicherungsdatei speichern</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Estimated Baseline</source>
        <translation>Geschätzte Baseline</translation>
    </message>
</context>
<context>
    <name>BaselineExplained</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>no number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>Your calculated baseline is worked out once you have recorded at least %1. You have recorded %2 so far, so it needs %3 more.</source>
        <translation>Deine berechnete Baseline wird ermittelt, sobald du mindestens %1 erfasst hast. Bisher hast du %2 erfasst, es fehlen also noch %3.</translation>
    </message>
    <message numerus="yes">
        <source>It is worked out from all %n day(s) you have recorded in this diary.</source>
        <translation>
            <numerusform>Sie wird aus dem %n Tag berechnet, den du in diesem Tagebuch erfasst hast.</numerusform>
            <numerusform>Sie wird aus allen %n Tagen berechnet, die du in diesem Tagebuch erfasst hast.</numerusform>
        </translation>
    </message>
    <message>
        <source>Across the waking half-hours of those days, your activity averaged %1 out of 10. Your last day averaged %2 and the day before it %3; that change moved the figure to %4.</source>
        <translation>Über die wachen halben Stunden dieser Tage lag deine Aktivität im Schnitt bei %1 von 10. Dein letzter Tag lag bei %2, der Tag davor bei %3; durch diese Veränderung wurde der Wert %4.</translation>
    </message>
    <message>
        <source>There was no exhaustion recorded before your last day to compare it with, which counts as no rise.</source>
        <translation>Vor deinem letzten Tag wurde keine Erschöpfung erfasst, mit der man vergleichen könnte; das zählt als kein Anstieg.</translation>
    </message>
    <message>
        <source>Your exhaustion scores added up to %1 before your last day and %2 with it: a change of %3%.</source>
        <translation>Deine Erschöpfungswerte ergaben zusammen %1 vor deinem letzten Tag und %2 mit ihm: eine Veränderung um %3 %.</translation>
    </message>
    <message>
        <source>A rise of 0 to 10% gives a factor from 1.3 (no rise) down to 0.75 (10%); here it is %1, so the figure became %2.</source>
        <translation>Ein Anstieg um 0 bis 10 % ergibt einen Faktor von 1,3 (kein Anstieg) bis hinunter zu 0,75 (10 %); hier ist er %1, also wurde der Wert %2.</translation>
    </message>
    <message>
        <source>Any other change than a rise of 0 to 10% leaves the figure as it was, at %1.</source>
        <translation>Jede andere Veränderung als ein Anstieg um 0 bis 10 % lässt den Wert, wie er war: bei %1.</translation>
    </message>
    <message>
        <source>Some of these figures could not be worked out, because your hours of sleep leave no waking half-hour, so your calculated baseline counts as 0%.</source>
        <translation>Einige dieser Werte ließen sich nicht berechnen, weil deine Schlafstunden keine wache halbe Stunde übrig lassen; deine berechnete Baseline zählt daher als 0 %.</translation>
    </message>
    <message>
        <source>That figure, averaged with your own estimate of %1% (%2 out of 10), is %3, which rounds to %4: %5%.</source>
        <translation>Dieser Wert, gemittelt mit deiner eigenen Schätzung von %1 % (%2 von 10), ergibt %3, gerundet %4: %5 %.</translation>
    </message>
</context>
<context>
    <name>BaselineExplainedTitle</name>
    <message>
        <source>How your calculated baseline was worked out</source>
        <translation>So wurde deine berechnete Baseline ermittelt</translation>
    </message>
</context>
<context>
    <name>ChartBackgroundBase</name>
    <message>
        <source>Score, 0 to 10</source>
        <translation>Wert, 0 bis 10</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>ClinicReport</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 of %2 days recorded</source>
        <translation>%1 von %2 Tagen erfasst</translation>
    </message>
    <message>
        <source>, day %1 of %2: the diary is still running</source>
        <translation>, Tag %1 von %2: Das Tagebuch läuft noch</translation>
    </message>
    <message>
        <source>On %1 busy %2, exhaustion %3 averaged %4; on the %5 other %6, %7.</source>
        <translation>An %1 aktiven %2 lag die Erschöpfung %3 im Schnitt bei %4; an den %5 anderen %6 bei %7.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tagen</translation>
    </message>
    <message>
        <source>Exhaustion was not higher after busy days than after other days, on the same day or up to three days later.</source>
        <translation>Die Erschöpfung war nach aktiven Tagen nicht höher als nach anderen Tagen, weder am selben Tag noch bis zu drei Tage später.</translation>
    </message>
    <message>
        <source>Too few days yet to compare exhaustion after busy days with other days: this needs at least %1 pairs of recorded days.</source>
        <translation>Noch zu wenige Tage, um die Erschöpfung nach aktiven Tagen mit anderen Tagen zu vergleichen: Dafür braucht es mindestens %1 Paare erfasster Tage.</translation>
    </message>
    <message>
        <source>Busy days are the recorded days rated above this diary&apos;s average activity rating, %1 (0 to 10: the mean activity of the waking half-hours).</source>
        <translation>Aktive Tage sind die erfassten Tage mit einem Aktivitätswert über dem Durchschnitt dieses Tagebuchs, %1 (0 bis 10: die mittlere Aktivität der wachen halben Stunden).</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Symptoms</source>
        <translation>Symptome</translation>
    </message>
    <message>
        <source>No symptom scores have been recorded yet.</source>
        <translation>Es wurden noch keine Symptomwerte erfasst.</translation>
    </message>
    <message>
        <source>Symptom</source>
        <translation>Symptom</translation>
    </message>
    <message>
        <source>First week</source>
        <translation>Erste Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Höchster Wert</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Durchschnittlicher Wert</translation>
    </message>
    <message>
        <source>%1 to %2, %3 with scores</source>
        <translation>%1 bis %2, %3 mit Werten</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Average scores, 0 to 10. First week: %1. Last week: %2.</source>
        <translation>Durchschnittliche Werte, 0 bis 10. Erste Woche: %1. Letzte Woche: %2.</translation>
    </message>
    <message>
        <source>Average scores, 0 to 10: %1.</source>
        <translation>Durchschnittliche Werte, 0 bis 10: %1.</translation>
    </message>
    <message>
        <source>Baselines</source>
        <translation>Baselines</translation>
    </message>
    <message>
        <source>Estimated baseline</source>
        <translation>Geschätzte Baseline</translation>
    </message>
    <message>
        <source>Calculated baseline</source>
        <translation>Berechnete Baseline</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Noch keine</translation>
    </message>
    <message>
        <source>The share of full activity that can be sustained: as estimated at set-up, and as worked out from the recorded days. </source>
        <translation>Der Anteil voller Aktivität, der sich durchhalten lässt: wie beim Einrichten geschätzt und wie aus den erfassten Tagen berechnet. </translation>
    </message>
    <message>
        <source>This diary has no recorded day to work one out from.</source>
        <translation>Dieses Tagebuch hat keinen erfassten Tag, aus dem sie sich berechnen ließe.</translation>
    </message>
    <message>
        <source>The app shows a calculated baseline once at least %1 days are recorded.</source>
        <translation>Die App zeigt eine berechnete Baseline, sobald mindestens %1 Tage erfasst sind.</translation>
    </message>
    <message>
        <source>As the archive shows it, it rests on %1 recorded %2.</source>
        <translation>So wie das Archiv sie zeigt, beruht sie auf %1 erfassten %2.</translation>
    </message>
    <message>
        <source>As the home screen shows it, it rests on %1 recorded %2.</source>
        <translation>So wie der Startbildschirm sie zeigt, beruht sie auf %1 erfassten %2.</translation>
    </message>
    <message>
        <source>Activity levels</source>
        <translation>Aktivitätsstufen</translation>
    </message>
    <message>
        <source>No activity has been recorded yet.</source>
        <translation>Es wurde noch keine Aktivität erfasst.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Half-hours</source>
        <translation>Halbe Stunden</translation>
    </message>
    <message>
        <source>Share of waking time</source>
        <translation>Anteil der wachen Zeit</translation>
    </message>
    <message>
        <source>Waking time: every recorded half-hour that is not sleep, %1 half-hours. Shares are rounded to add up to 100%.</source>
        <translation>Wache Zeit: jede erfasste halbe Stunde, die kein Schlaf ist, %1 halbe Stunden. Die Anteile sind so gerundet, dass sie 100 % ergeben.</translation>
    </message>
    <message>
        <source>Energy domains</source>
        <translation>Energiebereiche</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Average share</source>
        <translation>Durchschnittlicher Anteil</translation>
    </message>
    <message>
        <source>How the energy of a day was split, over the %1 it was recorded on; rounded to add up to 100%.</source>
        <translation>Wie die Energie eines Tages aufgeteilt war, über die %1, an denen sie erfasst wurde; so gerundet, dass es 100 % ergibt.</translation>
    </message>
    <message>
        <source>No sleep has been recorded yet.</source>
        <translation>Es wurde noch kein Schlaf erfasst.</translation>
    </message>
    <message>
        <source>Sleep averaged %1 hours a recorded day, from %2 to %3 hours, over %4.</source>
        <translation>Der Schlaf lag im Schnitt bei %1 Stunden pro erfasstem Tag, von %2 bis %3 Stunden, über %4.</translation>
    </message>
    <message>
        <source>Vaylo Diary report</source>
        <translation>Bericht von Vaylo Diary</translation>
    </message>
    <message>
        <source>Activity diary of an energy-limiting illness</source>
        <translation>Aktivitätstagebuch bei einer energielimitierenden Erkrankung</translation>
    </message>
    <message>
        <source>Report made on %1 at %2.</source>
        <translation>Bericht erstellt am %1 um %2.</translation>
    </message>
    <message>
        <source>Exhaustion after busy days</source>
        <translation>Erschöpfung nach aktiven Tagen</translation>
    </message>
    <message>
        <source>Activity grid</source>
        <translation>Aktivitätsraster</translation>
    </message>
    <message>
        <source>One line a day, from midnight to midnight in 48 half-hours; each half-hour shows the level recorded for it, by its shade, darker for more activity, and by its letter. Sleep is hatched as well.</source>
        <translation>Eine Zeile pro Tag, von Mitternacht bis Mitternacht in 48 halben Stunden; jede halbe Stunde zeigt die für sie erfasste Stufe durch ihre Tönung, dunkler für mehr Aktivität, und durch ihren Buchstaben. Schlaf ist zusätzlich schraffiert.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Nicht erfasst</translation>
    </message>
    <message>
        <source>Activity and exhaustion</source>
        <translation>Aktivität und Erschöpfung</translation>
    </message>
    <message>
        <source>Each day&apos;s activity rating (0 to 10, the mean activity of its waking half-hours) beside its Exhaustion score, with the baselines on the same scale and a mark over each busy day. A day without bars was not recorded.</source>
        <translation>Der Aktivitätswert jedes Tages (0 bis 10, die mittlere Aktivität seiner wachen halben Stunden) neben seinem Erschöpfungswert, mit den Baselines auf derselben Skala und einer Markierung über jedem aktiven Tag. Ein Tag ohne Balken wurde nicht erfasst.</translation>
    </message>
    <message>
        <source>Activity rating</source>
        <translation>Aktivitätswert</translation>
    </message>
    <message>
        <source>Exhaustion</source>
        <translation>Erschöpfung</translation>
    </message>
    <message>
        <source>Busy day: rated above the average, %1</source>
        <translation>Aktiver Tag: Wert über dem Durchschnitt, %1</translation>
    </message>
    <message>
        <source>Calculated and estimated baseline %1</source>
        <translation>Berechnete und geschätzte Baseline %1</translation>
    </message>
    <message>
        <source>Calculated baseline %1</source>
        <translation>Berechnete Baseline %1</translation>
    </message>
    <message>
        <source>Estimated baseline %1</source>
        <translation>Geschätzte Baseline %1</translation>
    </message>
    <message>
        <source>Rating and score</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Exhaustion after busy days, day by day</source>
        <translation>Erschöpfung nach aktiven Tagen, Tag für Tag</translation>
    </message>
    <message>
        <source>Busy days</source>
        <translation>Aktive Tage</translation>
    </message>
    <message>
        <source>After busy days</source>
        <translation>Nach aktiven Tagen</translation>
    </message>
    <message>
        <source>Other days</source>
        <translation>Andere Tage</translation>
    </message>
    <message>
        <source>After other days</source>
        <translation>Nach anderen Tagen</translation>
    </message>
    <message>
        <source>Each recorded day set beside the Exhaustion score of the same day and of the one, two and three days after it, where that day was recorded too; the averages need at least %1 such pairs.</source>
        <translation>Jeder erfasste Tag neben dem Erschöpfungswert desselben Tages und der ein, zwei und drei Tage danach, wo auch dieser Tag erfasst wurde; die Durchschnitte brauchen mindestens %1 solcher Paare.</translation>
    </message>
    <message>
        <source>Symptoms day by day</source>
        <translation>Symptome Tag für Tag</translation>
    </message>
    <message>
        <source>Each symptom&apos;s score (0 to 10) on the days it was recorded, over the same days as the chart above; the line breaks where a day was not recorded.</source>
        <translation>Der Wert jedes Symptoms (0 bis 10) an den Tagen, an denen er erfasst wurde, über dieselben Tage wie das Diagramm oben; die Linie bricht ab, wo ein Tag nicht erfasst wurde.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>No comments were written in this diary.</source>
        <translation>In diesem Tagebuch wurden keine Notizen geschrieben.</translation>
    </message>
    <message>
        <source>Appendix: the days in figures</source>
        <translation>Anhang: die Tage in Zahlen</translation>
    </message>
    <message>
        <source>Every day of the diary: its activity rating (0 to 10), its hours of sleep, its energy split (cognitive, physical, emotional, social, in percent) and whether a comment was written; then each symptom&apos;s score. A dash: not recorded.</source>
        <translation>Jeder Tag des Tagebuchs: sein Aktivitätswert (0 bis 10), seine Schlafstunden, seine Energieaufteilung (kognitiv, körperlich, emotional, sozial, in Prozent) und ob eine Notiz geschrieben wurde; dann der Wert jedes Symptoms. Ein Strich: nicht erfasst.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Sleep (hours)</source>
        <translation>Schlaf (Stunden)</translation>
    </message>
    <message>
        <source>Energy C/P/E/S</source>
        <translation>Energie K/K/E/S</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht erfasst</translation>
    </message>
    <message>
        <source>Vaylo Diary report, %1</source>
        <translation>Bericht von Vaylo Diary, %1</translation>
    </message>
    <message>
        <source>Vaylo Diary report %1, made %2</source>
        <translation>Bericht von Vaylo Diary %1, erstellt %2</translation>
    </message>
    <message>
        <source>Your clinic report is saved as &quot;%1&quot; in %2.</source>
        <translation>Dein Bericht für die Praxis ist als „%1“ in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Your clinic report is saved as &quot;%1&quot; in %2. It could not be opened here: please open it from that folder.</source>
        <translation>Dein Bericht für die Praxis ist als „%1“ in %2 gespeichert. Er ließ sich hier nicht öffnen: Bitte öffne ihn in diesem Ordner.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>ClinicReportButton</name>
    <message>
        <source>Clinic report</source>
        <translation>Bericht für die Praxis</translation>
    </message>
</context>
<context>
    <name>ClinicReportTitle</name>
    <message>
        <source>Your clinic report</source>
        <translation>Dein Bericht für die Praxis</translation>
    </message>
</context>
<context>
    <name>CloseIcon</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CommentsButton</name>
    <message>
        <source>Comments</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>CommentsPageView</name>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
</context>
<context>
    <name>ContinueDiaryEnergyDomains</name>
    <message>
        <source>How was your energy used on this day? Move each slider; together they can make up to 100%.</source>
        <translation>Wofür hast du an diesem Tag deine Energie gebraucht? Bewege jeden Regler; zusammen können sie bis zu 100 % ergeben.</translation>
    </message>
</context>
<context>
    <name>ContinueDiaryTitle</name>
    <message>
        <source>Choose a level below, then tap a half-hour, or sweep your finger across several. In each hour, the upper circle is its first half.</source>
        <translation>Wähle unten eine Stufe und tippe dann auf eine halbe Stunde oder streiche mit dem Finger über mehrere. In jeder Stunde ist der obere Kreis ihre erste Hälfte.</translation>
    </message>
</context>
<context>
    <name>ContinueDiaryTitle3</name>
    <message>
        <source>Anything else about this day? Write it in the box and press SAVE.</source>
        <translation>Noch etwas zu diesem Tag? Schreib es in das Feld und tippe auf „SPEICHERN“.</translation>
    </message>
</context>
<context>
    <name>ContinueTitle2</name>
    <message>
        <source>Continue Diary</source>
        <translation>Tagebuch fortsetzen</translation>
    </message>
</context>
<context>
    <name>DateTexts</name>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>dddd MMMM d</source>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>d/M/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>H:mm dddd d/M/yyyy</source>
        <translation>dddd, d.M.yyyy, H:mm</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <translation>d. MMMM yyyy, HH:mm</translation>
    </message>
</context>
<context>
    <name>DayFlow</name>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Erledigt</translation>
    </message>
</context>
<context>
    <name>DayFlowScreen</name>
    <message>
        <source>What you entered is still on the page: please press the arrow again in a moment. If it still cannot be saved, your device may be full.</source>
        <translation>Was du eingegeben hast, steht noch auf der Seite: Bitte tippe gleich noch einmal auf den Pfeil. Wenn es dann immer noch nicht gespeichert werden kann, ist dein Gerät vielleicht voll.</translation>
    </message>
    <message>
        <source>The activity of this day was not saved.</source>
        <translation>Die Aktivität dieses Tages wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The symptom scores of this day were not saved.</source>
        <translation>Die Symptomwerte dieses Tages wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The energy split of this day was not saved.</source>
        <translation>Die Energieaufteilung dieses Tages wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>DayLevelButton</name>
    <message>
        <source>in use</source>
        <translation>gewählt</translation>
    </message>
</context>
<context>
    <name>DeleteText</name>
    <message>
        <source>This erases this diary and every day recorded in it. It cannot be undone, and it will not be in the archive.

Press Delete diary to erase it and set up a new diary, or Keep diary to leave everything as it is.</source>
        <translation>Damit wird dieses Tagebuch mit jedem erfassten Tag gelöscht. Das lässt sich nicht rückgängig machen, und es kommt nicht ins Archiv.

Tippe auf „Tagebuch löschen“, um es zu löschen und ein neues Tagebuch einzurichten, oder auf „Tagebuch behalten“, um alles so zu lassen, wie es ist.</translation>
    </message>
</context>
<context>
    <name>DeleteTitle</name>
    <message>
        <source>Delete this diary?</source>
        <translation>Dieses Tagebuch löschen?</translation>
    </message>
</context>
<context>
    <name>DiaryBackups</name>
    <message>
        <source>Vaylo Diary backup %1</source>
        <comment>the name of a backup file; %1 is its date and time</comment>
        <translation>Vaylo Diary Sicherung %1</translation>
    </message>
</context>
<context>
    <name>DiaryComplete</name>
    <message>
        <source>Your diary is complete</source>
        <translation>Dein Tagebuch ist vollständig</translation>
    </message>
    <message>
        <source>Thank you for keeping it, day by day.

You can still fill in or change any of its days with Edit Date in the menu, look at your Reports, or begin a New Diary.</source>
        <translation>Danke, dass du es Tag für Tag geführt hast.

Du kannst jeden seiner Tage noch mit „Tag bearbeiten“ im Menü ausfüllen oder ändern, dir deine Berichte ansehen oder ein neues Tagebuch beginnen.</translation>
    </message>
</context>
<context>
    <name>DisclaimerTitle</name>
    <message>
        <source>Before you begin</source>
        <translation>Bevor du beginnst</translation>
    </message>
</context>
<context>
    <name>DownloadButton</name>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
</context>
<context>
    <name>EditCommentsBoxBG</name>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>EditDateTitle</name>
    <message>
        <source>Edit Date</source>
        <translation>Tag bearbeiten</translation>
    </message>
    <message>
        <source>Choose any day of your diary so far to look at it again or change what you recorded.</source>
        <translation>Wähle einen beliebigen Tag deines Tagebuchs, um ihn noch einmal anzusehen oder zu ändern, was du erfasst hast.</translation>
    </message>
</context>
<context>
    <name>EmailButton</name>
    <message>
        <source>E-mail data</source>
        <translation>Daten senden</translation>
    </message>
</context>
<context>
    <name>EmailText</name>
    <message>
        <source>Your e-mail app will open with everything you have recorded in this diary in the message, as comma-separated text that a spreadsheet can read.

You choose who to send it to, for example your doctor. Press the arrow to go on.</source>
        <translation>Deine E-Mail-App öffnet sich mit allem, was du in diesem Tagebuch erfasst hast, in der Nachricht – als kommagetrennten Text, den eine Tabellenkalkulation lesen kann.

Du entscheidest, an wen du sie schickst, zum Beispiel an deine Ärztin oder deinen Arzt. Tippe auf den Pfeil, um weiterzumachen.</translation>
    </message>
</context>
<context>
    <name>EmailTitle</name>
    <message>
        <source>Send your data by e-mail</source>
        <translation>Deine Daten per E-Mail senden</translation>
    </message>
</context>
<context>
    <name>Energy</name>
    <message>
        <source>Cognitive Energy</source>
        <translation>Kognitive Energie</translation>
    </message>
    <message>
        <source>Physical Energy</source>
        <translation>Körperliche Energie</translation>
    </message>
    <message>
        <source>Emotional Energy</source>
        <translation>Emotionale Energie</translation>
    </message>
    <message>
        <source>Social Energy</source>
        <translation>Soziale Energie</translation>
    </message>
</context>
<context>
    <name>EnergyPieButton</name>
    <message>
        <source>Energy Domains Pie Chart</source>
        <translation>Kreisdiagramm Energiebereiche</translation>
    </message>
</context>
<context>
    <name>ErrorText01</name>
    <message>
        <source>Please choose how long to keep your diary: press 2, 3 or 4 weeks at the top of the page.

Then press Save and Continue again.</source>
        <translation>Bitte wähle, wie lange du dein Tagebuch führen möchtest: Tippe oben auf der Seite auf 2, 3 oder 4 Wochen.

Tippe dann noch einmal auf „Speichern und weiter“.</translation>
    </message>
</context>
<context>
    <name>ErrorText02</name>
    <message>
        <source>Please choose at least one symptom from the list, besides Exhaustion and PENE. Your own symptoms are welcome as well, but one from the list is needed. If you cannot see the list, press Listed Symptoms.

Then press Save and Continue again.</source>
        <translation>Bitte wähle außer Erschöpfung und PENE mindestens ein Symptom aus der Liste. Eigene Symptome sind auch willkommen, aber eines aus der Liste braucht es. Wenn du die Liste nicht siehst, tippe auf „Symptome der Liste“.

Tippe dann noch einmal auf „Speichern und weiter“.</translation>
    </message>
</context>
<context>
    <name>ErrorText03</name>
    <message>
        <source>Please choose how many hours you usually sleep each night: press one of the numbers from 1 to 24.

Then press All Done again.</source>
        <translation>Bitte wähle, wie viele Stunden du meist pro Nacht schläfst: Tippe auf eine der Zahlen von 1 bis 24.

Tippe dann noch einmal auf „Alles fertig“.</translation>
    </message>
</context>
<context>
    <name>ErrorText04</name>
    <message>
        <source>Please set your estimated baseline: slide the ball along the line to your best guess and let go. Letting go at the start of the line means 0%.

Then press All Done again.</source>
        <translation>Bitte stelle deine geschätzte Baseline ein: Schiebe die Kugel auf der Linie zu deiner besten Schätzung und lass los. Loslassen am Anfang der Linie bedeutet 0 %.

Tippe dann noch einmal auf „Alles fertig“.</translation>
    </message>
</context>
<context>
    <name>ErrorTitle</name>
    <message>
        <source>Something is missing</source>
        <translation>Da fehlt noch etwas</translation>
    </message>
</context>
<context>
    <name>ExhaustionAfterActivity</name>
    <message>
        <source>on the same day</source>
        <translation>am selben Tag</translation>
    </message>
    <message>
        <source>one day later</source>
        <translation>einen Tag später</translation>
    </message>
    <message>
        <source>two days later</source>
        <translation>zwei Tage später</translation>
    </message>
    <message>
        <source>three days later</source>
        <translation>drei Tage später</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough days yet: this needs at least %1 days with exhaustion recorded %2, and there %n so far.</source>
        <comment>%n: is 1, are 2</comment>
        <translation>
            <numerusform>Es gibt noch nicht genug Tage: Dafür braucht es mindestens %1 Tage mit Erschöpfung, erfasst %2, und bisher ist es %n.</numerusform>
            <numerusform>Es gibt noch nicht genug Tage: Dafür braucht es mindestens %1 Tage mit Erschöpfung, erfasst %2, und bisher sind es %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your days were all about as active as each other, so there are no most active days to set apart yet.</source>
        <translation>Deine Tage waren alle etwa gleich aktiv, daher gibt es noch keine aktivsten Tage, die sich abheben.</translation>
    </message>
    <message>
        <source>On your most active days, your exhaustion averaged %1; on your other days, %2.</source>
        <translation>An deinen aktivsten Tagen lag deine Erschöpfung im Schnitt bei %1, an deinen anderen Tagen bei %2.</translation>
    </message>
    <message>
        <source>One day after your most active days, your exhaustion averaged %1; after your other days, %2.</source>
        <translation>Einen Tag nach deinen aktivsten Tagen lag deine Erschöpfung im Schnitt bei %1, nach deinen anderen Tagen bei %2.</translation>
    </message>
    <message>
        <source>Two days after your most active days, your exhaustion averaged %1; after your other days, %2.</source>
        <translation>Zwei Tage nach deinen aktivsten Tagen lag deine Erschöpfung im Schnitt bei %1, nach deinen anderen Tagen bei %2.</translation>
    </message>
    <message>
        <source>Three days after your most active days, your exhaustion averaged %1; after your other days, %2.</source>
        <translation>Drei Tage nach deinen aktivsten Tagen lag deine Erschöpfung im Schnitt bei %1, nach deinen anderen Tagen bei %2.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes on the same day as your most active days.</source>
        <translation>Der deutlichste Anstieg der Erschöpfung kommt am selben Tag wie deine aktivsten Tage.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes one day after your most active days.</source>
        <translation>Der deutlichste Anstieg der Erschöpfung kommt einen Tag nach deinen aktivsten Tagen.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes two days after your most active days.</source>
        <translation>Der deutlichste Anstieg der Erschöpfung kommt zwei Tage nach deinen aktivsten Tagen.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes three days after your most active days.</source>
        <translation>Der deutlichste Anstieg der Erschöpfung kommt drei Tage nach deinen aktivsten Tagen.</translation>
    </message>
    <message>
        <source>On none of these days was your exhaustion higher after your most active days than after your other days.</source>
        <translation>An keinem dieser Tage war deine Erschöpfung nach deinen aktivsten Tagen höher als nach deinen anderen Tagen.</translation>
    </message>
    <message>
        <source>Your most active days are those whose activity rating is above the average rating of all your recorded days, %1.</source>
        <translation>Deine aktivsten Tage sind die, deren Aktivitätswert über dem Durchschnitt aller deiner erfassten Tage liegt: %1.</translation>
    </message>
    <message>
        <source>Same day</source>
        <translation>Selber Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n Tag später</numerusform>
            <numerusform>%n Tage später</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExhaustionLabel</name>
    <message>
        <source>Exhaustion score</source>
        <translation>Erschöpfungswert</translation>
    </message>
</context>
<context>
    <name>FailureTitle</name>
    <message>
        <source>That did not work</source>
        <translation>Das hat nicht geklappt</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText</name>
    <message>
        <source>Welcome. This diary helps you see how your activity and your symptoms go together, one day at a time.

Setting up takes a few minutes. You choose how long to keep the diary and which symptoms to follow.

When you are ready, press Create New Diary.</source>
        <translation>Willkommen. Dieses Tagebuch hilft dir zu sehen, wie deine Aktivität und deine Symptome zusammenhängen – Tag für Tag.

Das Einrichten dauert ein paar Minuten. Du wählst, wie lange du das Tagebuch führst und welche Symptome du beobachtest.

Wenn du bereit bist, tippe auf „Neues Tagebuch anlegen“.</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText2</name>
    <message>
        <source>How many weeks would you like to keep this diary?</source>
        <translation>Wie viele Wochen möchtest du dieses Tagebuch führen?</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText3</name>
    <message>
        <source>Which symptoms would you like to follow? Exhaustion and PENE are always included. Choose at least one more below, and press Own Symptoms to add your own.</source>
        <translation>Welche Symptome möchtest du beobachten? Erschöpfung und PENE sind immer dabei. Wähle unten mindestens ein weiteres und tippe auf „Eigene Symptome“, um eigene hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText4</name>
    <message>
        <source>Nearly done. Would you like to record each day how your energy went on thinking, your body, your feelings and other people? You can change this later in Settings.</source>
        <translation>Fast fertig. Möchtest du jeden Tag erfassen, wie viel Energie du fürs Denken, für deinen Körper, deine Gefühle und andere Menschen gebraucht hast? Du kannst das später in den Einstellungen ändern.</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText5</name>
    <message>
        <source>How many hours do you usually sleep each night?</source>
        <translation>Wie viele Stunden schläfst du meist pro Nacht?</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText6</name>
    <message>
        <source>Your estimated baseline: how much of a healthy person&apos;s daily activity can you manage now without feeling worse afterwards? Slide the ball to your best guess and let go.</source>
        <translation>Deine geschätzte Baseline: Wie viel von der täglichen Aktivität eines gesunden Menschen schaffst du jetzt, ohne dass es dir danach schlechter geht? Schiebe die Kugel zu deiner besten Schätzung und lass los.</translation>
    </message>
</context>
<context>
    <name>HomeNarrowView</name>
    <message>
        <source>estimated baseline</source>
        <translation>geschätzte Baseline</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>berechnete Baseline</translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>FEEDBACK</translation>
    </message>
    <message>
        <source>USER GUIDE</source>
        <translation>ANLEITUNG</translation>
    </message>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>SICHERUNG WIEDERHERSTELLEN</translation>
    </message>
</context>
<context>
    <name>HomeRestoreRow</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>SICHERUNG WIEDERHERSTELLEN</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>estimated baseline</source>
        <translation>geschätzte Baseline</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>berechnete Baseline</translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>FEEDBACK</translation>
    </message>
    <message>
        <source>USER GUIDE</source>
        <translation>ANLEITUNG</translation>
    </message>
</context>
<context>
    <name>IntroDisclaimer</name>
    <message>
        <source>This diary is a tool to help you notice patterns in your days. It does not give medical advice, and it cannot tell you what is safe for you to do.

Please talk to your doctor or care team before you change how you pace your activity.

Everything you record stays on this device. Press the arrow when you are ready.</source>
        <translation>Dieses Tagebuch ist ein Werkzeug, das dir hilft, Muster in deinen Tagen zu erkennen. Es gibt keinen medizinischen Rat und kann dir nicht sagen, was für dich sicher ist.

Bitte sprich mit deiner Ärztin, deinem Arzt oder deinem Behandlungsteam, bevor du dein Pacing änderst.

Alles, was du erfasst, bleibt auf diesem Gerät. Tippe auf den Pfeil, wenn du bereit bist.</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LargeYellowButton</name>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>sleep</source>
        <translation>Schlaf</translation>
    </message>
    <message>
        <source>rest</source>
        <translation>Ruhe</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Schlaf</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Ruhe</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>LevelKey</name>
    <message>
        <source>Key: violet sleep, light blue rest, green low, yellow medium, pink high, dark grey not recorded</source>
        <translation>Legende: violett Schlaf, hellblau Ruhe, grün niedrig, gelb mittel, rosa hoch, dunkelgrau nicht erfasst</translation>
    </message>
    <message>
        <source>Key: dark blue sleep, light blue rest, green low, yellow medium, red high, grey not recorded</source>
        <translation>Legende: dunkelblau Schlaf, hellblau Ruhe, grün niedrig, gelb mittel, rot hoch, grau nicht erfasst</translation>
    </message>
    <message>
        <source>Sleep
Rest
Low
Medium
High
Not recorded</source>
        <translation>Schlaf
Ruhe
Niedrig
Mittel
Hoch
Nicht erfasst</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>Vaylo Diary</source>
        <translation>Vaylo Diary</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Vaylo Diary</source>
        <translation>Vaylo Diary</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>New Diary</source>
        <translation>Neues Tagebuch</translation>
    </message>
    <message>
        <source>Edit Date</source>
        <translation>Tag bearbeiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>MenuArchive</name>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
</context>
<context>
    <name>MenuDiary</name>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
</context>
<context>
    <name>MenuEditDate</name>
    <message>
        <source>Edit Date</source>
        <translation>Tag bearbeiten</translation>
    </message>
</context>
<context>
    <name>MenuHome</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>MenuItemBase</name>
    <message>
        <source>Current screen</source>
        <translation>Aktueller Bildschirm</translation>
    </message>
    <message>
        <source>You are here</source>
        <translation>Du bist hier</translation>
    </message>
</context>
<context>
    <name>MenuNewDiary</name>
    <message>
        <source>New Diary</source>
        <translation>Neues Tagebuch</translation>
    </message>
</context>
<context>
    <name>MenuReports</name>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
</context>
<context>
    <name>MenuSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>NameOnReportsRow</name>
    <message>
        <source>Name on reports</source>
        <translation>Name auf den Berichten</translation>
    </message>
    <message>
        <source>Optional: printed on your clinic report</source>
        <translation>Freiwillig: steht auf deinem Bericht</translation>
    </message>
</context>
<context>
    <name>NarrowReportTitle</name>
    <message>
        <source>Diary started %1</source>
        <translation>Tagebuch begonnen am %1</translation>
    </message>
</context>
<context>
    <name>NarrowReportsView</name>
    <message>
        <source>Activity Grid</source>
        <translation>Aktivitätsraster</translation>
    </message>
    <message>
        <source>estimated baseline</source>
        <translation>geschätzte Baseline</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>berechnete Baseline</translation>
    </message>
</context>
<context>
    <name>NewDiaryIntroText</name>
    <message>
        <source>Here you can end this diary and begin a new one.

New Diary keeps everything you have recorded. This diary moves to the archive, where you can still see all of its reports.

Delete Diary erases this diary and every day in it, then begins a new one. You will be asked first.</source>
        <translation>Hier kannst du dieses Tagebuch beenden und ein neues beginnen.

„Neues Tagebuch“ behält alles, was du erfasst hast. Dieses Tagebuch kommt ins Archiv, wo du weiter alle seine Berichte sehen kannst.

„Tagebuch löschen“ löscht dieses Tagebuch mit jedem seiner Tage und beginnt dann ein neues. Du wirst vorher gefragt.</translation>
    </message>
</context>
<context>
    <name>NewDiaryView</name>
    <message>
        <source>New Diary</source>
        <translation>Neues Tagebuch</translation>
    </message>
    <message>
        <source>DELETE DIARY</source>
        <translation>TAGEBUCH LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>NextPage</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>NoArchiveWarning</name>
    <message>
        <source>There is no archived diary yet.

When you begin a new diary, the one you have now moves here, and you can still see all of its reports.</source>
        <translation>Es gibt noch kein archiviertes Tagebuch.

Wenn du ein neues Tagebuch beginnst, kommt dein jetziges hierher, und du kannst weiter alle seine Berichte sehen.</translation>
    </message>
</context>
<context>
    <name>NoBackupsText</name>
    <message>
        <source>There is no backup on this device yet. Put your backup file in the folder Vaylo Diary in your documents, then come back here.</source>
        <translation>Auf diesem Gerät gibt es noch keine Sicherung. Lege deine Sicherungsdatei in den Ordner „Vaylo Diary“ in deinen Dokumenten und komm dann hierher zurück.</translation>
    </message>
    <message>
        <source>There is no backup yet. Your diary is backed up by itself once a day, or you can press Back up now.</source>
        <translation>Es gibt noch keine Sicherung. Dein Tagebuch wird einmal am Tag von selbst gesichert, oder du tippst auf „Jetzt sichern“.</translation>
    </message>
</context>
<context>
    <name>NoCommentsText</name>
    <message>
        <source>You have not written a comment on any day yet. Comments you write when you record a day appear here by date.</source>
        <translation>Du hast noch zu keinem Tag eine Notiz geschrieben. Notizen, die du beim Erfassen eines Tages schreibst, erscheinen hier nach Datum.</translation>
    </message>
</context>
<context>
    <name>NoReportsWarning</name>
    <message>
        <source>Nothing to report yet</source>
        <translation>Noch nichts zu berichten</translation>
    </message>
    <message>
        <source>Your charts appear here once you have recorded your first day. Choose Diary in the menu below to record a day.</source>
        <translation>Deine Diagramme erscheinen hier, sobald du deinen ersten Tag erfasst hast. Wähle unten im Menü „Tagebuch“, um einen Tag zu erfassen.</translation>
    </message>
</context>
<context>
    <name>NothingToShow</name>
    <message>
        <source>There is nothing to show in this chart yet.

It fills in as you record your days.</source>
        <translation>In diesem Diagramm gibt es noch nichts zu zeigen.

Es füllt sich, während du deine Tage erfasst.</translation>
    </message>
</context>
<context>
    <name>Percent</name>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage; %1 is the number. Write it as running text does, with a no-break space where the language puts one before the sign.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PopupTitle</name>
    <message>
        <source>A picture of this screen</source>
        <translation>Ein Bild dieses Bildschirms</translation>
    </message>
</context>
<context>
    <name>RecoveredTitle</name>
    <message>
        <source>Your diary is safe</source>
        <translation>Dein Tagebuch ist sicher</translation>
    </message>
</context>
<context>
    <name>RecoveryView</name>
    <message>
        <source>How many weeks does this diary run?</source>
        <translation>Wie viele Wochen läuft dieses Tagebuch?</translation>
    </message>
    <message>
        <source>Enable Energy Domain?</source>
        <translation>Energiebereiche erfassen?</translation>
    </message>
    <message>
        <source>How many hours do you sleep a night?</source>
        <translation>Wie viele Stunden schläfst du pro Nacht?</translation>
    </message>
    <message>
        <source>Continue Diary</source>
        <translation>Tagebuch fortsetzen</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Evening reminder</source>
        <translation>Erinnerung am Abend</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Today is not recorded yet.</source>
        <translation>Heute ist noch nicht erfasst.</translation>
    </message>
    <message>
        <source>Record today</source>
        <translation>Heute erfassen</translation>
    </message>
</context>
<context>
    <name>ReportTitleBase</name>
    <message>
        <source>Diary started</source>
        <translation>Tagebuch begonnen</translation>
    </message>
    <message>
        <source>Diary started </source>
        <translation>Tagebuch begonnen </translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Day %1: not recorded</source>
        <translation>Tag %1: nicht erfasst</translation>
    </message>
    <message>
        <source>Day %1: activity %2, exhaustion %3</source>
        <translation>Tag %1: Aktivität %2, Erschöpfung %3</translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <comment>%2 lists each symptom and its score</comment>
        <translation>Tag %1: %2</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Archive %1</source>
        <comment>an archived diary&apos;s chart: %1 is its name</comment>
        <translation>Archiv: %1</translation>
    </message>
    <message>
        <source>There is nothing to show in this chart yet.</source>
        <translation>In diesem Diagramm gibt es noch nichts zu zeigen.</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Activity/Exhaustion Bar Chart</source>
        <translation>Balkendiagramm Aktivität/Erschöpfung</translation>
    </message>
    <message>
        <source>Activity/Exhaustion Line Chart</source>
        <translation>Liniendiagramm Aktivität/Erschöpfung</translation>
    </message>
    <message>
        <source>Activity Pie Chart</source>
        <translation>Kreisdiagramm Aktivität</translation>
    </message>
    <message>
        <source>Please select date to view comments.</source>
        <translation>Bitte wähle einen Tag, um seine Notizen zu sehen.</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Energy Domains Pie Chart</source>
        <translation>Kreisdiagramm Energiebereiche</translation>
    </message>
    <message>
        <source>Exhaustion the same day</source>
        <translation>Erschöpfung am selben Tag</translation>
    </message>
    <message numerus="yes">
        <source>Exhaustion %n day(s) later</source>
        <translation>
            <numerusform>Erschöpfung %n Tag später</numerusform>
            <numerusform>Erschöpfung %n Tage später</numerusform>
        </translation>
    </message>
    <message>
        <source>exhaustion the same day</source>
        <translation>Erschöpfung am selben Tag</translation>
    </message>
    <message numerus="yes">
        <source>exhaustion %n day(s) later</source>
        <translation>
            <numerusform>Erschöpfung %n Tag später</numerusform>
            <numerusform>Erschöpfung %n Tage später</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1: activity %2%3, %4 %5</source>
        <comment>%3 marks a most active day, %4 says when the exhaustion %5 was</comment>
        <translation>Tag %1: Aktivität %2%3, %4 %5</translation>
    </message>
    <message>
        <source> (most active)</source>
        <translation> (sehr aktiv)</translation>
    </message>
    <message>
        <source>Rating and score, 0 to 10</source>
        <translation>Wert von 0 bis 10</translation>
    </message>
    <message>
        <source>your average
activity rating</source>
        <translation>dein mittlerer
Aktivitätswert</translation>
    </message>
    <message>
        <source>Exhaustion After Activity</source>
        <translation>Erschöpfung nach Aktivität</translation>
    </message>
    <message>
        <source>Each day&apos;s activity beside your exhaustion that day or a few days after.</source>
        <translation>Die Aktivität jedes Tages neben deiner Erschöpfung am selben Tag oder ein paar Tage später.</translation>
    </message>
    <message>
        <source>Activity of the day</source>
        <translation>Aktivität des Tages</translation>
    </message>
    <message>
        <source>%1: each day&apos;s activity rating and %2.</source>
        <translation>%1: der Aktivitätswert jedes Tages und %2.</translation>
    </message>
    <message>
        <source>Please select which chart or graph you would like to view. The Activity Grid is a visual representation of the activity you have used. Each line represents one full day.  You can send your data and download your reports from this page.</source>
        <translation>Wähle das Diagramm, das du sehen möchtest. Das Aktivitätsraster zeigt, wie du deine Energie eingesetzt hast. Jede Zeile ist ein ganzer Tag. Auf dieser Seite kannst du deine Daten senden und deine Berichte herunterladen.</translation>
    </message>
    <message>
        <source>Activity Grid</source>
        <translation>Aktivitätsraster</translation>
    </message>
    <message>
        <source>Symptom Line Chart</source>
        <translation>Liniendiagramm Symptome</translation>
    </message>
    <message>
        <source>Symptom Pie Chart</source>
        <translation>Kreisdiagramm Symptome</translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Your diary could not be read just now. Nothing has been changed. Please try again in a moment.</source>
        <translation>Dein Tagebuch konnte gerade nicht gelesen werden. Es wurde nichts verändert. Bitte versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Your e-mail app could not be opened. Please check that an e-mail app is set up on this device, then try again.</source>
        <translation>Deine E-Mail-App konnte nicht geöffnet werden. Bitte prüfe, ob auf diesem Gerät eine E-Mail-App eingerichtet ist, und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>A picture of this screen is being saved to your photos.</source>
        <translation>Ein Bild dieses Bildschirms wird in deinen Fotos gespeichert.</translation>
    </message>
    <message>
        <source>A picture of this screen is now in your photos.</source>
        <translation>Ein Bild dieses Bildschirms ist jetzt in deinen Fotos.</translation>
    </message>
    <message>
        <source>The picture was not saved. Please check that your device has space for photos and that this app may add them, then try again.</source>
        <translation>Das Bild wurde nicht gespeichert. Bitte prüfe, ob dein Gerät Platz für Fotos hat und diese App Fotos hinzufügen darf, und versuche es dann noch einmal.</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Activity Grid</source>
        <translation>Aktivitätsraster</translation>
    </message>
    <message>
        <source>estimated baseline</source>
        <translation>geschätzte Baseline</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>berechnete Baseline</translation>
    </message>
</context>
<context>
    <name>RestoreTitle</name>
    <message>
        <source>Go back to this backup?</source>
        <translation>Zu dieser Sicherung zurückgehen?</translation>
    </message>
</context>
<context>
    <name>RestoredTitle</name>
    <message>
        <source>Your backup is restored</source>
        <translation>Deine Sicherung ist wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>RestoringTitle</name>
    <message>
        <source>Restoring your backup</source>
        <translation>Deine Sicherung wird wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>SettingsIntroText</name>
    <message>
        <source>Here you can change how your diary works: your energy domains, low light, the evening reminder, the language, the name on your reports and your estimated baseline. Press Save to keep a change to your energy domains or your baseline; the others are kept at once.</source>
        <translation>Hier kannst du einstellen, wie dein Tagebuch arbeitet: deine Energiebereiche, gedämpftes Licht, die Erinnerung am Abend, die Sprache, den Namen auf deinen Berichten und deine geschätzte Baseline. Tippe auf „Speichern“, um eine Änderung an deinen Energiebereichen oder deiner Baseline zu behalten; alles andere bleibt sofort erhalten.</translation>
    </message>
</context>
<context>
    <name>SettingsPageView</name>
    <message>
        <source>Enable Energy Domain?</source>
        <translation>Energiebereiche erfassen?</translation>
    </message>
    <message>
        <source>Low light</source>
        <translation>Gedämpftes Licht</translation>
    </message>
    <message>
        <source>Estimated Baseline</source>
        <translation>Geschätzte Baseline</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
</context>
<context>
    <name>SetupWizardView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <source>Enable Energy Domain?</source>
        <translation>Energiebereiche erfassen?</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Alles fertig</translation>
    </message>
    <message>
        <source>Own symptom %1</source>
        <translation>Eigenes Symptom %1</translation>
    </message>
</context>
<context>
    <name>SkippedTitle</name>
    <message>
        <source>Files that are not backups</source>
        <translation>Dateien, die keine Sicherungen sind</translation>
    </message>
</context>
<context>
    <name>StartupProblemView</name>
    <message>
        <source>Diary file: </source>
        <translation>Tagebuchdatei: </translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>FEEDBACK</translation>
    </message>
</context>
<context>
    <name>Symptom</name>
    <message>
        <source>Exhaustion</source>
        <translation>Erschöpfung</translation>
    </message>
    <message>
        <source>PENE</source>
        <translation>PENE</translation>
    </message>
    <message>
        <source>Muscle Weakness</source>
        <translation>Muskelschwäche</translation>
    </message>
    <message>
        <source>Muscle Pain</source>
        <translation>Muskelschmerzen</translation>
    </message>
    <message>
        <source>Joint Pain</source>
        <translation>Gelenkschmerzen</translation>
    </message>
    <message>
        <source>Sleep Problems</source>
        <translation>Schlafprobleme</translation>
    </message>
    <message>
        <source>Mobility Problems</source>
        <translation>Mobilitätsprobleme</translation>
    </message>
    <message>
        <source>Cognitive Problems</source>
        <translation>Kognitive Probleme</translation>
    </message>
</context>
<context>
    <name>SymptomLineChartButton</name>
    <message>
        <source>Symptom Line Chart</source>
        <translation>Liniendiagramm Symptome</translation>
    </message>
</context>
<context>
    <name>SymptomPieChartButton</name>
    <message>
        <source>Symptom Pie Chart</source>
        <translation>Kreisdiagramm Symptome</translation>
    </message>
</context>
<context>
    <name>SymptomsPageView</name>
    <message>
        <source>More symptoms on the next page</source>
        <translation>Weitere Symptome auf der nächsten Seite</translation>
    </message>
</context>
<context>
    <name>UpToDate</name>
    <message>
        <source>You are up to date: every day so far has been recorded. Well done.

To change a day, choose Edit Date in the menu.</source>
        <translation>Du bist auf dem neuesten Stand: Jeder Tag bis heute ist erfasst. Gut gemacht.

Um einen Tag zu ändern, wähle „Tag bearbeiten“ im Menü.</translation>
    </message>
</context>
<context>
    <name>vaylo::ActivityPage</name>
    <message>
        <source>Same as %1</source>
        <comment>%1 names the day copied from</comment>
        <translation>Wie %1</translation>
    </message>
</context>
<context>
    <name>vaylo::ArchiveScreen</name>
    <message>
        <source>This diary could not be read just now. Nothing has been changed. Please try again.</source>
        <translation>Dieses Tagebuch konnte gerade nicht gelesen werden. Es wurde nichts verändert. Bitte versuche es noch einmal.</translation>
    </message>
</context>
<context>
    <name>vaylo::BackupsScreen</name>
    <message>
        <source>Backup of %1</source>
        <comment>%1 is the date and time the backup was made</comment>
        <translation>Sicherung vom %1</translation>
    </message>
    <message numerus="yes">
        <source>%n diary(s)</source>
        <translation>
            <numerusform>%n Tagebuch</numerusform>
            <numerusform>%n Tagebücher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) recorded</source>
        <translation>
            <numerusform>%n Tag erfasst</numerusform>
            <numerusform>%n Tage erfasst</numerusform>
        </translation>
    </message>
    <message>
        <source>a file in your documents</source>
        <translation>eine Datei in deinen Dokumenten</translation>
    </message>
    <message>
        <source>Your diaries will be as they were on %1: %2. What you have now is kept as a backup first, so you can come back to it.

Press Restore to go back to this backup, or Keep current to leave everything as it is.</source>
        <translation>Deine Tagebücher werden so sein wie am %1: %2. Was du jetzt hast, wird vorher als Sicherung aufbewahrt, damit du dorthin zurückkehren kannst.

Tippe auf „Wiederherstellen“, um zu dieser Sicherung zurückzugehen, oder auf „Aktuellen Stand behalten“, um alles so zu lassen, wie es ist.</translation>
    </message>
    <message>
        <source>Your diary will continue from this backup of %1: %2.

Press Restore to continue from it, or Keep current to leave this device as it is.</source>
        <translation>Dein Tagebuch geht mit dieser Sicherung vom %1 weiter: %2.

Tippe auf „Wiederherstellen“, um damit weiterzumachen, oder auf „Aktuellen Stand behalten“, um dieses Gerät so zu lassen, wie es ist.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Aktuellen Stand behalten</translation>
    </message>
    <message>
        <source>This backup could not be restored. Nothing was changed: your diary is as it was. Please make sure your device has some free space, then try again.</source>
        <translation>Diese Sicherung konnte nicht wiederhergestellt werden. Es wurde nichts verändert: Dein Tagebuch ist, wie es war. Bitte sorge für etwas freien Speicher auf deinem Gerät und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>Your diary is as it was on %1. Press Continue Diary to go on with it.</source>
        <translation>Dein Tagebuch ist jetzt so wie am %1. Tippe auf „Tagebuch fortsetzen“, um damit weiterzumachen.</translation>
    </message>
    <message>
        <source>Your backup file could not be saved. Your diary is as it was. Please make sure your device has some free space, then press Save backup file again.</source>
        <translation>Deine Sicherungsdatei konnte nicht gespeichert werden. Dein Tagebuch ist, wie es war. Bitte sorge für etwas freien Speicher auf deinem Gerät und tippe dann noch einmal auf „Sicherungsdatei speichern“.</translation>
    </message>
    <message>
        <source>You find it here:
%1

Keep a copy somewhere safe, such as another device. On a new device, put it in the folder Vaylo Diary in your documents, open the app and press RESTORE BACKUP.</source>
        <translation>Du findest sie hier:
%1

Bewahre eine Kopie an einem sicheren Ort auf, zum Beispiel auf einem anderen Gerät. Auf einem neuen Gerät legst du sie in den Ordner „Vaylo Diary“ in deinen Dokumenten, öffnest die App und tippst auf „SICHERUNG WIEDERHERSTELLEN“.</translation>
    </message>
    <message>
        <source>Before restoring, %1</source>
        <comment>%1 is the date and time of the state a restore replaced</comment>
        <translation>Vor dem Wiederherstellen, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1</source>
        <translation>
            <numerusform>%n Datei in %1</numerusform>
            <numerusform>%n Dateien in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n in your backups</source>
        <translation>
            <numerusform>und %n in deinen Sicherungen</numerusform>
            <numerusform>und %n in deinen Sicherungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in your backups</source>
        <translation>
            <numerusform>%n Datei in deinen Sicherungen</numerusform>
            <numerusform>%n Dateien in deinen Sicherungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>could not be read as %n backup(s)</source>
        <comment>the end of: 2 files in ... could not be read as backups</comment>
        <translation>
            <numerusform>konnte nicht als Sicherung gelesen werden</numerusform>
            <numerusform>konnten nicht als Sicherungen gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking at your backups…</source>
        <translation>Deine Sicherungen werden angesehen …</translation>
    </message>
    <message>
        <source>These files are left as they are. A backup that Vaylo Diary made and that is whole is listed; you can remove the others.</source>
        <translation>Diese Dateien bleiben, wie sie sind. Eine vollständige Sicherung von Vaylo Diary wird aufgeführt; die anderen kannst du entfernen.</translation>
    </message>
    <message>
        <source>Your backup file could not be saved, because its folder cannot be written on this device. Your diary is as it was. Please make sure the folder can be written, then press Save backup file again.</source>
        <translation>Deine Sicherungsdatei konnte nicht gespeichert werden, weil in ihren Ordner auf diesem Gerät nicht geschrieben werden kann. Dein Tagebuch ist, wie es war. Bitte sorge dafür, dass in den Ordner geschrieben werden kann, und tippe dann noch einmal auf „Sicherungsdatei speichern“.</translation>
    </message>
    <message>
        <source>No backup could be made, because its folder cannot be written on this device. Your diary is as it was. Please make sure the folder can be written, then press Back up now again.</source>
        <translation>Es konnte keine Sicherung erstellt werden, weil in ihren Ordner auf diesem Gerät nicht geschrieben werden kann. Dein Tagebuch ist, wie es war. Bitte sorge dafür, dass in den Ordner geschrieben werden kann, und tippe dann noch einmal auf „Jetzt sichern“.</translation>
    </message>
    <message>
        <source>No backup could be made. Your diary is as it was. Please make sure your device has some free space, then press Back up now again.</source>
        <translation>Es konnte keine Sicherung erstellt werden. Dein Tagebuch ist, wie es war. Bitte sorge für etwas freien Speicher auf deinem Gerät und tippe dann noch einmal auf „Jetzt sichern“.</translation>
    </message>
    <message>
        <source>Your backup of %1 is being checked and restored. This can take a moment; please keep the app open.</source>
        <translation>Deine Sicherung vom %1 wird geprüft und wiederhergestellt. Das kann einen Moment dauern; bitte lass die App geöffnet.</translation>
    </message>
    <message>
        <source>Restoring your backup…</source>
        <translation>Deine Sicherung wird wiederhergestellt …</translation>
    </message>
    <message>
        <source>This backup could not be restored, because the diary&apos;s folder cannot be written on this device. Nothing was changed: your diary is as it was.</source>
        <translation>Diese Sicherung konnte nicht wiederhergestellt werden, weil in den Ordner des Tagebuchs auf diesem Gerät nicht geschrieben werden kann. Es wurde nichts verändert: Dein Tagebuch ist, wie es war.</translation>
    </message>
    <message>
        <source>Your diary is as it was on %1. What you had before is kept in your backups, first in the list as “Before restoring”.</source>
        <translation>Dein Tagebuch ist jetzt so wie am %1. Was du vorher hattest, ist in deinen Sicherungen aufbewahrt, ganz oben in der Liste als „Vor dem Wiederherstellen“.</translation>
    </message>
    <message>
        <source>Making your backup…</source>
        <translation>Deine Sicherung wird erstellt …</translation>
    </message>
    <message>
        <source>Saving your backup file…</source>
        <translation>Deine Sicherungsdatei wird gespeichert …</translation>
    </message>
</context>
<context>
    <name>vaylo::BottomMenu</name>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
</context>
<context>
    <name>vaylo::CommentBox</name>
    <message>
        <source>The comment of this day could not be read just now, so it cannot be changed on this page. Everything else of the day is saved. You can see and change the comment later with Edit Date in the menu.</source>
        <translation>Die Notiz dieses Tages konnte gerade nicht gelesen werden und lässt sich auf dieser Seite nicht ändern. Alles andere von diesem Tag ist gespeichert. Du kannst die Notiz später über „Tag bearbeiten“ im Menü ansehen und ändern.</translation>
    </message>
    <message>
        <source>The comment of this day could not be read, so it cannot be changed now.</source>
        <translation>Die Notiz dieses Tages konnte nicht gelesen werden und lässt sich jetzt nicht ändern.</translation>
    </message>
    <message>
        <source>Your comment was not saved. It is still in the box: please press SAVE again in a moment. If it still cannot be saved, your device may be full.</source>
        <translation>Deine Notiz wurde nicht gespeichert. Sie steht noch im Feld: Bitte tippe gleich noch einmal auf „SPEICHERN“. Wenn sie dann immer noch nicht gespeichert werden kann, ist dein Gerät vielleicht voll.</translation>
    </message>
    <message>
        <source>Enter comments here.</source>
        <translation>Schreibe hier deine Notizen.</translation>
    </message>
    <message>
        <source>SAVED</source>
        <translation>GESPEICHERT</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
</context>
<context>
    <name>vaylo::DayFlowScreen</name>
    <message>
        <source>This day could not be read from your diary just now, so the next page cannot open. Nothing has been lost. Please try again in a moment.</source>
        <translation>Dieser Tag konnte gerade nicht aus deinem Tagebuch gelesen werden, daher kann die nächste Seite nicht öffnen. Es ist nichts verloren gegangen. Bitte versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Days listed below are not yet completed for the current diary. Please select which you would like to update.</source>
        <translation>Die Tage unten sind in deinem aktuellen Tagebuch noch nicht ausgefüllt. Bitte wähle den Tag, den du ergänzen möchtest.</translation>
    </message>
</context>
<context>
    <name>vaylo::HomeScreen</name>
    <message>
        <source>The web page could not be opened. Please check that your device has a web browser, then try again.</source>
        <translation>Die Webseite konnte nicht geöffnet werden. Bitte prüfe, ob dein Gerät einen Webbrowser hat, und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>Your device could not save that you have read this note, so you may see it again next time. Everything else is as it was.</source>
        <translation>Dein Gerät konnte nicht speichern, dass du diesen Hinweis gelesen hast; vielleicht siehst du ihn beim nächsten Mal wieder. Alles andere ist, wie es war.</translation>
    </message>
    <message>
        <source>CREATE NEW DIARY</source>
        <translation>NEUES TAGEBUCH ANLEGEN</translation>
    </message>
    <message>
        <source>CONTINUE DIARY</source>
        <translation>TAGEBUCH FORTSETZEN</translation>
    </message>
</context>
<context>
    <name>vaylo::NewDiaryPage</name>
    <message>
        <source>Your diary was not deleted, because a backup of it could not be made first. Nothing has been changed. Please check that your device has free space, then try again.</source>
        <translation>Dein Tagebuch wurde nicht gelöscht, weil vorher keine Sicherung davon erstellt werden konnte. Es wurde nichts verändert. Bitte prüfe, ob dein Gerät freien Speicher hat, und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>Delete diary</source>
        <translation>Tagebuch löschen</translation>
    </message>
    <message>
        <source>Keep diary</source>
        <translation>Tagebuch behalten</translation>
    </message>
    <message>
        <source>Your diaries could not be read just now, so nothing has been changed. Please close the app, open it again and try once more.</source>
        <translation>Deine Tagebücher konnten gerade nicht gelesen werden, daher wurde nichts verändert. Bitte schließe die App, öffne sie wieder und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>A new diary cannot be started: your diary file holds a diary number so large that no number is left for a new one, which means the file is damaged. Nothing has been changed. Please contact us through Feedback on the home screen.</source>
        <translation>Ein neues Tagebuch kann nicht begonnen werden: Deine Tagebuchdatei enthält eine so große Tagebuchnummer, dass keine Nummer für ein neues mehr frei ist. Die Datei ist also beschädigt. Es wurde nichts verändert. Bitte schreib uns über „Feedback“ auf dem Startbildschirm.</translation>
    </message>
    <message>
        <source>Your diary could not be deleted, because your device could not save the change. Nothing has been deleted. Please check that your device has free space, then try again.</source>
        <translation>Dein Tagebuch konnte nicht gelöscht werden, weil dein Gerät die Änderung nicht speichern konnte. Es wurde nichts gelöscht. Bitte prüfe, ob dein Gerät freien Speicher hat, und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>Your diary could not be deleted, because your device could not save the change. A new diary has been started, and the old one is kept in the archive.</source>
        <translation>Dein Tagebuch konnte nicht gelöscht werden, weil dein Gerät die Änderung nicht speichern konnte. Ein neues Tagebuch wurde begonnen, und das alte wird im Archiv aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>vaylo::RecoveryPage</name>
    <message>
        <source>Three answers were kept only in your settings: please check them. The choices already made are what your recorded days suggest.</source>
        <translation>Drei Antworten waren nur in deinen Einstellungen gespeichert: Bitte prüfe sie. Die schon gewählten Antworten ergeben sich aus deinen erfassten Tagen.</translation>
    </message>
    <message>
        <source>Your diary is safe.</source>
        <translation>Dein Tagebuch ist sicher.</translation>
    </message>
    <message>
        <source>Your diary that began on %1 is safe.</source>
        <translation>Dein Tagebuch, das am %1 begann, ist sicher.</translation>
    </message>
    <message>
        <source>Your answers were not saved, because this device could not store your settings. They are still on this page. Please make sure your device has some free space, then press Continue Diary again.</source>
        <translation>Deine Antworten wurden nicht gespeichert, weil dieses Gerät deine Einstellungen nicht speichern konnte. Sie stehen noch auf dieser Seite. Bitte sorge für etwas freien Speicher auf deinem Gerät und tippe dann noch einmal auf „Tagebuch fortsetzen“.</translation>
    </message>
</context>
<context>
    <name>vaylo::ReportsScreen</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>This diary has no estimated baseline stored, so no baseline could be worked out from its records: it counts as 0%.</source>
        <translation>Für dieses Tagebuch ist keine geschätzte Baseline gespeichert, daher ließ sich aus seinen Einträgen keine Baseline berechnen: Sie zählt als 0 %.</translation>
    </message>
</context>
<context>
    <name>vaylo::SettingsPage</name>
    <message>
        <source>Your settings were not saved. They still count until you close the app. Please make sure your device has some free space, then press Save again.</source>
        <translation>Deine Einstellungen wurden nicht gespeichert. Sie gelten noch, bis du die App schließt. Bitte sorge für etwas freien Speicher auf deinem Gerät und tippe dann noch einmal auf „Speichern“.</translation>
    </message>
    <message>
        <source>Your settings were saved. Your calculated baseline could not be worked out just now; it will be the next time you open the app.</source>
        <translation>Deine Einstellungen wurden gespeichert. Deine berechnete Baseline ließ sich gerade nicht ermitteln; das geschieht, wenn du die App das nächste Mal öffnest.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Device language</source>
        <translation>Sprache des Geräts</translation>
    </message>
    <message>
        <source>Your language choice was not saved, so it counts only until you close the app. Please make sure your device has some free space, then choose it again.</source>
        <translation>Deine Sprachwahl wurde nicht gespeichert und gilt nur, bis du die App schließt. Bitte sorge für etwas freien Speicher auf deinem Gerät und wähle sie dann noch einmal.</translation>
    </message>
    <message>
        <source>Your name for reports was not kept. Please make sure your device has some free space, then try again.</source>
        <translation>Dein Name für die Berichte wurde nicht gespeichert. Bitte sorge für etwas freien Speicher auf deinem Gerät und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>On this device the reminder can only come while the diary is open.</source>
        <translation>Auf diesem Gerät kann die Erinnerung nur kommen, während das Tagebuch geöffnet ist.</translation>
    </message>
    <message>
        <source>Your reminder choice was not saved. Please make sure your device has some free space, then try again.</source>
        <translation>Deine Wahl für die Erinnerung wurde nicht gespeichert. Bitte sorge für etwas freien Speicher auf deinem Gerät und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>Your reminder time was not saved. Please make sure your device has some free space, then try again.</source>
        <translation>Deine Uhrzeit für die Erinnerung wurde nicht gespeichert. Bitte sorge für etwas freien Speicher auf deinem Gerät und versuche es dann noch einmal.</translation>
    </message>
</context>
<context>
    <name>vaylo::SetupWizard</name>
    <message>
        <source>Your new diary was not saved, because your diary file could not be read just now. Your choices are still on this page. Please press All Done again.</source>
        <translation>Dein neues Tagebuch wurde nicht gespeichert, weil deine Tagebuchdatei gerade nicht gelesen werden konnte. Deine Auswahl steht noch auf dieser Seite. Bitte tippe noch einmal auf „Alles fertig“.</translation>
    </message>
    <message>
        <source>Your new diary cannot be saved: your diary file holds a diary number so large that no number is left for a new one, which means the file is damaged. Please contact us through Feedback on the home screen.</source>
        <translation>Dein neues Tagebuch kann nicht gespeichert werden: Deine Tagebuchdatei enthält eine so große Tagebuchnummer, dass keine Nummer für ein neues mehr frei ist. Die Datei ist also beschädigt. Bitte schreib uns über „Feedback“ auf dem Startbildschirm.</translation>
    </message>
    <message>
        <source>Your new diary was not saved, because this device could not store its settings. Your choices are still on this page. Please make sure your device has some free space, then press All Done again.</source>
        <translation>Dein neues Tagebuch wurde nicht gespeichert, weil dieses Gerät seine Einstellungen nicht speichern konnte. Deine Auswahl steht noch auf dieser Seite. Bitte sorge für etwas freien Speicher auf deinem Gerät und tippe dann noch einmal auf „Alles fertig“.</translation>
    </message>
    <message>
        <source>Your new diary was not saved, because it could not be written on this device. Your choices are still on this page. Please make sure your device has some free space, then press All Done again.</source>
        <translation>Dein neues Tagebuch wurde nicht gespeichert, weil es auf diesem Gerät nicht geschrieben werden konnte. Deine Auswahl steht noch auf dieser Seite. Bitte sorge für etwas freien Speicher auf deinem Gerät und tippe dann noch einmal auf „Alles fertig“.</translation>
    </message>
    <message>
        <source>Enter Your Own Symptom</source>
        <translation>Eigenes Symptom eingeben</translation>
    </message>
    <message>
        <source>Own Symptoms</source>
        <translation>Eigene Symptome</translation>
    </message>
    <message>
        <source>Listed Symptoms</source>
        <translation>Symptome der Liste</translation>
    </message>
    <message>
        <source>Your new diary was not started, because a backup of your diary could not be made first. Your choices are still on this page. Please check that your device has free space, then press All Done again.</source>
        <translation>Dein neues Tagebuch wurde nicht begonnen, weil vorher keine Sicherung deines Tagebuchs erstellt werden konnte. Deine Auswahl steht noch auf dieser Seite. Bitte prüfe, ob dein Gerät freien Speicher hat, und tippe dann noch einmal auf „Alles fertig“.</translation>
    </message>
</context>
<context>
    <name>vaylo::StartupProblemScreen</name>
    <message>
        <source>Your diary could not be created</source>
        <translation>Dein Tagebuch konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Your diary could not be opened</source>
        <translation>Dein Tagebuch konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>There was no room to create your diary file, or the app may not write to its folder. Please free some space on your device, then open the app again.</source>
        <translation>Es war kein Platz, um deine Tagebuchdatei anzulegen, oder die App darf nicht in ihren Ordner schreiben. Bitte gib etwas Speicher auf deinem Gerät frei und öffne die App dann noch einmal.</translation>
    </message>
    <message>
        <source>The diary file on this device is damaged or is not a Vaylo Diary file. It has been left exactly as it is, so nothing in it is lost. Please contact us before you do anything else, and we will help.</source>
        <translation>Die Tagebuchdatei auf diesem Gerät ist beschädigt oder keine Datei von Vaylo Diary. Sie wurde genau so gelassen, wie sie ist, es geht also nichts darin verloren. Bitte melde dich bei uns, bevor du etwas anderes tust – wir helfen dir.</translation>
    </message>
</context>
<context>
    <name>vaylo::SymptomsPage</name>
    <message>
        <source>Please move the slider to best represent your symptom levels. Zero (0) means no problems. Ten (10) means severe problems.</source>
        <translation>Bitte stelle die Regler so ein, wie stark deine Symptome sind. Null (0) heißt keine Beschwerden, zehn (10) heißt sehr starke Beschwerden.</translation>
    </message>
</context>
<context>
    <name>vaylo::VayloDiary</name>
    <message>
        <source>Your settings file could not be read, so it was put aside and kept.</source>
        <translation>Deine Einstellungsdatei konnte nicht gelesen werden; sie wurde beiseitegelegt und aufbewahrt.</translation>
    </message>
    <message>
        <source>Your settings file was missing.</source>
        <translation>Deine Einstellungsdatei fehlte.</translation>
    </message>
    <message>
        <source>Your settings named a diary that your diary file does not hold.</source>
        <translation>Deine Einstellungen nannten ein Tagebuch, das nicht in deiner Tagebuchdatei ist.</translation>
    </message>
    <message>
        <source>No diary had been set up in your diary file, so nothing recorded is lost. You can start a new diary now.</source>
        <translation>In deiner Tagebuchdatei war noch kein Tagebuch eingerichtet, es ist also nichts Erfasstes verloren. Du kannst jetzt ein neues Tagebuch beginnen.</translation>
    </message>
    <message>
        <source>an unknown day</source>
        <translation>einem unbekannten Tag</translation>
    </message>
    <message numerus="yes">
        <source>Your diary that began on %1 has been brought back with its %n recorded day(s) and its symptoms, and its length, sleep hours and energy domains from your backup of %2. Nothing recorded is lost.</source>
        <translation>
            <numerusform>Dein Tagebuch, das am %1 begann, ist zurück: mit seinem %n erfassten Tag und seinen Symptomen, und mit seiner Dauer, deinen Schlafstunden und den Energiebereichen aus deiner Sicherung vom %2. Nichts Erfasstes ist verloren.</numerusform>
            <numerusform>Dein Tagebuch, das am %1 begann, ist zurück: mit seinen %n erfassten Tagen und seinen Symptomen, und mit seiner Dauer, deinen Schlafstunden und den Energiebereichen aus deiner Sicherung vom %2. Nichts Erfasstes ist verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your diary that began on %1 has been brought back with its %n recorded day(s) and its symptoms. Nothing recorded is lost. Please check the three answers on this page, which only your settings held, then press Continue Diary.</source>
        <translation>
            <numerusform>Dein Tagebuch, das am %1 begann, ist zurück: mit seinem %n erfassten Tag und seinen Symptomen. Nichts Erfasstes ist verloren. Bitte prüfe die drei Antworten auf dieser Seite, die nur in deinen Einstellungen standen, und tippe dann auf „Tagebuch fortsetzen“.</numerusform>
            <numerusform>Dein Tagebuch, das am %1 begann, ist zurück: mit seinen %n erfassten Tagen und seinen Symptomen. Nichts Erfasstes ist verloren. Bitte prüfe die drei Antworten auf dieser Seite, die nur in deinen Einstellungen standen, und tippe dann auf „Tagebuch fortsetzen“.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your settings could not be saved on this device just now, so this may be asked again when the app opens. Please make sure your device has some free space.</source>
        <translation>Deine Einstellungen konnten gerade nicht auf diesem Gerät gespeichert werden, daher wirst du vielleicht beim nächsten Öffnen der App noch einmal gefragt. Bitte sorge für etwas freien Speicher auf deinem Gerät.</translation>
    </message>
    <message>
        <source>Your Low light choice was not saved, so it counts only until you close the app. Please make sure your device has some free space, then press Low light again.</source>
        <translation>Deine Wahl für „Gedämpftes Licht“ wurde nicht gespeichert und gilt nur, bis du die App schließt. Bitte sorge für etwas freien Speicher auf deinem Gerät und tippe dann noch einmal auf „Gedämpftes Licht“.</translation>
    </message>
    <message>
        <source>Your diary could not be read just now. Nothing has been changed. Please close the app and open it again.</source>
        <translation>Dein Tagebuch konnte gerade nicht gelesen werden. Es wurde nichts verändert. Bitte schließe die App und öffne sie noch einmal.</translation>
    </message>
    <message>
        <source>Your diary that began on %1 has been brought back with its symptoms, and its length, sleep hours and energy domains from your backup of %2. Nothing recorded is lost.</source>
        <translation>Dein Tagebuch, das am %1 begann, ist zurück: mit seinen Symptomen, und mit seiner Dauer, deinen Schlafstunden und den Energiebereichen aus deiner Sicherung vom %2. Nichts Erfasstes ist verloren.</translation>
    </message>
    <message>
        <source>Your diary that began on %1 has been brought back with its symptoms. Nothing recorded is lost. Please check the three answers on this page, which only your settings held, then press Continue Diary.</source>
        <translation>Dein Tagebuch, das am %1 begann, ist zurück: mit seinen Symptomen. Nichts Erfasstes ist verloren. Bitte prüfe die drei Antworten auf dieser Seite, die nur in deinen Einstellungen standen, und tippe dann auf „Tagebuch fortsetzen“.</translation>
    </message>
</context>
</TS>
