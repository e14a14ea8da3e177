<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Impossible d’ouvrir tes données</translation>
    </message>
    <message id="error.store.description">
        <source>Brevant could not read its data file. The file has been left exactly as it was. Until this is resolved, changes you make cannot be saved.</source>
        <translation>Brevant n’a pas pu lire son fichier de données. Le fichier est resté exactement tel quel. Tant que le problème n’est pas réglé, tes modifications ne pourront pas être enregistrées.</translation>
    </message>
    <message id="error.store.backup">
        <source>A backup from %1 is kept on this computer. Restoring it brings back your data as it was then; the damaged file is kept with your backups.</source>
        <translation>Une sauvegarde du %1 est conservée sur cet ordinateur. En la restaurant, tu retrouves tes données telles qu’elles étaient à ce moment-là ; le fichier endommagé est rangé avec tes sauvegardes.</translation>
    </message>
    <message id="error.store.restore">
        <source>Restore backup…</source>
        <translation>Restaurer…</translation>
    </message>
    <message id="title.summary">
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message id="habit.name.default">
        <source>My Habit</source>
        <translation>Mon habitude</translation>
    </message>
    <message id="habit.name.alcohol">
        <source>Alcohol</source>
        <translation>Alcool</translation>
    </message>
    <message id="habit.name.smoking">
        <source>Smoking</source>
        <translation>Tabac</translation>
    </message>
    <message id="habit.name.drugs">
        <source>Drugs</source>
        <translation>Drogues</translation>
    </message>
    <message id="habit.name.pills">
        <source>Pills</source>
        <translation>Médicaments</translation>
    </message>
    <message id="habit.name.porn">
        <source>Porn</source>
        <translation>Porno</translation>
    </message>
    <message id="habit.name.weed">
        <source>Weed</source>
        <translation>Cannabis</translation>
    </message>
    <message id="habit.name.procrastination">
        <source>Procrastination</source>
        <translation>Procrastination</translation>
    </message>
    <message id="habit.name.games">
        <source>Video Games</source>
        <translation>Jeux vidéo</translation>
    </message>
    <message id="habit.name.gambling">
        <source>Gambling</source>
        <translation>Jeux d’argent</translation>
    </message>
    <message id="habit.name.tv">
        <source>TV</source>
        <translation>Télé</translation>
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
        <translation>Fast-food</translation>
    </message>
    <message id="habit.name.sugar">
        <source>Sugar</source>
        <translation>Sucre</translation>
    </message>
    <message id="habit.name.overeating">
        <source>Overeating</source>
        <translation>Trop manger</translation>
    </message>
    <message id="habit.name.meat">
        <source>Meat</source>
        <translation>Viande</translation>
    </message>
    <message id="habit.name.soda">
        <source>Soda</source>
        <translation>Sodas</translation>
    </message>
    <message id="habit.name.coffee">
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message id="habit.name.cursing">
        <source>Cursing</source>
        <translation>Gros mots</translation>
    </message>
    <message id="habit.name.lie">
        <source>Lying</source>
        <translation>Mensonges</translation>
    </message>
    <message id="habit.name.quarrel">
        <source>Quarrelling</source>
        <translation>Disputes</translation>
    </message>
    <message id="affirmations.default.1">
        <source>I am stronger than my cravings.</source>
        <translation>Mes envies ne sont pas plus fortes que moi.</translation>
    </message>
    <message id="affirmations.default.2">
        <source>Every day I stay free is a victory.</source>
        <translation>Chaque jour sans, c’est une victoire.</translation>
    </message>
    <message id="affirmations.default.3">
        <source>I choose my health and my future.</source>
        <translation>Je choisis ma santé et mon avenir.</translation>
    </message>
    <message id="affirmations.default.4">
        <source>I am proud of how far I've come.</source>
        <translation>Je mesure avec fierté le chemin parcouru.</translation>
    </message>
    <message id="format.achieved.goal">
        <source>%1 reached!</source>
        <translation>Objectif atteint : %1 !</translation>
    </message>
    <message id="motivational.shout.1">
        <source>Keep it up!</source>
        <translation>Continue comme ça !</translation>
    </message>
    <message id="motivational.shout.2">
        <source>You're doing great!</source>
        <translation>Tu t’en sors très bien !</translation>
    </message>
    <message id="motivational.shout.3">
        <source>One day at a time.</source>
        <translation>Un jour après l’autre.</translation>
    </message>
    <message id="motivational.shout.4">
        <source>Be proud of yourself!</source>
        <translation>Félicite-toi !</translation>
    </message>
    <message id="motivational.shout.5">
        <source>Every step counts.</source>
        <translation>Chaque pas compte.</translation>
    </message>
    <message id="button.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="button.save">
        <source>Save</source>
        <translation>Valider</translation>
    </message>
    <message id="error.generic.title">
        <source>Something went wrong</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message id="error.generic.description">
        <source>That did not work. Please try again.</source>
        <translation>Ça n’a pas marché. Réessaie.</translation>
    </message>
    <message id="label.timertype.abstinence">
        <source>Without it for</source>
        <translation>Libre depuis</translation>
    </message>
    <message id="label.timertype.remaining">
        <source>Left to your goal</source>
        <translation>Temps restant</translation>
    </message>
    <message id="format.current.goal">
        <source>Current goal: %1</source>
        <translation>Objectif : %1</translation>
    </message>
    <message id="action.habit.diary.entry">
        <source>New diary entry</source>
        <translation>Nouvelle note</translation>
    </message>
    <message id="action.habit.share">
        <source>Share progress</source>
        <translation>Partager mes progrès</translation>
    </message>
    <message id="action.habit.settings">
        <source>Habit settings</source>
        <translation>Réglages de l’habitude</translation>
    </message>
    <message id="button.edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="rater.title">
        <source>Enjoying Brevant?</source>
        <translation>Brevant te plaît ?</translation>
    </message>
    <message id="rater.label.money">
        <source>Money saved</source>
        <translation>Argent économisé</translation>
    </message>
    <message id="rater.label.time">
        <source>Time saved</source>
        <translation>Temps gagné</translation>
    </message>
    <message id="rater.fallback">
        <source>Every day without it is a win worth celebrating.</source>
        <translation>Chaque jour sans, c’est une victoire qui mérite d’être fêtée.</translation>
    </message>
    <message id="rater.cta.title">
        <source>Would you rate the app?</source>
        <translation>Tu veux bien noter l’app ?</translation>
    </message>
    <message id="rater.cta.subtitle">
        <source>A few stars help others find their way out, too.</source>
        <translation>Quelques étoiles aident d’autres personnes à s’en sortir, elles aussi.</translation>
    </message>
    <message id="rater.button.rate">
        <source>Rate Brevant</source>
        <translation>Noter Brevant</translation>
    </message>
    <message id="rater.button.notNow">
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
    <message id="rater.button.dontAsk">
        <source>Don&#x27;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message id="title.section.current.goal">
        <source>Current goal</source>
        <translation>Objectif actuel</translation>
    </message>
    <message id="title.alert.timewasted">
        <source>Time spent per day</source>
        <translation>Temps passé par jour</translation>
    </message>
    <message id="title.alert.habit.name">
        <source>Habit name</source>
        <translation>Nom de l’habitude</translation>
    </message>
    <message id="title.alert.lasttime.picker">
        <source>When did you last give in?</source>
        <translation>Quand as-tu craqué pour la dernière fois ?</translation>
    </message>
    <message id="title.alert.currency.picker">
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message id="message.empty.state.diary">
        <source>No entries yet. Your notes and relapses will appear here.</source>
        <translation>Aucune note pour l’instant. Tes notes et tes rechutes apparaîtront ici.</translation>
    </message>
    <message id="title.diary">
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
    <message id="tab.title.overview">
        <source>Overview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="tab.title.statistic">
        <source>Statistics</source>
        <translation>Stats</translation>
    </message>
    <message id="tab.title.incentives">
        <source>Incentives</source>
        <translation>Cagnotte</translation>
    </message>
    <message id="tab.title.motivation">
        <source>Motivation</source>
        <translation>Motivation</translation>
    </message>
    <message id="tab.title.settings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="accessibility.quote.close">
        <source>Close quote</source>
        <translation>Fermer la citation</translation>
    </message>
    <message id="accessibility.settings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="shortcut.toolTip">
        <extracomment>A button's hint: its name (%1) and the key that presses it (%2).</extracomment>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="accessibility.habit.add">
        <source>Add habit</source>
        <translation>Ajouter une habitude</translation>
    </message>
    <message id="title.alert.error.illegal">
        <source>Not possible</source>
        <translation>Impossible</translation>
    </message>
    <message id="message.alert.error.future.date">
        <source>That day hasn't come yet. You can add entries for today and earlier days.</source>
        <translation>Ce jour n’est pas encore arrivé. Tu peux ajouter des notes pour aujourd’hui et les jours passés.</translation>
    </message>
    <message id="overview.card.goals">
        <source>All goals</source>
        <translation>Tous les objectifs</translation>
    </message>
    <message id="overview.button.reset">
        <source>I relapsed</source>
        <translation>J’ai rechuté</translation>
    </message>
    <message id="overview.card.share">
        <source>Share your progress</source>
        <translation>Partager</translation>
    </message>
    <message id="overview.label.affirmations">
        <source>Affirmations</source>
        <translation>Affirmations</translation>
    </message>
    <message id="accessibility.overview.ring">
        <source>Progress to the current goal, open affirmations</source>
        <translation>Progression vers l’objectif actuel, ouvrir les affirmations</translation>
    </message>
    <message id="accessibility.calendar.previous">
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message id="accessibility.calendar.next">
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message id="accessibility.calendar.day.reset">
        <source>%1, relapse</source>
        <translation>%1, rechute</translation>
    </message>
    <message id="accessibility.calendar.day.entries" numerus="yes">
        <source>%1, %n diary entry(s)</source>
        <translation>
            <numerusform>%1, %n note du journal</numerusform>
            <numerusform>%1, %n notes du journal</numerusform>
        </translation>
    </message>
    <message id="notification.permission.title">
        <source>Celebrate every goal</source>
        <translation>Fête chaque objectif</translation>
    </message>
    <message id="notification.permission.message">
        <source>Brevant can tell you the moment you reach a goal, with a few words of encouragement. Nothing else.</source>
        <translation>Brevant peut te prévenir dès que tu atteins un objectif, avec quelques mots d’encouragement. Rien de plus.</translation>
    </message>
    <message id="notification.permission.allow">
        <source>Allow notifications</source>
        <translation>Autoriser les notifications</translation>
    </message>
    <message id="notification.permission.later">
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
    <message id="notification.action.open">
        <source>Open habit</source>
        <translation>Ouvrir l’habitude</translation>
    </message>
    <message id="notification.wake.description">
        <source>Shows Brevant's goal notifications while the app is closed</source>
        <translation>Affiche les notifications d’objectifs de Brevant quand l’app est fermée</translation>
    </message>
    <message id="notification.autostart.name">
        <source>Brevant goal notifications</source>
        <translation>Notifications d’objectifs de Brevant</translation>
    </message>
    <message id="title.habit.selection">
        <source>What do you want to quit?</source>
        <translation>De quoi veux-tu te libérer ?</translation>
    </message>
    <message id="button.back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="button.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="button.next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="label.habit.creation.step">
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message id="title.habit.creation.step1">
        <source>Name and icon</source>
        <translation>Nom et icône</translation>
    </message>
    <message id="title.habit.creation.step1.question">
        <source>What do you call it?</source>
        <translation>Comment l’appelles-tu ?</translation>
    </message>
    <message id="label.habit.creation.step1.hint">
        <source>Give your habit a name and an icon you will recognise at a glance.</source>
        <translation>Donne à ton habitude un nom et une icône que tu reconnaîtras au premier coup d’œil.</translation>
    </message>
    <message id="label.habit.icon.tap">
        <source>Click the icon to choose another</source>
        <translation>Clique sur l’icône pour en choisir une autre</translation>
    </message>
    <message id="accessibility.habit.icon.change">
        <source>Choose icon</source>
        <translation>Choisir l’icône</translation>
    </message>
    <message id="accessibility.habit.name.change">
        <source>Name: %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message id="title.habit.creation.step2">
        <source>Daily cost</source>
        <translation>Coût par jour</translation>
    </message>
    <message id="title.habit.creation.step2.question">
        <source>What did it cost you each day?</source>
        <translation>Combien te coûtait-elle chaque jour ?</translation>
    </message>
    <message id="label.habit.creation.step2.hint">
        <source>In money or in time: Brevant counts what you save from now on.</source>
        <translation>En argent ou en temps : Brevant compte dès maintenant ce que tu économises.</translation>
    </message>
    <message id="segment.label.money">
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message id="segment.label.time">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="accessibility.spending.type">
        <source>Kind of cost</source>
        <translation>Type de coût</translation>
    </message>
    <message id="title.alert.moneywasted">
        <source>Money spent per day</source>
        <translation>Dépenses par jour</translation>
    </message>
    <message id="button.currency">
        <source>Currency: %1</source>
        <translation>Devise : %1</translation>
    </message>
    <message id="title.habit.creation.step3">
        <source>Last time</source>
        <translation>Dernière fois</translation>
    </message>
    <message id="title.habit.creation.step3.question">
        <source>When was the last time?</source>
        <translation>C’était quand, la dernière fois ?</translation>
    </message>
    <message id="label.habit.creation.step3.hint">
        <source>Your abstinence counts from this moment.</source>
        <translation>Ton abstinence compte à partir de ce moment.</translation>
    </message>
    <message id="title.icon.selection">
        <source>Choose an icon</source>
        <translation>Icône</translation>
    </message>
    <message id="icon.name.habit-default">
        <source>Prohibition sign</source>
        <translation>Panneau d’interdiction</translation>
    </message>
    <message id="icon.name.habit-alcohol">
        <source>Wine glass</source>
        <translation>Verre de vin</translation>
    </message>
    <message id="icon.name.habit-smoking">
        <source>Cigarette</source>
        <translation>Cigarette</translation>
    </message>
    <message id="icon.name.habit-drugs">
        <source>Syringe</source>
        <translation>Seringue</translation>
    </message>
    <message id="icon.name.habit-pills">
        <source>Pill</source>
        <translation>Comprimé</translation>
    </message>
    <message id="icon.name.habit-weed">
        <source>Cannabis leaf</source>
        <translation>Feuille de cannabis</translation>
    </message>
    <message id="icon.name.habit-porn">
        <source>Incognito</source>
        <translation>Incognito</translation>
    </message>
    <message id="icon.name.habit-tv">
        <source>Television</source>
        <translation>Téléviseur</translation>
    </message>
    <message id="icon.name.habit-games">
        <source>Game controller</source>
        <translation>Manette de jeu</translation>
    </message>
    <message id="icon.name.habit-gamepad">
        <source>Gamepad</source>
        <translation>Manette</translation>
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
        <translation>Fast-food</translation>
    </message>
    <message id="icon.name.habit-overeating">
        <source>Knife and fork</source>
        <translation>Couteau et fourchette</translation>
    </message>
    <message id="icon.name.habit-pizza">
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message id="icon.name.habit-chewing-gum">
        <source>Chewing gum</source>
        <translation>Chewing-gum</translation>
    </message>
    <message id="icon.name.habit-candy">
        <source>Sweets</source>
        <translation>Bonbons</translation>
    </message>
    <message id="icon.name.habit-meat">
        <source>Steak</source>
        <translation>Steak</translation>
    </message>
    <message id="icon.name.habit-salt">
        <source>Salt shaker</source>
        <translation>Salière</translation>
    </message>
    <message id="icon.name.habit-coffee">
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message id="icon.name.habit-soda">
        <source>Soft drink</source>
        <translation>Soda</translation>
    </message>
    <message id="icon.name.habit-sugar">
        <source>Spoonful of sugar</source>
        <translation>Cuillerée de sucre</translation>
    </message>
    <message id="icon.name.habit-bus">
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message id="icon.name.habit-car">
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message id="icon.name.habit-cash">
        <source>Cash</source>
        <translation>Billets</translation>
    </message>
    <message id="icon.name.habit-casino">
        <source>Slot machine</source>
        <translation>Machine à sous</translation>
    </message>
    <message id="icon.name.habit-gambling">
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message id="icon.name.habit-couch">
        <source>Sofa</source>
        <translation>Canapé</translation>
    </message>
    <message id="icon.name.habit-emotion-angry">
        <source>Angry face</source>
        <translation>Visage en colère</translation>
    </message>
    <message id="icon.name.habit-emotion-happy-sad">
        <source>Theatre masks</source>
        <translation>Masques de théâtre</translation>
    </message>
    <message id="icon.name.habit-emotion-happy">
        <source>Happy face</source>
        <translation>Visage joyeux</translation>
    </message>
    <message id="icon.name.habit-emotion-natural">
        <source>Neutral face</source>
        <translation>Visage neutre</translation>
    </message>
    <message id="icon.name.habit-golfing">
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message id="icon.name.habit-mucis">
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message id="icon.name.habit-headphones">
        <source>Headphones</source>
        <translation>Casque audio</translation>
    </message>
    <message id="icon.name.habit-lie">
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message id="icon.name.habit-cursing">
        <source>Swearing</source>
        <translation>Jurons</translation>
    </message>
    <message id="icon.name.habit-dislike">
        <source>Thumbs down</source>
        <translation>Pouce vers le bas</translation>
    </message>
    <message id="icon.name.habit-like">
        <source>Thumbs up</source>
        <translation>Pouce levé</translation>
    </message>
    <message id="icon.name.habit-phone">
        <source>Smartphone</source>
        <translation>Smartphone</translation>
    </message>
    <message id="icon.name.habit-calling">
        <source>Phone call</source>
        <translation>Appel téléphonique</translation>
    </message>
    <message id="icon.name.habit-missing-alerts">
        <source>Notification bell</source>
        <translation>Cloche de notification</translation>
    </message>
    <message id="icon.name.habit-missing-calls">
        <source>Missed call</source>
        <translation>Appel manqué</translation>
    </message>
    <message id="icon.name.habit-napping">
        <source>Nap</source>
        <translation>Sieste</translation>
    </message>
    <message id="icon.name.habit-oversleep">
        <source>Oversleeping</source>
        <translation>Grasse matinée</translation>
    </message>
    <message id="icon.name.habit-snoozing">
        <source>Snooze button</source>
        <translation>Bouton de répétition</translation>
    </message>
    <message id="icon.name.habit-nose-picking">
        <source>Nose picking</source>
        <translation>Doigt dans le nez</translation>
    </message>
    <message id="icon.name.habit-biting-fingernails">
        <source>Nail biting</source>
        <translation>Ongles rongés</translation>
    </message>
    <message id="icon.name.habit-procrastination">
        <source>Procrastination</source>
        <translation>Procrastination</translation>
    </message>
    <message id="icon.name.habit-quarrel">
        <source>Crossed swords</source>
        <translation>Épées croisées</translation>
    </message>
    <message id="icon.name.habit-shopping-chart">
        <source>Shopping cart</source>
        <translation>Chariot de courses</translation>
    </message>
    <message id="icon.name.habit-shopping">
        <source>Shopping bag</source>
        <translation>Sac de courses</translation>
    </message>
    <message id="icon.name.habit-slow">
        <source>Snail</source>
        <translation>Escargot</translation>
    </message>
    <message id="icon.name.habit-toxic">
        <source>Biohazard</source>
        <translation>Danger biologique</translation>
    </message>
    <message id="button.habit.create.first">
        <source>Create your first habit</source>
        <translation>Crée ta première habitude</translation>
    </message>
    <message id="error.habit.create.title">
        <source>Habit not saved</source>
        <translation>Habitude non enregistrée</translation>
    </message>
    <message id="error.habit.create.description">
        <source>Your new habit could not be saved, so nothing was added. Please try again.</source>
        <translation>Ta nouvelle habitude n’a pas pu être enregistrée, rien n’a donc été ajouté. Réessaie.</translation>
    </message>
    <message id="accessibility.habit.card.abstinence">
        <source>%1, without it for %2, current goal %3, %4</source>
        <translation>%1, libre depuis %2, objectif actuel %3, %4</translation>
    </message>
    <message id="accessibility.habit.card.remaining">
        <source>%1, %2 left to the current goal %3, %4</source>
        <translation>%1, encore %2 avant l’objectif actuel %3, %4</translation>
    </message>
    <message id="accessibility.habit.menu">
        <source>Actions for %1</source>
        <translation>Actions pour %1</translation>
    </message>
    <message id="accessibility.more">
        <source>More actions</source>
        <translation>Plus d’actions</translation>
    </message>
    <message id="accessibility.wheel.hours">
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message id="accessibility.wheel.minutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="accessibility.wheel.day">
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message id="accessibility.wheel.month">
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message id="accessibility.wheel.year">
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message id="accessibility.wheel.dayperiod">
        <source>Before or after noon</source>
        <translation>Matin ou après-midi</translation>
    </message>
    <message id="accessibility.wheel.currency">
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message id="widget.habit.parameter.title">
        <source>Habit</source>
        <translation>Habitude</translation>
    </message>
    <message id="widget.habit.customisation.intent.title">
        <source>Choose a habit</source>
        <translation>Choisis une habitude</translation>
    </message>
    <message id="widget.empty.message">
        <source>Add a habit in Brevant to see it here.</source>
        <translation>Ajoute une habitude dans Brevant pour la voir ici.</translation>
    </message>
    <message id="widget.action.remove">
        <source>Remove widget</source>
        <translation>Retirer le widget</translation>
    </message>
    <message id="widget.autostart.name">
        <source>Brevant widget</source>
        <translation>Widget Brevant</translation>
    </message>
    <message id="widget.autostart.comment">
        <source>Shows one of your habits on the desktop</source>
        <translation>Affiche une de tes habitudes sur le bureau</translation>
    </message>
    <message id="title.diary.entry.reset">
        <source>Relapse</source>
        <translation>Rechute</translation>
    </message>
    <message id="title.diary.entry.create">
        <source>New entry</source>
        <translation>Nouvelle note</translation>
    </message>
    <message id="title.diary.entry.edit">
        <source>Edit entry</source>
        <translation>Modifier la note</translation>
    </message>
    <message id="accessibility.diary.date">
        <source>Date of the entry</source>
        <translation>Date de la note</translation>
    </message>
    <message id="accessibility.diary.note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="placeholder.diary.note">
        <source>How are you? What happened?</source>
        <translation>Comment vas-tu ? Que s’est-il passé ?</translation>
    </message>
    <message id="label.diary.reset.switch">
        <source>This was a relapse (the counter starts again)</source>
        <translation>C’était une rechute (le compteur repart de zéro)</translation>
    </message>
    <message id="label.habit.reset.spendings">
        <source>Spent on the relapse</source>
        <translation>Dépensé lors de la rechute</translation>
    </message>
    <message id="accessibility.diary.add">
        <source>New diary entry</source>
        <translation>Nouvelle note au journal</translation>
    </message>
    <message id="accessibility.diary.reset">
        <source>relapse</source>
        <translation>rechute</translation>
    </message>
    <message id="title.alert.delete.reset">
        <source>Delete this relapse?</source>
        <translation>Supprimer cette rechute ?</translation>
    </message>
    <message id="message.alert.delete.reset">
        <source>Your counter will go back to the relapse before it, or to the start.</source>
        <translation>Ton compteur reviendra à la rechute précédente, ou au début.</translation>
    </message>
    <message id="button.delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="title.goals">
        <source>Goals</source>
        <translation>Objectifs</translation>
    </message>
    <message id="accessibility.goal.add">
        <source>New personal goal</source>
        <translation>Nouvel objectif personnel</translation>
    </message>
    <message id="segment.goals.upcoming">
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message id="segment.goals.completed">
        <source>Completed</source>
        <translation>Atteints</translation>
    </message>
    <message id="message.empty.state.goals">
        <source>No goal reached yet. Keep going!</source>
        <translation>Aucun objectif atteint pour l’instant. Tiens bon !</translation>
    </message>
    <message id="message.alert.current.goal">
        <source>Show this goal as your current goal until you reach it?</source>
        <translation>Afficher cet objectif comme objectif actuel jusqu’à ce que tu l’atteignes ?</translation>
    </message>
    <message id="button.set">
        <source>Set</source>
        <translation>Valider</translation>
    </message>
    <message id="button.set.current.goal">
        <source>Set as current goal</source>
        <translation>Définir comme objectif actuel</translation>
    </message>
    <message id="title.goal.creation">
        <source>Personal goal</source>
        <translation>Ton objectif</translation>
    </message>
    <message id="label.goal.creation.hint">
        <source>Choose when you want to reach your goal.</source>
        <translation>Choisis quand tu veux atteindre ton objectif.</translation>
    </message>
    <message id="label.goal.from.now">
        <source>From now</source>
        <translation>À partir de maintenant</translation>
    </message>
    <message id="label.goal.from.reset">
        <source>Since the start of your abstinence</source>
        <translation>Depuis le début de ton abstinence</translation>
    </message>
    <message id="title.alert.reward.purchase">
        <source>Buy this reward?</source>
        <translation>Acheter cette récompense ?</translation>
    </message>
    <message id="message.alert.reward.purchase">
        <source>Its price is taken from the money you have saved.</source>
        <translation>Son prix est déduit de l’argent que tu as économisé.</translation>
    </message>
    <message id="button.purchase">
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message id="title.alert.reward.remove">
        <source>Remove this reward?</source>
        <translation>Retirer cette récompense ?</translation>
    </message>
    <message id="message.alert.reward.remove">
        <source>It leaves the list; what you paid for it stays spent.</source>
        <translation>Elle disparaît de la liste ; ce que tu as payé reste dépensé.</translation>
    </message>
    <message id="button.remove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="title.alert.investment">
        <source>How much time do you invest?</source>
        <translation>Combien de temps veux-tu investir ?</translation>
    </message>
    <message id="button.invest">
        <source>Invest</source>
        <translation>Investir</translation>
    </message>
    <message id="message.alert.investment.failed">
        <source>You have not saved that much time yet.</source>
        <translation>Tu n’as pas encore gagné autant de temps.</translation>
    </message>
    <message id="message.refused.reason.empty">
        <source>Write down your reason first.</source>
        <translation>Écris d’abord ta raison.</translation>
    </message>
    <message id="message.refused.reward.price">
        <source>Give the reward a price first.</source>
        <translation>Donne d’abord un prix à la récompense.</translation>
    </message>
    <message id="message.refused.reward.unaffordable">
        <source>You have not saved enough for this reward yet.</source>
        <translation>Tu n’as pas encore assez économisé pour cette récompense.</translation>
    </message>
    <message id="title.section.rewards">
        <source>Rewards</source>
        <translation>Récompenses</translation>
    </message>
    <message id="title.section.investments">
        <source>Investments</source>
        <translation>Investissements</translation>
    </message>
    <message id="message.empty.state.rewards">
        <source>Treat yourself with what you save: add a reward to save up for.</source>
        <translation>Fais-toi plaisir avec ce que tu économises : ajoute une récompense à t’offrir.</translation>
    </message>
    <message id="message.empty.state.investments">
        <source>Put the time you win back to good use: add something to invest it in.</source>
        <translation>Mets à profit le temps que tu regagnes : ajoute un projet dans lequel l’investir.</translation>
    </message>
    <message id="label.purchased">
        <source>Bought</source>
        <translation>Achetée</translation>
    </message>
    <message id="label.available">
        <source>Available now</source>
        <translation>Disponible</translation>
    </message>
    <message id="title.current.balance">
        <source>Current balance</source>
        <translation>Solde actuel</translation>
    </message>
    <message id="title.section.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Récompenses achetées</translation>
    </message>
    <message id="title.section.savings.todate">
        <source>Saved by this date</source>
        <translation>Économisé à cette date</translation>
    </message>
    <message id="title.section.savings.past.money">
        <source>Spent on the habit since that day</source>
        <translation>Dépensé pour l’habitude depuis ce jour</translation>
    </message>
    <message id="title.section.savings.past.time">
        <source>Time given to the habit since that day</source>
        <translation>Temps consacré à l’habitude depuis ce jour</translation>
    </message>
    <message id="label.reward.default.name">
        <source>New reward</source>
        <translation>Nouvelle récompense</translation>
    </message>
    <message id="label.investment.default.name">
        <source>New investment</source>
        <translation>Nouvel investissement</translation>
    </message>
    <message id="label.reward.creation.name">
        <source>Name of the reward</source>
        <translation>Nom de la récompense</translation>
    </message>
    <message id="label.name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="label.reward.creation.price">
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message id="label.reward.creation.hint">
        <source>A reward needs a price above zero.</source>
        <translation>Une récompense doit avoir un prix supérieur à zéro.</translation>
    </message>
    <message id="title.reward.new">
        <source>New reward</source>
        <translation>Nouvelle récompense</translation>
    </message>
    <message id="title.reward.edit">
        <source>Edit reward</source>
        <translation>Modifier la récompense</translation>
    </message>
    <message id="title.investment.new">
        <source>New investment</source>
        <translation>Nouvel investissement</translation>
    </message>
    <message id="title.investment.edit">
        <source>Edit investment</source>
        <translation>Modifier l’investissement</translation>
    </message>
    <message id="label.investment.invested">
        <source>Invested so far: %1</source>
        <translation>Déjà investi : %1</translation>
    </message>
    <message id="label.current.balance">
        <source>Current balance</source>
        <translation>Solde actuel</translation>
    </message>
    <message id="label.savings.since.reset">
        <source>Since the last relapse</source>
        <translation>Depuis la dernière rechute</translation>
    </message>
    <message id="label.savings.since.beginning">
        <source>Since the start</source>
        <translation>Depuis le début</translation>
    </message>
    <message id="label.potential.savings">
        <source>Potential savings</source>
        <translation>Prévisions</translation>
    </message>
    <message id="accessibility.reward.add">
        <source>Add reward</source>
        <translation>Ajouter une récompense</translation>
    </message>
    <message id="accessibility.investment.add">
        <source>Add investment</source>
        <translation>Ajouter un investissement</translation>
    </message>
    <message id="label.balance.savings">
        <source>Saved since the start</source>
        <translation>Économisé depuis le début</translation>
    </message>
    <message id="title.section.resets">
        <source>Relapses</source>
        <translation>Rechutes</translation>
    </message>
    <message id="label.savings.weekly">
        <source>Per week</source>
        <translation>Par semaine</translation>
    </message>
    <message id="label.savings.monthly">
        <source>Per month</source>
        <translation>Par mois</translation>
    </message>
    <message id="label.savings.yearly">
        <source>Per year</source>
        <translation>Par an</translation>
    </message>
    <message id="statistic.card.progress.title">
        <source>Abstinence</source>
        <translation>Abstinence</translation>
    </message>
    <message id="statistic.label.starting.point">
        <source>Started on</source>
        <translation>Date de début</translation>
    </message>
    <message id="statistic.label.total.resets">
        <source>Relapses</source>
        <translation>Rechutes</translation>
    </message>
    <message id="statistic.label.previous.period">
        <source>Previous period</source>
        <translation>Période précédente</translation>
    </message>
    <message id="statistic.label.average.period">
        <source>Average period</source>
        <translation>Période moyenne</translation>
    </message>
    <message id="statistic.label.min.period">
        <source>Shortest period</source>
        <translation>Période la plus courte</translation>
    </message>
    <message id="statistic.label.max.period">
        <source>Longest period</source>
        <translation>Période la plus longue</translation>
    </message>
    <message id="statistic.card.charts">
        <source>Show charts</source>
        <translation>Graphiques</translation>
    </message>
    <message id="statistic.card.money.title">
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message id="statistic.label.money.on.habit">
        <source>Spent in relapses</source>
        <translation>Dépensé lors des rechutes</translation>
    </message>
    <message id="statistic.label.money.on.rewards">
        <source>Spent on rewards</source>
        <translation>Dépensé en récompenses</translation>
    </message>
    <message id="statistic.label.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Récompenses achetées</translation>
    </message>
    <message id="statistic.card.time.title">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="statistic.label.time.on.habit">
        <source>Lost in relapses</source>
        <translation>Perdu lors des rechutes</translation>
    </message>
    <message id="statistic.label.time.on.investments">
        <source>Invested</source>
        <translation>Investi</translation>
    </message>
    <message id="statistic.label.number.of.investments">
        <source>Investments</source>
        <translation>Investissements</translation>
    </message>
    <message id="statistic.chart.periods.title">
        <source>Abstinence periods</source>
        <translation>Périodes d’abstinence</translation>
    </message>
    <message id="statistic.chart.spendings.title">
        <source>Cost of relapses</source>
        <translation>Coût des rechutes</translation>
    </message>
    <message id="statistic.chart.spendings.empty">
        <source>No relapse has cost anything of this kind yet.</source>
        <translation>Aucune rechute n’a encore rien coûté de ce type.</translation>
    </message>
    <message id="statistic.chart.options.title">
        <source>Show the last</source>
        <translation>Afficher les derniers</translation>
    </message>
    <message id="statistic.chart.options.records.all">
        <source>All records</source>
        <translation>Tous</translation>
    </message>
    <message id="statistic.chart.options.accessibility">
        <source>Number of bars</source>
        <translation>Nombre de barres</translation>
    </message>
    <message id="statistic.chart.axis.minutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="statistic.chart.axis.hours">
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message id="statistic.chart.axis.days">
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message id="title.alert.birthdate.picker">
        <source>Your birth date</source>
        <translation>Ta date de naissance</translation>
    </message>
    <message id="motivation.label.life.is.short">
        <source>Life is short. Every second without the habit is yours.</source>
        <translation>La vie est courte. Chaque seconde sans cette habitude t’appartient.</translation>
    </message>
    <message id="motivation.label.age">
        <source>Your age</source>
        <translation>Ton âge</translation>
    </message>
    <message id="motivation.label.years" numerus="yes">
        <source>year(s)</source>
        <translation>
            <numerusform>an</numerusform>
            <numerusform>ans</numerusform>
        </translation>
    </message>
    <message id="motivation.label.since.birthday">
        <source>since your last birthday</source>
        <translation>depuis ton dernier anniversaire</translation>
    </message>
    <message id="motivation.label.birthdate.hint">
        <source>Tap to enter your birth date and see how much time you have lived</source>
        <translation>Clique ici pour saisir ta date de naissance et voir combien de temps tu as déjà vécu</translation>
    </message>
    <message id="accessibility.motivation.age" numerus="yes">
        <source>Your age: %n year(s) and %1 since your last birthday. Change birth date</source>
        <translation>
            <numerusform>Ton âge : %n an et %1 depuis ton dernier anniversaire. Modifier la date de naissance</numerusform>
            <numerusform>Ton âge : %n ans et %1 depuis ton dernier anniversaire. Modifier la date de naissance</numerusform>
        </translation>
    </message>
    <message id="motivation.title.reasons">
        <source>My reasons</source>
        <translation>Mes raisons</translation>
    </message>
    <message id="message.empty.state.reasons">
        <source>Why do you want to quit? Write down your reasons and read them when it gets hard.</source>
        <translation>Pourquoi veux-tu arrêter ? Note tes raisons et relis-les quand c’est difficile.</translation>
    </message>
    <message id="accessibility.reason.add">
        <source>Add a reason</source>
        <translation>Ajouter une raison</translation>
    </message>
    <message id="accessibility.reasons.reorder">
        <source>Reorder reasons</source>
        <translation>Réorganiser les raisons</translation>
    </message>
    <message id="accessibility.reason.row">
        <source>Reason %1: %2</source>
        <translation>Raison %1 : %2</translation>
    </message>
    <message id="reason.title">
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message id="reason.placeholder">
        <source>Why do you want to quit?</source>
        <translation>Pourquoi veux-tu arrêter ?</translation>
    </message>
    <message id="affirmations.title">
        <source>Affirmations</source>
        <translation>Affirmations</translation>
    </message>
    <message id="affirmation.title">
        <source>Affirmation</source>
        <translation>Affirmation</translation>
    </message>
    <message id="affirmations.error.msg">
        <source>Keep at least two affirmations: the overview shows them in turn.</source>
        <translation>Garde au moins deux affirmations : l’aperçu les affiche à tour de rôle.</translation>
    </message>
    <message id="settings.icon">
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message id="settings.color">
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message id="settings.name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="settings.counter.type">
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message id="settings.counter.type.description">
        <source>Count the time since your last relapse, or the time left to your current goal.</source>
        <translation>Compte le temps depuis ta dernière rechute, ou le temps restant avant ton objectif actuel.</translation>
    </message>
    <message id="settings.affirmations">
        <source>Affirmations</source>
        <translation>Affirmations</translation>
    </message>
    <message id="settings.affirmations.description">
        <source>Short sentences that keep you going, shown on the overview.</source>
        <translation>De courtes phrases qui te donnent de l’élan, affichées dans l’aperçu.</translation>
    </message>
    <message id="settings.spendings">
        <source>Daily spendings</source>
        <translation>Dépenses par jour</translation>
    </message>
    <message id="settings.spendings.description">
        <source>What the habit cost you each day. Your savings are counted from it.</source>
        <translation>Ce que l’habitude te coûtait chaque jour. Tes économies sont calculées à partir de là.</translation>
    </message>
    <message id="settings.weekday">
        <source>First day of the week</source>
        <translation>Début de la semaine</translation>
    </message>
    <message id="settings.weekday.sunday">
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message id="settings.weekday.monday">
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message id="settings.currency">
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message id="settings.summary.title">
        <source>Title of the list</source>
        <translation>Titre de la liste</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settings.language.system">
        <source>System language (%1)</source>
        <translation>Système (%1)</translation>
    </message>
    <message id="settings.privacy.lock">
        <source>Privacy lock</source>
        <translation>Verrou de confiden&#xad;tialité</translation>
    </message>
    <message id="settings.privacy.lock.unavailable">
        <source>The privacy lock needs your account password to be checked, and that is not possible on this computer right now. The lock stays off so you are never locked out.</source>
        <translation>Le verrou de confidentialité doit vérifier le mot de passe de ton compte, ce qui est impossible sur cet ordinateur pour le moment. Le verrou reste désactivé pour que tu gardes toujours accès à l’app.</translation>
    </message>
    <message id="settings.privacy.lock.unavailable.title">
        <source>Privacy lock unavailable</source>
        <translation>Verrou de confidentialité indisponible</translation>
    </message>
    <message id="settings.notifications">
        <source>Goal notifications</source>
        <translation>Notifications d’objectifs</translation>
    </message>
    <message id="settings.instagram">
        <source>Follow us on Instagram</source>
        <translation>Suis-nous sur Instagram</translation>
    </message>
    <message id="settings.share">
        <source>Share the app</source>
        <translation>Partager l’app</translation>
    </message>
    <message id="settings.feedback">
        <source>Send feedback</source>
        <translation>Donner ton avis</translation>
    </message>
    <message id="settings.section.general">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="settings.section.about">
        <source>Brevant</source>
        <translation>Brevant</translation>
    </message>
    <message id="message.alert.mail.unavailable">
        <source>No mail program could be opened. You can write to us at %1.</source>
        <translation>Aucune messagerie n’a pu être ouverte. Tu peux nous écrire à %1.</translation>
    </message>
    <message id="button.copy.address">
        <source>Copy address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message id="title.color.selection">
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message id="color.name.habitColor1">
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message id="color.name.habitColor2">
        <source>Apricot</source>
        <translation>Abricot</translation>
    </message>
    <message id="color.name.habitColor3">
        <source>Sunflower yellow</source>
        <translation>Jaune tournesol</translation>
    </message>
    <message id="color.name.habitColor4">
        <source>Mint green</source>
        <translation>Vert menthe</translation>
    </message>
    <message id="color.name.habitColor5">
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message id="color.name.habitColor6">
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message id="color.name.habitColor7">
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message id="color.name.habitColor8">
        <source>Sky blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message id="color.name.habitColor9">
        <source>Azure</source>
        <translation>Azur</translation>
    </message>
    <message id="color.name.habitColor10">
        <source>Cornflower blue</source>
        <translation>Bleuet</translation>
    </message>
    <message id="color.name.habitColor11">
        <source>Royal blue</source>
        <translation>Bleu roi</translation>
    </message>
    <message id="color.name.habitColor12">
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message id="color.name.habitColor13">
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message id="color.name.habitColor14">
        <source>Orchid</source>
        <translation>Orchidée</translation>
    </message>
    <message id="color.name.habitColor15">
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message id="color.name.habitColor16">
        <source>Raspberry</source>
        <translation>Framboise</translation>
    </message>
    <message id="color.name.habitColor17">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="color.name.habitColor18">
        <source>Slate blue</source>
        <translation>Bleu ardoise</translation>
    </message>
    <message id="color.name.habitColor19">
        <source>Blue grey</source>
        <translation>Gris bleu</translation>
    </message>
    <message id="color.name.habitColor20">
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message id="color.name.habitColor21">
        <source>Navy blue</source>
        <translation>Bleu marine</translation>
    </message>
    <message id="title.organize">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="button.done">
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message id="accessibility.affirmation.add">
        <source>Add an affirmation</source>
        <translation>Ajouter une affirmation</translation>
    </message>
    <message id="accessibility.affirmation.delete">
        <source>Delete affirmation</source>
        <translation>Supprimer l’affirmation</translation>
    </message>
    <message id="accessibility.affirmation.up">
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message id="accessibility.affirmation.down">
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message id="affirmations.action.delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="affirmations.hint.reorder">
        <source>The overview shows your affirmations from the bottom up.</source>
        <translation>L’aperçu affiche tes affirmations de bas en haut.</translation>
    </message>
    <message id="accessibility.organize.delete">
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message id="alert.discard.title">
        <source>Discard changes?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message id="alert.discard.message">
        <source>What you typed will be lost.</source>
        <translation>Ce que tu as écrit sera perdu.</translation>
    </message>
    <message id="alert.discard.keep">
        <source>Keep Editing</source>
        <translation>Continuer</translation>
    </message>
    <message id="alert.discard.discard">
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message id="accessibility.organize.reveal.delete">
        <source>Show Delete for %1</source>
        <translation>Afficher « Supprimer » pour %1</translation>
    </message>
    <message id="accessibility.organize.move">
        <source>Move %1</source>
        <translation>Déplacer %1</translation>
    </message>
    <message id="accessibility.organize.move.up">
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message id="accessibility.organize.move.down">
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message id="message.empty.state.organize">
        <source>Nothing here to sort or delete.</source>
        <translation>Rien à trier ni à supprimer ici.</translation>
    </message>
    <message id="title.alert.habit.delete">
        <source>Delete “%1”?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message id="message.alert.habit.delete">
        <source>Its diary, goals, rewards, investments and reasons are deleted with it. This cannot be undone.</source>
        <translation>Son journal, ses objectifs, ses récompenses, ses investissements et ses raisons seront supprimés avec elle. Cette action est irréversible.</translation>
    </message>
    <message id="accessibility.switch.on">
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message id="accessibility.switch.off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="passlock.button.unlock">
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message id="passlock.error.title">
        <source>Unlocking is not possible</source>
        <translation>Déverrouillage impossible</translation>
    </message>
    <message id="passlock.error.description">
        <source>Your user account has no password, or this computer cannot check it. Set a password for your account, then try again.</source>
        <translation>Ton compte utilisateur n’a pas de mot de passe, ou cet ordinateur ne peut pas le vérifier. Définis un mot de passe pour ton compte, puis réessaie.</translation>
    </message>
    <message id="passlock.reason">
        <source>Enter your account password to unlock Brevant.</source>
        <translation>Saisis le mot de passe de ton compte pour déverrouiller Brevant.</translation>
    </message>
    <message id="passlock.dialog.title">
        <source>Brevant is locked</source>
        <translation>Brevant est verrouillé</translation>
    </message>
    <message id="passlock.dialog.password">
        <source>Password for %1</source>
        <translation>Mot de passe de %1</translation>
    </message>
    <message id="passlock.dialog.wrong">
        <source>That password was not accepted. Try again.</source>
        <translation>Ce mot de passe n’a pas été accepté. Réessaie.</translation>
    </message>
    <message id="passlock.dialog.checking">
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message id="passlock.dialog.answer">
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message id="passlock.cover.title">
        <source>Brevant is locked</source>
        <translation>Brevant est verrouillé</translation>
    </message>
    <message id="passlock.banner.body">
        <source>A notification arrived while the app was locked.</source>
        <translation>Une notification est arrivée pendant que l’app était verrouillée.</translation>
    </message>
    <message id="label.share.image">
        <source>Shared from Brevant</source>
        <translation>Partagé depuis Brevant</translation>
    </message>
    <message id="share.title.progress.default">
        <source>My Progress</source>
        <translation>Mes progrès</translation>
    </message>
    <message id="share.action.copy">
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message id="share.action.copy.link">
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message id="share.action.saveas">
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message id="share.action.openwith">
        <source>Open with…</source>
        <translation>Ouvrir avec…</translation>
    </message>
    <message id="share.copied.image">
        <source>Picture copied</source>
        <translation>Image copiée</translation>
    </message>
    <message id="share.copied.link">
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message id="share.saved">
        <source>Picture saved</source>
        <translation>Image enregistrée</translation>
    </message>
    <message id="share.save.title">
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message id="share.save.filter">
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message id="accessibility.share.preview">
        <source>The picture to share</source>
        <translation>L’image à partager</translation>
    </message>
    <message id="button.getstarted">
        <source>Get started</source>
        <translation>C’est parti</translation>
    </message>
    <message id="accessibility.onboarding.page">
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message id="accessibility.onboarding.pages">
        <source>Introduction, page %1 of %2</source>
        <translation>Présentation, page %1 sur %2</translation>
    </message>
    <message id="onboarding.screen1.title">
        <source>Leave a bad habit behind</source>
        <translation>Laisse une mauvaise habitude derrière toi</translation>
    </message>
    <message id="onboarding.screen1.description">
        <source>See to the second how long you have done without it.</source>
        <translation>Vois à la seconde près depuis combien de temps tu t’en passes.</translation>
    </message>
    <message id="onboarding.screen4.title">
        <source>See what you save</source>
        <translation>Vois ce que tu économises</translation>
    </message>
    <message id="onboarding.screen4.description">
        <source>Every day without it adds money and time. Spend them on rewards you choose.</source>
        <translation>Chaque jour sans craquer te fait gagner de l’argent et du temps. Offre-toi les récompenses de ton choix.</translation>
    </message>
    <message id="onboarding.screen3.title">
        <source>Reach goal after goal</source>
        <translation>Atteins objectif après objectif</translation>
    </message>
    <message id="onboarding.screen3.description">
        <source>From one day to ten years, with a note each time you reach one.</source>
        <translation>D’un jour à dix ans, avec un petit mot à chaque objectif atteint.</translation>
    </message>
    <message id="onboarding.screen2.title">
        <source>Stay motivated</source>
        <translation>Garde ta motivation</translation>
    </message>
    <message id="onboarding.screen2.description">
        <source>Keep your reasons, affirmations and a quote for each day at hand. A relapse is a new start.</source>
        <translation>Garde sous la main tes raisons, tes affirmations et une citation pour chaque jour. Une rechute, c’est un nouveau départ.</translation>
    </message>
    <message id="settings.export">
        <source>Export data…</source>
        <translation>Exporter les données…</translation>
    </message>
    <message id="settings.restore">
        <source>Restore from file…</source>
        <translation>Restaurer depuis un fichier…</translation>
    </message>
    <message id="backup.export.dialog.title">
        <source>Export data</source>
        <translation>Exporter les données</translation>
    </message>
    <message id="backup.restore.dialog.title">
        <source>Restore from file</source>
        <translation>Restaurer depuis un fichier</translation>
    </message>
    <message id="backup.file.filter">
        <source>Brevant exports (*.brevant)</source>
        <translation>Exports Brevant (*.brevant)</translation>
    </message>
    <message id="backup.export.progress">
        <source>Exporting your data…</source>
        <translation>Exportation de tes données…</translation>
    </message>
    <message id="backup.restore.checking">
        <source>Checking the file…</source>
        <translation>Vérification du fichier…</translation>
    </message>
    <message id="backup.restore.progress">
        <source>Restoring your data…</source>
        <translation>Restauration de tes données…</translation>
    </message>
    <message id="backup.progress.percent">
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message id="backup.export.done">
        <source>Your data was exported.</source>
        <translation>Tes données ont été exportées.</translation>
    </message>
    <message id="backup.export.failed.title">
        <source>Export failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message id="backup.export.failed">
        <source>The data could not be exported: %1</source>
        <translation>Impossible d’exporter les données : %1</translation>
    </message>
    <message id="backup.restore.failed.title">
        <source>The file cannot be restored</source>
        <translation>Impossible de restaurer ce fichier</translation>
    </message>
    <message id="backup.restore.failed">
        <source>The data could not be restored: %1. Nothing was changed.</source>
        <translation>Impossible de restaurer les données : %1. Rien n’a été modifié.</translation>
    </message>
    <message id="backup.restore.unfinished">
        <source>Your records were restored, but the settings could not be written. Brevant finishes the restore at its next start.</source>
        <translation>Tes données ont été restaurées, mais les réglages n’ont pas pu être enregistrés. Brevant terminera la restauration à son prochain démarrage.</translation>
    </message>
    <message id="backup.restore.confirm.title">
        <source>Replace your data?</source>
        <translation>Remplacer tes données ?</translation>
    </message>
    <message id="backup.restore.confirm.current">
        <source>Habits now (%1): %2</source>
        <translation>Habitudes actuelles (%1) : %2</translation>
    </message>
    <message id="backup.restore.confirm.incoming">
        <source>Habits in the file (%1): %2</source>
        <translation>Habitudes du fichier (%1) : %2</translation>
    </message>
    <message id="backup.restore.confirm.backup">
        <source>Everything you have now is replaced by the file's data. A backup of your current data is kept first.</source>
        <translation>Toutes tes données actuelles seront remplacées par celles du fichier. Elles sont d’abord sauvegardées.</translation>
    </message>
    <message id="backup.restore.confirm.replace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="backup.restore.none">
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message id="backup.habit.unnamed">
        <source>Unnamed habit</source>
        <translation>Habitude sans nom</translation>
    </message>
    <message id="backup.restore.done">
        <source>Your data was restored.</source>
        <translation>Tes données ont été restaurées.</translation>
    </message>
    <message id="backup.nothing.changed">
        <source>Nothing was changed.</source>
        <translation>Rien n’a été modifié.</translation>
    </message>
    <message id="backup.problem.unreadable">
        <source>The file cannot be read (%1).</source>
        <translation>Impossible de lire le fichier (%1).</translation>
    </message>
    <message id="backup.problem.foreign">
        <source>This file is not a Brevant export.</source>
        <translation>Ce fichier n’est pas un export de Brevant.</translation>
    </message>
    <message id="backup.problem.damaged">
        <source>The file is damaged.</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message id="backup.problem.newer">
        <source>The file was made by a newer version of Brevant. Update Brevant to restore it.</source>
        <translation>Ce fichier a été créé par une version plus récente de Brevant. Mets Brevant à jour pour le restaurer.</translation>
    </message>
    <message id="backup.problem.duplicates">
        <source>Two records in the file have the same identifier.</source>
        <translation>Deux éléments du fichier ont le même identifiant.</translation>
    </message>
    <message id="backup.problem.orphans">
        <source>The file has records that belong to no habit (%1).</source>
        <translation>Le fichier contient des éléments qui n’appartiennent à aucune habitude (%1).</translation>
    </message>
    <message id="backup.problem.values">
        <source>The file has values that are not valid (%1).</source>
        <translation>Le fichier contient des valeurs non valides (%1).</translation>
    </message>
    <message id="backup.problem.preferences">
        <source>The file has a setting that cannot be read (%1).</source>
        <translation>Le fichier contient un réglage illisible (%1).</translation>
    </message>
    <message id="backup.cli.running">
        <source>Brevant is open. Close it first, or restore from its settings.</source>
        <translation>Brevant est ouvert. Ferme-le d’abord, ou restaure tes données depuis ses réglages.</translation>
    </message>
    <message id="backup.cli.confirm">
        <source>Replace your data with the file's? [y/N] </source>
        <translation>Remplacer tes données par celles du fichier ? [o/N] </translation>
    </message>
    <message id="backup.cli.yes">
        <source>y|yes</source>
        <extracomment>The answers to the question above that mean yes, lower case, separated by |; the first is the letter the question shows.</extracomment>
        <translation>o|oui</translation>
    </message>
    <message id="backup.cli.backup">
        <source>Your previous data is kept in %1</source>
        <translation>Tes anciennes données sont conservées dans %1</translation>
    </message>
    <message id="backup.problem.special">
        <source>The file is not a regular file (a pipe, device, socket or folder) and is not read.</source>
        <translation>Ce n’est pas un fichier ordinaire (tube, périphérique, socket ou dossier) : il ne sera pas lu.</translation>
    </message>
    <message id="backup.problem.encoding">
        <source>The file stores its text as %1; Brevant restores only files in UTF-8.</source>
        <translation>Le texte de ce fichier est enregistré en %1 ; Brevant ne restaure que les fichiers en UTF-8.</translation>
    </message>
    <message id="backup.problem.unexpected">
        <source>The file holds something a Brevant export never holds (%1).</source>
        <translation>Le fichier contient quelque chose qu’un export de Brevant ne contient jamais (%1).</translation>
    </message>
    <message id="backup.problem.text.long">
        <source>The file has a text longer than %1 characters (%2).</source>
        <translation>Le fichier contient un texte de plus de %1 caractères (%2).</translation>
    </message>
    <message id="backup.problem.setting.large">
        <source>The file has a setting larger than %1 KiB (%2).</source>
        <translation>Le fichier contient un réglage de plus de %1 Kio (%2).</translation>
    </message>
    <message id="backup.problem.records.many">
        <source>The file holds more than Brevant restores (%2: at most %1).</source>
        <translation>Le fichier contient plus d’éléments que Brevant n’en restaure (%2 : %1 au maximum).</translation>
    </message>
    <message id="backup.export.inside">
        <source>Brevant keeps its own data in %1. Choose a place outside that folder.</source>
        <translation>Brevant conserve ses propres données dans %1. Choisis un emplacement en dehors de ce dossier.</translation>
    </message>
    <message id="backup.repair.title">
        <source>Your data was repaired</source>
        <translation>Tes données ont été réparées</translation>
    </message>
    <message id="backup.repair.message">
        <source>An earlier restore that failed left parts of its file in your data. They were removed, but your habits may be a mix of the old data and the file's. Restore your latest backup (%1)?</source>
        <translation>Une restauration précédente a échoué et laissé des morceaux de son fichier dans tes données. Ils ont été supprimés, mais tes habitudes mélangent peut-être les anciennes données et celles du fichier. Restaurer ta dernière sauvegarde (%1) ?</translation>
    </message>
    <message id="backup.repair.restore">
        <source>Restore backup…</source>
        <translation>Restaurer la sauvegarde…</translation>
    </message>
    <message id="backup.repair.keep">
        <source>Keep as it is</source>
        <translation>Laisser tel quel</translation>
    </message>
</context>
</TS>
