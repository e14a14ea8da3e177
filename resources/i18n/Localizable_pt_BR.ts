<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Não foi possível abrir seus dados</translation>
    </message>
    <message id="error.store.description">
        <source>Brevant could not read its data file. The file has been left exactly as it was. Until this is resolved, changes you make cannot be saved.</source>
        <translation>O Brevant não conseguiu ler o arquivo de dados. O arquivo foi mantido exatamente como estava. Enquanto isso não for resolvido, as alterações que você fizer não poderão ser salvas.</translation>
    </message>
    <message id="error.store.backup">
        <source>A backup from %1 is kept on this computer. Restoring it brings back your data as it was then; the damaged file is kept with your backups.</source>
        <translation>Há um backup de %1 guardado neste computador. Ao restaurá-lo, seus dados voltam a ficar como estavam naquele momento; o arquivo danificado fica guardado junto com seus backups.</translation>
    </message>
    <message id="error.store.restore">
        <source>Restore backup…</source>
        <translation>Restaurar backup…</translation>
    </message>
    <message id="title.summary">
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message id="habit.name.default">
        <source>My Habit</source>
        <translation>Meu hábito</translation>
    </message>
    <message id="habit.name.alcohol">
        <source>Alcohol</source>
        <translation>Álcool</translation>
    </message>
    <message id="habit.name.smoking">
        <source>Smoking</source>
        <translation>Cigarro</translation>
    </message>
    <message id="habit.name.drugs">
        <source>Drugs</source>
        <translation>Drogas</translation>
    </message>
    <message id="habit.name.pills">
        <source>Pills</source>
        <translation>Remédios</translation>
    </message>
    <message id="habit.name.porn">
        <source>Porn</source>
        <translation>Pornografia</translation>
    </message>
    <message id="habit.name.weed">
        <source>Weed</source>
        <translation>Maconha</translation>
    </message>
    <message id="habit.name.procrastination">
        <source>Procrastination</source>
        <translation>Procrastinação</translation>
    </message>
    <message id="habit.name.games">
        <source>Video Games</source>
        <translation>Videogame</translation>
    </message>
    <message id="habit.name.gambling">
        <source>Gambling</source>
        <translation>Apostas</translation>
    </message>
    <message id="habit.name.tv">
        <source>TV</source>
        <translation>TV</translation>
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
        <translation>Fast food</translation>
    </message>
    <message id="habit.name.sugar">
        <source>Sugar</source>
        <translation>Açúcar</translation>
    </message>
    <message id="habit.name.overeating">
        <source>Overeating</source>
        <translation>Comer demais</translation>
    </message>
    <message id="habit.name.meat">
        <source>Meat</source>
        <translation>Carne</translation>
    </message>
    <message id="habit.name.soda">
        <source>Soda</source>
        <translation>Refrigerante</translation>
    </message>
    <message id="habit.name.coffee">
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message id="habit.name.cursing">
        <source>Cursing</source>
        <translation>Palavrões</translation>
    </message>
    <message id="habit.name.lie">
        <source>Lying</source>
        <translation>Mentir</translation>
    </message>
    <message id="habit.name.quarrel">
        <source>Quarrelling</source>
        <translation>Brigar</translation>
    </message>
    <message id="affirmations.default.1">
        <source>I am stronger than my cravings.</source>
        <translation>Sou mais forte do que a minha vontade.</translation>
    </message>
    <message id="affirmations.default.2">
        <source>Every day I stay free is a victory.</source>
        <translation>Cada dia livre é uma vitória.</translation>
    </message>
    <message id="affirmations.default.3">
        <source>I choose my health and my future.</source>
        <translation>Eu escolho a minha saúde e o meu futuro.</translation>
    </message>
    <message id="affirmations.default.4">
        <source>I am proud of how far I've come.</source>
        <translation>Tenho orgulho do caminho que já percorri.</translation>
    </message>
    <message id="format.achieved.goal">
        <source>%1 reached!</source>
        <translation>%1: meta alcançada!</translation>
    </message>
    <message id="motivational.shout.1">
        <source>Keep it up!</source>
        <translation>Continue assim!</translation>
    </message>
    <message id="motivational.shout.2">
        <source>You're doing great!</source>
        <translation>Você está indo muito bem!</translation>
    </message>
    <message id="motivational.shout.3">
        <source>One day at a time.</source>
        <translation>Um dia de cada vez.</translation>
    </message>
    <message id="motivational.shout.4">
        <source>Be proud of yourself!</source>
        <translation>Tenha orgulho de você!</translation>
    </message>
    <message id="motivational.shout.5">
        <source>Every step counts.</source>
        <translation>Cada passo conta.</translation>
    </message>
    <message id="button.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="button.save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="error.generic.title">
        <source>Something went wrong</source>
        <translation>Algo deu errado</translation>
    </message>
    <message id="error.generic.description">
        <source>That did not work. Please try again.</source>
        <translation>Não foi possível concluir. Tente de novo.</translation>
    </message>
    <message id="label.timertype.abstinence">
        <source>Without it for</source>
        <translation>Livre há</translation>
    </message>
    <message id="label.timertype.remaining">
        <source>Left to your goal</source>
        <translation>Até a meta</translation>
    </message>
    <message id="format.current.goal">
        <source>Current goal: %1</source>
        <translation>Meta atual: %1</translation>
    </message>
    <message id="action.habit.diary.entry">
        <source>New diary entry</source>
        <translation>Anotar no diário</translation>
    </message>
    <message id="action.habit.share">
        <source>Share progress</source>
        <translation>Compartilhar progresso</translation>
    </message>
    <message id="action.habit.settings">
        <source>Habit settings</source>
        <translation>Ajustes do hábito</translation>
    </message>
    <message id="button.edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="rater.title">
        <source>Enjoying Brevant?</source>
        <translation>Curtindo o Brevant?</translation>
    </message>
    <message id="rater.label.money">
        <source>Money saved</source>
        <translation>Economia</translation>
    </message>
    <message id="rater.label.time">
        <source>Time saved</source>
        <translation>Tempo ganho</translation>
    </message>
    <message id="rater.fallback">
        <source>Every day without it is a win worth celebrating.</source>
        <translation>Cada dia sem isso é uma vitória que merece ser comemorada.</translation>
    </message>
    <message id="rater.cta.title">
        <source>Would you rate the app?</source>
        <translation>Que tal avaliar o app?</translation>
    </message>
    <message id="rater.cta.subtitle">
        <source>A few stars help others find their way out, too.</source>
        <translation>Algumas estrelas ajudam outras pessoas a encontrar a saída também.</translation>
    </message>
    <message id="rater.button.rate">
        <source>Rate Brevant</source>
        <translation>Avaliar o Brevant</translation>
    </message>
    <message id="rater.button.notNow">
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message id="rater.button.dontAsk">
        <source>Don&#x27;t ask again</source>
        <translation>Não perguntar mais</translation>
    </message>
    <message id="title.section.current.goal">
        <source>Current goal</source>
        <translation>Meta atual</translation>
    </message>
    <message id="title.alert.timewasted">
        <source>Time spent per day</source>
        <translation>Tempo gasto por dia</translation>
    </message>
    <message id="title.alert.habit.name">
        <source>Habit name</source>
        <translation>Nome do hábito</translation>
    </message>
    <message id="title.alert.lasttime.picker">
        <source>When did you last give in?</source>
        <translation>Quando foi a última vez que você cedeu?</translation>
    </message>
    <message id="title.alert.currency.picker">
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message id="message.empty.state.diary">
        <source>No entries yet. Your notes and relapses will appear here.</source>
        <translation>Nenhuma anotação ainda. Suas notas e recaídas vão aparecer aqui.</translation>
    </message>
    <message id="title.diary">
        <source>Diary</source>
        <translation>Diário</translation>
    </message>
    <message id="tab.title.overview">
        <source>Overview</source>
        <translation>Início</translation>
    </message>
    <message id="tab.title.statistic">
        <source>Statistics</source>
        <translation>Números</translation>
    </message>
    <message id="tab.title.incentives">
        <source>Incentives</source>
        <translation>Ganhos</translation>
    </message>
    <message id="tab.title.motivation">
        <source>Motivation</source>
        <translation>Motivação</translation>
    </message>
    <message id="tab.title.settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="accessibility.quote.close">
        <source>Close quote</source>
        <translation>Fechar citação</translation>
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
        <translation>Adicionar hábito</translation>
    </message>
    <message id="title.alert.error.illegal">
        <source>Not possible</source>
        <translation>Não é possível</translation>
    </message>
    <message id="message.alert.error.future.date">
        <source>That day hasn't come yet. You can add entries for today and earlier days.</source>
        <translation>Esse dia ainda não chegou. Você pode adicionar anotações para hoje e para dias anteriores.</translation>
    </message>
    <message id="overview.card.goals">
        <source>All goals</source>
        <translation>Todas as metas</translation>
    </message>
    <message id="overview.button.reset">
        <source>I relapsed</source>
        <translation>Tive uma recaída</translation>
    </message>
    <message id="overview.card.share">
        <source>Share your progress</source>
        <translation>Compartilhar</translation>
    </message>
    <message id="overview.label.affirmations">
        <source>Affirmations</source>
        <translation>Afirmações</translation>
    </message>
    <message id="accessibility.overview.ring">
        <source>Progress to the current goal, open affirmations</source>
        <translation>Progresso até a meta atual, abrir afirmações</translation>
    </message>
    <message id="accessibility.calendar.previous">
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message id="accessibility.calendar.next">
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message id="accessibility.calendar.day.reset">
        <source>%1, relapse</source>
        <translation>%1, recaída</translation>
    </message>
    <message id="accessibility.calendar.day.entries" numerus="yes">
        <source>%1, %n diary entry(s)</source>
        <translation>
            <numerusform>%1, %n anotação no diário</numerusform>
            <numerusform>%1, %n anotações no diário</numerusform>
        </translation>
    </message>
    <message id="notification.permission.title">
        <source>Celebrate every goal</source>
        <translation>Comemore cada meta</translation>
    </message>
    <message id="notification.permission.message">
        <source>Brevant can tell you the moment you reach a goal, with a few words of encouragement. Nothing else.</source>
        <translation>O Brevant pode avisar no momento em que você alcançar uma meta, com algumas palavras de incentivo. Só isso.</translation>
    </message>
    <message id="notification.permission.allow">
        <source>Allow notifications</source>
        <translation>Permitir notificações</translation>
    </message>
    <message id="notification.permission.later">
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message id="notification.action.open">
        <source>Open habit</source>
        <translation>Abrir hábito</translation>
    </message>
    <message id="notification.wake.description">
        <source>Shows Brevant's goal notifications while the app is closed</source>
        <translation>Mostra as notificações de metas do Brevant enquanto o app está fechado</translation>
    </message>
    <message id="notification.autostart.name">
        <source>Brevant goal notifications</source>
        <translation>Notificações de metas do Brevant</translation>
    </message>
    <message id="title.habit.selection">
        <source>What do you want to quit?</source>
        <translation>Do que você quer se livrar?</translation>
    </message>
    <message id="button.back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="button.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="button.next">
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message id="label.habit.creation.step">
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message id="title.habit.creation.step1">
        <source>Name and icon</source>
        <translation>Nome e ícone</translation>
    </message>
    <message id="title.habit.creation.step1.question">
        <source>What do you call it?</source>
        <translation>Como você chama esse hábito?</translation>
    </message>
    <message id="label.habit.creation.step1.hint">
        <source>Give your habit a name and an icon you will recognise at a glance.</source>
        <translation>Dê ao seu hábito um nome e um ícone que você reconheça de relance.</translation>
    </message>
    <message id="label.habit.icon.tap">
        <source>Click the icon to choose another</source>
        <translation>Clique no ícone para escolher outro</translation>
    </message>
    <message id="accessibility.habit.icon.change">
        <source>Choose icon</source>
        <translation>Escolher ícone</translation>
    </message>
    <message id="accessibility.habit.name.change">
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message id="title.habit.creation.step2">
        <source>Daily cost</source>
        <translation>Custo diário</translation>
    </message>
    <message id="title.habit.creation.step2.question">
        <source>What did it cost you each day?</source>
        <translation>Quanto esse hábito custava por dia?</translation>
    </message>
    <message id="label.habit.creation.step2.hint">
        <source>In money or in time: Brevant counts what you save from now on.</source>
        <translation>Em dinheiro ou em tempo: a partir de agora, o Brevant conta o que você economiza.</translation>
    </message>
    <message id="segment.label.money">
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message id="segment.label.time">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="accessibility.spending.type">
        <source>Kind of cost</source>
        <translation>Tipo de custo</translation>
    </message>
    <message id="title.alert.moneywasted">
        <source>Money spent per day</source>
        <translation>Dinheiro gasto por dia</translation>
    </message>
    <message id="button.currency">
        <source>Currency: %1</source>
        <translation>Moeda: %1</translation>
    </message>
    <message id="title.habit.creation.step3">
        <source>Last time</source>
        <translation>Última vez</translation>
    </message>
    <message id="title.habit.creation.step3.question">
        <source>When was the last time?</source>
        <translation>Quando foi a última vez?</translation>
    </message>
    <message id="label.habit.creation.step3.hint">
        <source>Your abstinence counts from this moment.</source>
        <translation>Sua abstinência conta a partir deste momento.</translation>
    </message>
    <message id="title.icon.selection">
        <source>Choose an icon</source>
        <translation>Ícone</translation>
    </message>
    <message id="icon.name.habit-default">
        <source>Prohibition sign</source>
        <translation>Sinal de proibido</translation>
    </message>
    <message id="icon.name.habit-alcohol">
        <source>Wine glass</source>
        <translation>Taça de vinho</translation>
    </message>
    <message id="icon.name.habit-smoking">
        <source>Cigarette</source>
        <translation>Cigarro</translation>
    </message>
    <message id="icon.name.habit-drugs">
        <source>Syringe</source>
        <translation>Seringa</translation>
    </message>
    <message id="icon.name.habit-pills">
        <source>Pill</source>
        <translation>Comprimido</translation>
    </message>
    <message id="icon.name.habit-weed">
        <source>Cannabis leaf</source>
        <translation>Folha de maconha</translation>
    </message>
    <message id="icon.name.habit-porn">
        <source>Incognito</source>
        <translation>Anônimo</translation>
    </message>
    <message id="icon.name.habit-tv">
        <source>Television</source>
        <translation>Televisão</translation>
    </message>
    <message id="icon.name.habit-games">
        <source>Game controller</source>
        <translation>Controle de videogame</translation>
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
        <translation>Garfo e faca</translation>
    </message>
    <message id="icon.name.habit-pizza">
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message id="icon.name.habit-chewing-gum">
        <source>Chewing gum</source>
        <translation>Chiclete</translation>
    </message>
    <message id="icon.name.habit-candy">
        <source>Sweets</source>
        <translation>Doces</translation>
    </message>
    <message id="icon.name.habit-meat">
        <source>Steak</source>
        <translation>Bife</translation>
    </message>
    <message id="icon.name.habit-salt">
        <source>Salt shaker</source>
        <translation>Saleiro</translation>
    </message>
    <message id="icon.name.habit-coffee">
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message id="icon.name.habit-soda">
        <source>Soft drink</source>
        <translation>Refrigerante</translation>
    </message>
    <message id="icon.name.habit-sugar">
        <source>Spoonful of sugar</source>
        <translation>Colher de açúcar</translation>
    </message>
    <message id="icon.name.habit-bus">
        <source>Bus</source>
        <translation>Ônibus</translation>
    </message>
    <message id="icon.name.habit-car">
        <source>Car</source>
        <translation>Carro</translation>
    </message>
    <message id="icon.name.habit-cash">
        <source>Cash</source>
        <translation>Dinheiro vivo</translation>
    </message>
    <message id="icon.name.habit-casino">
        <source>Slot machine</source>
        <translation>Caça-níqueis</translation>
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
        <translation>Rosto bravo</translation>
    </message>
    <message id="icon.name.habit-emotion-happy-sad">
        <source>Theatre masks</source>
        <translation>Máscaras de teatro</translation>
    </message>
    <message id="icon.name.habit-emotion-happy">
        <source>Happy face</source>
        <translation>Rosto feliz</translation>
    </message>
    <message id="icon.name.habit-emotion-natural">
        <source>Neutral face</source>
        <translation>Rosto neutro</translation>
    </message>
    <message id="icon.name.habit-golfing">
        <source>Golf</source>
        <translation>Golfe</translation>
    </message>
    <message id="icon.name.habit-mucis">
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message id="icon.name.habit-headphones">
        <source>Headphones</source>
        <translation>Fones de ouvido</translation>
    </message>
    <message id="icon.name.habit-lie">
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message id="icon.name.habit-cursing">
        <source>Swearing</source>
        <translation>Palavrão</translation>
    </message>
    <message id="icon.name.habit-dislike">
        <source>Thumbs down</source>
        <translation>Polegar para baixo</translation>
    </message>
    <message id="icon.name.habit-like">
        <source>Thumbs up</source>
        <translation>Polegar para cima</translation>
    </message>
    <message id="icon.name.habit-phone">
        <source>Smartphone</source>
        <translation>Celular</translation>
    </message>
    <message id="icon.name.habit-calling">
        <source>Phone call</source>
        <translation>Ligação</translation>
    </message>
    <message id="icon.name.habit-missing-alerts">
        <source>Notification bell</source>
        <translation>Sino de notificação</translation>
    </message>
    <message id="icon.name.habit-missing-calls">
        <source>Missed call</source>
        <translation>Chamada perdida</translation>
    </message>
    <message id="icon.name.habit-napping">
        <source>Nap</source>
        <translation>Cochilo</translation>
    </message>
    <message id="icon.name.habit-oversleep">
        <source>Oversleeping</source>
        <translation>Dormir demais</translation>
    </message>
    <message id="icon.name.habit-snoozing">
        <source>Snooze button</source>
        <translation>Botão de soneca</translation>
    </message>
    <message id="icon.name.habit-nose-picking">
        <source>Nose picking</source>
        <translation>Tirar meleca</translation>
    </message>
    <message id="icon.name.habit-biting-fingernails">
        <source>Nail biting</source>
        <translation>Roer unhas</translation>
    </message>
    <message id="icon.name.habit-procrastination">
        <source>Procrastination</source>
        <translation>Procrastinação</translation>
    </message>
    <message id="icon.name.habit-quarrel">
        <source>Crossed swords</source>
        <translation>Espadas cruzadas</translation>
    </message>
    <message id="icon.name.habit-shopping-chart">
        <source>Shopping cart</source>
        <translation>Carrinho de compras</translation>
    </message>
    <message id="icon.name.habit-shopping">
        <source>Shopping bag</source>
        <translation>Sacola de compras</translation>
    </message>
    <message id="icon.name.habit-slow">
        <source>Snail</source>
        <translation>Caracol</translation>
    </message>
    <message id="icon.name.habit-toxic">
        <source>Biohazard</source>
        <translation>Risco biológico</translation>
    </message>
    <message id="button.habit.create.first">
        <source>Create your first habit</source>
        <translation>Criar seu primeiro hábito</translation>
    </message>
    <message id="error.habit.create.title">
        <source>Habit not saved</source>
        <translation>Hábito não salvo</translation>
    </message>
    <message id="error.habit.create.description">
        <source>Your new habit could not be saved, so nothing was added. Please try again.</source>
        <translation>Não foi possível salvar seu novo hábito, então nada foi adicionado. Tente de novo.</translation>
    </message>
    <message id="accessibility.habit.card.abstinence">
        <source>%1, without it for %2, current goal %3, %4</source>
        <translation>%1, livre há %2, meta atual %3, %4</translation>
    </message>
    <message id="accessibility.habit.card.remaining">
        <source>%1, %2 left to the current goal %3, %4</source>
        <translation>%1, faltam %2 para a meta atual %3, %4</translation>
    </message>
    <message id="accessibility.habit.menu">
        <source>Actions for %1</source>
        <translation>Ações para %1</translation>
    </message>
    <message id="accessibility.more">
        <source>More actions</source>
        <translation>Mais ações</translation>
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
        <translation>Dia</translation>
    </message>
    <message id="accessibility.wheel.month">
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message id="accessibility.wheel.year">
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message id="accessibility.wheel.dayperiod">
        <source>Before or after noon</source>
        <translation>Antes ou depois do meio-dia</translation>
    </message>
    <message id="accessibility.wheel.currency">
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message id="widget.habit.parameter.title">
        <source>Habit</source>
        <translation>Hábito</translation>
    </message>
    <message id="widget.habit.customisation.intent.title">
        <source>Choose a habit</source>
        <translation>Escolha um hábito</translation>
    </message>
    <message id="widget.empty.message">
        <source>Add a habit in Brevant to see it here.</source>
        <translation>Adicione um hábito no Brevant para vê-lo aqui.</translation>
    </message>
    <message id="widget.action.remove">
        <source>Remove widget</source>
        <translation>Remover widget</translation>
    </message>
    <message id="widget.autostart.name">
        <source>Brevant widget</source>
        <translation>Widget do Brevant</translation>
    </message>
    <message id="widget.autostart.comment">
        <source>Shows one of your habits on the desktop</source>
        <translation>Mostra um dos seus hábitos na área de trabalho</translation>
    </message>
    <message id="title.diary.entry.reset">
        <source>Relapse</source>
        <translation>Recaída</translation>
    </message>
    <message id="title.diary.entry.create">
        <source>New entry</source>
        <translation>Anotação</translation>
    </message>
    <message id="title.diary.entry.edit">
        <source>Edit entry</source>
        <translation>Editar anotação</translation>
    </message>
    <message id="accessibility.diary.date">
        <source>Date of the entry</source>
        <translation>Data da anotação</translation>
    </message>
    <message id="accessibility.diary.note">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="placeholder.diary.note">
        <source>How are you? What happened?</source>
        <translation>Como você está? O que aconteceu?</translation>
    </message>
    <message id="label.diary.reset.switch">
        <source>This was a relapse (the counter starts again)</source>
        <translation>Foi uma recaída (o contador recomeça)</translation>
    </message>
    <message id="label.habit.reset.spendings">
        <source>Spent on the relapse</source>
        <translation>Gasto na recaída</translation>
    </message>
    <message id="accessibility.diary.add">
        <source>New diary entry</source>
        <translation>Nova anotação no diário</translation>
    </message>
    <message id="accessibility.diary.reset">
        <source>relapse</source>
        <translation>recaída</translation>
    </message>
    <message id="title.alert.delete.reset">
        <source>Delete this relapse?</source>
        <translation>Excluir esta recaída?</translation>
    </message>
    <message id="message.alert.delete.reset">
        <source>Your counter will go back to the relapse before it, or to the start.</source>
        <translation>Seu contador volta para a recaída anterior ou para o início.</translation>
    </message>
    <message id="button.delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="title.goals">
        <source>Goals</source>
        <translation>Metas</translation>
    </message>
    <message id="accessibility.goal.add">
        <source>New personal goal</source>
        <translation>Nova meta pessoal</translation>
    </message>
    <message id="segment.goals.upcoming">
        <source>Upcoming</source>
        <translation>Próximas</translation>
    </message>
    <message id="segment.goals.completed">
        <source>Completed</source>
        <translation>Alcançadas</translation>
    </message>
    <message id="message.empty.state.goals">
        <source>No goal reached yet. Keep going!</source>
        <translation>Nenhuma meta alcançada ainda. Continue firme!</translation>
    </message>
    <message id="message.alert.current.goal">
        <source>Show this goal as your current goal until you reach it?</source>
        <translation>Mostrar esta meta como sua meta atual até você alcançá-la?</translation>
    </message>
    <message id="button.set">
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message id="button.set.current.goal">
        <source>Set as current goal</source>
        <translation>Definir como meta atual</translation>
    </message>
    <message id="title.goal.creation">
        <source>Personal goal</source>
        <translation>Nova meta</translation>
    </message>
    <message id="label.goal.creation.hint">
        <source>Choose when you want to reach your goal.</source>
        <translation>Escolha quando você quer alcançar sua meta.</translation>
    </message>
    <message id="label.goal.from.now">
        <source>From now</source>
        <translation>A partir de agora</translation>
    </message>
    <message id="label.goal.from.reset">
        <source>Since the start of your abstinence</source>
        <translation>Desde o início da sua abstinência</translation>
    </message>
    <message id="title.alert.reward.purchase">
        <source>Buy this reward?</source>
        <translation>Comprar esta recompensa?</translation>
    </message>
    <message id="message.alert.reward.purchase">
        <source>Its price is taken from the money you have saved.</source>
        <translation>O preço sai do dinheiro que você economizou.</translation>
    </message>
    <message id="button.purchase">
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message id="title.alert.reward.remove">
        <source>Remove this reward?</source>
        <translation>Remover esta recompensa?</translation>
    </message>
    <message id="message.alert.reward.remove">
        <source>It leaves the list; what you paid for it stays spent.</source>
        <translation>Ela sai da lista; o que você pagou por ela continua gasto.</translation>
    </message>
    <message id="button.remove">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="title.alert.investment">
        <source>How much time do you invest?</source>
        <translation>Quanto tempo você quer investir?</translation>
    </message>
    <message id="button.invest">
        <source>Invest</source>
        <translation>Investir</translation>
    </message>
    <message id="message.alert.investment.failed">
        <source>You have not saved that much time yet.</source>
        <translation>Você ainda não economizou tanto tempo.</translation>
    </message>
    <message id="message.refused.reason.empty">
        <source>Write down your reason first.</source>
        <translation>Escreva seu motivo primeiro.</translation>
    </message>
    <message id="message.refused.reward.price">
        <source>Give the reward a price first.</source>
        <translation>Dê um preço à recompensa primeiro.</translation>
    </message>
    <message id="message.refused.reward.unaffordable">
        <source>You have not saved enough for this reward yet.</source>
        <translation>Você ainda não economizou o suficiente para esta recompensa.</translation>
    </message>
    <message id="title.section.rewards">
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message id="title.section.investments">
        <source>Investments</source>
        <translation>Investimentos</translation>
    </message>
    <message id="message.empty.state.rewards">
        <source>Treat yourself with what you save: add a reward to save up for.</source>
        <translation>Use o que você economiza para se presentear: adicione uma recompensa para juntar dinheiro.</translation>
    </message>
    <message id="message.empty.state.investments">
        <source>Put the time you win back to good use: add something to invest it in.</source>
        <translation>Aproveite bem o tempo que você ganha de volta: adicione algo em que investi-lo.</translation>
    </message>
    <message id="label.purchased">
        <source>Bought</source>
        <translation>Comprada</translation>
    </message>
    <message id="label.available">
        <source>Available now</source>
        <translation>Disponível</translation>
    </message>
    <message id="title.current.balance">
        <source>Current balance</source>
        <translation>Saldo</translation>
    </message>
    <message id="title.section.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Recompensas compradas</translation>
    </message>
    <message id="title.section.savings.todate">
        <source>Saved by this date</source>
        <translation>Economizado até esta data</translation>
    </message>
    <message id="title.section.savings.past.money">
        <source>Spent on the habit since that day</source>
        <translation>Gasto com o hábito desde esse dia</translation>
    </message>
    <message id="title.section.savings.past.time">
        <source>Time given to the habit since that day</source>
        <translation>Tempo dedicado ao hábito desde esse dia</translation>
    </message>
    <message id="label.reward.default.name">
        <source>New reward</source>
        <translation>Nova recompensa</translation>
    </message>
    <message id="label.investment.default.name">
        <source>New investment</source>
        <translation>Novo investimento</translation>
    </message>
    <message id="label.reward.creation.name">
        <source>Name of the reward</source>
        <translation>Nome da recompensa</translation>
    </message>
    <message id="label.name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="label.reward.creation.price">
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message id="label.reward.creation.hint">
        <source>A reward needs a price above zero.</source>
        <translation>Uma recompensa precisa de um preço acima de zero.</translation>
    </message>
    <message id="title.reward.new">
        <source>New reward</source>
        <translation>Nova recompensa</translation>
    </message>
    <message id="title.reward.edit">
        <source>Edit reward</source>
        <translation>Editar recompensa</translation>
    </message>
    <message id="title.investment.new">
        <source>New investment</source>
        <translation>Novo investimento</translation>
    </message>
    <message id="title.investment.edit">
        <source>Edit investment</source>
        <translation>Editar investimento</translation>
    </message>
    <message id="label.investment.invested">
        <source>Invested so far: %1</source>
        <translation>Investido até agora: %1</translation>
    </message>
    <message id="label.current.balance">
        <source>Current balance</source>
        <translation>Saldo atual</translation>
    </message>
    <message id="label.savings.since.reset">
        <source>Since the last relapse</source>
        <translation>Desde a última recaída</translation>
    </message>
    <message id="label.savings.since.beginning">
        <source>Since the start</source>
        <translation>Desde o início</translation>
    </message>
    <message id="label.potential.savings">
        <source>Potential savings</source>
        <translation>Economia futura</translation>
    </message>
    <message id="accessibility.reward.add">
        <source>Add reward</source>
        <translation>Adicionar recompensa</translation>
    </message>
    <message id="accessibility.investment.add">
        <source>Add investment</source>
        <translation>Adicionar investimento</translation>
    </message>
    <message id="label.balance.savings">
        <source>Saved since the start</source>
        <translation>Economizado desde o início</translation>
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
        <translation>Por mês</translation>
    </message>
    <message id="label.savings.yearly">
        <source>Per year</source>
        <translation>Por ano</translation>
    </message>
    <message id="statistic.card.progress.title">
        <source>Abstinence</source>
        <translation>Abstinência</translation>
    </message>
    <message id="statistic.label.starting.point">
        <source>Started on</source>
        <translation>Começou em</translation>
    </message>
    <message id="statistic.label.total.resets">
        <source>Relapses</source>
        <translation>Recaídas</translation>
    </message>
    <message id="statistic.label.previous.period">
        <source>Previous period</source>
        <translation>Período anterior</translation>
    </message>
    <message id="statistic.label.average.period">
        <source>Average period</source>
        <translation>Período médio</translation>
    </message>
    <message id="statistic.label.min.period">
        <source>Shortest period</source>
        <translation>Período mais curto</translation>
    </message>
    <message id="statistic.label.max.period">
        <source>Longest period</source>
        <translation>Período mais longo</translation>
    </message>
    <message id="statistic.card.charts">
        <source>Show charts</source>
        <translation>Ver gráficos</translation>
    </message>
    <message id="statistic.card.money.title">
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message id="statistic.label.money.on.habit">
        <source>Spent in relapses</source>
        <translation>Gasto em recaídas</translation>
    </message>
    <message id="statistic.label.money.on.rewards">
        <source>Spent on rewards</source>
        <translation>Gasto em recompensas</translation>
    </message>
    <message id="statistic.label.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Recompensas compradas</translation>
    </message>
    <message id="statistic.card.time.title">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="statistic.label.time.on.habit">
        <source>Lost in relapses</source>
        <translation>Perdido em recaídas</translation>
    </message>
    <message id="statistic.label.time.on.investments">
        <source>Invested</source>
        <translation>Investido</translation>
    </message>
    <message id="statistic.label.number.of.investments">
        <source>Investments</source>
        <translation>Investimentos</translation>
    </message>
    <message id="statistic.chart.periods.title">
        <source>Abstinence periods</source>
        <translation>Períodos de abstinência</translation>
    </message>
    <message id="statistic.chart.spendings.title">
        <source>Cost of relapses</source>
        <translation>Custo das recaídas</translation>
    </message>
    <message id="statistic.chart.spendings.empty">
        <source>No relapse has cost anything of this kind yet.</source>
        <translation>Nenhuma recaída teve um custo desse tipo até agora.</translation>
    </message>
    <message id="statistic.chart.options.title">
        <source>Show the last</source>
        <translation>Mostrar os últimos</translation>
    </message>
    <message id="statistic.chart.options.records.all">
        <source>All records</source>
        <translation>Todos os registros</translation>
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
        <translation>Dias</translation>
    </message>
    <message id="title.alert.birthdate.picker">
        <source>Your birth date</source>
        <translation>Sua data de nascimento</translation>
    </message>
    <message id="motivation.label.life.is.short">
        <source>Life is short. Every second without the habit is yours.</source>
        <translation>A vida é curta. Cada segundo sem o hábito é seu.</translation>
    </message>
    <message id="motivation.label.age">
        <source>Your age</source>
        <translation>Sua idade</translation>
    </message>
    <message id="motivation.label.years" numerus="yes">
        <source>year(s)</source>
        <translation>
            <numerusform>ano</numerusform>
            <numerusform>anos</numerusform>
        </translation>
    </message>
    <message id="motivation.label.since.birthday">
        <source>since your last birthday</source>
        <translation>desde o seu último aniversário</translation>
    </message>
    <message id="motivation.label.birthdate.hint">
        <source>Tap to enter your birth date and see how much time you have lived</source>
        <translation>Toque para informar sua data de nascimento e ver quanto tempo você já viveu</translation>
    </message>
    <message id="accessibility.motivation.age" numerus="yes">
        <source>Your age: %n year(s) and %1 since your last birthday. Change birth date</source>
        <translation>
            <numerusform>Sua idade: %n ano e %1 desde o seu último aniversário. Alterar data de nascimento</numerusform>
            <numerusform>Sua idade: %n anos e %1 desde o seu último aniversário. Alterar data de nascimento</numerusform>
        </translation>
    </message>
    <message id="motivation.title.reasons">
        <source>My reasons</source>
        <translation>Meus motivos</translation>
    </message>
    <message id="message.empty.state.reasons">
        <source>Why do you want to quit? Write down your reasons and read them when it gets hard.</source>
        <translation>Por que você quer parar? Escreva seus motivos e leia quando ficar difícil.</translation>
    </message>
    <message id="accessibility.reason.add">
        <source>Add a reason</source>
        <translation>Adicionar um motivo</translation>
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
        <translation>Por que você quer parar?</translation>
    </message>
    <message id="affirmations.title">
        <source>Affirmations</source>
        <translation>Afirmações</translation>
    </message>
    <message id="affirmation.title">
        <source>Affirmation</source>
        <translation>Afirmação</translation>
    </message>
    <message id="affirmations.error.msg">
        <source>Keep at least two affirmations: the overview shows them in turn.</source>
        <translation>Mantenha pelo menos duas afirmações: a tela Início mostra uma de cada vez.</translation>
    </message>
    <message id="settings.icon">
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message id="settings.color">
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message id="settings.name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="settings.counter.type">
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message id="settings.counter.type.description">
        <source>Count the time since your last relapse, or the time left to your current goal.</source>
        <translation>Conte o tempo desde a sua última recaída ou o tempo que falta para a sua meta atual.</translation>
    </message>
    <message id="settings.affirmations">
        <source>Affirmations</source>
        <translation>Afirmações</translation>
    </message>
    <message id="settings.affirmations.description">
        <source>Short sentences that keep you going, shown on the overview.</source>
        <translation>Frases curtas que dão força para você seguir, mostradas na tela Início.</translation>
    </message>
    <message id="settings.spendings">
        <source>Daily spendings</source>
        <translation>Gasto diário</translation>
    </message>
    <message id="settings.spendings.description">
        <source>What the habit cost you each day. Your savings are counted from it.</source>
        <translation>Quanto o hábito custava por dia. Sua economia é calculada a partir disso.</translation>
    </message>
    <message id="settings.weekday">
        <source>First day of the week</source>
        <translation>Início da semana</translation>
    </message>
    <message id="settings.weekday.sunday">
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message id="settings.weekday.monday">
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message id="settings.currency">
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message id="settings.summary.title">
        <source>Title of the list</source>
        <translation>Título da lista</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.language.system">
        <source>System language (%1)</source>
        <translation>Padrão: %1</translation>
    </message>
    <message id="settings.privacy.lock">
        <source>Privacy lock</source>
        <translation>Bloqueio de privacidade</translation>
    </message>
    <message id="settings.privacy.lock.unavailable">
        <source>The privacy lock needs your account password to be checked, and that is not possible on this computer right now. The lock stays off so you are never locked out.</source>
        <translation>O bloqueio de privacidade precisa verificar a senha da sua conta, e isso não é possível neste computador agora. O bloqueio fica desativado para que você nunca perca o acesso.</translation>
    </message>
    <message id="settings.privacy.lock.unavailable.title">
        <source>Privacy lock unavailable</source>
        <translation>Bloqueio de privacidade indisponível</translation>
    </message>
    <message id="settings.notifications">
        <source>Goal notifications</source>
        <translation>Notificações de metas</translation>
    </message>
    <message id="settings.instagram">
        <source>Follow us on Instagram</source>
        <translation>Siga a gente no Instagram</translation>
    </message>
    <message id="settings.share">
        <source>Share the app</source>
        <translation>Compartilhar o app</translation>
    </message>
    <message id="settings.feedback">
        <source>Send feedback</source>
        <translation>Enviar feedback</translation>
    </message>
    <message id="settings.section.general">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="settings.section.about">
        <source>Brevant</source>
        <translation>Brevant</translation>
    </message>
    <message id="message.alert.mail.unavailable">
        <source>No mail program could be opened. You can write to us at %1.</source>
        <translation>Não foi possível abrir nenhum programa de e-mail. Você pode escrever para nós em %1.</translation>
    </message>
    <message id="button.copy.address">
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message id="title.color.selection">
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message id="color.name.habitColor1">
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message id="color.name.habitColor2">
        <source>Apricot</source>
        <translation>Damasco</translation>
    </message>
    <message id="color.name.habitColor3">
        <source>Sunflower yellow</source>
        <translation>Amarelo-girassol</translation>
    </message>
    <message id="color.name.habitColor4">
        <source>Mint green</source>
        <translation>Verde-menta</translation>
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
        <translation>Verde-azulado</translation>
    </message>
    <message id="color.name.habitColor8">
        <source>Sky blue</source>
        <translation>Azul-celeste</translation>
    </message>
    <message id="color.name.habitColor9">
        <source>Azure</source>
        <translation>Azul-cobalto</translation>
    </message>
    <message id="color.name.habitColor10">
        <source>Cornflower blue</source>
        <translation>Azul-centáurea</translation>
    </message>
    <message id="color.name.habitColor11">
        <source>Royal blue</source>
        <translation>Azul-royal</translation>
    </message>
    <message id="color.name.habitColor12">
        <source>Amethyst</source>
        <translation>Ametista</translation>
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
        <translation>Fúcsia</translation>
    </message>
    <message id="color.name.habitColor16">
        <source>Raspberry</source>
        <translation>Framboesa</translation>
    </message>
    <message id="color.name.habitColor17">
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message id="color.name.habitColor18">
        <source>Slate blue</source>
        <translation>Azul-ardósia</translation>
    </message>
    <message id="color.name.habitColor19">
        <source>Blue grey</source>
        <translation>Cinza-azulado</translation>
    </message>
    <message id="color.name.habitColor20">
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message id="color.name.habitColor21">
        <source>Navy blue</source>
        <translation>Azul-marinho</translation>
    </message>
    <message id="title.organize">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="button.done">
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message id="accessibility.affirmation.add">
        <source>Add an affirmation</source>
        <translation>Adicionar uma afirmação</translation>
    </message>
    <message id="accessibility.affirmation.delete">
        <source>Delete affirmation</source>
        <translation>Excluir afirmação</translation>
    </message>
    <message id="accessibility.affirmation.up">
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message id="accessibility.affirmation.down">
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message id="affirmations.action.delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="affirmations.hint.reorder">
        <source>The overview shows your affirmations from the bottom up.</source>
        <translation>A tela Início mostra suas afirmações de baixo para cima.</translation>
    </message>
    <message id="accessibility.organize.delete">
        <source>Delete %1</source>
        <translation>Excluir %1</translation>
    </message>
    <message id="alert.discard.title">
        <source>Discard changes?</source>
        <translation>Descartar alterações?</translation>
    </message>
    <message id="alert.discard.message">
        <source>What you typed will be lost.</source>
        <translation>O que você digitou será perdido.</translation>
    </message>
    <message id="alert.discard.keep">
        <source>Keep Editing</source>
        <translation>Continuar editando</translation>
    </message>
    <message id="alert.discard.discard">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="accessibility.organize.reveal.delete">
        <source>Show Delete for %1</source>
        <translation>Mostrar Excluir para %1</translation>
    </message>
    <message id="accessibility.organize.move">
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message id="accessibility.organize.move.up">
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message id="accessibility.organize.move.down">
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message id="message.empty.state.organize">
        <source>Nothing here to sort or delete.</source>
        <translation>Não há nada aqui para ordenar ou excluir.</translation>
    </message>
    <message id="title.alert.habit.delete">
        <source>Delete “%1”?</source>
        <translation>Excluir “%1”?</translation>
    </message>
    <message id="message.alert.habit.delete">
        <source>Its diary, goals, rewards, investments and reasons are deleted with it. This cannot be undone.</source>
        <translation>O diário, as metas, as recompensas, os investimentos e os motivos dele também serão excluídos. Não é possível desfazer.</translation>
    </message>
    <message id="accessibility.switch.on">
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message id="accessibility.switch.off">
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message id="passlock.button.unlock">
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message id="passlock.error.title">
        <source>Unlocking is not possible</source>
        <translation>Não é possível desbloquear</translation>
    </message>
    <message id="passlock.error.description">
        <source>Your user account has no password, or this computer cannot check it. Set a password for your account, then try again.</source>
        <translation>Sua conta de usuário não tem senha, ou este computador não consegue verificá-la. Defina uma senha para sua conta e tente de novo.</translation>
    </message>
    <message id="passlock.reason">
        <source>Enter your account password to unlock Brevant.</source>
        <translation>Digite a senha da sua conta para desbloquear o Brevant.</translation>
    </message>
    <message id="passlock.dialog.title">
        <source>Brevant is locked</source>
        <translation>O Brevant está bloqueado</translation>
    </message>
    <message id="passlock.dialog.password">
        <source>Password for %1</source>
        <translation>Senha de %1</translation>
    </message>
    <message id="passlock.dialog.wrong">
        <source>That password was not accepted. Try again.</source>
        <translation>Essa senha não foi aceita. Tente de novo.</translation>
    </message>
    <message id="passlock.dialog.checking">
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message id="passlock.dialog.answer">
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message id="passlock.cover.title">
        <source>Brevant is locked</source>
        <translation>O Brevant está bloqueado</translation>
    </message>
    <message id="passlock.banner.body">
        <source>A notification arrived while the app was locked.</source>
        <translation>Chegou uma notificação enquanto o app estava bloqueado.</translation>
    </message>
    <message id="label.share.image">
        <source>Shared from Brevant</source>
        <translation>Compartilhado pelo Brevant</translation>
    </message>
    <message id="share.title.progress.default">
        <source>My Progress</source>
        <translation>Meu progresso</translation>
    </message>
    <message id="share.action.copy">
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message id="share.action.copy.link">
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message id="share.action.saveas">
        <source>Save as…</source>
        <translation>Salvar como…</translation>
    </message>
    <message id="share.action.openwith">
        <source>Open with…</source>
        <translation>Abrir com…</translation>
    </message>
    <message id="share.copied.image">
        <source>Picture copied</source>
        <translation>Imagem copiada</translation>
    </message>
    <message id="share.copied.link">
        <source>Link copied</source>
        <translation>Link copiado</translation>
    </message>
    <message id="share.saved">
        <source>Picture saved</source>
        <translation>Imagem salva</translation>
    </message>
    <message id="share.save.title">
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message id="share.save.filter">
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message id="accessibility.share.preview">
        <source>The picture to share</source>
        <translation>A imagem para compartilhar</translation>
    </message>
    <message id="button.getstarted">
        <source>Get started</source>
        <translation>Vamos começar</translation>
    </message>
    <message id="accessibility.onboarding.page">
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message id="accessibility.onboarding.pages">
        <source>Introduction, page %1 of %2</source>
        <translation>Introdução, página %1 de %2</translation>
    </message>
    <message id="onboarding.screen1.title">
        <source>Leave a bad habit behind</source>
        <translation>Deixe um mau hábito para trás</translation>
    </message>
    <message id="onboarding.screen1.description">
        <source>See to the second how long you have done without it.</source>
        <translation>Veja, segundo a segundo, há quanto tempo você está sem ele.</translation>
    </message>
    <message id="onboarding.screen4.title">
        <source>See what you save</source>
        <translation>Veja quanto você economiza</translation>
    </message>
    <message id="onboarding.screen4.description">
        <source>Every day without it adds money and time. Spend them on rewards you choose.</source>
        <translation>Cada dia sem ele rende dinheiro e tempo. Use-os em recompensas que você escolhe.</translation>
    </message>
    <message id="onboarding.screen3.title">
        <source>Reach goal after goal</source>
        <translation>Alcance uma meta após a outra</translation>
    </message>
    <message id="onboarding.screen3.description">
        <source>From one day to ten years, with a note each time you reach one.</source>
        <translation>De um dia a dez anos, com um aviso cada vez que você alcança uma.</translation>
    </message>
    <message id="onboarding.screen2.title">
        <source>Stay motivated</source>
        <translation>Mantenha a motivação</translation>
    </message>
    <message id="onboarding.screen2.description">
        <source>Keep your reasons, affirmations and a quote for each day at hand. A relapse is a new start.</source>
        <translation>Tenha à mão seus motivos, suas afirmações e uma citação para cada dia. Uma recaída é um novo começo.</translation>
    </message>
    <message id="settings.export">
        <source>Export data…</source>
        <translation>Exportar dados…</translation>
    </message>
    <message id="settings.restore">
        <source>Restore from file…</source>
        <translation>Restaurar de um arquivo…</translation>
    </message>
    <message id="backup.export.dialog.title">
        <source>Export data</source>
        <translation>Exportar dados</translation>
    </message>
    <message id="backup.restore.dialog.title">
        <source>Restore from file</source>
        <translation>Restaurar de um arquivo</translation>
    </message>
    <message id="backup.file.filter">
        <source>Brevant exports (*.brevant)</source>
        <translation>Exportações do Brevant (*.brevant)</translation>
    </message>
    <message id="backup.export.progress">
        <source>Exporting your data…</source>
        <translation>Exportando seus dados…</translation>
    </message>
    <message id="backup.restore.checking">
        <source>Checking the file…</source>
        <translation>Verificando o arquivo…</translation>
    </message>
    <message id="backup.restore.progress">
        <source>Restoring your data…</source>
        <translation>Restaurando seus dados…</translation>
    </message>
    <message id="backup.progress.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="backup.export.done">
        <source>Your data was exported.</source>
        <translation>Seus dados foram exportados.</translation>
    </message>
    <message id="backup.export.failed.title">
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message id="backup.export.failed">
        <source>The data could not be exported: %1</source>
        <translation>Não foi possível exportar os dados: %1</translation>
    </message>
    <message id="backup.restore.failed.title">
        <source>The file cannot be restored</source>
        <translation>Não é possível restaurar o arquivo</translation>
    </message>
    <message id="backup.restore.failed">
        <source>The data could not be restored: %1. Nothing was changed.</source>
        <translation>Não foi possível restaurar os dados: %1. Nada foi alterado.</translation>
    </message>
    <message id="backup.restore.unfinished">
        <source>Your records were restored, but the settings could not be written. Brevant finishes the restore at its next start.</source>
        <translation>Seus registros foram restaurados, mas não foi possível gravar os ajustes. O Brevant conclui a restauração na próxima vez que abrir.</translation>
    </message>
    <message id="backup.restore.confirm.title">
        <source>Replace your data?</source>
        <translation>Substituir seus dados?</translation>
    </message>
    <message id="backup.restore.confirm.current">
        <source>Habits now (%1): %2</source>
        <translation>Hábitos atuais (%1): %2</translation>
    </message>
    <message id="backup.restore.confirm.incoming">
        <source>Habits in the file (%1): %2</source>
        <translation>Hábitos no arquivo (%1): %2</translation>
    </message>
    <message id="backup.restore.confirm.backup">
        <source>Everything you have now is replaced by the file's data. A backup of your current data is kept first.</source>
        <translation>Tudo o que você tem agora será substituído pelos dados do arquivo. Antes disso, é feito um backup dos seus dados atuais.</translation>
    </message>
    <message id="backup.restore.confirm.replace">
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message id="backup.restore.none">
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message id="backup.habit.unnamed">
        <source>Unnamed habit</source>
        <translation>Hábito sem nome</translation>
    </message>
    <message id="backup.restore.done">
        <source>Your data was restored.</source>
        <translation>Seus dados foram restaurados.</translation>
    </message>
    <message id="backup.nothing.changed">
        <source>Nothing was changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message id="backup.problem.unreadable">
        <source>The file cannot be read (%1).</source>
        <translation>Não é possível ler o arquivo (%1).</translation>
    </message>
    <message id="backup.problem.foreign">
        <source>This file is not a Brevant export.</source>
        <translation>Este arquivo não é uma exportação do Brevant.</translation>
    </message>
    <message id="backup.problem.damaged">
        <source>The file is damaged.</source>
        <translation>O arquivo está danificado.</translation>
    </message>
    <message id="backup.problem.newer">
        <source>The file was made by a newer version of Brevant. Update Brevant to restore it.</source>
        <translation>O arquivo foi criado por uma versão mais nova do Brevant. Atualize o Brevant para restaurá-lo.</translation>
    </message>
    <message id="backup.problem.duplicates">
        <source>Two records in the file have the same identifier.</source>
        <translation>Dois registros do arquivo têm o mesmo identificador.</translation>
    </message>
    <message id="backup.problem.orphans">
        <source>The file has records that belong to no habit (%1).</source>
        <translation>O arquivo tem registros que não pertencem a nenhum hábito (%1).</translation>
    </message>
    <message id="backup.problem.values">
        <source>The file has values that are not valid (%1).</source>
        <translation>O arquivo tem valores inválidos (%1).</translation>
    </message>
    <message id="backup.problem.preferences">
        <source>The file has a setting that cannot be read (%1).</source>
        <translation>O arquivo tem um ajuste que não pode ser lido (%1).</translation>
    </message>
    <message id="backup.cli.running">
        <source>Brevant is open. Close it first, or restore from its settings.</source>
        <translation>O Brevant está aberto. Feche-o primeiro ou restaure pelos ajustes do app.</translation>
    </message>
    <message id="backup.cli.confirm">
        <source>Replace your data with the file's? [y/N] </source>
        <translation>Substituir seus dados pelos do arquivo? [s/N] </translation>
    </message>
    <message id="backup.cli.yes">
        <source>y|yes</source>
        <extracomment>The answers to the question above that mean yes, lower case, separated by |; the first is the letter the question shows.</extracomment>
        <translation>s|sim</translation>
    </message>
    <message id="backup.cli.backup">
        <source>Your previous data is kept in %1</source>
        <translation>Seus dados anteriores estão guardados em %1</translation>
    </message>
    <message id="backup.problem.special">
        <source>The file is not a regular file (a pipe, device, socket or folder) and is not read.</source>
        <translation>Este não é um arquivo comum (e sim um pipe, um dispositivo, um socket ou uma pasta) e não será lido.</translation>
    </message>
    <message id="backup.problem.encoding">
        <source>The file stores its text as %1; Brevant restores only files in UTF-8.</source>
        <translation>O arquivo guarda o texto como %1; o Brevant só restaura arquivos em UTF-8.</translation>
    </message>
    <message id="backup.problem.unexpected">
        <source>The file holds something a Brevant export never holds (%1).</source>
        <translation>O arquivo contém algo que uma exportação do Brevant nunca contém (%1).</translation>
    </message>
    <message id="backup.problem.text.long">
        <source>The file has a text longer than %1 characters (%2).</source>
        <translation>O arquivo tem um texto com mais de %1 caracteres (%2).</translation>
    </message>
    <message id="backup.problem.setting.large">
        <source>The file has a setting larger than %1 KiB (%2).</source>
        <translation>O arquivo tem um ajuste maior que %1 KiB (%2).</translation>
    </message>
    <message id="backup.problem.records.many">
        <source>The file holds more than Brevant restores (%2: at most %1).</source>
        <translation>O arquivo contém mais do que o Brevant restaura (%2: no máximo %1).</translation>
    </message>
    <message id="backup.export.inside">
        <source>Brevant keeps its own data in %1. Choose a place outside that folder.</source>
        <translation>O Brevant guarda os próprios dados em %1. Escolha um local fora dessa pasta.</translation>
    </message>
    <message id="backup.repair.title">
        <source>Your data was repaired</source>
        <translation>Seus dados foram reparados</translation>
    </message>
    <message id="backup.repair.message">
        <source>An earlier restore that failed left parts of its file in your data. They were removed, but your habits may be a mix of the old data and the file's. Restore your latest backup (%1)?</source>
        <translation>Uma restauração anterior que falhou deixou partes do arquivo dela nos seus dados. Essas partes foram removidas, mas seus hábitos podem estar misturando os dados antigos com os do arquivo. Restaurar seu backup mais recente (%1)?</translation>
    </message>
    <message id="backup.repair.restore">
        <source>Restore backup…</source>
        <translation>Restaurar backup…</translation>
    </message>
    <message id="backup.repair.keep">
        <source>Keep as it is</source>
        <translation>Deixar como está</translation>
    </message>
</context>
</TS>
