<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AcExBarBG</name>
    <message>
        <source>Rating and score, 0 to 10</source>
        <translation>Puntuación de 0 a 10</translation>
    </message>
    <message>
        <source>Activity: how active your waking hours were</source>
        <translation>Actividad: lo activas que fueron tus horas despierto</translation>
    </message>
    <message>
        <source>Exhaustion score</source>
        <translation>Puntuación de agotamiento</translation>
    </message>
</context>
<context>
    <name>ActivityButtonBase</name>
    <message>
        <source>in use</source>
        <translation>elegido</translation>
    </message>
</context>
<context>
    <name>ActivityButtonHigh</name>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>ActivityButtonLow</name>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
</context>
<context>
    <name>ActivityButtonMedium</name>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
</context>
<context>
    <name>ActivityButtonRest</name>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
</context>
<context>
    <name>ActivityButtonSleep</name>
    <message>
        <source>Sleep</source>
        <translation>Sueño</translation>
    </message>
</context>
<context>
    <name>ActivityExhaustionBarChartButton</name>
    <message>
        <source>Activity/Exhaustion Bar Chart</source>
        <translation>Barras de actividad/agotamiento</translation>
    </message>
</context>
<context>
    <name>ActivityGridButton</name>
    <message>
        <source>Activity Grid</source>
        <translation>Cuadrícula de actividad</translation>
    </message>
</context>
<context>
    <name>ActivityLabel</name>
    <message>
        <source>Activity: how active your waking hours were</source>
        <translation>Actividad: lo activas que fueron tus horas despierto</translation>
    </message>
</context>
<context>
    <name>ActivityLayout</name>
    <message>
        <source>%1 to %2</source>
        <comment>a half-hour: 09:30 to 10:00</comment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>ActivityLineChartButton</name>
    <message>
        <source>Activity/Exhaustion Line Chart</source>
        <translation>Líneas de actividad/agotamiento</translation>
    </message>
</context>
<context>
    <name>ActivityPageView</name>
    <message>
        <source>Sleep</source>
        <translation>Sueño</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>ActivityPieChartButton</name>
    <message>
        <source>Activity Pie Chart</source>
        <translation>Gráfico circular de actividad</translation>
    </message>
</context>
<context>
    <name>AltIntroText</name>
    <message>
        <source>Welcome back. Press Continue Diary to fill in a day.

Below are your own estimate of your baseline and the one the diary worked out from your days.</source>
        <translation>Hola de nuevo. Pulsa «Continuar el diario» para rellenar un día.

Abajo están tu propia estimación de tu línea base y la que el diario ha calculado con tus días.</translation>
    </message>
    <message>
        <source>Welcome back. Press Continue Diary to fill in a day.

Below is your own estimate of your baseline. After a week of days, the diary works one out too.</source>
        <translation>Hola de nuevo. Pulsa «Continuar el diario» para rellenar un día.

Abajo está tu propia estimación de tu línea base. Tras una semana de días, el diario también calcula una.</translation>
    </message>
</context>
<context>
    <name>ArchiveTitle1</name>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Your earlier diaries, by the day each one began. Choose one to see its reports and its two baselines.</source>
        <translation>Tus diarios anteriores, según el día en que empezó cada uno. Elige uno para ver sus informes y sus dos líneas base.</translation>
    </message>
</context>
<context>
    <name>BackupFileTitle</name>
    <message>
        <source>Your backup file is saved</source>
        <translation>Tu archivo de copia está guardado</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>This file is not a Vaylo Diary backup, so it cannot be restored. Please choose another backup.</source>
        <translation>Este archivo no es una copia de seguridad de Vaylo Diary, así que no se puede restaurar. Elige otra copia, por favor.</translation>
    </message>
    <message>
        <source>This backup is no longer on this device, so it cannot be restored. Please choose another backup.</source>
        <translation>Esta copia de seguridad ya no está en este dispositivo, así que no se puede restaurar. Elige otra copia, por favor.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Vaylo Diary. Please update the app, then restore it.</source>
        <translation>Esta copia de seguridad se hizo con una versión más nueva de Vaylo Diary. Actualiza la aplicación y después restáurala.</translation>
    </message>
    <message>
        <source>not a Vaylo Diary backup</source>
        <translation>no es una copia de Vaylo Diary</translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored. Nothing was changed. Please choose another backup.</source>
        <translation>Esta copia de seguridad está dañada y no se puede restaurar. No se ha cambiado nada. Elige otra copia, por favor.</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañada</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>ya no está</translation>
    </message>
    <message>
        <source>made by a newer version of the app</source>
        <translation>hecha con una versión más nueva de la aplicación</translation>
    </message>
    <message>
        <source>This is not a file that can be read (it is a folder, a device, a pipe or a link that leads nowhere), so it cannot be restored. Please choose another backup.</source>
        <translation>Esto no es un archivo que se pueda leer (es una carpeta, un dispositivo, una tubería o un enlace que no lleva a ninguna parte), así que no se puede restaurar. Elige otra copia, por favor.</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>no es un archivo legible</translation>
    </message>
    <message>
        <source>This backup cannot be read on this device, so it cannot be restored. Please choose another backup.</source>
        <translation>Esta copia de seguridad no se puede leer en este dispositivo, así que no se puede restaurar. Elige otra copia, por favor.</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because the settings inside it are damaged. Nothing was changed. Please choose another backup.</source>
        <translation>Esta copia de seguridad no se puede restaurar, porque los ajustes que contiene están dañados. No se ha cambiado nada. Elige otra copia, por favor.</translation>
    </message>
    <message>
        <source>its settings are damaged</source>
        <translation>sus ajustes están dañados</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because its settings name a diary that its days do not hold. Nothing was changed. Please choose another backup.</source>
        <translation>Esta copia de seguridad no se puede restaurar, porque sus ajustes indican un diario que sus días no contienen. No se ha cambiado nada. Elige otra copia, por favor.</translation>
    </message>
    <message>
        <source>its settings do not match its days</source>
        <translation>sus ajustes no coinciden con sus días</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because its settings rows lack the column “%1” that every Vaylo Diary backup has. Nothing was changed. Please choose another backup.</source>
        <translation>Esta copia de seguridad no se puede restaurar, porque a sus filas de ajustes les falta la columna «%1» que tiene toda copia de Vaylo Diary. No se ha cambiado nada. Elige otra copia, por favor.</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because its days lack the column “%1” that every Vaylo Diary backup has. Nothing was changed. Please choose another backup.</source>
        <translation>Esta copia de seguridad no se puede restaurar, porque a sus días les falta la columna «%1» que tiene toda copia de Vaylo Diary. No se ha cambiado nada. Elige otra copia, por favor.</translation>
    </message>
    <message>
        <source>lacks the column “%1”</source>
        <translation>le falta la columna «%1»</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because it holds a value that Vaylo Diary never writes (in “%1”). Nothing was changed. Please choose another backup.</source>
        <translation>Esta copia de seguridad no se puede restaurar, porque contiene un valor que Vaylo Diary nunca escribe (en «%1»). No se ha cambiado nada. Elige otra copia, por favor.</translation>
    </message>
    <message>
        <source>holds a value the diary never writes (in “%1”)</source>
        <translation>contiene un valor que el diario nunca escribe (en «%1»)</translation>
    </message>
</context>
<context>
    <name>BackupsTitle</name>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>These are the backups found on this device. Choose one to continue your diary from it.</source>
        <translation>Estas son las copias encontradas en este dispositivo. Elige una para continuar tu diario desde ella.</translation>
    </message>
    <message>
        <source>Your diary is backed up by itself once a day. Choose a backup to go back to it. Save backup file puts a copy in your documents, to keep safe or to take to a new device.</source>
        <translation>Tu diario se guarda solo una vez al día. Elige una copia para volver a ella. «Guardar archivo de copia» pone una copia en tus documentos, para guardarla en un lugar seguro o llevarla a un dispositivo nuevo.</translation>
    </message>
</context>
<context>
    <name>BackupsView</name>
    <message>
        <source>Back up now</source>
        <translation>Hacer copia ahora</translation>
    </message>
    <message>
        <source>Save backup file</source>
        <translation>Guardar archivo de copia</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Estimated Baseline</source>
        <translation>Línea base estimada</translation>
    </message>
