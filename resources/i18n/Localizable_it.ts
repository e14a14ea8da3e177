<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Impossibile aprire i tuoi dati</translation>
    </message>
    <message id="error.store.description">
        <source>Brevant could not read its data file. The file has been left exactly as it was. Until this is resolved, changes you make cannot be saved.</source>
        <translation>Brevant non è riuscita a leggere il suo file di dati. Il file è stato lasciato esattamente com'era. Finché il problema non è risolto, le modifiche che fai non possono essere salvate.</translation>
    </message>
    <message id="error.store.backup">
        <source>A backup from %1 is kept on this computer. Restoring it brings back your data as it was then; the damaged file is kept with your backups.</source>
        <translation>Su questo computer c'è un backup del %1. Ripristinandolo, i tuoi dati tornano com'erano allora; il file danneggiato viene conservato insieme ai tuoi backup.</translation>
    </message>
    <message id="error.store.restore">
        <source>Restore backup…</source>
        <translation>Ripristina backup…</translation>
    </message>
    <message id="title.summary">
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message id="habit.name.default">
        <source>My Habit</source>
        <translation>Nuova abitudine</translation>
    </message>
    <message id="habit.name.alcohol">
        <source>Alcohol</source>
        <translation>Alcol</translation>
    </message>
    <message id="habit.name.smoking">
        <source>Smoking</source>
        <translation>Fumo</translation>
    </message>
    <message id="habit.name.drugs">
        <source>Drugs</source>
        <translation>Droghe</translation>
    </message>
    <message id="habit.name.pills">
        <source>Pills</source>
        <translation>Pillole</translation>
    </message>
    <message id="habit.name.porn">
        <source>Porn</source>
        <translation>Porno</translation>
    </message>
    <message id="habit.name.weed">
        <source>Weed</source>
        <translation>Erba</translation>
    </message>
    <message id="habit.name.procrastination">
        <source>Procrastination</source>
        <translation>Procrastinazione</translation>
    </message>
    <message id="habit.name.games">
        <source>Video Games</source>
        <translation>Videogiochi</translation>
    </message>
    <message id="habit.name.gambling">
        <source>Gambling</source>
        <translation>Gioco d'azzardo</translation>
    </message>
    <message id="habit.name.tv">
        <source>TV</source>
        <translation>TV</translation>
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
        <translation>Fast food</translation>
    </message>
    <message id="habit.name.sugar">
        <source>Sugar</source>
        <translation>Zucchero</translation>
    </message>
    <message id="habit.name.overeating">
        <source>Overeating</source>
        <translation>Abbuffate</translation>
    </message>
    <message id="habit.name.meat">
        <source>Meat</source>
        <translation>Carne</translation>
    </message>
    <message id="habit.name.soda">
        <source>Soda</source>
        <translation>Bibite gassate</translation>
    </message>
    <message id="habit.name.coffee">
        <source>Coffee</source>
        <translation>Caffè</translation>
    </message>
    <message id="habit.name.cursing">
        <source>Cursing</source>
        <translation>Parolacce</translation>
    </message>
    <message id="habit.name.lie">
        <source>Lying</source>
        <translation>Bugie</translation>
    </message>
    <message id="habit.name.quarrel">
        <source>Quarrelling</source>
        <translation>Litigi</translation>
    </message>
    <message id="affirmations.default.1">
        <source>I am stronger than my cravings.</source>
        <translation>Sono più forte delle mie voglie.</translation>
    </message>
    <message id="affirmations.default.2">
        <source>Every day I stay free is a victory.</source>
        <translation>Ogni giorno libero è una vittoria.</translation>
    </message>
    <message id="affirmations.default.3">
        <source>I choose my health and my future.</source>
        <translation>Scelgo la mia salute e il mio futuro.</translation>
    </message>
    <message id="affirmations.default.4">
        <source>I am proud of how far I've come.</source>
        <translation>Sono felice della strada che ho fatto.</translation>
    </message>
    <message id="format.achieved.goal">
        <source>%1 reached!</source>
        <translation>Obiettivo raggiunto: %1!</translation>
    </message>
    <message id="motivational.shout.1">
        <source>Keep it up!</source>
        <translation>Continua così!</translation>
    </message>
    <message id="motivational.shout.2">
        <source>You're doing great!</source>
        <translation>Stai andando alla grande!</translation>
    </message>
    <message id="motivational.shout.3">
        <source>One day at a time.</source>
        <translation>Un giorno alla volta.</translation>
    </message>
    <message id="motivational.shout.4">
        <source>Be proud of yourself!</source>
        <translation>Fatti i complimenti!</translation>
    </message>
    <message id="motivational.shout.5">
        <source>Every step counts.</source>
        <translation>Ogni passo conta.</translation>
    </message>
    <message id="button.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="button.save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="error.generic.title">
        <source>Something went wrong</source>
        <translation>Qualcosa è andato storto</translation>
    </message>
    <message id="error.generic.description">
        <source>That did not work. Please try again.</source>
        <translation>Non ha funzionato. Riprova.</translation>
    </message>
    <message id="label.timertype.abstinence">
        <source>Without it for</source>
        <translation>Hai smesso da</translation>
    </message>
    <message id="label.timertype.remaining">
        <source>Left to your goal</source>
        <translation>Mancano</translation>
    </message>
    <message id="format.current.goal">
        <source>Current goal: %1</source>
        <translation>Obiettivo: %1</translation>
    </message>
    <message id="action.habit.diary.entry">
        <source>New diary entry</source>
        <translation>Nuova voce nel diario</translation>
    </message>
    <message id="action.habit.share">
        <source>Share progress</source>
        <translation>Condividi i progressi</translation>
    </message>
    <message id="action.habit.settings">
        <source>Habit settings</source>
        <translation>Impostazioni abitudine</translation>
    </message>
    <message id="button.edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="rater.title">
        <source>Enjoying Brevant?</source>
        <translation>Ti piace Brevant?</translation>
    </message>
    <message id="rater.label.money">
        <source>Money saved</source>
        <translation>Risparmio</translation>
    </message>
    <message id="rater.label.time">
        <source>Time saved</source>
        <translation>Tempo libero</translation>
    </message>
    <message id="rater.fallback">
        <source>Every day without it is a win worth celebrating.</source>
        <translation>Ogni giorno senza è un successo da festeggiare.</translation>
    </message>
    <message id="rater.cta.title">
        <source>Would you rate the app?</source>
        <translation>Ti va di valutare l'app?</translation>
    </message>
    <message id="rater.cta.subtitle">
        <source>A few stars help others find their way out, too.</source>
        <translation>Qualche stella aiuta anche altre persone a trovare la loro via d'uscita.</translation>
    </message>
    <message id="rater.button.rate">
        <source>Rate Brevant</source>
        <translation>Valuta Brevant</translation>
    </message>
    <message id="rater.button.notNow">
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message id="rater.button.dontAsk">
        <source>Don&#x27;t ask again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message id="title.section.current.goal">
        <source>Current goal</source>
        <translation>Obiettivo attuale</translation>
    </message>
    <message id="title.alert.timewasted">
        <source>Time spent per day</source>
        <translation>Tempo speso al giorno</translation>
    </message>
    <message id="title.alert.habit.name">
        <source>Habit name</source>
        <translation>Nome dell'abitudine</translation>
    </message>
    <message id="title.alert.lasttime.picker">
        <source>When did you last give in?</source>
        <translation>Quand'è stata l'ultima volta che hai ceduto?</translation>
    </message>
    <message id="title.alert.currency.picker">
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message id="message.empty.state.diary">
        <source>No entries yet. Your notes and relapses will appear here.</source>
        <translation>Ancora nessuna voce. Qui compariranno le tue note e le tue ricadute.</translation>
    </message>
    <message id="title.diary">
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message id="tab.title.overview">
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message id="tab.title.statistic">
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message id="tab.title.incentives">
        <source>Incentives</source>
        <translation>Premi</translation>
    </message>
    <message id="tab.title.motivation">
        <source>Motivation</source>
        <translation>Motivazione</translation>
    </message>
    <message id="tab.title.settings">
        <source>Settings</source>
        <translation>Opzioni</translation>
    </message>
    <message id="accessibility.quote.close">
        <source>Close quote</source>
        <translation>Chiudi citazione</translation>
    </message>
    <message id="accessibility.settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="shortcut.toolTip">
        <extracomment>A button's hint: its name (%1) and the key that presses it (%2).</extracomment>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="accessibility.habit.add">
        <source>Add habit</source>
        <translation>Aggiungi abitudine</translation>
    </message>
    <message id="title.alert.error.illegal">
        <source>Not possible</source>
        <translation>Non è possibile</translation>
    </message>
    <message id="message.alert.error.future.date">
        <source>That day hasn't come yet. You can add entries for today and earlier days.</source>
        <translation>Quel giorno non è ancora arrivato. Puoi aggiungere voci per oggi e per i giorni precedenti.</translation>
    </message>
    <message id="overview.card.goals">
        <source>All goals</source>
        <translation>Tutti gli obiettivi</translation>
    </message>
    <message id="overview.button.reset">
        <source>I relapsed</source>
        <translation>Segna una ricaduta</translation>
    </message>
    <message id="overview.card.share">
        <source>Share your progress</source>
        <translation>Condividi</translation>
    </message>
    <message id="overview.label.affirmations">
        <source>Affirmations</source>
        <translation>Affermazioni</translation>
    </message>
    <message id="accessibility.overview.ring">
        <source>Progress to the current goal, open affirmations</source>
        <translation>Progressi verso l'obiettivo attuale, apri le affermazioni</translation>
    </message>
    <message id="accessibility.calendar.previous">
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message id="accessibility.calendar.next">
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message id="accessibility.calendar.day.reset">
        <source>%1, relapse</source>
        <translation>%1, ricaduta</translation>
    </message>
    <message id="accessibility.calendar.day.entries" numerus="yes">
        <source>%1, %n diary entry(s)</source>
        <translation>
            <numerusform>%1, %n voce del diario</numerusform>
            <numerusform>%1, %n voci del diario</numerusform>
        </translation>
    </message>
    <message id="notification.permission.title">
        <source>Celebrate every goal</source>
        <translation>Festeggia ogni obiettivo</translation>
    </message>
    <message id="notification.permission.message">
        <source>Brevant can tell you the moment you reach a goal, with a few words of encouragement. Nothing else.</source>
        <translation>Brevant può avvisarti nel momento in cui raggiungi un obiettivo, con qualche parola di incoraggiamento. Nient'altro.</translation>
    </message>
    <message id="notification.permission.allow">
        <source>Allow notifications</source>
        <translation>Consenti le notifiche</translation>
    </message>
    <message id="notification.permission.later">
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message id="notification.action.open">
        <source>Open habit</source>
        <translation>Apri abitudine</translation>
    </message>
    <message id="notification.wake.description">
        <source>Shows Brevant's goal notifications while the app is closed</source>
        <translation>Mostra le notifiche di Brevant sugli obiettivi anche quando l'app è chiusa</translation>
    </message>
    <message id="notification.autostart.name">
        <source>Brevant goal notifications</source>
        <translation>Notifiche di Brevant sugli obiettivi</translation>
    </message>
    <message id="title.habit.selection">
        <source>What do you want to quit?</source>
        <translation>Di cosa vuoi liberarti?</translation>
    </message>
    <message id="button.back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="button.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="button.next">
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="label.habit.creation.step">
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message id="title.habit.creation.step1">
        <source>Name and icon</source>
        <translation>Nome e icona</translation>
    </message>
    <message id="title.habit.creation.step1.question">
        <source>What do you call it?</source>
        <translation>Come la chiami?</translation>
    </message>
    <message id="label.habit.creation.step1.hint">
        <source>Give your habit a name and an icon you will recognise at a glance.</source>
        <translation>Dai alla tua abitudine un nome e un'icona da riconoscere a colpo d'occhio.</translation>
    </message>
    <message id="label.habit.icon.tap">
        <source>Click the icon to choose another</source>
        <translation>Fai clic sull'icona per sceglierne un'altra</translation>
    </message>
    <message id="accessibility.habit.icon.change">
        <source>Choose icon</source>
        <translation>Scegli icona</translation>
    </message>
    <message id="accessibility.habit.name.change">
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message id="title.habit.creation.step2">
        <source>Daily cost</source>
        <translation>Costo giornaliero</translation>
    </message>
    <message id="title.habit.creation.step2.question">
        <source>What did it cost you each day?</source>
        <translation>Quanto ti costava ogni giorno?</translation>
    </message>
    <message id="label.habit.creation.step2.hint">
        <source>In money or in time: Brevant counts what you save from now on.</source>
        <translation>In denaro o in tempo: da ora Brevant conta quello che risparmi.</translation>
    </message>
    <message id="segment.label.money">
        <source>Money</source>
        <translation>Denaro</translation>
    </message>
    <message id="segment.label.time">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="accessibility.spending.type">
        <source>Kind of cost</source>
        <translation>Tipo di costo</translation>
    </message>
    <message id="title.alert.moneywasted">
        <source>Money spent per day</source>
        <translation>Denaro speso al giorno</translation>
    </message>
    <message id="button.currency">
        <source>Currency: %1</source>
        <translation>Valuta: %1</translation>
    </message>
    <message id="title.habit.creation.step3">
        <source>Last time</source>
        <translation>Ultima volta</translation>
    </message>
    <message id="title.habit.creation.step3.question">
        <source>When was the last time?</source>
        <translation>Quand'è stata l'ultima volta?</translation>
    </message>
    <message id="label.habit.creation.step3.hint">
        <source>Your abstinence counts from this moment.</source>
        <translation>La tua astinenza parte da questo momento.</translation>
    </message>
    <message id="title.icon.selection">
        <source>Choose an icon</source>
        <translation>Scegli un'icona</translation>
    </message>
    <message id="icon.name.habit-default">
        <source>Prohibition sign</source>
        <translation>Segnale di divieto</translation>
    </message>
    <message id="icon.name.habit-alcohol">
        <source>Wine glass</source>
        <translation>Calice di vino</translation>
    </message>
    <message id="icon.name.habit-smoking">
        <source>Cigarette</source>
        <translation>Sigaretta</translation>
    </message>
    <message id="icon.name.habit-drugs">
        <source>Syringe</source>
        <translation>Siringa</translation>
    </message>
    <message id="icon.name.habit-pills">
        <source>Pill</source>
        <translation>Pillola</translation>
    </message>
    <message id="icon.name.habit-weed">
        <source>Cannabis leaf</source>
        <translation>Foglia di cannabis</translation>
    </message>
    <message id="icon.name.habit-porn">
        <source>Incognito</source>
        <translation>In incognito</translation>
    </message>
    <message id="icon.name.habit-tv">
        <source>Television</source>
        <translation>Televisore</translation>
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
        <translation>Fast food</translation>
    </message>
    <message id="icon.name.habit-overeating">
        <source>Knife and fork</source>
        <translation>Coltello e forchetta</translation>
    </message>
    <message id="icon.name.habit-pizza">
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message id="icon.name.habit-chewing-gum">
        <source>Chewing gum</source>
        <translation>Gomma da masticare</translation>
    </message>
    <message id="icon.name.habit-candy">
        <source>Sweets</source>
        <translation>Dolciumi</translation>
    </message>
    <message id="icon.name.habit-meat">
        <source>Steak</source>
        <translation>Bistecca</translation>
    </message>
    <message id="icon.name.habit-salt">
        <source>Salt shaker</source>
        <translation>Saliera</translation>
    </message>
    <message id="icon.name.habit-coffee">
        <source>Coffee</source>
        <translation>Caffè</translation>
    </message>
    <message id="icon.name.habit-soda">
        <source>Soft drink</source>
        <translation>Bibita</translation>
    </message>
    <message id="icon.name.habit-sugar">
        <source>Spoonful of sugar</source>
        <translation>Cucchiaino di zucchero</translation>
    </message>
    <message id="icon.name.habit-bus">
        <source>Bus</source>
        <translation>Autobus</translation>
    </message>
    <message id="icon.name.habit-car">
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message id="icon.name.habit-cash">
        <source>Cash</source>
        <translation>Contanti</translation>
    </message>
    <message id="icon.name.habit-casino">
        <source>Slot machine</source>
        <translation>Slot machine</translation>
    </message>
    <message id="icon.name.habit-gambling">
        <source>Dice</source>
        <translation>Dadi</translation>
    </message>
    <message id="icon.name.habit-couch">
        <source>Sofa</source>
        <translation>Divano</translation>
    </message>
    <message id="icon.name.habit-emotion-angry">
        <source>Angry face</source>
        <translation>Faccina arrabbiata</translation>
    </message>
    <message id="icon.name.habit-emotion-happy-sad">
        <source>Theatre masks</source>
        <translation>Maschere teatrali</translation>
    </message>
    <message id="icon.name.habit-emotion-happy">
        <source>Happy face</source>
        <translation>Faccina felice</translation>
    </message>
    <message id="icon.name.habit-emotion-natural">
        <source>Neutral face</source>
        <translation>Faccina neutra</translation>
    </message>
    <message id="icon.name.habit-golfing">
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message id="icon.name.habit-mucis">
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message id="icon.name.habit-headphones">
        <source>Headphones</source>
        <translation>Cuffie</translation>
    </message>
    <message id="icon.name.habit-lie">
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message id="icon.name.habit-cursing">
        <source>Swearing</source>
        <translation>Parolacce</translation>
    </message>
    <message id="icon.name.habit-dislike">
        <source>Thumbs down</source>
        <translation>Pollice verso</translation>
    </message>
    <message id="icon.name.habit-like">
        <source>Thumbs up</source>
        <translation>Pollice in su</translation>
    </message>
    <message id="icon.name.habit-phone">
        <source>Smartphone</source>
        <translation>Smartphone</translation>
    </message>
    <message id="icon.name.habit-calling">
        <source>Phone call</source>
        <translation>Telefonata</translation>
    </message>
    <message id="icon.name.habit-missing-alerts">
        <source>Notification bell</source>
        <translation>Campanella delle notifiche</translation>
    </message>
    <message id="icon.name.habit-missing-calls">
        <source>Missed call</source>
        <translation>Chiamata persa</translation>
    </message>
    <message id="icon.name.habit-napping">
        <source>Nap</source>
        <translation>Pisolino</translation>
    </message>
    <message id="icon.name.habit-oversleep">
        <source>Oversleeping</source>
        <translation>Dormire troppo</translation>
    </message>
    <message id="icon.name.habit-snoozing">
        <source>Snooze button</source>
        <translation>Tasto posticipa</translation>
    </message>
    <message id="icon.name.habit-nose-picking">
        <source>Nose picking</source>
        <translation>Dita nel naso</translation>
    </message>
    <message id="icon.name.habit-biting-fingernails">
        <source>Nail biting</source>
        <translation>Mangiarsi le unghie</translation>
    </message>
    <message id="icon.name.habit-procrastination">
        <source>Procrastination</source>
        <translation>Rimandare</translation>
    </message>
    <message id="icon.name.habit-quarrel">
        <source>Crossed swords</source>
        <translation>Spade incrociate</translation>
    </message>
    <message id="icon.name.habit-shopping-chart">
        <source>Shopping cart</source>
        <translation>Carrello della spesa</translation>
    </message>
    <message id="icon.name.habit-shopping">
        <source>Shopping bag</source>
        <translation>Borsa della spesa</translation>
    </message>
    <message id="icon.name.habit-slow">
        <source>Snail</source>
        <translation>Lumaca</translation>
    </message>
    <message id="icon.name.habit-toxic">
        <source>Biohazard</source>
        <translation>Rischio biologico</translation>
    </message>
    <message id="button.habit.create.first">
        <source>Create your first habit</source>
        <translation>Crea la tua prima abitudine</translation>
    </message>
    <message id="error.habit.create.title">
        <source>Habit not saved</source>
        <translation>Abitudine non salvata</translation>
    </message>
    <message id="error.habit.create.description">
        <source>Your new habit could not be saved, so nothing was added. Please try again.</source>
        <translation>Non è stato possibile salvare la nuova abitudine, quindi non è stato aggiunto niente. Riprova.</translation>
    </message>
    <message id="accessibility.habit.card.abstinence">
        <source>%1, without it for %2, current goal %3, %4</source>
        <translation>%1, hai smesso da %2, obiettivo attuale %3, %4</translation>
    </message>
    <message id="accessibility.habit.card.remaining">
        <source>%1, %2 left to the current goal %3, %4</source>
        <translation>%1, mancano %2 all'obiettivo attuale %3, %4</translation>
    </message>
    <message id="accessibility.habit.menu">
        <source>Actions for %1</source>
        <translation>Azioni per %1</translation>
    </message>
    <message id="accessibility.more">
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
    <message id="accessibility.wheel.hours">
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message id="accessibility.wheel.minutes">
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message id="accessibility.wheel.day">
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message id="accessibility.wheel.month">
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message id="accessibility.wheel.year">
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message id="accessibility.wheel.dayperiod">
        <source>Before or after noon</source>
        <translation>Mattina o pomeriggio</translation>
    </message>
    <message id="accessibility.wheel.currency">
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message id="widget.habit.parameter.title">
        <source>Habit</source>
        <translation>Abitudine</translation>
    </message>
    <message id="widget.habit.customisation.intent.title">
        <source>Choose a habit</source>
        <translation>Scegli un'abitudine</translation>
    </message>
    <message id="widget.empty.message">
        <source>Add a habit in Brevant to see it here.</source>
        <translation>Aggiungi un'abitudine in Brevant per vederla qui.</translation>
    </message>
    <message id="widget.action.remove">
        <source>Remove widget</source>
        <translation>Rimuovi widget</translation>
    </message>
    <message id="widget.autostart.name">
        <source>Brevant widget</source>
        <translation>Widget di Brevant</translation>
    </message>
    <message id="widget.autostart.comment">
        <source>Shows one of your habits on the desktop</source>
        <translation>Mostra una delle tue abitudini sul desktop</translation>
    </message>
    <message id="title.diary.entry.reset">
        <source>Relapse</source>
        <translation>Ricaduta</translation>
    </message>
    <message id="title.diary.entry.create">
        <source>New entry</source>
        <translation>Nuova voce</translation>
    </message>
    <message id="title.diary.entry.edit">
        <source>Edit entry</source>
        <translation>Modifica voce</translation>
    </message>
    <message id="accessibility.diary.date">
        <source>Date of the entry</source>
        <translation>Data della voce</translation>
    </message>
    <message id="accessibility.diary.note">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="placeholder.diary.note">
        <source>How are you? What happened?</source>
        <translation>Come stai? Cos'è successo?</translation>
    </message>
    <message id="label.diary.reset.switch">
        <source>This was a relapse (the counter starts again)</source>
        <translation>È stata una ricaduta (il contatore riparte da zero)</translation>
    </message>
    <message id="label.habit.reset.spendings">
        <source>Spent on the relapse</source>
        <translation>Speso per la ricaduta</translation>
    </message>
    <message id="accessibility.diary.add">
        <source>New diary entry</source>
        <translation>Nuova voce nel diario</translation>
    </message>
    <message id="accessibility.diary.reset">
        <source>relapse</source>
        <translation>ricaduta</translation>
    </message>
    <message id="title.alert.delete.reset">
        <source>Delete this relapse?</source>
        <translation>Eliminare questa ricaduta?</translation>
    </message>
    <message id="message.alert.delete.reset">
        <source>Your counter will go back to the relapse before it, or to the start.</source>
        <translation>Il contatore tornerà alla ricaduta precedente o all'inizio.</translation>
    </message>
    <message id="button.delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="title.goals">
        <source>Goals</source>
        <translation>Obiettivi</translation>
    </message>
    <message id="accessibility.goal.add">
        <source>New personal goal</source>
        <translation>Nuovo obiettivo personale</translation>
    </message>
    <message id="segment.goals.upcoming">
        <source>Upcoming</source>
        <translation>Prossimi</translation>
    </message>
    <message id="segment.goals.completed">
        <source>Completed</source>
        <translation>Raggiunti</translation>
    </message>
    <message id="message.empty.state.goals">
        <source>No goal reached yet. Keep going!</source>
        <translation>Ancora nessun obiettivo raggiunto. Non mollare!</translation>
    </message>
    <message id="message.alert.current.goal">
        <source>Show this goal as your current goal until you reach it?</source>
        <translation>Vuoi mostrare questo obiettivo come obiettivo attuale finché non lo raggiungi?</translation>
    </message>
    <message id="button.set">
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message id="button.set.current.goal">
        <source>Set as current goal</source>
        <translation>Imposta come obiettivo attuale</translation>
    </message>
    <message id="title.goal.creation">
        <source>Personal goal</source>
        <translation>Obiettivo</translation>
    </message>
    <message id="label.goal.creation.hint">
        <source>Choose when you want to reach your goal.</source>
        <translation>Scegli quando vuoi raggiungere il tuo obiettivo.</translation>
    </message>
    <message id="label.goal.from.now">
        <source>From now</source>
        <translation>Da adesso</translation>
    </message>
    <message id="label.goal.from.reset">
        <source>Since the start of your abstinence</source>
        <translation>Dall'inizio della tua astinenza</translation>
    </message>
    <message id="title.alert.reward.purchase">
        <source>Buy this reward?</source>
        <translation>Comprare questo premio?</translation>
    </message>
    <message id="message.alert.reward.purchase">
        <source>Its price is taken from the money you have saved.</source>
        <translation>Il prezzo viene scalato dal denaro che hai risparmiato.</translation>
    </message>
    <message id="button.purchase">
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message id="title.alert.reward.remove">
        <source>Remove this reward?</source>
        <translation>Rimuovere questo premio?</translation>
    </message>
    <message id="message.alert.reward.remove">
        <source>It leaves the list; what you paid for it stays spent.</source>
        <translation>Sparisce dall'elenco; quello che hai pagato resta speso.</translation>
    </message>
    <message id="button.remove">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="title.alert.investment">
        <source>How much time do you invest?</source>
        <translation>Quanto tempo vuoi investire?</translation>
    </message>
    <message id="button.invest">
        <source>Invest</source>
        <translation>Investi</translation>
    </message>
    <message id="message.alert.investment.failed">
        <source>You have not saved that much time yet.</source>
        <translation>Non hai ancora risparmiato così tanto tempo.</translation>
    </message>
    <message id="message.refused.reason.empty">
        <source>Write down your reason first.</source>
        <translation>Prima scrivi il tuo motivo.</translation>
    </message>
    <message id="message.refused.reward.price">
        <source>Give the reward a price first.</source>
        <translation>Prima dai un prezzo al premio.</translation>
    </message>
    <message id="message.refused.reward.unaffordable">
        <source>You have not saved enough for this reward yet.</source>
        <translation>Non hai ancora risparmiato abbastanza per questo premio.</translation>
    </message>
    <message id="title.section.rewards">
        <source>Rewards</source>
        <translation>Premi</translation>
    </message>
    <message id="title.section.investments">
        <source>Investments</source>
        <translation>Investimenti</translation>
    </message>
    <message id="message.empty.state.rewards">
        <source>Treat yourself with what you save: add a reward to save up for.</source>
        <translation>Concediti qualcosa con ciò che risparmi: aggiungi un premio per cui mettere da parte.</translation>
    </message>
    <message id="message.empty.state.investments">
        <source>Put the time you win back to good use: add something to invest it in.</source>
        <translation>Fai buon uso del tempo che riguadagni: aggiungi qualcosa in cui investirlo.</translation>
    </message>
    <message id="label.purchased">
        <source>Bought</source>
        <translation>Comprato</translation>
    </message>
    <message id="label.available">
        <source>Available now</source>
        <translation>Disponibile</translation>
    </message>
    <message id="title.current.balance">
        <source>Current balance</source>
        <translation>Saldo attuale</translation>
    </message>
    <message id="title.section.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Premi comprati</translation>
    </message>
    <message id="title.section.savings.todate">
        <source>Saved by this date</source>
        <translation>Risparmiato fino a questa data</translation>
    </message>
    <message id="title.section.savings.past.money">
        <source>Spent on the habit since that day</source>
        <translation>Speso per l'abitudine da quel giorno</translation>
    </message>
    <message id="title.section.savings.past.time">
        <source>Time given to the habit since that day</source>
        <translation>Tempo dedicato all'abitudine da quel giorno</translation>
    </message>
    <message id="label.reward.default.name">
        <source>New reward</source>
        <translation>Nuovo premio</translation>
    </message>
    <message id="label.investment.default.name">
        <source>New investment</source>
        <translation>Nuovo investimento</translation>
    </message>
    <message id="label.reward.creation.name">
        <source>Name of the reward</source>
        <translation>Nome del premio</translation>
    </message>
    <message id="label.name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="label.reward.creation.price">
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message id="label.reward.creation.hint">
        <source>A reward needs a price above zero.</source>
        <translation>Un premio deve avere un prezzo maggiore di zero.</translation>
    </message>
    <message id="title.reward.new">
        <source>New reward</source>
        <translation>Nuovo premio</translation>
    </message>
    <message id="title.reward.edit">
        <source>Edit reward</source>
        <translation>Modifica premio</translation>
    </message>
    <message id="title.investment.new">
        <source>New investment</source>
        <translation>Nuovo investimento</translation>
    </message>
    <message id="title.investment.edit">
        <source>Edit investment</source>
        <translation>Modifica investimento</translation>
    </message>
    <message id="label.investment.invested">
        <source>Invested so far: %1</source>
        <translation>Investito finora: %1</translation>
    </message>
    <message id="label.current.balance">
        <source>Current balance</source>
        <translation>Saldo attuale</translation>
    </message>
    <message id="label.savings.since.reset">
        <source>Since the last relapse</source>
        <translation>Dall'ultima ricaduta</translation>
    </message>
    <message id="label.savings.since.beginning">
        <source>Since the start</source>
        <translation>Dall'inizio</translation>
    </message>
    <message id="label.potential.savings">
        <source>Potential savings</source>
        <translation>Risparmi futuri</translation>
    </message>
    <message id="accessibility.reward.add">
        <source>Add reward</source>
        <translation>Aggiungi premio</translation>
    </message>
    <message id="accessibility.investment.add">
        <source>Add investment</source>
        <translation>Aggiungi investimento</translation>
    </message>
    <message id="label.balance.savings">
        <source>Saved since the start</source>
        <translation>Risparmiato dall'inizio</translation>
    </message>
    <message id="title.section.resets">
        <source>Relapses</source>
        <translation>Ricadute</translation>
    </message>
    <message id="label.savings.weekly">
        <source>Per week</source>
        <translation>A settimana</translation>
    </message>
    <message id="label.savings.monthly">
        <source>Per month</source>
        <translation>Al mese</translation>
    </message>
    <message id="label.savings.yearly">
        <source>Per year</source>
        <translation>All'anno</translation>
    </message>
    <message id="statistic.card.progress.title">
        <source>Abstinence</source>
        <translation>Astinenza</translation>
    </message>
    <message id="statistic.label.starting.point">
        <source>Started on</source>
        <translation>Data d'inizio</translation>
    </message>
    <message id="statistic.label.total.resets">
        <source>Relapses</source>
        <translation>Ricadute</translation>
    </message>
    <message id="statistic.label.previous.period">
        <source>Previous period</source>
        <translation>Periodo precedente</translation>
    </message>
    <message id="statistic.label.average.period">
        <source>Average period</source>
        <translation>Periodo medio</translation>
    </message>
    <message id="statistic.label.min.period">
        <source>Shortest period</source>
        <translation>Periodo più breve</translation>
    </message>
    <message id="statistic.label.max.period">
        <source>Longest period</source>
        <translation>Periodo più lungo</translation>
    </message>
    <message id="statistic.card.charts">
        <source>Show charts</source>
        <translation>Grafici</translation>
    </message>
    <message id="statistic.card.money.title">
        <source>Money</source>
        <translation>Denaro</translation>
    </message>
    <message id="statistic.label.money.on.habit">
        <source>Spent in relapses</source>
        <translation>Speso nelle ricadute</translation>
    </message>
    <message id="statistic.label.money.on.rewards">
        <source>Spent on rewards</source>
        <translation>Speso in premi</translation>
    </message>
    <message id="statistic.label.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Premi comprati</translation>
    </message>
    <message id="statistic.card.time.title">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="statistic.label.time.on.habit">
        <source>Lost in relapses</source>
        <translation>Perso nelle ricadute</translation>
    </message>
    <message id="statistic.label.time.on.investments">
        <source>Invested</source>
        <translation>Investito</translation>
    </message>
    <message id="statistic.label.number.of.investments">
        <source>Investments</source>
        <translation>Investimenti</translation>
    </message>
    <message id="statistic.chart.periods.title">
        <source>Abstinence periods</source>
        <translation>Periodi di astinenza</translation>
    </message>
    <message id="statistic.chart.spendings.title">
        <source>Cost of relapses</source>
        <translation>Costo delle ricadute</translation>
    </message>
    <message id="statistic.chart.spendings.empty">
        <source>No relapse has cost anything of this kind yet.</source>
        <translation>Finora nessuna ricaduta ha avuto un costo di questo tipo.</translation>
    </message>
    <message id="statistic.chart.options.title">
        <source>Show the last</source>
        <translation>Mostra gli ultimi</translation>
    </message>
    <message id="statistic.chart.options.records.all">
        <source>All records</source>
        <translation>Tutti i dati</translation>
    </message>
    <message id="statistic.chart.options.accessibility">
        <source>Number of bars</source>
        <translation>Numero di barre</translation>
    </message>
    <message id="statistic.chart.axis.minutes">
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message id="statistic.chart.axis.hours">
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message id="statistic.chart.axis.days">
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message id="title.alert.birthdate.picker">
        <source>Your birth date</source>
        <translation>La tua data di nascita</translation>
    </message>
    <message id="motivation.label.life.is.short">
        <source>Life is short. Every second without the habit is yours.</source>
        <translation>La vita è breve. Ogni secondo senza l'abitudine è tuo.</translation>
    </message>
    <message id="motivation.label.age">
        <source>Your age</source>
        <translation>La tua età</translation>
    </message>
    <message id="motivation.label.years" numerus="yes">
        <source>year(s)</source>
        <translation>
            <numerusform>anno</numerusform>
            <numerusform>anni</numerusform>
        </translation>
    </message>
    <message id="motivation.label.since.birthday">
        <source>since your last birthday</source>
        <translation>dal tuo ultimo compleanno</translation>
    </message>
    <message id="motivation.label.birthdate.hint">
        <source>Tap to enter your birth date and see how much time you have lived</source>
        <translation>Tocca per inserire la tua data di nascita e vedere quanto tempo hai già vissuto</translation>
    </message>
    <message id="accessibility.motivation.age" numerus="yes">
        <source>Your age: %n year(s) and %1 since your last birthday. Change birth date</source>
        <translation>
            <numerusform>La tua età: %n anno e %1 dal tuo ultimo compleanno. Cambia data di nascita</numerusform>
            <numerusform>La tua età: %n anni e %1 dal tuo ultimo compleanno. Cambia data di nascita</numerusform>
        </translation>
    </message>
    <message id="motivation.title.reasons">
        <source>My reasons</source>
        <translation>I miei motivi</translation>
    </message>
    <message id="message.empty.state.reasons">
        <source>Why do you want to quit? Write down your reasons and read them when it gets hard.</source>
        <translation>Perché vuoi smettere? Scrivi i tuoi motivi e rileggili quando diventa dura.</translation>
    </message>
    <message id="accessibility.reason.add">
        <source>Add a reason</source>
        <translation>Aggiungi un motivo</translation>
    </message>
    <message id="accessibility.reasons.reorder">
        <source>Reorder reasons</source>
        <translation>Riordina i motivi</translation>
    </message>
    <message id="accessibility.reason.row">
        <source>Reason %1: %2</source>
        <translation>Motivo %1: %2</translation>
    </message>
    <message id="reason.title">
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message id="reason.placeholder">
        <source>Why do you want to quit?</source>
        <translation>Perché vuoi smettere?</translation>
    </message>
    <message id="affirmations.title">
        <source>Affirmations</source>
        <translation>Affermazioni</translation>
    </message>
    <message id="affirmation.title">
        <source>Affirmation</source>
        <translation>Affermazione</translation>
    </message>
    <message id="affirmations.error.msg">
        <source>Keep at least two affirmations: the overview shows them in turn.</source>
        <translation>Tieni almeno due affermazioni: la panoramica le mostra a turno.</translation>
    </message>
    <message id="settings.icon">
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message id="settings.color">
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message id="settings.name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="settings.counter.type">
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message id="settings.counter.type.description">
        <source>Count the time since your last relapse, or the time left to your current goal.</source>
        <translation>Conta il tempo dall'ultima ricaduta o il tempo che manca all'obiettivo attuale.</translation>
    </message>
    <message id="settings.affirmations">
        <source>Affirmations</source>
        <translation>Affermazioni</translation>
    </message>
    <message id="settings.affirmations.description">
        <source>Short sentences that keep you going, shown on the overview.</source>
        <translation>Frasi brevi che ti danno forza, mostrate nella panoramica.</translation>
    </message>
    <message id="settings.spendings">
        <source>Daily spendings</source>
        <translation>Spesa giornaliera</translation>
    </message>
    <message id="settings.spendings.description">
        <source>What the habit cost you each day. Your savings are counted from it.</source>
        <translation>Quanto ti costava l'abitudine ogni giorno. Da qui si calcolano i tuoi risparmi.</translation>
    </message>
    <message id="settings.weekday">
        <source>First day of the week</source>
        <translation>Inizio della settimana</translation>
    </message>
    <message id="settings.weekday.sunday">
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message id="settings.weekday.monday">
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message id="settings.currency">
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message id="settings.summary.title">
        <source>Title of the list</source>
        <translation>Titolo dell'elenco</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="settings.language.system">
        <source>System language (%1)</source>
        <translation>Del sistema (%1)</translation>
    </message>
    <message id="settings.privacy.lock">
        <source>Privacy lock</source>
        <translation>Blocco privacy</translation>
    </message>
    <message id="settings.privacy.lock.unavailable">
        <source>The privacy lock needs your account password to be checked, and that is not possible on this computer right now. The lock stays off so you are never locked out.</source>
        <translation>Il blocco privacy deve verificare la password del tuo account, e su questo computer al momento non è possibile. Il blocco resta disattivato, così non resterai mai senza accesso.</translation>
    </message>
    <message id="settings.privacy.lock.unavailable.title">
        <source>Privacy lock unavailable</source>
        <translation>Blocco privacy non disponibile</translation>
    </message>
    <message id="settings.notifications">
        <source>Goal notifications</source>
        <translation>Notifiche obiettivi</translation>
    </message>
    <message id="settings.instagram">
        <source>Follow us on Instagram</source>
        <translation>Seguici su Instagram</translation>
    </message>
    <message id="settings.share">
        <source>Share the app</source>
        <translation>Condividi l'app</translation>
    </message>
    <message id="settings.feedback">
        <source>Send feedback</source>
        <translation>Invia un feedback</translation>
    </message>
    <message id="settings.section.general">
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message id="settings.section.about">
        <source>Brevant</source>
        <translation>Brevant</translation>
    </message>
    <message id="message.alert.mail.unavailable">
        <source>No mail program could be opened. You can write to us at %1.</source>
        <translation>Non è stato possibile aprire nessun programma di posta. Puoi scriverci a %1.</translation>
    </message>
    <message id="button.copy.address">
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message id="title.color.selection">
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message id="color.name.habitColor1">
        <source>Coral</source>
        <translation>Corallo</translation>
    </message>
    <message id="color.name.habitColor2">
        <source>Apricot</source>
        <translation>Albicocca</translation>
    </message>
    <message id="color.name.habitColor3">
        <source>Sunflower yellow</source>
        <translation>Giallo girasole</translation>
    </message>
    <message id="color.name.habitColor4">
        <source>Mint green</source>
        <translation>Verde menta</translation>
    </message>
    <message id="color.name.habitColor5">
        <source>Emerald</source>
        <translation>Smeraldo</translation>
    </message>
    <message id="color.name.habitColor6">
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message id="color.name.habitColor7">
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message id="color.name.habitColor8">
        <source>Sky blue</source>
        <translation>Azzurro cielo</translation>
    </message>
    <message id="color.name.habitColor9">
        <source>Azure</source>
        <translation>Azzurro</translation>
    </message>
    <message id="color.name.habitColor10">
        <source>Cornflower blue</source>
        <translation>Blu fiordaliso</translation>
    </message>
    <message id="color.name.habitColor11">
        <source>Royal blue</source>
        <translation>Blu reale</translation>
    </message>
    <message id="color.name.habitColor12">
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message id="color.name.habitColor13">
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message id="color.name.habitColor14">
        <source>Orchid</source>
        <translation>Orchidea</translation>
    </message>
    <message id="color.name.habitColor15">
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message id="color.name.habitColor16">
        <source>Raspberry</source>
        <translation>Lampone</translation>
    </message>
    <message id="color.name.habitColor17">
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message id="color.name.habitColor18">
        <source>Slate blue</source>
        <translation>Blu ardesia</translation>
    </message>
    <message id="color.name.habitColor19">
        <source>Blue grey</source>
        <translation>Grigio bluastro</translation>
    </message>
    <message id="color.name.habitColor20">
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message id="color.name.habitColor21">
        <source>Navy blue</source>
        <translation>Blu marino</translation>
    </message>
    <message id="title.organize">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="button.done">
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message id="accessibility.affirmation.add">
        <source>Add an affirmation</source>
        <translation>Aggiungi un'affermazione</translation>
    </message>
    <message id="accessibility.affirmation.delete">
        <source>Delete affirmation</source>
        <translation>Elimina affermazione</translation>
    </message>
    <message id="accessibility.affirmation.up">
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message id="accessibility.affirmation.down">
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message id="affirmations.action.delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="affirmations.hint.reorder">
        <source>The overview shows your affirmations from the bottom up.</source>
        <translation>La panoramica mostra le tue affermazioni dal basso verso l'alto.</translation>
    </message>
    <message id="accessibility.organize.delete">
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
    <message id="alert.discard.title">
        <source>Discard changes?</source>
        <translation>Annullare le modifiche?</translation>
    </message>
    <message id="alert.discard.message">
        <source>What you typed will be lost.</source>
        <translation>Quello che hai scritto andrà perso.</translation>
    </message>
    <message id="alert.discard.keep">
        <source>Keep Editing</source>
        <translation>Continua a modificare</translation>
    </message>
    <message id="alert.discard.discard">
        <source>Discard</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message id="accessibility.organize.reveal.delete">
        <source>Show Delete for %1</source>
        <translation>Mostra Elimina per %1</translation>
    </message>
    <message id="accessibility.organize.move">
        <source>Move %1</source>
        <translation>Sposta %1</translation>
    </message>
    <message id="accessibility.organize.move.up">
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message id="accessibility.organize.move.down">
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message id="message.empty.state.organize">
        <source>Nothing here to sort or delete.</source>
        <translation>Qui non c'è niente da ordinare o eliminare.</translation>
    </message>
    <message id="title.alert.habit.delete">
        <source>Delete “%1”?</source>
        <translation>Eliminare “%1”?</translation>
    </message>
    <message id="message.alert.habit.delete">
        <source>Its diary, goals, rewards, investments and reasons are deleted with it. This cannot be undone.</source>
        <translation>Insieme all'abitudine vengono eliminati anche diario, obiettivi, premi, investimenti e motivi. L'operazione non si può annullare.</translation>
    </message>
    <message id="accessibility.switch.on">
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message id="accessibility.switch.off">
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message id="passlock.button.unlock">
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message id="passlock.error.title">
        <source>Unlocking is not possible</source>
        <translation>Impossibile sbloccare</translation>
    </message>
    <message id="passlock.error.description">
        <source>Your user account has no password, or this computer cannot check it. Set a password for your account, then try again.</source>
        <translation>Il tuo account utente non ha una password, oppure questo computer non riesce a verificarla. Imposta una password per il tuo account e riprova.</translation>
    </message>
    <message id="passlock.reason">
        <source>Enter your account password to unlock Brevant.</source>
        <translation>Inserisci la password del tuo account per sbloccare Brevant.</translation>
    </message>
    <message id="passlock.dialog.title">
        <source>Brevant is locked</source>
        <translation>Brevant è bloccata</translation>
    </message>
    <message id="passlock.dialog.password">
        <source>Password for %1</source>
        <translation>Password di %1</translation>
    </message>
    <message id="passlock.dialog.wrong">
        <source>That password was not accepted. Try again.</source>
        <translation>La password non è stata accettata. Riprova.</translation>
    </message>
    <message id="passlock.dialog.checking">
        <source>Checking…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message id="passlock.dialog.answer">
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message id="passlock.cover.title">
        <source>Brevant is locked</source>
        <translation>Brevant è bloccata</translation>
    </message>
    <message id="passlock.banner.body">
        <source>A notification arrived while the app was locked.</source>
        <translation>È arrivata una notifica mentre l'app era bloccata.</translation>
    </message>
    <message id="label.share.image">
        <source>Shared from Brevant</source>
        <translation>Condiviso con Brevant</translation>
    </message>
    <message id="share.title.progress.default">
        <source>My Progress</source>
        <translation>I miei progressi</translation>
    </message>
    <message id="share.action.copy">
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message id="share.action.copy.link">
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message id="share.action.saveas">
        <source>Save as…</source>
        <translation>Salva con nome…</translation>
    </message>
    <message id="share.action.openwith">
        <source>Open with…</source>
        <translation>Apri con…</translation>
    </message>
    <message id="share.copied.image">
        <source>Picture copied</source>
        <translation>Immagine copiata</translation>
    </message>
    <message id="share.copied.link">
        <source>Link copied</source>
        <translation>Link copiato</translation>
    </message>
    <message id="share.saved">
        <source>Picture saved</source>
        <translation>Immagine salvata</translation>
    </message>
    <message id="share.save.title">
        <source>Save picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message id="share.save.filter">
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message id="accessibility.share.preview">
        <source>The picture to share</source>
        <translation>L'immagine da condividere</translation>
    </message>
    <message id="button.getstarted">
        <source>Get started</source>
        <translation>Iniziamo</translation>
    </message>
    <message id="accessibility.onboarding.page">
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message id="accessibility.onboarding.pages">
        <source>Introduction, page %1 of %2</source>
        <translation>Introduzione, pagina %1 di %2</translation>
    </message>
    <message id="onboarding.screen1.title">
        <source>Leave a bad habit behind</source>
        <translation>Lasciati alle spalle una cattiva abitudine</translation>
    </message>
    <message id="onboarding.screen1.description">
        <source>See to the second how long you have done without it.</source>
        <translation>Scopri al secondo da quanto tempo ne fai a meno.</translation>
    </message>
    <message id="onboarding.screen4.title">
        <source>See what you save</source>
        <translation>Guarda quanto risparmi</translation>
    </message>
    <message id="onboarding.screen4.description">
        <source>Every day without it adds money and time. Spend them on rewards you choose.</source>
        <translation>Ogni giorno senza ti fa guadagnare denaro e tempo. Spendili in premi scelti da te.</translation>
    </message>
    <message id="onboarding.screen3.title">
        <source>Reach goal after goal</source>
        <translation>Un obiettivo dopo l'altro</translation>
    </message>
    <message id="onboarding.screen3.description">
        <source>From one day to ten years, with a note each time you reach one.</source>
        <translation>Da un giorno a dieci anni, con un messaggio ogni volta che ne raggiungi uno.</translation>
    </message>
    <message id="onboarding.screen2.title">
        <source>Stay motivated</source>
        <translation>Non perdere la motivazione</translation>
    </message>
    <message id="onboarding.screen2.description">
        <source>Keep your reasons, affirmations and a quote for each day at hand. A relapse is a new start.</source>
        <translation>Tieni a portata di mano i tuoi motivi, le tue affermazioni e una citazione per ogni giorno. Una ricaduta è un nuovo inizio.</translation>
    </message>
    <message id="settings.export">
        <source>Export data…</source>
        <translation>Esporta dati…</translation>
    </message>
    <message id="settings.restore">
        <source>Restore from file…</source>
        <translation>Ripristina da file…</translation>
    </message>
    <message id="backup.export.dialog.title">
        <source>Export data</source>
        <translation>Esporta dati</translation>
    </message>
    <message id="backup.restore.dialog.title">
        <source>Restore from file</source>
        <translation>Ripristina da file</translation>
    </message>
    <message id="backup.file.filter">
        <source>Brevant exports (*.brevant)</source>
        <translation>Esportazioni di Brevant (*.brevant)</translation>
    </message>
    <message id="backup.export.progress">
        <source>Exporting your data…</source>
        <translation>Esportazione dei tuoi dati…</translation>
    </message>
    <message id="backup.restore.checking">
        <source>Checking the file…</source>
        <translation>Verifica del file…</translation>
    </message>
    <message id="backup.restore.progress">
        <source>Restoring your data…</source>
        <translation>Ripristino dei tuoi dati…</translation>
    </message>
    <message id="backup.progress.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="backup.export.done">
        <source>Your data was exported.</source>
        <translation>I tuoi dati sono stati esportati.</translation>
    </message>
    <message id="backup.export.failed.title">
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message id="backup.export.failed">
        <source>The data could not be exported: %1</source>
        <translation>Impossibile esportare i dati: %1</translation>
    </message>
    <message id="backup.restore.failed.title">
        <source>The file cannot be restored</source>
        <translation>Impossibile ripristinare il file</translation>
    </message>
    <message id="backup.restore.failed">
        <source>The data could not be restored: %1. Nothing was changed.</source>
        <translation>Impossibile ripristinare i dati: %1. Non è stato modificato niente.</translation>
    </message>
    <message id="backup.restore.unfinished">
        <source>Your records were restored, but the settings could not be written. Brevant finishes the restore at its next start.</source>
        <translation>I tuoi dati sono stati ripristinati, ma non è stato possibile scrivere le impostazioni. Brevant completerà il ripristino al prossimo avvio.</translation>
    </message>
    <message id="backup.restore.confirm.title">
        <source>Replace your data?</source>
        <translation>Sostituire i tuoi dati?</translation>
    </message>
    <message id="backup.restore.confirm.current">
        <source>Habits now (%1): %2</source>
        <translation>Abitudini attuali (%1): %2</translation>
    </message>
    <message id="backup.restore.confirm.incoming">
        <source>Habits in the file (%1): %2</source>
        <translation>Abitudini nel file (%1): %2</translation>
    </message>
    <message id="backup.restore.confirm.backup">
        <source>Everything you have now is replaced by the file's data. A backup of your current data is kept first.</source>
        <translation>Tutto ciò che hai ora verrà sostituito dai dati del file. Prima viene fatto un backup dei tuoi dati attuali.</translation>
    </message>
    <message id="backup.restore.confirm.replace">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="backup.restore.none">
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message id="backup.habit.unnamed">
        <source>Unnamed habit</source>
        <translation>Abitudine senza nome</translation>
    </message>
    <message id="backup.restore.done">
        <source>Your data was restored.</source>
        <translation>I tuoi dati sono stati ripristinati.</translation>
    </message>
    <message id="backup.nothing.changed">
        <source>Nothing was changed.</source>
        <translation>Non è stato modificato niente.</translation>
    </message>
    <message id="backup.problem.unreadable">
        <source>The file cannot be read (%1).</source>
        <translation>Impossibile leggere il file (%1).</translation>
    </message>
    <message id="backup.problem.foreign">
        <source>This file is not a Brevant export.</source>
        <translation>Questo file non è un'esportazione di Brevant.</translation>
    </message>
    <message id="backup.problem.damaged">
        <source>The file is damaged.</source>
        <translation>Il file è danneggiato.</translation>
    </message>
    <message id="backup.problem.newer">
        <source>The file was made by a newer version of Brevant. Update Brevant to restore it.</source>
        <translation>Il file è stato creato da una versione più recente di Brevant. Aggiorna Brevant per ripristinarlo.</translation>
    </message>
    <message id="backup.problem.duplicates">
        <source>Two records in the file have the same identifier.</source>
        <translation>Due record del file hanno lo stesso identificativo.</translation>
    </message>
    <message id="backup.problem.orphans">
        <source>The file has records that belong to no habit (%1).</source>
        <translation>Il file contiene record che non appartengono a nessuna abitudine (%1).</translation>
    </message>
    <message id="backup.problem.values">
        <source>The file has values that are not valid (%1).</source>
        <translation>Il file contiene valori non validi (%1).</translation>
    </message>
    <message id="backup.problem.preferences">
        <source>The file has a setting that cannot be read (%1).</source>
        <translation>Il file contiene un'impostazione che non si può leggere (%1).</translation>
    </message>
    <message id="backup.cli.running">
        <source>Brevant is open. Close it first, or restore from its settings.</source>
        <translation>Brevant è aperta. Chiudila prima, oppure esegui il ripristino dalle sue impostazioni.</translation>
    </message>
    <message id="backup.cli.confirm">
        <source>Replace your data with the file's? [y/N] </source>
        <translation>Sostituire i tuoi dati con quelli del file? [s/N] </translation>
    </message>
    <message id="backup.cli.yes">
        <source>y|yes</source>
        <extracomment>The answers to the question above that mean yes, lower case, separated by |; the first is the letter the question shows.</extracomment>
        <translation>s|sì|si</translation>
    </message>
    <message id="backup.cli.backup">
        <source>Your previous data is kept in %1</source>
        <translation>I tuoi dati precedenti sono conservati in %1</translation>
    </message>
    <message id="backup.problem.special">
        <source>The file is not a regular file (a pipe, device, socket or folder) and is not read.</source>
        <translation>Il file non è un file normale (è una pipe, un dispositivo, un socket o una cartella) e non viene letto.</translation>
    </message>
    <message id="backup.problem.encoding">
        <source>The file stores its text as %1; Brevant restores only files in UTF-8.</source>
        <translation>Il file salva il testo come %1; Brevant ripristina solo file in UTF-8.</translation>
    </message>
    <message id="backup.problem.unexpected">
        <source>The file holds something a Brevant export never holds (%1).</source>
        <translation>Il file contiene qualcosa che un'esportazione di Brevant non contiene mai (%1).</translation>
    </message>
    <message id="backup.problem.text.long">
        <source>The file has a text longer than %1 characters (%2).</source>
        <translation>Il file contiene un testo più lungo di %1 caratteri (%2).</translation>
    </message>
    <message id="backup.problem.setting.large">
        <source>The file has a setting larger than %1 KiB (%2).</source>
        <translation>Il file contiene un'impostazione più grande di %1 KiB (%2).</translation>
    </message>
    <message id="backup.problem.records.many">
        <source>The file holds more than Brevant restores (%2: at most %1).</source>
        <translation>Il file contiene più di quanto Brevant ripristini (%2: al massimo %1).</translation>
    </message>
    <message id="backup.export.inside">
        <source>Brevant keeps its own data in %1. Choose a place outside that folder.</source>
        <translation>Brevant conserva i propri dati in %1. Scegli una posizione fuori da quella cartella.</translation>
    </message>
    <message id="backup.repair.title">
        <source>Your data was repaired</source>
        <translation>I tuoi dati sono stati riparati</translation>
    </message>
    <message id="backup.repair.message">
        <source>An earlier restore that failed left parts of its file in your data. They were removed, but your habits may be a mix of the old data and the file's. Restore your latest backup (%1)?</source>
        <translation>Un ripristino precedente non riuscito ha lasciato parti del suo file nei tuoi dati. Sono state rimosse, ma le tue abitudini potrebbero essere un misto dei vecchi dati e di quelli del file. Vuoi ripristinare il tuo backup più recente (%1)?</translation>
    </message>
    <message id="backup.repair.restore">
        <source>Restore backup…</source>
        <translation>Ripristina backup…</translation>
    </message>
    <message id="backup.repair.keep">
        <source>Keep as it is</source>
        <translation>Lascia così</translation>
    </message>
</context>
</TS>
