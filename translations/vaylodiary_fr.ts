<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AcExBarBG</name>
    <message>
        <source>Rating and score, 0 to 10</source>
        <translation>Note et score, de 0 à 10</translation>
    </message>
    <message>
        <source>Activity: how active your waking hours were</source>
        <translation>Activité : à quel point vos heures d&apos;éveil ont été actives</translation>
    </message>
    <message>
        <source>Exhaustion score</source>
        <translation>Score d&apos;épuisement</translation>
    </message>
</context>
<context>
    <name>ActivityButtonBase</name>
    <message>
        <source>in use</source>
        <translation>choisi</translation>
    </message>
</context>
<context>
    <name>ActivityButtonHigh</name>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>ActivityButtonLow</name>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
</context>
<context>
    <name>ActivityButtonMedium</name>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
</context>
<context>
    <name>ActivityButtonRest</name>
    <message>
        <source>Rest</source>
        <translation>Repos</translation>
    </message>
</context>
<context>
    <name>ActivityButtonSleep</name>
    <message>
        <source>Sleep</source>
        <translation>Sommeil</translation>
    </message>
</context>
<context>
    <name>ActivityExhaustionBarChartButton</name>
    <message>
        <source>Activity/Exhaustion Bar Chart</source>
        <translation>Barres activité/épuisement</translation>
    </message>
</context>
<context>
    <name>ActivityGridButton</name>
    <message>
        <source>Activity Grid</source>
        <translation>Grille d&apos;activité</translation>
    </message>
</context>
<context>
    <name>ActivityLabel</name>
    <message>
        <source>Activity: how active your waking hours were</source>
        <translation>Activité : à quel point vos heures d&apos;éveil ont été actives</translation>
    </message>
</context>
<context>
    <name>ActivityLayout</name>
    <message>
        <source>%1 to %2</source>
        <comment>a half-hour: 09:30 to 10:00</comment>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>ActivityLineChartButton</name>
    <message>
        <source>Activity/Exhaustion Line Chart</source>
        <translation>Courbes activité/épuisement</translation>
    </message>
</context>
<context>
    <name>ActivityPageView</name>
    <message>
        <source>Sleep</source>
        <translation>Sommeil</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Repos</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>ActivityPieChartButton</name>
    <message>
        <source>Activity Pie Chart</source>
        <translation>Camembert des activités</translation>
    </message>
</context>
<context>
    <name>AltIntroText</name>
    <message>
        <source>Welcome back. Press Continue Diary to fill in a day.

Below are your own estimate of your baseline and the one the diary worked out from your days.</source>
        <translation>Bon retour. Appuyez sur « Continuer le journal » pour remplir une journée.

Ci-dessous, votre propre estimation de votre niveau de base et celui que le journal a calculé à partir de vos jours.</translation>
    </message>
    <message>
        <source>Welcome back. Press Continue Diary to fill in a day.

Below is your own estimate of your baseline. After a week of days, the diary works one out too.</source>
        <translation>Bon retour. Appuyez sur « Continuer le journal » pour remplir une journée.

Ci-dessous, votre propre estimation de votre niveau de base. Après une semaine de jours, le journal en calcule un aussi.</translation>
    </message>
</context>
<context>
    <name>ArchiveTitle1</name>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Your earlier diaries, by the day each one began. Choose one to see its reports and its two baselines.</source>
        <translation>Vos journaux précédents, selon le jour où chacun a commencé. Choisissez-en un pour voir ses rapports et ses deux niveaux de base.</translation>
    </message>
</context>
<context>
    <name>BackupFileTitle</name>
    <message>
        <source>Your backup file is saved</source>
        <translation>Votre fichier de sauvegarde est enregistré</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>This file is not a Vaylo Diary backup, so it cannot be restored. Please choose another backup.</source>
        <translation>Ce fichier n&apos;est pas une sauvegarde de Vaylo Diary : il ne peut pas être restauré. Veuillez choisir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>This backup is no longer on this device, so it cannot be restored. Please choose another backup.</source>
        <translation>Cette sauvegarde n&apos;est plus sur cet appareil : elle ne peut pas être restaurée. Veuillez choisir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Vaylo Diary. Please update the app, then restore it.</source>
        <translation>Cette sauvegarde vient d&apos;une version plus récente de Vaylo Diary. Veuillez mettre l&apos;application à jour, puis la restaurer.</translation>
    </message>
    <message>
        <source>not a Vaylo Diary backup</source>
        <translation>pas une sauvegarde de Vaylo Diary</translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored. Nothing was changed. Please choose another backup.</source>
        <translation>Cette sauvegarde est endommagée et ne peut pas être restaurée. Rien n&apos;a été modifié. Veuillez choisir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagée</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>n&apos;est plus là</translation>
    </message>
    <message>
        <source>made by a newer version of the app</source>
        <translation>faite par une version plus récente de l&apos;application</translation>
    </message>
    <message>
        <source>This is not a file that can be read (it is a folder, a device, a pipe or a link that leads nowhere), so it cannot be restored. Please choose another backup.</source>
        <translation>Ce n&apos;est pas un fichier lisible (c&apos;est un dossier, un périphérique, un tube ou un lien qui ne mène nulle part) : il ne peut pas être restauré. Veuillez choisir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>pas un fichier lisible</translation>
    </message>
    <message>
        <source>This backup cannot be read on this device, so it cannot be restored. Please choose another backup.</source>
        <translation>Cette sauvegarde ne peut pas être lue sur cet appareil : elle ne peut pas être restaurée. Veuillez choisir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because the settings inside it are damaged. Nothing was changed. Please choose another backup.</source>
        <translation>Cette sauvegarde ne peut pas être restaurée, car les réglages qu&apos;elle contient sont endommagés. Rien n&apos;a été modifié. Veuillez choisir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>its settings are damaged</source>
        <translation>ses réglages sont endommagés</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because its settings name a diary that its days do not hold. Nothing was changed. Please choose another backup.</source>
        <translation>Cette sauvegarde ne peut pas être restaurée, car ses réglages indiquent un journal que ses jours ne contiennent pas. Rien n&apos;a été modifié. Veuillez choisir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>its settings do not match its days</source>
        <translation>ses réglages ne correspondent pas à ses jours</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because its settings rows lack the column “%1” that every Vaylo Diary backup has. Nothing was changed. Please choose another backup.</source>
        <translation>Cette sauvegarde ne peut pas être restaurée, car il manque à ses lignes de réglages la colonne « %1 » que toute sauvegarde de Vaylo Diary possède. Rien n&apos;a été modifié. Veuillez choisir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because its days lack the column “%1” that every Vaylo Diary backup has. Nothing was changed. Please choose another backup.</source>
        <translation>Cette sauvegarde ne peut pas être restaurée, car il manque à ses jours la colonne « %1 » que toute sauvegarde de Vaylo Diary possède. Rien n&apos;a été modifié. Veuillez choisir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>lacks the column “%1”</source>
        <translation>il manque la colonne « %1 »</translation>
    </message>
    <message>
        <source>This backup cannot be restored, because it holds a value that Vaylo Diary never writes (in “%1”). Nothing was changed. Please choose another backup.</source>
        <translation>Cette sauvegarde ne peut pas être restaurée, car elle contient une valeur que Vaylo Diary n&apos;écrit jamais (dans « %1 »). Rien n&apos;a été modifié. Veuillez choisir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>holds a value the diary never writes (in “%1”)</source>
        <translation>contient une valeur que le journal n&apos;écrit jamais (dans « %1 »)</translation>
    </message>
</context>
<context>
    <name>BackupsTitle</name>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>These are the backups found on this device. Choose one to continue your diary from it.</source>
        <translation>Voici les sauvegardes trouvées sur cet appareil. Choisissez-en une pour reprendre votre journal à partir d’elle.</translation>
    </message>
    <message>
        <source>Your diary is backed up by itself once a day. Choose a backup to go back to it. Save backup file puts a copy in your documents, to keep safe or to take to a new device.</source>
        <translation>Votre journal est sauvegardé tout seul une fois par jour. Choisissez une sauvegarde pour y revenir. « Enregistrer un fichier de sauvegarde » met une copie dans vos documents, à garder en lieu sûr ou à emporter sur un nouvel appareil.</translation>
    </message>
</context>
<context>
    <name>BackupsView</name>
    <message>
        <source>Back up now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Save backup file</source>
        <translation>Enregistrer un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Estimated Baseline</source>
        <translation>Niveau de base estimé</translation>
    </message>
</context>
<context>
    <name>BaselineExplained</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>no number</source>
        <translation>aucun nombre</translation>
    </message>
    <message>
        <source>Your calculated baseline is worked out once you have recorded at least %1. You have recorded %2 so far, so it needs %3 more.</source>
        <translation>Votre niveau de base calculé est établi dès que vous avez noté au moins %1. Vous en avez noté %2 jusqu&apos;ici : il en faut encore %3.</translation>
    </message>
    <message numerus="yes">
        <source>It is worked out from all %n day(s) you have recorded in this diary.</source>
        <translation>
            <numerusform>Il est calculé à partir du %n jour que vous avez noté dans ce journal.</numerusform>
            <numerusform>Il est calculé à partir des %n jours que vous avez notés dans ce journal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Across the waking half-hours of those days, your activity averaged %1 out of 10. Your last day averaged %2 and the day before it %3; that change moved the figure to %4.</source>
        <translation>Sur les demi-heures d&apos;éveil de ces jours, votre activité était en moyenne de %1 sur 10. Votre dernier jour était à %2 et la veille à %3 ; ce changement a porté le chiffre à %4.</translation>
    </message>
    <message>
        <source>There was no exhaustion recorded before your last day to compare it with, which counts as no rise.</source>
        <translation>Aucun épuisement n&apos;était noté avant votre dernier jour pour comparer, ce qui compte comme aucune hausse.</translation>
    </message>
    <message>
        <source>Your exhaustion scores added up to %1 before your last day and %2 with it: a change of %3%.</source>
        <translation>Vos scores d&apos;épuisement faisaient %1 au total avant votre dernier jour et %2 avec lui : un changement de %3 %.</translation>
    </message>
    <message>
        <source>A rise of 0 to 10% gives a factor from 1.3 (no rise) down to 0.75 (10%); here it is %1, so the figure became %2.</source>
        <translation>Une hausse de 0 à 10 % donne un facteur de 1,3 (aucune hausse) à 0,75 (10 %) ; ici il est de %1, le chiffre est donc devenu %2.</translation>
    </message>
    <message>
        <source>Any other change than a rise of 0 to 10% leaves the figure as it was, at %1.</source>
        <translation>Tout autre changement qu&apos;une hausse de 0 à 10 % laisse le chiffre tel quel, à %1.</translation>
    </message>
    <message>
        <source>Some of these figures could not be worked out, because your hours of sleep leave no waking half-hour, so your calculated baseline counts as 0%.</source>
        <translation>Certains de ces chiffres n&apos;ont pas pu être calculés, car vos heures de sommeil ne laissent aucune demi-heure d&apos;éveil : votre niveau de base calculé compte donc pour 0 %.</translation>
    </message>
    <message>
        <source>That figure, averaged with your own estimate of %1% (%2 out of 10), is %3, which rounds to %4: %5%.</source>
        <translation>Ce chiffre, en moyenne avec votre propre estimation de %1 % (%2 sur 10), donne %3, soit %4 une fois arrondi : %5 %.</translation>
    </message>