</context>
<context>
    <name>BaselineExplained</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>no number</source>
        <translation>ningún número</translation>
    </message>
    <message>
        <source>Your calculated baseline is worked out once you have recorded at least %1. You have recorded %2 so far, so it needs %3 more.</source>
        <translation>Tu línea base calculada se obtiene cuando hayas registrado al menos %1. Hasta ahora has registrado %2, así que faltan %3.</translation>
    </message>
    <message numerus="yes">
        <source>It is worked out from all %n day(s) you have recorded in this diary.</source>
        <translation>
            <numerusform>Se calcula con el %n día que has registrado en este diario.</numerusform>
            <numerusform>Se calcula con los %n días que has registrado en este diario.</numerusform>
        </translation>
    </message>
    <message>
        <source>Across the waking half-hours of those days, your activity averaged %1 out of 10. Your last day averaged %2 and the day before it %3; that change moved the figure to %4.</source>
        <translation>En las medias horas despierto de esos días, tu actividad fue de %1 sobre 10 de media. Tu último día fue de %2 y el anterior de %3; ese cambio llevó la cifra a %4.</translation>
    </message>
    <message>
        <source>There was no exhaustion recorded before your last day to compare it with, which counts as no rise.</source>
        <translation>No había agotamiento registrado antes de tu último día con el que comparar, y eso cuenta como ninguna subida.</translation>
    </message>
    <message>
        <source>Your exhaustion scores added up to %1 before your last day and %2 with it: a change of %3%.</source>
        <translation>Tus puntuaciones de agotamiento sumaban %1 antes de tu último día y %2 con él: un cambio del %3 %.</translation>
    </message>
    <message>
        <source>A rise of 0 to 10% gives a factor from 1.3 (no rise) down to 0.75 (10%); here it is %1, so the figure became %2.</source>
        <translation>Una subida del 0 al 10 % da un factor de 1,3 (sin subida) a 0,75 (10 %); aquí es %1, así que la cifra pasó a %2.</translation>
    </message>
    <message>
        <source>Any other change than a rise of 0 to 10% leaves the figure as it was, at %1.</source>
        <translation>Cualquier cambio que no sea una subida del 0 al 10 % deja la cifra como estaba, en %1.</translation>
    </message>
    <message>
        <source>Some of these figures could not be worked out, because your hours of sleep leave no waking half-hour, so your calculated baseline counts as 0%.</source>
        <translation>Algunas de estas cifras no se pudieron calcular, porque tus horas de sueño no dejan ninguna media hora despierto; por eso tu línea base calculada cuenta como 0 %.</translation>
    </message>
    <message>
        <source>That figure, averaged with your own estimate of %1% (%2 out of 10), is %3, which rounds to %4: %5%.</source>
        <translation>Esa cifra, promediada con tu propia estimación del %1 % (%2 sobre 10), es %3, que se redondea a %4: %5 %.</translation>
    </message>
</context>
<context>
    <name>BaselineExplainedTitle</name>
    <message>
        <source>How your calculated baseline was worked out</source>
        <translation>Cómo se calculó tu línea base calculada</translation>
    </message>
</context>
<context>
    <name>ChartBackgroundBase</name>
    <message>
        <source>Score, 0 to 10</source>
        <translation>Puntuación, de 0 a 10</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
</context>
<context>
    <name>ClinicReport</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 of %2 days recorded</source>
        <translation>%1 de %2 días registrados</translation>
    </message>
    <message>
        <source>, day %1 of %2: the diary is still running</source>
        <translation>, día %1 de %2: el diario sigue en curso</translation>
    </message>
    <message>
        <source>On %1 busy %2, exhaustion %3 averaged %4; on the %5 other %6, %7.</source>
        <translation>En %1 %2 activos, el agotamiento %3 fue de %4 de media; en los otros %5 %6, de %7.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Exhaustion was not higher after busy days than after other days, on the same day or up to three days later.</source>
        <translation>El agotamiento no fue mayor después de los días activos que después de los demás, ni el mismo día ni hasta tres días después.</translation>
    </message>
    <message>
        <source>Too few days yet to compare exhaustion after busy days with other days: this needs at least %1 pairs of recorded days.</source>
        <translation>Todavía hay muy pocos días para comparar el agotamiento después de los días activos con los demás: hacen falta al menos %1 pares de días registrados.</translation>
    </message>
    <message>
        <source>Busy days are the recorded days rated above this diary&apos;s average activity rating, %1 (0 to 10: the mean activity of the waking half-hours).</source>
        <translation>Los días activos son los días registrados con una puntuación de actividad por encima de la media de este diario, %1 (de 0 a 10: la actividad media de las medias horas despierto).</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Symptoms</source>
        <translation>Síntomas</translation>
    </message>
    <message>
        <source>No symptom scores have been recorded yet.</source>
        <translation>Todavía no se ha registrado ninguna puntuación de síntomas.</translation>
    </message>
    <message>
        <source>Symptom</source>
        <translation>Síntoma</translation>
    </message>
    <message>
        <source>First week</source>
        <translation>Primera semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Puntuación más alta</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Puntuación media</translation>
    </message>
    <message>
        <source>%1 to %2, %3 with scores</source>
        <translation>%1 a %2, %3 con puntuaciones</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>día %1</translation>
    </message>
    <message>
        <source>Average scores, 0 to 10. First week: %1. Last week: %2.</source>
        <translation>Puntuaciones medias, de 0 a 10. Primera semana: %1. Última semana: %2.</translation>
    </message>
    <message>
        <source>Average scores, 0 to 10: %1.</source>
        <translation>Puntuaciones medias, de 0 a 10: %1.</translation>
    </message>
    <message>
        <source>Baselines</source>
        <translation>Líneas base</translation>
    </message>
    <message>
        <source>Estimated baseline</source>
        <translation>Línea base estimada</translation>
    </message>
    <message>
        <source>Calculated baseline</source>
        <translation>Línea base calculada</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin fijar</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Todavía no</translation>
    </message>
    <message>
        <source>The share of full activity that can be sustained: as estimated at set-up, and as worked out from the recorded days. </source>
        <translation>La parte de la actividad completa que se puede mantener: según se estimó al empezar y según se calcula con los días registrados. </translation>
    </message>
    <message>
        <source>This diary has no recorded day to work one out from.</source>
        <translation>Este diario no tiene ningún día registrado con el que calcularla.</translation>
    </message>
    <message>
        <source>The app shows a calculated baseline once at least %1 days are recorded.</source>
        <translation>La aplicación muestra una línea base calculada cuando hay al menos %1 días registrados.</translation>
    </message>
    <message>
        <source>As the archive shows it, it rests on %1 recorded %2.</source>
        <translation>Tal como la muestra el archivo, se basa en %1 %2 registrados.</translation>
    </message>
    <message>
        <source>As the home screen shows it, it rests on %1 recorded %2.</source>
        <translation>Tal como la muestra la pantalla de inicio, se basa en %1 %2 registrados.</translation>
    </message>
    <message>
        <source>Activity levels</source>
        <translation>Niveles de actividad</translation>
    </message>
    <message>
        <source>No activity has been recorded yet.</source>
        <translation>Todavía no se ha registrado ninguna actividad.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Half-hours</source>
        <translation>Medias horas</translation>
    </message>
    <message>
        <source>Share of waking time</source>
        <translation>Parte del tiempo despierto</translation>
    </message>
    <message>
        <source>Waking time: every recorded half-hour that is not sleep, %1 half-hours. Shares are rounded to add up to 100%.</source>
        <translation>Tiempo despierto: cada media hora registrada que no es sueño, %1 medias horas. Las partes se redondean para sumar 100 %.</translation>
    </message>
    <message>
        <source>Energy domains</source>
        <translation>Áreas de energía</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Average share</source>
        <translation>Parte media</translation>
    </message>
    <message>
        <source>How the energy of a day was split, over the %1 it was recorded on; rounded to add up to 100%.</source>
        <translation>Cómo se repartió la energía de un día, en los %1 en que se registró; redondeado para sumar 100 %.</translation>
    </message>
    <message>
        <source>No sleep has been recorded yet.</source>
        <translation>Todavía no se ha registrado ningún sueño.</translation>
    </message>
    <message>
        <source>Sleep averaged %1 hours a recorded day, from %2 to %3 hours, over %4.</source>
        <translation>El sueño fue de %1 horas de media por día registrado, de %2 a %3 horas, en %4.</translation>
    </message>
    <message>
        <source>Vaylo Diary report</source>
        <translation>Informe de Vaylo Diary</translation>
    </message>
    <message>
        <source>Activity diary of an energy-limiting illness</source>
        <translation>Diario de actividad de una enfermedad que limita la energía</translation>
    </message>
    <message>
        <source>Report made on %1 at %2.</source>
        <translation>Informe hecho el %1 a las %2.</translation>
    </message>
    <message>
        <source>Exhaustion after busy days</source>
        <translation>Agotamiento tras los días activos</translation>
    </message>
    <message>
        <source>Activity grid</source>
        <translation>Cuadrícula de actividad</translation>
    </message>
    <message>
        <source>One line a day, from midnight to midnight in 48 half-hours; each half-hour shows the level recorded for it, by its shade, darker for more activity, and by its letter. Sleep is hatched as well.</source>
        <translation>Una línea por día, de medianoche a medianoche en 48 medias horas; cada media hora muestra el nivel registrado con su tono, más oscuro para más actividad, y con su letra. El sueño además va rayado.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Sin registrar</translation>
    </message>
    <message>
        <source>Activity and exhaustion</source>
        <translation>Actividad y agotamiento</translation>
    </message>
    <message>
        <source>Each day&apos;s activity rating (0 to 10, the mean activity of its waking half-hours) beside its Exhaustion score, with the baselines on the same scale and a mark over each busy day. A day without bars was not recorded.</source>
        <translation>La puntuación de actividad de cada día (de 0 a 10, la actividad media de sus medias horas despierto) junto a su puntuación de agotamiento, con las líneas base en la misma escala y una marca sobre cada día activo. Un día sin barras no se registró.</translation>
    </message>
    <message>
        <source>Activity rating</source>
        <translation>Puntuación de actividad</translation>
    </message>
    <message>
        <source>Exhaustion</source>
        <translation>Agotamiento</translation>
    </message>
    <message>
        <source>Busy day: rated above the average, %1</source>
        <translation>Día activo: puntuación por encima de la media, %1</translation>
    </message>
    <message>
        <source>Calculated and estimated baseline %1</source>
        <translation>Línea base calculada y estimada %1</translation>
    </message>
    <message>
        <source>Calculated baseline %1</source>
        <translation>Línea base calculada %1</translation>
    </message>
    <message>
        <source>Estimated baseline %1</source>
        <translation>Línea base estimada %1</translation>
    </message>
    <message>
        <source>Rating and score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Exhaustion after busy days, day by day</source>
        <translation>Agotamiento tras los días activos, día a día</translation>
    </message>
    <message>
        <source>Busy days</source>
        <translation>Días activos</translation>
    </message>
    <message>
        <source>After busy days</source>
        <translation>Tras los días activos</translation>
    </message>
    <message>
        <source>Other days</source>
        <translation>Otros días</translation>
    </message>
    <message>
        <source>After other days</source>
        <translation>Tras los otros días</translation>
    </message>
    <message>
        <source>Each recorded day set beside the Exhaustion score of the same day and of the one, two and three days after it, where that day was recorded too; the averages need at least %1 such pairs.</source>
        <translation>Cada día registrado junto a la puntuación de agotamiento del mismo día y de uno, dos y tres días después, cuando ese día también se registró; las medias necesitan al menos %1 de esos pares.</translation>
    </message>
    <message>
        <source>Symptoms day by day</source>
        <translation>Síntomas día a día</translation>
    </message>
    <message>
        <source>Each symptom&apos;s score (0 to 10) on the days it was recorded, over the same days as the chart above; the line breaks where a day was not recorded.</source>
        <translation>La puntuación de cada síntoma (de 0 a 10) en los días en que se registró, en los mismos días que el gráfico de arriba; la línea se corta donde un día no se registró.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>No comments were written in this diary.</source>
        <translation>En este diario no se escribió ninguna nota.</translation>
    </message>
    <message>
        <source>Appendix: the days in figures</source>
        <translation>Anexo: los días en cifras</translation>
    </message>
    <message>
        <source>Every day of the diary: its activity rating (0 to 10), its hours of sleep, its energy split (cognitive, physical, emotional, social, in percent) and whether a comment was written; then each symptom&apos;s score. A dash: not recorded.</source>
        <translation>Cada día del diario: su puntuación de actividad (de 0 a 10), sus horas de sueño, su reparto de energía (cognitiva, física, emocional, social, en porcentaje) y si se escribió una nota; después, la puntuación de cada síntoma. Un guion: sin registrar.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Sleep (hours)</source>
        <translation>Sueño (horas)</translation>
    </message>
    <message>
        <source>Energy C/P/E/S</source>
        <translation>Energía C/F/E/S</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>sin registrar</translation>
    </message>
    <message>
        <source>Vaylo Diary report, %1</source>
        <translation>Informe de Vaylo Diary, %1</translation>
    </message>
    <message>
        <source>Vaylo Diary report %1, made %2</source>
        <translation>Informe de Vaylo Diary %1, hecho el %2</translation>
    </message>
    <message>
        <source>Your clinic report is saved as &quot;%1&quot; in %2.</source>
        <translation>Tu informe para la consulta está guardado como «%1» en %2.</translation>
    </message>
    <message>
        <source>Your clinic report is saved as &quot;%1&quot; in %2. It could not be opened here: please open it from that folder.</source>
        <translation>Tu informe para la consulta está guardado como «%1» en %2. No se ha podido abrir aquí: ábrelo desde esa carpeta.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>ClinicReportButton</name>
    <message>
        <source>Clinic report</source>
        <translation>Informe para la consulta</translation>
    </message>
