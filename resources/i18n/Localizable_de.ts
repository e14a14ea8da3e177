<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Localizable</name>
    <message id="app.name">
        <source>Brevant</source>
        <translation>Brevant</translation>
    </message>
    <message id="button.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="error.store.title">
        <source>Your data could not be opened</source>
        <translation>Deine Daten konnten nicht geöffnet werden</translation>
    </message>
    <message id="error.store.description">
        <source>Brevant could not read its data file. The file has been left exactly as it was. Until this is resolved, changes you make cannot be saved.</source>
        <translation>Brevant konnte seine Datendatei nicht lesen. Die Datei bleibt unverändert erhalten. Bis das Problem behoben ist, können Änderungen nicht gespeichert werden.</translation>
    </message>
    <message id="title.summary">
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message id="habit.name.default">
        <source>My Habit</source>
        <translation>Meine Gewohnheit</translation>
    </message>
    <message id="habit.name.alcohol">
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message id="habit.name.smoking">
        <source>Smoking</source>
        <translation>Rauchen</translation>
    </message>
    <message id="habit.name.drugs">
        <source>Drugs</source>
        <translation>Drogen</translation>
    </message>
    <message id="habit.name.pills">
        <source>Pills</source>
        <translation>Tabletten</translation>
    </message>
    <message id="habit.name.porn">
        <source>Porn</source>
        <translation>Pornos</translation>
    </message>
    <message id="habit.name.weed">
        <source>Weed</source>
        <translation>Gras</translation>
    </message>
    <message id="habit.name.procrastination">
        <source>Procrastination</source>
        <translation>Prokrastination</translation>
    </message>
    <message id="habit.name.games">
        <source>Video Games</source>
        <translation>Videospiele</translation>
    </message>
    <message id="habit.name.gambling">
        <source>Gambling</source>
        <translation>Glücksspiel</translation>
    </message>
    <message id="habit.name.tv">
        <source>TV</source>
        <translation>Fernsehen</translation>
    </message>
    <message id="habit.name.shopping">
        <source>Shopping</source>
        <translation>Shopping</translation>
    </message>
    <message id="habit.name.facebook">
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message id="habit.name.twitter">
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message id="habit.name.instagram">
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message id="habit.name.reddit">
        <source>Reddit</source>
        <translation>Reddit</translation>
    </message>
    <message id="habit.name.youtube">
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message id="habit.name.fastfood">
        <source>Fast Food</source>
        <translation>Fast Food</translation>
    </message>
    <message id="habit.name.sugar">
        <source>Sugar</source>
        <translation>Zucker</translation>
    </message>
    <message id="habit.name.overeating">
        <source>Overeating</source>
        <translation>Überessen</translation>
    </message>
    <message id="habit.name.meat">
        <source>Meat</source>
        <translation>Fleisch</translation>
    </message>
    <message id="habit.name.soda">
        <source>Soda</source>
        <translation>Limonade</translation>
    </message>
    <message id="habit.name.coffee">
        <source>Coffee</source>
        <translation>Kaffee</translation>
    </message>
    <message id="habit.name.cursing">
        <source>Cursing</source>
        <translation>Fluchen</translation>
    </message>
    <message id="habit.name.lie">
        <source>Lying</source>
        <translation>Lügen</translation>
    </message>
    <message id="habit.name.quarrel">
        <source>Quarrelling</source>
        <translation>Streiten</translation>
    </message>
    <message id="affirmations.default.1">
        <source>I am stronger than my cravings.</source>
        <translation>Ich bin stärker als mein Verlangen.</translation>
    </message>
    <message id="affirmations.default.2">
        <source>Every day I stay free is a victory.</source>
        <translation>Jeder freie Tag ist ein Sieg.</translation>
    </message>
    <message id="affirmations.default.3">
        <source>I choose my health and my future.</source>
        <translation>Ich entscheide mich für meine Gesundheit und meine Zukunft.</translation>
    </message>
    <message id="affirmations.default.4">
        <source>I am proud of how far I've come.</source>
        <translation>Ich bin stolz darauf, wie weit ich gekommen bin.</translation>
    </message>
    <message id="format.achieved.goal">
        <source>%1 reached!</source>
        <translation>%1 erreicht!</translation>
    </message>
    <message id="motivational.shout.1">
        <source>Keep it up!</source>
        <translation>Weiter so!</translation>
    </message>
    <message id="motivational.shout.2">
        <source>You're doing great!</source>
        <translation>Du machst das großartig!</translation>
    </message>
    <message id="motivational.shout.3">
        <source>One day at a time.</source>
        <translation>Ein Tag nach dem anderen.</translation>
    </message>
    <message id="motivational.shout.4">
        <source>Be proud of yourself!</source>
        <translation>Sei stolz auf dich!</translation>
    </message>
    <message id="motivational.shout.5">
        <source>Every step counts.</source>
        <translation>Jeder Schritt zählt.</translation>
    </message>
    <message id="button.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="button.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="error.generic.title">
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message id="error.generic.description">
        <source>That did not work. Please try again.</source>
        <translation>Das hat nicht geklappt. Bitte versuche es noch einmal.</translation>
    </message>
    <message id="label.timertype.abstinence">
        <source>Without it for</source>
        <translation>Frei seit</translation>
    </message>
    <message id="label.timertype.remaining">
        <source>Left to your goal</source>
        <translation>Bis zum Ziel</translation>
    </message>
    <message id="format.current.goal">
        <source>Current goal: %1</source>
        <translation>Aktuelles Ziel: %1</translation>
    </message>
    <message id="action.habit.diary.entry">
        <source>New diary entry</source>
        <translation>Neuer Tagebucheintrag</translation>
    </message>
    <message id="action.habit.share">
        <source>Share progress</source>
        <translation>Fortschritt teilen</translation>
    </message>
    <message id="action.habit.settings">
        <source>Habit settings</source>
        <translation>Gewohnheit einstellen</translation>
    </message>
    <message id="button.edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="rater.title">
        <source>Enjoying Brevant?</source>
        <translation>Gefällt dir Brevant?</translation>
    </message>
    <message id="rater.label.money">
        <source>Money saved</source>
        <translation>Gespartes Geld</translation>
    </message>
    <message id="rater.label.time">
        <source>Time saved</source>
        <translation>Gewonnene Zeit</translation>
    </message>
    <message id="rater.fallback">
        <source>Every day without it is a win worth celebrating.</source>
        <translation>Jeder Tag ohne ist ein Erfolg, den du feiern kannst.</translation>
    </message>
    <message id="rater.cta.title">
        <source>Would you rate the app?</source>
        <translation>Magst du die App bewerten?</translation>
    </message>
    <message id="rater.cta.subtitle">
        <source>A few stars help others find their way out, too.</source>
        <translation>Ein paar Sterne helfen anderen, ebenfalls loszukommen.</translation>
    </message>
    <message id="rater.button.rate">
        <source>Rate Brevant</source>
        <translation>Brevant bewerten</translation>
    </message>
    <message id="rater.button.notNow">
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message id="rater.button.dontAsk">
        <source>Don&#x27;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message id="title.section.current.goal">
        <source>Current goal</source>
        <translation>Aktuelles Ziel</translation>
    </message>
    <message id="title.alert.timewasted">
        <source>Time spent per day</source>
        <translation>Zeitaufwand pro Tag</translation>
    </message>
    <message id="title.alert.habit.name">
        <source>Habit name</source>
        <translation>Name der Gewohnheit</translation>
    </message>
    <message id="title.alert.lasttime.picker">
        <source>When did you last give in?</source>
        <translation>Wann bist du zuletzt schwach geworden?</translation>
    </message>
    <message id="title.alert.currency.picker">
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message id="message.empty.state.diary">
        <source>No entries yet. Your notes and relapses will appear here.</source>
        <translation>Noch keine Einträge. Deine Notizen und Rückfälle erscheinen hier.</translation>
    </message>
    <message id="title.diary">
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message id="tab.title.overview">
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message id="tab.title.statistic">
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message id="tab.title.incentives">
        <source>Incentives</source>
        <translation>Belohnungen</translation>
    </message>
    <message id="tab.title.motivation">
        <source>Motivation</source>
        <translation>Motivation</translation>
    </message>
    <message id="tab.title.settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="accessibility.quote.close">
        <source>Close quote</source>
        <translation>Zitat schließen</translation>
    </message>
    <message id="accessibility.settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="accessibility.habit.add">
        <source>Add habit</source>
        <translation>Gewohnheit hinzufügen</translation>
    </message>
    <message id="title.alert.error.illegal">
        <source>Not possible</source>
        <translation>Nicht möglich</translation>
    </message>
    <message id="message.alert.error.future.date">
        <source>That day hasn't come yet. You can add entries for today and earlier days.</source>
        <translation>Dieser Tag ist noch nicht gekommen. Einträge gehen für heute und frühere Tage.</translation>
    </message>
    <message id="overview.card.goals">
        <source>All goals</source>
        <translation>Alle Ziele</translation>
    </message>
    <message id="overview.button.reset">
        <source>I relapsed</source>
        <translation>Rückfall eintragen</translation>
    </message>
    <message id="overview.card.share">
        <source>Share your progress</source>
        <translation>Fortschritt teilen</translation>
    </message>
    <message id="overview.label.affirmations">
        <source>Affirmations</source>
        <translation>Affirmationen</translation>
    </message>
    <message id="accessibility.overview.ring">
        <source>Progress to the current goal, open affirmations</source>
        <translation>Fortschritt zum aktuellen Ziel, Affirmationen öffnen</translation>
    </message>
    <message id="accessibility.calendar.previous">
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message id="accessibility.calendar.next">
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message id="accessibility.calendar.day.reset">
        <source>%1, relapse</source>
        <translation>%1, Rückfall</translation>
    </message>
    <message id="accessibility.calendar.day.entries">
        <source>%1, diary entries: %2</source>
        <translation>%1, Tagebucheinträge: %2</translation>
    </message>
    <message id="notification.permission.title">
        <source>Celebrate every goal</source>
        <translation>Feiere jedes Ziel</translation>
    </message>
    <message id="notification.permission.message">
        <source>Brevant can tell you the moment you reach a goal, with a few words of encouragement. Nothing else.</source>
        <translation>Brevant sagt dir Bescheid, sobald du ein Ziel erreichst, mit ein paar aufmunternden Worten. Sonst nichts.</translation>
    </message>
    <message id="notification.permission.allow">
        <source>Allow notifications</source>
        <translation>Mitteilungen erlauben</translation>
    </message>
    <message id="notification.permission.later">
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message id="title.habit.selection">
        <source>What do you want to quit?</source>
        <translation>Was möchtest du aufgeben?</translation>
    </message>
    <message id="button.back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="button.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="button.next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="label.habit.creation.step">
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message id="title.habit.creation.step1">
        <source>Name and icon</source>
        <translation>Name und Symbol</translation>
    </message>
    <message id="title.habit.creation.step1.question">
        <source>What do you call it?</source>
        <translation>Wie nennst du sie?</translation>
    </message>
    <message id="label.habit.creation.step1.hint">
        <source>Give your habit a name and an icon you will recognise at a glance.</source>
        <translation>Gib deiner Gewohnheit einen Namen und ein Symbol, das du auf einen Blick erkennst.</translation>
    </message>
    <message id="label.habit.icon.tap">
        <source>Click the icon to choose another</source>
        <translation>Klicke auf das Symbol, um ein anderes zu wählen</translation>
    </message>
    <message id="accessibility.habit.icon.change">
        <source>Choose icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message id="accessibility.habit.name.change">
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message id="title.habit.creation.step2">
        <source>Daily cost</source>
        <translation>Tägliche Kosten</translation>
    </message>
    <message id="title.habit.creation.step2.question">
        <source>What did it cost you each day?</source>
        <translation>Was hat sie dich täglich gekostet?</translation>
    </message>
    <message id="label.habit.creation.step2.hint">
        <source>In money or in time: Brevant counts what you save from now on.</source>
        <translation>In Geld oder in Zeit: Brevant zählt ab jetzt, was du sparst.</translation>
    </message>
    <message id="segment.label.money">
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message id="segment.label.time">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="accessibility.spending.type">
        <source>Kind of cost</source>
        <translation>Art der Kosten</translation>
    </message>
    <message id="title.alert.moneywasted">
        <source>Money spent per day</source>
        <translation>Ausgaben pro Tag</translation>
    </message>
    <message id="button.currency">
        <source>Currency: %1</source>
        <translation>Währung: %1</translation>
    </message>
    <message id="title.habit.creation.step3">
        <source>Last time</source>
        <translation>Letztes Mal</translation>
    </message>
    <message id="title.habit.creation.step3.question">
        <source>When was the last time?</source>
        <translation>Wann war das letzte Mal?</translation>
    </message>
    <message id="label.habit.creation.step3.hint">
        <source>Your abstinence counts from this moment.</source>
        <translation>Deine Abstinenz zählt ab diesem Moment.</translation>
    </message>
    <message id="title.icon.selection">
        <source>Choose an icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message id="accessibility.icon">
        <source>Icon %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message id="button.habit.create.first">
        <source>Create your first habit</source>
        <translation>Erste Gewohnheit anlegen</translation>
    </message>
    <message id="error.habit.create.title">
        <source>Habit not saved</source>
        <translation>Gewohnheit nicht gespeichert</translation>
    </message>
    <message id="error.habit.create.description">
        <source>Your new habit could not be saved, so nothing was added. Please try again.</source>
        <translation>Deine neue Gewohnheit konnte nicht gespeichert werden, daher wurde nichts hinzugefügt. Bitte versuche es noch einmal.</translation>
    </message>
    <message id="accessibility.habit.card.abstinence">
        <source>%1, without it for %2, current goal %3, %4</source>
        <translation>%1, schon %2 ohne, aktuelles Ziel %3, %4</translation>
    </message>
    <message id="accessibility.habit.card.remaining">
        <source>%1, %2 left to the current goal %3, %4</source>
        <translation>%1, noch %2 bis zum aktuellen Ziel %3, %4</translation>
    </message>
    <message id="accessibility.habit.menu">
        <source>Actions for %1</source>
        <translation>Aktionen für %1</translation>
    </message>
    <message id="accessibility.more">
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message id="accessibility.wheel.hours">
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message id="accessibility.wheel.minutes">
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="accessibility.wheel.day">
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message id="accessibility.wheel.month">
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message id="accessibility.wheel.year">
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message id="accessibility.wheel.dayperiod">
        <source>Before or after noon</source>
        <translation>Vor- oder Nachmittag</translation>
    </message>
    <message id="accessibility.wheel.currency">
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message id="label.share.image">
        <source>Shared from Brevant</source>
        <translation>Geteilt aus Brevant</translation>
    </message>
    <message id="share.title.progress.default">
        <source>My Progress</source>
        <translation>Mein Fortschritt</translation>
    </message>
    <message id="share.action.copy">
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message id="share.action.copy.link">
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message id="share.action.saveas">
        <source>Save as…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message id="share.action.openwith">
        <source>Open with…</source>
        <translation>Öffnen mit …</translation>
    </message>
    <message id="share.copied.image">
        <source>Picture copied</source>
        <translation>Bild kopiert</translation>
    </message>
    <message id="share.copied.link">
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message id="share.saved">
        <source>Picture saved</source>
        <translation>Bild gespeichert</translation>
    </message>
    <message id="share.save.title">
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message id="share.save.filter">
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message id="accessibility.share.preview">
        <source>The picture to share</source>
        <translation>Das Bild zum Teilen</translation>
    </message>
    <message id="button.getstarted">
        <source>Get started</source>
        <translation>Los geht’s</translation>
    </message>
    <message id="accessibility.onboarding.page">
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message id="onboarding.screen1.title">
        <source>Leave a bad habit behind</source>
        <translation>Lass eine schlechte Gewohnheit hinter dir</translation>
    </message>
    <message id="onboarding.screen1.description">
        <source>See to the second how long you have done without it.</source>
        <translation>Sieh auf die Sekunde genau, wie lange du schon ohne sie auskommst.</translation>
    </message>
    <message id="onboarding.screen4.title">
        <source>See what you save</source>
        <translation>Sieh, was du sparst</translation>
    </message>
    <message id="onboarding.screen4.description">
        <source>Every day without it adds money and time. Spend them on rewards you choose.</source>
        <translation>Jeder Tag ohne sie bringt dir Geld und Zeit. Gönn dir davon Belohnungen, die du selbst wählst.</translation>
    </message>
    <message id="onboarding.screen3.title">
        <source>Reach goal after goal</source>
        <translation>Erreiche Ziel um Ziel</translation>
    </message>
    <message id="onboarding.screen3.description">
        <source>From one day to ten years, with a note each time you reach one.</source>
        <translation>Von einem Tag bis zu zehn Jahren, mit einer Nachricht bei jedem erreichten Ziel.</translation>
    </message>
    <message id="onboarding.screen2.title">
        <source>Stay motivated</source>
        <translation>Bleib motiviert</translation>
    </message>
    <message id="onboarding.screen2.description">
        <source>Keep your reasons, affirmations and a quote for each day at hand. A relapse is a new start.</source>
        <translation>Halte deine Gründe, Affirmationen und ein Zitat für jeden Tag bereit. Ein Rückfall ist ein neuer Anfang.</translation>
    </message>
</context>
</TS>