</context>
<context>
    <name>BaselineExplainedTitle</name>
    <message>
        <source>How your calculated baseline was worked out</source>
        <translation>Comment votre niveau de base calculé a été établi</translation>
    </message>
</context>
<context>
    <name>ChartBackgroundBase</name>
    <message>
        <source>Score, 0 to 10</source>
        <translation>Score, de 0 à 10</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>ClinicReport</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 of %2 days recorded</source>
        <translation>%1 jours notés sur %2</translation>
    </message>
    <message>
        <source>, day %1 of %2: the diary is still running</source>
        <translation>, jour %1 sur %2 : le journal est en cours</translation>
    </message>
    <message>
        <source>On %1 busy %2, exhaustion %3 averaged %4; on the %5 other %6, %7.</source>
        <translation>Sur %1 %2 chargés, l’épuisement %3 était en moyenne de %4 ; sur les %5 autres %6, de %7.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Exhaustion was not higher after busy days than after other days, on the same day or up to three days later.</source>
        <translation>L&apos;épuisement n&apos;a pas été plus élevé après les jours chargés qu&apos;après les autres jours, ni le jour même ni jusqu&apos;à trois jours après.</translation>
    </message>
    <message>
        <source>Too few days yet to compare exhaustion after busy days with other days: this needs at least %1 pairs of recorded days.</source>
        <translation>Encore trop peu de jours pour comparer l&apos;épuisement après les jours chargés et les autres jours : il faut au moins %1 paires de jours notés.</translation>
    </message>
    <message>
        <source>Busy days are the recorded days rated above this diary&apos;s average activity rating, %1 (0 to 10: the mean activity of the waking half-hours).</source>
        <translation>Les jours chargés sont les jours notés dont la note d&apos;activité dépasse la moyenne de ce journal, %1 (de 0 à 10 : l&apos;activité moyenne des demi-heures d&apos;éveil).</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Symptoms</source>
        <translation>Symptômes</translation>
    </message>
    <message>
        <source>No symptom scores have been recorded yet.</source>
        <translation>Aucun score de symptôme n&apos;a encore été noté.</translation>
    </message>
    <message>
        <source>Symptom</source>
        <translation>Symptôme</translation>
    </message>
    <message>
        <source>First week</source>
        <translation>Première semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Dernière semaine</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Score le plus haut</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Score moyen</translation>
    </message>
    <message>
        <source>%1 to %2, %3 with scores</source>
        <translation>%1 au %2, %3 avec des scores</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>jour %1</translation>
    </message>
    <message>
        <source>Average scores, 0 to 10. First week: %1. Last week: %2.</source>
        <translation>Scores moyens, de 0 à 10. Première semaine : %1. Dernière semaine : %2.</translation>
    </message>
    <message>
        <source>Average scores, 0 to 10: %1.</source>
        <translation>Scores moyens, de 0 à 10 : %1.</translation>
    </message>
    <message>
        <source>Baselines</source>
        <translation>Niveaux de base</translation>
    </message>
    <message>
        <source>Estimated baseline</source>
        <translation>Niveau de base estimé</translation>
    </message>
    <message>
        <source>Calculated baseline</source>
        <translation>Niveau de base calculé</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Pas encore</translation>
    </message>
    <message>
        <source>The share of full activity that can be sustained: as estimated at set-up, and as worked out from the recorded days. </source>
        <translation>La part d&apos;activité complète qui peut être tenue : telle qu&apos;estimée à la mise en place, et telle que calculée à partir des jours notés. </translation>
    </message>
    <message>
        <source>This diary has no recorded day to work one out from.</source>
        <translation>Ce journal n&apos;a aucun jour noté pour en calculer un.</translation>
    </message>
    <message>
        <source>The app shows a calculated baseline once at least %1 days are recorded.</source>
        <translation>L&apos;application montre un niveau de base calculé dès qu&apos;au moins %1 jours sont notés.</translation>
    </message>
    <message>
        <source>As the archive shows it, it rests on %1 recorded %2.</source>
        <translation>Telle que les archives la montrent, elle repose sur %1 %2 notés.</translation>
    </message>
    <message>
        <source>As the home screen shows it, it rests on %1 recorded %2.</source>
        <translation>Telle que l&apos;écran d&apos;accueil la montre, elle repose sur %1 %2 notés.</translation>
    </message>
    <message>
        <source>Activity levels</source>
        <translation>Niveaux d&apos;activité</translation>
    </message>
    <message>
        <source>No activity has been recorded yet.</source>
        <translation>Aucune activité n&apos;a encore été notée.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Half-hours</source>
        <translation>Demi-heures</translation>
    </message>
    <message>
        <source>Share of waking time</source>
        <translation>Part du temps d&apos;éveil</translation>
    </message>
    <message>
        <source>Waking time: every recorded half-hour that is not sleep, %1 half-hours. Shares are rounded to add up to 100%.</source>
        <translation>Temps d&apos;éveil : chaque demi-heure notée qui n&apos;est pas du sommeil, %1 demi-heures. Les parts sont arrondies pour faire 100 %.</translation>
    </message>
    <message>
        <source>Energy domains</source>
        <translation>Domaines d&apos;énergie</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Average share</source>
        <translation>Part moyenne</translation>
    </message>
    <message>
        <source>How the energy of a day was split, over the %1 it was recorded on; rounded to add up to 100%.</source>
        <translation>Comment l&apos;énergie d&apos;une journée a été répartie, sur les %1 où elle a été notée ; arrondi pour faire 100 %.</translation>
    </message>
    <message>
        <source>No sleep has been recorded yet.</source>
        <translation>Aucun sommeil n&apos;a encore été noté.</translation>
    </message>
    <message>
        <source>Sleep averaged %1 hours a recorded day, from %2 to %3 hours, over %4.</source>
        <translation>Le sommeil était en moyenne de %1 heures par jour noté, de %2 à %3 heures, sur %4.</translation>
    </message>
    <message>
        <source>Vaylo Diary report</source>
        <translation>Rapport Vaylo Diary</translation>
    </message>
    <message>
        <source>Activity diary of an energy-limiting illness</source>
        <translation>Journal d&apos;activité d&apos;une maladie qui limite l&apos;énergie</translation>
    </message>
    <message>
        <source>Report made on %1 at %2.</source>
        <translation>Rapport fait le %1 à %2.</translation>
    </message>
    <message>
        <source>Exhaustion after busy days</source>
        <translation>Épuisement après les jours chargés</translation>
    </message>
    <message>
        <source>Activity grid</source>
        <translation>Grille d&apos;activité</translation>
    </message>
    <message>
        <source>One line a day, from midnight to midnight in 48 half-hours; each half-hour shows the level recorded for it, by its shade, darker for more activity, and by its letter. Sleep is hatched as well.</source>
        <translation>Une ligne par jour, de minuit à minuit en 48 demi-heures ; chaque demi-heure montre le niveau noté par sa teinte, plus foncée pour plus d&apos;activité, et par sa lettre. Le sommeil est aussi hachuré.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Non noté</translation>
    </message>
    <message>
        <source>Activity and exhaustion</source>
        <translation>Activité et épuisement</translation>
    </message>
    <message>
        <source>Each day&apos;s activity rating (0 to 10, the mean activity of its waking half-hours) beside its Exhaustion score, with the baselines on the same scale and a mark over each busy day. A day without bars was not recorded.</source>
        <translation>La note d&apos;activité de chaque jour (de 0 à 10, l&apos;activité moyenne de ses demi-heures d&apos;éveil) à côté de son score d&apos;épuisement, avec les niveaux de base sur la même échelle et une marque au-dessus de chaque jour chargé. Un jour sans barres n&apos;a pas été noté.</translation>
    </message>
    <message>
        <source>Activity rating</source>
        <translation>Note d&apos;activité</translation>
    </message>
    <message>
        <source>Exhaustion</source>
        <translation>Épuisement</translation>
    </message>
    <message>
        <source>Busy day: rated above the average, %1</source>
        <translation>Jour chargé : note au-dessus de la moyenne, %1</translation>
    </message>
    <message>
        <source>Calculated and estimated baseline %1</source>
        <translation>Niveau de base calculé et estimé %1</translation>
    </message>
    <message>
        <source>Calculated baseline %1</source>
        <translation>Niveau de base calculé %1</translation>
    </message>
    <message>
        <source>Estimated baseline %1</source>
        <translation>Niveau de base estimé %1</translation>
    </message>
    <message>
        <source>Rating and score</source>
        <translation>Note et score</translation>
    </message>
    <message>
        <source>Exhaustion after busy days, day by day</source>
        <translation>Épuisement après les jours chargés, jour par jour</translation>
    </message>
    <message>
        <source>Busy days</source>
        <translation>Jours chargés</translation>
    </message>
    <message>
        <source>After busy days</source>
        <translation>Après les jours chargés</translation>
    </message>
    <message>
        <source>Other days</source>
        <translation>Autres jours</translation>
    </message>
    <message>
        <source>After other days</source>
        <translation>Après les autres jours</translation>
    </message>
    <message>
        <source>Each recorded day set beside the Exhaustion score of the same day and of the one, two and three days after it, where that day was recorded too; the averages need at least %1 such pairs.</source>
        <translation>Chaque jour noté mis à côté du score d&apos;épuisement du même jour et des un, deux et trois jours suivants, quand ce jour a aussi été noté ; les moyennes demandent au moins %1 de ces paires.</translation>
    </message>
    <message>
        <source>Symptoms day by day</source>
        <translation>Symptômes jour par jour</translation>
    </message>
    <message>
        <source>Each symptom&apos;s score (0 to 10) on the days it was recorded, over the same days as the chart above; the line breaks where a day was not recorded.</source>
        <translation>Le score de chaque symptôme (de 0 à 10) les jours où il a été noté, sur les mêmes jours que le graphique ci-dessus ; la ligne s&apos;interrompt là où un jour n&apos;a pas été noté.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>No comments were written in this diary.</source>
        <translation>Aucune note n&apos;a été écrite dans ce journal.</translation>
    </message>
    <message>
        <source>Appendix: the days in figures</source>
        <translation>Annexe : les jours en chiffres</translation>
    </message>
    <message>
        <source>Every day of the diary: its activity rating (0 to 10), its hours of sleep, its energy split (cognitive, physical, emotional, social, in percent) and whether a comment was written; then each symptom&apos;s score. A dash: not recorded.</source>
        <translation>Chaque jour du journal : sa note d&apos;activité (de 0 à 10), ses heures de sommeil, sa répartition de l&apos;énergie (cognitive, physique, émotionnelle, sociale, en pourcentage) et si une note a été écrite ; puis le score de chaque symptôme. Un tiret : non noté.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Sleep (hours)</source>
        <translation>Sommeil (heures)</translation>
    </message>
    <message>
        <source>Energy C/P/E/S</source>
        <translation>Énergie C/P/É/S</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non noté</translation>
    </message>
    <message>
        <source>Vaylo Diary report, %1</source>
        <translation>Rapport Vaylo Diary, %1</translation>
    </message>
    <message>
        <source>Vaylo Diary report %1, made %2</source>
        <translation>Rapport Vaylo Diary %1, fait le %2</translation>
    </message>
    <message>
        <source>Your clinic report is saved as &quot;%1&quot; in %2.</source>
        <translation>Votre rapport pour le médecin est enregistré sous « %1 » dans %2.</translation>
    </message>
    <message>
        <source>Your clinic report is saved as &quot;%1&quot; in %2. It could not be opened here: please open it from that folder.</source>
        <translation>Votre rapport pour le médecin est enregistré sous « %1 » dans %2. Il n&apos;a pas pu s&apos;ouvrir ici : ouvrez-le depuis ce dossier.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