</context>
<context>
    <name>ClinicReportTitle</name>
    <message>
        <source>Your clinic report</source>
        <translation>Tu informe para la consulta</translation>
    </message>
</context>
<context>
    <name>CloseIcon</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CommentsButton</name>
    <message>
        <source>Comments</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>CommentsPageView</name>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
</context>
<context>
    <name>ContinueDiaryEnergyDomains</name>
    <message>
        <source>How was your energy used on this day? Move each slider; together they can make up to 100%.</source>
        <translation>¿En qué usaste tu energía este día? Mueve cada control; juntos pueden sumar hasta el 100 %.</translation>
    </message>
</context>
<context>
    <name>ContinueDiaryTitle</name>
    <message>
        <source>Choose a level below, then tap a half-hour, or sweep your finger across several. In each hour, the upper circle is its first half.</source>
        <translation>Elige un nivel abajo y toca una media hora, o desliza el dedo por varias. En cada hora, el círculo de arriba es su primera mitad.</translation>
    </message>
</context>
<context>
    <name>ContinueDiaryTitle3</name>
    <message>
        <source>Anything else about this day? Write it in the box and press SAVE.</source>
        <translation>¿Algo más sobre este día? Escríbelo en el cuadro y pulsa «GUARDAR».</translation>
    </message>
</context>
<context>
    <name>ContinueTitle2</name>
    <message>
        <source>Continue Diary</source>
        <translation>Continuar el diario</translation>
    </message>
</context>
<context>
    <name>DateTexts</name>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <translation>dddd, d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>dddd MMMM d</source>
        <translation>dddd, d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd, d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>d/M/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>H:mm dddd d/M/yyyy</source>
        <translation>dddd d/M/yyyy, H:mm</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy, HH:mm</translation>
    </message>
</context>
<context>
    <name>DayFlow</name>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
</context>
<context>
    <name>DayFlowScreen</name>
    <message>
        <source>What you entered is still on the page: please press the arrow again in a moment. If it still cannot be saved, your device may be full.</source>
        <translation>Lo que has introducido sigue en la página: vuelve a pulsar la flecha dentro de un momento. Si aún no se puede guardar, puede que tu dispositivo esté lleno.</translation>
    </message>
    <message>
        <source>The activity of this day was not saved.</source>
        <translation>La actividad de este día no se ha guardado.</translation>
    </message>
    <message>
        <source>The symptom scores of this day were not saved.</source>
        <translation>Las puntuaciones de síntomas de este día no se han guardado.</translation>
    </message>
    <message>
        <source>The energy split of this day was not saved.</source>
        <translation>El reparto de energía de este día no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>DayLevelButton</name>
    <message>
        <source>in use</source>
        <translation>elegido</translation>
    </message>
</context>
<context>
    <name>DeleteText</name>
    <message>
        <source>This erases this diary and every day recorded in it. It cannot be undone, and it will not be in the archive.

Press Delete diary to erase it and set up a new diary, or Keep diary to leave everything as it is.</source>
        <translation>Esto borra este diario y cada día registrado en él. No se puede deshacer, y no quedará en el archivo.

Pulsa «Borrar el diario» para borrarlo y crear un diario nuevo, o «Conservar el diario» para dejarlo todo como está.</translation>
    </message>
</context>
<context>
    <name>DeleteTitle</name>
    <message>
        <source>Delete this diary?</source>
        <translation>¿Borrar este diario?</translation>
    </message>
</context>
<context>
    <name>DiaryBackups</name>
    <message>
        <source>Vaylo Diary backup %1</source>
        <comment>the name of a backup file; %1 is its date and time</comment>
        <translation>Copia de Vaylo Diary %1</translation>
    </message>
</context>
<context>
    <name>DiaryComplete</name>
    <message>
        <source>Your diary is complete</source>
        <translation>Tu diario está completo</translation>
    </message>
    <message>
        <source>Thank you for keeping it, day by day.

You can still fill in or change any of its days with Edit Date in the menu, look at your Reports, or begin a New Diary.</source>
        <translation>Gracias por llevarlo, día a día.

Todavía puedes rellenar o cambiar cualquiera de sus días con «Editar un día» en el menú, ver tus informes o empezar un diario nuevo.</translation>
    </message>
</context>
<context>
    <name>DisclaimerTitle</name>
    <message>
        <source>Before you begin</source>
        <translation>Antes de empezar</translation>
    </message>
</context>
<context>
    <name>DownloadButton</name>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
</context>
<context>
    <name>EditCommentsBoxBG</name>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>EditDateTitle</name>
    <message>
        <source>Edit Date</source>
        <translation>Editar un día</translation>
    </message>
    <message>
        <source>Choose any day of your diary so far to look at it again or change what you recorded.</source>
        <translation>Elige cualquier día de tu diario para volver a verlo o cambiar lo que registraste.</translation>
    </message>
</context>
<context>
    <name>EmailButton</name>
    <message>
        <source>E-mail data</source>
        <translation>Enviar los datos</translation>
    </message>
</context>
<context>
    <name>EmailText</name>
    <message>
        <source>Your e-mail app will open with everything you have recorded in this diary in the message, as comma-separated text that a spreadsheet can read.

You choose who to send it to, for example your doctor. Press the arrow to go on.</source>
        <translation>Tu aplicación de correo se abrirá con todo lo que has registrado en este diario en el mensaje, como texto separado por comas que una hoja de cálculo puede leer.

Tú eliges a quién enviarlo, por ejemplo a tu médico. Pulsa la flecha para seguir.</translation>
    </message>
</context>
<context>
    <name>EmailTitle</name>
    <message>
        <source>Send your data by e-mail</source>
        <translation>Enviar tus datos por correo</translation>
    </message>
</context>
<context>
    <name>Energy</name>
    <message>
        <source>Cognitive Energy</source>
        <translation>Energía cognitiva</translation>
    </message>
    <message>
        <source>Physical Energy</source>
        <translation>Energía física</translation>
    </message>
    <message>
        <source>Emotional Energy</source>
        <translation>Energía emocional</translation>
    </message>
    <message>
        <source>Social Energy</source>
        <translation>Energía social</translation>
    </message>
