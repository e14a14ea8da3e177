<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Reasons</name>
    <message id="habit.reason.alcohol.1">
        <source>I want to wake up with a clear head</source>
        <translation>Quiero despertarme con la cabeza despejada</translation>
    </message>
    <message id="habit.reason.alcohol.2">
        <source>I want to be in control of my evenings</source>
        <translation>Quiero decidir yo cómo paso mis noches</translation>
    </message>
    <message id="habit.reason.alcohol.3">
        <source>My liver and my wallet will thank me</source>
        <translation>Mi hígado y mi bolsillo me lo agradecerán</translation>
    </message>
    <message id="habit.reason.smoking.1">
        <source>I want to breathe freely again</source>
        <translation>Quiero volver a respirar a pleno pulmón</translation>
    </message>
    <message id="habit.reason.smoking.2">
        <source>I don't want to smell of smoke anymore</source>
        <translation>No quiero oler más a tabaco</translation>
    </message>
    <message id="habit.reason.smoking.3">
        <source>I want to lower my risk of serious illness</source>
        <translation>Quiero reducir mi riesgo de enfermedades graves</translation>
    </message>
    <message id="habit.reason.drugs.1">
        <source>I want to be in charge of my own mind</source>
        <translation>Quiero tener el control de mi propia mente</translation>
    </message>
    <message id="habit.reason.drugs.2">
        <source>I want to feel good without needing anything</source>
        <translation>Quiero sentirme bien sin necesitar nada</translation>
    </message>
    <message id="habit.reason.drugs.3">
        <source>The people I love deserve the real me</source>
        <translation>Las personas que quiero merecen conocerme de verdad</translation>
    </message>
    <message id="habit.reason.porn.1">
        <source>I want real intimacy and connection</source>
        <translation>Quiero intimidad y conexión de verdad</translation>
    </message>
    <message id="habit.reason.porn.2">
        <source>I want more energy and focus</source>
        <translation>Quiero más energía y concentración</translation>
    </message>
    <message id="habit.reason.porn.3">
        <source>I want to feel good about myself</source>
        <translation>Quiero sentirme bien con quien soy</translation>
    </message>
    <message id="habit.reason.weed.1">
        <source>I want to feel motivated again</source>
        <translation>Quiero recuperar la motivación</translation>
    </message>
    <message id="habit.reason.weed.2">
        <source>I want a sharper memory and a clearer mind</source>
        <translation>Quiero más memoria y una mente más clara</translation>
    </message>
    <message id="habit.reason.weed.3">
        <source>I want to sleep well without it</source>
        <translation>Quiero dormir bien sin ella</translation>
    </message>
    <message id="habit.reason.procrastination.1">
        <source>I want to finish what I start</source>
        <translation>Quiero terminar lo que empiezo</translation>
    </message>
    <message id="habit.reason.procrastination.2">
        <source>I want to stop stressing about deadlines</source>
        <translation>Quiero dejar de agobiarme con los plazos</translation>
    </message>
    <message id="habit.reason.procrastination.3">
        <source>I want free time without feeling guilty</source>
        <translation>Quiero tiempo libre sin sentirme culpable</translation>
    </message>
    <message id="habit.reason.games.1">
        <source>I want more time with the people I care about</source>
        <translation>Quiero pasar más tiempo con la gente que me importa</translation>
    </message>
    <message id="habit.reason.games.2">
        <source>I want to go to bed at a reasonable hour</source>
        <translation>Quiero acostarme a una hora razonable</translation>
    </message>
    <message id="habit.reason.games.3">
        <source>I want to reach goals in real life</source>
        <translation>Quiero alcanzar metas en la vida real</translation>
    </message>
    <message id="habit.reason.gambling.1">
        <source>I want financial security</source>
        <translation>Quiero tener seguridad económica</translation>
    </message>
    <message id="habit.reason.gambling.2">
        <source>I want to stop chasing my losses</source>
        <translation>Quiero dejar de intentar recuperar lo que he perdido</translation>
    </message>
    <message id="habit.reason.tv.1">
        <source>I want to spend my evenings on something meaningful</source>
        <translation>Quiero dedicar mis noches a algo que valga la pena</translation>
    </message>
    <message id="habit.reason.tv.2">
        <source>I want to read, move and create more</source>
        <translation>Quiero leer, moverme y crear más</translation>
    </message>
    <message id="habit.reason.tv.3">
        <source>I want to get to bed on time</source>
        <translation>Quiero irme a la cama a mi hora</translation>
    </message>
    <message id="habit.reason.shopping.1">
        <source>I want to save for what really matters</source>
        <translation>Quiero ahorrar para lo que de verdad importa</translation>
    </message>
    <message id="habit.reason.shopping.2">
        <source>I don't need more things to be happy</source>
        <translation>No necesito más cosas para ser feliz</translation>
    </message>
    <message id="habit.reason.socialnetworks.1">
        <source>I want to stop comparing myself to others</source>
        <translation>Quiero dejar de compararme con los demás</translation>
    </message>
    <message id="habit.reason.socialnetworks.2">
        <source>I want to be present in the moment</source>
        <translation>Quiero vivir el momento</translation>
    </message>
    <message id="habit.reason.socialnetworks.3">
        <source>I want my attention back</source>
        <translation>Quiero recuperar mi atención</translation>
    </message>
    <message id="habit.reason.fastfood.1">
        <source>I want to eat food that really nourishes me</source>
        <translation>Quiero comer cosas que de verdad me alimenten</translation>
    </message>
    <message id="habit.reason.fastfood.2">
        <source>Cooking at home saves money</source>
        <translation>Cocinar en casa ahorra dinero</translation>
    </message>
    <message id="habit.reason.sugar.1">
        <source>I want steady energy without crashes</source>
        <translation>Quiero energía constante, sin bajones</translation>
    </message>
    <message id="habit.reason.sugar.2">
        <source>I want healthier teeth</source>
        <translation>Quiero unos dientes más sanos</translation>
    </message>
    <message id="habit.reason.sugar.3">
        <source>I don't want to crave sweets all day</source>
        <translation>No quiero pasarme el día con antojo de dulces</translation>
    </message>
    <message id="habit.reason.overeating.1">
        <source>I want to feel light and comfortable</source>
        <translation>Quiero sentirme a gusto en mi cuerpo</translation>
    </message>
    <message id="habit.reason.overeating.2">
        <source>I want to listen to my body</source>
        <translation>Quiero escuchar a mi cuerpo</translation>
    </message>
    <message id="habit.reason.meat.1">
        <source>I care about animals</source>
        <translation>Me importan los animales</translation>
    </message>
    <message id="habit.reason.meat.2">
        <source>I want to reduce my impact on the planet</source>
        <translation>Quiero reducir mi impacto en el planeta</translation>
    </message>
    <message id="habit.reason.soda.1">
        <source>I want to drink less sugar</source>
        <translation>Quiero tomar menos azúcar</translation>
    </message>
    <message id="habit.reason.soda.2">
        <source>Water is all my body really needs</source>
        <translation>El agua es todo lo que mi cuerpo necesita de verdad</translation>
    </message>
    <message id="habit.reason.coffee.1">
        <source>I want energy that doesn't come from a cup</source>
        <translation>Quiero una energía que no salga de una taza</translation>
    </message>
    <message id="habit.reason.coffee.2">
        <source>I want to sleep better and feel calmer</source>
        <translation>Quiero dormir mejor y vivir con más calma</translation>
    </message>
    <message id="habit.reason.lie.1">
        <source>I want people to be able to trust me</source>
        <translation>Quiero que la gente pueda confiar en mí</translation>
    </message>
    <message id="habit.reason.lie.2">
        <source>Honesty makes life simpler</source>
        <translation>La honestidad hace la vida más sencilla</translation>
    </message>
</context>
</TS>