</context>
<context>
    <name>ClinicReportButton</name>
    <message>
        <source>Clinic report</source>
        <translation>Rapport pour le médecin</translation>
    </message>
</context>
<context>
    <name>ClinicReportTitle</name>
    <message>
        <source>Your clinic report</source>
        <translation>Votre rapport pour le médecin</translation>
    </message>
</context>
<context>
    <name>CloseIcon</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CommentsButton</name>
    <message>
        <source>Comments</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>CommentsPageView</name>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
</context>
<context>
    <name>ContinueDiaryEnergyDomains</name>
    <message>
        <source>How was your energy used on this day? Move each slider; together they can make up to 100%.</source>
        <translation>Comment votre énergie a-t-elle été utilisée ce jour-là ? Déplacez chaque curseur ; ensemble, ils peuvent faire jusqu’à 100 %.</translation>
    </message>
</context>
<context>
    <name>ContinueDiaryTitle</name>
    <message>
        <source>Choose a level below, then tap a half-hour, or sweep your finger across several. In each hour, the upper circle is its first half.</source>
        <translation>Choisissez un niveau ci-dessous, puis touchez une demi-heure, ou faites glisser le doigt sur plusieurs. Dans chaque heure, le cercle du haut est sa première moitié.</translation>
    </message>
</context>
<context>
    <name>ContinueDiaryTitle3</name>
    <message>
        <source>Anything else about this day? Write it in the box and press SAVE.</source>
        <translation>Autre chose sur ce jour ? Écrivez-le dans la zone et appuyez sur « ENREGISTRER ».</translation>
    </message>
</context>
<context>
    <name>ContinueTitle2</name>
    <message>
        <source>Continue Diary</source>
        <translation>Continuer le journal</translation>
    </message>
</context>
<context>
    <name>DateTexts</name>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>dddd MMMM d</source>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd d MMMM yyyy</translation>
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
        <translation>dddd d/M/yyyy, H&apos;h&apos;mm</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <translation>d MMMM yyyy &apos;à&apos; HH:mm</translation>
    </message>
</context>
<context>
    <name>DayFlow</name>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>DayFlowScreen</name>
    <message>
        <source>What you entered is still on the page: please press the arrow again in a moment. If it still cannot be saved, your device may be full.</source>
        <translation>Ce que vous avez saisi est toujours sur la page : appuyez de nouveau sur la flèche dans un instant. Si l&apos;enregistrement échoue encore, votre appareil est peut-être plein.</translation>
    </message>
    <message>
        <source>The activity of this day was not saved.</source>
        <translation>L&apos;activité de ce jour n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The symptom scores of this day were not saved.</source>
        <translation>Les scores de symptômes de ce jour n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>The energy split of this day was not saved.</source>
        <translation>La répartition de l&apos;énergie de ce jour n&apos;a pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>DayLevelButton</name>
    <message>
        <source>in use</source>
        <translation>choisi</translation>
    </message>
</context>
<context>
    <name>DeleteText</name>
    <message>
        <source>This erases this diary and every day recorded in it. It cannot be undone, and it will not be in the archive.

Press Delete diary to erase it and set up a new diary, or Keep diary to leave everything as it is.</source>
        <translation>Cela efface ce journal et chaque jour noté dedans. C&apos;est définitif, et il ne sera pas dans les archives.

Appuyez sur « Supprimer le journal » pour l&apos;effacer et créer un nouveau journal, ou sur « Garder le journal » pour tout laisser tel quel.</translation>
    </message>
</context>
<context>
    <name>DeleteTitle</name>
    <message>
        <source>Delete this diary?</source>
        <translation>Supprimer ce journal ?</translation>
    </message>
</context>
<context>
    <name>DiaryBackups</name>
    <message>
        <source>Vaylo Diary backup %1</source>
        <comment>the name of a backup file; %1 is its date and time</comment>
        <translation>Sauvegarde Vaylo Diary %1</translation>
    </message>
</context>
<context>
    <name>DiaryComplete</name>
    <message>
        <source>Your diary is complete</source>
        <translation>Votre journal est complet</translation>
    </message>
    <message>
        <source>Thank you for keeping it, day by day.

You can still fill in or change any of its days with Edit Date in the menu, look at your Reports, or begin a New Diary.</source>
        <translation>Merci de l&apos;avoir tenu, jour après jour.

Vous pouvez encore remplir ou modifier n&apos;importe lequel de ses jours avec « Modifier un jour » dans le menu, regarder vos rapports ou commencer un nouveau journal.</translation>
    </message>
</context>
<context>
    <name>DisclaimerTitle</name>
    <message>
        <source>Before you begin</source>
        <translation>Avant de commencer</translation>
    </message>
</context>
<context>
    <name>DownloadButton</name>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
</context>
<context>
    <name>EditCommentsBoxBG</name>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>EditDateTitle</name>
    <message>
        <source>Edit Date</source>
        <translation>Modifier un jour</translation>
    </message>
    <message>
        <source>Choose any day of your diary so far to look at it again or change what you recorded.</source>
        <translation>Choisissez n&apos;importe quel jour de votre journal pour le revoir ou modifier ce que vous avez noté.</translation>
    </message>
</context>
<context>
    <name>EmailButton</name>
    <message>
        <source>E-mail data</source>
        <translation>Envoyer les données</translation>
    </message>
</context>
<context>
    <name>EmailText</name>
    <message>
        <source>Your e-mail app will open with everything you have recorded in this diary in the message, as comma-separated text that a spreadsheet can read.

You choose who to send it to, for example your doctor. Press the arrow to go on.</source>
        <translation>Votre application de messagerie va s&apos;ouvrir avec, dans le message, tout ce que vous avez noté dans ce journal, sous forme de texte séparé par des virgules qu&apos;un tableur peut lire.

Vous choisissez à qui l&apos;envoyer, par exemple à votre médecin. Appuyez sur la flèche pour continuer.</translation>
    </message>
</context>
<context>
    <name>EmailTitle</name>
    <message>
        <source>Send your data by e-mail</source>
        <translation>Envoyer vos données par e-mail</translation>
    </message>
</context>
<context>
    <name>Energy</name>
    <message>
        <source>Cognitive Energy</source>
        <translation>Énergie cognitive</translation>
    </message>
    <message>
        <source>Physical Energy</source>
        <translation>Énergie physique</translation>
    </message>
    <message>
        <source>Emotional Energy</source>
        <translation>Énergie émotionnelle</translation>
    </message>
    <message>
        <source>Social Energy</source>
        <translation>Énergie sociale</translation>
    </message>
</context>
<context>
    <name>EnergyPieButton</name>
    <message>
        <source>Energy Domains Pie Chart</source>
        <translation>Camembert des domaines d&apos;énergie</translation>
    </message>
</context>
<context>
    <name>ErrorText01</name>
    <message>
        <source>Please choose how long to keep your diary: press 2, 3 or 4 weeks at the top of the page.

Then press Save and Continue again.</source>
        <translation>Choisissez combien de temps tenir votre journal : appuyez sur 2, 3 ou 4 semaines en haut de la page.

Puis appuyez de nouveau sur « Enregistrer et continuer ».</translation>
    </message>
