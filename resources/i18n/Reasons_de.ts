<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Reasons</name>
    <message id="habit.reason.alcohol.1">
        <source>I want to wake up with a clear head</source>
        <translation>Ich will mit klarem Kopf aufwachen</translation>
    </message>
    <message id="habit.reason.alcohol.2">
        <source>I want to be in control of my evenings</source>
        <translation>Ich will meine Abende selbst bestimmen</translation>
    </message>
    <message id="habit.reason.alcohol.3">
        <source>My liver and my wallet will thank me</source>
        <translation>Meine Leber und mein Geldbeutel werden es mir danken</translation>
    </message>
    <message id="habit.reason.smoking.1">
        <source>I want to breathe freely again</source>
        <translation>Ich will wieder frei durchatmen können</translation>
    </message>
    <message id="habit.reason.smoking.2">
        <source>I don't want to smell of smoke anymore</source>
        <translation>Ich will nicht mehr nach Rauch riechen</translation>
    </message>
    <message id="habit.reason.smoking.3">
        <source>I want to lower my risk of serious illness</source>
        <translation>Ich will mein Risiko für schwere Krankheiten senken</translation>
    </message>
    <message id="habit.reason.drugs.1">
        <source>I want to be in charge of my own mind</source>
        <translation>Ich will wieder selbst über meinen Kopf bestimmen</translation>
    </message>
    <message id="habit.reason.drugs.2">
        <source>I want to feel good without needing anything</source>
        <translation>Ich will mich gut fühlen, ohne etwas zu brauchen</translation>
    </message>
    <message id="habit.reason.drugs.3">
        <source>The people I love deserve the real me</source>
        <translation>Die Menschen, die ich liebe, verdienen mein wahres Ich</translation>
    </message>
    <message id="habit.reason.porn.1">
        <source>I want real intimacy and connection</source>
        <translation>Ich will echte Nähe und Verbundenheit</translation>
    </message>
    <message id="habit.reason.porn.2">
        <source>I want more energy and focus</source>
        <translation>Ich will mehr Energie und Konzentration</translation>
    </message>
    <message id="habit.reason.porn.3">
        <source>I want to feel good about myself</source>
        <translation>Ich will mich mit mir selbst wohlfühlen</translation>
    </message>
    <message id="habit.reason.weed.1">
        <source>I want to feel motivated again</source>
        <translation>Ich will wieder motiviert sein</translation>
    </message>
    <message id="habit.reason.weed.2">
        <source>I want a sharper memory and a clearer mind</source>
        <translation>Ich will ein besseres Gedächtnis und einen klaren Kopf</translation>
    </message>
    <message id="habit.reason.weed.3">
        <source>I want to sleep well without it</source>
        <translation>Ich will auch ohne gut schlafen können</translation>
    </message>
    <message id="habit.reason.procrastination.1">
        <source>I want to finish what I start</source>
        <translation>Ich will zu Ende bringen, was ich anfange</translation>
    </message>
    <message id="habit.reason.procrastination.2">
        <source>I want to stop stressing about deadlines</source>
        <translation>Ich will keinen Stress mehr wegen Deadlines</translation>
    </message>
    <message id="habit.reason.procrastination.3">
        <source>I want free time without feeling guilty</source>
        <translation>Ich will Freizeit ohne schlechtes Gewissen</translation>
    </message>
    <message id="habit.reason.games.1">
        <source>I want more time with the people I care about</source>
        <translation>Ich will mehr Zeit mit Menschen verbringen, die mir wichtig sind</translation>
    </message>
    <message id="habit.reason.games.2">
        <source>I want to go to bed at a reasonable hour</source>
        <translation>Ich will zu einer vernünftigen Zeit ins Bett gehen</translation>
    </message>
    <message id="habit.reason.games.3">
        <source>I want to reach goals in real life</source>
        <translation>Ich will Ziele im echten Leben erreichen</translation>
    </message>
    <message id="habit.reason.gambling.1">
        <source>I want financial security</source>
        <translation>Ich will finanzielle Sicherheit</translation>
    </message>
    <message id="habit.reason.gambling.2">
        <source>I want to stop chasing my losses</source>
        <translation>Ich will meinen Verlusten nicht mehr hinterherjagen</translation>
    </message>
    <message id="habit.reason.tv.1">
        <source>I want to spend my evenings on something meaningful</source>
        <translation>Ich will meine Abende sinnvoll nutzen</translation>
    </message>
    <message id="habit.reason.tv.2">
        <source>I want to read, move and create more</source>
        <translation>Ich will mehr lesen, mich mehr bewegen und kreativ sein</translation>
    </message>
    <message id="habit.reason.tv.3">
        <source>I want to get to bed on time</source>
        <translation>Ich will rechtzeitig ins Bett gehen</translation>
    </message>
    <message id="habit.reason.shopping.1">
        <source>I want to save for what really matters</source>
        <translation>Ich will für das sparen, was wirklich zählt</translation>
    </message>
    <message id="habit.reason.shopping.2">
        <source>I don't need more things to be happy</source>
        <translation>Ich brauche nicht mehr Dinge, um glücklich zu sein</translation>
    </message>
    <message id="habit.reason.socialnetworks.1">
        <source>I want to stop comparing myself to others</source>
        <translation>Ich will mich nicht mehr mit anderen vergleichen</translation>
    </message>
    <message id="habit.reason.socialnetworks.2">
        <source>I want to be present in the moment</source>
        <translation>Ich will im Hier und Jetzt leben</translation>
    </message>
    <message id="habit.reason.socialnetworks.3">
        <source>I want my attention back</source>
        <translation>Ich will meine Aufmerksamkeit zurück</translation>
    </message>
    <message id="habit.reason.fastfood.1">
        <source>I want to eat food that really nourishes me</source>
        <translation>Ich will essen, was mir wirklich guttut</translation>
    </message>
    <message id="habit.reason.fastfood.2">
        <source>Cooking at home saves money</source>
        <translation>Selbst kochen spart Geld</translation>
    </message>
    <message id="habit.reason.sugar.1">
        <source>I want steady energy without crashes</source>
        <translation>Ich will gleichmäßige Energie ohne Leistungstiefs</translation>
    </message>
    <message id="habit.reason.sugar.2">
        <source>I want healthier teeth</source>
        <translation>Ich will gesündere Zähne</translation>
    </message>
    <message id="habit.reason.sugar.3">
        <source>I don't want to crave sweets all day</source>
        <translation>Ich will nicht mehr den ganzen Tag Lust auf Süßes haben</translation>
    </message>
    <message id="habit.reason.overeating.1">
        <source>I want to feel light and comfortable</source>
        <translation>Ich will mich leicht und wohl fühlen</translation>
    </message>
    <message id="habit.reason.overeating.2">
        <source>I want to listen to my body</source>
        <translation>Ich will auf meinen Körper hören</translation>
    </message>
    <message id="habit.reason.meat.1">
        <source>I care about animals</source>
        <translation>Tiere liegen mir am Herzen</translation>
    </message>
    <message id="habit.reason.meat.2">
        <source>I want to reduce my impact on the planet</source>
        <translation>Ich will meinen ökologischen Fußabdruck verkleinern</translation>
    </message>
    <message id="habit.reason.soda.1">
        <source>I want to drink less sugar</source>
        <translation>Ich will weniger Zucker trinken</translation>
    </message>
    <message id="habit.reason.soda.2">
        <source>Water is all my body really needs</source>
        <translation>Wasser ist alles, was mein Körper wirklich braucht</translation>
    </message>
    <message id="habit.reason.coffee.1">
        <source>I want energy that doesn't come from a cup</source>
        <translation>Ich will Energie, die nicht aus der Tasse kommt</translation>
    </message>
    <message id="habit.reason.coffee.2">
        <source>I want to sleep better and feel calmer</source>
        <translation>Ich will besser schlafen und ruhiger sein</translation>
    </message>
    <message id="habit.reason.lie.1">
        <source>I want people to be able to trust me</source>
        <translation>Ich will, dass andere mir vertrauen können</translation>
    </message>
    <message id="habit.reason.lie.2">
        <source>Honesty makes life simpler</source>
        <translation>Ehrlichkeit macht das Leben einfacher</translation>
    </message>
</context>
</TS>
