<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Quotes</name>
    <message id="quote.0">
        <source>Well begun is half done. – Aristotle</source>
        <translation>Bien commencer, c’est déjà avoir fait la moitié du chemin. – Aristote</translation>
    </message>
    <message id="quote.1">
        <source>We are what we repeatedly do. Excellence, then, is not an act, but a habit. – Will Durant</source>
        <translation>Nous sommes ce que nous faisons de manière répétée. L’excellence n’est donc pas un acte, mais une habitude. – Will Durant</translation>
    </message>
    <message id="quote.2">
        <source>A journey of a thousand miles begins with a single step. – Lao Tzu</source>
        <translation>Un voyage de mille lieues commence toujours par un premier pas. – Lao Tseu</translation>
    </message>
    <message id="quote.3">
        <source>Habit is habit, and not to be flung out of the window by any man, but coaxed downstairs a step at a time. – Mark Twain</source>
        <translation>Une habitude reste une habitude : personne ne peut la jeter par la fenêtre, il faut lui faire descendre l’escalier marche après marche. – Mark Twain</translation>
    </message>
    <message id="quote.4">
        <source>The chains of habit are generally too small to be felt until they are too strong to be broken. – Samuel Johnson</source>
        <translation>Les chaînes de l’habitude sont en général trop légères pour qu’on les sente, jusqu’au jour où elles sont trop solides pour qu’on les brise. – Samuel Johnson</translation>
    </message>
    <message id="quote.5">
        <source>Courage is resistance to fear, mastery of fear, not absence of fear. – Mark Twain</source>
        <translation>Le courage, c’est résister à la peur et la maîtriser, pas ne plus avoir peur. – Mark Twain</translation>
    </message>
    <message id="quote.6">
        <source>I learned that courage was not the absence of fear, but the triumph over it. – Nelson Mandela</source>
        <translation>J’ai appris que le courage n’est pas l’absence de peur, mais la capacité de la vaincre. – Nelson Mandela</translation>
    </message>
    <message id="quote.7">
        <source>Life is either a daring adventure or nothing. – Helen Keller</source>
        <translation>La vie est une aventure audacieuse, ou elle n’est rien. – Helen Keller</translation>
    </message>
    <message id="quote.8">
        <source>Never give in, never give in, never, never, never, never. – Winston Churchill</source>
        <translation>Ne cédez jamais, ne cédez jamais, jamais, jamais, jamais, jamais. – Winston Churchill</translation>
    </message>
    <message id="quote.9">
        <source>Courage is rightly esteemed the first of human qualities because it is the quality which guarantees all others. – Winston Churchill</source>
        <translation>On tient à juste titre le courage pour la première des qualités humaines, car c’est lui qui garantit toutes les autres. – Winston Churchill</translation>
    </message>
    <message id="quote.10">
        <source>We become just by doing just acts, temperate by doing temperate acts, brave by doing brave acts. – Aristotle</source>
        <translation>C’est en agissant avec justice que l’on devient juste, avec tempérance que l’on devient tempérant, avec courage que l’on devient courageux. – Aristote</translation>
    </message>
    <message id="quote.11">
        <source>One swallow does not make a summer, nor does one fine day. – Aristotle</source>
        <translation>Une hirondelle ne fait pas le printemps, ni d’ailleurs une seule belle journée. – Aristote</translation>
    </message>
    <message id="quote.12">
        <source>It is not because things are difficult that we do not dare; it is because we do not dare that they are difficult. – Seneca</source>
        <translation>Ce n’est pas parce que les choses sont difficiles que nous n’osons pas ; c’est parce que nous n’osons pas qu’elles sont difficiles. – Sénèque</translation>
    </message>
    <message id="quote.13">
        <source>To command oneself is the greatest command. – Seneca</source>
        <translation>Se commander à soi-même est le plus grand des pouvoirs. – Sénèque</translation>
    </message>
    <message id="quote.14">
        <source>While we are postponing, life speeds by. – Seneca</source>
        <translation>Pendant que nous remettons à plus tard, la vie passe à toute allure. – Sénèque</translation>
    </message>
    <message id="quote.15">
        <source>There is no easy way from the earth to the stars. – Seneca</source>
        <translation>Il n’y a pas de chemin facile de la terre aux étoiles. – Sénèque</translation>
    </message>
    <message id="quote.16">
        <source>No man is free who is not master of himself. – Epictetus</source>
        <translation>Nul n’est libre s’il n’est maître de lui-même. – Épictète</translation>
    </message>
    <message id="quote.17">
        <source>First say to yourself what you would be; and then do what you have to do. – Epictetus</source>
        <translation>Dis-toi d’abord ce que tu veux être, puis fais ce que tu as à faire. – Épictète</translation>
    </message>
    <message id="quote.18">
        <source>Every habit and faculty is maintained and increased by the corresponding actions. – Epictetus</source>
        <translation>Toute habitude, toute faculté s’entretient et grandit par les actes qui lui correspondent. – Épictète</translation>
    </message>
    <message id="quote.19">
        <source>No great thing is created suddenly, any more than a bunch of grapes or a fig. – Epictetus</source>
        <translation>Rien de grand ne naît d’un coup, pas plus qu’une grappe de raisin ou une figue. – Épictète</translation>
    </message>
    <message id="quote.20">
        <source>The impediment to action advances action. What stands in the way becomes the way. – Marcus Aurelius</source>
        <translation>Ce qui entrave l’action fait avancer l’action. Ce qui barre le chemin devient le chemin. – Marc Aurèle</translation>
    </message>
    <message id="quote.21">
        <source>Waste no more time arguing about what a good man should be. Be one. – Marcus Aurelius</source>
        <translation>Ne perds plus de temps à discuter de ce que doit être un homme de bien. Sois-en un. – Marc Aurèle</translation>
    </message>
    <message id="quote.22">
        <source>Do not act as if you were going to live ten thousand years. While you live, while it is in your power, be good. – Marcus Aurelius</source>
        <translation>Ne vis pas comme si tu avais dix mille ans devant toi. Tant que tu vis, tant que c’est en ton pouvoir, sois bon. – Marc Aurèle</translation>
    </message>
    <message id="quote.23">
        <source>He who conquers others is strong; he who conquers himself is mighty. – Lao Tzu</source>
        <translation>Qui triomphe des autres est fort ; qui triomphe de lui-même est puissant. – Lao Tseu</translation>
    </message>
    <message id="quote.24">
        <source>He who knows that enough is enough will always have enough. – Lao Tzu</source>
        <translation>Qui sait reconnaître quand c’est assez aura toujours assez. – Lao Tseu</translation>
    </message>
    <message id="quote.25">
        <source>To have faults and not to reform them, this, indeed, should be pronounced having faults. – Confucius</source>
        <translation>Avoir des défauts et ne pas s’en corriger, voilà ce qui s’appelle vraiment avoir des défauts. – Confucius</translation>
    </message>
    <message id="quote.26">
        <source>When you have faults, do not fear to abandon them. – Confucius</source>
        <translation>Quand tu as des défauts, ne crains pas de t’en défaire. – Confucius</translation>
    </message>
    <message id="quote.27">
        <source>Knowing is not enough; we must apply. Willing is not enough; we must do. – Johann Wolfgang von Goethe</source>
        <translation>Savoir ne suffit pas, il faut appliquer. Vouloir ne suffit pas, il faut agir. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.28">
        <source>Whoever strives with ceaseless effort, him we can redeem. – Johann Wolfgang von Goethe</source>
        <translation>Celui qui s’efforce sans relâche, nous pouvons le sauver. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.29">
        <source>Not art and science serve alone; patience must in the work be shown. – Johann Wolfgang von Goethe</source>
        <translation>L’art et la science ne suffisent pas ; il faut à l’œuvre la patience. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.30">
        <source>He who has a why to live can bear almost any how. – Friedrich Nietzsche</source>
        <translation>Celui qui a un pourquoi qui le fait vivre peut supporter presque n’importe quel comment. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.31">
        <source>What does not kill me makes me stronger. – Friedrich Nietzsche</source>
        <translation>Ce qui ne me tue pas me rend plus fort. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.32">
        <source>The snake which cannot cast its skin perishes. – Friedrich Nietzsche</source>
        <translation>Le serpent qui ne peut changer de peau périt. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.33">
        <source>He who considers too much will achieve little. – Friedrich Schiller</source>
        <translation>Qui réfléchit trop accomplira peu. – Friedrich Schiller</translation>
    </message>
    <message id="quote.34">
        <source>It is with people as with bicycles: only while moving can they comfortably keep their balance. – Albert Einstein</source>
        <translation>Il en va des hommes comme des bicyclettes : ce n’est qu’en avançant qu’ils gardent aisément l’équilibre. – Albert Einstein</translation>
    </message>
    <message id="quote.35">
        <source>Strength does not come from physical capacity. It comes from an indomitable will. – Mahatma Gandhi</source>
        <translation>La force ne vient pas des capacités physiques. Elle vient d’une volonté indomptable. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.36">
        <source>If we could change ourselves, the tendencies in the world would also change. – Mahatma Gandhi</source>
        <translation>Si nous pouvions nous changer nous-mêmes, les tendances du monde changeraient aussi. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.37">
        <source>Courage is the most important of all the virtues, because without courage you can't practice any other virtue consistently. – Maya Angelou</source>
        <translation>Le courage est la plus importante des vertus, car sans courage, on ne peut pratiquer aucune autre vertu avec constance. – Maya Angelou</translation>
    </message>
    <message id="quote.38">
        <source>Although the world is full of suffering, it is full also of the overcoming of it. – Helen Keller</source>
        <translation>Le monde a beau être plein de souffrance, il est aussi plein de victoires sur elle. – Helen Keller</translation>
    </message>
    <message id="quote.39">
        <source>You gain strength, courage and confidence by every experience in which you really stop to look fear in the face. – Eleanor Roosevelt</source>
        <translation>Chaque expérience où tu t’arrêtes vraiment pour regarder la peur en face te donne force, courage et confiance. – Eleanor Roosevelt</translation>
    </message>
    <message id="quote.40">
        <source>Always bear in mind that your own resolution to succeed is more important than any other one thing. – Abraham Lincoln</source>
        <translation>N’oublie jamais que ta propre détermination à réussir compte plus que tout le reste. – Abraham Lincoln</translation>
    </message>
    <message id="quote.41">
        <source>An ounce of prevention is worth a pound of cure. – Benjamin Franklin</source>
        <translation>Une once de prévention vaut mieux qu’une livre de remède. – Benjamin Franklin</translation>
    </message>
    <message id="quote.42">
        <source>He that can have patience can have what he will. – Benjamin Franklin</source>
        <translation>Qui sait être patient peut obtenir ce qu’il veut. – Benjamin Franklin</translation>
    </message>
    <message id="quote.43">
        <source>Little strokes fell great oaks. – Benjamin Franklin</source>
        <translation>À petits coups, on abat les grands chênes. – Benjamin Franklin</translation>
    </message>
    <message id="quote.44">
        <source>Genius is one per cent inspiration and ninety-nine per cent perspiration. – Thomas Edison</source>
        <translation>Le génie, c’est un pour cent d’inspiration et quatre-vingt-dix-neuf pour cent de transpiration. – Thomas Edison</translation>
    </message>
    <message id="quote.45">
        <source>Failure is only the opportunity more intelligently to begin again. – Henry Ford</source>
        <translation>L’échec n’est que l’occasion de recommencer plus intelligemment. – Henry Ford</translation>
    </message>
    <message id="quote.46">
        <source>The first wealth is health. – Ralph Waldo Emerson</source>
        <translation>La première richesse, c’est la santé. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.47">
        <source>Adopt the pace of nature: her secret is patience. – Ralph Waldo Emerson</source>
        <translation>Adopte le rythme de la nature : son secret est la patience. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.48">
        <source>He has not learned the lesson of life who does not every day surmount a fear. – Ralph Waldo Emerson</source>
        <translation>Il n’a pas appris la leçon de la vie, celui qui ne surmonte pas une peur chaque jour. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.49">
        <source>A man is rich in proportion to the number of things which he can afford to let alone. – Henry David Thoreau</source>
        <translation>On est riche en proportion du nombre de choses dont on peut se passer. – Henry David Thoreau</translation>
    </message>
    <message id="quote.50">
        <source>Our life is frittered away by detail. Simplify, simplify. – Henry David Thoreau</source>
        <translation>Notre vie s’éparpille en détails. Simplifie, simplifie. – Henry David Thoreau</translation>
    </message>
    <message id="quote.51">
        <source>The two most powerful warriors are patience and time. – Leo Tolstoy</source>
        <translation>Les deux guerriers les plus puissants sont la patience et le temps. – Léon Tolstoï</translation>
    </message>
    <message id="quote.52">
        <source>Great works are performed not by strength but by perseverance. – Samuel Johnson</source>
        <translation>Les grandes œuvres naissent non de la force, mais de la persévérance. – Samuel Johnson</translation>
    </message>
    <message id="quote.53">
        <source>Abstinence is as easy to me as temperance would be difficult. – Samuel Johnson</source>
        <translation>L’abstinence m’est aussi facile que la modération me serait difficile. – Samuel Johnson</translation>
    </message>
    <message id="quote.54">
        <source>The conquest of self is the first and best of all victories. – Plato</source>
        <translation>La victoire sur soi-même est la première et la plus belle des victoires. – Platon</translation>
    </message>
    <message id="quote.55">
        <source>Dripping water hollows out stone. – Ovid</source>
        <translation>La goutte d’eau finit par creuser la pierre. – Ovide</translation>
    </message>
    <message id="quote.56">
        <source>Resist beginnings; too late is the medicine prepared when the disease has gained strength by long delay. – Ovid</source>
        <translation>Résiste dès le début : le remède vient trop tard quand le mal s’est fortifié par un long retard. – Ovide</translation>
    </message>
    <message id="quote.57">
        <source>Be patient and tough; some day this pain will be useful to you. – Ovid</source>
        <translation>Sois patient et tiens bon : un jour, cette douleur te sera utile. – Ovide</translation>
    </message>
    <message id="quote.58">
        <source>He who has begun has half done. Dare to be wise; begin! – Horace</source>
        <translation>Qui a commencé a fait la moitié du travail. Ose être sage : commence ! – Horace</translation>
    </message>
    <message id="quote.59">
        <source>Nothing is enough for the man to whom enough is too little. – Epicurus</source>
        <translation>Rien ne suffit à celui pour qui assez, c’est trop peu. – Épicure</translation>
    </message>
    <message id="quote.60">
        <source>Never suffer an exception to occur till the new habit is securely rooted in your life. – William James</source>
        <translation>Ne t’accorde aucune exception tant que la nouvelle habitude n’est pas solidement enracinée dans ta vie. – William James</translation>
    </message>
    <message id="quote.61">
        <source>Seize the very first possible opportunity to act on every resolution you make. – William James</source>
        <translation>Saisis la toute première occasion d’agir selon chaque résolution que tu prends. – William James</translation>
    </message>
    <message id="quote.62">
        <source>Habit is, as it were, a second nature. – Cicero</source>
        <translation>L’habitude est pour ainsi dire une seconde nature. – Cicéron</translation>
    </message>
    <message id="quote.63">
        <source>Nine tenths of our happiness depend on health alone. – Arthur Schopenhauer</source>
        <translation>Les neuf dixièmes de notre bonheur reposent sur la seule santé. – Arthur Schopenhauer</translation>
    </message>
    <message id="quote.64">
        <source>For the possible to come about, the impossible must be attempted again and again. – Hermann Hesse</source>
        <translation>Pour que le possible advienne, il faut tenter encore et encore l’impossible. – Hermann Hesse</translation>
    </message>
    <message id="quote.65">
        <source>And in every beginning there dwells a magic that protects us and helps us to live. – Hermann Hesse</source>
        <translation>Et dans tout commencement réside une magie qui nous protège et nous aide à vivre. – Hermann Hesse</translation>
    </message>
    <message id="quote.66">
        <source>Great things are done by a series of small things brought together. – Vincent van Gogh</source>
        <translation>Les grandes choses se font par une série de petites choses mises bout à bout. – Vincent van Gogh</translation>
    </message>
    <message id="quote.67">
        <source>How wonderful it is that nobody need wait a single moment before starting to improve the world. – Anne Frank</source>
        <translation>Qu’il est merveilleux que personne n’ait besoin d’attendre un seul instant pour commencer à améliorer le monde. – Anne Frank</translation>
    </message>
    <message id="quote.68">
        <source>If there is no struggle, there is no progress. – Frederick Douglass</source>
        <translation>Sans lutte, pas de progrès. – Frederick Douglass</translation>
    </message>
    <message id="quote.69">
        <source>The only thing we have to fear is fear itself. – Franklin D. Roosevelt</source>
        <translation>La seule chose que nous ayons à craindre, c’est la peur elle-même. – Franklin D. Roosevelt</translation>
    </message>
    <message id="quote.70">
        <source>If you can't fly then run, if you can't run then walk, if you can't walk then crawl, but whatever you do you have to keep moving forward. – Martin Luther King Jr.</source>
        <translation>Si tu ne peux pas voler, cours ; si tu ne peux pas courir, marche ; si tu ne peux pas marcher, rampe ; mais quoi que tu fasses, continue d’avancer. – Martin Luther King Jr.</translation>
    </message>
    <message id="quote.71">
        <source>Have courage to use your own understanding! – Immanuel Kant</source>
        <translation>Aie le courage de te servir de ton propre entendement ! – Emmanuel Kant</translation>
    </message>
    <message id="quote.72">
        <source>Drop by drop is the water pot filled; likewise the wise man, gathering it little by little, fills himself with good. – Buddha</source>
        <translation>Goutte à goutte, la cruche se remplit ; de même, le sage se remplit de bien en l’amassant peu à peu. – Bouddha</translation>
    </message>
</context>
</TS>