</context>
<context>
    <name>EnergyPieButton</name>
    <message>
        <source>Energy Domains Pie Chart</source>
        <translation>Gráfico circular de áreas de energía</translation>
    </message>
</context>
<context>
    <name>ErrorText01</name>
    <message>
        <source>Please choose how long to keep your diary: press 2, 3 or 4 weeks at the top of the page.

Then press Save and Continue again.</source>
        <translation>Elige cuánto tiempo quieres llevar tu diario: pulsa 2, 3 o 4 semanas arriba de la página.

Después vuelve a pulsar «Guardar y continuar».</translation>
    </message>
</context>
<context>
    <name>ErrorText02</name>
    <message>
        <source>Please choose at least one symptom from the list, besides Exhaustion and PENE. Your own symptoms are welcome as well, but one from the list is needed. If you cannot see the list, press Listed Symptoms.

Then press Save and Continue again.</source>
        <translation>Elige al menos un síntoma de la lista, además de Agotamiento y PENE. Tus propios síntomas también son bienvenidos, pero hace falta uno de la lista. Si no ves la lista, pulsa «Síntomas de la lista».

Después vuelve a pulsar «Guardar y continuar».</translation>
    </message>
</context>
<context>
    <name>ErrorText03</name>
    <message>
        <source>Please choose how many hours you usually sleep each night: press one of the numbers from 1 to 24.

Then press All Done again.</source>
        <translation>Elige cuántas horas sueles dormir cada noche: pulsa uno de los números del 1 al 24.

Después vuelve a pulsar «Todo listo».</translation>
    </message>
</context>
<context>
    <name>ErrorText04</name>
    <message>
        <source>Please set your estimated baseline: slide the ball along the line to your best guess and let go. Letting go at the start of the line means 0%.

Then press All Done again.</source>
        <translation>Ajusta tu línea base estimada: desliza la bola por la línea hasta tu mejor estimación y suéltala. Soltarla al principio de la línea significa 0 %.

Después vuelve a pulsar «Todo listo».</translation>
    </message>
</context>
<context>
    <name>ErrorTitle</name>
    <message>
        <source>Something is missing</source>
        <translation>Falta algo</translation>
    </message>
</context>
<context>
    <name>ExhaustionAfterActivity</name>
    <message>
        <source>on the same day</source>
        <translation>el mismo día</translation>
    </message>
    <message>
        <source>one day later</source>
        <translation>un día después</translation>
    </message>
    <message>
        <source>two days later</source>
        <translation>dos días después</translation>
    </message>
    <message>
        <source>three days later</source>
        <translation>tres días después</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough days yet: this needs at least %1 days with exhaustion recorded %2, and there %n so far.</source>
        <comment>%n: is 1, are 2</comment>
        <translation>
            <numerusform>Todavía no hay días suficientes: hacen falta al menos %1 días con el agotamiento registrado %2, y por ahora hay %n.</numerusform>
            <numerusform>Todavía no hay días suficientes: hacen falta al menos %1 días con el agotamiento registrado %2, y por ahora hay %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your days were all about as active as each other, so there are no most active days to set apart yet.</source>
        <translation>Todos tus días fueron más o menos igual de activos, así que aún no hay días más activos que separar.</translation>
    </message>
    <message>
        <source>On your most active days, your exhaustion averaged %1; on your other days, %2.</source>
        <translation>En tus días más activos, tu agotamiento fue de %1 de media; en los demás días, de %2.</translation>
    </message>
    <message>
        <source>One day after your most active days, your exhaustion averaged %1; after your other days, %2.</source>
        <translation>Un día después de tus días más activos, tu agotamiento fue de %1 de media; después de los demás días, de %2.</translation>
    </message>
    <message>
        <source>Two days after your most active days, your exhaustion averaged %1; after your other days, %2.</source>
        <translation>Dos días después de tus días más activos, tu agotamiento fue de %1 de media; después de los demás días, de %2.</translation>
    </message>
    <message>
        <source>Three days after your most active days, your exhaustion averaged %1; after your other days, %2.</source>
        <translation>Tres días después de tus días más activos, tu agotamiento fue de %1 de media; después de los demás días, de %2.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes on the same day as your most active days.</source>
        <translation>La subida de agotamiento más clara llega el mismo día que tus días más activos.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes one day after your most active days.</source>
        <translation>La subida de agotamiento más clara llega un día después de tus días más activos.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes two days after your most active days.</source>
        <translation>La subida de agotamiento más clara llega dos días después de tus días más activos.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes three days after your most active days.</source>
        <translation>La subida de agotamiento más clara llega tres días después de tus días más activos.</translation>
    </message>
    <message>
        <source>On none of these days was your exhaustion higher after your most active days than after your other days.</source>
        <translation>En ninguno de estos días tu agotamiento fue mayor después de tus días más activos que después de los demás.</translation>
    </message>
    <message>
        <source>Your most active days are those whose activity rating is above the average rating of all your recorded days, %1.</source>
        <translation>Tus días más activos son aquellos cuya puntuación de actividad supera la media de todos tus días registrados, %1.</translation>
    </message>
    <message>
        <source>Same day</source>
        <translation>El mismo día</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n día después</numerusform>
            <numerusform>%n días después</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExhaustionLabel</name>
    <message>
        <source>Exhaustion score</source>
        <translation>Puntuación de agotamiento</translation>
    </message>
</context>
<context>
    <name>FailureTitle</name>
    <message>
        <source>That did not work</source>
        <translation>Eso no ha funcionado</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText</name>
    <message>
        <source>Welcome. This diary helps you see how your activity and your symptoms go together, one day at a time.

Setting up takes a few minutes. You choose how long to keep the diary and which symptoms to follow.

When you are ready, press Create New Diary.</source>
        <translation>Te damos la bienvenida. Este diario te ayuda a ver cómo van juntos tu actividad y tus síntomas, día a día.

Prepararlo lleva unos minutos. Tú eliges cuánto tiempo llevar el diario y qué síntomas seguir.

Cuando quieras, pulsa «Crear un diario».</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText2</name>
    <message>
        <source>How many weeks would you like to keep this diary?</source>
        <translation>¿Cuántas semanas quieres llevar este diario?</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText3</name>
    <message>
        <source>Which symptoms would you like to follow? Exhaustion and PENE are always included. Choose at least one more below, and press Own Symptoms to add your own.</source>
        <translation>¿Qué síntomas quieres seguir? Agotamiento y PENE siempre están incluidos. Elige al menos uno más abajo y pulsa «Mis síntomas» para añadir los tuyos.</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText4</name>
    <message>
        <source>Nearly done. Would you like to record each day how your energy went on thinking, your body, your feelings and other people? You can change this later in Settings.</source>
        <translation>Casi listo. ¿Quieres registrar cada día cómo repartiste tu energía entre pensar, tu cuerpo, tus emociones y otras personas? Puedes cambiarlo más tarde en Ajustes.</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText5</name>
    <message>
        <source>How many hours do you usually sleep each night?</source>
        <translation>¿Cuántas horas sueles dormir cada noche?</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText6</name>
    <message>
        <source>Your estimated baseline: how much of a healthy person&apos;s daily activity can you manage now without feeling worse afterwards? Slide the ball to your best guess and let go.</source>
        <translation>Tu línea base estimada: ¿cuánta de la actividad diaria de una persona sana puedes hacer ahora sin encontrarte peor después? Desliza la bola hasta tu mejor estimación y suéltala.</translation>
    </message>
</context>
<context>
    <name>HomeNarrowView</name>
    <message>
        <source>estimated baseline</source>
        <translation>línea base estimada</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>línea base calculada</translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>OPINIONES</translation>
    </message>
    <message>
        <source>USER GUIDE</source>
        <translation>GUÍA DE USO</translation>
    </message>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>RESTAURAR COPIA</translation>
    </message>
</context>
<context>
    <name>HomeRestoreRow</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>RESTAURAR COPIA</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>estimated baseline</source>
        <translation>línea base estimada</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>línea base calculada</translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>OPINIONES</translation>
    </message>
    <message>
        <source>USER GUIDE</source>
        <translation>GUÍA DE USO</translation>
    </message>
</context>
<context>
    <name>IntroDisclaimer</name>
    <message>
        <source>This diary is a tool to help you notice patterns in your days. It does not give medical advice, and it cannot tell you what is safe for you to do.

Please talk to your doctor or care team before you change how you pace your activity.

Everything you record stays on this device. Press the arrow when you are ready.</source>
        <translation>Este diario es una herramienta para ayudarte a notar patrones en tus días. No da consejo médico y no puede decirte qué es seguro para ti.

Habla con tu médico o tu equipo sanitario antes de cambiar tu pacing.

Todo lo que registras se queda en este dispositivo. Pulsa la flecha cuando quieras.</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LargeYellowButton</name>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>sleep</source>
        <translation>sueño</translation>
    </message>
    <message>
        <source>rest</source>
        <translation>descanso</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sueño</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>LevelKey</name>
    <message>
        <source>Key: violet sleep, light blue rest, green low, yellow medium, pink high, dark grey not recorded</source>
        <translation>Leyenda: violeta sueño, azul claro descanso, verde bajo, amarillo medio, rosa alto, gris oscuro sin registrar</translation>
    </message>
    <message>
        <source>Key: dark blue sleep, light blue rest, green low, yellow medium, red high, grey not recorded</source>
        <translation>Leyenda: azul oscuro sueño, azul claro descanso, verde bajo, amarillo medio, rojo alto, gris sin registrar</translation>
    </message>
    <message>
        <source>Sleep
