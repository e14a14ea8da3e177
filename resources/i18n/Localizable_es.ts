<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>No se han podido abrir tus datos</translation>
    </message>
    <message id="error.store.description">
        <source>Brevant could not read its data file. The file has been left exactly as it was. Until this is resolved, changes you make cannot be saved.</source>
        <translation>Brevant no ha podido leer su archivo de datos. El archivo se ha dejado exactamente como estaba. Hasta que se resuelva, los cambios que hagas no se podrán guardar.</translation>
    </message>
    <message id="error.store.backup">
        <source>A backup from %1 is kept on this computer. Restoring it brings back your data as it was then; the damaged file is kept with your backups.</source>
        <translation>En este ordenador hay una copia de seguridad del %1. Si la restauras, tus datos vuelven a estar como entonces; el archivo dañado se guarda junto a tus copias de seguridad.</translation>
    </message>
    <message id="error.store.restore">
        <source>Restore backup…</source>
        <translation>Restaurar copia…</translation>
    </message>
    <message id="title.summary">
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message id="habit.name.default">
        <source>My Habit</source>
        <translation>Mi hábito</translation>
    </message>
    <message id="habit.name.alcohol">
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message id="habit.name.smoking">
        <source>Smoking</source>
        <translation>Tabaco</translation>
    </message>
    <message id="habit.name.drugs">
        <source>Drugs</source>
        <translation>Drogas</translation>
    </message>
    <message id="habit.name.pills">
        <source>Pills</source>
        <translation>Pastillas</translation>
    </message>
    <message id="habit.name.porn">
        <source>Porn</source>
        <translation>Porno</translation>
    </message>
    <message id="habit.name.weed">
        <source>Weed</source>
        <translation>Marihuana</translation>
    </message>
    <message id="habit.name.procrastination">
        <source>Procrastination</source>
        <translation>Procrastinación</translation>
    </message>
    <message id="habit.name.games">
        <source>Video Games</source>
        <translation>Videojuegos</translation>
    </message>
    <message id="habit.name.gambling">
        <source>Gambling</source>
        <translation>Apuestas</translation>
    </message>
    <message id="habit.name.tv">
        <source>TV</source>
        <translation>Televisión</translation>
    </message>
    <message id="habit.name.shopping">
        <source>Shopping</source>
        <translation>Compras</translation>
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
        <translation>Comida rápida</translation>
    </message>
    <message id="habit.name.sugar">
        <source>Sugar</source>
        <translation>Azúcar</translation>
    </message>
    <message id="habit.name.overeating">
        <source>Overeating</source>
        <translation>Comer de más</translation>
    </message>
    <message id="habit.name.meat">
        <source>Meat</source>
        <translation>Carne</translation>
    </message>
    <message id="habit.name.soda">
        <source>Soda</source>
        <translation>Refrescos</translation>
    </message>
    <message id="habit.name.coffee">
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message id="habit.name.cursing">
        <source>Cursing</source>
        <translation>Palabrotas</translation>
    </message>
    <message id="habit.name.lie">
        <source>Lying</source>
        <translation>Mentiras</translation>
    </message>
    <message id="habit.name.quarrel">
        <source>Quarrelling</source>
        <translation>Discusiones</translation>
    </message>
    <message id="affirmations.default.1">
        <source>I am stronger than my cravings.</source>
        <translation>Soy más fuerte que mis ganas.</translation>
    </message>
    <message id="affirmations.default.2">
        <source>Every day I stay free is a victory.</source>
        <translation>Cada día libre es una victoria.</translation>
    </message>
    <message id="affirmations.default.3">
        <source>I choose my health and my future.</source>
        <translation>Elijo mi salud y mi futuro.</translation>
    </message>
    <message id="affirmations.default.4">
        <source>I am proud of how far I've come.</source>
        <translation>Me enorgullece todo lo que he avanzado.</translation>
    </message>
    <message id="format.achieved.goal">
        <source>%1 reached!</source>
        <translation>¡Meta alcanzada: %1!</translation>
    </message>
    <message id="motivational.shout.1">
        <source>Keep it up!</source>
        <translation>¡Sigue así!</translation>
    </message>
    <message id="motivational.shout.2">
        <source>You're doing great!</source>
        <translation>¡Lo estás haciendo genial!</translation>
    </message>
    <message id="motivational.shout.3">
        <source>One day at a time.</source>
        <translation>Día a día.</translation>
    </message>
    <message id="motivational.shout.4">
        <source>Be proud of yourself!</source>
        <translation>¡Celebra lo que has logrado!</translation>
    </message>
    <message id="motivational.shout.5">
        <source>Every step counts.</source>
        <translation>Cada paso cuenta.</translation>
    </message>
    <message id="button.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="button.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="error.generic.title">
        <source>Something went wrong</source>
        <translation>Algo ha salido mal</translation>
    </message>
    <message id="error.generic.description">
        <source>That did not work. Please try again.</source>
        <translation>No ha funcionado. Vuelve a intentarlo.</translation>
    </message>
    <message id="label.timertype.abstinence">
        <source>Without it for</source>
        <translation>Sin recaer</translation>
    </message>
    <message id="label.timertype.remaining">
        <source>Left to your goal</source>
        <translation>Hasta tu meta</translation>
    </message>
    <message id="format.current.goal">
        <source>Current goal: %1</source>
        <translation>Meta actual: %1</translation>
    </message>
    <message id="action.habit.diary.entry">
        <source>New diary entry</source>
        <translation>Escribir en el diario</translation>
    </message>
    <message id="action.habit.share">
        <source>Share progress</source>
        <translation>Compartir progreso</translation>
    </message>
    <message id="action.habit.settings">
        <source>Habit settings</source>
        <translation>Ajustes del hábito</translation>
    </message>
    <message id="button.edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="rater.title">
        <source>Enjoying Brevant?</source>
        <translation>¿Te gusta Brevant?</translation>
    </message>
    <message id="rater.label.money">
        <source>Money saved</source>
        <translation>Dinero ahorrado</translation>
    </message>
    <message id="rater.label.time">
        <source>Time saved</source>
        <translation>Tiempo ganado</translation>
    </message>
    <message id="rater.fallback">
        <source>Every day without it is a win worth celebrating.</source>
        <translation>Cada día sin él es un logro que merece celebrarse.</translation>
    </message>
    <message id="rater.cta.title">
        <source>Would you rate the app?</source>
        <translation>¿Quieres valorar la app?</translation>
    </message>
    <message id="rater.cta.subtitle">
        <source>A few stars help others find their way out, too.</source>
        <translation>Unas cuantas estrellas ayudan a que otros también encuentren la salida.</translation>
    </message>
    <message id="rater.button.rate">
        <source>Rate Brevant</source>
        <translation>Valorar Brevant</translation>
    </message>
    <message id="rater.button.notNow">
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message id="rater.button.dontAsk">
        <source>Don&#x27;t ask again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message id="title.section.current.goal">
        <source>Current goal</source>
        <translation>Meta actual</translation>
    </message>
    <message id="title.alert.timewasted">
        <source>Time spent per day</source>
        <translation>Tiempo dedicado al día</translation>
    </message>
    <message id="title.alert.habit.name">
        <source>Habit name</source>
        <translation>Nombre del hábito</translation>
    </message>
    <message id="title.alert.lasttime.picker">
        <source>When did you last give in?</source>
        <translation>¿Cuándo caíste por última vez?</translation>
    </message>
    <message id="title.alert.currency.picker">
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message id="message.empty.state.diary">
        <source>No entries yet. Your notes and relapses will appear here.</source>
        <translation>Aún no hay entradas. Aquí aparecerán tus notas y recaídas.</translation>
    </message>
    <message id="title.diary">
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message id="tab.title.overview">
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message id="tab.title.statistic">
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message id="tab.title.incentives">
        <source>Incentives</source>
        <translation>Premios</translation>
    </message>
    <message id="tab.title.motivation">
        <source>Motivation</source>
        <translation>Motivación</translation>
    </message>
    <message id="tab.title.settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="accessibility.quote.close">
        <source>Close quote</source>
        <translation>Cerrar cita</translation>
    </message>
    <message id="accessibility.settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="shortcut.toolTip">
        <extracomment>A button's hint: its name (%1) and the key that presses it (%2).</extracomment>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="accessibility.habit.add">
        <source>Add habit</source>
        <translation>Añadir hábito</translation>
    </message>
    <message id="title.alert.error.illegal">
        <source>Not possible</source>
        <translation>No es posible</translation>
    </message>
    <message id="message.alert.error.future.date">
        <source>That day hasn't come yet. You can add entries for today and earlier days.</source>
        <translation>Ese día aún no ha llegado. Puedes añadir entradas de hoy y de días anteriores.</translation>
    </message>
    <message id="overview.card.goals">
        <source>All goals</source>
        <translation>Todas las metas</translation>
    </message>
    <message id="overview.button.reset">
        <source>I relapsed</source>
        <translation>He recaído</translation>
    </message>
    <message id="overview.card.share">
        <source>Share your progress</source>
        <translation>Compartir</translation>
    </message>
    <message id="overview.label.affirmations">
        <source>Affirmations</source>
        <translation>Afirmaciones</translation>
    </message>
    <message id="accessibility.overview.ring">
        <source>Progress to the current goal, open affirmations</source>
        <translation>Progreso hacia la meta actual, abrir afirmaciones</translation>
    </message>
    <message id="accessibility.calendar.previous">
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message id="accessibility.calendar.next">
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message id="accessibility.calendar.day.reset">
        <source>%1, relapse</source>
        <translation>%1, recaída</translation>
    </message>
    <message id="accessibility.calendar.day.entries" numerus="yes">
        <source>%1, %n diary entry(s)</source>
        <translation>
            <numerusform>%1, %n entrada del diario</numerusform>
            <numerusform>%1, %n entradas del diario</numerusform>
        </translation>
    </message>
    <message id="notification.permission.title">
        <source>Celebrate every goal</source>
        <translation>Celebra cada meta</translation>
    </message>
    <message id="notification.permission.message">
        <source>Brevant can tell you the moment you reach a goal, with a few words of encouragement. Nothing else.</source>
        <translation>Brevant puede avisarte en cuanto alcances una meta, con unas palabras de ánimo. Nada más.</translation>
    </message>
    <message id="notification.permission.allow">
        <source>Allow notifications</source>
        <translation>Permitir avisos</translation>
    </message>
    <message id="notification.permission.later">
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message id="notification.action.open">
        <source>Open habit</source>
        <translation>Abrir hábito</translation>
    </message>
    <message id="notification.wake.description">
        <source>Shows Brevant's goal notifications while the app is closed</source>
        <translation>Muestra los avisos de metas de Brevant mientras la app está cerrada</translation>
    </message>
    <message id="notification.autostart.name">
        <source>Brevant goal notifications</source>
        <translation>Avisos de metas de Brevant</translation>
    </message>
    <message id="title.habit.selection">
        <source>What do you want to quit?</source>
        <translation>¿Qué quieres dejar?</translation>
    </message>
    <message id="button.back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="button.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="button.next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="label.habit.creation.step">
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message id="title.habit.creation.step1">
        <source>Name and icon</source>
        <translation>Nombre e icono</translation>
    </message>
    <message id="title.habit.creation.step1.question">
        <source>What do you call it?</source>
        <translation>¿Cómo lo llamas?</translation>
    </message>
    <message id="label.habit.creation.step1.hint">
        <source>Give your habit a name and an icon you will recognise at a glance.</source>
        <translation>Dale a tu hábito un nombre y un icono que reconozcas de un vistazo.</translation>
    </message>
    <message id="label.habit.icon.tap">
        <source>Click the icon to choose another</source>
        <translation>Haz clic en el icono para elegir otro</translation>
    </message>
    <message id="accessibility.habit.icon.change">
        <source>Choose icon</source>
        <translation>Elegir icono</translation>
    </message>
    <message id="accessibility.habit.name.change">
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message id="title.habit.creation.step2">
        <source>Daily cost</source>
        <translation>Coste diario</translation>
    </message>
    <message id="title.habit.creation.step2.question">
        <source>What did it cost you each day?</source>
        <translation>¿Cuánto te costaba cada día?</translation>
    </message>
    <message id="label.habit.creation.step2.hint">
        <source>In money or in time: Brevant counts what you save from now on.</source>
        <translation>En dinero o en tiempo: Brevant cuenta lo que ahorras a partir de ahora.</translation>
    </message>
    <message id="segment.label.money">
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message id="segment.label.time">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="accessibility.spending.type">
        <source>Kind of cost</source>
        <translation>Tipo de coste</translation>
    </message>
    <message id="title.alert.moneywasted">
        <source>Money spent per day</source>
        <translation>Dinero gastado al día</translation>
    </message>
    <message id="button.currency">
        <source>Currency: %1</source>
        <translation>Moneda: %1</translation>
    </message>
    <message id="title.habit.creation.step3">
        <source>Last time</source>
        <translation>Última vez</translation>
    </message>
    <message id="title.habit.creation.step3.question">
        <source>When was the last time?</source>
        <translation>¿Cuándo fue la última vez?</translation>
    </message>
    <message id="label.habit.creation.step3.hint">
        <source>Your abstinence counts from this moment.</source>
        <translation>Tu abstinencia cuenta desde este momento.</translation>
    </message>
    <message id="title.icon.selection">
        <source>Choose an icon</source>
        <translation>Elige un icono</translation>
    </message>
    <message id="icon.name.habit-default">
        <source>Prohibition sign</source>
        <translation>Señal de prohibido</translation>
    </message>
    <message id="icon.name.habit-alcohol">
        <source>Wine glass</source>
        <translation>Copa de vino</translation>
    </message>
    <message id="icon.name.habit-smoking">
        <source>Cigarette</source>
        <translation>Cigarrillo</translation>
    </message>
    <message id="icon.name.habit-drugs">
        <source>Syringe</source>
        <translation>Jeringa</translation>
    </message>
    <message id="icon.name.habit-pills">
        <source>Pill</source>
        <translation>Pastilla</translation>
    </message>
    <message id="icon.name.habit-weed">
        <source>Cannabis leaf</source>
        <translation>Hoja de cannabis</translation>
    </message>
    <message id="icon.name.habit-porn">
        <source>Incognito</source>
        <translation>Incógnito</translation>
    </message>
    <message id="icon.name.habit-tv">
        <source>Television</source>
        <translation>Televisor</translation>
    </message>
    <message id="icon.name.habit-games">
        <source>Game controller</source>
        <translation>Mando de consola</translation>
    </message>
    <message id="icon.name.habit-gamepad">
        <source>Gamepad</source>
        <translation>Cruceta</translation>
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
        <translation>Comida rápida</translation>
    </message>
    <message id="icon.name.habit-overeating">
        <source>Knife and fork</source>
        <translation>Cuchillo y tenedor</translation>
    </message>
    <message id="icon.name.habit-pizza">
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message id="icon.name.habit-chewing-gum">
        <source>Chewing gum</source>
        <translation>Chicle</translation>
    </message>
    <message id="icon.name.habit-candy">
        <source>Sweets</source>
        <translation>Caramelos</translation>
    </message>
    <message id="icon.name.habit-meat">
        <source>Steak</source>
        <translation>Filete</translation>
    </message>
    <message id="icon.name.habit-salt">
        <source>Salt shaker</source>
        <translation>Salero</translation>
    </message>
    <message id="icon.name.habit-coffee">
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message id="icon.name.habit-soda">
        <source>Soft drink</source>
        <translation>Refresco</translation>
    </message>
    <message id="icon.name.habit-sugar">
        <source>Spoonful of sugar</source>
        <translation>Cucharada de azúcar</translation>
    </message>
    <message id="icon.name.habit-bus">
        <source>Bus</source>
        <translation>Autobús</translation>
    </message>
    <message id="icon.name.habit-car">
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message id="icon.name.habit-cash">
        <source>Cash</source>
        <translation>Dinero en efectivo</translation>
    </message>
    <message id="icon.name.habit-casino">
        <source>Slot machine</source>
        <translation>Tragaperras</translation>
    </message>
    <message id="icon.name.habit-gambling">
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message id="icon.name.habit-couch">
        <source>Sofa</source>
        <translation>Sofá</translation>
    </message>
    <message id="icon.name.habit-emotion-angry">
        <source>Angry face</source>
        <translation>Cara enfadada</translation>
    </message>
    <message id="icon.name.habit-emotion-happy-sad">
        <source>Theatre masks</source>
        <translation>Máscaras de teatro</translation>
    </message>
    <message id="icon.name.habit-emotion-happy">
        <source>Happy face</source>
        <translation>Cara alegre</translation>
    </message>
    <message id="icon.name.habit-emotion-natural">
        <source>Neutral face</source>
        <translation>Cara neutral</translation>
    </message>
    <message id="icon.name.habit-golfing">
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message id="icon.name.habit-mucis">
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message id="icon.name.habit-headphones">
        <source>Headphones</source>
        <translation>Auriculares</translation>
    </message>
    <message id="icon.name.habit-lie">
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message id="icon.name.habit-cursing">
        <source>Swearing</source>
        <translation>Palabrotas</translation>
    </message>
    <message id="icon.name.habit-dislike">
        <source>Thumbs down</source>
        <translation>Pulgar abajo</translation>
    </message>
    <message id="icon.name.habit-like">
        <source>Thumbs up</source>
        <translation>Pulgar arriba</translation>
    </message>
    <message id="icon.name.habit-phone">
        <source>Smartphone</source>
        <translation>Smartphone</translation>
    </message>
    <message id="icon.name.habit-calling">
        <source>Phone call</source>
        <translation>Llamada</translation>
    </message>
    <message id="icon.name.habit-missing-alerts">
        <source>Notification bell</source>
        <translation>Campana de avisos</translation>
    </message>
    <message id="icon.name.habit-missing-calls">
        <source>Missed call</source>
        <translation>Llamada perdida</translation>
    </message>
    <message id="icon.name.habit-napping">
        <source>Nap</source>
        <translation>Siesta</translation>
    </message>
    <message id="icon.name.habit-oversleep">
        <source>Oversleeping</source>
        <translation>Quedarse dormido</translation>
    </message>
    <message id="icon.name.habit-snoozing">
        <source>Snooze button</source>
        <translation>Botón de posponer</translation>
    </message>
    <message id="icon.name.habit-nose-picking">
        <source>Nose picking</source>
        <translation>Hurgarse la nariz</translation>
    </message>
    <message id="icon.name.habit-biting-fingernails">
        <source>Nail biting</source>
        <translation>Morderse las uñas</translation>
    </message>
    <message id="icon.name.habit-procrastination">
        <source>Procrastination</source>
        <translation>Procrastinación</translation>
    </message>
    <message id="icon.name.habit-quarrel">
        <source>Crossed swords</source>
        <translation>Espadas cruzadas</translation>
    </message>
    <message id="icon.name.habit-shopping-chart">
        <source>Shopping cart</source>
        <translation>Carrito de la compra</translation>
    </message>
    <message id="icon.name.habit-shopping">
        <source>Shopping bag</source>
        <translation>Bolsa de la compra</translation>
    </message>
    <message id="icon.name.habit-slow">
        <source>Snail</source>
        <translation>Caracol</translation>
    </message>
    <message id="icon.name.habit-toxic">
        <source>Biohazard</source>
        <translation>Riesgo biológico</translation>
    </message>
    <message id="button.habit.create.first">
        <source>Create your first habit</source>
        <translation>Crea tu primer hábito</translation>
    </message>
    <message id="error.habit.create.title">
        <source>Habit not saved</source>
        <translation>Hábito no guardado</translation>
    </message>
    <message id="error.habit.create.description">
        <source>Your new habit could not be saved, so nothing was added. Please try again.</source>
        <translation>No se ha podido guardar tu nuevo hábito, así que no se ha añadido nada. Vuelve a intentarlo.</translation>
    </message>
    <message id="accessibility.habit.card.abstinence">
        <source>%1, without it for %2, current goal %3, %4</source>
        <translation>%1, libre desde hace %2, meta actual %3, %4</translation>
    </message>
    <message id="accessibility.habit.card.remaining">
        <source>%1, %2 left to the current goal %3, %4</source>
        <translation>%1, faltan %2 para la meta actual %3, %4</translation>
    </message>
    <message id="accessibility.habit.menu">
        <source>Actions for %1</source>
        <translation>Acciones de %1</translation>
    </message>
    <message id="accessibility.more">
        <source>More actions</source>
        <translation>Más acciones</translation>
    </message>
    <message id="accessibility.wheel.hours">
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message id="accessibility.wheel.minutes">
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message id="accessibility.wheel.day">
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message id="accessibility.wheel.month">
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message id="accessibility.wheel.year">
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message id="accessibility.wheel.dayperiod">
        <source>Before or after noon</source>
        <translation>a. m. o p. m.</translation>
    </message>
    <message id="accessibility.wheel.currency">
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message id="widget.habit.parameter.title">
        <source>Habit</source>
        <translation>Hábito</translation>
    </message>
    <message id="widget.habit.customisation.intent.title">
        <source>Choose a habit</source>
        <translation>Elige un hábito</translation>
    </message>
    <message id="widget.empty.message">
        <source>Add a habit in Brevant to see it here.</source>
        <translation>Añade un hábito en Brevant para verlo aquí.</translation>
    </message>
    <message id="widget.action.remove">
        <source>Remove widget</source>
        <translation>Quitar widget</translation>
    </message>
    <message id="widget.autostart.name">
        <source>Brevant widget</source>
        <translation>Widget de Brevant</translation>
    </message>
    <message id="widget.autostart.comment">
        <source>Shows one of your habits on the desktop</source>
        <translation>Muestra uno de tus hábitos en el escritorio</translation>
    </message>
    <message id="title.diary.entry.reset">
        <source>Relapse</source>
        <translation>Recaída</translation>
    </message>
    <message id="title.diary.entry.create">
        <source>New entry</source>
        <translation>Nueva nota</translation>
    </message>
    <message id="title.diary.entry.edit">
        <source>Edit entry</source>
        <translation>Editar nota</translation>
    </message>
    <message id="accessibility.diary.date">
        <source>Date of the entry</source>
        <translation>Fecha de la entrada</translation>
    </message>
    <message id="accessibility.diary.note">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="placeholder.diary.note">
        <source>How are you? What happened?</source>
        <translation>¿Cómo estás? ¿Qué ha pasado?</translation>
    </message>
    <message id="label.diary.reset.switch">
        <source>This was a relapse (the counter starts again)</source>
        <translation>Ha sido una recaída (el contador vuelve a empezar)</translation>
    </message>
    <message id="label.habit.reset.spendings">
        <source>Spent on the relapse</source>
        <translation>Gastado en la recaída</translation>
    </message>
    <message id="accessibility.diary.add">
        <source>New diary entry</source>
        <translation>Nueva entrada en el diario</translation>
    </message>
    <message id="accessibility.diary.reset">
        <source>relapse</source>
        <translation>recaída</translation>
    </message>
    <message id="title.alert.delete.reset">
        <source>Delete this relapse?</source>
        <translation>¿Eliminar esta recaída?</translation>
    </message>
    <message id="message.alert.delete.reset">
        <source>Your counter will go back to the relapse before it, or to the start.</source>
        <translation>Tu contador volverá a la recaída anterior o al principio.</translation>
    </message>
    <message id="button.delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="title.goals">
        <source>Goals</source>
        <translation>Metas</translation>
    </message>
    <message id="accessibility.goal.add">
        <source>New personal goal</source>
        <translation>Nueva meta personal</translation>
    </message>
    <message id="segment.goals.upcoming">
        <source>Upcoming</source>
        <translation>Próximas</translation>
    </message>
    <message id="segment.goals.completed">
        <source>Completed</source>
        <translation>Alcanzadas</translation>
    </message>
    <message id="message.empty.state.goals">
        <source>No goal reached yet. Keep going!</source>
        <translation>Aún no has alcanzado ninguna meta. ¡Sigue adelante!</translation>
    </message>
    <message id="message.alert.current.goal">
        <source>Show this goal as your current goal until you reach it?</source>
        <translation>¿Mostrar esta meta como tu meta actual hasta que la alcances?</translation>
    </message>
    <message id="button.set">
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message id="button.set.current.goal">
        <source>Set as current goal</source>
        <translation>Fijar como meta actual</translation>
    </message>
    <message id="title.goal.creation">
        <source>Personal goal</source>
        <translation>Nueva meta</translation>
    </message>
    <message id="label.goal.creation.hint">
        <source>Choose when you want to reach your goal.</source>
        <translation>Elige cuándo quieres alcanzar tu meta.</translation>
    </message>
    <message id="label.goal.from.now">
        <source>From now</source>
        <translation>Desde ahora</translation>
    </message>
    <message id="label.goal.from.reset">
        <source>Since the start of your abstinence</source>
        <translation>Desde el inicio de tu abstinencia</translation>
    </message>
    <message id="title.alert.reward.purchase">
        <source>Buy this reward?</source>
        <translation>¿Comprar este premio?</translation>
    </message>
    <message id="message.alert.reward.purchase">
        <source>Its price is taken from the money you have saved.</source>
        <translation>Su precio se descuenta del dinero que has ahorrado.</translation>
    </message>
    <message id="button.purchase">
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message id="title.alert.reward.remove">
        <source>Remove this reward?</source>
        <translation>¿Quitar este premio?</translation>
    </message>
    <message id="message.alert.reward.remove">
        <source>It leaves the list; what you paid for it stays spent.</source>
        <translation>Desaparece de la lista; lo que pagaste por él sigue gastado.</translation>
    </message>
    <message id="button.remove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="title.alert.investment">
        <source>How much time do you invest?</source>
        <translation>¿Cuánto tiempo inviertes?</translation>
    </message>
    <message id="button.invest">
        <source>Invest</source>
        <translation>Invertir</translation>
    </message>
    <message id="message.alert.investment.failed">
        <source>You have not saved that much time yet.</source>
        <translation>Todavía no has ahorrado tanto tiempo.</translation>
    </message>
    <message id="message.refused.reason.empty">
        <source>Write down your reason first.</source>
        <translation>Primero escribe tu motivo.</translation>
    </message>
    <message id="message.refused.reward.price">
        <source>Give the reward a price first.</source>
        <translation>Primero ponle un precio al premio.</translation>
    </message>
    <message id="message.refused.reward.unaffordable">
        <source>You have not saved enough for this reward yet.</source>
        <translation>Aún no has ahorrado lo suficiente para este premio.</translation>
    </message>
    <message id="title.section.rewards">
        <source>Rewards</source>
        <translation>Premios</translation>
    </message>
    <message id="title.section.investments">
        <source>Investments</source>
        <translation>Inversiones</translation>
    </message>
    <message id="message.empty.state.rewards">
        <source>Treat yourself with what you save: add a reward to save up for.</source>
        <translation>Date un capricho con lo que ahorras: añade un premio al que destinar tu dinero.</translation>
    </message>
    <message id="message.empty.state.investments">
        <source>Put the time you win back to good use: add something to invest it in.</source>
        <translation>Aprovecha bien el tiempo que recuperas: añade algo en lo que invertirlo.</translation>
    </message>
    <message id="label.purchased">
        <source>Bought</source>
        <translation>Comprado</translation>
    </message>
    <message id="label.available">
        <source>Available now</source>
        <translation>Disponible</translation>
    </message>
    <message id="title.current.balance">
        <source>Current balance</source>
        <translation>Saldo</translation>
    </message>
    <message id="title.section.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Premios comprados</translation>
    </message>
    <message id="title.section.savings.todate">
        <source>Saved by this date</source>
        <translation>Ahorrado hasta esta fecha</translation>
    </message>
    <message id="title.section.savings.past.money">
        <source>Spent on the habit since that day</source>
        <translation>Gastado en el hábito desde ese día</translation>
    </message>
    <message id="title.section.savings.past.time">
        <source>Time given to the habit since that day</source>
        <translation>Tiempo dedicado al hábito desde ese día</translation>
    </message>
    <message id="label.reward.default.name">
        <source>New reward</source>
        <translation>Nuevo premio</translation>
    </message>
    <message id="label.investment.default.name">
        <source>New investment</source>
        <translation>Nueva inversión</translation>
    </message>
    <message id="label.reward.creation.name">
        <source>Name of the reward</source>
        <translation>Nombre del premio</translation>
    </message>
    <message id="label.name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="label.reward.creation.price">
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message id="label.reward.creation.hint">
        <source>A reward needs a price above zero.</source>
        <translation>Un premio necesita un precio mayor que cero.</translation>
    </message>
    <message id="title.reward.new">
        <source>New reward</source>
        <translation>Nuevo premio</translation>
    </message>
    <message id="title.reward.edit">
        <source>Edit reward</source>
        <translation>Editar premio</translation>
    </message>
    <message id="title.investment.new">
        <source>New investment</source>
        <translation>Nueva inversión</translation>
    </message>
    <message id="title.investment.edit">
        <source>Edit investment</source>
        <translation>Editar inversión</translation>
    </message>
    <message id="label.investment.invested">
        <source>Invested so far: %1</source>
        <translation>Invertido hasta ahora: %1</translation>
    </message>
    <message id="label.current.balance">
        <source>Current balance</source>
        <translation>Saldo actual</translation>
    </message>
    <message id="label.savings.since.reset">
        <source>Since the last relapse</source>
        <translation>Desde la última recaída</translation>
    </message>
    <message id="label.savings.since.beginning">
        <source>Since the start</source>
        <translation>Desde el inicio</translation>
    </message>
    <message id="label.potential.savings">
        <source>Potential savings</source>
        <translation>Ahorro posible</translation>
    </message>
    <message id="accessibility.reward.add">
        <source>Add reward</source>
        <translation>Añadir premio</translation>
    </message>
    <message id="accessibility.investment.add">
        <source>Add investment</source>
        <translation>Añadir inversión</translation>
    </message>
    <message id="label.balance.savings">
        <source>Saved since the start</source>
        <translation>Ahorrado desde el inicio</translation>
    </message>
    <message id="title.section.resets">
        <source>Relapses</source>
        <translation>Recaídas</translation>
    </message>
    <message id="label.savings.weekly">
        <source>Per week</source>
        <translation>Por semana</translation>
    </message>
    <message id="label.savings.monthly">
        <source>Per month</source>
        <translation>Por mes</translation>
    </message>
    <message id="label.savings.yearly">
        <source>Per year</source>
        <translation>Por año</translation>
    </message>
    <message id="statistic.card.progress.title">
        <source>Abstinence</source>
        <translation>Abstinencia</translation>
    </message>
    <message id="statistic.label.starting.point">
        <source>Started on</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message id="statistic.label.total.resets">
        <source>Relapses</source>
        <translation>Recaídas</translation>
    </message>
    <message id="statistic.label.previous.period">
        <source>Previous period</source>
        <translation>Racha anterior</translation>
    </message>
    <message id="statistic.label.average.period">
        <source>Average period</source>
        <translation>Racha media</translation>
    </message>
    <message id="statistic.label.min.period">
        <source>Shortest period</source>
        <translation>Racha más corta</translation>
    </message>
    <message id="statistic.label.max.period">
        <source>Longest period</source>
        <translation>Racha más larga</translation>
    </message>
    <message id="statistic.card.charts">
        <source>Show charts</source>
        <translation>Ver gráficos</translation>
    </message>
    <message id="statistic.card.money.title">
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message id="statistic.label.money.on.habit">
        <source>Spent in relapses</source>
        <translation>Gastado en recaídas</translation>
    </message>
    <message id="statistic.label.money.on.rewards">
        <source>Spent on rewards</source>
        <translation>Gastado en premios</translation>
    </message>
    <message id="statistic.label.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Premios comprados</translation>
    </message>
    <message id="statistic.card.time.title">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="statistic.label.time.on.habit">
        <source>Lost in relapses</source>
        <translation>Perdido en recaídas</translation>
    </message>
    <message id="statistic.label.time.on.investments">
        <source>Invested</source>
        <translation>Invertido</translation>
    </message>
    <message id="statistic.label.number.of.investments">
        <source>Investments</source>
        <translation>Inversiones</translation>
    </message>
    <message id="statistic.chart.periods.title">
        <source>Abstinence periods</source>
        <translation>Rachas de abstinencia</translation>
    </message>
    <message id="statistic.chart.spendings.title">
        <source>Cost of relapses</source>
        <translation>Coste de las recaídas</translation>
    </message>
    <message id="statistic.chart.spendings.empty">
        <source>No relapse has cost anything of this kind yet.</source>
        <translation>Aún no hay recaídas con un coste de este tipo.</translation>
    </message>
    <message id="statistic.chart.options.title">
        <source>Show the last</source>
        <translation>Mostrar los últimos</translation>
    </message>
    <message id="statistic.chart.options.records.all">
        <source>All records</source>
        <translation>Todos los registros</translation>
    </message>
    <message id="statistic.chart.options.accessibility">
        <source>Number of bars</source>
        <translation>Número de barras</translation>
    </message>
    <message id="statistic.chart.axis.minutes">
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message id="statistic.chart.axis.hours">
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message id="statistic.chart.axis.days">
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message id="title.alert.birthdate.picker">
        <source>Your birth date</source>
        <translation>Tu fecha de nacimiento</translation>
    </message>
    <message id="motivation.label.life.is.short">
        <source>Life is short. Every second without the habit is yours.</source>
        <translation>La vida es corta. Cada segundo sin el hábito es tuyo.</translation>
    </message>
    <message id="motivation.label.age">
        <source>Your age</source>
        <translation>Tu edad</translation>
    </message>
    <message id="motivation.label.years" numerus="yes">
        <source>year(s)</source>
        <translation>
            <numerusform>año</numerusform>
            <numerusform>años</numerusform>
        </translation>
    </message>
    <message id="motivation.label.since.birthday">
        <source>since your last birthday</source>
        <translation>desde tu último cumpleaños</translation>
    </message>
    <message id="motivation.label.birthdate.hint">
        <source>Tap to enter your birth date and see how much time you have lived</source>
        <translation>Toca para introducir tu fecha de nacimiento y ver cuánto tiempo has vivido</translation>
    </message>
    <message id="accessibility.motivation.age" numerus="yes">
        <source>Your age: %n year(s) and %1 since your last birthday. Change birth date</source>
        <translation>
            <numerusform>Tu edad: %n año y %1 desde tu último cumpleaños. Cambiar fecha de nacimiento</numerusform>
            <numerusform>Tu edad: %n años y %1 desde tu último cumpleaños. Cambiar fecha de nacimiento</numerusform>
        </translation>
    </message>
    <message id="motivation.title.reasons">
        <source>My reasons</source>
        <translation>Mis motivos</translation>
    </message>
    <message id="message.empty.state.reasons">
        <source>Why do you want to quit? Write down your reasons and read them when it gets hard.</source>
        <translation>¿Por qué quieres dejarlo? Escribe tus motivos y léelos cuando se ponga difícil.</translation>
    </message>
    <message id="accessibility.reason.add">
        <source>Add a reason</source>
        <translation>Añadir un motivo</translation>
    </message>
    <message id="accessibility.reasons.reorder">
        <source>Reorder reasons</source>
        <translation>Reordenar motivos</translation>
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
        <translation>¿Por qué quieres dejarlo?</translation>
    </message>
    <message id="affirmations.title">
        <source>Affirmations</source>
        <translation>Afirmaciones</translation>
    </message>
    <message id="affirmation.title">
        <source>Affirmation</source>
        <translation>Afirmación</translation>
    </message>
    <message id="affirmations.error.msg">
        <source>Keep at least two affirmations: the overview shows them in turn.</source>
        <translation>Conserva al menos dos afirmaciones: el resumen las va mostrando una tras otra.</translation>
    </message>
    <message id="settings.icon">
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message id="settings.color">
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message id="settings.name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="settings.counter.type">
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message id="settings.counter.type.description">
        <source>Count the time since your last relapse, or the time left to your current goal.</source>
        <translation>Cuenta el tiempo desde tu última recaída o el que falta para tu meta actual.</translation>
    </message>
    <message id="settings.affirmations">
        <source>Affirmations</source>
        <translation>Afirmaciones</translation>
    </message>
    <message id="settings.affirmations.description">
        <source>Short sentences that keep you going, shown on the overview.</source>
        <translation>Frases cortas que te dan fuerza; aparecen en el resumen.</translation>
    </message>
    <message id="settings.spendings">
        <source>Daily spendings</source>
        <translation>Gasto diario</translation>
    </message>
    <message id="settings.spendings.description">
        <source>What the habit cost you each day. Your savings are counted from it.</source>
        <translation>Lo que te costaba el hábito cada día. Tus ahorros se calculan a partir de ahí.</translation>
    </message>
    <message id="settings.weekday">
        <source>First day of the week</source>
        <translation>Inicio de la semana</translation>
    </message>
    <message id="settings.weekday.sunday">
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message id="settings.weekday.monday">
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message id="settings.currency">
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message id="settings.summary.title">
        <source>Title of the list</source>
        <translation>Título de la lista</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.language.system">
        <source>System language (%1)</source>
        <translation>Del sistema (%1)</translation>
    </message>
    <message id="settings.privacy.lock">
        <source>Privacy lock</source>
        <translation>Bloqueo de privacidad</translation>
    </message>
    <message id="settings.privacy.lock.unavailable">
        <source>The privacy lock needs your account password to be checked, and that is not possible on this computer right now. The lock stays off so you are never locked out.</source>
        <translation>El bloqueo de privacidad necesita comprobar la contraseña de tu cuenta, y ahora mismo no es posible en este ordenador. El bloqueo sigue desactivado para que nunca te quedes fuera.</translation>
    </message>
    <message id="settings.privacy.lock.unavailable.title">
        <source>Privacy lock unavailable</source>
        <translation>Bloqueo de privacidad no disponible</translation>
    </message>
    <message id="settings.notifications">
        <source>Goal notifications</source>
        <translation>Avisos de metas</translation>
    </message>
    <message id="settings.instagram">
        <source>Follow us on Instagram</source>
        <translation>Síguenos en Instagram</translation>
    </message>
    <message id="settings.share">
        <source>Share the app</source>
        <translation>Compartir la app</translation>
    </message>
    <message id="settings.feedback">
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message id="settings.section.general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="settings.section.about">
        <source>Brevant</source>
        <translation>Brevant</translation>
    </message>
    <message id="message.alert.mail.unavailable">
        <source>No mail program could be opened. You can write to us at %1.</source>
        <translation>No se ha podido abrir ningún programa de correo. Puedes escribirnos a %1.</translation>
    </message>
    <message id="button.copy.address">
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message id="title.color.selection">
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message id="color.name.habitColor1">
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message id="color.name.habitColor2">
        <source>Apricot</source>
        <translation>Albaricoque</translation>
    </message>
    <message id="color.name.habitColor3">
        <source>Sunflower yellow</source>
        <translation>Amarillo girasol</translation>
    </message>
    <message id="color.name.habitColor4">
        <source>Mint green</source>
        <translation>Verde menta</translation>
    </message>
    <message id="color.name.habitColor5">
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message id="color.name.habitColor6">
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message id="color.name.habitColor7">
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message id="color.name.habitColor8">
        <source>Sky blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message id="color.name.habitColor9">
        <source>Azure</source>
        <translation>Azur</translation>
    </message>
    <message id="color.name.habitColor10">
        <source>Cornflower blue</source>
        <translation>Azul aciano</translation>
    </message>
    <message id="color.name.habitColor11">
        <source>Royal blue</source>
        <translation>Azul real</translation>
    </message>
    <message id="color.name.habitColor12">
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message id="color.name.habitColor13">
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message id="color.name.habitColor14">
        <source>Orchid</source>
        <translation>Orquídea</translation>
    </message>
    <message id="color.name.habitColor15">
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message id="color.name.habitColor16">
        <source>Raspberry</source>
        <translation>Frambuesa</translation>
    </message>
    <message id="color.name.habitColor17">
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message id="color.name.habitColor18">
        <source>Slate blue</source>
        <translation>Azul pizarra</translation>
    </message>
    <message id="color.name.habitColor19">
        <source>Blue grey</source>
        <translation>Gris azulado</translation>
    </message>
    <message id="color.name.habitColor20">
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message id="color.name.habitColor21">
        <source>Navy blue</source>
        <translation>Azul marino</translation>
    </message>
    <message id="title.organize">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="button.done">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="accessibility.affirmation.add">
        <source>Add an affirmation</source>
        <translation>Añadir una afirmación</translation>
    </message>
    <message id="accessibility.affirmation.delete">
        <source>Delete affirmation</source>
        <translation>Eliminar afirmación</translation>
    </message>
    <message id="accessibility.affirmation.up">
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message id="accessibility.affirmation.down">
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message id="affirmations.action.delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="affirmations.hint.reorder">
        <source>The overview shows your affirmations from the bottom up.</source>
        <translation>El resumen muestra tus afirmaciones de abajo arriba.</translation>
    </message>
    <message id="accessibility.organize.delete">
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message id="alert.discard.title">
        <source>Discard changes?</source>
        <translation>¿Descartar los cambios?</translation>
    </message>
    <message id="alert.discard.message">
        <source>What you typed will be lost.</source>
        <translation>Se perderá lo que has escrito.</translation>
    </message>
    <message id="alert.discard.keep">
        <source>Keep Editing</source>
        <translation>Seguir editando</translation>
    </message>
    <message id="alert.discard.discard">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="accessibility.organize.reveal.delete">
        <source>Show Delete for %1</source>
        <translation>Mostrar «Eliminar» para %1</translation>
    </message>
    <message id="accessibility.organize.move">
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message id="accessibility.organize.move.up">
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message id="accessibility.organize.move.down">
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message id="message.empty.state.organize">
        <source>Nothing here to sort or delete.</source>
        <translation>Aquí no hay nada que ordenar ni eliminar.</translation>
    </message>
    <message id="title.alert.habit.delete">
        <source>Delete “%1”?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message id="message.alert.habit.delete">
        <source>Its diary, goals, rewards, investments and reasons are deleted with it. This cannot be undone.</source>
        <translation>Su diario, metas, premios, inversiones y motivos se eliminan con él. No se puede deshacer.</translation>
    </message>
    <message id="accessibility.switch.on">
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message id="accessibility.switch.off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="passlock.button.unlock">
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message id="passlock.error.title">
        <source>Unlocking is not possible</source>
        <translation>No se puede desbloquear</translation>
    </message>
    <message id="passlock.error.description">
        <source>Your user account has no password, or this computer cannot check it. Set a password for your account, then try again.</source>
        <translation>Tu cuenta de usuario no tiene contraseña, o este ordenador no puede comprobarla. Ponle una contraseña a tu cuenta y vuelve a intentarlo.</translation>
    </message>
    <message id="passlock.reason">
        <source>Enter your account password to unlock Brevant.</source>
        <translation>Introduce la contraseña de tu cuenta para desbloquear Brevant.</translation>
    </message>
    <message id="passlock.dialog.title">
        <source>Brevant is locked</source>
        <translation>Brevant está bloqueado</translation>
    </message>
    <message id="passlock.dialog.password">
        <source>Password for %1</source>
        <translation>Contraseña de %1</translation>
    </message>
    <message id="passlock.dialog.wrong">
        <source>That password was not accepted. Try again.</source>
        <translation>No se ha aceptado esa contraseña. Vuelve a intentarlo.</translation>
    </message>
    <message id="passlock.dialog.checking">
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message id="passlock.dialog.answer">
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message id="passlock.cover.title">
        <source>Brevant is locked</source>
        <translation>Brevant está bloqueado</translation>
    </message>
    <message id="passlock.banner.body">
        <source>A notification arrived while the app was locked.</source>
        <translation>Ha llegado un aviso mientras la app estaba bloqueada.</translation>
    </message>
    <message id="label.share.image">
        <source>Shared from Brevant</source>
        <translation>Compartido desde Brevant</translation>
    </message>
    <message id="share.title.progress.default">
        <source>My Progress</source>
        <translation>Mi progreso</translation>
    </message>
    <message id="share.action.copy">
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message id="share.action.copy.link">
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message id="share.action.saveas">
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message id="share.action.openwith">
        <source>Open with…</source>
        <translation>Abrir con…</translation>
    </message>
    <message id="share.copied.image">
        <source>Picture copied</source>
        <translation>Imagen copiada</translation>
    </message>
    <message id="share.copied.link">
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message id="share.saved">
        <source>Picture saved</source>
        <translation>Imagen guardada</translation>
    </message>
    <message id="share.save.title">
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message id="share.save.filter">
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message id="accessibility.share.preview">
        <source>The picture to share</source>
        <translation>La imagen que se va a compartir</translation>
    </message>
    <message id="button.getstarted">
        <source>Get started</source>
        <translation>Empezar</translation>
    </message>
    <message id="accessibility.onboarding.page">
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message id="accessibility.onboarding.pages">
        <source>Introduction, page %1 of %2</source>
        <translation>Introducción, página %1 de %2</translation>
    </message>
    <message id="onboarding.screen1.title">
        <source>Leave a bad habit behind</source>
        <translation>Deja atrás un mal hábito</translation>
    </message>
    <message id="onboarding.screen1.description">
        <source>See to the second how long you have done without it.</source>
        <translation>Mira al segundo cuánto tiempo llevas sin él.</translation>
    </message>
    <message id="onboarding.screen4.title">
        <source>See what you save</source>
        <translation>Mira lo que ahorras</translation>
    </message>
    <message id="onboarding.screen4.description">
        <source>Every day without it adds money and time. Spend them on rewards you choose.</source>
        <translation>Cada día sin él suma dinero y tiempo. Gástalos en los premios que tú elijas.</translation>
    </message>
    <message id="onboarding.screen3.title">
        <source>Reach goal after goal</source>
        <translation>Alcanza meta tras meta</translation>
    </message>
    <message id="onboarding.screen3.description">
        <source>From one day to ten years, with a note each time you reach one.</source>
        <translation>De un día a diez años, con un aviso cada vez que alcanzas una.</translation>
    </message>
    <message id="onboarding.screen2.title">
        <source>Stay motivated</source>
        <translation>Mantén la motivación</translation>
    </message>
    <message id="onboarding.screen2.description">
        <source>Keep your reasons, affirmations and a quote for each day at hand. A relapse is a new start.</source>
        <translation>Ten a mano tus motivos, tus afirmaciones y una cita para cada día. Una recaída es un nuevo comienzo.</translation>
    </message>
    <message id="settings.export">
        <source>Export data…</source>
        <translation>Exportar datos…</translation>
    </message>
    <message id="settings.restore">
        <source>Restore from file…</source>
        <translation>Restaurar desde archivo…</translation>
    </message>
    <message id="backup.export.dialog.title">
        <source>Export data</source>
        <translation>Exportar datos</translation>
    </message>
    <message id="backup.restore.dialog.title">
        <source>Restore from file</source>
        <translation>Restaurar desde archivo</translation>
    </message>
    <message id="backup.file.filter">
        <source>Brevant exports (*.brevant)</source>
        <translation>Exportaciones de Brevant (*.brevant)</translation>
    </message>
    <message id="backup.export.progress">
        <source>Exporting your data…</source>
        <translation>Exportando tus datos…</translation>
    </message>
    <message id="backup.restore.checking">
        <source>Checking the file…</source>
        <translation>Comprobando el archivo…</translation>
    </message>
    <message id="backup.restore.progress">
        <source>Restoring your data…</source>
        <translation>Restaurando tus datos…</translation>
    </message>
    <message id="backup.progress.percent">
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message id="backup.export.done">
        <source>Your data was exported.</source>
        <translation>Tus datos se han exportado.</translation>
    </message>
    <message id="backup.export.failed.title">
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message id="backup.export.failed">
        <source>The data could not be exported: %1</source>
        <translation>No se han podido exportar los datos: %1</translation>
    </message>
    <message id="backup.restore.failed.title">
        <source>The file cannot be restored</source>
        <translation>No se puede restaurar el archivo</translation>
    </message>
    <message id="backup.restore.failed">
        <source>The data could not be restored: %1. Nothing was changed.</source>
        <translation>No se han podido restaurar los datos: %1. No se ha cambiado nada.</translation>
    </message>
    <message id="backup.restore.unfinished">
        <source>Your records were restored, but the settings could not be written. Brevant finishes the restore at its next start.</source>
        <translation>Tus registros se han restaurado, pero no se han podido guardar los ajustes. Brevant terminará la restauración la próxima vez que se abra.</translation>
    </message>
    <message id="backup.restore.confirm.title">
        <source>Replace your data?</source>
        <translation>¿Reemplazar tus datos?</translation>
    </message>
    <message id="backup.restore.confirm.current">
        <source>Habits now (%1): %2</source>
        <translation>Hábitos actuales (%1): %2</translation>
    </message>
    <message id="backup.restore.confirm.incoming">
        <source>Habits in the file (%1): %2</source>
        <translation>Hábitos del archivo (%1): %2</translation>
    </message>
    <message id="backup.restore.confirm.backup">
        <source>Everything you have now is replaced by the file's data. A backup of your current data is kept first.</source>
        <translation>Todo lo que tienes ahora se reemplazará por los datos del archivo. Antes se guardará una copia de seguridad de tus datos actuales.</translation>
    </message>
    <message id="backup.restore.confirm.replace">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="backup.restore.none">
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message id="backup.habit.unnamed">
        <source>Unnamed habit</source>
        <translation>Hábito sin nombre</translation>
    </message>
    <message id="backup.restore.done">
        <source>Your data was restored.</source>
        <translation>Tus datos se han restaurado.</translation>
    </message>
    <message id="backup.nothing.changed">
        <source>Nothing was changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message id="backup.problem.unreadable">
        <source>The file cannot be read (%1).</source>
        <translation>No se puede leer el archivo (%1).</translation>
    </message>
    <message id="backup.problem.foreign">
        <source>This file is not a Brevant export.</source>
        <translation>Este archivo no es una exportación de Brevant.</translation>
    </message>
    <message id="backup.problem.damaged">
        <source>The file is damaged.</source>
        <translation>El archivo está dañado.</translation>
    </message>
    <message id="backup.problem.newer">
        <source>The file was made by a newer version of Brevant. Update Brevant to restore it.</source>
        <translation>El archivo se creó con una versión más reciente de Brevant. Actualiza Brevant para restaurarlo.</translation>
    </message>
    <message id="backup.problem.duplicates">
        <source>Two records in the file have the same identifier.</source>
        <translation>Dos registros del archivo tienen el mismo identificador.</translation>
    </message>
    <message id="backup.problem.orphans">
        <source>The file has records that belong to no habit (%1).</source>
        <translation>El archivo tiene registros que no pertenecen a ningún hábito (%1).</translation>
    </message>
    <message id="backup.problem.values">
        <source>The file has values that are not valid (%1).</source>
        <translation>El archivo tiene valores no válidos (%1).</translation>
    </message>
    <message id="backup.problem.preferences">
        <source>The file has a setting that cannot be read (%1).</source>
        <translation>El archivo tiene un ajuste que no se puede leer (%1).</translation>
    </message>
    <message id="backup.cli.running">
        <source>Brevant is open. Close it first, or restore from its settings.</source>
        <translation>Brevant está abierto. Ciérralo primero o restaura desde sus ajustes.</translation>
    </message>
    <message id="backup.cli.confirm">
        <source>Replace your data with the file's? [y/N] </source>
        <translation>¿Reemplazar tus datos por los del archivo? [s/N] </translation>
    </message>
    <message id="backup.cli.yes">
        <source>y|yes</source>
        <extracomment>The answers to the question above that mean yes, lower case, separated by |; the first is the letter the question shows.</extracomment>
        <translation>s|sí|si</translation>
    </message>
    <message id="backup.cli.backup">
        <source>Your previous data is kept in %1</source>
        <translation>Tus datos anteriores se guardan en %1</translation>
    </message>
    <message id="backup.problem.special">
        <source>The file is not a regular file (a pipe, device, socket or folder) and is not read.</source>
        <translation>No es un archivo normal (es una tubería, un dispositivo, un socket o una carpeta) y no se lee.</translation>
    </message>
    <message id="backup.problem.encoding">
        <source>The file stores its text as %1; Brevant restores only files in UTF-8.</source>
        <translation>El archivo guarda su texto como %1; Brevant solo restaura archivos en UTF-8.</translation>
    </message>
    <message id="backup.problem.unexpected">
        <source>The file holds something a Brevant export never holds (%1).</source>
        <translation>El archivo contiene algo que una exportación de Brevant nunca contiene (%1).</translation>
    </message>
    <message id="backup.problem.text.long">
        <source>The file has a text longer than %1 characters (%2).</source>
        <translation>El archivo tiene un texto de más de %1 caracteres (%2).</translation>
    </message>
    <message id="backup.problem.setting.large">
        <source>The file has a setting larger than %1 KiB (%2).</source>
        <translation>El archivo tiene un ajuste de más de %1 KiB (%2).</translation>
    </message>
    <message id="backup.problem.records.many">
        <source>The file holds more than Brevant restores (%2: at most %1).</source>
        <translation>El archivo contiene más de lo que Brevant restaura (%2: como máximo %1).</translation>
    </message>
    <message id="backup.export.inside">
        <source>Brevant keeps its own data in %1. Choose a place outside that folder.</source>
        <translation>Brevant guarda sus propios datos en %1. Elige un lugar fuera de esa carpeta.</translation>
    </message>
    <message id="backup.repair.title">
        <source>Your data was repaired</source>
        <translation>Tus datos se han reparado</translation>
    </message>
    <message id="backup.repair.message">
        <source>An earlier restore that failed left parts of its file in your data. They were removed, but your habits may be a mix of the old data and the file's. Restore your latest backup (%1)?</source>
        <translation>Una restauración anterior que falló dejó partes de su archivo entre tus datos. Se han eliminado, pero puede que tus hábitos mezclen los datos antiguos con los del archivo. ¿Restaurar tu última copia de seguridad (%1)?</translation>
    </message>
    <message id="backup.repair.restore">
        <source>Restore backup…</source>
        <translation>Restaurar copia…</translation>
    </message>
    <message id="backup.repair.keep">
        <source>Keep as it is</source>
        <translation>Dejarlo así</translation>
    </message>
</context>
</TS>