</context>
<context>
    <name>ErrorText02</name>
    <message>
        <source>Please choose at least one symptom from the list, besides Exhaustion and PENE. Your own symptoms are welcome as well, but one from the list is needed. If you cannot see the list, press Listed Symptoms.

Then press Save and Continue again.</source>
        <translation>Choisissez au moins un symptôme de la liste, en plus de l&apos;épuisement et du PENE. Vos propres symptômes sont les bienvenus aussi, mais il en faut un de la liste. Si vous ne voyez pas la liste, appuyez sur « Symptômes de la liste ».

Puis appuyez de nouveau sur « Enregistrer et continuer ».</translation>
    </message>
</context>
<context>
    <name>ErrorText03</name>
    <message>
        <source>Please choose how many hours you usually sleep each night: press one of the numbers from 1 to 24.

Then press All Done again.</source>
        <translation>Choisissez combien d&apos;heures vous dormez d&apos;habitude chaque nuit : appuyez sur l&apos;un des nombres de 1 à 24.

Puis appuyez de nouveau sur « Tout est prêt ».</translation>
    </message>
</context>
<context>
    <name>ErrorText04</name>
    <message>
        <source>Please set your estimated baseline: slide the ball along the line to your best guess and let go. Letting go at the start of the line means 0%.

Then press All Done again.</source>
        <translation>Réglez votre niveau de base estimé : faites glisser la boule le long de la ligne jusqu&apos;à votre meilleure estimation et relâchez. Relâcher au début de la ligne veut dire 0 %.

Puis appuyez de nouveau sur « Tout est prêt ».</translation>
    </message>
</context>
<context>
    <name>ErrorTitle</name>
    <message>
        <source>Something is missing</source>
        <translation>Il manque quelque chose</translation>
    </message>
</context>
<context>
    <name>ExhaustionAfterActivity</name>
    <message>
        <source>on the same day</source>
        <translation>le jour même</translation>
    </message>
    <message>
        <source>one day later</source>
        <translation>un jour après</translation>
    </message>
    <message>
        <source>two days later</source>
        <translation>deux jours après</translation>
    </message>
    <message>
        <source>three days later</source>
        <translation>trois jours après</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough days yet: this needs at least %1 days with exhaustion recorded %2, and there %n so far.</source>
        <comment>%n: is 1, are 2</comment>
        <translation>
            <numerusform>Il n&apos;y a pas encore assez de jours : il faut au moins %1 jours avec l&apos;épuisement noté %2, et il y en a %n pour l&apos;instant.</numerusform>
            <numerusform>Il n&apos;y a pas encore assez de jours : il faut au moins %1 jours avec l&apos;épuisement noté %2, et il y en a %n pour l&apos;instant.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your days were all about as active as each other, so there are no most active days to set apart yet.</source>
        <translation>Vos jours ont tous été à peu près aussi actifs les uns que les autres : il n&apos;y a pas encore de jours plus actifs à distinguer.</translation>
    </message>
    <message>
        <source>On your most active days, your exhaustion averaged %1; on your other days, %2.</source>
        <translation>Vos jours les plus actifs, votre épuisement était en moyenne de %1 ; les autres jours, de %2.</translation>
    </message>
    <message>
        <source>One day after your most active days, your exhaustion averaged %1; after your other days, %2.</source>
        <translation>Un jour après vos jours les plus actifs, votre épuisement était en moyenne de %1 ; après les autres jours, de %2.</translation>
    </message>
    <message>
        <source>Two days after your most active days, your exhaustion averaged %1; after your other days, %2.</source>
        <translation>Deux jours après vos jours les plus actifs, votre épuisement était en moyenne de %1 ; après les autres jours, de %2.</translation>
    </message>
    <message>
        <source>Three days after your most active days, your exhaustion averaged %1; after your other days, %2.</source>
        <translation>Trois jours après vos jours les plus actifs, votre épuisement était en moyenne de %1 ; après les autres jours, de %2.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes on the same day as your most active days.</source>
        <translation>La hausse d&apos;épuisement la plus nette arrive le jour même de vos jours les plus actifs.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes one day after your most active days.</source>
        <translation>La hausse d&apos;épuisement la plus nette arrive un jour après vos jours les plus actifs.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes two days after your most active days.</source>
        <translation>La hausse d&apos;épuisement la plus nette arrive deux jours après vos jours les plus actifs.</translation>
    </message>
    <message>
        <source>The clearest rise in exhaustion comes three days after your most active days.</source>
        <translation>La hausse d&apos;épuisement la plus nette arrive trois jours après vos jours les plus actifs.</translation>
    </message>
    <message>
        <source>On none of these days was your exhaustion higher after your most active days than after your other days.</source>
        <translation>Aucun de ces jours, votre épuisement n&apos;a été plus élevé après vos jours les plus actifs qu&apos;après les autres jours.</translation>
    </message>
    <message>
        <source>Your most active days are those whose activity rating is above the average rating of all your recorded days, %1.</source>
        <translation>Vos jours les plus actifs sont ceux dont la note d&apos;activité dépasse la moyenne de tous vos jours notés, %1.</translation>
    </message>
    <message>
        <source>Same day</source>
        <translation>Le jour même</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <translation>
            <numerusform>%n jour après</numerusform>
            <numerusform>%n jours après</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExhaustionLabel</name>
    <message>
        <source>Exhaustion score</source>
        <translation>Score d&apos;épuisement</translation>
    </message>
</context>
<context>
    <name>FailureTitle</name>
    <message>
        <source>That did not work</source>
        <translation>Cela n&apos;a pas marché</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText</name>
    <message>
        <source>Welcome. This diary helps you see how your activity and your symptoms go together, one day at a time.

Setting up takes a few minutes. You choose how long to keep the diary and which symptoms to follow.

When you are ready, press Create New Diary.</source>
        <translation>Bienvenue. Ce journal vous aide à voir comment votre activité et vos symptômes vont ensemble, un jour à la fois.

La mise en place prend quelques minutes. Vous choisissez combien de temps tenir le journal et quels symptômes suivre.

Quand vous êtes prêt ou prête, appuyez sur « Créer un journal ».</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText2</name>
    <message>
        <source>How many weeks would you like to keep this diary?</source>
        <translation>Pendant combien de semaines voulez-vous tenir ce journal ?</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText3</name>
    <message>
        <source>Which symptoms would you like to follow? Exhaustion and PENE are always included. Choose at least one more below, and press Own Symptoms to add your own.</source>
        <translation>Quels symptômes voulez-vous suivre ? L&apos;épuisement et le PENE sont toujours inclus. Choisissez-en au moins un autre ci-dessous, et appuyez sur « Mes symptômes » pour ajouter les vôtres.</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText4</name>
    <message>
        <source>Nearly done. Would you like to record each day how your energy went on thinking, your body, your feelings and other people? You can change this later in Settings.</source>
        <translation>Presque fini. Voulez-vous noter chaque jour comment votre énergie s&apos;est répartie entre réfléchir, votre corps, vos émotions et les autres ? Vous pourrez changer cela plus tard dans les réglages.</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText5</name>
    <message>
        <source>How many hours do you usually sleep each night?</source>
        <translation>Combien d&apos;heures dormez-vous d&apos;habitude chaque nuit ?</translation>
    </message>
</context>
<context>
    <name>FirstRunIntroText6</name>
    <message>
        <source>Your estimated baseline: how much of a healthy person&apos;s daily activity can you manage now without feeling worse afterwards? Slide the ball to your best guess and let go.</source>
        <translation>Votre niveau de base estimé : quelle part de l&apos;activité quotidienne d&apos;une personne en bonne santé pouvez-vous faire maintenant sans aller plus mal ensuite ? Faites glisser la boule jusqu&apos;à votre meilleure estimation et relâchez.</translation>
    </message>
</context>
<context>
    <name>HomeNarrowView</name>
    <message>
        <source>estimated baseline</source>
        <translation>niveau de base estimé</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>niveau de base calculé</translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>AVIS</translation>
    </message>
    <message>
        <source>USER GUIDE</source>
        <translation>GUIDE D&apos;UTILISATION</translation>
    </message>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>RESTAURER UNE SAUVEGARDE</translation>
    </message>
</context>
<context>
    <name>HomeRestoreRow</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>RESTAURER UNE SAUVEGARDE</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>estimated baseline</source>
        <translation>niveau de base estimé</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>niveau de base calculé</translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>AVIS</translation>
    </message>
    <message>
        <source>USER GUIDE</source>
        <translation>GUIDE D&apos;UTILISATION</translation>
    </message>
</context>
<context>
    <name>IntroDisclaimer</name>
    <message>
        <source>This diary is a tool to help you notice patterns in your days. It does not give medical advice, and it cannot tell you what is safe for you to do.

Please talk to your doctor or care team before you change how you pace your activity.

Everything you record stays on this device. Press the arrow when you are ready.</source>
        <translation>Ce journal est un outil pour vous aider à repérer des tendances dans vos journées. Il ne donne pas de conseil médical, et il ne peut pas vous dire ce qui est sans danger pour vous.

Parlez à votre médecin ou à votre équipe soignante avant de changer votre pacing.

Tout ce que vous notez reste sur cet appareil. Appuyez sur la flèche quand vous êtes prêt ou prête.</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>LargeYellowButton</name>
    <message>
        <source>Not available</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>sleep</source>
        <translation>sommeil</translation>
    </message>
    <message>
        <source>rest</source>
        <translation>repos</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>high</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non renseigné</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sommeil</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Repos</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>LevelKey</name>
    <message>
        <source>Key: violet sleep, light blue rest, green low, yellow medium, pink high, dark grey not recorded</source>
        <translation>Légende : violet sommeil, bleu clair repos, vert faible, jaune moyen, rose élevé, gris foncé non noté</translation>
    </message>
    <message>
        <source>Key: dark blue sleep, light blue rest, green low, yellow medium, red high, grey not recorded</source>
        <translation>Légende : bleu foncé sommeil, bleu clair repos, vert faible, jaune moyen, rouge élevé, gris non noté</translation>
    </message>
    <message>
        <source>Sleep