Rest
Low
Medium
High
Not recorded</source>
        <translation>Sueño
Descanso
Bajo
Medio
Alto
Sin registrar</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New Diary</source>
        <translation>Nuevo diario</translation>
    </message>
    <message>
        <source>Edit Date</source>
        <translation>Editar un día</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>MenuArchive</name>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>MenuDiary</name>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
</context>
<context>
    <name>MenuEditDate</name>
    <message>
        <source>Edit Date</source>
        <translation>Editar un día</translation>
    </message>
</context>
<context>
    <name>MenuHome</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>MenuItemBase</name>
    <message>
        <source>Current screen</source>
        <translation>Pantalla actual</translation>
    </message>
    <message>
        <source>You are here</source>
        <translation>Estás aquí</translation>
    </message>
</context>
<context>
    <name>MenuNewDiary</name>
    <message>
        <source>New Diary</source>
        <translation>Nuevo diario</translation>
    </message>
</context>
<context>
    <name>MenuReports</name>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
</context>
<context>
    <name>MenuSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>NameOnReportsRow</name>
    <message>
        <source>Name on reports</source>
        <translation>Nombre en los informes</translation>
    </message>
    <message>
        <source>Optional: printed on your clinic report</source>
        <translation>Opcional: aparece en tu informe</translation>
    </message>
</context>
<context>
    <name>NarrowReportTitle</name>
    <message>
        <source>Diary started %1</source>
        <translation>Empezado el %1</translation>
    </message>
</context>
<context>
    <name>NarrowReportsView</name>
    <message>
        <source>Activity Grid</source>
        <translation>Cuadrícula de actividad</translation>
    </message>
    <message>
        <source>estimated baseline</source>
        <translation>línea base estimada</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>línea base calculada</translation>
    </message>
</context>
<context>
    <name>NewDiaryIntroText</name>
    <message>
        <source>Here you can end this diary and begin a new one.

New Diary keeps everything you have recorded. This diary moves to the archive, where you can still see all of its reports.

Delete Diary erases this diary and every day in it, then begins a new one. You will be asked first.</source>
        <translation>Aquí puedes terminar este diario y empezar uno nuevo.

«Nuevo diario» conserva todo lo que has registrado. Este diario pasa al archivo, donde puedes seguir viendo todos sus informes.

«Borrar el diario» borra este diario y cada uno de sus días, y luego empieza uno nuevo. Se te preguntará antes.</translation>
    </message>
</context>
<context>
    <name>NewDiaryView</name>
    <message>
        <source>New Diary</source>
        <translation>Nuevo diario</translation>
    </message>
    <message>
        <source>DELETE DIARY</source>
        <translation>BORRAR EL DIARIO</translation>
    </message>
</context>
<context>
    <name>NextPage</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>NoArchiveWarning</name>
    <message>
        <source>There is no archived diary yet.

When you begin a new diary, the one you have now moves here, and you can still see all of its reports.</source>
        <translation>Todavía no hay ningún diario archivado.

Cuando empieces un diario nuevo, el que tienes ahora vendrá aquí, y podrás seguir viendo todos sus informes.</translation>
    </message>
</context>
<context>
    <name>NoBackupsText</name>
    <message>
        <source>There is no backup on this device yet. Put your backup file in the folder Vaylo Diary in your documents, then come back here.</source>
        <translation>Todavía no hay ninguna copia en este dispositivo. Pon tu archivo de copia en la carpeta «Vaylo Diary» de tus documentos y vuelve aquí.</translation>
    </message>
    <message>
        <source>There is no backup yet. Your diary is backed up by itself once a day, or you can press Back up now.</source>
        <translation>Todavía no hay ninguna copia. Tu diario se guarda solo una vez al día, o puedes pulsar «Hacer copia ahora».</translation>
    </message>
</context>
<context>
    <name>NoCommentsText</name>
    <message>
        <source>You have not written a comment on any day yet. Comments you write when you record a day appear here by date.</source>
        <translation>Todavía no has escrito una nota en ningún día. Las notas que escribes al registrar un día aparecen aquí por fecha.</translation>
    </message>
</context>
<context>
    <name>NoReportsWarning</name>
    <message>
        <source>Nothing to report yet</source>
        <translation>Todavía no hay nada que mostrar</translation>
    </message>
    <message>
        <source>Your charts appear here once you have recorded your first day. Choose Diary in the menu below to record a day.</source>
        <translation>Tus gráficos aparecen aquí en cuanto hayas registrado tu primer día. Elige «Diario» en el menú de abajo para registrar un día.</translation>
    </message>
</context>
<context>
    <name>NothingToShow</name>
    <message>
        <source>There is nothing to show in this chart yet.

It fills in as you record your days.</source>
        <translation>Este gráfico todavía no tiene nada que mostrar.

Se va llenando a medida que registras tus días.</translation>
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
        <translation>Una imagen de esta pantalla</translation>
    </message>
</context>
<context>
    <name>RecoveredTitle</name>
    <message>
        <source>Your diary is safe</source>
        <translation>Tu diario está a salvo</translation>
    </message>
</context>
<context>
    <name>RecoveryView</name>
    <message>
        <source>How many weeks does this diary run?</source>
        <translation>¿Cuántas semanas dura este diario?</translation>
    </message>
    <message>
        <source>Enable Energy Domain?</source>
        <translation>¿Registrar las áreas de energía?</translation>
    </message>
    <message>
        <source>How many hours do you sleep a night?</source>
        <translation>¿Cuántas horas duermes por noche?</translation>
    </message>
    <message>
        <source>Continue Diary</source>
        <translation>Continuar el diario</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Evening reminder</source>
        <translation>Recordatorio por la tarde</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Después</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Today is not recorded yet.</source>
        <translation>Hoy todavía no está registrado.</translation>
    </message>
    <message>
        <source>Record today</source>
        <translation>Registrar hoy</translation>
    </message>
</context>
<context>
    <name>ReportTitleBase</name>
    <message>
        <source>Diary started</source>
        <translation>Diario empezado</translation>
    </message>
    <message>
        <source>Diary started </source>
        <translation>Diario empezado </translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Day %1: not recorded</source>
        <translation>Día %1: sin registrar</translation>
    </message>
    <message>
        <source>Day %1: activity %2, exhaustion %3</source>
        <translation>Día %1: actividad %2, agotamiento %3</translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <comment>%2 lists each symptom and its score</comment>
        <translation>Día %1: %2</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Archive %1</source>
        <comment>an archived diary&apos;s chart: %1 is its name</comment>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>There is nothing to show in this chart yet.</source>
        <translation>Este gráfico todavía no tiene nada que mostrar.</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <source>Activity/Exhaustion Bar Chart</source>
        <translation>Barras de actividad/agotamiento</translation>
    </message>
    <message>
        <source>Activity/Exhaustion Line Chart</source>
        <translation>Líneas de actividad/agotamiento</translation>
    </message>
    <message>
        <source>Activity Pie Chart</source>
        <translation>Gráfico circular de actividad</translation>
    </message>
    <message>
        <source>Please select date to view comments.</source>
        <translation>Elige un día para ver sus notas.</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Energy Domains Pie Chart</source>
        <translation>Gráfico circular de áreas de energía</translation>
    </message>
    <message>
        <source>Exhaustion the same day</source>
        <translation>Agotamiento el mismo día</translation>
    </message>
    <message numerus="yes">
        <source>Exhaustion %n day(s) later</source>
        <translation>
            <numerusform>Agotamiento %n día después</numerusform>
            <numerusform>Agotamiento %n días después</numerusform>
        </translation>
    </message>
    <message>
        <source>exhaustion the same day</source>
        <translation>agotamiento el mismo día</translation>
    </message>
    <message numerus="yes">
        <source>exhaustion %n day(s) later</source>
        <translation>
            <numerusform>agotamiento %n día después</numerusform>
            <numerusform>agotamiento %n días después</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1: activity %2%3, %4 %5</source>
        <comment>%3 marks a most active day, %4 says when the exhaustion %5 was</comment>
        <translation>Día %1: actividad %2%3, %4 %5</translation>
    </message>
    <message>
        <source> (most active)</source>
        <translation> (muy activo)</translation>
    </message>
    <message>
        <source>Rating and score, 0 to 10</source>
        <translation>Puntuación de 0 a 10</translation>
    </message>
    <message>
        <source>your average
activity rating</source>
        <translation>tu actividad
