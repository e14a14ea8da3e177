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
    <message id="error.store.backup">
        <source>A backup from %1 is kept on this computer. Restoring it brings back your data as it was then; the damaged file is kept with your backups.</source>
        <translation>Auf diesem Computer liegt eine Sicherung vom %1. Stellst du sie wieder her, sind deine Daten wieder so wie damals; die beschädigte Datei bleibt bei deinen Sicherungen.</translation>
    </message>
    <message id="error.store.restore">
        <source>Restore backup…</source>
        <translation>Wiederherstellen…</translation>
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
    <message id="shortcut.toolTip">
        <extracomment>A button's hint: its name (%1) and the key that presses it (%2).</extracomment>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
    <message id="accessibility.calendar.day.entries" numerus="yes">
        <source>%1, %n diary entry(s)</source>
        <translation>
            <numerusform>%1, %n Tagebucheintrag</numerusform>
            <numerusform>%1, %n Tagebucheinträge</numerusform>
        </translation>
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
        <translation>Benachrichtigungen erlauben</translation>
    </message>
    <message id="notification.permission.later">
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message id="notification.action.open">
        <source>Open habit</source>
        <translation>Gewohnheit öffnen</translation>
    </message>
    <message id="notification.wake.description">
        <source>Shows Brevant's goal notifications while the app is closed</source>
        <translation>Zeigt Brevants Benachrichtigungen zu Zielen, während die App geschlossen ist</translation>
    </message>
    <message id="notification.autostart.name">
        <source>Brevant goal notifications</source>
        <translation>Brevant-Benachrichtigungen zu Zielen</translation>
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
    <message id="icon.name.habit-default">
        <source>Prohibition sign</source>
        <translation>Verbotszeichen</translation>
    </message>
    <message id="icon.name.habit-alcohol">
        <source>Wine glass</source>
        <translation>Weinglas</translation>
    </message>
    <message id="icon.name.habit-smoking">
        <source>Cigarette</source>
        <translation>Zigarette</translation>
    </message>
    <message id="icon.name.habit-drugs">
        <source>Syringe</source>
        <translation>Spritze</translation>
    </message>
    <message id="icon.name.habit-pills">
        <source>Pill</source>
        <translation>Tablette</translation>
    </message>
    <message id="icon.name.habit-weed">
        <source>Cannabis leaf</source>
        <translation>Cannabisblatt</translation>
    </message>
    <message id="icon.name.habit-porn">
        <source>Incognito</source>
        <translation>Inkognito</translation>
    </message>
    <message id="icon.name.habit-tv">
        <source>Television</source>
        <translation>Fernseher</translation>
    </message>
    <message id="icon.name.habit-games">
        <source>Game controller</source>
        <translation>Controller</translation>
    </message>
    <message id="icon.name.habit-gamepad">
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message id="icon.name.habit-facebook">
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message id="icon.name.habit-instagram">
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message id="icon.name.habit-reddit">
        <source>Reddit</source>
        <translation>Reddit</translation>
    </message>
    <message id="icon.name.habit-twitter">
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message id="icon.name.habit-youtube">
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message id="icon.name.habit-fastfood">
        <source>Fast food</source>
        <translation>Fast Food</translation>
    </message>
    <message id="icon.name.habit-overeating">
        <source>Knife and fork</source>
        <translation>Messer und Gabel</translation>
    </message>
    <message id="icon.name.habit-pizza">
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message id="icon.name.habit-chewing-gum">
        <source>Chewing gum</source>
        <translation>Kaugummi</translation>
    </message>
    <message id="icon.name.habit-candy">
        <source>Sweets</source>
        <translation>Süßigkeiten</translation>
    </message>
    <message id="icon.name.habit-meat">
        <source>Steak</source>
        <translation>Steak</translation>
    </message>
    <message id="icon.name.habit-salt">
        <source>Salt shaker</source>
        <translation>Salzstreuer</translation>
    </message>
    <message id="icon.name.habit-coffee">
        <source>Coffee</source>
        <translation>Kaffee</translation>
    </message>
    <message id="icon.name.habit-soda">
        <source>Soft drink</source>
        <translation>Limonade</translation>
    </message>
    <message id="icon.name.habit-sugar">
        <source>Spoonful of sugar</source>
        <translation>Löffel Zucker</translation>
    </message>
    <message id="icon.name.habit-bus">
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message id="icon.name.habit-car">
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message id="icon.name.habit-cash">
        <source>Cash</source>
        <translation>Bargeld</translation>
    </message>
    <message id="icon.name.habit-casino">
        <source>Slot machine</source>
        <translation>Spielautomat</translation>
    </message>
    <message id="icon.name.habit-gambling">
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message id="icon.name.habit-couch">
        <source>Sofa</source>
        <translation>Sofa</translation>
    </message>
    <message id="icon.name.habit-emotion-angry">
        <source>Angry face</source>
        <translation>Wütendes Gesicht</translation>
    </message>
    <message id="icon.name.habit-emotion-happy-sad">
        <source>Theatre masks</source>
        <translation>Theatermasken</translation>
    </message>
    <message id="icon.name.habit-emotion-happy">
        <source>Happy face</source>
        <translation>Fröhliches Gesicht</translation>
    </message>
    <message id="icon.name.habit-emotion-natural">
        <source>Neutral face</source>
        <translation>Neutrales Gesicht</translation>
    </message>
    <message id="icon.name.habit-golfing">
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message id="icon.name.habit-mucis">
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message id="icon.name.habit-headphones">
        <source>Headphones</source>
        <translation>Kopfhörer</translation>
    </message>
    <message id="icon.name.habit-lie">
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message id="icon.name.habit-cursing">
        <source>Swearing</source>
        <translation>Fluchen</translation>
    </message>
    <message id="icon.name.habit-dislike">
        <source>Thumbs down</source>
        <translation>Daumen runter</translation>
    </message>
    <message id="icon.name.habit-like">
        <source>Thumbs up</source>
        <translation>Daumen hoch</translation>
    </message>
    <message id="icon.name.habit-phone">
        <source>Smartphone</source>
        <translation>Smartphone</translation>
    </message>
    <message id="icon.name.habit-calling">
        <source>Phone call</source>
        <translation>Telefonat</translation>
    </message>
    <message id="icon.name.habit-missing-alerts">
        <source>Notification bell</source>
        <translation>Benachrichtigungsglocke</translation>
    </message>
    <message id="icon.name.habit-missing-calls">
        <source>Missed call</source>
        <translation>Verpasster Anruf</translation>
    </message>
    <message id="icon.name.habit-napping">
        <source>Nap</source>
        <translation>Nickerchen</translation>
    </message>
    <message id="icon.name.habit-oversleep">
        <source>Oversleeping</source>
        <translation>Verschlafen</translation>
    </message>
    <message id="icon.name.habit-snoozing">
        <source>Snooze button</source>
        <translation>Schlummertaste</translation>
    </message>
    <message id="icon.name.habit-nose-picking">
        <source>Nose picking</source>
        <translation>Nasebohren</translation>
    </message>
    <message id="icon.name.habit-biting-fingernails">
        <source>Nail biting</source>
        <translation>Nägelkauen</translation>
    </message>
    <message id="icon.name.habit-procrastination">
        <source>Procrastination</source>
        <translation>Aufschieben</translation>
    </message>
    <message id="icon.name.habit-quarrel">
        <source>Crossed swords</source>
        <translation>Gekreuzte Schwerter</translation>
    </message>
    <message id="icon.name.habit-shopping-chart">
        <source>Shopping cart</source>
        <translation>Einkaufswagen</translation>
    </message>
    <message id="icon.name.habit-shopping">
        <source>Shopping bag</source>
        <translation>Einkaufstüte</translation>
    </message>
    <message id="icon.name.habit-slow">
        <source>Snail</source>
        <translation>Schnecke</translation>
    </message>
    <message id="icon.name.habit-toxic">
        <source>Biohazard</source>
        <translation>Biogefährdung</translation>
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
    <message id="widget.habit.parameter.title">
        <source>Habit</source>
        <translation>Gewohnheit</translation>
    </message>
    <message id="widget.habit.customisation.intent.title">
        <source>Choose a habit</source>
        <translation>Gewohnheit wählen</translation>
    </message>
    <message id="widget.empty.message">
        <source>Add a habit in Brevant to see it here.</source>
        <translation>Füge in Brevant eine Gewohnheit hinzu, um sie hier zu sehen.</translation>
    </message>
    <message id="widget.action.remove">
        <source>Remove widget</source>
        <translation>Widget entfernen</translation>
    </message>
    <message id="widget.autostart.name">
        <source>Brevant widget</source>
        <translation>Brevant-Widget</translation>
    </message>
    <message id="widget.autostart.comment">
        <source>Shows one of your habits on the desktop</source>
        <translation>Zeigt eine deiner Gewohnheiten auf dem Schreibtisch</translation>
    </message>
    <message id="title.diary.entry.reset">
        <source>Relapse</source>
        <translation>Rückfall</translation>
    </message>
    <message id="title.diary.entry.create">
        <source>New entry</source>
        <translation>Notiz</translation>
    </message>
    <message id="title.diary.entry.edit">
        <source>Edit entry</source>
        <translation>Eintrag</translation>
    </message>
    <message id="accessibility.diary.date">
        <source>Date of the entry</source>
        <translation>Datum des Eintrags</translation>
    </message>
    <message id="accessibility.diary.note">
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message id="placeholder.diary.note">
        <source>How are you? What happened?</source>
        <translation>Wie geht es dir? Was ist passiert?</translation>
    </message>
    <message id="label.diary.reset.switch">
        <source>This was a relapse (the counter starts again)</source>
        <translation>Das war ein Rückfall (der Zähler beginnt von vorn)</translation>
    </message>
    <message id="label.habit.reset.spendings">
        <source>Spent on the relapse</source>
        <translation>Für den Rückfall aufgewendet</translation>
    </message>
    <message id="accessibility.diary.add">
        <source>New diary entry</source>
        <translation>Neuer Tagebucheintrag</translation>
    </message>
    <message id="accessibility.diary.reset">
        <source>relapse</source>
        <translation>Rückfall</translation>
    </message>
    <message id="title.alert.delete.reset">
        <source>Delete this relapse?</source>
        <translation>Diesen Rückfall löschen?</translation>
    </message>
    <message id="message.alert.delete.reset">
        <source>Your counter will go back to the relapse before it, or to the start.</source>
        <translation>Dein Zähler geht dann auf den Rückfall davor oder auf den Anfang zurück.</translation>
    </message>
    <message id="button.delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="title.goals">
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message id="accessibility.goal.add">
        <source>New personal goal</source>
        <translation>Neues persönliches Ziel</translation>
    </message>
    <message id="segment.goals.upcoming">
        <source>Upcoming</source>
        <translation>Anstehend</translation>
    </message>
    <message id="segment.goals.completed">
        <source>Completed</source>
        <translation>Erreicht</translation>
    </message>
    <message id="message.empty.state.goals">
        <source>No goal reached yet. Keep going!</source>
        <translation>Noch kein Ziel erreicht. Bleib dran!</translation>
    </message>
    <message id="message.alert.current.goal">
        <source>Show this goal as your current goal until you reach it?</source>
        <translation>Dieses Ziel als aktuelles Ziel zeigen, bis du es erreichst?</translation>
    </message>
    <message id="button.set">
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message id="button.set.current.goal">
        <source>Set as current goal</source>
        <translation>Als aktuelles Ziel festlegen</translation>
    </message>
    <message id="title.goal.creation">
        <source>Personal goal</source>
        <translation>Dein Ziel</translation>
    </message>
    <message id="label.goal.creation.hint">
        <source>Choose when you want to reach your goal.</source>
        <translation>Wähle, wann du dein Ziel erreichen willst.</translation>
    </message>
    <message id="label.goal.from.now">
        <source>From now</source>
        <translation>Ab jetzt</translation>
    </message>
    <message id="label.goal.from.reset">
        <source>Since the start of your abstinence</source>
        <translation>Seit Beginn deiner Abstinenz</translation>
    </message>
    <message id="title.alert.reward.purchase">
        <source>Buy this reward?</source>
        <translation>Diese Belohnung kaufen?</translation>
    </message>
    <message id="message.alert.reward.purchase">
        <source>Its price is taken from the money you have saved.</source>
        <translation>Der Preis wird von deinem gesparten Geld abgezogen.</translation>
    </message>
    <message id="button.purchase">
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message id="title.alert.reward.remove">
        <source>Remove this reward?</source>
        <translation>Diese Belohnung entfernen?</translation>
    </message>
    <message id="message.alert.reward.remove">
        <source>It leaves the list; what you paid for it stays spent.</source>
        <translation>Sie verschwindet aus der Liste; was du dafür bezahlt hast, bleibt ausgegeben.</translation>
    </message>
    <message id="button.remove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="title.alert.investment">
        <source>How much time do you invest?</source>
        <translation>Wie viel Zeit investierst du?</translation>
    </message>
    <message id="button.invest">
        <source>Invest</source>
        <translation>Investieren</translation>
    </message>
    <message id="message.alert.investment.failed">
        <source>You have not saved that much time yet.</source>
        <translation>So viel Zeit hast du noch nicht gespart.</translation>
    </message>
    <message id="message.refused.reason.empty">
        <source>Write down your reason first.</source>
        <translation>Schreib zuerst deinen Grund auf.</translation>
    </message>
    <message id="message.refused.reward.price">
        <source>Give the reward a price first.</source>
        <translation>Gib der Belohnung zuerst einen Preis.</translation>
    </message>
    <message id="message.refused.reward.unaffordable">
        <source>You have not saved enough for this reward yet.</source>
        <translation>Für diese Belohnung hast du noch nicht genug gespart.</translation>
    </message>
    <message id="title.section.rewards">
        <source>Rewards</source>
        <translation>Belohnungen</translation>
    </message>
    <message id="title.section.investments">
        <source>Investments</source>
        <translation>Investitionen</translation>
    </message>
    <message id="message.empty.state.rewards">
        <source>Treat yourself with what you save: add a reward to save up for.</source>
        <translation>Gönn dir etwas von dem, was du sparst: Füge eine Belohnung hinzu, auf die du sparst.</translation>
    </message>
    <message id="message.empty.state.investments">
        <source>Put the time you win back to good use: add something to invest it in.</source>
        <translation>Nutze die gewonnene Zeit: Füge etwas hinzu, in das du sie investierst.</translation>
    </message>
    <message id="label.purchased">
        <source>Bought</source>
        <translation>Gekauft</translation>
    </message>
    <message id="label.available">
        <source>Available now</source>
        <translation>Verfügbar</translation>
    </message>
    <message id="title.current.balance">
        <source>Current balance</source>
        <translation>Guthaben</translation>
    </message>
    <message id="title.section.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Gekaufte Belohnungen</translation>
    </message>
    <message id="title.section.savings.todate">
        <source>Saved by this date</source>
        <translation>Bis zu diesem Tag gespart</translation>
    </message>
    <message id="title.section.savings.past.money">
        <source>Spent on the habit since that day</source>
        <translation>Seit diesem Tag für die Gewohnheit ausgegeben</translation>
    </message>
    <message id="title.section.savings.past.time">
        <source>Time given to the habit since that day</source>
        <translation>Seit diesem Tag mit der Gewohnheit verbrachte Zeit</translation>
    </message>
    <message id="label.reward.default.name">
        <source>New reward</source>
        <translation>Neue Belohnung</translation>
    </message>
    <message id="label.investment.default.name">
        <source>New investment</source>
        <translation>Neue Investition</translation>
    </message>
    <message id="label.reward.creation.name">
        <source>Name of the reward</source>
        <translation>Name der Belohnung</translation>
    </message>
    <message id="label.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="label.reward.creation.price">
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message id="label.reward.creation.hint">
        <source>A reward needs a price above zero.</source>
        <translation>Eine Belohnung braucht einen Preis über null.</translation>
    </message>
    <message id="title.reward.new">
        <source>New reward</source>
        <translation>Neue Belohnung</translation>
    </message>
    <message id="title.reward.edit">
        <source>Edit reward</source>
        <translation>Belohnung bearbeiten</translation>
    </message>
    <message id="title.investment.new">
        <source>New investment</source>
        <translation>Neue Investition</translation>
    </message>
    <message id="title.investment.edit">
        <source>Edit investment</source>
        <translation>Investition bearbeiten</translation>
    </message>
    <message id="label.investment.invested">
        <source>Invested so far: %1</source>
        <translation>Bisher investiert: %1</translation>
    </message>
    <message id="label.current.balance">
        <source>Current balance</source>
        <translation>Aktuelles Guthaben</translation>
    </message>
    <message id="label.savings.since.reset">
        <source>Since the last relapse</source>
        <translation>Seit dem letzten Rückfall</translation>
    </message>
    <message id="label.savings.since.beginning">
        <source>Since the start</source>
        <translation>Seit dem Start</translation>
    </message>
    <message id="label.potential.savings">
        <source>Potential savings</source>
        <translation>Sparpotenzial</translation>
    </message>
    <message id="accessibility.reward.add">
        <source>Add reward</source>
        <translation>Belohnung hinzufügen</translation>
    </message>
    <message id="accessibility.investment.add">
        <source>Add investment</source>
        <translation>Investition hinzufügen</translation>
    </message>
    <message id="label.balance.savings">
        <source>Saved since the start</source>
        <translation>Seit dem Start gespart</translation>
    </message>
    <message id="title.section.resets">
        <source>Relapses</source>
        <translation>Rückfälle</translation>
    </message>
    <message id="label.savings.weekly">
        <source>Per week</source>
        <translation>Pro Woche</translation>
    </message>
    <message id="label.savings.monthly">
        <source>Per month</source>
        <translation>Pro Monat</translation>
    </message>
    <message id="label.savings.yearly">
        <source>Per year</source>
        <translation>Pro Jahr</translation>
    </message>
    <message id="statistic.card.progress.title">
        <source>Abstinence</source>
        <translation>Abstinenz</translation>
    </message>
    <message id="statistic.label.starting.point">
        <source>Started on</source>
        <translation>Begonnen am</translation>
    </message>
    <message id="statistic.label.total.resets">
        <source>Relapses</source>
        <translation>Rückfälle</translation>
    </message>
    <message id="statistic.label.previous.period">
        <source>Previous period</source>
        <translation>Vorherige Phase</translation>
    </message>
    <message id="statistic.label.average.period">
        <source>Average period</source>
        <translation>Durchschnittliche Phase</translation>
    </message>
    <message id="statistic.label.min.period">
        <source>Shortest period</source>
        <translation>Kürzeste Phase</translation>
    </message>
    <message id="statistic.label.max.period">
        <source>Longest period</source>
        <translation>Längste Phase</translation>
    </message>
    <message id="statistic.card.charts">
        <source>Show charts</source>
        <translation>Diagramme</translation>
    </message>
    <message id="statistic.card.money.title">
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message id="statistic.label.money.on.habit">
        <source>Spent in relapses</source>
        <translation>Bei Rückfällen ausgegeben</translation>
    </message>
    <message id="statistic.label.money.on.rewards">
        <source>Spent on rewards</source>
        <translation>Für Belohnungen ausgegeben</translation>
    </message>
    <message id="statistic.label.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Gekaufte Belohnungen</translation>
    </message>
    <message id="statistic.card.time.title">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="statistic.label.time.on.habit">
        <source>Lost in relapses</source>
        <translation>Bei Rückfällen verloren</translation>
    </message>
    <message id="statistic.label.time.on.investments">
        <source>Invested</source>
        <translation>Investiert</translation>
    </message>
    <message id="statistic.label.number.of.investments">
        <source>Investments</source>
        <translation>Investitionen</translation>
    </message>
    <message id="statistic.chart.periods.title">
        <source>Abstinence periods</source>
        <translation>Abstinenzphasen</translation>
    </message>
    <message id="statistic.chart.spendings.title">
        <source>Cost of relapses</source>
        <translation>Kosten der Rückfälle</translation>
    </message>
    <message id="statistic.chart.spendings.empty">
        <source>No relapse has cost anything of this kind yet.</source>
        <translation>Noch kein Rückfall hat etwas in dieser Art gekostet.</translation>
    </message>
    <message id="statistic.chart.options.title">
        <source>Show the last</source>
        <translation>Anzeigen: die letzten</translation>
    </message>
    <message id="statistic.chart.options.records.all">
        <source>All records</source>
        <translation>Alle Einträge</translation>
    </message>
    <message id="statistic.chart.options.accessibility">
        <source>Number of bars</source>
        <translation>Anzahl der Balken</translation>
    </message>
    <message id="statistic.chart.axis.minutes">
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="statistic.chart.axis.hours">
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message id="statistic.chart.axis.days">
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message id="title.alert.birthdate.picker">
        <source>Your birth date</source>
        <translation>Dein Geburtsdatum</translation>
    </message>
    <message id="motivation.label.life.is.short">
        <source>Life is short. Every second without the habit is yours.</source>
        <translation>Das Leben ist kurz. Jede Sekunde ohne die Gewohnheit gehört dir.</translation>
    </message>
    <message id="motivation.label.age">
        <source>Your age</source>
        <translation>Dein Alter</translation>
    </message>
    <message id="motivation.label.years" numerus="yes">
        <source>year(s)</source>
        <translation>
            <numerusform>Jahr</numerusform>
            <numerusform>Jahre</numerusform>
        </translation>
    </message>
    <message id="motivation.label.since.birthday">
        <source>since your last birthday</source>
        <translation>seit deinem letzten Geburtstag</translation>
    </message>
    <message id="motivation.label.birthdate.hint">
        <source>Tap to enter your birth date and see how much time you have lived</source>
        <translation>Klicke, um dein Geburtsdatum einzugeben und zu sehen, wie viel Zeit du schon gelebt hast</translation>
    </message>
    <message id="accessibility.motivation.age" numerus="yes">
        <source>Your age: %n year(s) and %1 since your last birthday. Change birth date</source>
        <translation>
            <numerusform>Dein Alter: %n Jahr und %1 seit deinem letzten Geburtstag. Geburtsdatum ändern</numerusform>
            <numerusform>Dein Alter: %n Jahre und %1 seit deinem letzten Geburtstag. Geburtsdatum ändern</numerusform>
        </translation>
    </message>
    <message id="motivation.title.reasons">
        <source>My reasons</source>
        <translation>Meine Gründe</translation>
    </message>
    <message id="message.empty.state.reasons">
        <source>Why do you want to quit? Write down your reasons and read them when it gets hard.</source>
        <translation>Warum möchtest du aufhören? Schreib deine Gründe auf und lies sie, wenn es schwer wird.</translation>
    </message>
    <message id="accessibility.reason.add">
        <source>Add a reason</source>
        <translation>Grund hinzufügen</translation>
    </message>
    <message id="accessibility.reasons.reorder">
        <source>Reorder reasons</source>
        <translation>Gründe ordnen</translation>
    </message>
    <message id="accessibility.reason.row">
        <source>Reason %1: %2</source>
        <translation>Grund %1: %2</translation>
    </message>
    <message id="reason.title">
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message id="reason.placeholder">
        <source>Why do you want to quit?</source>
        <translation>Warum möchtest du aufhören?</translation>
    </message>
    <message id="affirmations.title">
        <source>Affirmations</source>
        <translation>Affirmationen</translation>
    </message>
    <message id="affirmation.title">
        <source>Affirmation</source>
        <translation>Affirmation</translation>
    </message>
    <message id="affirmations.error.msg">
        <source>Keep at least two affirmations: the overview shows them in turn.</source>
        <translation>Behalte mindestens zwei Affirmationen: Die Übersicht zeigt sie abwechselnd.</translation>
    </message>
    <message id="settings.icon">
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message id="settings.color">
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message id="settings.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="settings.counter.type">
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message id="settings.counter.type.description">
        <source>Count the time since your last relapse, or the time left to your current goal.</source>
        <translation>Zähle die Zeit seit deinem letzten Rückfall oder die Zeit bis zu deinem aktuellen Ziel.</translation>
    </message>
    <message id="settings.affirmations">
        <source>Affirmations</source>
        <translation>Affirmationen</translation>
    </message>
    <message id="settings.affirmations.description">
        <source>Short sentences that keep you going, shown on the overview.</source>
        <translation>Kurze Sätze, die dich bestärken; sie erscheinen in der Übersicht.</translation>
    </message>
    <message id="settings.spendings">
        <source>Daily spendings</source>
        <translation>Tägliche Ausgaben</translation>
    </message>
    <message id="settings.spendings.description">
        <source>What the habit cost you each day. Your savings are counted from it.</source>
        <translation>Was dich die Gewohnheit jeden Tag gekostet hat. Daraus werden deine Ersparnisse berechnet.</translation>
    </message>
    <message id="settings.weekday">
        <source>First day of the week</source>
        <translation>Erster Wochentag</translation>
    </message>
    <message id="settings.weekday.sunday">
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message id="settings.weekday.monday">
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message id="settings.currency">
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message id="settings.summary.title">
        <source>Title of the list</source>
        <translation>Titel der Liste</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settings.language.system">
        <source>System language (%1)</source>
        <translation>Systemsprache (%1)</translation>
    </message>
    <message id="settings.privacy.lock">
        <source>Privacy lock</source>
        <translation>Sichtschutz</translation>
    </message>
    <message id="settings.privacy.lock.unavailable">
        <source>The privacy lock needs your account password to be checked, and that is not possible on this computer right now. The lock stays off so you are never locked out.</source>
        <translation>Der Sichtschutz prüft dein Kontopasswort, und das ist auf diesem Computer gerade nicht möglich. Der Sichtschutz bleibt aus, damit du dich nicht aussperrst.</translation>
    </message>
    <message id="settings.privacy.lock.unavailable.title">
        <source>Privacy lock unavailable</source>
        <translation>Sichtschutz nicht verfügbar</translation>
    </message>
    <message id="settings.notifications">
        <source>Goal notifications</source>
        <translation>Benach&#xad;rich&#xad;ti&#xad;gun&#xad;gen zu Zielen</translation>
    </message>
    <message id="settings.instagram">
        <source>Follow us on Instagram</source>
        <translation>Folge uns auf Instagram</translation>
    </message>
    <message id="settings.share">
        <source>Share the app</source>
        <translation>App teilen</translation>
    </message>
    <message id="settings.feedback">
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message id="settings.section.general">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="settings.section.about">
        <source>Brevant</source>
        <translation>Brevant</translation>
    </message>
    <message id="message.alert.mail.unavailable">
        <source>No mail program could be opened. You can write to us at %1.</source>
        <translation>Es konnte kein E-Mail-Programm geöffnet werden. Du erreichst uns unter %1.</translation>
    </message>
    <message id="button.copy.address">
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message id="title.color.selection">
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message id="color.name.habitColor1">
        <source>Coral</source>
        <translation>Korallenrot</translation>
    </message>
    <message id="color.name.habitColor2">
        <source>Apricot</source>
        <translation>Aprikose</translation>
    </message>
    <message id="color.name.habitColor3">
        <source>Sunflower yellow</source>
        <translation>Sonnengelb</translation>
    </message>
    <message id="color.name.habitColor4">
        <source>Mint green</source>
        <translation>Mintgrün</translation>
    </message>
    <message id="color.name.habitColor5">
        <source>Emerald</source>
        <translation>Smaragdgrün</translation>
    </message>
    <message id="color.name.habitColor6">
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message id="color.name.habitColor7">
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message id="color.name.habitColor8">
        <source>Sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message id="color.name.habitColor9">
        <source>Azure</source>
        <translation>Azurblau</translation>
    </message>
    <message id="color.name.habitColor10">
        <source>Cornflower blue</source>
        <translation>Kornblumenblau</translation>
    </message>
    <message id="color.name.habitColor11">
        <source>Royal blue</source>
        <translation>Königsblau</translation>
    </message>
    <message id="color.name.habitColor12">
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message id="color.name.habitColor13">
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message id="color.name.habitColor14">
        <source>Orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message id="color.name.habitColor15">
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message id="color.name.habitColor16">
        <source>Raspberry</source>
        <translation>Himbeerrot</translation>
    </message>
    <message id="color.name.habitColor17">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="color.name.habitColor18">
        <source>Slate blue</source>
        <translation>Schieferblau</translation>
    </message>
    <message id="color.name.habitColor19">
        <source>Blue grey</source>
        <translation>Blaugrau</translation>
    </message>
    <message id="color.name.habitColor20">
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message id="color.name.habitColor21">
        <source>Navy blue</source>
        <translation>Marineblau</translation>
    </message>
    <message id="title.organize">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="button.done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="accessibility.affirmation.add">
        <source>Add an affirmation</source>
        <translation>Affirmation hinzufügen</translation>
    </message>
    <message id="accessibility.affirmation.delete">
        <source>Delete affirmation</source>
        <translation>Affirmation löschen</translation>
    </message>
    <message id="accessibility.affirmation.up">
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message id="accessibility.affirmation.down">
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message id="affirmations.action.delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="affirmations.hint.reorder">
        <source>The overview shows your affirmations from the bottom up.</source>
        <translation>Die Übersicht zeigt deine Affirmationen von unten nach oben.</translation>
    </message>
    <message id="accessibility.organize.delete">
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message id="alert.discard.title">
        <source>Discard changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message id="alert.discard.message">
        <source>What you typed will be lost.</source>
        <translation>Was du geschrieben hast, geht verloren.</translation>
    </message>
    <message id="alert.discard.keep">
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message id="alert.discard.discard">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="accessibility.organize.reveal.delete">
        <source>Show Delete for %1</source>
        <translation>Löschen für %1 zeigen</translation>
    </message>
    <message id="accessibility.organize.move">
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message id="accessibility.organize.move.up">
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message id="accessibility.organize.move.down">
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message id="message.empty.state.organize">
        <source>Nothing here to sort or delete.</source>
        <translation>Hier gibt es nichts zu sortieren oder zu löschen.</translation>
    </message>
    <message id="title.alert.habit.delete">
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message id="message.alert.habit.delete">
        <source>Its diary, goals, rewards, investments and reasons are deleted with it. This cannot be undone.</source>
        <translation>Tagebuch, Ziele, Belohnungen, Investitionen und Gründe werden mit gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message id="accessibility.switch.on">
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message id="accessibility.switch.off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="passlock.button.unlock">
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message id="passlock.error.title">
        <source>Unlocking is not possible</source>
        <translation>Entsperren nicht möglich</translation>
    </message>
    <message id="passlock.error.description">
        <source>Your user account has no password, or this computer cannot check it. Set a password for your account, then try again.</source>
        <translation>Dein Benutzerkonto hat kein Passwort, oder dieser Computer kann es nicht prüfen. Lege ein Passwort für dein Konto fest und versuche es dann noch einmal.</translation>
    </message>
    <message id="passlock.reason">
        <source>Enter your account password to unlock Brevant.</source>
        <translation>Gib das Passwort deines Kontos ein, um Brevant zu entsperren.</translation>
    </message>
    <message id="passlock.dialog.title">
        <source>Brevant is locked</source>
        <translation>Brevant ist gesperrt</translation>
    </message>
    <message id="passlock.dialog.password">
        <source>Password for %1</source>
        <translation>Passwort für %1</translation>
    </message>
    <message id="passlock.dialog.wrong">
        <source>That password was not accepted. Try again.</source>
        <translation>Dieses Passwort wurde nicht angenommen. Versuche es noch einmal.</translation>
    </message>
    <message id="passlock.dialog.checking">
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message id="passlock.dialog.answer">
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message id="passlock.cover.title">
        <source>Brevant is locked</source>
        <translation>Brevant ist gesperrt</translation>
    </message>
    <message id="passlock.banner.body">
        <source>A notification arrived while the app was locked.</source>
        <translation>Eine Benachrichtigung ist eingetroffen, während die App gesperrt war.</translation>
    </message>
    <message id="label.share.image">
        <source>Shared from Brevant</source>
        <translation>Geteilt mit Brevant</translation>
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
        <translation>Speichern unter…</translation>
    </message>
    <message id="share.action.openwith">
        <source>Open with…</source>
        <translation>Öffnen mit…</translation>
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
    <message id="accessibility.onboarding.pages">
        <source>Introduction, page %1 of %2</source>
        <translation>Einführung, Seite %1 von %2</translation>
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
    <message id="settings.export">
        <source>Export data…</source>
        <translation>Daten exportieren…</translation>
    </message>
    <message id="settings.restore">
        <source>Restore from file…</source>
        <translation>Aus Datei wiederherstellen…</translation>
    </message>
    <message id="backup.export.dialog.title">
        <source>Export data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message id="backup.restore.dialog.title">
        <source>Restore from file</source>
        <translation>Aus Datei wiederherstellen</translation>
    </message>
    <message id="backup.file.filter">
        <source>Brevant exports (*.brevant)</source>
        <translation>Brevant-Exporte (*.brevant)</translation>
    </message>
    <message id="backup.export.progress">
        <source>Exporting your data…</source>
        <translation>Deine Daten werden exportiert…</translation>
    </message>
    <message id="backup.restore.checking">
        <source>Checking the file…</source>
        <translation>Die Datei wird geprüft…</translation>
    </message>
    <message id="backup.restore.progress">
        <source>Restoring your data…</source>
        <translation>Deine Daten werden wiederhergestellt…</translation>
    </message>
    <message id="backup.progress.percent">
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message id="backup.export.done">
        <source>Your data was exported.</source>
        <translation>Deine Daten wurden exportiert.</translation>
    </message>
    <message id="backup.export.failed.title">
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message id="backup.export.failed">
        <source>The data could not be exported: %1</source>
        <translation>Die Daten konnten nicht exportiert werden: %1</translation>
    </message>
    <message id="backup.restore.failed.title">
        <source>The file cannot be restored</source>
        <translation>Die Datei kann nicht wiederhergestellt werden</translation>
    </message>
    <message id="backup.restore.failed">
        <source>The data could not be restored: %1. Nothing was changed.</source>
        <translation>Die Daten konnten nicht wiederhergestellt werden: %1. Es wurde nichts geändert.</translation>
    </message>
    <message id="backup.restore.unfinished">
        <source>Your records were restored, but the settings could not be written. Brevant finishes the restore at its next start.</source>
        <translation>Deine Einträge wurden wiederhergestellt, aber die Einstellungen konnten nicht geschrieben werden. Brevant schließt die Wiederherstellung beim nächsten Start ab.</translation>
    </message>
    <message id="backup.restore.confirm.title">
        <source>Replace your data?</source>
        <translation>Deine Daten ersetzen?</translation>
    </message>
    <message id="backup.restore.confirm.current">
        <source>Habits now (%1): %2</source>
        <translation>Gewohnheiten jetzt (%1): %2</translation>
    </message>
    <message id="backup.restore.confirm.incoming">
        <source>Habits in the file (%1): %2</source>
        <translation>Gewohnheiten in der Datei (%1): %2</translation>
    </message>
    <message id="backup.restore.confirm.backup">
        <source>Everything you have now is replaced by the file's data. A backup of your current data is kept first.</source>
        <translation>Alles, was du jetzt hast, wird durch die Daten der Datei ersetzt. Vorher wird eine Sicherung deiner jetzigen Daten angelegt.</translation>
    </message>
    <message id="backup.restore.confirm.replace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="backup.restore.none">
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message id="backup.habit.unnamed">
        <source>Unnamed habit</source>
        <translation>Unbenannte Gewohnheit</translation>
    </message>
    <message id="backup.restore.done">
        <source>Your data was restored.</source>
        <translation>Deine Daten wurden wiederhergestellt.</translation>
    </message>
    <message id="backup.nothing.changed">
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message id="backup.problem.unreadable">
        <source>The file cannot be read (%1).</source>
        <translation>Die Datei kann nicht gelesen werden (%1).</translation>
    </message>
    <message id="backup.problem.foreign">
        <source>This file is not a Brevant export.</source>
        <translation>Diese Datei ist kein Brevant-Export.</translation>
    </message>
    <message id="backup.problem.damaged">
        <source>The file is damaged.</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message id="backup.problem.newer">
        <source>The file was made by a newer version of Brevant. Update Brevant to restore it.</source>
        <translation>Die Datei stammt aus einer neueren Version von Brevant. Aktualisiere Brevant, um sie wiederherzustellen.</translation>
    </message>
    <message id="backup.problem.duplicates">
        <source>Two records in the file have the same identifier.</source>
        <translation>Zwei Einträge der Datei haben dieselbe Kennung.</translation>
    </message>
    <message id="backup.problem.orphans">
        <source>The file has records that belong to no habit (%1).</source>
        <translation>Die Datei enthält Einträge, die zu keiner Gewohnheit gehören (%1).</translation>
    </message>
    <message id="backup.problem.values">
        <source>The file has values that are not valid (%1).</source>
        <translation>Die Datei enthält ungültige Werte (%1).</translation>
    </message>
    <message id="backup.problem.preferences">
        <source>The file has a setting that cannot be read (%1).</source>
        <translation>Die Datei enthält eine Einstellung, die nicht gelesen werden kann (%1).</translation>
    </message>
    <message id="backup.cli.running">
        <source>Brevant is open. Close it first, or restore from its settings.</source>
        <translation>Brevant ist geöffnet. Schließe es zuerst oder stelle die Daten in seinen Einstellungen wieder her.</translation>
    </message>
    <message id="backup.cli.confirm">
        <source>Replace your data with the file's? [y/N] </source>
        <translation>Deine Daten durch die der Datei ersetzen? [j/N] </translation>
    </message>
    <message id="backup.cli.yes">
        <source>y|yes</source>
        <extracomment>The answers to the question above that mean yes, lower case, separated by |; the first is the letter the question shows.</extracomment>
        <translation>j|ja</translation>
    </message>
    <message id="backup.cli.backup">
        <source>Your previous data is kept in %1</source>
        <translation>Deine bisherigen Daten liegen in %1</translation>
    </message>
    <message id="backup.problem.special">
        <source>The file is not a regular file (a pipe, device, socket or folder) and is not read.</source>
        <translation>Das ist keine gewöhnliche Datei (sondern eine Pipe, ein Gerät, ein Socket oder ein Ordner) und wird nicht gelesen.</translation>
    </message>
    <message id="backup.problem.encoding">
        <source>The file stores its text as %1; Brevant restores only files in UTF-8.</source>
        <translation>Die Datei speichert ihren Text als %1; Brevant stellt nur Dateien in UTF-8 wieder her.</translation>
    </message>
    <message id="backup.problem.unexpected">
        <source>The file holds something a Brevant export never holds (%1).</source>
        <translation>Die Datei enthält etwas, das ein Brevant-Export nie enthält (%1).</translation>
    </message>
    <message id="backup.problem.text.long">
        <source>The file has a text longer than %1 characters (%2).</source>
        <translation>Die Datei enthält einen Text mit mehr als %1 Zeichen (%2).</translation>
    </message>
    <message id="backup.problem.setting.large">
        <source>The file has a setting larger than %1 KiB (%2).</source>
        <translation>Die Datei enthält eine Einstellung, die größer als %1 KiB ist (%2).</translation>
    </message>
    <message id="backup.problem.records.many">
        <source>The file holds more than Brevant restores (%2: at most %1).</source>
        <translation>Die Datei enthält mehr, als Brevant wiederherstellt (%2: höchstens %1).</translation>
    </message>
    <message id="backup.export.inside">
        <source>Brevant keeps its own data in %1. Choose a place outside that folder.</source>
        <translation>Brevant bewahrt seine eigenen Daten in %1 auf. Wähle einen Ort außerhalb dieses Ordners.</translation>
    </message>
    <message id="backup.repair.title">
        <source>Your data was repaired</source>
        <translation>Deine Daten wurden repariert</translation>
    </message>
    <message id="backup.repair.message">
        <source>An earlier restore that failed left parts of its file in your data. They were removed, but your habits may be a mix of the old data and the file's. Restore your latest backup (%1)?</source>
        <translation>Eine frühere, fehlgeschlagene Wiederherstellung hat Teile ihrer Datei in deinen Daten hinterlassen. Sie wurden entfernt, aber deine Gewohnheiten sind vielleicht eine Mischung aus den alten Daten und denen der Datei. Möchtest du deine letzte Sicherung (%1) wiederherstellen?</translation>
    </message>
    <message id="backup.repair.restore">
        <source>Restore backup…</source>
        <translation>Sicherung wiederherstellen…</translation>
    </message>
    <message id="backup.repair.keep">
        <source>Keep as it is</source>
        <translation>So lassen</translation>
    </message>
</context>
</TS>
