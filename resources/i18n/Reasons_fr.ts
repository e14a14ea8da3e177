<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Reasons</name>
    <message id="habit.reason.alcohol.1">
        <source>I want to wake up with a clear head</source>
        <translation>Je veux me réveiller les idées claires</translation>
    </message>
    <message id="habit.reason.alcohol.2">
        <source>I want to be in control of my evenings</source>
        <translation>Je veux rester maître de mes soirées</translation>
    </message>
    <message id="habit.reason.alcohol.3">
        <source>My liver and my wallet will thank me</source>
        <translation>Mon foie et mon porte-monnaie me diront merci</translation>
    </message>
    <message id="habit.reason.smoking.1">
        <source>I want to breathe freely again</source>
        <translation>Je veux retrouver mon souffle</translation>
    </message>
    <message id="habit.reason.smoking.2">
        <source>I don't want to smell of smoke anymore</source>
        <translation>Je ne veux plus sentir la fumée</translation>
    </message>
    <message id="habit.reason.smoking.3">
        <source>I want to lower my risk of serious illness</source>
        <translation>Je veux réduire mon risque de maladie grave</translation>
    </message>
    <message id="habit.reason.drugs.1">
        <source>I want to be in charge of my own mind</source>
        <translation>Je veux reprendre le contrôle de mon esprit</translation>
    </message>
    <message id="habit.reason.drugs.2">
        <source>I want to feel good without needing anything</source>
        <translation>Je veux me sentir bien sans avoir besoin de rien</translation>
    </message>
    <message id="habit.reason.drugs.3">
        <source>The people I love deserve the real me</source>
        <translation>Les gens que j’aime méritent de me retrouver vraiment</translation>
    </message>
    <message id="habit.reason.porn.1">
        <source>I want real intimacy and connection</source>
        <translation>Je veux une vraie intimité, une vraie connexion</translation>
    </message>
    <message id="habit.reason.porn.2">
        <source>I want more energy and focus</source>
        <translation>Je veux plus d’énergie et de concentration</translation>
    </message>
    <message id="habit.reason.porn.3">
        <source>I want to feel good about myself</source>
        <translation>Je veux me sentir bien dans ma peau</translation>
    </message>
    <message id="habit.reason.weed.1">
        <source>I want to feel motivated again</source>
        <translation>Je veux retrouver ma motivation</translation>
    </message>
    <message id="habit.reason.weed.2">
        <source>I want a sharper memory and a clearer mind</source>
        <translation>Je veux une meilleure mémoire et l’esprit plus clair</translation>
    </message>
    <message id="habit.reason.weed.3">
        <source>I want to sleep well without it</source>
        <translation>Je veux bien dormir sans en avoir besoin</translation>
    </message>
    <message id="habit.reason.procrastination.1">
        <source>I want to finish what I start</source>
        <translation>Je veux finir ce que je commence</translation>
    </message>
    <message id="habit.reason.procrastination.2">
        <source>I want to stop stressing about deadlines</source>
        <translation>Je ne veux plus stresser à cause des échéances</translation>
    </message>
    <message id="habit.reason.procrastination.3">
        <source>I want free time without feeling guilty</source>
        <translation>Je veux du temps libre sans culpabiliser</translation>
    </message>
    <message id="habit.reason.games.1">
        <source>I want more time with the people I care about</source>
        <translation>Je veux passer plus de temps avec les gens qui comptent pour moi</translation>
    </message>
    <message id="habit.reason.games.2">
        <source>I want to go to bed at a reasonable hour</source>
        <translation>Je veux me coucher à une heure raisonnable</translation>
    </message>
    <message id="habit.reason.games.3">
        <source>I want to reach goals in real life</source>
        <translation>Je veux atteindre des objectifs dans la vraie vie</translation>
    </message>
    <message id="habit.reason.gambling.1">
        <source>I want financial security</source>
        <translation>Je veux être en sécurité financière</translation>
    </message>
    <message id="habit.reason.gambling.2">
        <source>I want to stop chasing my losses</source>
        <translation>Je ne veux plus courir après mes pertes</translation>
    </message>
    <message id="habit.reason.tv.1">
        <source>I want to spend my evenings on something meaningful</source>
        <translation>Je veux consacrer mes soirées à quelque chose qui a du sens</translation>
    </message>
    <message id="habit.reason.tv.2">
        <source>I want to read, move and create more</source>
        <translation>Je veux lire plus, bouger plus et créer plus</translation>
    </message>
    <message id="habit.reason.tv.3">
        <source>I want to get to bed on time</source>
        <translation>Je veux me coucher à l’heure</translation>
    </message>
    <message id="habit.reason.shopping.1">
        <source>I want to save for what really matters</source>
        <translation>Je veux économiser pour ce qui compte vraiment</translation>
    </message>
    <message id="habit.reason.shopping.2">
        <source>I don't need more things to be happy</source>
        <translation>Je n’ai pas besoin de plus de choses pour être bien</translation>
    </message>
    <message id="habit.reason.socialnetworks.1">
        <source>I want to stop comparing myself to others</source>
        <translation>Je ne veux plus me comparer aux autres</translation>
    </message>
    <message id="habit.reason.socialnetworks.2">
        <source>I want to be present in the moment</source>
        <translation>Je veux vivre l’instant présent</translation>
    </message>
    <message id="habit.reason.socialnetworks.3">
        <source>I want my attention back</source>
        <translation>Je veux reprendre le contrôle de mon attention</translation>
    </message>
    <message id="habit.reason.fastfood.1">
        <source>I want to eat food that really nourishes me</source>
        <translation>Je veux manger ce qui me nourrit vraiment</translation>
    </message>
    <message id="habit.reason.fastfood.2">
        <source>Cooking at home saves money</source>
        <translation>Cuisiner chez moi me fait faire des économies</translation>
    </message>
    <message id="habit.reason.sugar.1">
        <source>I want steady energy without crashes</source>
        <translation>Je veux une énergie stable, sans coups de barre</translation>
    </message>
    <message id="habit.reason.sugar.2">
        <source>I want healthier teeth</source>
        <translation>Je veux des dents en meilleure santé</translation>
    </message>
    <message id="habit.reason.sugar.3">
        <source>I don't want to crave sweets all day</source>
        <translation>Je ne veux plus avoir envie de sucré toute la journée</translation>
    </message>
    <message id="habit.reason.overeating.1">
        <source>I want to feel light and comfortable</source>
        <translation>Je veux me sentir bien dans mon corps, sans lourdeur</translation>
    </message>
    <message id="habit.reason.overeating.2">
        <source>I want to listen to my body</source>
        <translation>Je veux écouter mon corps</translation>
    </message>
    <message id="habit.reason.meat.1">
        <source>I care about animals</source>
        <translation>Les animaux me tiennent à cœur</translation>
    </message>
    <message id="habit.reason.meat.2">
        <source>I want to reduce my impact on the planet</source>
        <translation>Je veux réduire mon impact sur la planète</translation>
    </message>
    <message id="habit.reason.soda.1">
        <source>I want to drink less sugar</source>
        <translation>Je veux boire moins de sucre</translation>
    </message>
    <message id="habit.reason.soda.2">
        <source>Water is all my body really needs</source>
        <translation>L’eau est tout ce dont mon corps a vraiment besoin</translation>
    </message>
    <message id="habit.reason.coffee.1">
        <source>I want energy that doesn't come from a cup</source>
        <translation>Je veux une énergie qui ne sort pas d’une tasse</translation>
    </message>
    <message id="habit.reason.coffee.2">
        <source>I want to sleep better and feel calmer</source>
        <translation>Je veux mieux dormir et retrouver mon calme</translation>
    </message>
    <message id="habit.reason.lie.1">
        <source>I want people to be able to trust me</source>
        <translation>Je veux que les autres puissent me faire confiance</translation>
    </message>
    <message id="habit.reason.lie.2">
        <source>Honesty makes life simpler</source>
        <translation>L’honnêteté rend la vie plus simple</translation>
    </message>
</context>
</TS>