media</translation>
    </message>
    <message>
        <source>Exhaustion After Activity</source>
        <translation>Agotamiento tras la actividad</translation>
    </message>
    <message>
        <source>Each day&apos;s activity beside your exhaustion that day or a few days after.</source>
        <translation>La actividad de cada día junto a tu agotamiento ese mismo día o unos días después.</translation>
    </message>
    <message>
        <source>Activity of the day</source>
        <translation>Actividad del día</translation>
    </message>
    <message>
        <source>%1: each day&apos;s activity rating and %2.</source>
        <translation>%1: la puntuación de actividad de cada día y %2.</translation>
    </message>
    <message>
        <source>Please select which chart or graph you would like to view. The Activity Grid is a visual representation of the activity you have used. Each line represents one full day.  You can send your data and download your reports from this page.</source>
        <translation>Elige el gráfico que quieres ver. La cuadrícula de actividad muestra la actividad que has tenido. Cada línea es un día completo. Desde esta página puedes enviar tus datos y descargar tus informes.</translation>
    </message>
    <message>
        <source>Activity Grid</source>
        <translation>Cuadrícula de actividad</translation>
    </message>
    <message>
        <source>Symptom Line Chart</source>
        <translation>Líneas de síntomas</translation>
    </message>
    <message>
        <source>Symptom Pie Chart</source>
        <translation>Gráfico circular de síntomas</translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Your diary could not be read just now. Nothing has been changed. Please try again in a moment.</source>
        <translation>Ahora mismo no se ha podido leer tu diario. No se ha cambiado nada. Inténtalo de nuevo dentro de un momento.</translation>
    </message>
    <message>
        <source>Your e-mail app could not be opened. Please check that an e-mail app is set up on this device, then try again.</source>
        <translation>No se ha podido abrir tu aplicación de correo. Comprueba que hay una aplicación de correo configurada en este dispositivo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>A picture of this screen is being saved to your photos.</source>
        <translation>Se está guardando una imagen de esta pantalla en tus fotos.</translation>
    </message>
    <message>
        <source>A picture of this screen is now in your photos.</source>
        <translation>Ya hay una imagen de esta pantalla en tus fotos.</translation>
    </message>
    <message>
        <source>The picture was not saved. Please check that your device has space for photos and that this app may add them, then try again.</source>
        <translation>La imagen no se ha guardado. Comprueba que tu dispositivo tiene espacio para fotos y que esta aplicación puede añadirlas, y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Activity Grid</source>
        <translation>Cuadrícula de actividad</translation>
    </message>
    <message>
        <source>estimated baseline</source>
        <translation>línea base estimada</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>línea base calculada</translation>
    </message>
</context>
<context>
    <name>RestoreTitle</name>
    <message>
        <source>Go back to this backup?</source>
        <translation>¿Volver a esta copia?</translation>
    </message>
</context>
<context>
    <name>RestoredTitle</name>
    <message>
        <source>Your backup is restored</source>
        <translation>Tu copia está restaurada</translation>
    </message>
</context>
<context>
    <name>RestoringTitle</name>
    <message>
        <source>Restoring your backup</source>
        <translation>Restaurando tu copia</translation>
    </message>
</context>
<context>
    <name>SettingsIntroText</name>
    <message>
        <source>Here you can change how your diary works: your energy domains, low light, the evening reminder, the language, the name on your reports and your estimated baseline. Press Save to keep a change to your energy domains or your baseline; the others are kept at once.</source>
        <translation>Aquí puedes cambiar cómo funciona tu diario: tus áreas de energía, la luz tenue, el recordatorio por la tarde, el idioma, el nombre en tus informes y tu línea base estimada. Pulsa «Guardar» para conservar un cambio en tus áreas de energía o tu línea base; los demás se guardan al momento.</translation>
    </message>
</context>
<context>
    <name>SettingsPageView</name>
    <message>
        <source>Enable Energy Domain?</source>
        <translation>¿Registrar las áreas de energía?</translation>
    </message>
    <message>
        <source>Low light</source>
        <translation>Luz tenue</translation>
    </message>
    <message>
        <source>Estimated Baseline</source>
        <translation>Línea base estimada</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
</context>
<context>
    <name>SetupWizardView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>Guardar y continuar</translation>
    </message>
    <message>
        <source>Enable Energy Domain?</source>
        <translation>¿Registrar las áreas de energía?</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>Own symptom %1</source>
        <translation>Mi síntoma %1</translation>
    </message>
</context>
<context>
    <name>SkippedTitle</name>
    <message>
        <source>Files that are not backups</source>
        <translation>Archivos que no son copias</translation>
    </message>
</context>
<context>
    <name>StartupProblemView</name>
    <message>
        <source>Diary file: </source>
        <translation>Archivo del diario: </translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>OPINIONES</translation>
    </message>
</context>
<context>
    <name>Symptom</name>
    <message>
        <source>Exhaustion</source>
        <translation>Agotamiento</translation>
    </message>
    <message>
        <source>PENE</source>
        <translation>PENE</translation>
    </message>
    <message>
        <source>Muscle Weakness</source>
        <translation>Debilidad muscular</translation>
    </message>
    <message>
        <source>Muscle Pain</source>
        <translation>Dolor muscular</translation>
    </message>
    <message>
        <source>Joint Pain</source>
        <translation>Dolor articular</translation>
    </message>
    <message>
        <source>Sleep Problems</source>
        <translation>Problemas de sueño</translation>
    </message>
    <message>
        <source>Mobility Problems</source>
        <translation>Problemas de movilidad</translation>
    </message>
    <message>
        <source>Cognitive Problems</source>
        <translation>Problemas cognitivos</translation>
    </message>
</context>
<context>
    <name>SymptomLineChartButton</name>
    <message>
        <source>Symptom Line Chart</source>
        <translation>Líneas de síntomas</translation>
    </message>
</context>
<context>
    <name>SymptomPieChartButton</name>
    <message>
        <source>Symptom Pie Chart</source>
        <translation>Gráfico circular de síntomas</translation>
    </message>
</context>
<context>
    <name>SymptomsPageView</name>
    <message>
        <source>More symptoms on the next page</source>
        <translation>Más síntomas en la página siguiente</translation>
    </message>
</context>
<context>
    <name>UpToDate</name>
    <message>
        <source>You are up to date: every day so far has been recorded. Well done.

To change a day, choose Edit Date in the menu.</source>
        <translation>Estás al día: todos los días hasta hoy están registrados. Bien hecho.

Para cambiar un día, elige «Editar un día» en el menú.</translation>
    </message>
</context>
<context>
    <name>vaylo::ActivityPage</name>
    <message>
        <source>Same as %1</source>
        <comment>%1 names the day copied from</comment>
        <translation>Igual que %1</translation>
    </message>
</context>
<context>
    <name>vaylo::ArchiveScreen</name>
    <message>
        <source>This diary could not be read just now. Nothing has been changed. Please try again.</source>
        <translation>Ahora mismo no se ha podido leer este diario. No se ha cambiado nada. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>vaylo::BackupsScreen</name>
    <message>
        <source>Backup of %1</source>
        <comment>%1 is the date and time the backup was made</comment>
        <translation>Copia del %1</translation>
    </message>
    <message numerus="yes">
        <source>%n diary(s)</source>
        <translation>
            <numerusform>%n diario</numerusform>
            <numerusform>%n diarios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) recorded</source>
        <translation>
            <numerusform>%n día registrado</numerusform>
            <numerusform>%n días registrados</numerusform>
        </translation>
    </message>
    <message>
        <source>a file in your documents</source>
        <translation>un archivo en tus documentos</translation>
    </message>
    <message>
        <source>Your diaries will be as they were on %1: %2. What you have now is kept as a backup first, so you can come back to it.

Press Restore to go back to this backup, or Keep current to leave everything as it is.</source>
        <translation>Tus diarios quedarán como estaban el %1: %2. Lo que tienes ahora se guarda antes como copia de seguridad, para que puedas volver a ello.

Pulsa «Restaurar» para volver a esta copia, o «Mantener lo actual» para dejarlo todo como está.</translation>
    </message>
    <message>
        <source>Your diary will continue from this backup of %1: %2.

Press Restore to continue from it, or Keep current to leave this device as it is.</source>
        <translation>Tu diario continuará desde esta copia del %1: %2.

Pulsa «Restaurar» para continuar desde ella, o «Mantener lo actual» para dejar este dispositivo como está.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Mantener lo actual</translation>
    </message>
    <message>
        <source>This backup could not be restored. Nothing was changed: your diary is as it was. Please make sure your device has some free space, then try again.</source>
        <translation>No se ha podido restaurar esta copia de seguridad. No se ha cambiado nada: tu diario está como estaba. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your diary is as it was on %1. Press Continue Diary to go on with it.</source>
        <translation>Tu diario está como estaba el %1. Pulsa «Continuar el diario» para seguir con él.</translation>
    </message>
    <message>
        <source>Your backup file could not be saved. Your diary is as it was. Please make sure your device has some free space, then press Save backup file again.</source>
        <translation>No se ha podido guardar tu archivo de copia de seguridad. Tu diario está como estaba. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a pulsar «Guardar archivo de copia».</translation>
    </message>
    <message>
        <source>You find it here:
%1

Keep a copy somewhere safe, such as another device. On a new device, put it in the folder Vaylo Diary in your documents, open the app and press RESTORE BACKUP.</source>
        <translation>Lo encontrarás aquí:
%1