Rest
Low
Medium
High
Not recorded</source>
        <translation>Sommeil
Repos
Faible
Moyen
Élevé
Non noté</translation>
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
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>New Diary</source>
        <translation>Nouveau journal</translation>
    </message>
    <message>
        <source>Edit Date</source>
        <translation>Modifier un jour</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>MenuArchive</name>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
</context>
<context>
    <name>MenuDiary</name>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>MenuEditDate</name>
    <message>
        <source>Edit Date</source>
        <translation>Modifier un jour</translation>
    </message>
</context>
<context>
    <name>MenuHome</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>MenuItemBase</name>
    <message>
        <source>Current screen</source>
        <translation>Écran actuel</translation>
    </message>
    <message>
        <source>You are here</source>
        <translation>Vous êtes ici</translation>
    </message>
</context>
<context>
    <name>MenuNewDiary</name>
    <message>
        <source>New Diary</source>
        <translation>Nouveau journal</translation>
    </message>
</context>
<context>
    <name>MenuReports</name>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
</context>
<context>
    <name>MenuSettings</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>NameOnReportsRow</name>
    <message>
        <source>Name on reports</source>
        <translation>Nom sur les rapports</translation>
    </message>
    <message>
        <source>Optional: printed on your clinic report</source>
        <translation>Facultatif : figure sur votre rapport</translation>
    </message>
</context>
<context>
    <name>NarrowReportTitle</name>
    <message>
        <source>Diary started %1</source>
        <translation>Journal commencé le %1</translation>
    </message>
</context>
<context>
    <name>NarrowReportsView</name>
    <message>
        <source>Activity Grid</source>
        <translation>Grille d&apos;activité</translation>
    </message>
    <message>
        <source>estimated baseline</source>
        <translation>niveau de base estimé</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>niveau de base calculé</translation>
    </message>
</context>
<context>
    <name>NewDiaryIntroText</name>
    <message>
        <source>Here you can end this diary and begin a new one.

New Diary keeps everything you have recorded. This diary moves to the archive, where you can still see all of its reports.

Delete Diary erases this diary and every day in it, then begins a new one. You will be asked first.</source>
        <translation>Ici, vous pouvez terminer ce journal et en commencer un nouveau.

« Nouveau journal » garde tout ce que vous avez noté. Ce journal passe dans les archives, où vous pouvez toujours voir tous ses rapports.

« Supprimer le journal » efface ce journal et chacun de ses jours, puis en commence un nouveau. La question vous sera posée d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>NewDiaryView</name>
    <message>
        <source>New Diary</source>
        <translation>Nouveau journal</translation>
    </message>
    <message>
        <source>DELETE DIARY</source>
        <translation>SUPPRIMER LE JOURNAL</translation>
    </message>
</context>
<context>
    <name>NextPage</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>NoArchiveWarning</name>
    <message>
        <source>There is no archived diary yet.

When you begin a new diary, the one you have now moves here, and you can still see all of its reports.</source>
        <translation>Il n&apos;y a pas encore de journal archivé.

Quand vous commencez un nouveau journal, celui que vous avez maintenant vient ici, et vous pouvez toujours voir tous ses rapports.</translation>
    </message>
</context>
<context>
    <name>NoBackupsText</name>
    <message>
        <source>There is no backup on this device yet. Put your backup file in the folder Vaylo Diary in your documents, then come back here.</source>
        <translation>Il n&apos;y a pas encore de sauvegarde sur cet appareil. Placez votre fichier de sauvegarde dans le dossier « Vaylo Diary » de vos documents, puis revenez ici.</translation>
    </message>
    <message>
        <source>There is no backup yet. Your diary is backed up by itself once a day, or you can press Back up now.</source>
        <translation>Il n&apos;y a pas encore de sauvegarde. Votre journal est sauvegardé tout seul une fois par jour, ou vous pouvez appuyer sur « Sauvegarder maintenant ».</translation>
    </message>
</context>
<context>
    <name>NoCommentsText</name>
    <message>
        <source>You have not written a comment on any day yet. Comments you write when you record a day appear here by date.</source>
        <translation>Vous n&apos;avez encore écrit de note pour aucun jour. Les notes que vous écrivez en notant un jour apparaissent ici par date.</translation>
    </message>
</context>
<context>
    <name>NoReportsWarning</name>
    <message>
        <source>Nothing to report yet</source>
        <translation>Rien à montrer pour le moment</translation>
    </message>
    <message>
        <source>Your charts appear here once you have recorded your first day. Choose Diary in the menu below to record a day.</source>
        <translation>Vos graphiques apparaissent ici dès que vous avez noté votre premier jour. Choisissez « Journal » dans le menu ci-dessous pour noter un jour.</translation>
    </message>
</context>
<context>
    <name>NothingToShow</name>
    <message>
        <source>There is nothing to show in this chart yet.

It fills in as you record your days.</source>
        <translation>Ce graphique n&apos;a encore rien à montrer.

Il se remplit à mesure que vous notez vos journées.</translation>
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
        <translation>Une image de cet écran</translation>
    </message>
</context>
<context>
    <name>RecoveredTitle</name>
    <message>
        <source>Your diary is safe</source>
        <translation>Votre journal est en sécurité</translation>
    </message>
</context>
<context>
    <name>RecoveryView</name>
    <message>
        <source>How many weeks does this diary run?</source>
        <translation>Combien de semaines dure ce journal ?</translation>
    </message>
    <message>
        <source>Enable Energy Domain?</source>
        <translation>Noter les domaines d&apos;énergie ?</translation>
    </message>
    <message>
        <source>How many hours do you sleep a night?</source>
        <translation>Combien d&apos;heures dormez-vous par nuit ?</translation>
    </message>
    <message>
        <source>Continue Diary</source>
        <translation>Continuer le journal</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Evening reminder</source>
        <translation>Rappel du soir</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Plus tôt</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Today is not recorded yet.</source>
        <translation>Aujourd&apos;hui n&apos;est pas encore noté.</translation>
    </message>
    <message>
        <source>Record today</source>
        <translation>Noter aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>ReportTitleBase</name>
    <message>
        <source>Diary started</source>
        <translation>Journal commencé</translation>
    </message>
    <message>
        <source>Diary started </source>
        <translation>Journal commencé </translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Day %1: not recorded</source>
        <translation>Jour %1 : non noté</translation>
    </message>
    <message>
        <source>Day %1: activity %2, exhaustion %3</source>
        <translation>Jour %1 : activité %2, épuisement %3</translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <comment>%2 lists each symptom and its score</comment>
        <translation>Jour %1 : %2</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Archive %1</source>
        <comment>an archived diary&apos;s chart: %1 is its name</comment>
        <translation>Archives : %1</translation>
    </message>
    <message>
        <source>There is nothing to show in this chart yet.</source>
        <translation>Ce graphique n&apos;a encore rien à montrer.</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>Activity/Exhaustion Bar Chart</source>
        <translation>Barres activité/épuisement</translation>
    </message>
    <message>
        <source>Activity/Exhaustion Line Chart</source>
        <translation>Courbes activité/épuisement</translation>
    </message>
    <message>
        <source>Activity Pie Chart</source>
        <translation>Camembert des activités</translation>
    </message>
    <message>
        <source>Please select date to view comments.</source>
        <translation>Choisissez un jour pour voir ses notes.</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Energy Domains Pie Chart</source>
        <translation>Camembert des domaines d&apos;énergie</translation>
    </message>
    <message>
        <source>Exhaustion the same day</source>
        <translation>Épuisement le jour même</translation>
    </message>
    <message numerus="yes">
        <source>Exhaustion %n day(s) later</source>
        <translation>
            <numerusform>Épuisement %n jour après</numerusform>
            <numerusform>Épuisement %n jours après</numerusform>
        </translation>
    </message>
    <message>
        <source>exhaustion the same day</source>
        <translation>épuisement le jour même</translation>
    </message>
    <message numerus="yes">
        <source>exhaustion %n day(s) later</source>
        <translation>
            <numerusform>épuisement %n jour après</numerusform>
            <numerusform>épuisement %n jours après</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1: activity %2%3, %4 %5</source>
        <comment>%3 marks a most active day, %4 says when the exhaustion %5 was</comment>
        <translation>Jour %1 : activité %2%3, %4 %5</translation>
    </message>
    <message>
        <source> (most active)</source>
        <translation> (très actif)</translation>
    </message>
    <message>
        <source>Rating and score, 0 to 10</source>
        <translation>Note et score, de 0 à 10</translation>
    </message>
    <message>
        <source>your average
activity rating</source>
        <translation>votre activité
moyenne</translation>
    </message>
    <message>
        <source>Exhaustion After Activity</source>
        <translation>Épuisement après l&apos;activité</translation>
    </message>
    <message>
        <source>Each day&apos;s activity beside your exhaustion that day or a few days after.</source>
        <translation>L&apos;activité de chaque jour à côté de votre épuisement le jour même ou quelques jours après.</translation>
    </message>
    <message>
        <source>Activity of the day</source>
        <translation>Activité du jour</translation>
    </message>
    <message>
        <source>%1: each day&apos;s activity rating and %2.</source>
        <translation>%1 : la note d&apos;activité de chaque jour et %2.</translation>
    </message>
    <message>
        <source>Please select which chart or graph you would like to view. The Activity Grid is a visual representation of the activity you have used. Each line represents one full day.  You can send your data and download your reports from this page.</source>
        <translation>Choisissez le graphique que vous voulez voir. La grille d&apos;activité montre l&apos;activité que vous avez eue. Chaque ligne est une journée entière. Depuis cette page, vous pouvez envoyer vos données et télécharger vos rapports.</translation>
    </message>
    <message>
        <source>Activity Grid</source>
        <translation>Grille d&apos;activité</translation>
    </message>
    <message>
        <source>Symptom Line Chart</source>
        <translation>Courbes des symptômes</translation>
    </message>
    <message>
        <source>Symptom Pie Chart</source>
        <translation>Camembert des symptômes</translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Your diary could not be read just now. Nothing has been changed. Please try again in a moment.</source>
        <translation>Votre journal n&apos;a pas pu être lu pour l&apos;instant. Rien n&apos;a été modifié. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Your e-mail app could not be opened. Please check that an e-mail app is set up on this device, then try again.</source>
        <translation>Votre application de messagerie n&apos;a pas pu s&apos;ouvrir. Vérifiez qu&apos;une application de messagerie est configurée sur cet appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>A picture of this screen is being saved to your photos.</source>
        <translation>Une image de cet écran est en cours d’enregistrement dans vos photos.</translation>
    </message>
    <message>
        <source>A picture of this screen is now in your photos.</source>
        <translation>Une image de cet écran est maintenant dans vos photos.</translation>
    </message>
    <message>
        <source>The picture was not saved. Please check that your device has space for photos and that this app may add them, then try again.</source>
        <translation>L&apos;image n&apos;a pas été enregistrée. Vérifiez que votre appareil a de la place pour les photos et que cette application peut en ajouter, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Activity Grid</source>
        <translation>Grille d&apos;activité</translation>
    </message>
    <message>
        <source>estimated baseline</source>
        <translation>niveau de base estimé</translation>
    </message>
    <message>
        <source>calculated baseline</source>
        <translation>niveau de base calculé</translation>
    </message>
