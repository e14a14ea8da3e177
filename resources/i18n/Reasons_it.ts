<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Reasons</name>
    <message id="habit.reason.alcohol.1">
        <source>I want to wake up with a clear head</source>
        <translation>Voglio svegliarmi con la mente lucida</translation>
    </message>
    <message id="habit.reason.alcohol.2">
        <source>I want to be in control of my evenings</source>
        <translation>Voglio essere io a decidere delle mie serate</translation>
    </message>
    <message id="habit.reason.alcohol.3">
        <source>My liver and my wallet will thank me</source>
        <translation>Il mio fegato e il mio portafoglio mi ringrazieranno</translation>
    </message>
    <message id="habit.reason.smoking.1">
        <source>I want to breathe freely again</source>
        <translation>Voglio tornare a respirare liberamente</translation>
    </message>
    <message id="habit.reason.smoking.2">
        <source>I don't want to smell of smoke anymore</source>
        <translation>Non voglio più puzzare di fumo</translation>
    </message>
    <message id="habit.reason.smoking.3">
        <source>I want to lower my risk of serious illness</source>
        <translation>Voglio ridurre il rischio di malattie gravi</translation>
    </message>
    <message id="habit.reason.drugs.1">
        <source>I want to be in charge of my own mind</source>
        <translation>Voglio avere il controllo della mia mente</translation>
    </message>
    <message id="habit.reason.drugs.2">
        <source>I want to feel good without needing anything</source>
        <translation>Voglio stare bene senza avere bisogno di niente</translation>
    </message>
    <message id="habit.reason.drugs.3">
        <source>The people I love deserve the real me</source>
        <translation>Le persone che amo meritano di conoscermi davvero</translation>
    </message>
    <message id="habit.reason.porn.1">
        <source>I want real intimacy and connection</source>
        <translation>Voglio intimità e legami veri</translation>
    </message>
    <message id="habit.reason.porn.2">
        <source>I want more energy and focus</source>
        <translation>Voglio più energia e concentrazione</translation>
    </message>
    <message id="habit.reason.porn.3">
        <source>I want to feel good about myself</source>
        <translation>Voglio stare bene con me</translation>
    </message>
    <message id="habit.reason.weed.1">
        <source>I want to feel motivated again</source>
        <translation>Voglio ritrovare la motivazione</translation>
    </message>
    <message id="habit.reason.weed.2">
        <source>I want a sharper memory and a clearer mind</source>
        <translation>Voglio una memoria più pronta e una mente più lucida</translation>
    </message>
    <message id="habit.reason.weed.3">
        <source>I want to sleep well without it</source>
        <translation>Voglio dormire bene senza</translation>
    </message>
    <message id="habit.reason.procrastination.1">
        <source>I want to finish what I start</source>
        <translation>Voglio portare a termine ciò che inizio</translation>
    </message>
    <message id="habit.reason.procrastination.2">
        <source>I want to stop stressing about deadlines</source>
        <translation>Voglio smettere di stressarmi per le scadenze</translation>
    </message>
    <message id="habit.reason.procrastination.3">
        <source>I want free time without feeling guilty</source>
        <translation>Voglio godermi il tempo libero senza sensi di colpa</translation>
    </message>
    <message id="habit.reason.games.1">
        <source>I want more time with the people I care about</source>
        <translation>Voglio passare più tempo con le persone a cui tengo</translation>
    </message>
    <message id="habit.reason.games.2">
        <source>I want to go to bed at a reasonable hour</source>
        <translation>Voglio andare a letto a un'ora decente</translation>
    </message>
    <message id="habit.reason.games.3">
        <source>I want to reach goals in real life</source>
        <translation>Voglio raggiungere obiettivi nella vita reale</translation>
    </message>
    <message id="habit.reason.gambling.1">
        <source>I want financial security</source>
        <translation>Voglio sicurezza economica</translation>
    </message>
    <message id="habit.reason.gambling.2">
        <source>I want to stop chasing my losses</source>
        <translation>Voglio smettere di rincorrere le perdite</translation>
    </message>
    <message id="habit.reason.tv.1">
        <source>I want to spend my evenings on something meaningful</source>
        <translation>Voglio dedicare le mie serate a qualcosa che conta</translation>
    </message>
    <message id="habit.reason.tv.2">
        <source>I want to read, move and create more</source>
        <translation>Voglio leggere, muovermi e creare di più</translation>
    </message>
    <message id="habit.reason.tv.3">
        <source>I want to get to bed on time</source>
        <translation>Voglio andare a letto in orario</translation>
    </message>
    <message id="habit.reason.shopping.1">
        <source>I want to save for what really matters</source>
        <translation>Voglio risparmiare per ciò che conta davvero</translation>
    </message>
    <message id="habit.reason.shopping.2">
        <source>I don't need more things to be happy</source>
        <translation>Non mi servono più cose per essere felice</translation>
    </message>
    <message id="habit.reason.socialnetworks.1">
        <source>I want to stop comparing myself to others</source>
        <translation>Voglio smettere di paragonarmi agli altri</translation>
    </message>
    <message id="habit.reason.socialnetworks.2">
        <source>I want to be present in the moment</source>
        <translation>Voglio vivere il momento presente</translation>
    </message>
    <message id="habit.reason.socialnetworks.3">
        <source>I want my attention back</source>
        <translation>Voglio riprendermi la mia attenzione</translation>
    </message>
    <message id="habit.reason.fastfood.1">
        <source>I want to eat food that really nourishes me</source>
        <translation>Voglio mangiare cibo che mi nutre davvero</translation>
    </message>
    <message id="habit.reason.fastfood.2">
        <source>Cooking at home saves money</source>
        <translation>Cucinare a casa fa risparmiare</translation>
    </message>
    <message id="habit.reason.sugar.1">
        <source>I want steady energy without crashes</source>
        <translation>Voglio un'energia costante, senza cali</translation>
    </message>
    <message id="habit.reason.sugar.2">
        <source>I want healthier teeth</source>
        <translation>Voglio denti più sani</translation>
    </message>
    <message id="habit.reason.sugar.3">
        <source>I don't want to crave sweets all day</source>
        <translation>Non voglio avere voglia di dolci tutto il giorno</translation>
    </message>
    <message id="habit.reason.overeating.1">
        <source>I want to feel light and comfortable</source>
        <translation>Voglio sentire il corpo leggero e stare bene</translation>
    </message>
    <message id="habit.reason.overeating.2">
        <source>I want to listen to my body</source>
        <translation>Voglio ascoltare il mio corpo</translation>
    </message>
    <message id="habit.reason.meat.1">
        <source>I care about animals</source>
        <translation>Ho a cuore gli animali</translation>
    </message>
    <message id="habit.reason.meat.2">
        <source>I want to reduce my impact on the planet</source>
        <translation>Voglio ridurre il mio impatto sul pianeta</translation>
    </message>
    <message id="habit.reason.soda.1">
        <source>I want to drink less sugar</source>
        <translation>Voglio bere meno zucchero</translation>
    </message>
    <message id="habit.reason.soda.2">
        <source>Water is all my body really needs</source>
        <translation>L'acqua è tutto ciò di cui il mio corpo ha davvero bisogno</translation>
    </message>
    <message id="habit.reason.coffee.1">
        <source>I want energy that doesn't come from a cup</source>
        <translation>Voglio un'energia che non venga da una tazzina</translation>
    </message>
    <message id="habit.reason.coffee.2">
        <source>I want to sleep better and feel calmer</source>
        <translation>Voglio dormire meglio e vivere con più calma</translation>
    </message>
    <message id="habit.reason.lie.1">
        <source>I want people to be able to trust me</source>
        <translation>Voglio che gli altri possano fidarsi di me</translation>
    </message>
    <message id="habit.reason.lie.2">
        <source>Honesty makes life simpler</source>
        <translation>L'onestà rende la vita più semplice</translation>
    </message>
</context>
</TS>