Guarda una copia en un lugar seguro, por ejemplo en otro dispositivo. En un dispositivo nuevo, ponla en la carpeta «Vaylo Diary» de tus documentos, abre la aplicación y pulsa «RESTAURAR COPIA».</translation>
    </message>
    <message>
        <source>Before restoring, %1</source>
        <comment>%1 is the date and time of the state a restore replaced</comment>
        <translation>Antes de restaurar, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1</source>
        <translation>
            <numerusform>%n archivo en %1</numerusform>
            <numerusform>%n archivos en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n in your backups</source>
        <translation>
            <numerusform>y %n en tus copias</numerusform>
            <numerusform>y %n en tus copias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in your backups</source>
        <translation>
            <numerusform>%n archivo en tus copias</numerusform>
            <numerusform>%n archivos en tus copias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>could not be read as %n backup(s)</source>
        <comment>the end of: 2 files in ... could not be read as backups</comment>
        <translation>
            <numerusform>no se pudo leer como copia</numerusform>
            <numerusform>no se pudieron leer como copias</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking at your backups…</source>
        <translation>Revisando tus copias…</translation>
    </message>
    <message>
        <source>These files are left as they are. A backup that Vaylo Diary made and that is whole is listed; you can remove the others.</source>
        <translation>Estos archivos se dejan como están. Una copia completa hecha por Vaylo Diary aparece en la lista; puedes quitar las demás.</translation>
    </message>
    <message>
        <source>Your backup file could not be saved, because its folder cannot be written on this device. Your diary is as it was. Please make sure the folder can be written, then press Save backup file again.</source>
        <translation>No se ha podido guardar tu archivo de copia, porque en su carpeta no se puede escribir en este dispositivo. Tu diario está como estaba. Asegúrate de que se puede escribir en la carpeta y vuelve a pulsar «Guardar archivo de copia».</translation>
    </message>
    <message>
        <source>No backup could be made, because its folder cannot be written on this device. Your diary is as it was. Please make sure the folder can be written, then press Back up now again.</source>
        <translation>No se ha podido hacer ninguna copia, porque en su carpeta no se puede escribir en este dispositivo. Tu diario está como estaba. Asegúrate de que se puede escribir en la carpeta y vuelve a pulsar «Hacer copia ahora».</translation>
    </message>
    <message>
        <source>No backup could be made. Your diary is as it was. Please make sure your device has some free space, then press Back up now again.</source>
        <translation>No se ha podido hacer ninguna copia. Tu diario está como estaba. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a pulsar «Hacer copia ahora».</translation>
    </message>
    <message>
        <source>Your backup of %1 is being checked and restored. This can take a moment; please keep the app open.</source>
        <translation>Tu copia del %1 se está comprobando y restaurando. Puede tardar un momento; mantén la aplicación abierta.</translation>
    </message>
    <message>
        <source>Restoring your backup…</source>
        <translation>Restaurando tu copia…</translation>
    </message>
    <message>
        <source>This backup could not be restored, because the diary&apos;s folder cannot be written on this device. Nothing was changed: your diary is as it was.</source>
        <translation>No se ha podido restaurar esta copia, porque en la carpeta del diario no se puede escribir en este dispositivo. No se ha cambiado nada: tu diario está como estaba.</translation>
    </message>
    <message>
        <source>Your diary is as it was on %1. What you had before is kept in your backups, first in the list as “Before restoring”.</source>
        <translation>Tu diario está como estaba el %1. Lo que tenías antes se guarda en tus copias, el primero de la lista como «Antes de restaurar».</translation>
    </message>
    <message>
        <source>Making your backup…</source>
        <translation>Haciendo tu copia…</translation>
    </message>
    <message>
        <source>Saving your backup file…</source>
        <translation>Guardando tu archivo de copia…</translation>
    </message>
</context>
<context>
    <name>vaylo::BottomMenu</name>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÚ</translation>
    </message>
</context>
<context>
    <name>vaylo::CommentBox</name>
    <message>
        <source>The comment of this day could not be read just now, so it cannot be changed on this page. Everything else of the day is saved. You can see and change the comment later with Edit Date in the menu.</source>
        <translation>Ahora mismo no se ha podido leer la nota de este día, así que no se puede cambiar en esta página. Todo lo demás del día está guardado. Puedes ver y cambiar la nota más tarde con «Editar un día» en el menú.</translation>
    </message>
    <message>
        <source>The comment of this day could not be read, so it cannot be changed now.</source>
        <translation>No se ha podido leer la nota de este día, así que ahora no se puede cambiar.</translation>
    </message>
    <message>
        <source>Your comment was not saved. It is still in the box: please press SAVE again in a moment. If it still cannot be saved, your device may be full.</source>
        <translation>Tu nota no se ha guardado. Sigue en el cuadro: vuelve a pulsar «GUARDAR» dentro de un momento. Si aún no se puede guardar, puede que tu dispositivo esté lleno.</translation>
    </message>
    <message>
        <source>Enter comments here.</source>
        <translation>Escribe aquí tus notas.</translation>
    </message>
    <message>
        <source>SAVED</source>
        <translation>GUARDADO</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
</context>
<context>
    <name>vaylo::DayFlowScreen</name>
    <message>
        <source>This day could not be read from your diary just now, so the next page cannot open. Nothing has been lost. Please try again in a moment.</source>
        <translation>Ahora mismo no se ha podido leer este día de tu diario, así que la página siguiente no puede abrirse. No se ha perdido nada. Inténtalo de nuevo dentro de un momento.</translation>
    </message>
    <message>
        <source>Days listed below are not yet completed for the current diary. Please select which you would like to update.</source>
        <translation>Los días de abajo aún no están completos en tu diario actual. Elige el que quieres completar.</translation>
    </message>
</context>
<context>
    <name>vaylo::HomeScreen</name>
    <message>
        <source>The web page could not be opened. Please check that your device has a web browser, then try again.</source>
        <translation>No se ha podido abrir la página web. Comprueba que tu dispositivo tiene un navegador web y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your device could not save that you have read this note, so you may see it again next time. Everything else is as it was.</source>
        <translation>Tu dispositivo no ha podido guardar que has leído esta nota, así que puede que la veas otra vez la próxima vez. Todo lo demás está como estaba.</translation>
    </message>
    <message>
        <source>CREATE NEW DIARY</source>
        <translation>CREAR UN DIARIO</translation>
    </message>
    <message>
        <source>CONTINUE DIARY</source>
        <translation>CONTINUAR EL DIARIO</translation>
    </message>
</context>
<context>
    <name>vaylo::NewDiaryPage</name>
    <message>
        <source>Your diary was not deleted, because a backup of it could not be made first. Nothing has been changed. Please check that your device has free space, then try again.</source>
        <translation>Tu diario no se ha borrado, porque antes no se pudo hacer una copia de seguridad. No se ha cambiado nada. Comprueba que tu dispositivo tiene espacio libre y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Delete diary</source>
        <translation>Borrar el diario</translation>
    </message>
    <message>
        <source>Keep diary</source>
        <translation>Conservar el diario</translation>
    </message>
    <message>
        <source>Your diaries could not be read just now, so nothing has been changed. Please close the app, open it again and try once more.</source>
        <translation>Ahora mismo no se han podido leer tus diarios, así que no se ha cambiado nada. Cierra la aplicación, vuelve a abrirla e inténtalo otra vez.</translation>
    </message>
    <message>
        <source>A new diary cannot be started: your diary file holds a diary number so large that no number is left for a new one, which means the file is damaged. Nothing has been changed. Please contact us through Feedback on the home screen.</source>
        <translation>No se puede empezar un diario nuevo: tu archivo de diario tiene un número de diario tan grande que no queda ninguno para uno nuevo, lo que significa que el archivo está dañado. No se ha cambiado nada. Escríbenos desde «Opiniones» en la pantalla de inicio.</translation>
    </message>
    <message>
        <source>Your diary could not be deleted, because your device could not save the change. Nothing has been deleted. Please check that your device has free space, then try again.</source>
        <translation>Tu diario no se ha podido borrar, porque tu dispositivo no pudo guardar el cambio. No se ha borrado nada. Comprueba que tu dispositivo tiene espacio libre y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your diary could not be deleted, because your device could not save the change. A new diary has been started, and the old one is kept in the archive.</source>
        <translation>Tu diario no se ha podido borrar, porque tu dispositivo no pudo guardar el cambio. Se ha empezado un diario nuevo, y el anterior se guarda en el archivo.</translation>
    </message>
</context>
<context>
    <name>vaylo::RecoveryPage</name>
    <message>
        <source>Three answers were kept only in your settings: please check them. The choices already made are what your recorded days suggest.</source>
        <translation>Tres respuestas solo estaban guardadas en tus ajustes: revísalas, por favor. Las opciones ya marcadas son las que sugieren tus días registrados.</translation>
    </message>
    <message>
        <source>Your diary is safe.</source>
        <translation>Tu diario está a salvo.</translation>
    </message>
    <message>
        <source>Your diary that began on %1 is safe.</source>
        <translation>Tu diario que empezó el %1 está a salvo.</translation>
    </message>
    <message>
        <source>Your answers were not saved, because this device could not store your settings. They are still on this page. Please make sure your device has some free space, then press Continue Diary again.</source>
        <translation>Tus respuestas no se han guardado, porque este dispositivo no pudo guardar tus ajustes. Siguen en esta página. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a pulsar «Continuar el diario».</translation>
    </message>
</context>
<context>
    <name>vaylo::ReportsScreen</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>This diary has no estimated baseline stored, so no baseline could be worked out from its records: it counts as 0%.</source>
        <translation>Este diario no tiene ninguna línea base estimada guardada, así que no se pudo calcular una línea base con sus registros: cuenta como 0 %.</translation>
    </message>