</context>
<context>
    <name>RestoreTitle</name>
    <message>
        <source>Go back to this backup?</source>
        <translation>Revenir à cette sauvegarde ?</translation>
    </message>
</context>
<context>
    <name>RestoredTitle</name>
    <message>
        <source>Your backup is restored</source>
        <translation>Votre sauvegarde est restaurée</translation>
    </message>
</context>
<context>
    <name>RestoringTitle</name>
    <message>
        <source>Restoring your backup</source>
        <translation>Restauration de votre sauvegarde</translation>
    </message>
</context>
<context>
    <name>SettingsIntroText</name>
    <message>
        <source>Here you can change how your diary works: your energy domains, low light, the evening reminder, the language, the name on your reports and your estimated baseline. Press Save to keep a change to your energy domains or your baseline; the others are kept at once.</source>
        <translation>Ici, vous pouvez changer le fonctionnement de votre journal : vos domaines d&apos;énergie, la lumière douce, le rappel du soir, la langue, le nom sur vos rapports et votre niveau de base estimé. Appuyez sur « Enregistrer » pour garder un changement de vos domaines d&apos;énergie ou de votre niveau de base ; les autres sont gardés aussitôt.</translation>
    </message>
</context>
<context>
    <name>SettingsPageView</name>
    <message>
        <source>Enable Energy Domain?</source>
        <translation>Noter les domaines d&apos;énergie ?</translation>
    </message>
    <message>
        <source>Low light</source>
        <translation>Lumière douce</translation>
    </message>
    <message>
        <source>Estimated Baseline</source>
        <translation>Niveau de base estimé</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
</context>
<context>
    <name>SetupWizardView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>Enregistrer et continuer</translation>
    </message>
    <message>
        <source>Enable Energy Domain?</source>
        <translation>Noter les domaines d&apos;énergie ?</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>Own symptom %1</source>
        <translation>Mon symptôme %1</translation>
    </message>
</context>
<context>
    <name>SkippedTitle</name>
    <message>
        <source>Files that are not backups</source>
        <translation>Fichiers qui ne sont pas des sauvegardes</translation>
    </message>
</context>
<context>
    <name>StartupProblemView</name>
    <message>
        <source>Diary file: </source>
        <translation>Fichier du journal : </translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>AVIS</translation>
    </message>
</context>
<context>
    <name>Symptom</name>
    <message>
        <source>Exhaustion</source>
        <translation>Épuisement</translation>
    </message>
    <message>
        <source>PENE</source>
        <translation>PENE</translation>
    </message>
    <message>
        <source>Muscle Weakness</source>
        <translation>Faiblesse musculaire</translation>
    </message>
    <message>
        <source>Muscle Pain</source>
        <translation>Douleurs musculaires</translation>
    </message>
    <message>
        <source>Joint Pain</source>
        <translation>Douleurs articulaires</translation>
    </message>
    <message>
        <source>Sleep Problems</source>
        <translation>Troubles du sommeil</translation>
    </message>
    <message>
        <source>Mobility Problems</source>
        <translation>Problèmes de mobilité</translation>
    </message>
    <message>
        <source>Cognitive Problems</source>
        <translation>Troubles cognitifs</translation>
    </message>
</context>
<context>
    <name>SymptomLineChartButton</name>
    <message>
        <source>Symptom Line Chart</source>
        <translation>Courbes des symptômes</translation>
    </message>
</context>
<context>
    <name>SymptomPieChartButton</name>
    <message>
        <source>Symptom Pie Chart</source>
        <translation>Camembert des symptômes</translation>
    </message>
</context>
<context>
    <name>SymptomsPageView</name>
    <message>
        <source>More symptoms on the next page</source>
        <translation>D&apos;autres symptômes à la page suivante</translation>
    </message>
</context>
<context>
    <name>UpToDate</name>
    <message>
        <source>You are up to date: every day so far has been recorded. Well done.

To change a day, choose Edit Date in the menu.</source>
        <translation>Vous êtes à jour : chaque jour jusqu&apos;ici a été noté. Bravo.

Pour modifier un jour, choisissez « Modifier un jour » dans le menu.</translation>
    </message>
</context>
<context>
    <name>vaylo::ActivityPage</name>
    <message>
        <source>Same as %1</source>
        <comment>%1 names the day copied from</comment>
        <translation>Comme %1</translation>
    </message>
</context>
<context>
    <name>vaylo::ArchiveScreen</name>
    <message>
        <source>This diary could not be read just now. Nothing has been changed. Please try again.</source>
        <translation>Ce journal n&apos;a pas pu être lu pour l&apos;instant. Rien n&apos;a été modifié. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>vaylo::BackupsScreen</name>
    <message>
        <source>Backup of %1</source>
        <comment>%1 is the date and time the backup was made</comment>
        <translation>Sauvegarde du %1</translation>
    </message>
    <message numerus="yes">
        <source>%n diary(s)</source>
        <translation>
            <numerusform>%n journal</numerusform>
            <numerusform>%n journaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) recorded</source>
        <translation>
            <numerusform>%n jour noté</numerusform>
            <numerusform>%n jours notés</numerusform>
        </translation>
    </message>
    <message>
        <source>a file in your documents</source>
        <translation>un fichier dans vos documents</translation>
    </message>
    <message>
        <source>Your diaries will be as they were on %1: %2. What you have now is kept as a backup first, so you can come back to it.

Press Restore to go back to this backup, or Keep current to leave everything as it is.</source>
        <translation>Vos journaux seront tels qu&apos;ils étaient le %1 : %2. Ce que vous avez maintenant est d&apos;abord gardé en sauvegarde, pour que vous puissiez y revenir.

Appuyez sur « Restaurer » pour revenir à cette sauvegarde, ou sur « Garder l&apos;actuel » pour tout laisser tel quel.</translation>
    </message>
    <message>
        <source>Your diary will continue from this backup of %1: %2.

Press Restore to continue from it, or Keep current to leave this device as it is.</source>
        <translation>Votre journal reprendra à partir de cette sauvegarde du %1 : %2.

Appuyez sur « Restaurer » pour reprendre à partir d&apos;elle, ou sur « Garder l&apos;actuel » pour laisser cet appareil tel quel.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Garder l&apos;actuel</translation>
    </message>
    <message>
        <source>This backup could not be restored. Nothing was changed: your diary is as it was. Please make sure your device has some free space, then try again.</source>
        <translation>Cette sauvegarde n&apos;a pas pu être restaurée. Rien n&apos;a été modifié : votre journal est tel qu&apos;il était. Libérez un peu d&apos;espace sur votre appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>Your diary is as it was on %1. Press Continue Diary to go on with it.</source>
        <translation>Votre journal est tel qu&apos;il était le %1. Appuyez sur « Continuer le journal » pour le poursuivre.</translation>
    </message>
    <message>
        <source>Your backup file could not be saved. Your diary is as it was. Please make sure your device has some free space, then press Save backup file again.</source>
        <translation>Votre fichier de sauvegarde n&apos;a pas pu être enregistré. Votre journal est tel qu&apos;il était. Libérez un peu d&apos;espace sur votre appareil, puis appuyez de nouveau sur « Enregistrer un fichier de sauvegarde ».</translation>
    </message>
    <message>
        <source>You find it here:
%1

Keep a copy somewhere safe, such as another device. On a new device, put it in the folder Vaylo Diary in your documents, open the app and press RESTORE BACKUP.</source>
        <translation>Vous le trouverez ici :
%1