</context>
<context>
    <name>vaylo::SettingsPage</name>
    <message>
        <source>Your settings were not saved. They still count until you close the app. Please make sure your device has some free space, then press Save again.</source>
        <translation>Tus ajustes no se han guardado. Siguen valiendo hasta que cierres la aplicación. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a pulsar «Guardar».</translation>
    </message>
    <message>
        <source>Your settings were saved. Your calculated baseline could not be worked out just now; it will be the next time you open the app.</source>
        <translation>Tus ajustes se han guardado. Ahora mismo no se pudo calcular tu línea base calculada; se hará la próxima vez que abras la aplicación.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Device language</source>
        <translation>Idioma del dispositivo</translation>
    </message>
    <message>
        <source>Your language choice was not saved, so it counts only until you close the app. Please make sure your device has some free space, then choose it again.</source>
        <translation>Tu elección de idioma no se ha guardado, así que solo vale hasta que cierres la aplicación. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a elegirlo.</translation>
    </message>
    <message>
        <source>Your name for reports was not kept. Please make sure your device has some free space, then try again.</source>
        <translation>Tu nombre para los informes no se ha guardado. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>On this device the reminder can only come while the diary is open.</source>
        <translation>En este dispositivo, el recordatorio solo puede llegar mientras el diario está abierto.</translation>
    </message>
    <message>
        <source>Your reminder choice was not saved. Please make sure your device has some free space, then try again.</source>
        <translation>Tu elección de recordatorio no se ha guardado. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your reminder time was not saved. Please make sure your device has some free space, then try again.</source>
        <translation>La hora de tu recordatorio no se ha guardado. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>vaylo::SetupWizard</name>
    <message>
        <source>Your new diary was not saved, because your diary file could not be read just now. Your choices are still on this page. Please press All Done again.</source>
        <translation>Tu nuevo diario no se ha guardado, porque ahora mismo no se pudo leer tu archivo de diario. Tus opciones siguen en esta página. Vuelve a pulsar «Todo listo».</translation>
    </message>
    <message>
        <source>Your new diary cannot be saved: your diary file holds a diary number so large that no number is left for a new one, which means the file is damaged. Please contact us through Feedback on the home screen.</source>
        <translation>Tu nuevo diario no se puede guardar: tu archivo de diario tiene un número de diario tan grande que no queda ninguno para uno nuevo, lo que significa que el archivo está dañado. Escríbenos desde «Opiniones» en la pantalla de inicio.</translation>
    </message>
    <message>
        <source>Your new diary was not saved, because this device could not store its settings. Your choices are still on this page. Please make sure your device has some free space, then press All Done again.</source>
        <translation>Tu nuevo diario no se ha guardado, porque este dispositivo no pudo guardar sus ajustes. Tus opciones siguen en esta página. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a pulsar «Todo listo».</translation>
    </message>
    <message>
        <source>Your new diary was not saved, because it could not be written on this device. Your choices are still on this page. Please make sure your device has some free space, then press All Done again.</source>
        <translation>Tu nuevo diario no se ha guardado, porque no se pudo escribir en este dispositivo. Tus opciones siguen en esta página. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a pulsar «Todo listo».</translation>
    </message>
    <message>
        <source>Enter Your Own Symptom</source>
        <translation>Escribe tu propio síntoma</translation>
    </message>
    <message>
        <source>Own Symptoms</source>
        <translation>Mis síntomas</translation>
    </message>
    <message>
        <source>Listed Symptoms</source>
        <translation>Síntomas de la lista</translation>
    </message>
    <message>
        <source>Your new diary was not started, because a backup of your diary could not be made first. Your choices are still on this page. Please check that your device has free space, then press All Done again.</source>
        <translation>Tu nuevo diario no se ha empezado, porque antes no se pudo hacer una copia de tu diario. Tus opciones siguen en esta página. Comprueba que tu dispositivo tiene espacio libre y vuelve a pulsar «Todo listo».</translation>
    </message>
</context>
<context>
    <name>vaylo::StartupProblemScreen</name>
    <message>
        <source>Your diary could not be created</source>
        <translation>No se ha podido crear tu diario</translation>
    </message>
    <message>
        <source>Your diary could not be opened</source>
        <translation>No se ha podido abrir tu diario</translation>
    </message>
    <message>
        <source>There was no room to create your diary file, or the app may not write to its folder. Please free some space on your device, then open the app again.</source>
        <translation>No había espacio para crear tu archivo de diario, o la aplicación no puede escribir en su carpeta. Libera algo de espacio en tu dispositivo y vuelve a abrir la aplicación.</translation>
    </message>
    <message>
        <source>The diary file on this device is damaged or is not a Vaylo Diary file. It has been left exactly as it is, so nothing in it is lost. Please contact us before you do anything else, and we will help.</source>
        <translation>El archivo de diario de este dispositivo está dañado o no es un archivo de Vaylo Diary. Se ha dejado tal como está, así que no se pierde nada de lo que contiene. Escríbenos antes de hacer nada más y te ayudaremos.</translation>
    </message>
</context>
<context>
    <name>vaylo::SymptomsPage</name>
    <message>
        <source>Please move the slider to best represent your symptom levels. Zero (0) means no problems. Ten (10) means severe problems.</source>
        <translation>Mueve cada control según el nivel de tus síntomas. Cero (0) significa ningún problema y diez (10), problemas graves.</translation>
    </message>
</context>
<context>
    <name>vaylo::VayloDiary</name>
    <message>
        <source>Your settings file could not be read, so it was put aside and kept.</source>
        <translation>No se ha podido leer tu archivo de ajustes, así que se ha apartado y guardado.</translation>
    </message>
    <message>
        <source>Your settings file was missing.</source>
        <translation>Faltaba tu archivo de ajustes.</translation>
    </message>
    <message>
        <source>Your settings named a diary that your diary file does not hold.</source>
        <translation>Tus ajustes indicaban un diario que no está en tu archivo de diario.</translation>
    </message>
    <message>
        <source>No diary had been set up in your diary file, so nothing recorded is lost. You can start a new diary now.</source>
        <translation>En tu archivo de diario no había ningún diario creado, así que no se ha perdido nada registrado. Ya puedes empezar un diario nuevo.</translation>
    </message>
    <message>
        <source>an unknown day</source>
        <translation>un día desconocido</translation>
    </message>
    <message numerus="yes">
        <source>Your diary that began on %1 has been brought back with its %n recorded day(s) and its symptoms, and its length, sleep hours and energy domains from your backup of %2. Nothing recorded is lost.</source>
        <translation>
            <numerusform>Tu diario que empezó el %1 ha vuelto con su %n día registrado y sus síntomas, y con su duración, tus horas de sueño y las áreas de energía de tu copia de seguridad del %2. No se ha perdido nada registrado.</numerusform>
            <numerusform>Tu diario que empezó el %1 ha vuelto con sus %n días registrados y sus síntomas, y con su duración, tus horas de sueño y las áreas de energía de tu copia de seguridad del %2. No se ha perdido nada registrado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your diary that began on %1 has been brought back with its %n recorded day(s) and its symptoms. Nothing recorded is lost. Please check the three answers on this page, which only your settings held, then press Continue Diary.</source>
        <translation>
            <numerusform>Tu diario que empezó el %1 ha vuelto con su %n día registrado y sus síntomas. No se ha perdido nada registrado. Revisa las tres respuestas de esta página, que solo estaban en tus ajustes, y pulsa «Continuar el diario».</numerusform>
            <numerusform>Tu diario que empezó el %1 ha vuelto con sus %n días registrados y sus síntomas. No se ha perdido nada registrado. Revisa las tres respuestas de esta página, que solo estaban en tus ajustes, y pulsa «Continuar el diario».</numerusform>
        </translation>
    </message>
    <message>
        <source>Your settings could not be saved on this device just now, so this may be asked again when the app opens. Please make sure your device has some free space.</source>
        <translation>Ahora mismo no se han podido guardar tus ajustes en este dispositivo, así que puede que se te vuelva a preguntar al abrir la aplicación. Asegúrate de que tu dispositivo tiene algo de espacio libre.</translation>
    </message>
    <message>
        <source>Your Low light choice was not saved, so it counts only until you close the app. Please make sure your device has some free space, then press Low light again.</source>
        <translation>Tu elección de «Luz tenue» no se ha guardado, así que solo vale hasta que cierres la aplicación. Asegúrate de que tu dispositivo tiene algo de espacio libre y vuelve a pulsar «Luz tenue».</translation>
    </message>
    <message>
        <source>Your diary could not be read just now. Nothing has been changed. Please close the app and open it again.</source>
        <translation>Ahora mismo no se ha podido leer tu diario. No se ha cambiado nada. Cierra la aplicación y vuelve a abrirla.</translation>
    </message>
    <message>
        <source>Your diary that began on %1 has been brought back with its symptoms, and its length, sleep hours and energy domains from your backup of %2. Nothing recorded is lost.</source>
        <translation>Tu diario que empezó el %1 ha vuelto con sus síntomas, y con su duración, tus horas de sueño y las áreas de energía de tu copia del %2. No se ha perdido nada registrado.</translation>
    </message>
    <message>
        <source>Your diary that began on %1 has been brought back with its symptoms. Nothing recorded is lost. Please check the three answers on this page, which only your settings held, then press Continue Diary.</source>
        <translation>Tu diario que empezó el %1 ha vuelto con sus síntomas. No se ha perdido nada registrado. Revisa las tres respuestas de esta página, que solo estaban en tus ajustes, y pulsa «Continuar el diario».</translation>
    </message>
</context>
</TS>