Gardez-en une copie en lieu sûr, par exemple sur un autre appareil. Sur un nouvel appareil, placez-le dans le dossier « Vaylo Diary » de vos documents, ouvrez l&apos;application et appuyez sur « RESTAURER UNE SAUVEGARDE ».</translation>
    </message>
    <message>
        <source>Before restoring, %1</source>
        <comment>%1 is the date and time of the state a restore replaced</comment>
        <translation>Avant la restauration, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1</source>
        <translation>
            <numerusform>%n fichier dans %1</numerusform>
            <numerusform>%n fichiers dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n in your backups</source>
        <translation>
            <numerusform>et %n dans vos sauvegardes</numerusform>
            <numerusform>et %n dans vos sauvegardes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in your backups</source>
        <translation>
            <numerusform>%n fichier dans vos sauvegardes</numerusform>
            <numerusform>%n fichiers dans vos sauvegardes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>could not be read as %n backup(s)</source>
        <comment>the end of: 2 files in ... could not be read as backups</comment>
        <translation>
            <numerusform>n&apos;a pas pu être lu comme sauvegarde</numerusform>
            <numerusform>n&apos;ont pas pu être lus comme sauvegardes</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking at your backups…</source>
        <translation>Examen de vos sauvegardes…</translation>
    </message>
    <message>
        <source>These files are left as they are. A backup that Vaylo Diary made and that is whole is listed; you can remove the others.</source>
        <translation>Ces fichiers restent tels quels. Une sauvegarde complète faite par Vaylo Diary est listée ; vous pouvez supprimer les autres.</translation>
    </message>
    <message>
        <source>Your backup file could not be saved, because its folder cannot be written on this device. Your diary is as it was. Please make sure the folder can be written, then press Save backup file again.</source>
        <translation>Votre fichier de sauvegarde n&apos;a pas pu être enregistré, car son dossier ne peut pas être écrit sur cet appareil. Votre journal est tel qu&apos;il était. Assurez-vous que le dossier peut être écrit, puis appuyez de nouveau sur « Enregistrer un fichier de sauvegarde ».</translation>
    </message>
    <message>
        <source>No backup could be made, because its folder cannot be written on this device. Your diary is as it was. Please make sure the folder can be written, then press Back up now again.</source>
        <translation>Aucune sauvegarde n&apos;a pu être faite, car son dossier ne peut pas être écrit sur cet appareil. Votre journal est tel qu&apos;il était. Assurez-vous que le dossier peut être écrit, puis appuyez de nouveau sur « Sauvegarder maintenant ».</translation>
    </message>
    <message>
        <source>No backup could be made. Your diary is as it was. Please make sure your device has some free space, then press Back up now again.</source>
        <translation>Aucune sauvegarde n&apos;a pu être faite. Votre journal est tel qu&apos;il était. Libérez un peu d&apos;espace sur votre appareil, puis appuyez de nouveau sur « Sauvegarder maintenant ».</translation>
    </message>
    <message>
        <source>Your backup of %1 is being checked and restored. This can take a moment; please keep the app open.</source>
        <translation>Votre sauvegarde du %1 est vérifiée et restaurée. Cela peut prendre un moment ; gardez l&apos;application ouverte.</translation>
    </message>
    <message>
        <source>Restoring your backup…</source>
        <translation>Restauration de votre sauvegarde…</translation>
    </message>
    <message>
        <source>This backup could not be restored, because the diary&apos;s folder cannot be written on this device. Nothing was changed: your diary is as it was.</source>
        <translation>Cette sauvegarde n&apos;a pas pu être restaurée, car le dossier du journal ne peut pas être écrit sur cet appareil. Rien n&apos;a été modifié : votre journal est tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Your diary is as it was on %1. What you had before is kept in your backups, first in the list as “Before restoring”.</source>
        <translation>Votre journal est tel qu&apos;il était le %1. Ce que vous aviez avant est gardé dans vos sauvegardes, en tête de liste sous « Avant la restauration ».</translation>
    </message>
    <message>
        <source>Making your backup…</source>
        <translation>Création de votre sauvegarde…</translation>
    </message>
    <message>
        <source>Saving your backup file…</source>
        <translation>Enregistrement de votre fichier de sauvegarde…</translation>
    </message>
</context>
<context>
    <name>vaylo::BottomMenu</name>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
</context>
<context>
    <name>vaylo::CommentBox</name>
    <message>
        <source>The comment of this day could not be read just now, so it cannot be changed on this page. Everything else of the day is saved. You can see and change the comment later with Edit Date in the menu.</source>
        <translation>La note de ce jour n&apos;a pas pu être lue pour l&apos;instant : elle ne peut pas être modifiée sur cette page. Tout le reste de la journée est enregistré. Vous pourrez voir et modifier la note plus tard avec « Modifier un jour » dans le menu.</translation>
    </message>
    <message>
        <source>The comment of this day could not be read, so it cannot be changed now.</source>
        <translation>La note de ce jour n&apos;a pas pu être lue : elle ne peut pas être modifiée maintenant.</translation>
    </message>
    <message>
        <source>Your comment was not saved. It is still in the box: please press SAVE again in a moment. If it still cannot be saved, your device may be full.</source>
        <translation>Votre note n&apos;a pas été enregistrée. Elle est toujours dans la zone de texte : appuyez de nouveau sur « ENREGISTRER » dans un instant. Si l&apos;enregistrement échoue encore, votre appareil est peut-être plein.</translation>
    </message>
    <message>
        <source>Enter comments here.</source>
        <translation>Écrivez vos notes ici.</translation>
    </message>
    <message>
        <source>SAVED</source>
        <translation>ENREGISTRÉ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
</context>
<context>
    <name>vaylo::DayFlowScreen</name>
    <message>
        <source>This day could not be read from your diary just now, so the next page cannot open. Nothing has been lost. Please try again in a moment.</source>
        <translation>Ce jour n&apos;a pas pu être lu dans votre journal pour l&apos;instant : la page suivante ne peut pas s&apos;ouvrir. Rien n&apos;a été perdu. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Days listed below are not yet completed for the current diary. Please select which you would like to update.</source>
        <translation>Les jours ci-dessous ne sont pas encore remplis dans votre journal actuel. Choisissez celui que vous voulez compléter.</translation>
    </message>
</context>
<context>
    <name>vaylo::HomeScreen</name>
    <message>
        <source>The web page could not be opened. Please check that your device has a web browser, then try again.</source>
        <translation>La page web n&apos;a pas pu s&apos;ouvrir. Vérifiez que votre appareil a un navigateur web, puis réessayez.</translation>
    </message>
    <message>
        <source>Your device could not save that you have read this note, so you may see it again next time. Everything else is as it was.</source>
        <translation>Votre appareil n&apos;a pas pu enregistrer que vous avez lu cette note : vous la reverrez peut-être la prochaine fois. Tout le reste est tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>CREATE NEW DIARY</source>
        <translation>CRÉER UN JOURNAL</translation>
    </message>
    <message>
        <source>CONTINUE DIARY</source>
        <translation>CONTINUER LE JOURNAL</translation>
    </message>
</context>
<context>
    <name>vaylo::NewDiaryPage</name>
    <message>
        <source>Your diary was not deleted, because a backup of it could not be made first. Nothing has been changed. Please check that your device has free space, then try again.</source>
        <translation>Votre journal n&apos;a pas été supprimé, car aucune sauvegarde n&apos;a pu en être faite d&apos;abord. Rien n&apos;a été modifié. Vérifiez que votre appareil a de l&apos;espace libre, puis réessayez.</translation>
    </message>
    <message>
        <source>Delete diary</source>
        <translation>Supprimer le journal</translation>
    </message>
    <message>
        <source>Keep diary</source>
        <translation>Garder le journal</translation>
    </message>
    <message>
        <source>Your diaries could not be read just now, so nothing has been changed. Please close the app, open it again and try once more.</source>
        <translation>Vos journaux n&apos;ont pas pu être lus pour l&apos;instant : rien n&apos;a été modifié. Fermez l&apos;application, rouvrez-la et réessayez.</translation>
    </message>
    <message>
        <source>A new diary cannot be started: your diary file holds a diary number so large that no number is left for a new one, which means the file is damaged. Nothing has been changed. Please contact us through Feedback on the home screen.</source>
        <translation>Un nouveau journal ne peut pas être commencé : votre fichier de journal contient un numéro de journal si grand qu&apos;il n&apos;en reste aucun pour un nouveau, ce qui veut dire que le fichier est endommagé. Rien n&apos;a été modifié. Contactez-nous avec « Avis » sur l&apos;écran d&apos;accueil.</translation>
    </message>
    <message>
        <source>Your diary could not be deleted, because your device could not save the change. Nothing has been deleted. Please check that your device has free space, then try again.</source>
        <translation>Votre journal n&apos;a pas pu être supprimé, car votre appareil n&apos;a pas pu enregistrer le changement. Rien n&apos;a été supprimé. Vérifiez que votre appareil a de l&apos;espace libre, puis réessayez.</translation>
    </message>
    <message>
        <source>Your diary could not be deleted, because your device could not save the change. A new diary has been started, and the old one is kept in the archive.</source>
        <translation>Votre journal n&apos;a pas pu être supprimé, car votre appareil n&apos;a pas pu enregistrer le changement. Un nouveau journal a été commencé, et l&apos;ancien est gardé dans les archives.</translation>
    </message>
</context>
<context>
    <name>vaylo::RecoveryPage</name>
    <message>
        <source>Three answers were kept only in your settings: please check them. The choices already made are what your recorded days suggest.</source>
        <translation>Trois réponses étaient gardées seulement dans vos réglages : veuillez les vérifier. Les choix déjà faits sont ceux que suggèrent vos jours notés.</translation>
    </message>
    <message>
        <source>Your diary is safe.</source>
        <translation>Votre journal est en sécurité.</translation>
    </message>
    <message>
        <source>Your diary that began on %1 is safe.</source>
        <translation>Votre journal commencé le %1 est en sécurité.</translation>
    </message>
    <message>
        <source>Your answers were not saved, because this device could not store your settings. They are still on this page. Please make sure your device has some free space, then press Continue Diary again.</source>
        <translation>Vos réponses n&apos;ont pas été enregistrées, car cet appareil n&apos;a pas pu garder vos réglages. Elles sont toujours sur cette page. Libérez un peu d&apos;espace sur votre appareil, puis appuyez de nouveau sur « Continuer le journal ».</translation>
    </message>
</context>
<context>
    <name>vaylo::ReportsScreen</name>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This diary has no estimated baseline stored, so no baseline could be worked out from its records: it counts as 0%.</source>
        <translation>Aucun niveau de base estimé n&apos;est gardé pour ce journal : aucun niveau de base n&apos;a pu être calculé à partir de ses jours. Il compte pour 0 %.</translation>
    </message>
</context>
<context>
    <name>vaylo::SettingsPage</name>
    <message>
        <source>Your settings were not saved. They still count until you close the app. Please make sure your device has some free space, then press Save again.</source>
        <translation>Vos réglages n&apos;ont pas été enregistrés. Ils restent valables jusqu&apos;à ce que vous fermiez l&apos;application. Libérez un peu d&apos;espace sur votre appareil, puis appuyez de nouveau sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>Your settings were saved. Your calculated baseline could not be worked out just now; it will be the next time you open the app.</source>
        <translation>Vos réglages ont été enregistrés. Votre niveau de base calculé n&apos;a pas pu être établi pour l&apos;instant ; il le sera la prochaine fois que vous ouvrirez l&apos;application.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Device language</source>
        <translation>Langue de l&apos;appareil</translation>
    </message>
    <message>
        <source>Your language choice was not saved, so it counts only until you close the app. Please make sure your device has some free space, then choose it again.</source>
        <translation>Votre choix de langue n&apos;a pas été enregistré : il ne vaut que jusqu&apos;à ce que vous fermiez l&apos;application. Libérez un peu d&apos;espace sur votre appareil, puis choisissez-la de nouveau.</translation>
    </message>
    <message>
        <source>Your name for reports was not kept. Please make sure your device has some free space, then try again.</source>
        <translation>Votre nom pour les rapports n&apos;a pas été gardé. Libérez un peu d&apos;espace sur votre appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>On this device the reminder can only come while the diary is open.</source>
        <translation>Sur cet appareil, le rappel ne peut venir que lorsque le journal est ouvert.</translation>
    </message>
    <message>
        <source>Your reminder choice was not saved. Please make sure your device has some free space, then try again.</source>
        <translation>Votre choix de rappel n&apos;a pas été enregistré. Libérez un peu d&apos;espace sur votre appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>Your reminder time was not saved. Please make sure your device has some free space, then try again.</source>
        <translation>L&apos;heure de votre rappel n&apos;a pas été enregistrée. Libérez un peu d&apos;espace sur votre appareil, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>vaylo::SetupWizard</name>
    <message>
        <source>Your new diary was not saved, because your diary file could not be read just now. Your choices are still on this page. Please press All Done again.</source>
        <translation>Votre nouveau journal n&apos;a pas été enregistré, car votre fichier de journal n&apos;a pas pu être lu pour l&apos;instant. Vos choix sont toujours sur cette page. Appuyez de nouveau sur « Tout est prêt ».</translation>
    </message>
    <message>
        <source>Your new diary cannot be saved: your diary file holds a diary number so large that no number is left for a new one, which means the file is damaged. Please contact us through Feedback on the home screen.</source>
        <translation>Votre nouveau journal ne peut pas être enregistré : votre fichier de journal contient un numéro de journal si grand qu&apos;il n&apos;en reste aucun pour un nouveau, ce qui veut dire que le fichier est endommagé. Contactez-nous avec « Avis » sur l&apos;écran d&apos;accueil.</translation>
    </message>
    <message>
        <source>Your new diary was not saved, because this device could not store its settings. Your choices are still on this page. Please make sure your device has some free space, then press All Done again.</source>
        <translation>Votre nouveau journal n&apos;a pas été enregistré, car cet appareil n&apos;a pas pu garder ses réglages. Vos choix sont toujours sur cette page. Libérez un peu d&apos;espace sur votre appareil, puis appuyez de nouveau sur « Tout est prêt ».</translation>
    </message>
    <message>
        <source>Your new diary was not saved, because it could not be written on this device. Your choices are still on this page. Please make sure your device has some free space, then press All Done again.</source>
        <translation>Votre nouveau journal n&apos;a pas été enregistré, car il n&apos;a pas pu être écrit sur cet appareil. Vos choix sont toujours sur cette page. Libérez un peu d&apos;espace sur votre appareil, puis appuyez de nouveau sur « Tout est prêt ».</translation>
    </message>
    <message>
        <source>Enter Your Own Symptom</source>
        <translation>Saisissez votre symptôme</translation>
    </message>
    <message>
        <source>Own Symptoms</source>
        <translation>Mes symptômes</translation>
    </message>
    <message>
        <source>Listed Symptoms</source>
        <translation>Symptômes de la liste</translation>
    </message>
    <message>
        <source>Your new diary was not started, because a backup of your diary could not be made first. Your choices are still on this page. Please check that your device has free space, then press All Done again.</source>
        <translation>Votre nouveau journal n&apos;a pas été commencé, car aucune sauvegarde de votre journal n&apos;a pu être faite d&apos;abord. Vos choix sont toujours sur cette page. Vérifiez que votre appareil a de l&apos;espace libre, puis appuyez de nouveau sur « Tout est prêt ».</translation>
    </message>
</context>
<context>
    <name>vaylo::StartupProblemScreen</name>
    <message>
        <source>Your diary could not be created</source>
        <translation>Votre journal n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Your diary could not be opened</source>
        <translation>Votre journal n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>There was no room to create your diary file, or the app may not write to its folder. Please free some space on your device, then open the app again.</source>
        <translation>Il n&apos;y avait pas de place pour créer votre fichier de journal, ou l&apos;application n&apos;a pas le droit d&apos;écrire dans son dossier. Libérez un peu d&apos;espace sur votre appareil, puis rouvrez l&apos;application.</translation>
    </message>
    <message>
        <source>The diary file on this device is damaged or is not a Vaylo Diary file. It has been left exactly as it is, so nothing in it is lost. Please contact us before you do anything else, and we will help.</source>
        <translation>Le fichier de journal de cet appareil est endommagé ou n&apos;est pas un fichier Vaylo Diary. Il a été laissé exactement tel quel : rien de ce qu&apos;il contient n&apos;est perdu. Contactez-nous avant de faire quoi que ce soit d&apos;autre, et nous vous aiderons.</translation>
    </message>
</context>
<context>
    <name>vaylo::SymptomsPage</name>
    <message>
        <source>Please move the slider to best represent your symptom levels. Zero (0) means no problems. Ten (10) means severe problems.</source>
        <translation>Placez chaque curseur selon le niveau de vos symptômes. Zéro (0) veut dire aucun problème, dix (10) des problèmes sévères.</translation>
    </message>
</context>
<context>
    <name>vaylo::VayloDiary</name>
    <message>
        <source>Your settings file could not be read, so it was put aside and kept.</source>
        <translation>Votre fichier de réglages n&apos;a pas pu être lu : il a été mis de côté et gardé.</translation>
    </message>
    <message>
        <source>Your settings file was missing.</source>
        <translation>Votre fichier de réglages manquait.</translation>
    </message>
    <message>
        <source>Your settings named a diary that your diary file does not hold.</source>
        <translation>Vos réglages indiquaient un journal que votre fichier de journal ne contient pas.</translation>
    </message>
    <message>
        <source>No diary had been set up in your diary file, so nothing recorded is lost. You can start a new diary now.</source>
        <translation>Aucun journal n&apos;avait été créé dans votre fichier de journal : rien de ce que vous avez noté n&apos;est perdu. Vous pouvez commencer un nouveau journal maintenant.</translation>
    </message>
    <message>
        <source>an unknown day</source>
        <translation>un jour inconnu</translation>
    </message>
    <message numerus="yes">
        <source>Your diary that began on %1 has been brought back with its %n recorded day(s) and its symptoms, and its length, sleep hours and energy domains from your backup of %2. Nothing recorded is lost.</source>
        <translation>
            <numerusform>Votre journal commencé le %1 a été retrouvé avec son %n jour noté et ses symptômes, ainsi que sa durée, vos heures de sommeil et les domaines d&apos;énergie de votre sauvegarde du %2. Rien de ce que vous avez noté n&apos;est perdu.</numerusform>
            <numerusform>Votre journal commencé le %1 a été retrouvé avec ses %n jours notés et ses symptômes, ainsi que sa durée, vos heures de sommeil et les domaines d&apos;énergie de votre sauvegarde du %2. Rien de ce que vous avez noté n&apos;est perdu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your diary that began on %1 has been brought back with its %n recorded day(s) and its symptoms. Nothing recorded is lost. Please check the three answers on this page, which only your settings held, then press Continue Diary.</source>
        <translation>
            <numerusform>Votre journal commencé le %1 a été retrouvé avec son %n jour noté et ses symptômes. Rien de ce que vous avez noté n&apos;est perdu. Vérifiez les trois réponses de cette page, que seuls vos réglages gardaient, puis appuyez sur « Continuer le journal ».</numerusform>
            <numerusform>Votre journal commencé le %1 a été retrouvé avec ses %n jours notés et ses symptômes. Rien de ce que vous avez noté n&apos;est perdu. Vérifiez les trois réponses de cette page, que seuls vos réglages gardaient, puis appuyez sur « Continuer le journal ».</numerusform>
        </translation>
    </message>
    <message>
        <source>Your settings could not be saved on this device just now, so this may be asked again when the app opens. Please make sure your device has some free space.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés sur cet appareil pour l&apos;instant : la question reviendra peut-être à l&apos;ouverture de l&apos;application. Libérez un peu d&apos;espace sur votre appareil.</translation>
    </message>
    <message>
        <source>Your Low light choice was not saved, so it counts only until you close the app. Please make sure your device has some free space, then press Low light again.</source>
        <translation>Votre choix « Lumière douce » n&apos;a pas été enregistré : il ne vaut que jusqu&apos;à ce que vous fermiez l&apos;application. Libérez un peu d&apos;espace sur votre appareil, puis appuyez de nouveau sur « Lumière douce ».</translation>
    </message>
    <message>
        <source>Your diary could not be read just now. Nothing has been changed. Please close the app and open it again.</source>
        <translation>Votre journal n&apos;a pas pu être lu pour l&apos;instant. Rien n&apos;a été modifié. Fermez l&apos;application, puis rouvrez-la.</translation>
    </message>
    <message>
        <source>Your diary that began on %1 has been brought back with its symptoms, and its length, sleep hours and energy domains from your backup of %2. Nothing recorded is lost.</source>
        <translation>Votre journal commencé le %1 a été retrouvé avec ses symptômes, ainsi que sa durée, vos heures de sommeil et les domaines d&apos;énergie de votre sauvegarde du %2. Rien de ce que vous avez noté n&apos;est perdu.</translation>
    </message>
    <message>
        <source>Your diary that began on %1 has been brought back with its symptoms. Nothing recorded is lost. Please check the three answers on this page, which only your settings held, then press Continue Diary.</source>
        <translation>Votre journal commencé le %1 a été retrouvé avec ses symptômes. Rien de ce que vous avez noté n&apos;est perdu. Vérifiez les trois réponses de cette page, que seuls vos réglages gardaient, puis appuyez sur « Continuer le journal ».</translation>
    </message>
</context>
</TS>
